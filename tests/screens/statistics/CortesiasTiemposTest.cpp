/*
 * Checks two statistics screens against rows logged on known days: the courtesies report and the
 * kitchen service times. SetUp fills Correcciones, Comandas and CONGEN with rows that should count
 * and others that should not, so a wrong filter changes the totals. Each test opens its screen,
 * reads the grids as joined text, moves the dates and consults again. The courtesies grid and the
 * history grid hold only their titles until they are consulted, while today's service times are
 * there on opening.
 */
#include "screens/statistics/DialogCortesias.h"
#include "screens/statistics/frmTiemposServicio.h"

#include "statistics/PruebaEstadisticas.h"
#include "support/Capturas.h"
#include "support/MessageRecorder.h"
#include "ui/grid/FlexGridReport.h"

#include <QDateEdit>

namespace
{

// Courtesies logged on 14 and 15 March 2016 beside rows of other states; kitchen times of the open
// day (15 March) and of a closed day (10 March).
class CortesiasTiempos : public PruebaEstadisticas
{
protected:
    void SetUp() override
    {
        // The base class goes first, since the rows below are inserted through the connection.
        PruebaEstadisticas::SetUp();
        correccion("Enviado Cortesia", "Bandeja", -2, 54000, marzo(14), "Cliente frecuente");
        correccion("Enviado Cortesia", "Bandeja", -1, 27000, marzo(15), "Cliente frecuente");
        correccion("Enviado Cortesia", "Limonada", -1, 5000, marzo(15), "Demora");
        // This row and the next fall on the day consulted but have other states; counting either
        // would change the Bandeja or Limonada line.
        correccion("Factura Anulada", "Bandeja", -1, 27000, marzo(15), "Error");
        correccion("Devoluciones", "Limonada", 1, 5000, marzo(15), "Bono Devolucion");
        tiempo("Comandas", marzo(15), "Bandeja", 12);
        tiempo("Comandas", marzo(15), "Bandeja", 18);
        // A time of 0 is not counted as a measurement: Limonada does not appear among today's
        // times.
        tiempo("Comandas", marzo(15), "Limonada", 0);
        tiempo("CONGEN", marzo(10), "Limonada", 4);
    }
    void correccion(const QString& estado, const QString& nombre, double cantidad, double valor,
                    const QString& fecha, const QString& concepto)
    {
        conn().comando("INSERT INTO Correcciones (Estado, NombreProducto, Cantidad, Valor, Fecha, Concepto) "
                       "VALUES (?, ?, ?, ?, ?, ?)",
                       {estado, nombre, cantidad, valor, fecha, concepto});
    }
    void tiempo(const QString& tabla, const QString& fecha, const QString& nombre, int tdc)
    {
        // A placeholder can stand for a value but not for a table name, so the name is joined into
        // the statement.
        conn().comando("INSERT INTO " + tabla +
                           " (idMesa, NombreProducto, Cantidad, Valor, Fecha, Concepto, Estado, Tdc) "
                           "VALUES ('4', ?, -1, 1000, ?, 'Ventas', 'Cancelado', ?)",
                       {nombre, fecha, tdc});
    }
    // Includes row 0, the titles, so a grid without data gives one line.
    static QStringList filas(FlexGridReport* grid)
    {
        QStringList r;
        for (int f = 0; f < grid->rows(); ++f) {
            QStringList celdas;
            for (int c = 0; c < grid->Cols(); ++c)
                celdas << grid->TextMatrix(f, c);
            r << celdas.join('|');
        }
        return r;
    }
    MessageRecorder mensajes;
};

TEST_P(CortesiasTiempos, CourtesiesOnlyAfterConsultarWithTheExportTitleOfTheDatesShown)
{
    DialogCortesias pantalla;
    EXPECT_EQ(pantalla.windowTitle(), "Reporte de Cortesias");
    FlexGridReport* grid = pantalla.grid();
    EXPECT_EQ(grid->rows(), 1);
    QString titulo;
    // Emitted by hand to stand in for an export; the screen answers by putting the file name on
    // the grid. With both dates equal the name carries a single date.
    emit grid->AntesExportar(titulo);
    EXPECT_EQ(grid->NombreArchivo, "Cortesias 15/03/2016");

    pantalla.ConsultarCortesias();
    QStringList r = filas(grid);
    ASSERT_EQ(r.size(), 3);
    EXPECT_EQ(r[0], "PRODUCTO|CANTIDAD TOTAL|VALOR TOTAL|DETALLE");
    r.removeFirst();
    // Sorted here so that the check does not depend on the order of the products.
    r.sort();
    // Only 15 March is consulted, so Bandeja shows 1 and 27.000; with the two of the 14th it would
    // be 3 and 81.000. Quantities are stored negative and shown positive.
    EXPECT_EQ(r, (QStringList{"Bandeja|1|27.000|Cliente frecuente", "Limonada|1|5.000|Demora"}));
    EXPECT_EQ(grid->ColWidth(0), 2600);
    EXPECT_EQ(grid->ColWidth(3), 2200);

    auto* desde = pantalla.findChild<QDateEdit*>("dtpFechaInicial");
    desde->setDate({2016, 3, 14});
    // Nothing was consulted since the date changed: the name follows the dates on the screen, not
    // the last query.
    emit grid->AntesExportar(titulo);
    EXPECT_EQ(grid->NombreArchivo, "Cortesias de 14/03/2016 a 15/03/2016");
    Capturas(GetParam() == "sqlite").guardar(&pantalla, "cortesias");

    desde->setDate({2016, 3, 1});
    pantalla.findChild<QDateEdit*>("dtpFechaFinal")->setDate({2016, 3, 2});
    pantalla.ConsultarCortesias();
    EXPECT_EQ(filas(grid), (QStringList{"PRODUCTO|CANTIDAD TOTAL|VALOR TOTAL|DETALLE"}));
    // The width of 2600 belongs to a grid with results; after an empty consultation the first
    // column no longer has it.
    EXPECT_NE(grid->ColWidth(0), 2600);
}

TEST_P(CortesiasTiempos, ServiceTimesOfTodayOnOpeningAndOfTheHistoryOnConsultar)
{
    frmTiemposServicio pantalla;
    EXPECT_EQ(
        filas(pantalla.hoy()),
        (QStringList{"NOMBREPRODUCTO|'TIEMPO MAXIMO'|'TIEMPO MINIMO'|PROMEDIO|DATOS", "Bandeja|18|12|15|2"}));
    EXPECT_EQ(pantalla.historico()->rows(), 1);
    pantalla.findChild<QDateEdit*>("dtpFechaInicial")->setDate({2016, 3, 1});
    pantalla.cmdConsultar_Click();
    EXPECT_EQ(
        filas(pantalla.historico()),
        (QStringList{"NOMBREPRODUCTO|'TIEMPO MAXIMO'|'TIEMPO MINIMO'|PROMEDIO|DATOS", "Limonada|4|4|4|1"}));
    Capturas(GetParam() == "sqlite").guardar(&pantalla, "tiempos_servicio");
    EXPECT_TRUE(mensajes.textos().isEmpty());
}

INSTANCIAR_POR_MOTOR(CortesiasTiempos);

} // namespace
