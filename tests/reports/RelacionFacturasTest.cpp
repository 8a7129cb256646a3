#include "PruebaReportes.h"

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
        control("idFactura = 106, IdProducto = 101");
        linea("12", "SOPA", 1, 10000, 101, "Cancelado");
        linea("1005", "JUGO", 1, 5000, 102, "Cancelado");
        linea("1006", "JUGO", 1, 2000, 102, "Cancelado");
        linea("14", "SOPA", 1, 8000, 103, "Pendiente");
        linea("2001", "SOPA", 1, 12000, 104, "Cancelado");
        conn().comando("UPDATE Comandas SET ImpVr = 0 WHERE Concepto = 'Ventas'");
        conn().comando("UPDATE Comandas SET ImpVr = 1597 WHERE idFactura = 101");
        salida("Descuentos en Ventas", "Descuentos en Ventas", "Efectivo", 1, 1500, "12:00:00", "101");
        salida("Descuentos en Ventas", "Descuentos en Ventas", "Efectivo", 1, 0, "12:00:00", "102");
        salida("Descuentos en Ventas", "Descuentos en Ventas", "Efectivo", 1, -300, "12:00:00", "104");
    }
    // The listing and the totals: from after the column heading's closing rule to the rule that
    // opens the discount section.
    QStringList listado(bool agrupa)
    {
        fabrica.intentos.clear();
        impresion.RelacionFacturas(agrupa, "", "");
        const QStringList texto = documentoUnico();
        const qsizetype cabecera = encabezado(texto);
        const qsizetype descuentos = texto.indexOf("DESCUENTOS");
        return cabecera < 0 || descuentos < cabecera ? texto
                                                     : texto.mid(cabecera + 2, descuentos - cabecera - 4);
    }
    // The row of the column heading, whatever its layout.
    static qsizetype encabezado(const QStringList& texto)
    {
        for (qsizetype i = 0; i < texto.size(); ++i) {
            if (texto[i].startsWith("FACT. Nro"))
                return i;
        }
        return -1;
    }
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
    EXPECT_EQ(listado(true).value(2), valor("FV-101", "10.000"));
    EXPECT_TRUE(documentoUnico().contains(valor("FV-101", "1.500")));

    // The common regime's grouped listing prints the bare number.
    Regimen = "Comun";
    EXPECT_EQ(listado(true).value(2),
              enColumnas({{1, " 101"}, {12, "8.403"}, {23, "1.597"}, {34, "10.000"}}));
}

TEST_P(RelacionFacturas, TheCommonRegimeAddsBasesAndTaxesAtTheirColumns)
{
    Regimen = "Comun";
    FacturacionDecimales = false;
    impresion.RelacionFacturas(false, "", "");
    const QStringList texto = documentoUnico();
    EXPECT_TRUE(texto.contains(enColumnas({{1, "FACT. Nro"}, {14, "BASE"}, {23, "V.IMP"}, {33, "TOTAL"}})));
    const qsizetype primera =
        texto.indexOf(enColumnas({{1, " 101"}, {12, "8.403"}, {23, "1.597"}, {34, "10.000"}}));
    ASSERT_GT(primera, 0);
    EXPECT_EQ(texto.mid(primera + 1, 4),
              QStringList({enColumnas({{1, " 102"}, {12, "7.000"}, {27, "0"}, {35, "7.000"}}),
                           enColumnas({{1, " 103"}, {16, "0"}, {28, "0"}, {39, "0"}}),
                           enColumnas({{1, " 104"}, {11, "12.000"}, {27, "0"}, {34, "12.000"}}),
                           enColumnas({{1, " 105"}, {16, "0"}, {28, "0"}, {39, "0"}})}));
    EXPECT_TRUE(texto.contains(enColumnas({{1, "TOTAL"}, {12, "27.403"}, {22, "1.597"}, {34, "29.000"}})));
}

TEST_P(RelacionFacturas, ADayWithoutInvoicesPrintsZeroTotalsAndTheDiscountSection)
{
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

TEST_P(RelacionFacturas, ClosedDaysAreRefusedWithAWarningUntilTheirHistoryCanBeRead)
{
    impresion.RelacionFacturas(false, "2024/01/01", "2024/01/31");
    EXPECT_TRUE(fabrica.intentos.isEmpty());
    ASSERT_EQ(mensajes.mensajes.size(), 1);
    EXPECT_EQ(mensajes.mensajes.first().tipo, "advertencia");
}

INSTANCIAR_POR_MOTOR(RelacionFacturas);

} // namespace
