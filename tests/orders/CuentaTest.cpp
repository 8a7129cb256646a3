#include "PruebaPedidos.h"

#include "foundation/base/Utilidades.h"
#include "orders/DAO_Comandas.h"
#include "settings/ClasePago.h"

#include <cmath>

namespace
{

class Cuenta : public PruebaPedidos
{
protected:
    // The media of a new database: card, a sale on the customer's credit, the prepaid balance.
    static constexpr int kTarjeta = 1;
    static constexpr int kCredito = 2;
    static constexpr int kCupo = 3;
    DAO_Comandas dao;

    void SetUp() override
    {
        PruebaPedidos::SetUp();
        for (const auto& [codigo, nombre] : {std::pair{"101", "SOPA"}, {"102", "JUGO"}, {"103", "PAN"}})
            conn().comando("INSERT INTO PRODUCTOS (CodigoAB, NombreProducto, Categoria, PrecioUnidad) "
                           "VALUES (?, ?, 'PLATOS', 0)",
                           {codigo, nombre});
    }
    // An order line with tax columns.
    int lineaImp(const QString& mesa, const QString& codigo, const QString& nombre, double cant, double valor,
                 const QString& impx, double impvr, qint64 factura = 0, const QString& estado = "Pendiente",
                 const QString& hora = "12:00:00")
    {
        const int id = linea(mesa, nombre, cant, valor, factura, estado, codigo);
        conn().comando("UPDATE Comandas SET ImpX = ?, ImpVr = ?, BImp = ?, Hora = ?, Mesero = 'LUIS' WHERE "
                       "IdComanda = ?",
                       {impx, impvr, valor - impvr, hora, id});
        return id;
    }
    // A payment row as the settlement stores it: the medium's name, its code and the kind it stores.
    void pago(const QString& mesa, qint64 factura, const QString& nombre, const QString& medio, double valor,
              const QString& cambio = "", const QString& entregado = "", const QString& hora = "13:00:00",
              int codigo = ClasePago::kMedioEfectivo)
    {
        conn().comando("INSERT INTO Comandas (idMesa, NombreProducto, Valor, Fecha, Hora, Estado, Concepto, "
                       "Detalle, Detalle1, Detalle2, idFactura, Especie, ok) VALUES (?, ?, ?, ?, ?, 'Cancelado', "
                       "'Caja Recibido', ?, ?, ?, ?, ?, ?)",
                       {mesa, nombre, -valor, FechaSistema, hora, medio, cambio, entregado, factura,
                        ClasePago::especie(codigo), QString::number(codigo)});
    }
    DatosCuenta cuentaDe(qint64 factura, QString mesa, double descuento = 0)
    {
        return dao.getCuenta(factura, mesa, descuento);
    }
};

TEST_P(Cuenta, OpenTableWithoutLinesIsEmpty)
{
    Servicio = 10;
    const DatosCuenta c = cuentaDe(0, "12");
    EXPECT_EQ(c.Lineas.size(), 1);
    EXPECT_EQ(c.SubTotal, 0.0);
    EXPECT_EQ(c.Total, 0.0);
    EXPECT_EQ(c.PropinaSugerida, 0.0);
    EXPECT_EQ(c.Mesero, "NN");
    EXPECT_EQ(c.Fecha, "2025-03-07");
    EXPECT_EQ(c.Hora, "14:05:33");
    EXPECT_EQ(c.TipoMesa, 1);
    EXPECT_FALSE(c.ConPagos);
    EXPECT_EQ(c.Pagos.size(), 1);
    EXPECT_EQ(c.Impuestos.size(), 1);
}

TEST_P(Cuenta, OpenAccountScalesTaxesByTheDiscountAndSuggestsTheServiceCharge)
{
    Regimen = "Comun";
    Propina = true;
    Servicio = 10;
    RedondearValores = false;
    lineaImp("12", "101", "SOPA", 2, 60000, "19%", 9580.0);
    lineaImp("12", "102", "JUGO", 1, 40000, "19%", 6386.55);
    lineaImp("12", "103", "PAN", 1, 0, " ", 0); // value 0: not on the account
    conn().comando("UPDATE Comandas SET Detalle2 = '3' WHERE NombreProducto = 'SOPA'");

    DatosCuenta c = cuentaDe(0, "12", 20000);
    ASSERT_EQ(c.Lineas.size(), 3);
    EXPECT_EQ(c.Lineas[1].NombreProducto, "SOPA");
    EXPECT_EQ(c.Lineas[1].Cantidad, -2.0);
    EXPECT_EQ(c.Lineas[1].ImpX, "19%");
    EXPECT_EQ(c.Lineas[1].Categoria, "PLATOS");
    EXPECT_EQ(c.SubTotal, 100000.0);
    EXPECT_EQ(c.Total, 80000.0);
    // The untaxed rate " " is an entry of its own (base 0 here), so that its base counts for the
    // service charge.
    ASSERT_EQ(c.Impuestos.size(), 2);
    EXPECT_EQ(c.Impuestos[1].Impuesto, "19%");
    // Each line's tax falls with the discount to whole pesos (7.664 and 5.109,24 as 5.109), the base
    // is the rest of what is paid: base and tax make the discounted total.
    EXPECT_EQ(c.Impuestos[1].Valor, 12773.0);
    EXPECT_EQ(c.Impuestos[1].Base, 80000.0 - 12773.0);
    EXPECT_EQ(c.PropinaSugerida, 6723.0); // 10% of the discounted base 67,226.76, to whole units
    EXPECT_EQ(c.Personas, 3);
    EXPECT_EQ(c.Mesero, "LUIS");

    // A discount of the whole subtotal leaves nothing to pay, and no tax in it.
    c = cuentaDe(0, "12", 100000);
    EXPECT_EQ(c.Impuestos[1].Valor, 0.0);
    // Lines adding up to 0 with a discount: no division by zero, taxes as stored.
    conn().comando("UPDATE Comandas SET Valor = 0 WHERE idMesa = '12'");
    lineaImp("12", "101", "SOPA", 1, 500, "19%", 80);
    lineaImp("12", "102", "JUGO", 1, -500, "19%", -80);
    c = cuentaDe(0, "12", 1000);
    EXPECT_EQ(c.SubTotal, 0.0);
    EXPECT_TRUE(std::isfinite(c.Impuestos[0].Valor));

    AgruparProductosCuenta = true;
    conn().comando("DELETE FROM Comandas WHERE NombreProducto <> 'Registro de Control'");
    lineaImp("12", "101", "SOPA", 1, 30000, "19%", 4790, 0, "Pendiente", "12:00:00");
    lineaImp("12", "101", "SOPA", 2, 60000, "19%", 9580, 0, "Pendiente", "12:30:00");
    c = cuentaDe(0, "12");
    ASSERT_EQ(c.Lineas.size(), 2);
    EXPECT_EQ(c.Lineas[1].Cantidad, -3.0);
    EXPECT_EQ(c.Lineas[1].Valor, 90000.0);
    EXPECT_EQ(c.Lineas[1].Hora, "12:30:00");
    EXPECT_EQ(c.Lineas[1].Descuento, "0");
    EXPECT_EQ(c.Lineas[1].Detalle, "");
}

TEST_P(Cuenta, SettledInvoiceReadsItsPaymentsAndNeverScalesTaxes)
{
    lineaImp("7", "101", "SOPA", 1, 50000, "19%", 7983, 500, "Cancelado", "23:50:00");
    pago("7", 500, "Valor recibido ventas", "Efectivo", 30000, "5000", "35000", "00:15:00");
    pago("7", 500, "Valor recibido ventas", "Credito Empresa", 20000, "", "", "00:18:00", kCredito);
    pago("7", 500, "Valor recibido propinas", "Efectivo", 5000, "", "", "00:20:00");
    conn().comando("INSERT INTO COMANCYG (NombreProducto, Valor, IdFactura) VALUES ('Descuentos en Ventas', "
                   "-1000, '500')");

    DatosCuenta c = cuentaDe(500, "");
    EXPECT_EQ(c.Mesa, "7");
    EXPECT_TRUE(c.ConPagos);
    EXPECT_EQ(c.Descuento, 1000.0);
    EXPECT_EQ(c.Total, 49000.0);
    EXPECT_NEAR(c.Impuestos[0].Valor, 7983.0, 0.001);
    ASSERT_EQ(c.Pagos.size(), 3);
    EXPECT_EQ(c.Pagos[0].Etiqueta, " ventas Efectivo");
    EXPECT_EQ(c.Pagos[0].Valor, 30000.0);
    EXPECT_EQ(c.Credito, "Credito Empresa"); // the method's name whole, as the history reads it
    EXPECT_EQ(c.Efectivo, 40000.0); // both cash rows plus the change once
    EXPECT_EQ(c.PagadoPropina, 5000.0);
    EXPECT_EQ(c.PagadoVentas, 50000.0);
    EXPECT_EQ(c.Cambio, 5000.0);
    EXPECT_EQ(c.Recibido, 35000.0);
    EXPECT_EQ(c.Permanencia, 30); // 23:50 to 00:20
    EXPECT_EQ(c.Hora, "00:20:00");
    EXPECT_EQ(c.Fecha, "2025-03-07");

    // Whatever part a credit method paid, the invoice is titled with the method's name whole; a
    // prepaid account's sale with "Cupo Credito". The medium's code says what it is, not its name: a
    // card named for credit titles nothing, nor does a deposit applied, and cash is cash whatever the
    // drawer's medium is called.
    const struct {
        const char* parte;
        const char* medio;
        int codigo;
        const char* titulo;
        double efectivo;
    } casos[] = {{"Valor recibido propinas", "Credito Casa", kCredito, "Credito Casa", 30000},
                 {"Valor recibido ventas", "Cupo Credito", kCupo, "Cupo Credito", 30000},
                 {"Valor recibido ventas", "Tarjeta Credito", kTarjeta, "", 30000},
                 {"Valor recibido ventas", "Abono Reserva", ClasePago::kMedioReserva, "", 30000},
                 {"Valor recibido ventas", "Caja Menor", ClasePago::kMedioEfectivo, "", 30100}};
    for (const auto& k : casos) {
        conn().comando("DELETE FROM Comandas WHERE Concepto = 'Caja Recibido' AND Detalle <> 'Efectivo'");
        pago("7", 500, k.parte, k.medio, 100, "", "", "00:30:00", k.codigo);
        const DatosCuenta d = cuentaDe(500, "7");
        EXPECT_EQ(d.Credito, k.titulo) << k.medio;
        EXPECT_EQ(d.Efectivo, k.efectivo + 5000.0 + 5000.0) << k.medio; // the tip in cash and the change
    }
}

TEST_P(Cuenta, KindOfAccountDecidesTheSuggestedCharge)
{
    Propina = true;
    Servicio = 10;
    ValorDomicilio = 4500;
    FacturacionDecimales = true;
    Regimen = "Simplificado";
    struct Caso {
        const char* mesa;
        double valor;
        int tipo;
        double propina;
    };
    for (const Caso& caso :
         {Caso{"1005", 24680, 0, 0}, Caso{"2003", 24680, 2, 4500}, Caso{"12", 24680, 1, 2468},
          Caso{"12", 24685, 1, 2468.5}, Caso{"TERRAZA", 24685, 1, 2468.5}}) {
        conn().comando("DELETE FROM Comandas WHERE NombreProducto <> 'Registro de Control'");
        lineaImp(caso.mesa, "101", "SOPA", 1, caso.valor, " ", 0);
        const DatosCuenta c = cuentaDe(0, caso.mesa);
        EXPECT_EQ(c.TipoMesa, caso.tipo) << caso.mesa;
        EXPECT_DOUBLE_EQ(c.PropinaSugerida, caso.propina) << caso.mesa << " " << caso.valor;
    }
    // The bill suggests what the screen charges: a counter account only with its own setting, and
    // no account while tips are not in use.
    PropinaMostrador = true;
    EXPECT_DOUBLE_EQ(cuentaDe(0, "TERRAZA").PropinaSugerida, 2468.5);
    conn().comando("UPDATE Comandas SET idMesa = '1005' WHERE idMesa = 'TERRAZA'");
    EXPECT_DOUBLE_EQ(cuentaDe(0, "1005").PropinaSugerida, 2468.5);
    Propina = false;
    EXPECT_DOUBLE_EQ(cuentaDe(0, "1005").PropinaSugerida, 0);
}

TEST_P(Cuenta, CommonRegimeCustomerTruncatesTheTotalAndDeliveryDetailsJoin)
{
    Regimen = "Comun";
    conn().comando("INSERT INTO TERCEROS (idTercero, IdDocumento, nombre, regimen) VALUES (55, '900', "
                   "'EMPRESA', 'comun')");
    lineaImp("2004", "101", "SOPA", 1, 10000.75, "19%", 1596.75);
    conn().comando("UPDATE Comandas SET Tercero = '55', Detalle1 = 'CALLE 5' WHERE idMesa = '2004'");
    lineaImp("2004", "102", "JUGO", 1, 3000, "19%", 479);
    conn().comando("UPDATE Comandas SET Detalle1 = '0' WHERE NombreProducto = 'JUGO'");
    lineaImp("2004", "103", "PAN", 1, 1000, "19%", 160);
    conn().comando("UPDATE Comandas SET Detalle1 = 'TORRE 2' WHERE NombreProducto = 'PAN'");

    const DatosCuenta c = cuentaDe(0, "2004");
    EXPECT_EQ(c.Cliente.idTercero, 55);
    EXPECT_EQ(c.Total, 14000.0);
    EXPECT_EQ(c.DetalleDomicilio, " CALLE 5 TORRE 2");
    EXPECT_EQ(c.TipoMesa, 2);
    EXPECT_EQ(dao.getClienteDomicilio(0).idTercero, 55);

    // A settled invoice takes its withholding from the outflow entry written at settlement.
    conn().comando("UPDATE Comandas SET idFactura = 88, Estado = 'Cancelado' WHERE idMesa = '2004'");
    conn().comando(
        "INSERT INTO COMANCYG (NombreProducto, Valor, IdFactura) VALUES ('Retencion Fuente', -350.5, '88')");
    const DatosCuenta factura = cuentaDe(88, "");
    EXPECT_EQ(factura.Retencion, 350.5);
    EXPECT_EQ(factura.Total, 13650.0); // 14,000.75 less 350.5, to whole units
    // A dining table named in words is no delivery account, and no conversion error either.
    EXPECT_EQ(dao.getClienteDomicilio(88).idTercero, 55);
    conn().comando("UPDATE Comandas SET idMesa = 'TERRAZA' WHERE idMesa = '2004'");
    EXPECT_EQ(dao.getClienteDomicilio(88).idTercero, 0);
}

TEST_P(Cuenta, NewPartyAtASettledTableHasItsOwnStayAndWaiter)
{
    // Another table's unnumbered line, written first by another waiter.
    lineaImp("9", "102", "JUGO", 1, 3000, " ", 0, 0, "Pendiente", "11:00:00");
    conn().comando("UPDATE Comandas SET Mesero = 'PEDRO' WHERE idMesa = '9'");
    // The earlier party at table 5: 12:00 to its payment at 13:00.
    lineaImp("5", "101", "SOPA", 1, 20000, " ", 0, 40, "Cancelado", "12:00:00");
    pago("5", 40, "Valor recibido ventas", "Efectivo", 20000, "", "", "13:00:00");
    // The new party, open from 14:00 with a line at 14:20.
    for (const char* hora : {"14:00:00", "14:20:00"})
        lineaImp("5", "103", "PAN", 1, 1000, " ", 0, 0, "Pendiente", hora);
    conn().comando("UPDATE Comandas SET Mesero = 'MARTA' WHERE idMesa = '5' AND Estado = 'Pendiente'");

    const DatosCuenta abierta = cuentaDe(0, "5");
    EXPECT_EQ(abierta.Permanencia, 20);
    EXPECT_EQ(abierta.Mesero, "MARTA");
    const DatosCuenta factura = cuentaDe(40, "");
    EXPECT_EQ(factura.Permanencia, 60);
    EXPECT_EQ(factura.Mesero, "LUIS");
    // An open table that has no line of its own has no waiter.
    EXPECT_EQ(cuentaDe(0, "6").Mesero, "NN");
}

TEST_P(Cuenta, KindOfAccountIsTheClassifiersAndSoIsTheDeliveryCustomer)
{
    for (const char* mesa : {"T2", "12", "1000", "1005", " 1005 ", "1e3", "2000", "2003", "-5", "1.500"})
        EXPECT_EQ(cuentaDe(0, mesa).TipoMesa, Utilidades::TipoMesa(mesa)) << mesa;

    conn().comando("INSERT INTO TERCEROS (idTercero, IdDocumento, nombre) VALUES (56, '901', 'CLIENTE')");
    lineaImp("2003", "101", "SOPA", 1, 10000, " ", 0, 61, "Cancelado");
    lineaImp("T2", "101", "SOPA", 1, 10000, " ", 0, 62, "Cancelado");
    lineaImp("1e3", "101", "SOPA", 1, 10000, " ", 0, 63, "Cancelado");
    conn().comando("UPDATE Comandas SET Tercero = '56' WHERE Concepto = 'Ventas'");
    EXPECT_EQ(dao.getClienteDomicilio(61).idTercero, 56);
    EXPECT_EQ(dao.getClienteDomicilio(62).idTercero, 0);
    EXPECT_EQ(dao.getClienteDomicilio(63).idTercero, 0);
}

INSTANCIAR_POR_MOTOR(Cuenta);

} // namespace
