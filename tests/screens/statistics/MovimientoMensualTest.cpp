/*
 * Drives the sales and purchases dialog over a small seeded database, with the clock fixed in
 * March 2016, and checks what its grid, its warnings and its Excel export show. Each test builds
 * its own dialog, writes into the combos, presses buttons by object name and reads the outcome
 * from the grid, whose NombreArchivo holds the title of the last query. The fixture's rows have to
 * be in place before the dialog is built, because it already runs a query as it opens.
 */
#include "statistics/PruebaEstadisticas.h"

#include "foundation/base/Reloj.h"
#include "screens/statistics/DialogUnidadesVendidas.h"
#include "support/Capturas.h"
#include "support/EscritorioFalso.h"
#include "support/LibroXlsx.h"
#include "support/MessageRecorder.h"
#include "ui/grid/FlexGridReport.h"
#include "ui/grid/FuentesListas.h"
#include "ui/touch/BtnGeneral.h"
#include "ui/touch/TextValidador.h"

#include <QComboBox>
#include <QDateEdit>
#include <QTemporaryDir>

namespace
{

class MovimientoMensual : public PruebaEstadisticas
{
protected:
    void SetUp() override
    {
        PruebaEstadisticas::SetUp();
        Reloj::fijar(QDateTime(QDate(2016, 3, 16), QTime(9, 0)));
        fuentesListas().negocios = [] { return QStringList{"Bar", "D'Luigi"}; };
        fuentesListas().fechaSistema = [] { return FechaSistema; };
        // The doubled quote is SQL escaping: the stored business is D'Luigi, the same text the
        // list offers, so the filter is tried with an apostrophe in it.
        conn().comando(
            "INSERT INTO PRODUCTOS (CodigoAB, NombreProducto, Negocio) VALUES ('1', 'Pasta', 'D''Luigi'), "
            "('2', 'Jugo', 'Bar')");
        // Pasta sells 2 + 1 = 3 units over two days. The July sale lies outside the opening month,
        // so it must neither add a column nor change the March totals.
        venta("Pasta", 2, 30000, marzo(1));
        venta("Pasta", 1, 15000, marzo(2));
        venta("Jugo", 4, 1234.5, marzo(2));
        venta("Jugo", 1, 500, "2016-07-09");
        conn().comando("INSERT INTO Rvent (Concepto, NombreProducto, Cantidad, Valor, Fecha, CodigoC) VALUES "
                       "('Compras y Gastos', 'Papa', 10, 30000, '2016-02-03', '620501001'), "
                       "('Compras y Gastos', 'Gas', 1, 80000, '2016-03-04', '513505001')");
    }
    // Puts back a null date and default list sources, so that the values fixed here do not carry
    // over to the next test.
    void TearDown() override
    {
        Reloj::fijar(QDateTime());
        fuentesListas() = FuentesListas{};
        PruebaEstadisticas::TearDown();
    }
    // The quantity is negated, so Pasta is stored as -2 and -1, yet the dialog has to report 3.
    void venta(const QString& nombre, double cantidad, double valor, const QString& fecha)
    {
        rvent("Ventas", nombre, valor, fecha, -cantidad); // kept as the order line's outflow
    }
    static QStringList titulos(FlexGridReport* g)
    {
        QStringList r;
        for (int c = 0; c < g->Cols(); ++c)
            r << g->TextMatrix(0, c);
        return r;
    }
    static FlexGridReport* grid(DialogUnidadesVendidas& d)
    {
        return d.findChild<FlexGridReport*>("TablaResultado");
    }
    // Writes into the edit field instead of picking an entry, which lets a test type a month that
    // is not in the list, such as "Marzoo".
    static void elegir(DialogUnidadesVendidas& d, const char* combo, const QString& texto)
    {
        d.findChild<QComboBox*>(combo)->setEditText(texto);
    }
    static void pulsar(DialogUnidadesVendidas& d, const char* boton)
    {
        d.findChild<BtnGeneral*>(boton)->Click();
    }
    MessageRecorder mensajes;
};

TEST_P(MovimientoMensual, OpensOnTheMonthAndQueriesSalesByDayOrByMonth)
{
    DialogUnidadesVendidas d;
    // No button has been pressed yet: opening alone lists March, with a column only for the days
    // that have sales.
    EXPECT_EQ(titulos(grid(d)), QStringList({"NombreProducto", "total", "01", "02"}));
    EXPECT_EQ(d.findChild<QComboBox*>("cboNegocios")->currentText(), "Todos");
    EXPECT_EQ(d.findChild<TextValidador*>("txtAnoVentas")->Text(), "2016");

    pulsar(d, "btnVerValores");
    EXPECT_EQ(grid(d)->TextMatrix(1, "total"), "1.234,50"); // shown as text, kept as a number
    EXPECT_DOUBLE_EQ(d.modelo().tabla().filas()[0][1].toDouble(), 1234.5);
    EXPECT_EQ(grid(d)->NombreArchivo, "Ventas registradas mes Marzo de 2016 Todos");

    elegir(d, "cboNegocios", "D'Luigi");
    pulsar(d, "ButtonConsultarVentas");
    EXPECT_EQ(grid(d)->rows(), 2);
    EXPECT_EQ(grid(d)->TextMatrix(1, "NombreProducto"), "Pasta");
    EXPECT_DOUBLE_EQ(d.modelo().tabla().filas()[0][1].toDouble(), 3); // units sold, counted up

    elegir(d, "cboNegocios", "Todos");
    elegir(d, "cboMesVentas", "Todos");
    pulsar(d, "ButtonConsultarVentas");
    // Past the name and the total, a year query gives each month a column, although only March and
    // July have sales.
    EXPECT_EQ(titulos(grid(d)).mid(2), QStringList({"Ene", "Feb", "Mar", "Abr", "May", "Jun", "Jul", "Ago",
                                                    "Sep", "Oct", "Nov", "Dic"}));
}

TEST_P(MovimientoMensual, RefusesAMissingMonthOrYearButStillTitlesTheExport)
{
    DialogUnidadesVendidas d;
    elegir(d, "cboMesVentas", "Marzoo");
    pulsar(d, "ButtonConsultarVentas");
    ASSERT_EQ(mensajes.mensajes.size(), 1);
    EXPECT_EQ(mensajes.mensajes[0].texto, "Debe seleccionar un mes para la consulta");
    EXPECT_EQ(mensajes.mensajes[0].titulo, "Error en los datos");
    // The title takes the text as typed, even though the query was refused.
    EXPECT_EQ(grid(d)->NombreArchivo, "Ventas registradas mes Marzoo de 2016 Todos");

    elegir(d, "cboFiltroInsumo", "Compras");
    d.findChild<TextValidador*>("txtAnoCompras")->setText("20x6");
    pulsar(d, "cmdCyGCantidades");
    ASSERT_EQ(mensajes.mensajes.size(), 2);
    EXPECT_EQ(mensajes.mensajes[1].tipo, "advertencia");
    EXPECT_EQ(grid(d)->NombreArchivo, "Compras registradas Compras mes Marzo de 20x6");
}

TEST_P(MovimientoMensual, PurchasesOfTheYearAndSalesOfADayByHour)
{
    DialogUnidadesVendidas d;
    elegir(d, "cboFiltroInsumo", "Compras y Gastos");
    elegir(d, "cmbMesCompras", "Todos");
    pulsar(d, "cmdCyGValores");
    // Purchases have a Tipo column after the name, so their months start one column further right
    // than those of sales.
    EXPECT_EQ(titulos(grid(d)).mid(0, 5), QStringList({"NombreProducto", "Tipo", "total", "Ene", "Feb"}));
    EXPECT_EQ(grid(d)->TextMatrix(2, "Feb"), "30.000,00");
    EXPECT_EQ(d.PeriodoConsulta(), "Todos");

    conn().comando("INSERT INTO CONGEN (Concepto, NombreProducto, Cantidad, Hora, Fecha) VALUES "
                   "('Ventas', 'Jugo', -2, '13:10:00', '2016-03-14')");
    d.findChild<QDateEdit*>("dtprDia")->setDate(QDate(2016, 3, 14));
    pulsar(d, "ButtonTransparentVentasDia");
    EXPECT_EQ(titulos(grid(d)), QStringList({"NombreProducto", "total", "13 Hrs"}));
    EXPECT_EQ(grid(d)->NombreArchivo, "Ventas registradas día 14/03/2016");

    QTemporaryDir carpeta;
    // The variable sends the export into the temporary folder, so it is set before the call and
    // removed straight after. The folder is deleted along with carpeta, so the workbook has to be
    // read inside this test.
    qputenv("BRIVANTA_HOME", carpeta.path().toUtf8());
    EscritorioFalso escritorio;
    d.ExportarExcel();
    qunsetenv("BRIVANTA_HOME");
    const QString ruta = carpeta.filePath("unidades Vendidas 14-3-2016.xlsx");
    EXPECT_EQ(escritorio.abiertos, QStringList({ruta}));
    LibroXlsx libro(ruta);
    // With the row numbers in A, the name falls in B, the total in C and the first hour in D.
    EXPECT_EQ(libro.texto("D5"), "13 Hrs"); // column A numbers the grid's rows, hidden

    Capturas capturas(GetParam() == "sqlite");
    d.showNormal();
    d.resize(1024, 700);
    capturas.guardar(&d, "movimiento_mensual");
}

INSTANCIAR_POR_MOTOR(MovimientoMensual);

} // namespace
