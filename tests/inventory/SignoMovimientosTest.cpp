#include "PruebaInventario.h"

#include "inventory/BaseInventario.h"

#include <functional>

namespace
{

// Goods-document lines keep their absolute quantity; the stock sums give them their direction.
class SignoMovimientos : public PruebaInventario
{
protected:
    void SetUp() override
    {
        PruebaInventario::SetUp();
        NumeroIdentificacion = "800555";
        conn().comando("UPDATE XX0100 SET DESCRIPCION = '800555' WHERE NOMBRE = 'Numero Identificacion'");
        conn().comando("UPDATE XX0100 SET DESCRIPCION = 'V' WHERE NOMBRE = 'Codigo Servidor'");
    }
    // One row of a table of the journal, as a goods document writes it (a party and a branch).
    void linea(const QString& tabla, const QString& codigo, const QString& fecha, const QString& concepto,
               double cantidad, const QString& tercero = "", const QString& sya = "0")
    {
        conn().comando(QString("INSERT INTO %1 (ID, Codigo, Nombre, Concepto, Fecha, Cantidad, IdTercero, SyA) "
                               "VALUES (?, ?, 'LOMO', ?, ?, ?, ?, ?)")
                           .arg(tabla),
                       {DAO_MovInv().TomarIdMovimiento(), codigo, concepto, fecha, cantidad, tercero, sya});
    }
    // Counted 10 on 1 March; then on 2 March: +5, a remission of 3 sent to a party, a receipt of 2,
    // a retail purchase of 4 (our own identification, the server's code) and a shortage of 4.
    void fichaConDocumentos()
    {
        insumo("10110001", "LOMO");
        conn().comando("UPDATE INSUMOS SET UInvF = '2026-03-01', UInvC = 10 WHERE codigo = '10110001'");
        historia("10110001", "2026-03-01", "Registro Inventario", 10, "LOMO");
        historia("10110001", "2026-03-02", "Inventario Recibido POS", 5, "LOMO");
        linea("MOVINV", "10110001", "2026-03-02", "Remision", 3, "900123", "7");
        linea("MOVINV", "10110001", "2026-03-02", "Recibo", 2, "900123", "7");
        linea("MOVINV", "10110001", "2026-03-02", "Remision", 4, "800555", "V");
        historia("10110001", "2026-03-02", "Faltante", 4, "LOMO");
    }
};

TEST_P(SignoMovimientos, ProgramAndDatabaseGiveTheSameDirection)
{
    const struct {
        const char* concepto;
        double guardada;
        const char* tercero;
        const char* sya;
        double esperada;
    } casos[] = {
        {"Remision", 3, "900123", "7", -3},   // goods sent
        {"Remision", -3, "900123", "7", -3},  // an old line stored signed
        {"Recibo", 2, "900123", "7", 2},      // goods received
        {"Recibo", -2, "900123", "7", 2},
        {"Remision", 4, "800555", "V", 4},    // the retail close's purchase: an entry
        {"Remision", 4, "800555", "7", -4},   // our own identification, another branch
        {"Remision", 4, "900123", "V", -4},   // the server's code, another party
        {"Inventario Enviado POS", -2, "", "0", -2},
        {"Compra", 6, "800555", "V", 6},
    };
    for (const auto& c : casos) {
        conn().comando("DELETE FROM MOVINVHOY");
        linea("MOVINVHOY", "10110001", "2026-03-14", c.concepto, c.guardada, c.tercero, c.sya);
        const double enBase =
            numero("SELECT " + BaseInventario::sqlCantidadConSigno("M") + " FROM MOVINVHOY M");
        EXPECT_DOUBLE_EQ(enBase, c.esperada) << c.concepto << " " << c.guardada << " " << c.tercero;
        EXPECT_DOUBLE_EQ(BaseInventario::cantidadConSigno(c.concepto, c.guardada, c.tercero, c.sya), c.esperada)
            << c.concepto << " " << c.guardada << " " << c.tercero;
    }
    // Without an identification of our own no remission comes in.
    NumeroIdentificacion.clear();
    conn().comando("UPDATE XX0100 SET DESCRIPCION = '' WHERE NOMBRE = 'Numero Identificacion'");
    conn().comando("DELETE FROM MOVINVHOY");
    linea("MOVINVHOY", "10110001", "2026-03-14", "Remision", 4, "", "V");
    EXPECT_DOUBLE_EQ(numero("SELECT " + BaseInventario::sqlCantidadConSigno() + " FROM MOVINVHOY"), -4);
    EXPECT_DOUBLE_EQ(BaseInventario::cantidadConSigno("Remision", 4, "", "V"), -4);
}

TEST_P(SignoMovimientos, BalancePeriodSumsAndKardexCountDocumentsWithTheirDirection)
{
    fichaConDocumentos();
    DAO_MovInv dao;
    EXPECT_DOUBLE_EQ(dao.getSaldoInsumoUltimoCierre("10110001"), 18);
    EXPECT_DOUBLE_EQ(numero("SELECT Cantidad_Movimientos FROM SaldoInsumosUltimoCierre WHERE Codigo = "
                            "'10110001'"),
                     8);
    EXPECT_DOUBLE_EQ(10 + dao.MovimientoDesdeHasta("LOMO", "2026-03-01", "2026-03-14"), 18);
    EXPECT_DOUBLE_EQ(dao.movimiento_desde("LOMO", "2026-03-02"), 8);

    RegistroInsumo lomo;
    lomo.codigo = "10110001";
    lomo.nombre = "LOMO";
    const KardexInsumo k = DAO_Inventar().getKardex(lomo, "2026-03-14", false);
    ASSERT_EQ(k.filas.size(), 6);
    const FilaKardex& remision = k.filas[2];
    EXPECT_EQ(remision.celdas[2], "Remision");
    EXPECT_EQ(remision.celdas[3], "0");  // entries
    EXPECT_EQ(remision.celdas[5], "-3"); // exits
    EXPECT_EQ(remision.celdas[7], "12,00");
    EXPECT_EQ(remision.celdas[13], "-3");
    EXPECT_EQ(k.filas[4].celdas[3], "4"); // the retail purchase comes in
    EXPECT_EQ(k.filas[4].celdas[7], "18,00");
    EXPECT_EQ(k.filas[5].celdas[2], "Faltante");
}

TEST_P(SignoMovimientos, KeptSumsGiveTheBalanceOnlyWhileWhatTheyWereMadeFromStands)
{
    fichaConDocumentos();
    auto saldo = [&] { return numero("SELECT Saldo FROM SaldoInsumosUltimoCierre WHERE Codigo = '10110001'"); };
    // The close keeps the sum; a kept sum made wrong on purpose shows whether a read takes it.
    auto cerrarYFalsear = [&] {
        DAO_MovInv().setHistoricos();
        EXPECT_DOUBLE_EQ(numero("SELECT Movimientos FROM SaldosCierre WHERE Codigo = '10110001'"),
                         numero("SELECT Cantidad_Movimientos FROM SaldoInsumosUltimoCierre WHERE Codigo = '10110001'"));
        conn().comando("UPDATE SaldosCierre SET Movimientos = 1000");
    };
    cerrarYFalsear();
    EXPECT_DOUBLE_EQ(saldo(), 1010); // nothing changed: the kept sum is the balance

    const struct {
        const char* cambio;
        std::function<void()> hacer;
        double esperado;
    } casos[] = {
        {"a movement reaches the history", [&] { historia("10110001", "2026-03-03", "Inventario Recibido POS", 5); }, 23},
        {"a count", [&] {
             conn().comando("UPDATE INSUMOS SET UInvF = '2026-03-03', UInvC = 30 WHERE codigo = '10110001'");
         }, 30},
        {"our own identification changes", [&] {
             conn().comando("UPDATE XX0100 SET DESCRIPCION = '800999' WHERE NOMBRE = 'Numero Identificacion'");
         }, 30}, // after that count nothing is summed: the balance is the count
    };
    for (const auto& c : casos) {
        cerrarYFalsear();
        c.hacer();
        EXPECT_DOUBLE_EQ(saldo(), c.esperado) << c.cambio;
    }
    // Before the count, the retail purchase turns into an exit with another identification.
    conn().comando("UPDATE INSUMOS SET UInvF = '2026-03-01', UInvC = 10 WHERE codigo = '10110001'");
    conn().comando("UPDATE XX0100 SET DESCRIPCION = '800555' WHERE NOMBRE = 'Numero Identificacion'");
    cerrarYFalsear();
    conn().comando("UPDATE XX0100 SET DESCRIPCION = '800999' WHERE NOMBRE = 'Numero Identificacion'");
    EXPECT_DOUBLE_EQ(saldo(), 23 - 8);
}

TEST_P(SignoMovimientos, CloseBuildsOnAStandingSumAndAddsUpAgainOneThatNoLongerStands)
{
    fichaConDocumentos();
    auto saldo = [&] { return numero("SELECT Saldo FROM SaldoInsumosUltimoCierre WHERE Codigo = '10110001'"); };
    // The balance added up from the whole history, whatever is kept.
    auto saldoDesdeHistoria = [&] {
        conn().BeginTrans();
        conn().comando("DELETE FROM SaldosCierre");
        const double s = saldo();
        conn().RollbackTrans();
        return s;
    };
    // A day of the journal in every direction; the kept sum is first moved by 1000, so a close that
    // builds on it shows.
    auto cerrarDia = [&](const QString& fecha) {
        conn().comando("UPDATE SaldosCierre SET Movimientos = Movimientos + 1000");
        linea("MOVINVHOY", "10110001", fecha, "Remision", 3, "900123", "7");
        linea("MOVINVHOY", "10110001", fecha, "Recibo", 2, "900123", "7");
        linea("MOVINVHOY", "10110001", fecha, "Remision", 4, "800555", "V");
        linea("MOVINVHOY", "10110001", fecha, "Inventario Enviado POS", -1.5);
        linea("MOVINVHOY", "10110001", fecha, "Sobrante", 7);
        DAO_MovInv().setHistoricos();
    };
    DAO_MovInv().setHistoricos();
    cerrarDia("2026-03-03");
    EXPECT_NEAR(saldo(), 18 + 1.5 + 1000, 1e-9);
    EXPECT_NEAR(saldoDesdeHistoria(), 18 + 1.5, 1e-9);

    const struct {
        const char* cambio;
        std::function<void()> hacer;
    } casos[] = {
        {"a movement reached the history", [&] { historia("10110001", "2026-03-04", "Inventario Recibido POS", 5); }},
        {"a count", [&] { conn().comando("UPDATE INSUMOS SET UInvF = '2026-03-04', UInvC = 30 WHERE codigo = '10110001'"); }},
        {"our own identification changed", [&] {
             conn().comando("UPDATE XX0100 SET DESCRIPCION = '800999' WHERE NOMBRE = 'Numero Identificacion'");
         }},
        {"the kept sum is gone", [&] { conn().comando("DELETE FROM SaldosCierre"); }},
    };
    for (const auto& c : casos) {
        c.hacer();
        cerrarDia("2026-03-05");
        EXPECT_NEAR(saldo(), saldoDesdeHistoria(), 1e-9) << c.cambio;
    }
}

TEST_P(SignoMovimientos, RecalculationSeesARemissionBetweenCountsAsAnExit)
{
    insumo("10110002", "RES");
    historia("10110002", "2026-03-01", "Registro Inventario", 50, "RES");
    linea("MOVINV", "10110002", "2026-03-05", "Remision", 15, "900123", "7");
    historia("10110002", "2026-03-10", "Registro Inventario", 35, "RES");
    RegistroInsumo res;
    res.codigo = "10110002";
    res.nombre = "RES";
    DAO_MovInv().RecalcularDiferencias(res);
    EXPECT_EQ(filas("SELECT COUNT(*) FROM MOVINV WHERE Concepto IN ('Faltante', 'Sobrante')"), 0);
}

TEST_P(SignoMovimientos, OpenDayMovementCountsDocumentsWithTheirDirection)
{
    linea("MOVINVHOY", "10110001", "2026-03-14", "Remision", 3, "900123", "7");
    linea("MOVINVHOY", "10110001", "2026-03-14", "Recibo", 2, "900123", "7");
    linea("MOVINVHOY", "10110001", "2026-03-14", "Remision", 4, "800555", "V");
    DAO_MovInv dao;
    const QList<RegistroInsumo> hoy = dao.getMovimientoHoy();
    ASSERT_EQ(hoy.size(), 1);
    EXPECT_DOUBLE_EQ(hoy[0].cantidad, 3);
    Recordset filasHoy = dao.getMovimientoHoyRs();
    ASSERT_EQ(filasHoy.RecordCount(), 3);
    filasHoy.MoveLast(); // newest first: the remission sent is the last
    EXPECT_DOUBLE_EQ(filasHoy.numero("Cantidad"), -3);
    EXPECT_EQ(filasHoy.texto("IdTercero"), "900123");

    // The same lines archived count in the history since the last count.
    insumo("10110001", "LOMO");
    conn().comando("UPDATE INSUMOS SET UInvF = '2026-03-01' WHERE codigo = '10110001'");
    conn().comando("UPDATE MOVINVHOY SET Fecha = '2026-03-13'");
    dao.setHistoricos();
    const QList<RegistroInsumo> desde = dao.getMovimientoDesdeRegistro(0);
    ASSERT_EQ(desde.size(), 1);
    EXPECT_DOUBLE_EQ(desde[0].cantidad, 3);
}

INSTANCIAR_POR_MOTOR(SignoMovimientos);

} // namespace
