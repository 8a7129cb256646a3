/*
 * Checks the tables that the sales statistics model builds for its hourly, daily, monthly and
 * twelve-month views, and the export of a grid to a workbook. Each test seeds a few rows, asks the
 * model for one view and compares the titles and the cells as displayed text. The seeds mix in
 * rows of other dates or concepts, so a filter that lets too much through changes a total. The
 * export test alone touches state of the whole process, namely an environment variable and the
 * working directory, and puts both back.
 */
#include "statistics/EstadisticasVentasModelo.h"

#include "screens/statistics/ExportacionEstadistica.h"
#include "statistics/PruebaEstadisticas.h"
#include "support/MessageRecorder.h"
#include "ui/grid/FlexGridReport.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace
{

using Modelo = EstadisticasVentasModelo;

// Holds one model for the test and turns its tables into displayed text, so that expectations read
// as the user would see them.
class EstadisticasOcultas : public PruebaEstadisticas
{
protected:
    void SetUp() override
    {
        PruebaEstadisticas::SetUp();
        // A global setting that survives from one test to the next, so it is fixed here for each.
        // The expected texts have no decimals: 500,5 must show as 501.
        FacturacionDecimales = false;
    }
    // Adds a line of a closed day. The product is the same throughout, because the hourly view
    // groups by date and hour alone.
    void congen(const QString& concepto, double valor, const QString& fecha, const QString& hora)
    {
        conn().comando(QStringLiteral("INSERT INTO CONGEN (Concepto, NombreProducto, Valor, Fecha, Hora) "
                                      "VALUES (?, 'Bandeja', ?, ?, ?)"),
                       {concepto, valor, fecha, hora});
    }
    // Reads the row through Modelo::texto and not from the raw values, so thousands dots, rounding
    // and blanks for missing figures are part of what is compared.
    static QStringList fila(const TablaEstadistica& t, int f)
    {
        QStringList textos;
        for (int c = 0; c < t.columnas(); ++c)
            textos << Modelo::texto(t, f, c);
        return textos;
    }

    Modelo modelo;
};

// Hour h sells 1.000 x (h + 1), so each hour has a figure of its own and a misplaced row would
// show. The sum is 1.000 x (1 + 2 + ... + 21) = 231.000.
TEST_P(EstadisticasOcultas, HourlyViewShowsEveryHourThenItsTotal)
{
    for (int h = 0; h <= 20; ++h)
        congen("Ventas", 1000.0 * (h + 1), marzo(15), QStringLiteral("%1:15:00").arg(h, 2, 10, QLatin1Char('0')));
    // Inserted after the sales of the 15th but expected in the first date column, so columns
    // follow the date and not the order of entry. The next two rows must stay out: one is not a
    // sale, the other belongs to April.
    congen("Ventas", 500.5, marzo(2), "13:40:00");
    congen("Caja Recibido", 99999, marzo(2), "13:40:00");
    congen("Ventas", 77777, "2016-04-02", "13:40:00");

    const TablaEstadistica t = modelo.CargarVentasHora(QDate(2016, 3, 1));
    EXPECT_EQ(t.titulos, QStringList({"HORA", "02/03/2016 \r\nMiercoles", "15/03/2016 \r\nmartes"}));
    // Twenty-one hours with sales, 0 to 20, and the total.
    ASSERT_EQ(t.filas.size(), 22);
    EXPECT_EQ(fila(t, 0), QStringList({"00 Horas", "", "1.000"}));
    EXPECT_EQ(fila(t, 13), QStringList({"13 Horas", "501", "14.000"}));
    EXPECT_EQ(fila(t, 20), QStringList({"20 Horas", "", "21.000"}));
    // An hour without sales counts as 0; each figure as a whole number.
    EXPECT_EQ(fila(t, 21), QStringList({"TOTAL:", "501", "231.000"}));
}

// Expenses and tips are stored as negative amounts and shown as positive ones. Two spellings of
// the purchases concept feed the same column: 30.000 + 1.000 = 31.000.
TEST_P(EstadisticasOcultas, DailyViewAddsPurchasesTipsAndTheOpenDay)
{
    rvent("Venta Diaria", "Venta Diaria", 100000, marzo(1));
    rvent("Compras y Gastos Diario", "Compras", -30000, marzo(1));
    rvent("Propinas", "Propinas", -2000, marzo(1));
    rvent("Compra y Gastos Diaria", "Compras", -1000, marzo(2));
    // This sale falls after the date asked for and must not count: the sales total is 100.000 +
    // 12.000 = 112.000.
    rvent("Venta Diaria", "Venta Diaria", 50000, marzo(20));
    // The open day's sales are still in Comandas and are added up line by line: 5.000 + 7.000 =
    // 12.000.
    for (double valor : {5000.0, 7000.0})
        conn().comando("INSERT INTO Comandas (Concepto, NombreProducto, Valor, Fecha) VALUES ('Ventas', 'Sopa', ?, ?)",
                       {valor, marzo(15)});

    const TablaEstadistica t = modelo.CargarComportamientoDiario(QDate(2016, 3, 15));
    EXPECT_EQ(t.titulos, QStringList({"Fecha", "Ventas", "Compras y Gastos", "Propinas"}));
    // One row for each day from 1 to 15, with or without movement, and then the totals. Index 14
    // is therefore the 15th, the row marked as the open day.
    ASSERT_EQ(t.filas.size(), 16);
    EXPECT_EQ(fila(t, 0), QStringList({"01/03", "100.000", "30.000", "2.000"}));
    EXPECT_EQ(fila(t, 1), QStringList({"02/03", "", "1.000", ""}));
    EXPECT_EQ(fila(t, 14).mid(1), QStringList({"12.000", "", ""}));
    EXPECT_EQ(t.filasDiaAbierto, QSet<int>({14}));
    EXPECT_EQ(fila(t, 15), QStringList({"Totales ", "112.000", "31.000", "2.000"}));
}

// The Ventas total is not the sum of its column: the days show 119.000 and 238.000, and the taxes
// of 57.000 are taken off their sum of 357.000 to give 300.000.
TEST_P(EstadisticasOcultas, MonthByConceptLaysOutItsDaysAndAveragesOverThem)
{
    rvent("Venta Diaria", "Venta Diaria", 119000, marzo(1));
    rvent("Impuestos Recibidos", "IVA", 19000, marzo(1));
    rvent("Valor recibido ventas", "Efectivo", -100000, marzo(1));
    rvent("Valor recibido propinas", "Efectivo", -3000, marzo(1));
    rvent("Descuentos en Ventas", "Descuentos en Ventas", -500, marzo(1));
    rvent("Ocupacion", "Ocupacion", 0, marzo(1), 8);
    rvent("Venta Diaria", "Venta Diaria", 238000, marzo(3));
    rvent("Impuestos Recibidos", "IVA", 38000, marzo(3));
    rvent("Valor recibido ventas", "Tarjeta", -200000, marzo(3));
    rvent("Ocupacion", "Ocupacion", 0, marzo(3), 4);

    const TablaEstadistica t = modelo.CargarConceptosMes(QDate(2016, 3, 15));
    EXPECT_EQ(t.titulos, QStringList({"Dia", "Ventas", "Impuestos", "Efectivo", "Tarjeta", "Propinas",
                                      "Descuentos en Ventas", "Ocupacion"}));
    // Three days, the total and the average. The rows end at the 3rd, the last day with data,
    // although the date asked for is the 15th; the 2nd has no data but keeps its empty row.
    ASSERT_EQ(t.filas.size(), 5);
    EXPECT_EQ(fila(t, 0), QStringList({"01", "119.000", "19.000", "100.000", "", "3.000", "500", "8"}));
    EXPECT_EQ(fila(t, 1), QStringList({"02", "", "", "", "", "", "", ""}));
    EXPECT_EQ(fila(t, 3), QStringList({"Total", "300.000", "57.000", "100.000", "200.000", "3.000", "500", "12"}));
    // The divisor is the three days laid out, the empty one included: 100.000 / 3 = 33.333 and 500
    // / 3 = 167 after rounding.
    EXPECT_EQ(fila(t, 4), QStringList({"Promedio", "100.000", "19.000", "33.333", "66.667", "1.000", "167", "4"}));
}

TEST_P(EstadisticasOcultas, TwelveMonthHistoryRunsFromAYearBeforeToTheMonthBefore)
{
    conn().comando("INSERT INTO PRODUCTOS (CodigoAB, NombreProducto) VALUES ('P01', 'Bandeja'), ('P02', 'Jugo')");
    // The first entry, of February 2015, lies one month before the range. If it were counted, the
    // total would be 34.999 and not 34.000.
    const QList<QPair<QString, double>> meses = {
        {"2015-02-28", 999}, {"2015-03-31", 1000}, {"2015-12-31", 10000}, {"2016-01-31", 11000}, {"2016-02-29", 12000}};
    for (const auto& [fecha, valor] : meses)
        conn().comando("INSERT INTO RVMes (Concepto, NombreProducto, Valor, Fecha) VALUES ('Ventas', 'Bandeja', ?, ?)",
                       {valor, fecha});
    conn().comando(
        "INSERT INTO RVMes (Concepto, NombreProducto, Valor, Fecha) VALUES ('Compras y Gastos', 'Bandeja', 5, '2016-02-29')");

    const TablaEstadistica t = modelo.CargarHistoricoProductos(QDate(2016, 3, 15), QStringLiteral("Ventas"));
    // Name, twelve months, total and product code. The month columns start at 1, so December 2015
    // is column 10.
    ASSERT_EQ(t.columnas(), 15);
    EXPECT_EQ(t.titulos[1], "Marzo 2015");
    EXPECT_EQ(t.titulos[10], "Diciembre 2015");
    EXPECT_EQ(t.titulos[12], "Febrero 2016");
    // Jugo has no sales in the range and gets no row.
    ASSERT_EQ(t.filas.size(), 1);
    const QStringList f = fila(t, 0);
    EXPECT_EQ(f[0], "Bandeja");
    EXPECT_EQ(f[1], "1.000");
    EXPECT_EQ(f[2], "");
    EXPECT_EQ(f[10], "10.000");
    EXPECT_EQ(f[11], "11.000");
    EXPECT_EQ(f[12], "12.000");
    EXPECT_EQ(f[13], "34.000");
    // The history rows seeded above hold only the name, so the code has to come from the product
    // table.
    EXPECT_EQ(f[14], "P01");
}

TEST_P(EstadisticasOcultas, ExportGoesToTheExportsFolder)
{
    MessageRecorder mensajes;
    QTemporaryDir casa;
    const QString carpetaAnterior = QDir::currentPath();
    const QByteArray casaAnterior = qgetenv("BRIVANTA_HOME");
    // Points the export at a temporary folder that is deleted when casa goes out of scope.
    qputenv("BRIVANTA_HOME", casa.path().toUtf8());

    modelo.concepto = QStringLiteral("Ventas");
    // The file name joins the concept and the month number, 3 for March, without the year.
    const QString ruta = modelo.rutaExportacion(QDate(2016, 3, 15));
    EXPECT_EQ(QFileInfo(ruta).fileName(), "Ventas 3.xlsx");
    EXPECT_EQ(QFileInfo(ruta).absoluteDir().dirName(), "exportaciones");
    FlexGridReport reporte;
    reporte.AddItem(QStringLiteral("Bandeja\t1000"));
    EXPECT_TRUE(ExportarEstadistica(modelo, *reporte.TablaConsulta(), QDate(2016, 3, 15)));
    EXPECT_TRUE(QFileInfo::exists(QDir(casa.path()).filePath("exportaciones/Ventas 3.xlsx")));
    EXPECT_EQ(mensajes.textos(), QStringList({" Datos exportados "}));

    // An empty earlier value is taken as not set, so the variable is removed again and not left
    // defined as empty. Later tests in the same process would otherwise inherit the temporary
    // folder.
    if (casaAnterior.isEmpty())
        qunsetenv("BRIVANTA_HOME");
    else
        qputenv("BRIVANTA_HOME", casaAnterior);
    QDir::setCurrent(carpetaAnterior);
}

INSTANCIAR_POR_MOTOR(EstadisticasOcultas);

} // namespace
