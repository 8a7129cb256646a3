#include "PruebaCaja.h"
#include "cash/CuadreCaja.h"
#include "foundation/base/Utilidades.h"
#include "history/Dao_ConGen.h"
#include "orders/DAO_Comandas.h"
#include "parties/panel/PrePagoModelo.h"
#include "parties/panel/ReservasModelo.h"

#include <QRegularExpression>

namespace
{

using Tipo = CuadreCaja::Tipo;

QString tipo(Tipo t)
{
    switch (t) {
    case Tipo::Titulo:
        return "T";
    case Tipo::SaldoInicial:
        return "I";
    case Tipo::Encabezado:
        return "E";
    case Tipo::Detalle:
        return "D";
    case Tipo::Total:
        return "S";
    case Tipo::NuevoSaldo:
        return "N";
    case Tipo::Fin:
        return "F";
    }
    return "?";
}

// Each row as "kind|Concepto|Ingresos|Egresos|Total", "|h" added for a hidden row.
QStringList vistas(const CuadreCaja::Resultado& r)
{
    QStringList v;
    for (const CuadreCaja::Fila& f : r.filas)
        v << tipo(f.tipo) + "|" + f.celdas.join("|") + (f.oculta ? "|h" : "");
    return v;
}

class CuadreCajaTest : public PruebaCaja
{
protected:
    CuadreCaja::Resultado hoy()
    {
        return CuadreCaja::construir(CuadreCaja::Origen::diaAbierto(FechaSistemaDia));
    }
    CuadreCaja::Resultado cerrado()
    {
        return CuadreCaja::construir(CuadreCaja::Origen::diaCerrado(FechaSistemaDia));
    }
    // The fixture's cash and card sale lines get a tax-rate text the common regime lists.
    void conTasas() { conn().comando("UPDATE Comandas SET ImpX = 'IVA 8%' WHERE Concepto = 'Ventas'"); }
    void nota(const QString& nombre, const QString& tipo, double valor)
    {
        conn().comando("INSERT INTO CXPG (Nombre, IdProducto, Valor, Fecha) VALUES (?, ?, ?, ?)",
                       {nombre, tipo, valor, dia()});
    }
    // The close of the fixture day: the day copied into the history and its balances stored.
    void cerrarDia()
    {
        Dao_ConGen().setComandasComanCyG();
        for (const auto& [nombre, valor] : QList<QPair<QString, double>>{{"Saldo Inicial", 100000},
                                                                         {"Nuevo Saldo", 90000},
                                                                         {"Saldo Inicial", 5},
                                                                         {"Nuevo Saldo", 93500}})
            conn().comando(
                "INSERT INTO Rvent (Concepto, NombreProducto, Valor, Fecha) VALUES ('Efectivo', ?, ?, ?)",
                {nombre, valor, dia()});
    }
};

const QString kSep = "========================";

TEST_P(CuadreCajaTest, TheOpenDayUnderBothRegimes)
{
    sembrarDia();
    conTasas();
    nota("Proveedor Andino", "ND", -12000);
    const QStringList efectivoEgresos = {
        "E|Movimiento de Terceros|||",
        "D|Ana Abono factura 80||40.000||h",
        "S|Valor Neto Terceros|" + kSep + "|" + kSep + "|-40.000",
        "E|Compras y Gastos|||",
        // A purchase's withholding is money in; the block is minus what it sums.
        "D|RETENCION FUENTE  Factura 88 Proveedor Andino|750|||h",
        "D|Servicio de Gas  Recibo gas||45.000||h",
        "D|Papa Pastusa  Factura 88 Proveedor Andino||30.000||h",
        "S|Valor Pagado Compras|" + kSep + "|" + kSep + "|-74.250",
        "E|Traslados Efectivo|||",
        "D|Consignacion banco||80.000||h",
        "D|Traslado de caja principal|50.000|||h",
        "S|Valor Neto Traslado Efectivo|" + kSep + "|" + kSep + "|-30.000",
        "E|Descuentos en Ventas|||",
        // Shown apart from the money in and out: no cash moved for a discount.
        "D|Descuentos en Ventas Factura Nº 103  4.800||||h",
        "S|Valor Descuentos en Ventas  4.800|" + kSep + "|" + kSep + "|" + kSep,
        "E|Otros Conceptos|||",
    };
    const QStringList tarjetaEgresos = {
        "E|Movimiento de Terceros|||",    "E|Compras y Gastos|||",
        "D|Limonada  Tarjeta||24.000||h", "S|Valor Pagado Compras|" + kSep + "|" + kSep + "|-24.000",
        "E|Traslados Efectivo|||",        "E|Descuentos en Ventas|||",
        "E|Otros Conceptos|||",
    };
    const QStringList notas = {"T|Notas Debito y Credito|||", "D|Proveedor Andino  ND||12.000|",
                               "F|Fin del Movimiento 15/03/2024|||"};
    const QStringList comun =
        QStringList{"T|Efectivo|||",
                    "I|Saldo Inicial |||100.000",
                    "E|Ventas|||",
                    // What each invoice received in cash, as its base and its taxes: invoice 103,
                    // paid in both kinds, carries 22.700/43.200 of its 3.200 of tax here.
                    "D|Ventas Factura Numero 101|57.500|||h",
                    "D|Ventas Factura Numero 103|21.019|||h",
                    "S|Valor recibido ventas|" + kSep + "|" + kSep + "|78.519",
                    "E|Impuestos|||",
                    "D|Factura Numero 101 IVA 8%|4.600|||h",
                    "D|Factura Numero 103 IVA 8%|1.681|||h",
                    "S|Valor recibido Impuestos|" + kSep + "|" + kSep + "|6.281",
                    "E|Propinas|||",
                    "D|Propinas Factura Numero 101|5.000|||h",
                    "D|Propinas Factura Numero 103|2.000|||h",
                    "S|Valor recibido Propinas|" + kSep + "|" + kSep + "|7.000"} +
        efectivoEgresos +
        QStringList{"N|Nuevo Saldo|" + kSep + "|" + kSep + "|47.550",
                    "T|Tarjetas y Bancos|||",
                    "I|Saldo Inicial |||0",
                    "E|Ventas|||",
                    // The dessert's base is no number: the invoice's base is what it received less
                    // its taxes all the same.
                    "D|Ventas Factura Numero 102Tarjeta Tarjeta|30.000|||h",
                    "D|Ventas Factura Numero 103Tarjeta Tarjeta|18.981|||h",
                    "S|Valor recibido ventas|" + kSep + "|" + kSep + "|48.981",
                    "E|Impuestos|||",
                    "D|Factura Numero 102 IVA 8%|2.400|||h",
                    "D|Factura Numero 103 IVA 8%|1.519|||h",
                    "S|Valor recibido Impuestos|" + kSep + "|" + kSep + "|3.919",
                    "E|Propinas|||",
                    "D|Propinas Factura Numero 102Tarjeta Tarjeta|3.000|||h",
                    "S|Valor recibido Propinas|" + kSep + "|" + kSep + "|3.000"} +
        tarjetaEgresos + QStringList{"N|Nuevo Saldo|" + kSep + "|" + kSep + "|31.900"} + notas;
    CuadreCaja::Resultado r = hoy();
    EXPECT_EQ(vistas(r), comun);
    // The same balances as the simplified regime's: only the split into base and taxes differs.
    EXPECT_EQ(r.saldoEfectivo, 47550);
    EXPECT_EQ(r.saldoTarjeta, 30000 + 18981 + 3919 + 3000 - 24000); // the card totals alone
    EXPECT_EQ(r.columnas, 5);

    Regimen = "Simplificado";
    const QStringList simplificado =
        QStringList{"T|Efectivo|||",
                    "I|Saldo Inicial |||100.000",
                    "E|Ventas|||",
                    "D|Ventas Factura Numero 101|62.100|||h",
                    "D|Ventas Factura Numero 103|22.700|||h",
                    "S|Valor recibido ventas|" + kSep + "|" + kSep + "|84.800",
                    "E|Propinas|||",
                    "D|Propinas Factura Numero 101|5.000|||h",
                    "D|Propinas Factura Numero 103|2.000|||h",
                    "S|Valor recibido Propinas|" + kSep + "|" + kSep + "|7.000"} +
        efectivoEgresos +
        QStringList{"N|Nuevo Saldo|" + kSep + "|" + kSep + "|47.550",
                    "T|Tarjetas y Bancos|||",
                    "I|Saldo Inicial |||0",
                    "E|Ventas|||",
                    "D|Ventas Factura Numero 102Tarjeta Tarjeta|32.400|||h",
                    "D|Ventas Factura Numero 103Tarjeta Tarjeta|20.500|||h",
                    "S|Valor recibido ventas|" + kSep + "|" + kSep + "|52.900",
                    "E|Propinas|||",
                    "D|Propinas Factura Numero 102Tarjeta Tarjeta|3.000|||h",
                    "S|Valor recibido Propinas|" + kSep + "|" + kSep + "|3.000"} +
        tarjetaEgresos + QStringList{"N|Nuevo Saldo|" + kSep + "|" + kSep + "|31.900"} + notas;
    r = hoy();
    EXPECT_EQ(vistas(r), simplificado);

    // Discounts are shown, never counted.
    conn().comando("DELETE FROM COMANCYG WHERE Concepto = 'Descuentos en Ventas'");
    EXPECT_EQ(hoy().saldoEfectivo, r.saldoEfectivo);

    // Any regime but the common one lists the sales as the payments they are.
    const QStringList sinDescuentos = vistas(hoy());
    Regimen = "Otro";
    EXPECT_EQ(vistas(hoy()), sinDescuentos);
}

// Taxes of a few pesos and cents: invoice 201, paid half in cash and half by card, owes 1.481,48 of
// tax, which its printout and the close show as 1.481. Each kind's share is 740,74: rounded apart,
// both would show 741, a peso more than the invoice and the close.
TEST_P(CuadreCajaTest, TheDaysTaxesAgreeToThePesoWithTheInvoicesAndTheClose)
{
    diaVacio(0);
    linea("5", "P01", "Bandeja Paisa", -1, 20000, 18518.52, 1481.48, "Cocina", "12:10:00", 201, "Efectivo y Tarjeta");
    recibido("5", "Valor recibido ventas", 10000, "Efectivo", "12:50:00", 201);
    recibido("5", "Valor recibido ventas", 10000, "Tarjeta", "12:50:00", 201);
    linea("6", "P02", "Limonada", -1, 10800, 10000, 800, "Bar", "13:10:00", 202, "Efectivo");
    recibido("6", "Valor recibido ventas", 10800, "Efectivo", "13:50:00", 202);
    conTasas();

    const QStringList filas = vistas(hoy());
    auto bloque = [&filas](int desde, const QString& encabezado) {
        const qsizetype i = filas.indexOf(encabezado, desde);
        return filas.mid(i, filas.indexOf(QRegularExpression("S\\|.*"), i) - i + 1);
    };
    const qsizetype tarjeta = filas.indexOf("T|Tarjetas y Bancos|||");
    EXPECT_EQ(bloque(0, "E|Ventas|||"),
              QStringList({"E|Ventas|||", "D|Ventas Factura Numero 201|9.259|||h",
                           "D|Ventas Factura Numero 202|10.000|||h",
                           "S|Valor recibido ventas|" + kSep + "|" + kSep + "|19.259"}));
    EXPECT_EQ(bloque(0, "E|Impuestos|||"),
              QStringList({"E|Impuestos|||", "D|Factura Numero 201 IVA 8%|741|||h",
                           "D|Factura Numero 202 IVA 8%|800|||h",
                           "S|Valor recibido Impuestos|" + kSep + "|" + kSep + "|1.541"}));
    EXPECT_EQ(bloque(static_cast<int>(tarjeta), "E|Impuestos|||"),
              QStringList({"E|Impuestos|||", "D|Factura Numero 201 IVA 8%|740|||h",
                           "S|Valor recibido Impuestos|" + kSep + "|" + kSep + "|740"}));

    // 1.541 + 740: the day's taxes as the close takes them.
    double delDia = 0;
    for (const ImpuestoCuenta& i : DAO_Comandas().getImpuestosVentas())
        delDia += i.Valor;
    EXPECT_EQ(Utilidades::FormatoMoneda(delDia), "2.281");
}

TEST_P(CuadreCajaTest, AnEmptyDayShowsItsFrame)
{
    diaVacio(0);
    const QStringList filas = vistas(hoy());
    const QStringList esperado = {
        "T|Efectivo|||",
        "I|Saldo Inicial |||", // an opening balance of 0 is an empty cell
        "E|Ventas|||",
        "S|Valor recibido ventas|" + kSep + "|" + kSep + "|",
        "E|Impuestos|||",
        "S|Valor recibido Impuestos|" + kSep + "|" + kSep + "|",
        "E|Propinas|||",
        "S|Valor recibido Propinas|" + kSep + "|" + kSep + "|",
        "E|Movimiento de Terceros|||",
        "E|Compras y Gastos|||",
        "E|Traslados Efectivo|||",
        "E|Descuentos en Ventas|||",
        "E|Otros Conceptos|||",
        "N|Nuevo Saldo|" + kSep + "|" + kSep + "|",
        "T|Tarjetas y Bancos|||",
        "I|Saldo Inicial |||0",
    };
    EXPECT_EQ(filas.mid(0, esperado.size()), esperado);
    EXPECT_EQ(filas.last(), "F|Fin del Movimiento 15/03/2024|||");
}

// The notes of the running accounts: one that moved money reads as the till saw it, whatever the
// ledger's sign (a deposit taken in cash is money in, a refund money out), as the cash lines above
// count the same money; a note that moved none keeps the ledger's side.
TEST_P(CuadreCajaTest, ANoteThatMovedMoneyReadsAsTheMoneyWent)
{
    sembrarDia();
    const struct {
        const char* nombre;
        const char* tipo;
        double valor;
        const char* fila;
    } casos[] = {
        {"Abono Manilla", "Efectivo", -50000, "D|Abono Manilla  Efectivo|50.000||"},
        {"Abono Reserva", "Tarjeta", -30000, "D|Abono Reserva  Tarjeta|30.000||"},
        {"Abono Transferencia", "Consignacion", -10000, "D|Abono Transferencia  Consignacion|10.000||"},
        {"Devolucion Reserva", "Efectivo", 20000, "D|Devolucion Reserva  Efectivo||20.000|"},
        {"Proveedor Andino", "ND", -12000, "D|Proveedor Andino  ND||12.000|"},
        {"Consumo Manilla", "NC", 7000, "D|Consumo Manilla  NC|7.000||"},
    };
    for (const auto& c : casos)
        nota(c.nombre, c.tipo, c.valor);
    const QStringList v = vistas(hoy());
    const qsizetype titulo = v.indexOf("T|Notas Debito y Credito|||");
    ASSERT_GE(titulo, 0);
    const QStringList notas = v.mid(titulo + 1, std::size(casos));
    for (const auto& c : casos)
        EXPECT_TRUE(notas.contains(c.fila)) << c.fila << "\n" << notas.join("\n").toStdString();
}

TEST_P(CuadreCajaTest, AClosedDayDiffersOnlyWhereItShouldAndReachesTheSameBalance)
{
    sembrarDia();
    conTasas();
    nota("Proveedor Andino", "ND", -12000);
    const CuadreCaja::Resultado abierto = hoy();
    cerrarDia();
    EstadoCaja estado;
    estado.FechaCuadre = FechaSistemaDia;
    const CuadreCaja::Resultado r = CuadreCaja::CuadreHistorico(estado);
    EXPECT_EQ(estado.SaldoCuadreEfectivo, abierto.saldoEfectivo);
    EXPECT_EQ(r.saldoEfectivo, abierto.saldoEfectivo);
    EXPECT_EQ(r.columnas, 4);

    const QStringList v = vistas(r);
    auto con = [&](const QString& prefijo) {
        for (const QString& s : v)
            if (s.startsWith(prefijo))
                return s;
        return QString();
    };
    struct Diferencia {
        const char* prefijo;
        QString fila;
    };
    const QList<Diferencia> diferencias = {
        {"N|Nuevo Saldo|93", "N|Nuevo Saldo|93.500|" + kSep + "|47.550"}, // the latest stored balance
        {"I|Saldo Inicial |||1", "I|Saldo Inicial |||100.000"},           // the earliest one
        {"D|Papa", "D|Papa Pastusa||30.000||h"},
        {"D|Proveedor", "D|Proveedor Andino  ND||12.000||h"},
    };
    for (const Diferencia& d : diferencias)
        EXPECT_EQ(con(d.prefijo), d.fila);
    // Sale lines and payments stay out of "Otros Conceptos".
    EXPECT_EQ(v[v.indexOf("E|Otros Conceptos|||") + 1], "N|Nuevo Saldo|93.500|" + kSep + "|47.550");
    for (const CuadreCaja::Fila& f : r.filas)
        EXPECT_NE(f.relleno, CuadreCaja::Relleno::Seccion);
    EXPECT_EQ(r.filas[0].alto, 350);
    EXPECT_EQ(abierto.filas[0].alto, 400);

    // A date whose close stored nothing starts from 0 and leaves the stored balance empty.
    estado.FechaCuadre = QDate(2024, 3, 1);
    const QStringList vacio = vistas(CuadreCaja::CuadreHistorico(estado));
    EXPECT_EQ(estado.SaldoCuadreEfectivo, 0);
    EXPECT_EQ(vacio[1], "E|Ventas|||");
}

TEST(CuadreCajaBase, AmountsAreGroupedAndZeroIsEmpty)
{
    EXPECT_EQ(CuadreCaja::monto(0), "");
    EXPECT_EQ(CuadreCaja::monto(-1234567), "-1.234.567");
    // Halves away from zero, as the invoices print them.
    EXPECT_EQ(CuadreCaja::pesos(1234.5), 1235);
    EXPECT_EQ(CuadreCaja::pesos(1235.5), 1236);
    EXPECT_EQ(CuadreCaja::pesos(-1234.5), -1235);
}

TEST_P(CuadreCajaTest, DeliveryFeesAndOtherMoneyReceivedCountInTheirKind)
{
    diaVacio(10000);
    pago("Valor recibido domicilio", 3000, "Efectivo");
    pago("Valor recibido domicilio", 2000, "Tarjeta");
    pago("Valor recibido Reservas", 7000, "Efectivo");
    const CuadreCaja::Resultado r = hoy();
    const QStringList v = vistas(r);
    const qsizetype i = v.indexOf("E|Domicilios|||");
    ASSERT_GE(i, 0) << v.join("\n").toStdString();
    EXPECT_EQ(v.mid(i, 5), QStringList({"E|Domicilios|||", "D|Domicilio Factura Numero 1|3.000|||h",
                                        "S|Valor recibido Domicilios|" + kSep + "|" + kSep + "|3.000",
                                        "E|Otros Ingresos|||", "D|Valor recibido Reservas|7.000|||h"}));
    EXPECT_EQ(r.saldoEfectivo, 20000);
    EXPECT_EQ(r.saldoTarjeta, 2000);
    EXPECT_EQ(r.saldoEfectivo, DAO_Comandas().saldoActual());
}

// Deposits customers leave are owed to them, not paid to suppliers: each kind under its own heading,
// the day's balance as before, on the open day and once it is closed.
TEST_P(CuadreCajaTest, DepositsOfCustomersAreListedApartFromTheSupplierPayments)
{
    usuario("CAJERO", {});
    diaVacio(10000);
    salida("Abono factura 80", "Pago Proveedores", -25000, "Efectivo");
    ASSERT_EQ(AbonoPrePagoModelo().grabar({"345", 0, "Efectivo", "40.000"}), AbonoPrePagoModelo::Campo::Ninguno);
    ReservasModelo reservas;
    ReservasModelo::Rechazo rechazo;
    ReservasModelo::Cajas cajas{"ANA DIAZ", "3005556677", FechaSistemaDia.addDays(1), "13:00:00", "4", "10", "",
                                "20.000", "", ""};
    ASSERT_TRUE(reservas.guardar(cajas, rechazo))
        << rechazo.texto.toStdString();
    const auto bloque = [](const QStringList& v, const QString& encabezado) {
        const qsizetype i = v.indexOf("E|" + encabezado + "|||");
        QStringList filas;
        for (qsizetype j = i + 1; i >= 0 && j < v.size() && !v[j].startsWith("E|"); ++j)
            filas << v[j].section('|', 0, 0) + "|" + v[j].section('|', 2);
        return filas;
    };
    const CuadreCaja::Resultado abierto = hoy();
    cerrarDia();
    EstadoCaja estado;
    estado.FechaCuadre = FechaSistemaDia;
    for (const CuadreCaja::Resultado& r : {abierto, CuadreCaja::CuadreHistorico(estado)}) {
        const QStringList v = vistas(r);
        EXPECT_EQ(bloque(v, "Movimiento de Terceros"),
                  QStringList({"D||25.000||h", "S|" + kSep + "|" + kSep + "|-25.000"}))
            << v.join("\n").toStdString();
        EXPECT_EQ(bloque(v, "Abono Pre-Pago"), QStringList({"D|40.000|||h", "S|" + kSep + "|" + kSep + "|40.000"}));
        EXPECT_EQ(bloque(v, "Abono Reserva"), QStringList({"D|20.000|||h", "S|" + kSep + "|" + kSep + "|20.000"}));
        EXPECT_EQ(v.filter("|Valor Neto Abono Pre-Pago|").size(), 1);
        EXPECT_EQ(v.filter("|Valor Neto Abono Reserva|").size(), 1);
    }
    EXPECT_EQ(abierto.saldoEfectivo, 10000 - 25000 + 40000 + 20000);
    EXPECT_EQ(abierto.saldoEfectivo, DAO_Comandas().saldoActual());
}

INSTANCIAR_POR_MOTOR(CuadreCajaTest);

} // namespace
