/*
 * Tests the invoice listing for the open day, read from the database, and for closed days, read
 * through callbacks. Both have two forms: a walk that prints consecutive numbers, gaps included,
 * with one summed row for each, and a grouped listing that prints the rows under their sales
 * class. The common regime adds base and tax columns, and a section of discounts follows the
 * totals. Expected rows are built with the column helpers, so a figure that moves by one column
 * fails a test.
 */
#include "PruebaReportes.h"

#include "reports/RelacionFacturas.h"

namespace
{

// Invoices 101 to 105 of the open day: 101 at a table, 102 at the counter on two accounts, 103 still
// open, 104 delivered, 105 never used; discounts on 101 (1.500), 102 (0) and 104 (-300).
class RelacionFacturas : public PruebaReportes
{
protected:
    void SetUp() override
    {
        PruebaReportes::SetUp();
        // The sales below stop at 104, so 105 is a number with no lines at all. The walk still has
        // to print it.
        control("idFactura = 106, IdProducto = 101");
        linea("12", "SOPA", 1, 10000, 101, "Cancelado");
        linea("1005", "JUGO", 1, 5000, 102, "Cancelado");
        linea("1006", "JUGO", 1, 2000, 102, "Cancelado");
        linea("14", "SOPA", 1, 8000, 103, "Pendiente");
        linea("2001", "SOPA", 1, 12000, 104, "Cancelado");
        // The order of these two updates matters: the first sets the tax of every sale to 0, the
        // second then gives invoice 101 its 1597. Swapped, 101 would lose its tax.
        conn().comando("UPDATE Comandas SET ImpVr = 0 WHERE Concepto = 'Ventas'");
        conn().comando("UPDATE Comandas SET ImpVr = 1597 WHERE idFactura = 101");
        // Of these three discounts just the positive one shows up: the section lists 101 alone,
        // and the total of 104 stays 12.000 in spite of its -300.
        salida("Descuentos en Ventas", "Descuentos en Ventas", "Efectivo", 1, 1500, "12:00:00", "101");
        salida("Descuentos en Ventas", "Descuentos en Ventas", "Efectivo", 1, 0, "12:00:00", "102");
        salida("Descuentos en Ventas", "Descuentos en Ventas", "Efectivo", 1, -300, "12:00:00", "104");
    }
    // The listing and the totals: from after the column heading's closing rule to the rule that
    // opens the discount section.
    QStringList listado(bool agrupa)
    {
        // Lets a test call this more than once, and leaves the latest printout as the one that
        // documentoUnico returns afterwards.
        fabrica.intentos.clear();
        impresion.RelacionFacturas(agrupa, "", "");
        const QStringList texto = documentoUnico();
        const qsizetype cabecera = encabezado(texto);
        const qsizetype descuentos = texto.indexOf("DESCUENTOS");
        // Skips the heading and its rule at the top, and the rule and blank row above "DESCUENTOS"
        // at the bottom. In the plain walk the heading is row 8 and "DESCUENTOS" row 20, so 20 - 8
        // - 4 = 8 rows are kept from row 10 on, ending with the total. If either mark is missing,
        // the whole text is returned, so that the failed comparison shows what was printed.
        return cabecera < 0 || descuentos < cabecera ? texto
                                                     : texto.mid(cabecera + 2, descuentos - cabecera - 4);
    }
    // The row of the column heading, whatever its layout.
    static qsizetype encabezado(const QStringList& texto)
    {
        for (qsizetype i = 0; i < texto.size(); ++i) {
            // The rest of the heading depends on the regime, so the row is known by its start. The
            // discount section has a heading that begins the same way, but it stands lower and the
            // first match wins.
            if (texto[i].startsWith("FACT. Nro"))
                return i;
        }
        return -1;
    }
    // The rows of the discount section, from its opening rule to its last. The data has one listed
    // discount, so `total` serves both its row and the sum; with an empty `numero` the invoice row
    // is left out.
    static QStringList descuentos(const QString& numero, const QString& total)
    {
        QStringList r{regla(), "", "DESCUENTOS", regla(), valor("FACT. Nro", "DESCUENTO"), regla()};
        if (!numero.isEmpty())
            r << valor(numero, total);
        r << "" << regla() << valor("TOTAL DESCUENTOS", total) << regla();
        return r;
    }
};

TEST_P(RelacionFacturas, TheWalkPrintsEveryNumberAndEndsAtTheFirstUnusedAfterTheLast)
{
    // Invoice 103 is still open and 105 was never used, so both print 0. The total is 10.000 +
    // 7.000 + 12.000 = 29.000, with the discounts not taken off in this layout.
    QStringList esperado{regla(),
                         "Fecha 07/03/2025 Hora 14:05:33",
                         "ANA CAJERA",
                         "",
                         enColumnas({{10, "RELACION DE FACTURAS"}}),
                         "",
                         "",
                         regla(),
                         enColumnas({{1, "FACT. Nro"}, {33, "TOTAL"}}),
                         regla(),
                         valor(" 101", "10.000"),
                         valor(" 102", "7.000"), // its two accounts, summed once
                         valor(" 103", "0"),
                         valor(" 104", "12.000"),
                         valor(" 105", "0"),
                         "",
                         regla(),
                         valor("TOTAL", "29.000")};
    esperado << descuentos("101", "1.500") << "" << regla() << "Impreso con BrivantaPOS"
             << "Punto de venta para restaurantes" << regla();
    impresion.RelacionFacturas(false, "", "");
    EXPECT_EQ(documentoUnico(), esperado);
}

TEST_P(RelacionFacturas, TheGroupedListingPrintsEveryRowUnderItsSalesClass)
{
    // Here rows are not summed by invoice: 102 has two counter accounts and appears twice, as
    // 5.000 and 2.000. Invoices 103 and 105 have no row, yet the grand total equals that of the
    // walk.
    EXPECT_EQ(listado(true), QStringList({"Ventas A La Mesa",
                                          regla(),
                                          valor(" 101", "10.000"),
                                          "",
                                          valor("Total Ventas A La Mesa", "10.000"),
                                          regla(),
                                          "Ventas Domicilios",
                                          regla(),
                                          valor(" 104", "12.000"),
                                          "",
                                          valor("Total Ventas Domicilios", "12.000"),
                                          regla(),
                                          "Ventas Mostrador",
                                          regla(),
                                          valor(" 102", "5.000"),
                                          valor(" 102", "2.000"),
                                          "",
                                          valor("Total Ventas Mostrador", "7.000"),
                                          "",
                                          regla(),
                                          valor("TOTAL", "29.000")}));
}

TEST_P(RelacionFacturas, APrefixNamesTheInvoicesOfTheWalkTheSimplifiedListingAndTheDiscounts)
{
    FacturaPrefijo = "FV";
    const QStringList walk = listado(false);
    ASSERT_GE(walk.size(), 3);
    EXPECT_EQ(walk.mid(0, 3),
              QStringList({valor("FV-101", "10.000"), valor("FV-102", "7.000"), valor("FV-103", "0")}));
    // Index 2 is the first invoice, after the class name and its rule.
    EXPECT_EQ(listado(true).value(2), valor("FV-101", "10.000"));
    // Reads the grouped printout just made by `listado`, whose discount section carries the prefix
    // as well.
    EXPECT_TRUE(documentoUnico().contains(valor("FV-101", "1.500")));

    // The common regime's grouped listing prints the bare number, and what was paid: the discount
    // comes off the invoice's total and base.
    Regimen = "Comun";
    // The total is 10.000 - 1.500 = 8.500, and the base is that less the tax: 8.500 - 1.597 =
    // 6.903. The tax itself is not reduced.
    EXPECT_EQ(listado(true).value(2),
              enColumnas({{1, " 101"}, {12, "6.903"}, {23, "1.597"}, {35, "8.500"}}));
}

TEST_P(RelacionFacturas, TheCommonRegimeAddsBasesAndTaxesAtTheirColumns)
{
    Regimen = "Comun";
    FacturacionDecimales = false;
    impresion.RelacionFacturas(false, "", "");
    const QStringList texto = documentoUnico();
    EXPECT_TRUE(texto.contains(enColumnas({{1, "FACT. Nro"}, {14, "BASE"}, {23, "V.IMP"}, {33, "TOTAL"}})));
    const qsizetype primera =
        texto.indexOf(enColumnas({{1, " 101"}, {12, "6.903"}, {23, "1.597"}, {35, "8.500"}}));
    ASSERT_GT(primera, 0);
    // Bases end on column 16 and totals on 39. A paid invoice without tax has its 0 on column 27,
    // where "1.597" also ends, but a number with nothing paid has it on 28.
    EXPECT_EQ(texto.mid(primera + 1, 4),
              QStringList({enColumnas({{1, " 102"}, {12, "7.000"}, {27, "0"}, {35, "7.000"}}),
                           enColumnas({{1, " 103"}, {16, "0"}, {28, "0"}, {39, "0"}}),
                           enColumnas({{1, " 104"}, {11, "12.000"}, {27, "0"}, {34, "12.000"}}),
                           enColumnas({{1, " 105"}, {16, "0"}, {28, "0"}, {39, "0"}})}));
    // The sums are those of the rows as printed: 6.903 + 7.000 + 12.000 = 25.903 for the base, and
    // 8.500 + 7.000 + 12.000 = 27.500 for the total.
    EXPECT_TRUE(texto.contains(enColumnas({{1, "TOTAL"}, {12, "25.903"}, {22, "1.597"}, {34, "27.500"}})));
}

TEST_P(RelacionFacturas, ADayWithoutInvoicesPrintsZeroTotalsAndTheDiscountSection)
{
    // Removing the sales empties the walk, and removing the outflows empties the discounts. The
    // headings and both zero totals must still come out.
    conn().comando("DELETE FROM Comandas WHERE Concepto = 'Ventas'");
    conn().comando("DELETE FROM COMANCYG");
    impresion.RelacionFacturas(false, "", "");
    const QStringList texto = documentoUnico();
    const qsizetype desde = encabezado(texto);
    ASSERT_GT(desde, 0);
    QStringList esperado{texto[desde], regla(), "", regla(), valor("TOTAL", "0")};
    esperado << descuentos("", "0");
    EXPECT_EQ(texto.mid(desde, esperado.size()), esperado);
}

TEST_P(RelacionFacturas, ClosedDaysReadTheHistoryNotTheOpenDay)
{
    impresion.RelacionFacturas(false, "2024/01/01", "2024/01/31");
    const QStringList texto = documentoUnico();
    // The range does not fit the roll's 40 columns: it goes on at a blank, each date whole.
    EXPECT_EQ(texto.mid(texto.indexOf("De la Fecha 2024/01/01 a la Fecha"), 2),
              QStringList({"De la Fecha 2024/01/01 a la Fecha", "2024/01/31"}));
    // The listing prints numbers with a leading blank, so each row is trimmed before looking for
    // an invoice of the open day.
    for (const QString& l : texto)
        EXPECT_FALSE(l.trimmed().startsWith("101")) << l.toStdString();
    EXPECT_TRUE(mensajes.mensajes.isEmpty());
}

INSTANCIAR_POR_MOTOR(RelacionFacturas);

} // namespace

namespace
{

// Closed days: rows as the history gives them, under the common regime with the total as grouped
// text; invoice 0 stands for sale lines without an invoice.
class RelacionFacturasHistorico : public PruebaReportes
{
protected:
    // Prints with two readers in place of the history queries, one for the invoices and one for
    // the discounts. The first stores the dates it was asked for in `pedidas`. An empty list comes
    // back when no document was printed, which documentoUnico would report as a failure.
    QStringList imprimir(bool agrupa, const QString& fecha1, const QString& fecha2)
    {
        fabrica.intentos.clear();
        imprimirRelacionFacturasHistorico(
            impresion, agrupa, fecha1, fecha2,
            {[&](const QDate& desde, const QDate& hasta, bool) {
                 pedidas = {desde, hasta};
                 Recordset rs;
                 rs.abrir({"IDFACTURA", "TOTAL", "BASE", "IMPUESTO", "MESA"});
                 // This row must not show up or count: the walk's total is 11.900 + 2.000 =
                 // 13.900, without these 5.000.
                 rs.agregarFila({0, "5.000", 5000.0, 0.0, "Ventas a la Mesa"});
                 rs.agregarFila({201, "11.900", 10000.0, 1900.0, "Ventas a la Mesa"});
                 rs.agregarFila({203, "", 0.0, 0.0, "Ventas a la Mesa"}); // adds up to nothing
                 // Invoice 203 has rows in two classes. The walk joins them into one row of 2.000,
                 // while the grouped listing prints the empty one as 0 under its own class.
                 rs.agregarFila({203, "2.000", 2000.0, 0.0, "Ventas Mostrador"});
                 rs.MoveFirst();
                 return rs;
             },
             [](const QDate&, const QDate&) {
                 Recordset rs;
                 rs.abrir({"IDFACTURA", "DESCUENTO"});
                 // The number comes as text here and as an integer in the invoice rows. The
                 // discount is listed in its section but not taken off invoice 201, which keeps
                 // its 11.900, unlike an invoice of the open day.
                 rs.agregarFila({"201", 500.0});
                 rs.MoveFirst();
                 return rs;
             }});
        const QList<QStringList> d = documentos();
        return d.isEmpty() ? QStringList() : d.first();
    }
    std::pair<QDate, QDate> pedidas;
};

TEST_P(RelacionFacturasHistorico, TheWalkStartsAtTheFirstRealInvoiceAndSumsItsRows)
{
    Regimen = "Comun";
    // The two dates are written in different formats, and both must reach the reader as the right
    // day.
    const QStringList texto = imprimir(false, "2024/01/01", "31/01/2024");
    EXPECT_EQ(pedidas, std::pair(QDate(2024, 1, 1), QDate(2024, 1, 31)));
    ASSERT_GE(texto.size(), 15);
    EXPECT_EQ(texto.mid(5, 2), QStringList({"De la Fecha 2024/01/01 a la Fecha", "2024/01/31"}));
    // Number 202 is absent from the history, but it lies between 201 and 203, so the walk prints
    // it with zeros.
    EXPECT_EQ(texto.mid(12, 3),
              QStringList({enColumnas({{1, " 201"}, {11, "10.000"}, {23, "1.900"}, {34, "11.900"}}),
                           enColumnas({{1, " 202"}, {16, "0"}, {28, "0"}, {39, "0"}}),
                           enColumnas({{1, " 203"}, {12, "2.000"}, {27, "0"}, {35, "2.000"}})}));
    EXPECT_TRUE(texto.contains(enColumnas({{1, "TOTAL"}, {12, "12.000"}, {22, "1.900"}, {34, "13.900"}})));
    EXPECT_TRUE(texto.contains(valor("201", "500")));
}

TEST_P(RelacionFacturasHistorico, OneDayIsAConsultationAndGroupedRowsPrintEachOnce)
{
    Regimen = "Comun";
    // An empty second date means a single day, so the reader gets the same date twice. The date
    // line then takes one row instead of two, and the listing starts one row higher than it does
    // for a range.
    const QStringList texto = imprimir(true, "31/01/2024", "");
    EXPECT_EQ(pedidas, std::pair(QDate(2024, 1, 31), QDate(2024, 1, 31)));
    ASSERT_GE(texto.size(), 15);
    EXPECT_EQ(texto[5], "Fecha consulta 2024/01/31");
    // An invoice whose lines add up to nothing prints 0.
    EXPECT_EQ(texto.mid(11, 4),
              QStringList({"Ventas a la Mesa", regla(),
                           enColumnas({{1, " 201"}, {11, "10.000"}, {23, "1.900"}, {34, "11.900"}}),
                           enColumnas({{1, " 203"}, {16, "0"}, {27, "0"}, {39, "0"}})}));
}

TEST_P(RelacionFacturasHistorico, ADateThatIsNotOneIsToldAndNothingPrints)
{
    EXPECT_TRUE(imprimir(false, "2024/01/01", "fin de mes").isEmpty());
    // Not even an attempt to print is made: the bad date is found before a printer is opened, and
    // the user gets one message.
    EXPECT_TRUE(fabrica.intentos.isEmpty());
    ASSERT_EQ(mensajes.mensajes.size(), 1);
    EXPECT_EQ(mensajes.mensajes.first().texto, "Fecha no valida");
}

INSTANCIAR_POR_MOTOR(RelacionFacturasHistorico);

} // namespace
