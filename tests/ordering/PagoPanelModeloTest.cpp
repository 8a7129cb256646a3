/*
 * Checks the arithmetic and the states of the payment panel through its model alone. Each case
 * loads an account with cargar(), picks a method by its position in MediosPago, adds amounts, and
 * then reads the rows, the captions and the kind of confirmation. Because the methods and the
 * decimals setting are globals, the fixture resets them before and after each case. Where
 * settlement payments are read, confirmacion() is called first.
 */
#include "ordering/PagoPanelModelo.h"

#include "ordering/MediosPagoPrueba.h"
#include "settings/VariablesGlobales.h"
#include "support/ImpresionQt.h"

#include <gtest/gtest.h>

namespace
{

// The amounts of the payment panel, without widgets or database: cash at position 0, card at 1.
class PagoPanelModeloTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        RestablecerVariablesGlobales();
        // Positions matter, since the cases choose methods by index: 2 to 5 are Ninguno, Cortesia,
        // Cupo Credito and Empleados. The last one names users, which makes it a charge to them.
        MediosPago = {medioPago("Efectivo"),     medioPago("Tarjeta"),
                      medioPago("Ninguno"),      medioPago("Cortesia"),
                      medioPago("Cupo Credito"), medioPago("Empleados", "MESERO, CAJERO")};
    }
    void TearDown() override { RestablecerVariablesGlobales(); }

    // Loads an account and enters each (position, amount) in order.
    void pagar(double valor, double propina, const QList<std::pair<int, double>>& entradas)
    {
        // Loading starts a new account and drops the earlier rows, so a case may call pagar()
        // several times on the same model.
        m.cargar(valor, propina);
        for (const auto& [posicion, monto] : entradas) {
            m.elegirMedio(posicion);
            m.agregar(monto);
        }
    }
    // One text per payment, as "position method amount" with two decimals, so that order and
    // amounts are compared together.
    static QStringList filas(const QList<PagoCuenta>& pagos)
    {
        QStringList r;
        for (const PagoCuenta& p : pagos)
            r << QString("%1 %2 %3").arg(p.Medio).arg(p.Etiqueta).arg(p.Valor, 0, 'f', 2);
        return r;
    }

    PagoPanelModelo m;
};

TEST_F(PagoPanelModeloTest, EntriesOfOneMethodShareARowAndTheTotalButtonsAddTheirOwn)
{
    pagar(20000, 0, {{0, 3000}, {0, 4000}});
    ASSERT_EQ(m.filas().size(), 1);
    EXPECT_EQ(m.filas()[0].monto, 7000.0);
    EXPECT_EQ(m.textoPorPagar(), "Por pagar 13.000");
    EXPECT_EQ(m.textoPagado(), "Total Pagado 7.000");

    EXPECT_FALSE(m.agregar(0));  // a typed 0 is no payment
    EXPECT_FALSE(m.agregar(-5)); // nor is a negative amount
    EXPECT_EQ(m.filas().size(), 1);

    // Pays what is left, 20000 - 7000 = 13000, and returns it. The amount gets a row of its own
    // although the method is the same cash.
    EXPECT_EQ(m.pagoTotal(), 13000.0);
    ASSERT_EQ(m.filas().size(), 2);
    EXPECT_EQ(m.filas()[1].medio, "Efectivo");
    EXPECT_TRUE(m.cubierto());
    EXPECT_FALSE(m.botonesHabilitados());
    EXPECT_EQ(m.confirmacion(), PagoPanelModelo::Confirmacion::Liquidar);
}

TEST_F(PagoPanelModeloTest, TheMethodChosenDecidesTheFlowTheNotesAndTheTotalButton)
{
    m.cargar(20000, 2000);
    const struct {
        int posicion;
        PagoPanelModelo::Accion accion;
        bool billetes;
        bool pagoTotal;
        QString estado;
    } casos[] = {
        {0, PagoPanelModelo::Accion::Estado, true, true, "Pagando en Efectivo"},
        // "Ninguno" leaves the notes and the status as they were.
        {2, PagoPanelModelo::Accion::Ninguno, true, false, "Pagando en Efectivo"},
        {1, PagoPanelModelo::Accion::Estado, false, false,
         "Pagando en Tarjeta"}, // no total until the next account
        {3, PagoPanelModelo::Accion::Cortesia, false, false, "Pagando en Cortesia"},
        {4, PagoPanelModelo::Accion::CupoCredito, false, false, "Pagando en Cupo Credito"},
        {5, PagoPanelModelo::Accion::Cargo, false, false, "Pagando en Empleados"},
    };
    // The cases share one account and their order counts: each expectation includes what earlier
    // choices left behind, such as the notes still shown after "Ninguno".
    for (const auto& c : casos) {
        SCOPED_TRACE(c.posicion);
        EXPECT_EQ(m.elegirMedio(c.posicion), c.accion);
        EXPECT_EQ(m.billetesVisibles(), c.billetes);
        EXPECT_EQ(m.pagoTotalVisible(), c.pagoTotal);
        EXPECT_EQ(m.textoMedio(), c.estado);
    }
    // An amount taken with "Ninguno" is shown as what it is.
    m.elegirMedio(2);
    // Choosing "Ninguno" alone keeps the former status; it is the amount that changes it.
    m.agregar(1000);
    EXPECT_EQ(m.textoMedio(), "Pagando en Ninguno");
    // A new account brings the total button back. Without a tip there is nothing to leave out, so
    // the other button is hidden.
    m.cargar(20000, 0);
    EXPECT_TRUE(m.pagoTotalVisible());
    EXPECT_FALSE(m.sinPropinaVisible());
}

TEST_F(PagoPanelModeloTest, SinPropinaCollectsTheValueWithoutTipAndNeverAddsAnEmptyRow)
{
    m.cargar(20000, 2000);
    m.elegirMedio(1);
    EXPECT_EQ(m.textoSinPropina(), "Grabar el Saldo\nTarjeta 20.000\nSin propina");
    // The account stands at 22000 with its tip. This pays 20000 and removes the tip, which leaves
    // the total at 20000 and nothing pending.
    EXPECT_EQ(m.sinPropina(), 20000.0);
    EXPECT_EQ(m.totalCobrar(), 20000.0);
    EXPECT_EQ(m.propina(), 0.0);
    EXPECT_EQ(m.confirmacion(), PagoPanelModelo::Confirmacion::Liquidar);

    // 21000 lies between the value, 20000, and the value with tip, 22000. Without the tip nothing
    // remains to be paid, so the caption shows no amount and no row is added, but 1000 is now due
    // as change.
    pagar(20000, 2000, {{0, 21000}});
    EXPECT_EQ(m.textoSinPropina(), "Grabar el Saldo\nEfectivo \nSin propina");
    EXPECT_EQ(m.sinPropina(), 0.0);
    EXPECT_EQ(m.filas().size(), 1);
    EXPECT_EQ(m.confirmacion(), PagoPanelModelo::Confirmacion::PreguntarCambio);
    EXPECT_EQ(m.cambio(), 1000.0);
}

TEST_F(PagoPanelModeloTest, ChangeComesOnlyOutOfCash)
{
    const struct {
        const char* caso;
        double valor;
        bool decimales;
        QList<std::pair<int, double>> entradas;
        PagoPanelModelo::Confirmacion esperada;
        // What was paid over the total. It is reported even when it cannot be handed back, as with
        // the card's 5000.
        double cambio;
    } casos[] = {
        {"exacto", 20000, false, {{0, 20000}}, PagoPanelModelo::Confirmacion::Liquidar, 0},
        {"exacto con centavos",
         33333.33,
         true,
         {{1, 30000}, {1, 3333.33}},
         PagoPanelModelo::Confirmacion::Liquidar,
         0},
        {"un peso de mas", 20000, false, {{0, 20001}}, PagoPanelModelo::Confirmacion::PreguntarCambio, 1},
        {"tarjeta de mas", 20000, false, {{1, 25000}}, PagoPanelModelo::Confirmacion::SinCambio, 5000},
        {"cambio mayor que el efectivo",
         20000,
         false,
         {{0, 2000}, {1, 23000}},
         PagoPanelModelo::Confirmacion::SinCambio,
         5000},
        {"cambio igual al efectivo",
         20000,
         false,
         {{0, 2000}, {1, 20000}},
         PagoPanelModelo::Confirmacion::PreguntarCambio,
         2000},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        // Set for every case before loading, so the one with cents does not affect those after it.
        FacturacionDecimales = c.decimales;
        pagar(c.valor, 0, c.entradas);
        EXPECT_TRUE(m.cubierto());
        // Change is offered only up to the cash received: 2000 in cash covers a change of 2000 but
        // not one of 5000.
        EXPECT_EQ(m.confirmacion(), c.esperada);
        // Sums with cents, such as 30000 + 3333.33, are not exact in binary, hence the tolerance.
        EXPECT_NEAR(m.cambio(), c.cambio, 0.001);
    }
}

TEST_F(PagoPanelModeloTest, SettlementPaymentsGoByPositionWithTheChangeTakenOutOfCash)
{
    pagar(27500, 0, {{0, 30000}});
    m.confirmacion();
    EXPECT_EQ(filas(m.pagosLiquidacion()), QStringList({"0 Efectivo 27500.00"}));

    // 22000 paid for 20000: the 2000 of change lowers the cash from 10000 to 8000. The card was
    // entered first but is listed second, by position.
    pagar(20000, 0, {{1, 12000}, {0, 10000}});
    m.confirmacion();
    EXPECT_EQ(filas(m.pagosLiquidacion()), QStringList({"0 Efectivo 8000.00", "1 Tarjeta 12000.00"}));

    // Cash brought to 0 by the change is no payment at all.
    pagar(20000, 0, {{0, 2000}, {1, 20000}});
    m.confirmacion();
    EXPECT_EQ(filas(m.pagosLiquidacion()), QStringList({"1 Tarjeta 20000.00"}));

    // A remainder with cents is paid whole.
    FacturacionDecimales = true;
    // The remainder is 10000.55 - 5000 = 5000.55. It stays a separate card payment and is not
    // merged with the first.
    pagar(10000.55, 0, {{1, 5000}});
    EXPECT_NEAR(m.pagoTotal(), 5000.55, 1e-9);
    m.confirmacion();
    EXPECT_EQ(filas(m.pagosLiquidacion()), QStringList({"1 Tarjeta 5000.00", "1 Tarjeta 5000.55"}));
}

} // namespace
