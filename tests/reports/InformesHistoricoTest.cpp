/*
 * Prints reports of days already closed from rows seeded in CONGEN and Rvent, and compares them
 * with the expected paper text. The fixture binds the program's history reports, seeds two days of
 * January 2024 next to the open day, and removes the bindings afterwards. The tests reach the
 * reports through EnlacesHistorico, InformeCierreDiario, impresion and imprimir(), and read the
 * result with documentoUnico(). Several expected totals depend on the same seed, so changing one
 * row of SetUp changes several tests.
 */
#include "PruebaReportes.h"

#include "app/InformesHistorico.h"
#include "cash_counts/InformeCierreDiario.h"
#include "history/EnlacesHistorico.h"
#include "printing/imprimir.h"
#include "reports/RelacionFacturasDia.h"

namespace
{

// Two closed days (30 and 31 January 2024) in the history, next to the open day of the report
// tests, printed through the program's own bindings. On the 31st: invoice 201 on two tables with
// a tax and a discount, 202 at the counter with a discount of 0, 203 never settled, 204 a delivered
// courtesy worth 0, and sale lines without an invoice (number 0); on the 30th invoice 200.
class InformesHistorico : public PruebaReportes
{
protected:
    void SetUp() override
    {
        // The base fixture must be ready before the rows below are written, since venta() and
        // descuento() use its connection.
        PruebaReportes::SetUp();
        InformesHistorico_vincular();
        linea("12", "SOPA", 1, 99000, 101, "Cancelado"); // the open day never shows in these reports
        venta("200", "12", "2024-01-30", "SOPA", 5000);
        venta("201", "12", "2024-01-31", "SOPA", 11900, 1900);
        venta("201", "13", "2024-01-31", "JUGO", 3000);
        venta("202", "1005", "2024-01-31", "JUGO", 2000);
        venta("203", "14", "2024-01-31", "SOPA", 8000, 0, "Pendiente");
        venta("204", "2001", "2024-01-31", "POSTRE", 0);
        venta("0", "15", "2024-01-31", "JUGO", 1000);
        descuento("201", "2024-01-31", 500);
        descuento("202", "2024-01-31", 0);
    }
    void TearDown() override
    {
        // The bindings live outside the fixture object, so they are cleared here and do not reach
        // the next test. The base TearDown runs last.
        InformeCierreDiario::vincular(nullptr);
        EnlacesHistorico::vincularRelacion(nullptr);
        vincularRelacionFacturasDia(nullptr);
        PruebaReportes::TearDown();
    }
    // Inside this class the plain name InformesHistorico means the fixture itself. The leading ::
    // is needed to reach the program's own InformesHistorico.
    static void InformesHistorico_vincular() { ::InformesHistorico::vincular(); }

    // Writes one sale line of quantity -1. The value already includes the tax: SOPA at 11900 with
    // a tax of 1900 has a base of 10000. Calling it twice with the same invoice and different
    // tables gives an invoice spread over two tables, as with 201.
    void venta(const QString& factura, const QString& mesa, const QString& fecha, const QString& nombre,
               double valor, double impuesto = 0, const QString& estado = "Cancelado")
    {
        conn().comando("INSERT INTO CONGEN (idFactura, idMesa, Fecha, Concepto, NombreProducto, Cantidad, "
                       "Valor, ImpVr, Estado) VALUES (?, ?, ?, 'Ventas', ?, -1, ?, ?, ?)",
                       {factura, mesa, fecha, nombre, valor, impuesto, estado});
    }
    // Writes a discount as a row of its own, on table 0 and with a positive quantity, so it is
    // tied to its sale only by the invoice number and date.
    void descuento(const QString& factura, const QString& fecha, double valor)
    {
        conn().comando("INSERT INTO CONGEN (idFactura, idMesa, Fecha, Concepto, NombreProducto, Cantidad, "
                       "Valor, Estado) VALUES (?, '0', ?, 'Descuentos en Ventas', 'Descuentos en Ventas', 1, "
                       "?, 'Cancelado')",
                       {factura, fecha, valor});
    }
    // Writes one row of the closing table. An empty code is stored as NULL, not as an empty text.
    void rvent(const QString& concepto, const QString& nombre, double cantidad, double valor,
               const QString& fecha, const QString& codigo = QString(), double item = 1)
    {
        conn().comando("INSERT INTO Rvent (Concepto, NombreProducto, Cantidad, Valor, Fecha, Codigo, Item) "
                       "VALUES (?, ?, ?, ?, ?, ?, ?)",
                       {concepto, nombre, cantidad, valor, fecha, codigo.isEmpty() ? QVariant() : codigo, item});
    }

    // Dates are given as day/month/year. An empty second date asks for the first day alone.
    // Earlier attempts are cleared so that a test can print several relations and read each one by
    // itself.
    QStringList relacion(bool agrupa, const QString& desde, const QString& hasta)
    {
        fabrica.intentos.clear();
        EnlacesHistorico::imprimirRelacion(agrupa, desde, hasta);
        return documentoUnico();
    }
    // The closing rows of the 30th and 31st: a courtesy, a discount, taxes and the cash lines.
    void sembrarCierre()
    {
        // The courtesy is stored with quantity -2 and must print as 2. The cash lines agree with
        // each other: 100000 at the start plus 62100 of income gives 162100. The opening balance
        // is dated the 30th and the other rows the 31st, which lets the tests tell the first day
        // of a range from the last.
        rvent("Cortesia", "HAMBURGUESA DOBLE CON QUESO", -2, 0, "2024-01-31", "P02", 0);
        rvent("Descuentos en Ventas", "Tarjeta", 1, 4800, "2024-01-31");
        rvent("Impuestos Recibidos", "8", 5, 9600, "2024-01-31", QString(), 47.1);
        rvent("Efectivo", "Saldo Inicial", 1, 100000, "2024-01-30");
        rvent("Efectivo", "Total Ingresos", 1, 62100, "2024-01-31");
        rvent("Efectivo", "Nuevo Saldo", 1, 162100, "2024-01-31");
    }
    static QStringList pie()
    {
        return {"", regla(), "Impreso con BrivantaPOS", "Punto de venta para restaurantes", regla()};
    }
    static QStringList descuento201()
    {
        // Only invoice 201 is listed, because the discount of 0 on invoice 202 is left out.
        return {"", "DESCUENTOS", regla(), "FACT. Nro                     DESCUENTO", regla(),
                "201                                 500", "", regla(),
                "TOTAL DESCUENTOS                    500", regla()};
    }
};

TEST_P(InformesHistorico, TheInvoiceHistoryPrintsTheRelationOfItsClosedDays)
{
    Regimen = "Comun";
    // Invoice 201 adds 11.900 and 3.000, less its discount of 500, which gives 14.400. Taking away
    // the tax of 1.900 leaves the base of 12.500. The totals follow from the four rows: 5.000 +
    // 12.500 + 2.000 + 8.000 = 27.500 of base, and with the tax 29.400.
    QStringList esperado{regla(),
                         "Fecha 07/03/2025 Hora 14:05:33",
                         "ANA CAJERA",
                         "",
                         "         RELACION DE FACTURAS",
                         "De la Fecha 2024/01/30 a la Fecha",
                         "2024/01/31",
                         "",
                         "",
                         regla(),
                         "FACT. Nro    BASE     V.IMP     TOTAL",
                         regla(),
                         // 201 on two tables is summed; 203, never settled, counts; 204 worth 0 and the
                         // lines without an invoice do not; 201's discount comes off its total.
                         " 200       5.000          0       5.000",
                         " 201      12.500      1.900      14.400",
                         " 202       2.000          0       2.000",
                         " 203       8.000          0       8.000",
                         "",
                         regla(),
                         "TOTAL      27.500    1.900       29.400",
                         regla()};
    esperado << descuento201() << pie();
    EXPECT_EQ(relacion(false, "30/01/2024", "31/01/2024"), esperado);
    EXPECT_TRUE(mensajes.mensajes.isEmpty());
}

TEST_P(InformesHistorico, TheRelationListsWhatEachRegimeCountsGroupedOrWalked)
{
    struct Caso {
        const char* regimen;
        bool agrupa;
        QString desde;
        QString hasta;
        QStringList cuerpo; // from the date line to the total
    };
    // Grouping depends on the table number: here 12 to 14 go under tables, 1005 under the counter
    // and 2001 under deliveries. A grouped relation keeps one line for each table, so 201 appears
    // twice. Under "Comun" the discount comes off the first of them, 11.900 - 500 = 11.400. Under
    // "Simplificado" it is not taken off, and 201 shows 14.900 when not grouped. The unsettled 203
    // is a zero line there, but is absent from the grouped list.
    const QList<Caso> casos = {
        {"Comun", true, "31/01/2024", "31/01/2024",
         {"Fecha consulta 2024/01/31", "", "", regla(), "FACT. Nro    BASE     V.IMP     TOTAL", regla(),
          "Ventas a la Mesa", regla(), "201        9.500      1.900      11.400",
          "201        3.000          0       3.000", "203        8.000          0       8.000", "",
          "Total Ventas a la Mesa           22.400", regla(), "Ventas Mostrador", regla(),
          "202        2.000          0       2.000", "", "Total Ventas Mostrador            2.000", "", regla(),
          "TOTAL      22.500    1.900       24.400"}},
        // Other regimes: only settled lines, the courtesy worth 0 included; 203 is a zero line.
        {"Simplificado", false, "31/01/2024", "",
         {"Fecha consulta 2024/01/31", "", "", regla(), "FACT. Nro                       TOTAL", regla(),
          " 201                             14.900", " 202                              2.000",
          " 203                                  0", " 204                                  0", "", regla(),
          "TOTAL                            16.900"}},
        {"Simplificado", true, "30/01/2024", "31/01/2024",
         {"De la Fecha 2024/01/30 a la Fecha", "2024/01/31", "", "", regla(),
          "FACT. Nro                       TOTAL", regla(), "Ventas a la Mesa", regla(),
          "200                               5.000", "201                              11.900",
          "201                               3.000", "", "Total Ventas a la Mesa           19.900", regla(),
          "Ventas Domicilios", regla(), "204                                   0", "",
          "Total Ventas Domicilios               0", regla(), "Ventas Mostrador", regla(),
          "202                               2.000", "", "Total Ventas Mostrador            2.000", "", regla(),
          "TOTAL                            21.900"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.regimen) + (c.agrupa ? " agrupada" : " por numero"));
        Regimen = c.regimen;
        const QStringList texto = relacion(c.agrupa, c.desde, c.hasta);
        // The five lines before the date are the same in each case and are skipped. One rule
        // stands between the total and the discounts, hence the extra 1 in the next check. The
        // discounts section is the same for each regime and grouping.
        EXPECT_EQ(texto.mid(5, c.cuerpo.size()), c.cuerpo);
        EXPECT_EQ(texto.mid(5 + c.cuerpo.size() + 1, descuento201().size()), descuento201());
    }
}

TEST_P(InformesHistorico, AFailingHistoryIsToldAndPrintsNothing)
{
    // The view is dropped first, because an engine such as PostgreSQL refuses to drop a table that
    // a view still depends on. With CONGEN gone, the query of the relation has to fail.
    conn().comando("DROP VIEW preferenciasClientes");
    conn().comando("DROP TABLE CONGEN");
    fabrica.intentos.clear();
    EXPECT_NO_THROW(EnlacesHistorico::imprimirRelacion(false, "31/01/2024", ""));
    EXPECT_TRUE(fabrica.impresos().isEmpty());
    // The error is turned into a single warning for the user and does not leave the call, unlike a
    // refusing printer in the reconciliation tests.
    ASSERT_EQ(mensajes.mensajes.size(), 1);
    EXPECT_EQ(mensajes.mensajes.first().tipo, "advertencia");
}

TEST_P(InformesHistorico, DailySalesByLineOfAClosedDayComeFromItsHistory)
{
    // JUGO adds three lines, 3.000 + 2.000 + 1.000, the last one without an invoice. SOPA adds
    // 11.900 and the unsettled 8.000. The two discount rows count as 2 with a value of 500, but
    // the total leaves them out: 6.000 + 19.900 = 25.900. Product names are cut to 13 characters,
    // so "Descuentos en Ventas" prints as "Descuentos en".
    impresion.VentaDiariaHistorico("31/01/2024");
    // The discounts are one more product; lines never settled and without an invoice count, the
    // courtesy is marked as one.
    const QStringList esperado{"",
                               "       VENTAS DIARIAS POR LINEA",
                               "",
                               "ana",
                               "2024/01/31",
                               "",
                               QString(34, '-'),
                               "C = CLIENTES",
                               "B = BAJAS",
                               "I = CORTESIAS",
                               QString(34, '-'),
                               "",
                               "",
                               "DESCRIPCION       CANT   TOTAL",
                               regla(),
                               "",
                               "C Descuentos en      2    500,00",
                               "C JUGO               3  6.000,00",
                               "I POSTRE             1      0,00",
                               "C SOPA               2 19.900,00",
                               "",
                               "",
                               "                         ==============",
                               "                    TOTAL     25.900,00",
                               "                         ==============",
                               "",
                               ""};
    // The expected text already ends in blank lines, so the blank that opens pie() is dropped.
    EXPECT_EQ(documentoUnico(), esperado + pie().mid(1));
}

TEST_P(InformesHistorico, TheSalesSummaryPrintsTheClosingReportOfItsDates)
{
    sembrarCierre();
    // These groups are the same in both runs, since their rows are all dated the 31st. A courtesy
    // prints its name and quantity without a value.
    const QStringList grupos{regla(),
                             "CORTESIAS",
                             "HAMBURGUESA DOBLE CON QUESO           2",
                             "TOTAL                                 0",
                             regla(),
                             "DESCUENTOS EN VENTAS",
                             "Tarjeta                    1      4.800",
                             "TOTAL                             4.800",
                             regla(),
                             "IMPUESTOS RECIBIDOS",
                             "8                          5      9.600",
                             "TOTAL                             9.600",
                             regla(),
                             "EFECTIVO",
                             "Total Ingresos             1     62.100"};
    QStringList final;
    // The row stored as "Nuevo Saldo" prints under the name "Saldo al Cierre". The document ends
    // with 24 blank lines and a dot, so the usual credits are not expected here.
    final << "Saldo al Cierre            1    162.100";
    for (int i = 0; i < 24; ++i)
        final << "";
    final << ".";
    const QString titulo = " COMPROBANTE DE INFORME DIARIO CAJA 1";

    fabrica.intentos.clear();
    InformeCierreDiario::imprimir("30/01/2024", "31/01/2024");
    // The opening balance is that of the first day.
    EXPECT_EQ(documentoUnico(), QStringList({regla(), "Fecha 07/03/2025 Hora 14:05:33",
                                             "De la fecha 2024/01/30 a la Fecha", "2024/01/31", "", titulo})
                                    << grupos << "Saldo Inicial              1    100.000" << final);

    fabrica.intentos.clear();
    // With equal dates the heading changes to the time and a single date. The line "Saldo Inicial"
    // disappears, because its row belongs to the 30th and is outside the range.
    InformeCierreDiario::imprimir("31/01/2024", "31/01/2024");
    EXPECT_EQ(documentoUnico(), QStringList({regla(), "Fecha 07/03/2025 Hora 14:05:33",
                                             "14:05:33             Fecha 2024/01/31", "", titulo})
                                    << grupos << final);
    EXPECT_TRUE(mensajes.mensajes.isEmpty());
}

INSTANCIAR_POR_MOTOR(InformesHistorico);

} // namespace

TEST_P(InformesHistorico, TheDayRelationOfAClosedDayReadsTheHistory)
{
    fabrica.intentos.clear();
    // The date is passed as a variable because the call rewrites it: it goes in with dashes and
    // comes back with slashes, in the form the report prints.
    QString fecha = "2024-01-31";
    imprimir().RelacionFacturasHistorico(fecha);
    EXPECT_EQ(fecha, "2024/01/31");
    const QString texto = documentoUnico().join('\n');
    EXPECT_TRUE(texto.contains("2024/01/31")) << texto.toStdString();
    EXPECT_TRUE(texto.contains("201")) << texto.toStdString();
    EXPECT_TRUE(texto.contains("202")) << texto.toStdString();
    EXPECT_FALSE(texto.contains("99000")) << texto.toStdString();
}
