/*
 * Checks the window that lists open tables and colours each by its minutes without an order. One
 * test calls the colour rule directly; the others run once per database engine, insert order lines
 * through the fixture, fill a window and read its grid back. The fixture pins the clock at 14:00,
 * so the minute counts are exact.
 */
#include "ordering/PruebaMapa.h"

#include "foundation/base/Reloj.h"
#include "ordering/EstadoMesasFilas.h"
#include "screens/ordering/Frmmesas.h"
#include "settings/VariablesGlobales.h"
#include "ui/grid/FlexGrid.h"

#include <QDir>
#include <QTest>

namespace
{

TEST(EstadoMesasFilas, RowsAreColouredFromHalfAnHourAndFromAnHour)
{
    const QColor amarillo(255, 255, 128);
    const QColor rojo(255, 128, 128);
    const struct {
        double minutos;
        QColor color;
    } casos[] = {{0, {}}, {29, {}}, {30, amarillo}, {59, amarillo}, {60, rojo}, {125, rojo}};
    for (const auto& c : casos)
        EXPECT_EQ(EstadoMesasFilas::colorPorPedido(c.minutos), c.color) << c.minutos;
}

class VentanaEstadoMesas : public PruebaMapa
{
protected:
    void SetUp() override
    {
        PruebaMapa::SetUp();
        Reloj::fijar(QDateTime(QDate(2025, 3, 7), QTime(14, 0, 0)));
    }
    void TearDown() override
    {
        // Replaces the pinned time so that 14:00 does not carry over into later tests.
        Reloj::fijar(QDateTime());
        PruebaMapa::TearDown();
    }
    // One order line of the table, `minutos` minutes without an order by the window's count.
    void linea(const QString& mesa, double valor, int minutos)
    {
        // The window's count is one above the minutes elapsed, hence the minus one: 29 gives
        // 13:32:00, which is 28 minutes before 14:00.
        const QString hora = QTime(14, 0).addSecs(-60 * (minutos - 1)).toString("HH:mm:ss");
        conn().comando("INSERT INTO Comandas (idMesa, NombreProducto, Cantidad, Valor, Fecha, Hora, Estado, "
                       "Concepto, Detalle2) VALUES (?, 'SOPA', -1, ?, ?, ?, 'Pendiente', 'Ventas', '2')",
                       {mesa, valor, FechaSistema, hora});
    }
    // CellBackColor reads the current cell, so this moves the grid's selection first.
    QColor fondo(FlexGrid* g, int fila, int col)
    {
        g->setRow(fila);
        g->setCol(col);
        return g->CellBackColor();
    }
};

TEST_P(VentanaEstadoMesas, OneRowPerOpenTableColouredByMinutesWithoutAnOrder)
{
    linea("4", 12500.75, 29);
    linea("Barra", 3000, 30);
    linea("9", 1000, 60);
    Frmmesas f;
    f.llenar();
    FlexGrid* g = f.grid();
    // Header plus three tables; a mismatch stops the test before the rows are read.
    ASSERT_EQ(g->Rows(), 4);
    EXPECT_EQ(g->TextMatrix(0, 0), "Mesa");
    EXPECT_EQ(g->TextMatrix(0, 4), "Nº\r\nPersonas");
    EXPECT_EQ(g->TextMatrix(1, 0), "4");
    EXPECT_EQ(g->TextMatrix(2, 0), "Barra");
    EXPECT_EQ(g->TextMatrix(1, 1), "12.501");
    EXPECT_EQ(g->TextMatrix(1, 6), "29");
    EXPECT_EQ(g->TextMatrix(2, 6), "30");
    EXPECT_EQ(g->TextMatrix(1, 4), "2");
    EXPECT_FALSE(fondo(g, 1, 3).isValid());
    EXPECT_EQ(fondo(g, 2, 0), QColor(255, 255, 128));
    EXPECT_EQ(fondo(g, 3, 6), QColor(255, 128, 128));
    EXPECT_TRUE(mensajes.mensajes.isEmpty());
    const QString carpeta = qEnvironmentVariable("BRIVANTA_CAPTURAS");
    // Restricted to one engine because the file name is the same for each run.
    if (!carpeta.isEmpty() && GetParam() == "sqlite") {
        QDir().mkpath(carpeta);
        f.show();
        QTest::qWait(50);
        EXPECT_TRUE(f.grab().save(QDir(carpeta).filePath("estado_mesas.png")));
    }

    // With the global flag on, 12500.75 keeps its cents instead of rounding to 12.501.
    FacturacionDecimales = true;
    Frmmesas conDecimales;
    conDecimales.llenar();
    EXPECT_EQ(conDecimales.grid()->TextMatrix(1, 1), "12.500,75");
}

TEST_P(VentanaEstadoMesas, QueryErrorIsShownAndTheHeaderStays)
{
    // Without this view the fill fails, leaving just the header row and one warning.
    conn().comando("DROP VIEW PENDIENTES");
    Frmmesas f;
    f.llenar();
    EXPECT_EQ(f.grid()->Rows(), 1);
    EXPECT_EQ(f.grid()->TextMatrix(0, 6), "Tiempo\r\nsin hacer\r\nPedido");
    ASSERT_EQ(mensajes.mensajes.size(), 1);
    EXPECT_EQ(mensajes.mensajes[0].tipo, "advertencia");
}

INSTANCIAR_POR_MOTOR(VentanaEstadoMesas);

} // namespace
