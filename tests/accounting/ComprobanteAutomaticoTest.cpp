#include "PruebaComprobante.h"

#include "accounting/ComprobanteAutomatico.h"
#include "accounting/DAO_LineasKonta.h"
#include "foundation/db/DatabaseError.h"
#include "support/FallaInsercion.h"

namespace
{

class ComprobanteAutomaticoPrueba : public PruebaComprobante
{
protected:
    ResumenComprobante correr() { return ComprobanteAutomatico(conn()).ejecutar(); }
};

TEST_P(ComprobanteAutomaticoPrueba, SalesTotalCarriesTheTaxesItsCloseStoredOnlyUnderTheExactCommonRegime)
{
    // Each close writes its sales total, then the taxes its invoices charged, one row per rate.
    const struct {
        const char* regimen;
        QList<double> impuestos; // of the day's (second) close
        QStringList lineas;
    } casos[] = {
        {"Comun",
         {1596, 9040},
         {"Aut05032016|2016-03-05|414015001|Ventas|0.00|105364.00|Total Ventas",
          "Aut05032016|2016-03-05|240820|Impuesto Sobre las Ventas por Pagar|0.00|10636.00|Total Ventas"}},
        {"Comun", {}, {"Aut05032016|2016-03-05|414015001|Ventas|0.00|116000.00|Total Ventas"}},
        {"Simplificado", {1596}, {"Aut05032016|2016-03-05|414015001|Ventas|0.00|116000.00|Total Ventas"}},
        {"comun", {1596}, {"Aut05032016|2016-03-05|414015001|Ventas|0.00|116000.00|Total Ventas"}},
    };
    for (const auto& c : casos) {
        conn().comando("DELETE FROM Rvent");
        conn().comando("DELETE FROM Konta");
        Regimen = c.regimen;
        rvent("Venta Diaria", "Total Ventas", 1000, "2016-03-04"); // the day before: its own close
        rvent("Impuestos Recibidos", "Iva 19", 160, "2016-03-04");
        rvent("Venta Diaria", "Total Ventas", 116000);
        for (const double i : c.impuestos)
            rvent("Impuestos Recibidos", "Impuesto", i);
        rvent("Venta Diaria", "Total Ventas", 0); // a later close of the same day sold nothing more
        correr();
        QStringList delDia = lineas().filter("2016-03-05");
        EXPECT_EQ(delDia, c.lineas) << c.regimen;
        EXPECT_EQ(lineas().filter("2016-03-04").size(), c.regimen == QLatin1String("Comun") ? 2 : 1);
        EXPECT_EQ(columna("Rvent", "Hora", "id").filter("**").size(), 3);
    }
}

TEST_P(ComprobanteAutomaticoPrueba, MoneyReceivedAndTipsArePostedOnceUnderTheirOwnDates)
{
    rvent("Compras", "ComprasGastos Efectivo", 40000);
    rvent("Compras", "ComprasGastos Tarjeta", 7000, "2016-03-04");
    rvent("Ventas Efectivo", "Valor Recibido Efectivo", -90000);
    rvent("Ventas Tarjeta", "Visa", -26000);
    rvent("Ventas Tarjeta", "Amex", 0); // marked, no line
    rvent("Propinas Efectivo", "Valor Recibido Efectivo", -5000);
    rvent("Propinas Tarjeta", "Valor Recibido Tarjeta", -1000);
    rvent("Venta Diaria", "Total Ventas", 0);                             // zero lines, removed at the end
    rvent("Venta Diaria", "Total Ventas", 500, "2016-03-05", QVariant()); // no time: never selected
    rvent("Venta Diaria", "Total Ventas", 700, ""); // no date: left for a person to mend
    const ResumenComprobante r = correr();
    EXPECT_EQ(
        lineas(),
        (QStringList{"Aut05032016|2016-03-05|110505001|Caja|0.00|40000.00|ComprasGastos Efectivo",
                     "Aut04032016|2016-03-04|111005001|Bancos|0.00|7000.00|ComprasGastos Tarjeta o Tarjeta",
                     "Aut05032016|2016-03-05|110505001|Caja|90000.00|0.00|Ventas Efectivo",
                     "Aut05032016|2016-03-05|111005001|Visa|26000.00|0.00|Ventas Tarjeta",
                     "Aut05032016|2016-03-05|237095001|Otros Propinas|0.00|5000.00|Propinas Efectivo",
                     "Aut05032016|2016-03-05|110505001|Caja|5000.00|0.00|Propinas Efectivo",
                     "Aut05032016|2016-03-05|237095001|Otros Propinas|0.00|1000.00|Propinas Tarjeta",
                     "Aut05032016|2016-03-05|111005001|Bancos|1000.00|0.00|Propinas Tarjeta"}));
    EXPECT_EQ(r.filasMarcadas.value("Rvent"), 8);
    EXPECT_EQ(r.lineasPorFecha.value(QDate(2016, 3, 4)), 1);
    EXPECT_EQ(r.lineasPorFecha.value(QDate(2016, 3, 5)), 8);
    EXPECT_EQ(r.lineasEnCeroBorradas, 1);
    EXPECT_EQ(r.filasSinFecha, 1);
    EXPECT_EQ(columna("Rvent", "Hora", "id").filter("**").size(), 8);

    const ResumenComprobante otra = correr();
    EXPECT_TRUE(otra.lineasPorFecha.isEmpty());
    EXPECT_TRUE(otra.filasMarcadas.isEmpty());
    EXPECT_EQ(lineas().size(), 8);
}

TEST_P(ComprobanteAutomaticoPrueba, SupplierPaymentsOfTheBusinessDateAndCashSidesReadBackwards)
{
    rvent("Pago Proveedores", "Distribuidora Andes 17", -50000);
    rvent("Pago Proveedores", "Lacteos Sur 4", 8000);
    rvent("Pago Proveedores", "Carnes 9", -1000, "2016-03-04"); // another day: left alone
    rvent("Proveedores", "Pago Proveed. Efectivo", -30000);
    rvent("Proveedores", "Pago Proveed. Efectivo", -20000);
    rvent("Proveedores", "Pago Proveed. Tarjeta", -12000);
    correr();
    EXPECT_EQ(
        lineas(),
        (QStringList{
            "Aut05032016|2016-03-05|2201010017|Proveedores Nacionales|50000.00|0.00|Distribuidora Andes 17",
            "Aut05032016|2016-03-05|2201010014|Proveedores Nacionales|0.00|8000.00|Lacteos Sur 4",
            "Aut05032016|2016-03-05|110505001|Caja|0.00|20000.00|Pago Proveedores",
            "Aut05032016|2016-03-05|110505001|Caja|0.00|30000.00|Pago Proveedores",
            "Aut05032016|2016-03-05|111005001|Bancos|0.00|12000.00|Pago Proveedores"}));
    EXPECT_EQ(columna("Rvent", "Hora", "id").at(2), "21:40:12");
}

TEST_P(ComprobanteAutomaticoPrueba, ClosedDaysPurchasesArePostedNetOfTaxWithTheirOwnAccountWord)
{
    congen("Compras y Gastos", "Arroz", 11600, 1600, "620501001");
    congen("Compras y Gastos", "Gas", 50000, 0, "511095001");
    congen("compras y gastos", "Azucar", 3000, 0, "620501001"); // not the exact concept: only seen
    congen("Compras y Gastos", "Arroz", 5800, 800, "620501001");
    congen("Compras y Gastos", "Retencion", 900, 0, "236540001"); // no word of its own
    congen("Ventas", "Sopa", 9000, 0, "");
    // The VAT paid goes on the account of its rate, as in the close and the export.
    conn().comando("UPDATE CONGEN SET ImpX = 'Iva 16' WHERE Valor = 5800");
    correr();
    EXPECT_EQ(lineas(), (QStringList{"Aut04032016|2016-03-04|620501001|Compras|10000.00|0.00|Arroz",
                                     "Aut04032016|2016-03-04|240801015|Impuesto Sobre las Ventas por "
                                     "Pagar|1600.00|0.00|Impuesto pagado "
                                     "CyG Diarias",
                                     "Aut04032016|2016-03-04|511095001|Gastos|50000.00|0.00|Gas",
                                     "Aut04032016|2016-03-04|620501001|Compras|5000.00|0.00|Arroz",
                                     "Aut04032016|2016-03-04|240801005|Impuesto Sobre las Ventas por "
                                     "Pagar|800.00|0.00|Impuesto pagado "
                                     "CyG Diarias",
                                     "Aut04032016|2016-03-04|236540001||900.00|0.00|Retencion"}));
    EXPECT_EQ(columna("CONGEN", "Detalle1", "IDCOMANDA"),
              (QStringList{"Si TAAA", "Si TAAA", "Si TAAA", "Si TAAA", "Si TAAA", ""}));
    EXPECT_EQ(columna("CONGEN", "Hora", "IDCOMANDA"),
              (QStringList{"18:00:00**", "18:00:00**", "18:00:00", "18:00:00**", "18:00:00**", "18:00:00"}));
    correr();
    EXPECT_EQ(lineas().size(), 6);
}

TEST_P(ComprobanteAutomaticoPrueba, NotesNeedTheirAccountAndCreditPurchasesAreLeftToTheirDaysClose)
{
    Regimen = "Simplificado";
    // The close of 4 March wrote its voucher; 2 March was closed before the close wrote any.
    conn().comando("INSERT INTO Konta (NumeroComp, TipoComp, Fecha, Codigo, Nombre, Debito, Credito, Concepto) "
                   "VALUES ('Aut04/03/2016', 'Diario', '2016-03-04', '620501001', 'Compras Hoy', 30000, 0, 'x')");
    cxpg(7, "Ferreteria", -2344.5, "Devolucion", "NC", 1305);
    cxpg(7, "Ferreteria", -500, "Devolucion", "NC");                       // no account: refused
    cxpg(7, "Ferreteria", 0, "Ajuste", "NC");                               // nothing to post
    cxpg(8, "Molinos", -200000, "Compras y Gastos", "ND");                  // the open day's close posts it
    cxpg(35, "Carnes Mario", -100000, "Compras y Gastos", "455");           // likewise
    cxpg(9, "Lacteos", -30000, "Compras y Gastos", "ND", 0, "2016-03-04");  // its close posted it
    cxpg(10, "Viejo", -1000, "Compras y Gastos", "ND", 220505, "2016-03-02");
    const ResumenComprobante r = correr();
    EXPECT_EQ(lineas(), (QStringList{"Aut04/03/2016|2016-03-04|620501001|Compras Hoy|30000.00|0.00|x",
                                     "Aut05032016|2016-03-05|220101001|Ferreteria|0.00|2345.00|NC Devolucion",
                                     "Aut05032016|2016-03-05|1305|Ferreteria|2345.00|0.00|NC Devolucion",
                                     "Aut02032016|2016-03-02|220101001|Viejo|0.00|1000.00|ND Compras y Gastos",
                                     "Aut02032016|2016-03-02|220505|Viejo|1000.00|0.00|ND Compras y Gastos"}));
    EXPECT_EQ(columna("CXPG", "Hora", "IdComanda"),
              (QStringList{"10:15.30**", "10:15.30", "10:15.30**", "10:15.30", "10:15.30", "10:15.30**",
                           "10:15.30**"}));
    EXPECT_EQ(r.filasDelCierre, 1);
    ASSERT_EQ(r.rechazadas.size(), 1);
    EXPECT_TRUE(r.rechazadas[0].startsWith("CXPG ")) << r.rechazadas[0].toStdString();
    EXPECT_TRUE(r.rechazadas[0].endsWith(" del 05/03/2016: la línea \"Ferreteria\" de 500,00 no tiene cuenta "
                                         "contable; no se contabilizó."))
        << r.rechazadas[0].toStdString();

    // Nothing is posted twice; the refused note waits for its account.
    const ResumenComprobante otra = correr();
    EXPECT_TRUE(otra.filasMarcadas.isEmpty());
    EXPECT_EQ(otra.rechazadas.size(), 1);
    EXPECT_EQ(lineas().size(), 5);
}

TEST_P(ComprobanteAutomaticoPrueba, ADayWhoseCloseWroteItsVoucherIsNotPostedAgain)
{
    Regimen = "Comun";
    conn().comando("INSERT INTO Konta (NumeroComp, TipoComp, Fecha, Codigo, Nombre, Debito, Credito, Concepto) "
                   "VALUES ('Aut05/03/2016', 'Diario', '2016-03-05', '110505001', 'Ventas en  Efectivo', "
                   "116000, 0, 'x')");
    rvent("Venta Diaria", "Total Ventas", 116000);
    rvent("Ventas Efectivo", "Valor Recibido Efectivo", -116000);
    rvent("Compras", "ComprasGastos Efectivo", 40000);
    rvent("Proveedores", "Pago Proveed. Efectivo", -30000);
    congen("Compras y Gastos", "Arroz", 40000, 0, "620501001", "2016-03-05");
    rvent("Venta Diaria", "Total Ventas", 5000, "2016-03-03"); // a day closed without a voucher
    rvent("Ventas Efectivo", "Valor Recibido Efectivo", -5000, "2016-03-03");
    const ResumenComprobante r = correr();
    EXPECT_EQ(lineas(), (QStringList{"Aut05/03/2016|2016-03-05|110505001|Ventas en  Efectivo|116000.00|0.00|x",
                                     "Aut03032016|2016-03-03|414015001|Ventas|0.00|5000.00|Total Ventas",
                                     "Aut03032016|2016-03-03|110505001|Caja|5000.00|0.00|Ventas Efectivo"}));
    EXPECT_EQ(r.filasDelCierre, 5);
    EXPECT_EQ(columna("Rvent", "Hora", "id").filter("**").size(), 6);
    EXPECT_EQ(columna("CONGEN", "Hora", "IDCOMANDA"), QStringList{"18:00:00**"});
    EXPECT_TRUE(r.rechazadas.isEmpty());
}

TEST_P(ComprobanteAutomaticoPrueba, HalfPesosGoAwayFromZeroAsInvoicesPrintThem)
{
    // 2344,5 and 5e12 + 0,5 have an even peso below them: a banker's rounding would post them short.
    cxpg(7, "A", 2344.5, "Nota", "ND", 1305);
    cxpg(7, "A", -2344.5, "Nota", "NC", 1305);
    cxpg(7, "A", 2345.5, "Nota", "ND", 1305);
    cxpg(7, "A", -5e12 - 0.5, "Nota", "NC", 1305);
    correr();
    EXPECT_EQ(lineas(), (QStringList{"Aut05032016|2016-03-05|220101001|A|2345.00|0.00|ND Nota",
                                     "Aut05032016|2016-03-05|1305|A|0.00|2345.00|ND Nota",
                                     "Aut05032016|2016-03-05|220101001|A|0.00|2345.00|NC Nota",
                                     "Aut05032016|2016-03-05|1305|A|2345.00|0.00|NC Nota",
                                     "Aut05032016|2016-03-05|220101001|A|2346.00|0.00|ND Nota",
                                     "Aut05032016|2016-03-05|1305|A|0.00|2346.00|ND Nota",
                                     "Aut05032016|2016-03-05|220101001|A|0.00|5000000000001.00|NC Nota",
                                     "Aut05032016|2016-03-05|1305|A|5000000000001.00|0.00|NC Nota"}));
}

TEST_P(ComprobanteAutomaticoPrueba, AFailedUnitLeavesItsRowUnmarkedAndKeepsTheUnitsBefore)
{
    Regimen = "Comun";
    rvent("Venta Diaria", "Total Ventas", 116000, "2016-03-05");
    rvent("Venta Diaria", "Total Ventas", 58000, "2016-03-06");
    rvent("Impuestos Recibidos", "Iva 19", 8000, "2016-03-06");
    // The second day's tax line cannot be written: its sales line is written, then undone.
    provocarFallaInsercion(conn(), "Konta", "NEW.Fecha = '2016-03-06' AND NEW.Codigo = '240820'");
    EXPECT_THROW(correr(), DatabaseError);
    EXPECT_EQ(columna("Rvent", "Hora", "id"), (QStringList{"21:40:12**", "21:40:12", "21:40:12"}));
    EXPECT_EQ(columna("Konta", "NumeroComp", "IdKonta"), QStringList{"Aut05032016"});
}

TEST_P(ComprobanteAutomaticoPrueba, ARowAnotherStationPostedMeanwhileIsLeftToIt)
{
    rvent("Venta Diaria", "Total Ventas", 116000, "2016-03-05");
    rvent("Venta Diaria", "Total Ventas", 58000, "2016-03-06");
    // While the first day is being posted, another station posts the second one.
    const QString otraEstacion = "UPDATE Rvent SET Hora = Hora || '**' WHERE Fecha = '2016-03-06'";
    if (conn().motor() == MotorBD::SQLite) {
        conn().comando("CREATE TRIGGER otra AFTER INSERT ON Konta BEGIN " + otraEstacion + "; END");
    } else {
        conn().comando("CREATE FUNCTION otra() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN " + otraEstacion +
                       "; RETURN NEW; END $$");
        conn().comando("CREATE TRIGGER otra AFTER INSERT ON Konta FOR EACH ROW EXECUTE FUNCTION otra()");
    }
    const ResumenComprobante r = correr();
    EXPECT_EQ(r.filasMarcadas.value("Rvent"), 1);
    EXPECT_EQ(columna("Rvent", "Hora", "id"), (QStringList{"21:40:12**", "21:40:12**"}));
    EXPECT_EQ(columna("Konta", "NumeroComp", "IdKonta"), QStringList{"Aut05032016"});
}

TEST_P(ComprobanteAutomaticoPrueba, ZeroLineRemovalKeepsLinesWithAMissingAmount)
{
    conn().comando("INSERT INTO Konta (NumeroComp, Codigo, Debito, Credito) VALUES "
                   "('Aut05/03/2016', '1', 0, 0), ('Aut05/03/2016', '2', NULL, 0), "
                   "('Aut05/03/2016', '3', 0, NULL), ('Aut05/03/2016', '4', 0, 0.01)");
    EXPECT_EQ(DAO_LineasKonta(conn()).BorrarLineasEnCero(), 1);
    EXPECT_EQ(columna("Konta", "Codigo", "IdKonta"), (QStringList{"2", "3", "4"}));
}

INSTANCIAR_POR_MOTOR(ComprobanteAutomaticoPrueba);

} // namespace
