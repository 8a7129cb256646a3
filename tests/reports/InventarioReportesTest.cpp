/*
 * Checks the inventory reports: the day's and the month's inconsistencies, the register of the
 * latest count, and the balance list. The fixture writes items and movements straight into the
 * tables, and the tests compare the lines after the opening with expected columns. The balance
 * list is the exception, as it takes its items from memory. A separate table test covers the
 * quantity texts these reports rely on.
 */
#include "PruebaReportes.h"

#include "inventory/DAO_MovInv.h"
#include "inventory/clsInsumos.h"
#include "reports/CantidadesInventario.h"

namespace
{

TEST(CantidadesInventario, QuantityTextsOfEachReport)
{
    // Each row names the function to call, so one quantity can be checked in several forms: 0.5 is
    // expected both as "0,5" and as "0,5000". Zero may be "0," or "0", and the bare comma is the
    // expected text, not a slip.
    struct Caso {
        QString (*formato)(double);
        double cantidad;
        QString texto;
    };
    using namespace CantidadInventario;
    const QList<Caso> casos{
        {Q1, 0.25, "0,25"},
        {Q1, 0, "0,"},
        {Q1, 0.000004, "0,"},
        {Q1, 2507.6, "2.508"},
        {Q1, 0.123456, "0,12346"},
        {Q2, 0.5, "0,5"},
        {Q2, 1234.5, "1.234,50"},
        {Q3, 0.5, "0,5000"},
        {Q3, -0.25, "-0,2500"},
        {Q3, 2.6, "3"},
        {Q3, 0, "0"},
        {Q4, 2.5, "2,50"},
        {Q4, 3, "3"},
        {Q4, -1.25, "-1"},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(c.formato(c.cantidad), c.texto) << c.cantidad;
}

// The count reports over a list whose latest count was the day before the business date.
class InventarioReportes : public PruebaReportes
{
protected:
    void SetUp() override
    {
        PruebaReportes::SetUp();
        NombreEstablecimiento = "LA TERRAZA";
    }
    // A null unit is stored as NULL, which the reports print as "Unidad". The last argument is the
    // inventory list the item belongs to.
    void insumo(const QString& codigo, const QString& nombre, const QVariant& medida, int lista = 1)
    {
        conn().comando("INSERT INTO INSUMOS (codigo, nombre, medida, Inventario) VALUES (?, ?, ?, ?)",
                       {codigo, nombre, medida, lista});
    }
    // The default date is 6 March 2025, the day before the business date. The unit is that of the
    // movement row and is separate from the unit of the item.
    void movimiento(const QString& codigo, const QString& nombre, const QString& concepto, double cantidad,
                    const QString& fecha = "2025-03-06", const QVariant& unidad = QVariant())
    {
        conn().comando("INSERT INTO MOVINV (Codigo, Nombre, Concepto, Cantidad, Fecha, Unidad) VALUES (?, ?, "
                       "?, ?, ?, ?)",
                       {codigo, nombre, concepto, cantidad, fecha, unidad});
    }
    // The lines after the opening's closing rule.
    static QStringList cuerpo(const QStringList& texto)
    {
        const qsizetype regla = texto.indexOf(PruebaReportes::regla(), 1);
        return texto.mid(regla + 1);
    }
    static QStringList creditos()
    {
        return {regla(), "Impreso con BrivantaPOS", "Punto de venta para restaurantes", regla()};
    }
};

TEST_P(InventarioReportes, TheDaysInconsistenciesPrintByConceptWithTheirUnits)
{
    // The three items cover a plain unit, one that is shortened to "CC" and a missing one. The
    // shortage is seeded after the surplus but prints first, and the "Registro Inventario" row is
    // a count, so it does not appear. A name of 21 characters does not fit beside its quantity and
    // moves to the line below.
    insumo("10000001", "ARROZ", "GRAMOS");
    insumo("10000002", "HARINADETRIGOINTEGRAL", "Centimetos Cubicos");
    insumo("10000003", "LECHE ENTERA", QVariant());
    movimiento("10000001", "ARROZ", "Registro Inventario", 3);
    movimiento("10000003", "LECHE ENTERA", "Sobrante", 0);
    movimiento("10000001", "ARROZ", "Faltante", 0.25);
    movimiento("10000002", "HARINADETRIGOINTEGRAL", "Faltante", 2507.6);

    impresion.InconsistenciasInventario(1, "Cocina");
    const QStringList texto = documentoUnico();
    ASSERT_GT(texto.size(), 6);
    EXPECT_EQ(texto.mid(0, 5), QStringList({regla(), enColumnas({{15, "LA TERRAZA"}}),
                                            "Inconsistencias de Inventario", "Cocina", "Dia 06/03/2025"}));
    EXPECT_EQ(
        cuerpo(texto),
        QStringList({regla(), "FALTANTE", regla(), enColumnas({{1, "ARROZ"}, {26, "0,25"}, {34, "GRAMOS"}}),
                     enColumnas({{25, "2.508"}, {38, "CC"}}), "HARINADETRIGOINTEGRAL", regla(), "SOBRANTE",
                     regla(), enColumnas({{1, "LECHE ENTERA"}, {28, "0,"}, {34, "Unidad"}})}) +
            creditos());

    // No rows, or no list chosen: no document and nothing told.
    fabrica.intentos.clear();
    impresion.InconsistenciasInventario(2, "Bar");
    impresion.InconsistenciasInventario(0, "");
    EXPECT_TRUE(documentos().isEmpty());
    EXPECT_TRUE(mensajes.mensajes.isEmpty());
}

TEST_P(InventarioReportes, TheRegisterListsTheLatestCountAndWithoutRowsOnlyTheCredits)
{
    // The quantity -2.6 prints as -3. The row of 1 March is older than the latest count and must
    // not show. The long name is split after 16 characters, and its rest takes a second line.
    insumo("10000001", "ARROZ BLANCO DE PRIMERA CALIDAD", "Centimetos Cubicos");
    insumo("10000002", "SAL", "GRAMOS");
    movimiento("10000001", "ARROZ BLANCO DE PRIMERA CALIDAD", "Registro Inventario", 0.5);
    movimiento("10000002", "SAL", "Registro Inventario", -2.6);
    movimiento("10000002", "SAL", "Registro Inventario", 9, "2025-03-01");

    impresion.RegistroInventario(1, "Cocina");
    EXPECT_EQ(cuerpo(documentoUnico()),
              QStringList({enColumnas({{1, "ARROZ BLANCO DE "}, {24, "0,5000"}, {38, "cc"}}),
                           "PRIMERA CALIDAD", enColumnas({{1, "SAL"}, {28, "-3"}, {34, "GRAMOS"}})}) +
                  creditos());

    // All lists: the unit stored on the count row, "Unidad" when it has none.
    fabrica.intentos.clear();
    impresion.RegistroInventario(0, "Todas");
    // SAL is in grams in the item table, but its count row has no unit, so "Unidad" is expected.
    // It is the third line because ARROZ takes two.
    EXPECT_EQ(cuerpo(documentoUnico()).value(2), enColumnas({{1, "SAL"}, {28, "-3"}, {34, "Unidad"}}));

    fabrica.intentos.clear();
    impresion.RegistroInventario(3, "Vacia");
    EXPECT_EQ(documentoUnico(), creditos());

    // A count typed after the day had moved 49.699,75 g of the item: booked less that, printed as
    // counted.
    insumo("10000003", "CARNE RES", "GRAMOS");
    // The stored quantity is 49500 - 49699.75 = -199.75, yet the register must show 49.500. CARNE
    // RES was added last but is expected third, between ARROZ and SAL, since the lines follow the
    // names.
    ASSERT_TRUE(DAO_MovInv().RegistrarInventario("10000003", 49500, 49699.75));
    fabrica.intentos.clear();
    impresion.RegistroInventario(1, "Cocina");
    EXPECT_EQ(cuerpo(documentoUnico()).value(2),
              enColumnas({{1, "CARNE RES"}, {24, "49.500"}, {34, "GRAMOS"}}));
}

TEST_P(InventarioReportes, TheMonthGroupsByDayAndKeepsTheConceptAcrossDays)
{
    // CantidadMedida divides the quantity: 2500 of ACEITE at 1000 prints as 2,50. PAN has 0 there
    // and its 3 is printed undivided, as 3,00, so a zero must not reach the division.
    conn().comando("INSERT INTO INVENTAR (Nombre, Filtro, CantidadMedida) VALUES ('ACEITE', 1, 1000), "
                   "('PAN', 1, 0)");
    movimiento("1", "ACEITE", "Faltante", 2500, "2025-03-02");
    movimiento("2", "PAN", "Faltante", 3, "2025-03-03");
    movimiento("2", "PAN", "Sobrante", 0.5, "2025-03-03");

    impresion.InconsistenciasInventarioMes(1, "Cocina", 3);
    const QStringList texto = documentoUnico();
    EXPECT_EQ(texto.value(2), "Inconsistencias de Inventario Cocina");
    // The heading FALTANTE is not repeated on 3 March because the concept is still the same when
    // the day changes. SOBRANTE opens a new heading within that day.
    EXPECT_EQ(cuerpo(texto), QStringList({regla(), "Dia 02/03/2025", regla(), "FALTANTE", regla(),
                                          enColumnas({{1, "ACEITE"}, {36, "2,50"}}), regla(),
                                          "Dia 03/03/2025", enColumnas({{1, "PAN"}, {36, "3,00"}}), regla(),
                                          "SOBRANTE", regla(), enColumnas({{1, "PAN"}, {37, "0,5"}})}) +
                                 creditos());
}

TEST_P(InventarioReportes, TheBalanceListCutsLongNamesAndPrintsEvenWhenEmpty)
{
    // The items are built in memory, so no rows are needed. The second has both a quantity too
    // wide for its column, which gets a line of its own, and a name longer than 25 characters,
    // which is cut there even in the middle of a word. The third rounds -1.5 to -2.
    clsInsumos aceite, arroz, deuda;
    aceite.nombre = "ACEITE";
    aceite.cantidad = 2.5;
    arroz.nombre = "ARROZ BLANCO DE PRIMERA CALIDAD";
    arroz.cantidad = 1234567890;
    deuda.nombre = "SAL";
    deuda.cantidad = -1.5;
    impresion.SaldoInventario({aceite, arroz, deuda});
    const QStringList texto = documentoUnico();
    const qsizetype titulos = texto.indexOf(enColumnas({{1, "CANT"}, {17, "NOMBRE"}}));
    ASSERT_GT(titulos, 0);
    EXPECT_EQ(texto.mid(titulos + 1),
              QStringList({regla(), enColumnas({{1, "2,50"}, {10, "ACEITE"}}), "1.234.567.890",
                           enColumnas({{10, "ARROZ BLANCO DE PRIMERA C"}}), enColumnas({{10, "ALIDAD"}}),
                           enColumnas({{1, "-2"}, {10, "SAL"}}), ""}) +
                  creditos());

    fabrica.intentos.clear();
    // An empty list still gives a document with the headings, a rule, a blank line and the
    // credits, whereas the day's inconsistencies print nothing when there are no rows.
    impresion.SaldoInventario({});
    const QStringList vacio = documentoUnico();
    EXPECT_EQ(vacio.mid(vacio.indexOf(enColumnas({{1, "CANT"}, {17, "NOMBRE"}})) + 1),
              QStringList({regla(), ""}) + creditos());
}

INSTANCIAR_POR_MOTOR(InventarioReportes);

} // namespace
