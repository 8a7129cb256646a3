/*
 * Checks how TotalesCuenta::calcular turns order lines, a percentage discount, a customer, a table
 * and a tip into labelled rows in display order, plus the separate amounts. The tests are mostly
 * tables of cases that compare whole row lists, so a missing, extra or misplaced row fails as well
 * as a wrong amount. Besides its arguments the calculation depends on global settings such as
 * Regimen, Propina and Servicio, which must be set before the call and which the fixture restores
 * around each test.
 */
#include "ordering/TotalesCuenta.h"
#include "foundation/base/Utilidades.h"
#include "settings/VariablesGlobales.h"

#include <gtest/gtest.h>

namespace
{

using Filas = QList<std::pair<QString, double>>;

// The value includes the tax: linea(700, 112, "IVA") stands for a base of 588 plus 112 of tax.
LineaPedido linea(double valor, double impuesto, const QString& nombreImpuesto)
{
    LineaPedido l;
    l.valor = valor;
    l.impuestoValor = impuesto;
    l.impuestoNombre = nombreImpuesto;
    return l;
}

// Reduces the rows to label and amount pairs, so that a whole list, order included, can be
// compared at once.
Filas filas(const TotalesCuenta& t)
{
    Filas r;
    for (const auto& f : t.filas)
        r.append({f.etiqueta, f.monto});
    return r;
}

class TotalesCuentaPrueba : public ::testing::Test
{
protected:
    void SetUp() override { RestablecerVariablesGlobales(); }
    void TearDown() override { RestablecerVariablesGlobales(); }

    // A customer on whom withholding can apply. The rates are fractions, so 0.025 means 2.5 %.
    static DatosTercero comun(double rteFte, double ica)
    {
        DatosTercero c;
        c.idTercero = 7;
        c.regimen = "comun";
        c.RteFteP = rteFte;
        c.IcaP = ica;
        return c;
    }
};

// The breakdown by tax name, the discount and the groups, on a plain table account without tips.
TEST_F(TotalesCuentaPrueba, DiscountAndTaxRowsFollowTheTaxNames)
{
    // Bases are the value less the tax, summed by tax name: 700 + 490 = 1190 less 190 gives 1000.
    // A discount lowers base and tax alike: 10000 less 10 % is 9000, with the tax at 1440 and the
    // base at 7560.
    const struct {
        const char* caso;
        QList<LineaPedido> lineas;
        double descuento;
        Filas esperadas;
    } casos[] = {
        {"one tax name",
         {linea(700, 112, "IVA"), linea(490, 78, "IVA")},
         0,
         {{"Base IVA", 1000}, {"IVA", 190}, {"Total Cuenta", 1190}}},
        {"10 % discount",
         {linea(10000, 1600, "IVA")},
         10,
         {{"Descuento 10%", 1000}, {"Base IVA", 7560}, {"IVA", 1440}, {"Total Cuenta", 9000}}},
        {"a line without a tax name hides the breakdown",
         {linea(1160, 160, "IVA"), linea(500, 0, "")},
         0,
         {{"Total Cuenta", 1660}}},
        {"names in text order whatever the line order",
         {linea(1160, 160, "IVA"), linea(1080, 80, "IMPOCONSUMO"), linea(580, 80, "IVA")},
         0,
         {{"Base IMPOCONSUMO", 1000},
          {"IMPOCONSUMO", 80},
          {"Base IVA", 1500},
          {"IVA", 240},
          {"Total Cuenta", 2820}}},
        {"a group without tax shows its base only",
         {linea(3000, 0, "EXCLUIDO"), linea(1160, 160, "IVA")},
         0,
         {{"Base EXCLUIDO", 3000}, {"Base IVA", 1000}, {"IVA", 160}, {"Total Cuenta", 4160}}},
    };
    for (const auto& c : casos) {
        // The last argument is the tip given, where -1 means that none was.
        const TotalesCuenta t = TotalesCuenta::calcular(c.lineas, c.descuento, DatosTercero(), "12", -1);
        // A size mismatch has to stop the test here, since the loop below indexes both lists.
        ASSERT_EQ(t.filas.size(), c.esperadas.size()) << c.caso;
        for (int i = 0; i < c.esperadas.size(); ++i) {
            EXPECT_EQ(t.filas[i].etiqueta, c.esperadas[i].first) << c.caso;
            // The amounts come from floating point products, so they are compared within half a
            // cent.
            EXPECT_NEAR(t.filas[i].monto, c.esperadas[i].second, 0.005) << c.caso << " " << i;
        }
        EXPECT_NEAR(t.valorCuenta, c.esperadas.last().second, 0.005) << c.caso;
    }
    const TotalesCuenta d =
        TotalesCuenta::calcular({linea(10000, 1600, "IVA")}, 10, DatosTercero(), "12", -1);
    EXPECT_NEAR(d.valorDescuento, 1000, 0.005);
    // Row 0 is the discount, so row 1 is the base of 7560.
    EXPECT_EQ(Utilidades::FormatoMoneda(d.filas[1].monto), "7.560");
}

// The withholding is the one the settlement books: from a taxable base of 803331 on, the source
// withholding when its rate is above 0, else the municipal one, never both.
TEST_F(TotalesCuentaPrueba, WithholdingIsTheOneTheSettlementBooks)
{
    // Both the establishment and the customer must be in the common regime for any withholding.
    Regimen = "Comun";
    const double tope = 803331;
    const struct {
        const char* caso;
        double base;
        DatosTercero cliente;
        const char* etiqueta; // nullptr: no withholding row
        double tasa;
    } casos[] = {
        {"exactly the threshold", tope, comun(0.025, 0), "Rte. Fuente", 0.025},
        {"one peso below", tope - 1, comun(0.025, 0), nullptr, 0},
        {"municipal rate only", tope, comun(0, 0.01), "Rte. ICA", 0.01},
        {"both rates: the source one alone", 900000, comun(0.035, 0.01), "Rte. Fuente", 0.035},
        {"simplified customer", 900000,
         [] {
             // Only the regime differs from a customer who would be withheld, so the missing row
             // can come from nothing else.
             auto c = comun(0.035, 0);
             c.regimen = "Simplificado";
             return c;
         }(),
         nullptr, 0},
    };
    for (const auto& c : casos) {
        const TotalesCuenta t =
            TotalesCuenta::calcular({linea(c.base, 0, "EXCLUIDO")}, 0, c.cliente, "12", -1);
        // With lines free of tax the base equals the value. For both rates, 900000 x 0.035 = 31500
        // is withheld, shown as a negative row, and the total drops to 868500. The expected list
        // is compared exactly, so it is rounded with the same function.
        const double retencion = c.etiqueta ? Utilidades::Redondear(c.base * c.tasa, false) : 0.0;
        Filas esperadas{{"Base EXCLUIDO", c.base}};
        if (c.etiqueta)
            esperadas.append({c.etiqueta, -retencion});
        esperadas.append({"Total Cuenta", c.base - retencion});
        EXPECT_EQ(filas(t), esperadas) << c.caso;
        EXPECT_NEAR(t.valorRetencion, retencion, 0.005) << c.caso;
    }

    Regimen = "Simplificado"; // the establishment outside the common regime withholds nothing
    // In the common regime the same customer and amount would give 31500.
    EXPECT_EQ(TotalesCuenta::calcular({linea(900000, 0, "")}, 0, comun(0.035, 0), "12", -1).valorRetencion,
              0.0);
}

// The amount after the total: the delivery charge, the suggested or given tip, and no tip rows on
// counter accounts unless the setting asks for them.
TEST_F(TotalesCuentaPrueba, DeliveryChargeAndTipRows)
{
    // Ten per cent of the 25000 below gives the suggested tip of 2500.
    Servicio = 10;
    ValorDomicilio = 3000;
    // Without a tax name there is no breakdown, which leaves "Total Cuenta" as the only row before
    // the extra ones.
    const QList<LineaPedido> lineas{linea(25000, 0, "")};
    // On delivery accounts the charge takes the place of the tip, also in valorPropina, and it
    // applies with tips switched off or a tip given. Elsewhere a given tip replaces the suggested
    // one, and a given 0 removes the tip rows.
    const struct {
        const char* caso;
        QString mesa;
        bool propina;
        bool propinaMostrador;
        double propinaDada;
        Filas extra;
        double valorPropina;
    } casos[] = {
        {"delivery account by number",
         "2005",
         false,
         false,
         -1,
         {{"Valor Domiciio", 3000}, {"Valor Cuenta mas Domicilio", 28000}},
         3000},
        {"new delivery account ignores the tip given",
         "DOMICILIO",
         true,
         false,
         700,
         {{"Valor Domiciio", 3000}, {"Valor Cuenta mas Domicilio", 28000}},
         3000},
        {"suggested tip",
         "12",
         true,
         false,
         -1,
         {{"Valor Propina", 2500}, {"Valor Cuenta mas Propina", 27500}},
         2500},
        {"tip given",
         "12",
         true,
         false,
         1800,
         {{"Valor Propina", 1800}, {"Valor Cuenta mas Propina", 26800}},
         1800},
        {"tip given as 0", "12", true, false, 0, {}, 0},
        {"tips off", "12", false, false, -1, {}, 0},
        {"counter account without its setting is charged no tip", "1005", true, false, -1, {}, 0},
        {"new counter sale without its setting ignores the tip given", "MOSTRADOR", true, false, 1800, {}, 0},
        {"counter account with its setting on",
         "1005",
         true,
         true,
         -1,
         {{"Valor Propina", 2500}, {"Valor Cuenta mas Propina", 27500}},
         2500},
    };
    for (const auto& c : casos) {
        // calcular works from these globals, so they are set for each case before the call.
        Propina = c.propina;
        PropinaMostrador = c.propinaMostrador;
        const TotalesCuenta t = TotalesCuenta::calcular(lineas, 0, DatosTercero(), c.mesa, c.propinaDada);
        Filas esperadas{{"Total Cuenta", 25000}};
        esperadas.append(c.extra);
        EXPECT_EQ(filas(t), esperadas) << c.caso;
        EXPECT_EQ(t.valorPropina, c.valorPropina) << c.caso;
        // The tip or delivery charge is never added to valorCuenta; only the extra rows show the
        // sum.
        EXPECT_EQ(t.valorCuenta, 25000) << c.caso;
    }
}

// Tips, service and discount are all on, so the empty result comes from the lack of lines alone.
TEST_F(TotalesCuentaPrueba, AnAccountWithoutLinesHasNoRowsAndNoValue)
{
    Propina = true;
    Servicio = 10;
    const TotalesCuenta t = TotalesCuenta::calcular({}, 10, DatosTercero(), "12", -1);
    EXPECT_TRUE(t.filas.isEmpty());
    EXPECT_EQ(t.valorCuenta, 0.0);
    EXPECT_EQ(t.valorPropina, 0.0);
}

} // namespace
