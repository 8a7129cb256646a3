#include "PruebaVentasLibros.h"

#include "cash/CuadreCaja.h"
#include "cash/EstadoCaja.h"
#include "cash/PosicionCaja.h"
#include "cash_counts/VentasMedioPago.h"
#include "foundation/base/NumeroTexto.h"
#include "orders/DAO_Comandas.h"
#include "parties/DAO_Terceros.h"
#include "parties/panel/PrePagoModelo.h"
#include "parties/panel/ReservasModelo.h"
#include "settings/ClasePago.h"
#include "statistics/RelacionFacturasModelo.h"
#include "users/Dao_Pw.h"
#include "users/RendimientoEstilistaModelo.h"

#include <QMap>

#include <algorithm>

namespace
{

using Clase = ClasePago::Clase;
using PorClase = QMap<Clase, qint64>;

std::string textoClases(const PorClase& m)
{
    QStringList l;
    for (auto it = m.cbegin(); it != m.cend(); ++it)
        l << ClasePago::nombre(it.key()) + "=" + QString::number(it.value());
    return l.join(", ").toStdString();
}

// One day paid by every kind of money, taken on the order screen's models and settled on the payment
// panel's: cash, card, cash and card, a reservation's deposit and cash, a prepaid balance, a customer's
// credit, and a discounted bill its deposit pays whole (the rest of the deposit refunded in cash).
// Every report of the day gives each kind exactly what that kind's payments add up to, the kinds
// read from the stored payments through the one rule.
class ClasesPagoDia : public PruebaVentasLibros
{
protected:
    int reservar(const QString& mesa, const QString& efectivo)
    {
        ReservasModelo reservas;
        ReservasModelo::Rechazo rechazo;
        ReservasModelo::Cajas cajas{"ANA DIAZ", "3005556677", QDate(2025, 12, 31), "13:00:00", "4", mesa, "",
                                    efectivo, "", ""};
        EXPECT_TRUE(reservas.guardar(cajas, rechazo)) << rechazo.texto.toStdString();
        return reservas.idActual();
    }

    // What the day's sales payments of each kind add up to, the kind of each row read by the rule.
    PorClase pagado(const QString& tabla, const QString& fecha = {})
    {
        const QList<MedioPago> medios = ClasePago::medios();
        PorClase suma;
        for (Recordset rs = conn().Query(QString("SELECT Especie, ok, Valor FROM %1 WHERE Concepto = 'Caja Recibido' "
                                                 "AND NombreProducto = 'Valor recibido ventas'%2")
                                             .arg(tabla, fecha.isEmpty() ? QString() : " AND Fecha = ?"),
                                         fecha.isEmpty() ? QVariantList{} : QVariantList{fecha});
             !rs.Eof(); rs.MoveNext())
            suma[ClasePago::deFila(rs.texto("Especie"), rs.Fields("ok"), medios)] -= qRound64(rs.numero("Valor"));
        return suma;
    }

    // Each section of the cuadre: the sales it received (base and taxes) and its detail rows.
    struct Seccion {
        qint64 ventas = 0;
        QStringList detalles;
        QMap<QString, qint64> impuestos; // "Factura Numero <n> <rate>"
    };
    static QMap<QString, Seccion> secciones(const CuadreCaja::Resultado& r)
    {
        QMap<QString, Seccion> s;
        QString titulo;
        QString bloque;
        for (const CuadreCaja::Fila& f : r.filas) {
            if (f.tipo == CuadreCaja::Tipo::Titulo)
                titulo = f.celdas[0];
            else if (f.tipo == CuadreCaja::Tipo::Encabezado)
                bloque = f.celdas[0];
            else if (f.tipo == CuadreCaja::Tipo::Detalle) {
                s[titulo].detalles << f.celdas.join('|');
                if (bloque == "Impuestos")
                    s[titulo].impuestos[f.celdas[0]] += qRound64(NumeroTexto::leer(f.celdas[1]));
            } else if (f.tipo == CuadreCaja::Tipo::Total &&
                       (f.celdas[0] == "Valor recibido ventas" || f.celdas[0] == "Valor recibido Impuestos"))
                s[titulo].ventas += qRound64(NumeroTexto::leer(f.celdas[3]));
        }
        return s;
    }

    // What the staff's lines give each kind, the columns of LineasPorClase found by the kinds' names.
    static PorClase porColumna(Recordset rs)
    {
        PorClase suma;
        for (; !rs.Eof(); rs.MoveNext())
            for (const Clase c : ClasePago::todas())
                suma[c] += qRound64(rs.numero(ClasePago::nombre(c).toUpper()));
        return suma;
    }

    // What the stylist report's employee totals give each kind, in the columns its titles name.
    static PorClase porSubtotal(const QList<RendimientoEstilista::Fila>& filas)
    {
        const QStringList titulos = RendimientoEstilista::titulosHoy();
        PorClase suma;
        for (const RendimientoEstilista::Fila& f : filas)
            if (f.tipo == RendimientoEstilista::Fila::Tipo::Subtotal)
                for (const Clase c : ClasePago::todas())
                    suma[c] += qRound64(
                        NumeroTexto::leer(QString(f.celdas.value(titulos.indexOf(ClasePago::nombre(c)))).remove('$').remove(' ')));
        return suma;
    }
};

TEST_P(ClasesPagoDia, EveryReportGivesEachKindOfMoneyWhatItsPaymentsAddUpTo)
{
    // ---- 30/12: the advances ----
    ASSERT_EQ(AbonoPrePagoModelo().grabar({"345", 0, "Efectivo", "40.000"}), AbonoPrePagoModelo::Campo::Ninguno);
    reservar("4", "20.000");
    reservar("7", "30.000");
    const int noVienen = reservar("10", "15.000");
    DatosTercero luisa;
    luisa.nombre = "LUISA PEREZ";
    luisa.IdDocumento = "52123456";
    luisa.cliente = true;
    dialogosPago.cliente = DAO_Terceros().Registrar(luisa);
    cerrar();
    const QString dia = "2025-12-31";
    ASSERT_EQ(FechaSistema, dia);

    // ---- 31/12: the day paid by every medium, no tips ----
    auto mesa1 = mesa("1", {sopa, cerveza});
    cobrar(*mesa1, {{"Efectivo", 22700}}, 0);
    auto mesa2 = mesa("2", {sopa, cerveza});
    cobrar(*mesa2, {{"Tarjeta", 22700}}, 0);
    auto mesa3 = mesa("3", {sopa, cerveza});
    cobrar(*mesa3, {{"Efectivo", 10000}, {"Tarjeta", 12700}}, 0);
    // 44.300 at two rates: the deposit pays 20.000, cash the rest.
    auto mesa4 = mesa("4", {bandeja, sopa, cerveza});
    const qint64 factura4 = cobrar(*mesa4, {{"Efectivo", 24300}}, 0);
    dialogosPago.numeroCuenta = "345";
    auto mostrador = abrir("MOSTRADOR");
    agregar(*mostrador, {sopa, cerveza});
    cobrar(*mostrador, {{"Cupo Credito", std::nullopt}}, 0);
    auto mesa9 = mesa("9", {sopa});
    cobrar(*mesa9, {{"Credito", std::nullopt}}, 0);
    // 32.400 less 5.000: the deposit of 30.000 pays 27.400 and 2.600 of it goes back in cash.
    auto mesa7 = mesa("7", {bandeja, sopa});
    mesa7->dialogos.eleccionDescuento = DialogosPedido::Descuento{0, 5000};
    ASSERT_TRUE(mesa7->comandos.AplicarDescuento());
    qint64 factura7 = 0;
    {
        mesa7->pedido.CalculoTotalesCuenta(0);
        const std::optional<CuentaPorCobrar> cuenta = mesa7->comandos.cuentaPorCobrar();
        ASSERT_TRUE(cuenta.has_value());
        ControlPago panel(dialogosPago);
        panel.cargaCuenta(*cuenta);
        mensajes.respuestas = {true};
        panel.pagoTotal();
        factura7 = panel.numeroFactura();
        ASSERT_GT(factura7, 0) << mensajes.textos().join("|").toStdString();
    }
    // Table 10's guests never came: their deposit goes back from the drawer.
    ReservasModelo::anular(noVienen, true);

    // What each kind of money received, by the rule over the stored payments, as the day was paid.
    const PorClase dia31 = pagado("Comandas");
    ASSERT_EQ(dia31, (PorClase{{Clase::Efectivo, 22700 + 10000 + 24300},
                               {Clase::Tarjeta, 22700 + 12700},
                               {Clase::Anticipo, 20000 + 22700 + 27400},
                               {Clase::Credito, 10800}}))
        << textoClases(dia31);
    qint64 facturado = 0;
    for (const qint64 v : dia31)
        facturado += v;

    // "Cuadre de Caja": each kind its own section, its sales (base and taxes) what it received; the
    // discount of the bill the deposit paid stands with the advances; the refund is money out.
    const QMap<Clase, QString> tituloDe{{Clase::Efectivo, "Efectivo"},
                                        {Clase::Tarjeta, "Tarjetas y Bancos"},
                                        {Clase::Anticipo, "Anticipos de Clientes"},
                                        {Clase::Credito, "Ventas a Credito"}};
    EstadoCaja estado;
    const QMap<QString, Seccion> cuadre = secciones(CuadreCaja::CuadreHoy(estado));
    for (const Clase c : ClasePago::todas()) {
        SCOPED_TRACE(ClasePago::nombre(c).toStdString());
        EXPECT_EQ(cuadre.value(tituloDe[c]).ventas, dia31.value(c));
    }
    const QString descuento7 = "Descuentos en Ventas  " + QString::number(factura7) + "  5.000";
    EXPECT_TRUE(cuadre.value("Anticipos de Clientes").detalles.contains(descuento7 + "|||"))
        << cuadre.value("Anticipos de Clientes").detalles.join("\n").toStdString();
    EXPECT_TRUE(cuadre.value("Tarjetas y Bancos").detalles.filter("Descuentos en Ventas").isEmpty());
    const QStringList devoluciones = cuadre.value("Notas Debito y Credito").detalles.filter("Efectivo");
    ASSERT_EQ(devoluciones.size(), 2) << cuadre.value("Notas Debito y Credito").detalles.join("\n").toStdString();
    for (const QString& d : devoluciones)
        EXPECT_TRUE(d.split('|')[1].isEmpty() && !d.split('|')[2].isEmpty()) << d.toStdString();

    // "Movimiento de Caja": the cash received is the cash payments, the billing every payment.
    {
        EstadoCaja e;
        const PosicionCaja::Resultado r = PosicionCaja::refrescar(e);
        ASSERT_TRUE(r.leido);
        EXPECT_EQ(qRound64(-r.valores.efectivoRecibido), dia31.value(Clase::Efectivo));
        EXPECT_EQ(qRound64(-r.valores.facturacion), facturado);
    }

    // The cash count: the cash and card totals and the card list.
    DAO_Comandas comandas;
    EXPECT_EQ(qRound64(comandas.totalEfectivoRecibido()), dia31.value(Clase::Efectivo));
    EXPECT_EQ(qRound64(comandas.totalTarjeta(QString())), dia31.value(Clase::Tarjeta));
    qint64 tarjetas = 0;
    for (const VentasMedioPago::FilaTarjeta& f : VentasMedioPago::tarjetasPorFactura())
        tarjetas += qRound64(f.valor);
    EXPECT_EQ(tarjetas, dia31.value(Clase::Tarjeta));

    // The staff's and the stylists' reports of the day: each line's value under the kinds its invoice
    // was paid in, each kind what its payments add up to.
    EXPECT_EQ(porColumna(Dao_Pw().getValorTurnosRs()), dia31) << textoClases(porColumna(Dao_Pw().getValorTurnosRs()));
    EXPECT_EQ(porColumna(comandas.getRendimientoEstilistaRs(dia, dia)), dia31)
        << textoClases(porColumna(comandas.getRendimientoEstilistaRs(dia, dia)));
    {
        Recordset rs = Dao_Pw().getValorTurnosRs();
        const PorClase estilistas = porSubtotal(RendimientoEstilista::informeHoy(rs));
        EXPECT_EQ(estilistas, dia31) << textoClases(estilistas);
    }

    cerrar();

    // The close's voucher: each kind's payments on its own account.
    const QMap<Clase, QString> cuentaDe{{Clase::Efectivo, "110505001"},
                                        {Clase::Tarjeta, "111005001"},
                                        {Clase::Anticipo, "280505001"},
                                        {Clase::Credito, "130505001"}};
    PorClase voucher;
    for (Recordset rs = conn().Query("SELECT Codigo, SUM(Debito) - SUM(Credito) AS neto FROM Konta WHERE Fecha = ? "
                                     "AND Nombre LIKE 'Ventas en %' GROUP BY Codigo",
                                     {dia});
         !rs.Eof(); rs.MoveNext())
        for (const Clase c : ClasePago::todas())
            if (rs.texto("Codigo").trimmed() == cuentaDe[c])
                voucher[c] += qRound64(rs.numero("neto"));
    EXPECT_EQ(voucher, dia31) << textoClases(voucher);
    EXPECT_EQ(pagado("CONGEN", dia), dia31);
    // The stylists' report of the closed day, read from the history.
    const PorClase cerrado = porColumna(DAO_Comandas().getRendimientoEstilistaRs(dia, dia));
    EXPECT_EQ(cerrado, dia31) << textoClases(cerrado);

    // "Relación de Facturas": each kind's line the sum of its payments; each payment's base and tax
    // as the cuadre shared them.
    RelacionFacturasModelo relacion;
    relacion.consultar(12, 2025);
    PorClase lineas;
    for (const Clase c : ClasePago::todas())
        lineas[c] = qRound64(relacion.totales(c).total);
    EXPECT_EQ(lineas, dia31) << textoClases(lineas);
    const QList<QStringList> totales = relacion.textosTotales();
    for (const Clase c : ClasePago::todas()) {
        const auto linea = std::find_if(totales.cbegin(), totales.cend(),
                                        [&](const QStringList& t) { return t[0] == ClasePago::nombre(c); });
        ASSERT_NE(linea, totales.cend()) << ClasePago::nombre(c).toStdString();
        EXPECT_EQ(qRound64(NumeroTexto::leer((*linea)[4])), dia31.value(c)) << linea->join(' ').toStdString();
    }
    for (const RelacionFacturasModelo::Linea& l : relacion.lineas()) {
        if (l.factura.trimmed().toLongLong() != factura4)
            continue;
        qint64 iva = 0;
        for (auto it = cuadre.value(tituloDe[l.clase]).impuestos.cbegin();
             it != cuadre.value(tituloDe[l.clase]).impuestos.cend(); ++it)
            if (it.key().startsWith("Factura Numero " + QString::number(factura4) + " "))
                iva += it.value();
        EXPECT_EQ(qRound64(l.iva), iva) << l.especie.toStdString();
    }
}

INSTANCIAR_POR_MOTOR(ClasesPagoDia);

} // namespace
