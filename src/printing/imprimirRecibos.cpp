// The receipts of a settlement: the payment receipt of an invoice and the receipt of a credit sale
// paid off.
#include "printing/imprimir.h"

#include "foundation/base/NumeroTexto.h"
#include "foundation/base/Utilidades.h"
#include "orders/DAO_Comandas.h"
#include "printing/FuentesFactura.h"
#include "printing/ObjetoImpresora.h"
#include "settings/VariablesGlobales.h"
#include "users/clsUsuario.h"

namespace
{
// Width given to imprimeLineas for the optional title, the credit heading and the customer's name;
// the rules, the "RECIBO DE PAGO" heading and the footer use 35, so changing this constant leaves
// those as they are.
constexpr int kAncho = 40;

QString regla()
{
    return imprimir::Regla(QLatin1Char('='), 35);
}

// Rewrites a stored date for the paper, so 5 March 2024 comes out as 05/03/2024. A text that
// LeerFecha cannot turn into a valid day is printed exactly as it came instead of leaving the line
// empty.
QString fechaImpresa(const QString& fecha)
{
    const QDate dia = Utilidades::LeerFecha(fecha);
    return dia.isValid() ? dia.toString(QStringLiteral("dd/MM/yyyy")) : fecha;
}
} // namespace

// Prints from one account record, whichever store it came from. All the early returns come before
// Encabezado, so a receipt that is refused prints none of its lines, although the printer, size
// and font chosen by then stay set for whoever prints next.
void imprimir::Recibo(qint64 numeroFactura, const QString& mesa, const QString& fecha, const QString& titulo)
{
    if (!ImpresoraDisponible())
        return;
    ObjetoImpresora& objeto = impresora();
    SeleccionarImpresora(BuscarImpresora(QStringLiteral("Factura")));
    objeto.setTamano(10);
    objeto.setNombreFuente(QStringLiteral("Courier 14 CPI"));
    if (TamanoFactura == QStringLiteral("carta") || TamanoFactura == QStringLiteral("media carta"))
        return;

    DatosCuenta cuenta;
    // The date selects the source: with one, the account comes from the history reader, which is
    // tested before it is called because it may not be set; without one, it comes from the order
    // store.
    if (!fecha.isEmpty()) {
        if (!FuentesFactura::historia())
            return;
        cuenta = FuentesFactura::historia()(numeroFactura, mesa, fecha);
    } else {
        // Working copies go to getCuenta, so the number printed below and the table id tested for
        // the delivery labels remain the ones the caller gave.
        qint64 numero = numeroFactura;
        QString idMesa = mesa;
        cuenta = DAO_Comandas().getCuenta(numero, idMesa, 0.0);
    }
    // Two lines are the least that yield a receipt; an account with one line or none ends here.
    if (cuenta.Lineas.size() <= 1)
        return;

    Encabezado(true);
    if (!titulo.isEmpty()) {
        objeto.linea();
        imprimeLineas(titulo, kAncho, 2, 0);
    }
    objeto.linea(QStringLiteral(" "));
    imprimeLineas(QStringLiteral("RECIBO DE PAGO"), 35, 2, 0);
    objeto.linea(QStringLiteral(" "));
    // With prefix FE and number 120 the line reads "Cancelacion factura No FE-120". It is built in
    // pieces and only finLinea closes it.
    objeto.texto(QStringLiteral("Cancelacion factura No"));
    if (!FacturaPrefijo.isEmpty()) // a number's sign blank parts it from "No"; a prefix needs its own
        objeto.texto(QLatin1Char(' ') + FacturaPrefijo + QLatin1Char('-') + QString::number(numeroFactura));
    else
        objeto.numero(static_cast<double>(numeroFactura));
    objeto.finLinea();
    objeto.linea(QStringLiteral("Fecha ") + fechaImpresa(cuenta.Fecha));
    objeto.linea(QStringLiteral(" "));

    BloqueTotales(cuenta);
    // The delivery labels follow the table id the caller names: without one they stay as stored.
    const bool domicilioPedido = Utilidades::ClasificarMesa(mesa).tipo == 2 && !mesa.trimmed().isEmpty();
    for (const PagoCuenta& pago : cuenta.Pagos) {
        if (pago.Etiqueta.isEmpty())
            continue;
        // The label is changed in a copy, so the account keeps its stored wording and only the
        // paper differs.
        QString etiqueta = pago.Etiqueta;
        if (domicilioPedido && etiqueta.contains(QStringLiteral("propina"), Qt::CaseInsensitive))
            etiqueta.replace(QStringLiteral("propina"), QStringLiteral("domicilio"));
        LineaValor(etiqueta, pago.Valor);
    }
    // The change is printed only together with cash received; a payment without cash shows neither
    // line.
    if (cuenta.Efectivo > 0.0) {
        objeto.linea(QStringLiteral(" "));
        LineaValor(QStringLiteral("Efectivo Recibido"), cuenta.Efectivo);
        LineaValor(QStringLiteral("Cambio Entregado"), cuenta.Cambio);
    }

    const DatosTercero& cliente = cuenta.Cliente;
    if (cliente.idTercero > 0) {
        objeto.linea(regla());
        // This test uses the table stored in the account, not the parameter that governs the
        // payment labels. An account stored under a delivery table therefore gets its delivery
        // block even when the caller passes no table id.
        if (Utilidades::ClasificarMesa(cuenta.Mesa).tipo == 2) {
            objeto.setNegrita(true);
            objeto.linea(QStringLiteral("DATOS DOMICILIO"));
            objeto.setNegrita(false);
            objeto.linea(QStringLiteral("Nombre: ") + cliente.nombre);
            objeto.linea(QStringLiteral("Direccion: ") + cliente.Direccion);
            objeto.linea(QStringLiteral("Telefono: ") + cliente.Telefono1);
        } else {
            DatosTerceroFactura(cliente, cliente.cliente);
        }
    }
    if (!PieFactura.isEmpty()) {
        objeto.linea();
        imprimeLineas(PieFactura, 35, 2, 0);
    }
    objeto.linea(QStringLiteral(" "));
    InfoBrivanta();
    for (int i = 0; i < 10; ++i)
        objeto.linea(QStringLiteral(" "));
    TerminarDocumento();
}

// Number and date are printed just as the caller wrote them, while the amount and the name come
// from the account that is looked up. The account is loaded before the printer is checked, so the
// lookup runs even when nothing can be printed.
void imprimir::ReciboVentaCredito(const QString& numeroFactura, const QString& fecha)
{
    // Surrounding blanks are dropped for the lookup only. A text that is not a whole number
    // becomes 0 here.
    qint64 numero = numeroFactura.trimmed().toLongLong();
    DatosCuenta cuenta;
    const QDate dia = Utilidades::LeerFecha(fecha);
    // The days are compared as dates, not as texts, so two spellings of one day count as equal.
    // The current system day reads the order store and other days the history; an unreadable date
    // differs from a valid system date and goes to the history too.
    if (dia != Utilidades::LeerFecha(FechaSistema)) {
        if (!FuentesFactura::historia())
            return;
        cuenta = FuentesFactura::historia()(numero, QString(), fecha);
    } else {
        QString idMesa;
        cuenta = DAO_Comandas().getCuenta(numero, idMesa, 0.0);
    }
    if (!ImpresoraDisponible())
        return;
    ObjetoImpresora& objeto = impresora();
    SeleccionarImpresora(BuscarImpresora(QStringLiteral("Factura")));
    objeto.setTamano(10);
    objeto.setNombreFuente(QStringLiteral("Courier 14 CPI"));

    Encabezado(true);
    objeto.linea();
    imprimeLineas(QStringLiteral("CANCELACION DE CUENTA"), kAncho, 2, 0);
    objeto.linea();
    objeto.linea(regla());
    objeto.linea(QStringLiteral("FACTURA No. ") + numeroFactura);
    objeto.linea(QStringLiteral("FECHA FACTURA ") + fecha);
    objeto.linea(QStringLiteral("Valor: ") + NumeroTexto::escribir(cuenta.Total, 0));
    objeto.linea(QStringLiteral("A NOMBRE DE:"));
    imprimeLineas(cuenta.Cliente.nombre, kAncho, 0, 0);
    objeto.linea(regla());
    // Leaves room to sign above the underscore rule that follows.
    for (int i = 0; i < 3; ++i)
        objeto.linea();
    objeto.linea(Regla(QLatin1Char('_'), 35));
    objeto.linea(QStringLiteral("CC:"));
    objeto.linea(regla());
    objeto.linea(QStringLiteral("RESPONSABLE:"));
    objeto.linea(UsuarioActual.nombre().toUpper());
    objeto.linea();
    InfoBrivanta();
    TerminarDocumento();
}
