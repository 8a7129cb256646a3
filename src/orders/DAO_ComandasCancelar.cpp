#include "orders/DAO_Comandas.h"

#include "foundation/db/BloqueoFilas.h"
#include "foundation/base/Dinero.h"
#include "foundation/base/ModuleMsg.h"
#include "foundation/base/Reparto.h"
#include "foundation/base/Utilidades.h"
#include "foundation/db/DatabaseError.h"
#include "foundation/db/clsConnAdmin.h"
#include "foundation/sync/DAO_Comunicaciones.h"
#include "orders/DescuentoCuenta.h"
#include "orders/DescuentoFactura.h"
#include "orders/DocumentoServidor.h"
#include "orders/RetencionVenta.h"
#include "settings/ClasePago.h"
#include "settings/VariablesGlobales.h"
#include "users/clsUsuario.h"

#include <QSet>

#include <cmath>

// Settling an account: everything the payment writes is one transaction, so that a settlement is
// either recorded whole, once, or not at all.

namespace
{

const QString kDestinoTodos = QStringLiteral("000000000000000");

// The settlement stops here without keeping anything; the record keeps the amounts to show.
struct CancelacionFallida {
};

// How long a settlement waits for another station's locks on the account before it steps back,
// shows the wait and tries again.
constexpr int kEsperaBloqueoMs = 1000;

// The invoice's kind of payment, on its lines and its discount entries: the kind its payments store
// when they are all of one kind of money, "Mixto" when they are of several, whatever their order.
QString tipoPago(const QList<PagoCuenta>& pagos, const QList<MedioPago>& medios)
{
    if (pagos.isEmpty())
        return ClasePago::kEspecieEfectivo;
    const ClasePago::Clase primera = ClasePago::deMedio(pagos[0].Medio, medios);
    for (const PagoCuenta& p : pagos)
        if (ClasePago::deMedio(p.Medio, medios) != primera)
            return QStringLiteral("Mixto");
    return ClasePago::especie(pagos[0].Medio);
}

double redondearDiezDecimales(double valor)
{
    return std::nearbyint(valor * 1e10) / 1e10; // the default rounding mode is half to even
}

// The per-line discounts held in Detalle1, each taken off its own line by the rule of the whole
// account's; lines of value 0 have no share to take it from.
void reescalarPorLinea(const QString& idMesa)
{
    struct Fila {
        qint64 id;
        DescuentoFactura::Linea linea;
    };
    QList<Fila> filas;
    for (Recordset rs =
             ConexionBD->Query(QStringLiteral("SELECT IdComanda, BImp, ImpVr, Detalle1, Valor FROM Comandas "
                                              "WHERE Estado = 'Pendiente' AND idMesa = ? ORDER BY IdComanda"),
                               {idMesa});
         !rs.Eof(); rs.MoveNext()) {
        bool numerico = false;
        const double descuento = rs.texto(QStringLiteral("Detalle1")).trimmed().toDouble(&numerico);
        if (!numerico || rs.numero(QStringLiteral("Valor")) == 0.0)
            continue;
        const double iva = rs.numero(QStringLiteral("ImpVr"));
        const DescuentoFactura::Linea antes{rs.numero(QStringLiteral("BImp")) + iva, iva};
        filas.append({static_cast<qint64>(rs.numero(QStringLiteral("IdComanda"))),
                      DescuentoFactura::aplicar({antes}, Reparto::redondear(descuento)).value(0, antes)});
    }
    for (const Fila& f : filas)
        ConexionBD->comando(QStringLiteral("UPDATE Comandas SET BImp = ?, ImpVr = ? WHERE IdComanda = ?"),
                            {f.linea.base(), f.linea.impuesto, f.id});
}

// The discount on the whole account, shared over its open rows as they stand after their own
// discounts (see DescuentoFactura). Returns what is left of each peso of the rows, for the
// withholding's base.
double reescalarGlobal(const QString& idMesa, double descuento)
{
    QList<qint64> ids;
    QList<DescuentoFactura::Linea> lineas;
    double total = 0.0;
    for (Recordset rs = ConexionBD->Query(QStringLiteral("SELECT IdComanda, BImp, ImpVr FROM Comandas "
                                                         "WHERE Estado = 'Pendiente' AND idMesa = ? ORDER BY IdComanda"),
                                          {idMesa});
         !rs.Eof(); rs.MoveNext()) {
        const double iva = rs.numero(QStringLiteral("ImpVr"));
        const double valor = rs.numero(QStringLiteral("BImp")) + iva;
        if (valor == 0.0)
            continue; // nothing to share the discount with
        ids << static_cast<qint64>(rs.numero(QStringLiteral("IdComanda")));
        lineas.append({valor, iva});
        total += valor;
    }
    const QList<DescuentoFactura::Linea> nuevas = DescuentoFactura::aplicar(lineas, descuento);
    double despues = 0.0;
    for (qsizetype i = 0; i < ids.size(); ++i) {
        ConexionBD->comando(QStringLiteral("UPDATE Comandas SET BImp = ?, ImpVr = ? WHERE IdComanda = ?"),
                            {nuevas[i].base(), nuevas[i].impuesto, ids[i]});
        despues += nuevas[i].valor;
    }
    return Dinero::iguales(total, 0.0) ? 0.0 : despues / total;
}

struct Asiento {
    QString nombre;
    double valor;
    QString cuentaContable;
};

// An entry of the invoice in the outflow table (discount or withholding), queued for the other
// stations inside the same transaction.
void registrarAsiento(const Asiento& a, qint64 factura, const QString& tipo, const QString& nota)
{
    const bool efectivo = tipo == ClasePago::kEspecieEfectivo;
    const QString numero = QString::number(factura);
    ConexionBD->comando(
        QStringLiteral(
            "INSERT INTO COMANCYG (NombreProducto, Cantidad, Valor, IdMesa, Fecha, Hora, Estado, "
            "Especie, Mesero, Concepto, Detalle, IdProducto, IdFactura, ok, CodigoC) "
            "VALUES (?, 1, ?, '87', ?, ?, 'Cancelado', ?, ?, 'Descuentos en Ventas', ?, 12, ?, ?, ?)"),
        {a.nombre, a.valor, FechaSistema, Utilidades::Ahora(),
         efectivo ? QStringLiteral("Efectivo") : QStringLiteral("Tarjeta"), UsuarioActual.nombre(),
         QStringLiteral("Fact N° ") + numero + QLatin1Char(' ') + nota, numero,
         efectivo ? QStringLiteral("0") : QStringLiteral("99"), a.cuentaContable});
    Recordset rs =
        ConexionBD->Query(QStringLiteral("SELECT * FROM COMANCYG WHERE IdFactura = ? AND NombreProducto = ?"),
                          {numero, a.nombre});
    DAO_Comunicaciones().setComunicacion(rs, 9, QStringLiteral("A"), kDestinoTodos);
}

// The withholding entry the customer's rates ask for, or none (empty name).
Asiento retencion(const DatosCuenta& cuenta, double factor)
{
    double base = 0.0;
    for (const ImpuestoCuenta& i : cuenta.Impuestos)
        base += i.Base;
    if (factor > 0.0)
        base *= factor;
    const RetencionVenta r = RetencionVenta::calcular(cuenta.Cliente, base);
    return {r.nombre, r.valor, r.cuentaContable};
}

// One "Caja Recibido" row of the invoice; money received is stored negative.
void registrarRecibido(const DatosCuenta& cuenta, qint64 factura, const PagoCuenta& pago,
                       const QString& nombre, double monto, const QVariant& cambio, const QVariant& total)
{
    ConexionBD->comando(
        QStringLiteral(
            "INSERT INTO Comandas (Cantidad, Valor, NombreProducto, idMesa, Fecha, Hora, Estado, "
            "Especie, Mesero, nick, Concepto, IdProducto, idFactura, Detalle, Detalle1, Detalle2, ok, "
            "desp, despCoc, tin) VALUES (0, ?, ?, ?, ?, ?, 'Cancelado', ?, ?, ?, 'Caja Recibido', 12, ?, "
            "?, ?, ?, ?, 'X', 'Y', 'O')"),
        {-monto, nombre, cuenta.Mesa, Utilidades::FechaSql(FechaSistema), Utilidades::Ahora(),
         ClasePago::especie(pago.Medio),
         UsuarioActual.nombre(), UsuarioActual.nick(), factura, pago.Etiqueta, cambio, total,
         QString::number(pago.Medio)});
}

QString texto(double monto)
{
    return QString::number(monto, 'f', FacturacionDecimales ? 2 : 0);
}

} // namespace

qint64 DAO_Comandas::CancelarCuenta(DatosCuenta& cuenta, const QList<LineaComanda>* cargadas)
{
    const double subTotalPagado = cuenta.SubTotal;
    const DatosCuenta original = cuenta;
    QList<qint64> leidas; // the lines the payment screen read
    for (const LineaComanda& l : original.Lineas) {
        if (l.idComanda > 0)
            leidas << l.idComanda;
    }
    QList<qint64> deLaEstacion; // the lines the station loaded, before its own save
    if (cargadas) {
        for (const LineaComanda& l : *cargadas) {
            if (l.idComanda > 0)
                deLaEstacion << l.idComanda;
        }
    }
    qint64 factura = 0;
    QString detalleError;
    try {
        ConexionBD->enTransaccion([&] {
            // A rerun after a busy database starts again from the record as the screen left it.
            cuenta = original;
            BloqueoFilas::limitarEspera(*ConexionBD, kEsperaBloqueoMs);
            // The open rows, locked until the commit: no other station settles or changes them
            // between this check and the closing below.
            QSet<qint64> abiertas;
            for (Recordset rs = ConexionBD->Query(
                     QStringLiteral("SELECT IdComanda FROM Comandas WHERE Estado = 'Pendiente' AND idMesa = ?") +
                         BloqueoFilas::clausula(*ConexionBD),
                     {cuenta.Mesa});
                 !rs.Eof(); rs.MoveNext())
                abiertas.insert(static_cast<qint64>(rs.numero(QStringLiteral("IdComanda"))));
            if (puntoDePrueba)
                puntoDePrueba("cancelar");
            QList<qint64> perdidas;
            for (qint64 id : leidas) {
                if (!abiertas.contains(id))
                    perdidas << id;
            }
            if (abiertas.isEmpty() || !perdidas.isEmpty()) {
                qint64 otra = facturaDeLineas(perdidas.isEmpty() ? leidas : perdidas);
                // Another station may have settled the account between this station's save and its
                // read of the record, which then held no line: the lines it loaded name the invoice.
                if (otra == 0)
                    otra = facturaDeLineas(deLaEstacion);
                if (otra > 0 || !leidas.isEmpty())
                    throw CuentaModificada(cuenta.Mesa, otra);
                throw CancelacionFallida();
            }
            comprobarFechaTrabajo();
            // Taken inside the transaction: a rollback gives the number and its log row back.
            factura = IdFacturaCuenta(cuenta.Mesa, -1);
            const QString tipo = tipoPago(cuenta.Pagos, ClasePago::medios());

            double factor = 0.0;
            if (cuenta.Descuento > 0.0) {
                if (cuenta.DescuentoLineas > 0.0)
                    reescalarPorLinea(cuenta.Mesa);
                // The tip is no part of the sale: the discount is shared over the lines alone.
                const double d = cuenta.Descuento - cuenta.DescuentoLineas;
                if (d > 0.0)
                    factor = redondearDiezDecimales(reescalarGlobal(cuenta.Mesa, d));
                registrarAsiento(
                    {QStringLiteral("Descuentos en Ventas"), cuenta.Descuento, QStringLiteral("417501001")},
                    factura, tipo, cuenta.NotaDescuento);
            }
            const Asiento rete = retencion(cuenta, factor);
            if (!rete.nombre.isEmpty())
                registrarAsiento(rete, factura, tipo, cuenta.NotaDescuento);

            if (cuenta.Cliente.idTercero > 0)
                ConexionBD->comando(
                    QStringLiteral(
                        "UPDATE Comandas SET Tercero = ? WHERE Estado = 'Pendiente' AND idMesa = ?"),
                    {QString::number(cuenta.Cliente.idTercero), cuenta.Mesa});
            // The discount is now in the invoice's own entry and in its lines' values: reopened by a
            // reversal, the lines must not take it a second time.
            DescuentoCuenta::quitar(cuenta.Mesa);
            // Exactly the rows locked above are closed; any other count means another station added
            // to the account meanwhile, and nothing is kept.
            if (ConexionBD->comando(QStringLiteral("UPDATE Comandas SET Estado = 'Cancelado', idFactura = ?, "
                                                   "Especie = ? WHERE Estado = 'Pendiente' AND idMesa = ?"),
                                    {factura, tipo, cuenta.Mesa}) != abiertas.size())
                throw CuentaModificada(cuenta.Mesa, 0);

            const QString nombrePropina = cuenta.TipoMesa == 2 ? QStringLiteral("Valor recibido domicilio")
                                                               : QStringLiteral("Valor recibido propinas");
            for (PagoCuenta& pago : cuenta.Pagos) {
                if (cuenta.PagadoPropina <= 0.0)
                    break;
                double monto = 0.0;
                if (pago.Valor >= cuenta.PagadoPropina) {
                    monto = cuenta.PagadoPropina;
                    pago.Valor -= monto;
                    cuenta.PagadoPropina = 0.0;
                } else {
                    monto = pago.Valor;
                    cuenta.PagadoPropina -= monto;
                    pago.Valor = 0.0;
                }
                registrarRecibido(cuenta, factura, pago, nombrePropina, monto, QString(), QString());
            }
            for (const PagoCuenta& pago : cuenta.Pagos) {
                if (pago.Valor <= 0.0 || pago.Etiqueta.isEmpty())
                    continue;
                registrarRecibido(cuenta, factura, pago, QStringLiteral("Valor recibido ventas"), pago.Valor,
                                  QString::number(cuenta.Cambio, 'g', 15),
                                  QString::number(cuenta.Total, 'g', 15));
                cuenta.Cambio = 0.0;
            }

            qint64 numero = factura;
            QString mesa = cuenta.Mesa;
            cuenta = getCuenta(numero, mesa, 0.0);
            // Lines added or changed since the payment screen read the account: its amounts are stale.
            if (!Dinero::iguales(cuenta.SubTotal, subTotalPagado))
                throw CuentaModificada(cuenta.Mesa, 0);
            if (!Dinero::iguales(cuenta.Total, cuenta.PagadoVentas))
                throw CancelacionFallida();

            Recordset filas =
                ConexionBD->Query(QStringLiteral("SELECT * FROM Comandas WHERE idFactura = ?"), {factura});
            DAO_Comunicaciones().setComunicacionRuta(filas, 6, QStringLiteral("A"), kDestinoTodos);
            QStringList productos;
            for (int i = 1; i < cuenta.Lineas.size(); ++i)
                productos << cuenta.Lineas[i].NombreProducto;
            insertarDocumentoServidor(cuenta.Recomendador, NombreSucursal, cuenta.Cliente.idCliente,
                                      QString::number(factura), cuenta.PagadoVentas, productos);
        });
        return factura;
    } catch (const CancelacionFallida&) {
    } catch (const CuentaModificada& e) {
        // Settled or changed by another station: saying so (with the invoice) is all the cashier
        // needs; the caller reads the account again.
        cuenta = original;
        ModuleMsg::MensajeAdvertencia(e.text(), NombreEstablecimiento);
        return 0;
    } catch (const FechaTrabajoCambiada& e) {
        cuenta = original;
        ModuleMsg::MensajeAdvertencia(e.text(), NombreEstablecimiento);
        return 0;
    } catch (const DatabaseError& e) {
        // Inside a caller's transaction a busy database is the caller's to wait out and retry.
        if (e.esOcupada() && ConexionBD->nivelTransaccion() > 0)
            throw;
        if (e.esOcupada()) {
            // Nothing was written and the account is as it was: only the wait ran out.
            cuenta = original;
            ModuleMsg::MensajeAdvertencia(e.text() + QStringLiteral("\nLa cuenta sigue abierta."),
                                          NombreEstablecimiento);
            return 0;
        }
        detalleError = QStringLiteral("\n") + e.text();
    }
    ModuleMsg::MensajeAdvertencia(
        QStringLiteral(
            "Hubo un error en el procedimiento de cancelación de la cuenta... Es necesario volver a "
            "cancelarla\nPor pagar = ") +
            texto(cuenta.Total) + QStringLiteral(" - Pagado ") + texto(cuenta.PagadoVentas) + detalleError,
        NombreEstablecimiento);
    return 0;
}
