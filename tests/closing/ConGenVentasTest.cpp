/*
 * Checks the Dao_ConGen sales reports: invoice relations, discounts, totals, taxes by rate, the
 * lines of an invoice and the party of a delivery. SetUp lays down a small common history, and the
 * tests add their own rows before they query, so a new row in SetUp shifts the expected figures of
 * several tests. The global Regimen decides both the columns and the amounts of RelacionFaturas,
 * so it is set before the calls that depend on it. Overloads that take QString variables also
 * rewrite them as yyyy-MM-dd.
 */
#include "PruebaHistoria.h"

#include "history/Dao_ConGen.h"

namespace
{

// Invoice numbers are stored as text: the relation must still come in numeric order, and ids that
// are no invoice number (0, a name) must stay out.
class ConGenVentas : public PruebaHistoria
{
protected:
    // The same day twice: as text for the rows and as QDate for the queries. Change both together.
    const QString d14 = "2024-03-14";
    const QDate dia{2024, 3, 14};

    void SetUp() override
    {
        PruebaHistoria::SetUp();
        // Invoice 10 goes in before 9, so neither insertion order nor text order gives the
        // expected 9, 10. The last three arguments are base, rate and tax: for invoice 9, 25000 +
        // 2000 = 27000.
        venta("10", "4", d14, "Limonada", 5000, "5000", "0", 0);
        venta("9", "1001", d14, "Bandeja Paisa", 27000, "25000", "8", 2000);
        venta("X", "4", d14, "Limonada", 4000, "4000", "0", 0);
        venta("0", "4", d14, "Limonada", 3000, "3000", "0", 0);
        venta("9", "1001", "2024-03-15", "Limonada", 8000, "8000", "0", 0); // another day
        // A discount is a row of its own with a positive value and table "0", tied to its invoice
        // by number and date alone.
        for (const char* factura : {"10", "9"}) {
            Fila f;
            f.factura = factura;
            f.mesa = "0";
            f.fecha = d14;
            f.concepto = "Descuentos en Ventas";
            f.nombre = "Descuentos en Ventas";
            f.cantidad = 1;
            f.valor = 700;
            congen(f);
        }
    }
};

TEST_P(ConGenVentas, InvoicesComeByNumberAndOnlyRealInvoicesCount)
{
    Regimen = "Comun";
    // Under the common regime each invoice's discount comes off its total and base, so that base and
    // tax add up to what was paid.
    EXPECT_EQ(filas(Dao_ConGen().RelacionFaturas(dia, dia, false)),
              (QStringList{"9|26300|24300|2000|Ventas Mostrador", "10|4300|4300|0|Ventas a la Mesa"}));
    Regimen = "Simplificado";
    // With true the rows are grouped by class first and by number within it, so 10 precedes 9.
    // This regime has no base or tax columns and leaves the discount in.
    EXPECT_EQ(filas(Dao_ConGen().RelacionFaturas(dia, dia, true)),
              (QStringList{"10|5000|Ventas a la Mesa", "9|27000|Ventas Mostrador"}));
    EXPECT_EQ(filas(Dao_ConGen().RelacionFaturasDescuentos(dia, dia)), (QStringList{"9|700", "10|700"}));
}

TEST_P(ConGenVentas, SalesOfADayAndOfARange)
{
    const QList<LineaComanda> lineas = Dao_ConGen().ventasProductoDia(dia);
    QStringList r;
    for (const LineaComanda& l : lineas)
        r << QStringLiteral("%1|%2|%3").arg(l.NombreProducto).arg(l.Cantidad).arg(l.Valor);
    // Unlike the relation, this counts invoices "X" and "0": Limonada is 5000 + 4000 + 3000 =
    // 12000. Discounts show as a product.
    EXPECT_EQ(r, (QStringList{"Bandeja Paisa|1|27000", "Descuentos en Ventas|2|1400", "Limonada|3|12000"}));
    EXPECT_TRUE(Dao_ConGen().ventasProductoDia(QDate(2024, 3, 1)).isEmpty());

    // 27000 + 12000 = 39000: the 1400 of discounts is neither added nor taken off.
    EXPECT_DOUBLE_EQ(Dao_ConGen().totalVentasFecha(dia, dia), 39000);
    EXPECT_DOUBLE_EQ(Dao_ConGen().totalVentasFecha(dia, QDate(2024, 3, 15)), 47000);
    EXPECT_DOUBLE_EQ(Dao_ConGen().totalVentasFecha(QDate(2024, 3, 1), QDate(2024, 3, 2)), 0);
}

TEST_P(ConGenVentas, RangeRelationFromTextDatesByRegimeAndClass)
{
    venta("10", "1005", d14, "Limonada", 1000, "1000", "0", 0); // the invoice's second table
    venta("11", "2010", d14, "Limonada", 0, "0", "0", 0);       // settled, worth nothing
    Fila pendiente;
    pendiente.factura = "12";
    pendiente.mesa = "T2";
    pendiente.fecha = d14;
    pendiente.nombre = "Limonada";
    pendiente.valor = 3000;
    pendiente.bimp = "3000";
    pendiente.estado = "Pendiente";
    congen(pendiente);

    QString desde = "14/03/2024";
    QString hasta;
    Regimen = "Comun";
    // Invoice 10 has a row per class, and its 700 comes off just one of them: 1000 - 700 = 300,
    // with 5000 left whole. Pending invoice 12 is listed and the zero invoice 11 is not; under
    // "Simplificado" below it is the other way round.
    EXPECT_EQ(filas(Dao_ConGen().RelacionFaturas(desde, hasta, true)),
              (QStringList{"10|5000|5000|0|Ventas a la Mesa", "12|3000|3000|0|Ventas a la Mesa",
                           "9|26300|24300|2000|Ventas Mostrador", "10|300|300|0|Ventas Mostrador"}));
    EXPECT_EQ(desde, "2024-03-14");
    // An empty end date takes the start date and is written back to the caller.
    EXPECT_EQ(hasta, "2024-03-14");

    Regimen = "Simplificado";
    desde = "2024/03/14";
    hasta = "14/03/2024";
    EXPECT_EQ(filas(Dao_ConGen().RelacionFaturas(desde, hasta, true)),
              (QStringList{"10|5000|Ventas a la Mesa", "11|0|Ventas Domicilios", "9|27000|Ventas Mostrador",
                           "10|1000|Ventas Mostrador"}));
    EXPECT_EQ(desde, "2024-03-14");
    hasta.clear();
    EXPECT_EQ(filas(Dao_ConGen().RelacionFaturasDescuentos(desde, hasta)), (QStringList{"9|700", "10|700"}));
    EXPECT_EQ(hasta, "2024-03-14");
}

TEST_P(ConGenVentas, DayRelationCountsDiscountsAndTotalsTakeTexts)
{
    QString fecha = "14/03/2024";
    // RelacionFacturas is a different method from RelacionFaturas. Here the discount row adds to
    // its invoice, 27000 + 700 = 27700 for number 9, and "0" and "X" are listed too.
    EXPECT_EQ(filas(Dao_ConGen().RelacionFacturas(fecha)),
              (QStringList{"0|3000|0|3000", "X|4000|0|4000", "9|25700|2000|27700", "10|5700|0|5700"}));
    EXPECT_EQ(fecha, "2024-03-14");
    fecha = "14/03/2024";
    EXPECT_EQ(Dao_ConGen().ventasProductoDia(fecha).size(), 3);
    EXPECT_EQ(fecha, "2024-03-14");
    EXPECT_DOUBLE_EQ(
        Dao_ConGen().totalVentasFecha(QStringLiteral("2024-03-14"), QStringLiteral("15/03/2024")), 47000);
}

TEST_P(ConGenVentas, TaxesByRateFilteredByLineOrCategory)
{
    producto("1", "Bandeja Paisa", "Platos", "Cocina");
    producto("2", "Limonada", "Bebidas", "Bar");
    venta("13", "4", d14, "Limonada", 11900, "10000", "19", 1900);
    venta("14", "4", d14, "Limonada", 100, "abc", "19", 100); // a base that is no number counts 0
    venta("16", "4", d14, "Bandeja Paisa", 10800, "10000", "8%", 800);
    // Left out for being pending; counted, it would raise the 19 row to 11000 and 2190.
    Fila pendiente;
    pendiente.factura = "15";
    pendiente.mesa = "4";
    pendiente.fecha = d14;
    pendiente.nombre = "Limonada";
    pendiente.valor = 1190;
    pendiente.bimp = "1000";
    pendiente.impx = "19";
    pendiente.impvr = 190;
    pendiente.estado = "Pendiente";
    congen(pendiente);

    struct Caso {
        QString desde, hasta, negocio, categoria;
        QStringList esperado;
    };
    // An empty end date means the single start day. With both filters given, the third case,
    // "Cocina" wins and the category is ignored. A range without taxes yields one blank row with
    // zeros.
    const QList<Caso> casos = {
        // Invoice 9's rate "8" has one character: it is left out.
        {d14, "", "", "", {"19|10000|2000", "8%|10000|800"}},
        {"14/03/2024", d14, "Bar", "", {"19|10000|2000"}},
        {d14, "", "Cocina", "Bebidas", {"8%|10000|800"}},
        {d14, "", "", "Bebidas", {"19|10000|2000"}},
        {"2024-03-01", "2024-03-02", "", "", {"|0|0"}},
    };
    for (const Caso& c : casos) {
        QStringList r;
        for (const ImpuestoCuenta& i :
             Dao_ConGen().getImpuestosVentas(c.desde, c.hasta, c.negocio, c.categoria)) {
            EXPECT_EQ(i.Cantidad, 0);
            r << QStringLiteral("%1|%2|%3").arg(i.Impuesto).arg(i.Base).arg(i.Valor);
        }
        EXPECT_EQ(r, c.esperado) << c.desde.toStdString() << " " << c.negocio.toStdString();
    }
}

TEST_P(ConGenVentas, InvoiceLinesTableTimeAndDeliveryParty)
{
    conn().comando("INSERT INTO TERCEROS (nombre, IdDocumento) VALUES ('Rosa Diaz', '43100')");
    // The database assigns the id, so it is read back as the highest one right after the insert.
    const QString id = conn().Query("SELECT MAX(idTercero) FROM TERCEROS").Fields(0).toString();
    venta("9", "1001", "2024-03-16", "Postre", 6000, "6000", "0", 0, "21:15:00");

    const QList<LineaComanda> lineas = Dao_ConGen().getLineasFactura(9);
    QStringList r;
    for (const LineaComanda& l : lineas)
        r << QStringLiteral("%1|%2|%3|%4").arg(l.Mesa, l.NombreProducto).arg(l.Valor).arg(l.Hora);
    // The lookup goes by number alone, so lines of three different days come together, sorted by
    // table and product. The first element is a blank line that callers have to expect.
    EXPECT_EQ(r,
              (QStringList{"||0|", "0|Descuentos en Ventas|700|12:00:00", "1001|Bandeja Paisa|27000|12:00:00",
                           "1001|Limonada|8000|12:00:00", "1001|Postre|6000|21:15:00"}));
    // An unknown invoice still returns that blank line, hence 1 and not 0.
    EXPECT_EQ(Dao_ConGen().getLineasFactura(77).size(), 1);
    // Table 1001 has lines at 12:00:00 and 21:15:00; the later hour is the one returned.
    EXPECT_EQ(Dao_ConGen().getMesaHoraFactura(9, "1001").Hora, "21:15:00");
    EXPECT_TRUE(Dao_ConGen().getMesaHoraFactura(9, "5").Mesa.isEmpty());

    const auto domicilio = [&](const QString& factura, const QString& mesa, const QString& detalle2) {
        Fila f;
        f.factura = factura;
        f.mesa = mesa;
        f.fecha = d14;
        f.nombre = "Bandeja Paisa";
        f.valor = 27000;
        f.detalle2 = detalle2;
        congen(f);
    };
    domicilio("20", "2010", "P" + id);
    domicilio("21", "2011", "Pxx");
    domicilio("22", "5", "P" + id);
    // The party is found through the digits after "P", and only for a delivery table: "Pxx" holds
    // no id, and table 5 gets none despite a valid one. An idTercero of 0 means no party.
    EXPECT_EQ(Dao_ConGen().getTerceroDomicilio(20).nombre, "Rosa Diaz");
    EXPECT_EQ(Dao_ConGen().getTerceroDomicilio(21).idTercero, 0);
    EXPECT_EQ(Dao_ConGen().getTerceroDomicilio(22).idTercero, 0);
    EXPECT_EQ(Dao_ConGen().getTerceroDomicilio(77).idTercero, 0);
}

INSTANCIAR_POR_MOTOR(ConGenVentas);

} // namespace
