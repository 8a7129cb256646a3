/*
 * Tests discounts that depend on the hour a line was ordered, from parsing a text window and
 * rounding the amount up to the DAO queries for happy hour and agreements. The fixture stores
 * products in three categories, and settings rows in XX0100 say which categories, windows and
 * percentages apply. The happy hour window and percentage come from global variables instead,
 * while the agreement also depends on the business date. A last test covers rewriting line prices
 * inside a transaction.
 */
#include "PruebaPedidos.h"

#include "foundation/db/DatabaseError.h"
#include "orders/DAO_Comandas.h"
#include "orders/VentanaHoraria.h"

#include <gtest/gtest.h>

namespace
{

TEST(VentanaHoraria, BoundsAreInclusiveTimesAndAStartAfterTheEndCrossesMidnight)
{
    // A window is two hours joined by "**", and one-digit hours are accepted. Its end is the exact
    // hour, so 19:00:00 is inside 17**19 and 19:00:01 is not. Text without the separator, a start
    // that is not a number, or an empty time gives no match rather than an error.
    const struct {
        const char* ventana;
        const char* hora;
        bool dentro;
    } casos[] = {
        {"17**19", "17:00:00", true},  {"17**19", "19:00:00", true},  {"17**19", "19:00:01", false},
        {"17**19", "16:59:59", false}, {"22**02", "23:30:00", true},  {"22**02", "01:15:00", true},
        {"22**02", "12:00:00", false}, {"9**17", "09:00:00", true},   {"9**17", "12:00:00", true},
        {"9**17", "20:00:00", false},  {"9**17", "08:59:59", false},  {"08**11", "11:00:00", true},
        {"0917", "12:00:00", false},   {"x**17", "12:00:00", false},  {"9**17", "", false},
    };
    for (const auto& c : casos)
        EXPECT_EQ(VentanaHoraria::deTexto(c.ventana).contiene(c.hora), c.dentro) << c.ventana << " " << c.hora;
    EXPECT_FALSE(VentanaHoraria::deTexto("25**02").esValida());
}

TEST(VentanaHoraria, DiscountIsCutDownToAMultipleOfFifty)
{
    // The percentage is applied first and the result then cut down: 12990 at 10 % is 1299, which
    // becomes 1250. It never rounds up, so 1249.99 gives 1200.
    const struct {
        double suma, porcentaje, descuento;
    } casos[] = {{12500, 10, 1250}, {12499.9, 10, 1200}, {12990, 10, 1250}, {13240, 20, 2600},
                 {12750, 10, 1250}, {6250, 20, 1250},    {0, 20, 0},        {5000, 0, 0}};
    for (const auto& c : casos)
        EXPECT_EQ(DescuentoRecortado(c.suma, c.porcentaje), c.descuento) << c.suma << " " << c.porcentaje;
}

class DescuentosHorarios : public PruebaPedidos
{
protected:
    DAO_Comandas dao;

    void SetUp() override
    {
        PruebaPedidos::SetUp();
        for (const auto& [codigo, categoria] :
             {std::pair{"101", "COCTELES"}, {"102", "CERVEZAS"}, {"103", "PLATOS"}})
            conn().comando("INSERT INTO PRODUCTOS (CodigoAB, NombreProducto, Categoria, PrecioUnidad) "
                           "VALUES (?, ?, ?, 0)",
                           {codigo, categoria, categoria});
        ajuste("HFC COCTELES", "Aplica");
        ajuste("HFC CERVEZAS", "Aplica");
        HoraFelizDesde = "17:00:00";
        HoraFelizHasta = "19:00:00";
        HoraFelizDescuento = 20;
    }
    // These globals outlive the fixture; left set, they would give later tests in the same process
    // a happy hour.
    void TearDown() override
    {
        HoraFelizDesde.clear();
        HoraFelizHasta.clear();
        HoraFelizDescuento = 0;
        PruebaPedidos::TearDown();
    }
    // What the columns mean depends on the name. An "HFC" row has its category in the name itself;
    // a "DtoCD" row has the weekday in DESCRIPCION, the window in VR and the percentage in Vr2; a
    // "DtoCC" row has the category in DESCRIPCION.
    void ajuste(const QString& nombre, const QString& descripcion, const QString& vr = {}, double vr2 = 0)
    {
        conn().comando("INSERT INTO XX0100 (NOMBRE, DESCRIPCION, VR, Vr2) VALUES (?, ?, ?, ?)",
                       {nombre, descripcion, vr, vr2});
    }
    // Stores a line and then sets its order time in a second statement. The defaults make a line
    // that counts for happy hour if its time and value do.
    int a(const QString& hora, double valor, const QString& codigo = "101", const QString& mesa = "12",
          const QString& estado = "Pendiente")
    {
        const int id = linea(mesa, "X", 1, valor, 0, estado, codigo);
        conn().comando("UPDATE Comandas SET Hora = ? WHERE IdComanda = ?", {hora, id});
        return id;
    }
};

TEST_P(DescuentosHorarios, HappyHourTakesPendingLinesOfItsCategoriesInsideTheWindow)
{
    // Only this line and the next one count: 6000 + 7240 = 13240, 20 % of it is 2648, cut down to
    // 2600.
    a("17:00:00", 6000);
    a("19:00:00", 7240, "102");
    a("19:00:01", 9000);
    a("18:00:00", 5000, "103");              // category without happy hour
    a("18:00:00", 5000, "101", "12", "Cancelado"); // settled
    a("18:00:00", 0);                        // value 0
    a("18:00:00", 8000, "101", "13");        // another account
    EXPECT_EQ(dao.getDescuentoHoraFeliz("12"), 2600.0);

    ajuste("HFC COCTELES", "Aplica"); // marked twice, still counted once
    EXPECT_EQ(dao.getDescuentoHoraFeliz("12"), 2600.0);

    HoraFelizDesde = "22:00:00";
    HoraFelizHasta = "02:00:00";
    conn().comando("DELETE FROM Comandas WHERE Concepto = 'Ventas'");
    a("23:30:00", 5000);
    a("01:15:00", 5000);
    a("12:00:00", 5000);
    // The window now crosses midnight and takes 23:30 and 01:15 but not noon: 20 % of 10000.
    EXPECT_EQ(dao.getDescuentoHoraFeliz("12"), 2000.0);
    EXPECT_EQ(dao.getDescuentoHoraFeliz("99"), 0.0);
}

TEST_P(DescuentosHorarios, AgreementUsesTheWindowAndPercentageOfTheBusinessWeekday)
{
    FechaSistema = "2025-03-10"; // a Monday: weekday 2
    ajuste("DtoCD EMPRESA", "2", "08**11", 10);
    ajuste("DtoCD EMPRESA", "3", "9**17", 50);
    ajuste("DtoCC EMPRESA", "PLATOS", "Aplica");
    a("08:00:00", 10000, "103");
    a("11:00:00", 2750, "103");
    a("11:00:01", 4000, "103");
    a("09:00:00", 4000, "101"); // not a category of the agreement
    // Both bounds count: 10000 + 2750 = 12750, 10 % is 1275, cut down to 1250.
    EXPECT_EQ(dao.getDescuentoConvenio("12", "EMPRESA"), 1250.0);

    FechaSistema = "2025-03-11"; // Tuesday: the one-digit window 9**17 is 09:00 to 17:00
    // Now 08:00 is too early and 11:00:01 is inside: 2750 + 4000 = 6750, half is 3375, cut down to
    // 3350.
    EXPECT_EQ(dao.getDescuentoConvenio("12", "EMPRESA"), 3350.0);

    FechaSistema = "2025-03-12"; // no row for Wednesday
    EXPECT_EQ(dao.getDescuentoConvenio("12", "EMPRESA"), 0.0);
    // Without its separator the window matches no time, so Monday's agreement gives nothing
    // instead of applying all day.
    conn().comando("UPDATE XX0100 SET VR = '0811' WHERE NOMBRE = 'DtoCD EMPRESA' AND DESCRIPCION = '2'");
    FechaSistema = "2025-03-10";
    EXPECT_EQ(dao.getDescuentoConvenio("12", "EMPRESA"), 0.0);
}

TEST_P(DescuentosHorarios, PriceRewriteLastsOnlyAsLongAsTheCallersTransaction)
{
    const int x = a("12:00:00", 10000);
    const int y = a("12:00:00", 4000);
    // Reads the stored rows again on each call; ordering by id keeps x at index 0 and y at index
    // 1.
    const auto valores = [&] {
        return conn()
            .Query("SELECT Valor, ImpVr, BImp FROM Comandas WHERE IdComanda IN (?, ?) ORDER BY IdComanda", {x, y})
            .filas();
    };
    const auto antes = valores();

    clsComandas l1, l2;
    l1.setId(x);
    l1.setValor(12000);
    l1.setImpVr(1916);
    l1.setBImp(10084);
    l2.setId(y);
    l2.setValor(5000);
    try {
        Transaccion t(conn());
        dao.setCambioPreciosComanda("12", {l1, l2}, false);
        const auto dentro = valores();
        EXPECT_EQ(dentro[0][0].toDouble(), 12000.0);
        EXPECT_EQ(dentro[0][2].toDouble(), 10084.0);
        EXPECT_EQ(dentro[1][0].toDouble(), 5000.0);
        // Leaving the block by an exception, with no commit, must undo the rewrite; this stands in
        // for a failure later in the caller's work.
        throw DatabaseError(0, "la factura se imprimió");
    } catch (const DatabaseError&) {
    }
    EXPECT_EQ(valores(), antes);

    // An empty list is accepted and changes no line.
    dao.setCambioPreciosComanda("12", {}, false);
    dao.setcambioprecioregistro(QString::number(y), 4500, 718.49, 3781.51);
    EXPECT_EQ(valores()[1][0].toDouble(), 4500.0);
    EXPECT_EQ(valores()[1][2].toDouble(), 3781.51);
}

INSTANCIAR_POR_MOTOR(DescuentosHorarios);

} // namespace
