#include "PruebaCierre.h"

#include "cash/CuadreCaja.h"
#include "cash/PosicionCaja.h"
#include "cash_counts/DAO_EntrEfectivo.h"
#include "closing/CierreDiario.h"
#include "orders/DAO_Comandas.h"
#include "settings/VariablesGlobales.h"
#include "support/DerechosPrueba.h"
#include "support/MessageRecorder.h"

namespace
{

// A day whose cash comes in every way the settlement writes it, as the register, the
// reconciliation, the count and the close must all see it:
//  - table 5, 110.000 of sales paid 71.000 cash (11.000 of it the tip, taken first from the cash)
//    and 50.000 by card: the sale lines carry the kind "Mixto";
//  - counter account 1001, 14.000 in cash;
//  - delivery 2001, 30.000 and its 3.000 fee in cash;
//  - a cash expense of 5.000.
// Opening balance 35.000: the drawer should hold 35.000 + 60.000 + 11.000 + 14.000 + 30.000 +
// 3.000 - 5.000 = 148.000, and the card 50.000.
class PosicionEfectivoTest : public PruebaCierre
{
protected:
    static constexpr double kEsperado = 148000;

    void SetUp() override
    {
        PruebaCierre::SetUp();
        conn().comando("DELETE FROM Comandas");
        conn().comando("DELETE FROM COMANCYG");
        producto("P01", "Bandeja Paisa", "Platos", "Cocina");
        producto("P02", "Limonada", "Bebidas", "Bar");
        conn().comando("INSERT INTO Comandas (NombreProducto, Valor, Fecha, idFactura, IdProducto) "
                       "VALUES ('Registro de Control', 35000, ?, 1, 1)",
                       {dia()});
        conn().comando("INSERT INTO COMANCYG (NombreProducto, Valor, Fecha) VALUES ('Registro de Control', 0, ?)",
                       {dia()});
        linea("5", "P01", "Bandeja Paisa", -2, 86400, 80000, 6400, "Cocina", "12:10:00", 1, "Mixto");
        linea("5", "P02", "Limonada", -2, 23600, 21852, 1748, "Bar", "12:15:00", 1, "Mixto");
        pago("5", "Valor recibido propinas", 11000, "Efectivo", "Efectivo", 1);
        pago("5", "Valor recibido ventas", 60000, "Efectivo", "Efectivo", 1);
        pago("5", "Valor recibido ventas", 50000, "Tarjeta", "Visa", 1);
        linea("1001", "P02", "Limonada", -2, 14000, 12963, 1037, "Bar", "13:00:00", 2, "Efectivo");
        pago("1001", "Valor recibido ventas", 14000, "Efectivo", "Efectivo", 2);
        linea("2001", "P01", "Bandeja Paisa", -1, 30000, 27778, 2222, "Cocina", "19:00:00", 3, "Efectivo");
        pago("2001", "Valor recibido ventas", 30000, "Efectivo", "Efectivo", 3);
        pago("2001", "Valor recibido domicilio", 3000, "Efectivo", "Efectivo", 3);
        // The common regime lists the lines whose rate has a name.
        conn().comando("UPDATE Comandas SET ImpX = 'INC 8%' WHERE Concepto = 'Ventas'");
        egreso("87", "Servicio de Gas", "Compras y Gastos", 1, 5000, 0, "Efectivo", "Recibo gas", "0",
               "513525001", "10:00:00", "55");
        Regimen = "Comun";
        NombreEstablecimiento = "Brivanta Demo";
    }
    void TearDown() override
    {
        Regimen.clear();
        PruebaCierre::TearDown();
    }

    // A payment row as the settlement writes it: negative, the medium in Detalle.
    void pago(const QString& mesa, const QString& nombre, double valor, const QString& especie,
              const QString& medio, qint64 factura)
    {
        conn().comando("INSERT INTO Comandas (idMesa, NombreProducto, Valor, Fecha, Hora, Mesero, Estado, "
                       "Concepto, Especie, Detalle, idFactura, Cantidad) VALUES (?, ?, ?, ?, '20:00:00', 'Ana', "
                       "'Cancelado', 'Caja Recibido', ?, ?, ?, 0)",
                       {mesa, nombre, -valor, dia(), especie, medio, factura});
    }

    double resumen(const QString& concepto)
    {
        return conn()
            .Query("SELECT Valor FROM EntrEfectivo WHERE Concepto = ? ORDER BY id DESC LIMIT 1", {concepto})
            .Fields(0)
            .toDouble();
    }
    MessageRecorder mensajes;
};

TEST_P(PosicionEfectivoTest, TheRegisterTheReconciliationTheCountAndTheCloseAgreeOnTheCash)
{
    const PosicionEfectivo p = DAO_Comandas().posicionEfectivo();
    EXPECT_EQ(p.ventas, 104000);
    EXPECT_EQ(p.propinas, 11000);
    EXPECT_EQ(p.domicilios, 3000);
    EXPECT_EQ(p.compras, 5000);
    EXPECT_EQ(p.saldo(), kEsperado);

    // The register's balance button.
    DerechosPrueba::conceder({"Consultar Saldo Caja", "Cierre"});
    EstadoCaja caja;
    const PosicionCaja::Resultado registro = PosicionCaja::refrescar(caja);
    EXPECT_EQ(registro.valores.saldoActual, kEsperado);

    // The reconciliation, under both regimes: a split payment's cash part and the delivery fee are
    // in the cash, its card part in the card section; under the common regime the split invoice's
    // taxes are shared in proportion to what each kind received.
    for (const char* regimen : {"Comun", "Simplificado"}) {
        Regimen = regimen;
        const CuadreCaja::Resultado r = CuadreCaja::construir(CuadreCaja::Origen::diaAbierto(FechaSistemaDia));
        EXPECT_EQ(r.saldoEfectivo, kEsperado) << regimen;
        EXPECT_EQ(r.saldoTarjeta, 50000) << regimen;
    }
    Regimen = "Comun";
    QStringList filas;
    for (const CuadreCaja::Fila& f : CuadreCaja::construir(CuadreCaja::Origen::diaAbierto(FechaSistemaDia)).filas)
        if (f.tipo == CuadreCaja::Tipo::Detalle && !f.celdas[1].isEmpty())
            filas << f.celdas[0] + "|" + f.celdas[1];
    const QStringList esperadas = {
        // Invoice 1's 8.148 of tax: 60/110 of it with the cash, 50/110 with the card.
        "Ventas Factura Numero 1|55.556",
        "Ventas Factura Numero 2|12.963",
        "Ventas Factura Numero 3|27.778",
        "Factura Numero 1 INC 8%|4.444",
        "Factura Numero 2 INC 8%|1.037",
        "Factura Numero 3 INC 8%|2.222",
        "Propinas Factura Numero 1|11.000",
        "Domicilio Factura Numero 3|3.000",
        "Ventas Factura Numero 1Tarjeta Visa|46.296",
        "Factura Numero 1 INC 8%|3.704",
    };
    for (const QString& e : esperadas)
        EXPECT_TRUE(filas.contains(e)) << e.toStdString() << "\n" << filas.join("\n").toStdString();

    // The count of the right cash shows no difference.
    DAO_EntrEfectivo().registrarEntregaTotal(kEsperado, QString(), QString());
    EXPECT_EQ(resumen("Saldo actual"), kEsperado);
    EXPECT_EQ(resumen("Diferencia"), 0);
    EXPECT_EQ(resumen("Total Ventas Efectivo"), 104000);

    // The close keeps the same balance as its new balance and the next day's opening one, and finds
    // no difference with the closed day's reconciliation.
    ASSERT_TRUE(CierreDiario(true, {}, {{}, {}}).ejecutar().exito);
    EXPECT_EQ(conn()
                  .Query("SELECT Valor FROM Comandas WHERE NombreProducto = 'Registro de Control'")
                  .Fields(0)
                  .toDouble(),
              kEsperado);
    EXPECT_EQ(conn()
                  .Query("SELECT Valor FROM Rvent WHERE NombreProducto = 'Nuevo Saldo' ORDER BY id DESC LIMIT 1")
                  .Fields(0)
                  .toDouble(),
              kEsperado);
    EXPECT_EQ(cuenta("SELECT COUNT(*) FROM Correcciones WHERE NombreProducto = 'Diferencia en Saldos al "
                     "Cierre' AND especie = 'Efectivo' AND ABS(Valor) >= 0.5"),
              0);
    EstadoCaja cerrado;
    cerrado.FechaCuadre = FechaSistemaDia;
    const CuadreCaja::Resultado historico = CuadreCaja::CuadreHistorico(cerrado);
    EXPECT_EQ(cerrado.SaldoCuadreEfectivo, kEsperado);
    EXPECT_EQ(historico.saldoTarjeta, 50000);
}

INSTANCIAR_POR_MOTOR(PosicionEfectivoTest);

} // namespace
