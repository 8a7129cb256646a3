/*
 * Checks the balance arithmetic and the tables built from it, with records made in memory and no
 * database. Calcular joins the ingredients with the day's movements into balances; ArmarVista
 * turns those into the full, sold-out or market table, and ParaImprimir into print lines.
 * ArmarFaltantes is separate and lays out shortage movements with a colour for each row. The
 * business date is passed in, so the results do not depend on the clock.
 */
#include "inventory/panel/SaldosInventario.h"
#include "settings/VariablesGlobales.h"

#include <gtest/gtest.h>

using namespace SaldosInventario;

namespace
{

const QDate kHoy(2026, 3, 14);

// The default count date, 2001-01-01, stands for "never counted": the full list leaves the date
// column empty for it.
RegistroInsumo insumo(const QString& codigo, const QString& nombre, double cierre,
                      QDate conteo = QDate(2001, 1, 1), double contado = 0.0)
{
    RegistroInsumo r;
    r.codigo = codigo;
    r.nombre = nombre;
    r.medida = QStringLiteral("GRAMO");
    r.CantKal = cierre;
    r.UInvF = conteo;
    r.UInvC = contado;
    return r;
}

// An entry of the day, with only the code and the quantity set; the tests use it for consumption,
// purchases, transfers and production alike.
RegistroInsumo par(const QString& codigo, double cantidad)
{
    RegistroInsumo r;
    r.codigo = codigo;
    r.cantidad = cantidad;
    return r;
}

// The text in caso is printed when a check fails, to tell which row of the table it was.
struct CasoSaldo {
    const char* caso;
    RegistroInsumo insumo;
    MovimientosDia dia;
    double base;
    double saldo;
};

TEST(SaldosInventario, BalanceOfEachIngredientFromItsBaseAndTheDay)
{
    // The four lists of a day are consumption, purchases, transfers and production, in that order.
    // A count serves as the base only when dated the day before the business date; otherwise the
    // closing balance does. For the code entered twice: 10 - (2 + 1) + (5 + 5) + (-1 + 4) + 0.5 =
    // 20.5.
    const QList<CasoSaldo> casos = {
        {"count registered today is the base", insumo("1", "A", 50, kHoy.addDays(-1), 7), {}, 7, 7},
        {"older count: balance at the close", insumo("1", "A", 50, kHoy.addDays(-2), 7), {}, 50, 50},
        {"count dated the business date itself is not today's", insumo("1", "A", 50, kHoy, 7), {}, 50, 50},
        {"never counted", insumo("1", "A", 12), {}, 12, 12},
        {"negative consumption still lowers", insumo("1", "A", 10), {{par("1", -3)}, {}, {}, {}}, 10, 7},
        {"same code twice adds both",
         insumo("1", "A", 10),
         {{par("1", 2), par("1", 1)},
          {par("1", 5), par("1", 5)},
          {par("1", -1), par("1", 4)},
          {par("1", 0.5)}},
         10,
         10 - 3 + 10 + 3 + 0.5},
        {"letter case keeps codes apart",
         insumo("ab", "A", 10),
         {{par("AB", 4)}, {par("Ab", 4)}, {}, {}},
         10,
         10},
        {"other codes do not count",
         insumo("1", "A", 10),
         {{par("11", 4)}, {par("", 4)}, {}, {par("2", 9)}},
         10,
         10},
    };
    for (const CasoSaldo& c : casos) {
        const QList<SaldoInsumo> s = Calcular({c.insumo}, c.dia, kHoy);
        // Stops the test here if the size is wrong, since s[0] is read next.
        ASSERT_EQ(s.size(), 1) << c.caso;
        EXPECT_DOUBLE_EQ(s[0].base, c.base) << c.caso;
        EXPECT_DOUBLE_EQ(s[0].saldo, c.saldo) << c.caso;
    }
}

TEST(SaldosInventario, ParticularsOfEachSumAndNamelessEntriesSkipped)
{
    // Consumption loses its sign entry by entry: 2 and -1 make 3 used, not 1, and are reported as
    // -3. Transfers keep theirs. The balance is 10 - 3 + 4 - 5 + 6 = 12.
    MovimientosDia dia{{par("1", 2), par("1", -1)}, {par("1", 4)}, {par("1", -5)}, {par("1", 6)}};
    // An ingredient without a name is skipped even when it has a code and a balance, as "9" has
    // here.
    const QList<SaldoInsumo> s =
        Calcular({insumo("1", "A", 10), insumo("", "", 0), insumo("9", "", 3)}, dia, kHoy);
    ASSERT_EQ(s.size(), 1);
    EXPECT_DOUBLE_EQ(s[0].venta, -3);
    EXPECT_DOUBLE_EQ(s[0].compra, 4);
    EXPECT_DOUBLE_EQ(s[0].traslados, -5);
    EXPECT_DOUBLE_EQ(s[0].produccion, 6);
    EXPECT_DOUBLE_EQ(s[0].saldo, 12);
}

TEST(SaldosInventario, FullListShowsColumnsTitlesAndDecimalRules)
{
    RegistroInsumo a = insumo("1", "ARROZ", 0);
    a.Costo = 1000;
    // From a base of 0: 0 - 0.5 + 2 + 0.25 + 1 = 2.75, which at a cost of 1000 is worth 2750.
    MovimientosDia dia{{par("1", 0.5)}, {par("1", 2)}, {par("1", 0.25)}, {par("1", 1)}};
    // The -1 is the limit that the sold-out view filters by; the full list shows its rows whatever
    // their balance.
    const Tabla t = ArmarVista(Calcular({a}, dia, kHoy), Vista::Saldos, -1, "COCINA", 14000);
    ASSERT_EQ(t.titulos.size(), 11);
    EXPECT_EQ(t.titulos[0], "Fecha Ultimo\r\nRegistro Saldo");
    EXPECT_EQ(t.titulos[2], "Saldo\r\nUltimo cierre");
    // The name column takes the width the other columns leave: 14000 - 10600 = 3400.
    EXPECT_EQ(t.anchos[1], 14000 - 10600);
    EXPECT_EQ(t.nombreArchivo, "Saldos de COCINA");
    ASSERT_EQ(t.filas.size(), 1);
    const QStringList f = t.filas[0];
    EXPECT_EQ(f[0], ""); // never counted: no date of a count
    EXPECT_EQ(f[2], "0,00"); // base 0: two decimals in the full list
    EXPECT_EQ(f[3], "1,25"); // transfers plus production
    EXPECT_EQ(f[4], "2,00");
    // Consumption is shown negative. An amount of 0.5 gets four decimals, while 1.25 and 2 get
    // two.
    EXPECT_EQ(f[5], "-0,5000");
    EXPECT_EQ(f[6], "2,75");
    EXPECT_EQ(f[7], "GRAMO");
    EXPECT_EQ(f[9], "1");
    EXPECT_EQ(f[10], "$ 2.750,00");

    const Tabla cero = ArmarVista(Calcular({insumo("2", "SAL", 0)}, {}, kHoy), Vista::Saldos, -1, "", 14000);
    // A zero balance has four decimals even in the full list, unlike a zero base.
    EXPECT_EQ(cero.filas[0][6], "0,0000");
    const Tabla contada =
        ArmarVista(Calcular({insumo("3", "PAPA", 0, QDate(2026, 3, 10), 4)}, {}, kHoy), Vista::Saldos, -1, "", 14000);
    EXPECT_EQ(contada.filas[0][0], "10/03/2026");
}

TEST(SaldosInventario, SoldOutListKeepsZeroAndLeavesProductionOutOfTransfers)
{
    // CERO ends at 0 + 2 - 2 = 0, POSITIVO at 0 + 1 = 1 and NEGATIVO stays at -1. With the limit
    // 0, a balance equal to it is kept and only POSITIVO drops out.
    MovimientosDia dia{{}, {}, {par("1", 2)}, {par("1", -2), par("2", 1)}};
    const QList<SaldoInsumo> s = Calcular(
        {insumo("1", "CERO", 0), insumo("2", "POSITIVO", 0), insumo("3", "NEGATIVO", -1)}, dia, kHoy);
    const Tabla t = ArmarVista(s, Vista::Limite, 0, "COCINA", 14000);
    ASSERT_EQ(t.filas.size(), 2);
    EXPECT_EQ(t.filas[0][1], "CERO");
    EXPECT_EQ(t.filas[0][2], "0,0000"); // base 0: four decimals outside the full list
    EXPECT_EQ(t.filas[0][3], "2,00");   // transfers alone, though the balance counts production
    EXPECT_EQ(t.filas[0][6], "0,0000");
    EXPECT_EQ(t.filas[1][1], "NEGATIVO");
}

TEST(SaldosInventario, MarketListTakesBalancesAtTheMinimumAndSignsTheSuggestion)
{
    // With this global off the purchase values have no decimals: 15 units at 100 give "$ 1.500".
    FacturacionDecimales = false;
    RegistroInsumo cero = insumo("1", "CERO", 0);
    RegistroInsumo minimo = insumo("2", "MINIMO", 5);
    minimo.Stock = 5;
    minimo.StockMx = 20;
    minimo.Costo = 100;
    RegistroInsumo sobre = insumo("3", "SOBRE", 6);
    sobre.Stock = 5;
    // A maximum below the balance gives a negative suggestion: 7.5 - 8 = -0.5, worth -500, with
    // the sign ahead of the currency mark. The row is listed because 8 is under its minimum of 10.
    RegistroInsumo invertido = insumo("4", "INVERTIDO", 8);
    invertido.Stock = 10;
    invertido.StockMx = 7.5;
    invertido.Costo = 1000;
    const QList<SaldoInsumo> s = Calcular({cero, minimo, sobre, invertido}, {}, kHoy);
    const Tabla t = ArmarVista(s, Vista::Mercado, 0, "BAR", 10000);
    EXPECT_EQ(t.titulos, (QStringList{"Nombre", "Saldo Actual", "Stock Minimo", "Stock Maximo",
                                      "Compra sugerida", "Valor Compra"}));
    EXPECT_EQ(t.nombreArchivo, "Lista de mercado BAR");
    // SOBRE is missing because 6 is above its minimum of 5, while MINIMO, exactly at 5, is in.
    ASSERT_EQ(t.filas.size(), 3);
    EXPECT_EQ(t.filas[0], (QStringList{"CERO", "0,00", "0,0000", "0,0000", "0,0000", "$ 0"}));
    EXPECT_EQ(t.filas[1], (QStringList{"MINIMO", "5,00", "5,00", "20,00", "15,00", "$ 1.500"}));
    EXPECT_EQ(t.filas[2][4], "-0,5000");
    EXPECT_EQ(t.filas[2][5], "-$ 500");
}

TEST(SaldosInventario, PrintLinesCarryTheNumbersOfTheShownRows)
{
    RegistroInsumo a = insumo("1", "ARROZ", 1234.5);
    a.Stock = 2000;
    a.StockMx = 3000;
    RegistroInsumo b = insumo("2", "SAL", 9);
    const QList<SaldoInsumo> s = Calcular({a, b}, {}, kHoy);

    const QList<clsInsumos> saldos = ParaImprimir(s, Vista::Saldos, -1);
    ASSERT_EQ(saldos.size(), 2);
    EXPECT_EQ(saldos[0].nombre, "ARROZ");
    EXPECT_DOUBLE_EQ(saldos[0].cantidad, 1234.5);
    EXPECT_EQ(saldos[0].medida, "GRAMO");

    const QList<clsInsumos> mercado = ParaImprimir(s, Vista::Mercado, 0);
    ASSERT_EQ(mercado.size(), 1);
    // For the market list the printed quantity is what to buy, the maximum less the balance: 3000
    // - 1234.5 = 1765.5. In the full list it is the balance itself.
    EXPECT_DOUBLE_EQ(mercado[0].cantidad, 3000 - 1234.5);

    // No balance is as low as -100, so there is nothing to print.
    EXPECT_TRUE(ParaImprimir(s, Vista::Limite, -100).isEmpty());
}

TEST(SaldosInventario, ShortageRowsAreColouredAndTheBlankEndLeftOut)
{
    MovimientoInventario falta;
    falta.id = 7;
    falta.Nombre = "ARROZ";
    falta.Concepto = "Faltante";
    falta.Cantidad = 0.125;
    falta.Fecha = "2026-03-02";
    // A copy that differs only in id and concept, to show that a surplus gets another colour than
    // a shortage.
    MovimientoInventario sobra = falta;
    sobra.id = 8;
    sobra.Concepto = "Sobrante";
    QList<QColor> colores;
    // The blank record at the end gets neither a row nor a colour, so rows and colours stay paired
    // by index.
    const Tabla t = ArmarFaltantes({falta, sobra, MovimientoInventario()}, 12000, &colores);
    ASSERT_EQ(t.filas.size(), 2);
    EXPECT_EQ(t.filas[0], (QStringList{"7", "02/03/2026", "ARROZ", "Faltante", "0,125", ""}));
    EXPECT_EQ(colores, (QList<QColor>{QColor(204, 204, 255), QColor(204, 255, 204)}));
    // The name column again takes the rest: 12000 - 8400 - 500 = 3100.
    EXPECT_EQ(t.anchos[2], 12000 - 8400 - 500);
    // The colour list is optional. When only a blank record comes in, the table has not even
    // titles.
    EXPECT_TRUE(ArmarFaltantes({MovimientoInventario()}, 12000, nullptr).titulos.isEmpty());
}

} // namespace
