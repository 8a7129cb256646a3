// The sales invoice of a settled account, on the roll or as a letter-size workbook.
#include "printing/imprimir.h"

#include "foundation/base/ModuleMsg.h"
#include "foundation/base/Utilidades.h"
#include "orders/DAO_Comandas.h"
#include "orders/DAO_Correcciones.h"
#include "printing/FuentesFactura.h"
#include "printing/ObjetoImpresora.h"
#include "settings/VariablesGlobales.h"

#include <cmath>

namespace
{
constexpr int kAncho = 40;

QString regla()
{
    return imprimir::Regla(QLatin1Char('='), 35);
}
} // namespace

// Works on a copy because the other overload may overwrite the title. The copy is a non-const
// QString, and that is what makes the call below pick the other overload instead of recursing;
// this caller does not see the changed title.
void imprimir::Factura(qint64 numeroFactura, const QString& mesa, const QString& fecha, const QString& titulo,
                       const QString& observaciones, const QString& fechaPagoCredito)
{
    QString titular = titulo;
    Factura(numeroFactura, mesa, fecha, titular, observaciones, fechaPagoCredito);
}

// Loads one DatosCuenta from the history, the current accounts or the annulled ones, then sends it
// either to a workbook or to the roll. titulo is also an output: for an annulled invoice it is
// replaced, and the caller's variable changes with it.
void imprimir::Factura(qint64 numeroFactura, const QString& mesa, const QString& fecha, QString& titulo,
                       const QString& observaciones, const QString& fechaPagoCredito)
{
    // A date selects the history; an empty one means the invoice is among the current accounts.
    const bool historia = !fecha.isEmpty();
    // The number shown on the roll can differ from the one used to search. With server numbering a
    // current invoice prints the server's number, while lookups and the workbook keep
    // numeroFactura.
    qint64 mostrado = numeroFactura;
    if (!historia && NumeracionServer)
        mostrado = DAO_Comandas().getIdComandServer(numeroFactura);
    if (!ImpresoraDisponible())
        return;
    SeleccionarImpresora(BuscarImpresora(QStringLiteral("Factura")));

    // The record is read into copies: the caller's table id stays as it was, so that the next copy or
    // the payment receipt of the same settlement finds the same account.
    DatosCuenta cuenta;
    if (historia) {
        // The history reader is a callable that may not be set; without it an invoice from the
        // history cannot be loaded and nothing is printed.
        if (!FuentesFactura::historia())
            return;
        cuenta = FuentesFactura::historia()(numeroFactura, mesa, fecha);
    } else {
        qint64 numero = numeroFactura;
        QString idMesa = mesa;
        cuenta = DAO_Comandas().getCuenta(numero, idMesa, 0.0);
        // Less than half a cent counts as zero, which absorbs floating-point residue: 0.004 leads
        // to the annulled record, 0.01 does not.
        if (std::fabs(cuenta.Total) < 0.005) {
            cuenta = DAO_Correcciones().getCuentaAnulada(numeroFactura, true);
            titulo = QStringLiteral("FACTURA ANULADA");
        }
    }
    // An account without a table id is taken as not found. This guards both the workbook and the
    // roll, whichever source supplied the record.
    if (cuenta.Mesa.isEmpty())
        return;

    // Both letter formats take the workbook route and return before any roll line is sent; the
    // boolean passed on tells "carta" from "media carta".
    if (TamanoFactura == QStringLiteral("carta") || TamanoFactura == QStringLiteral("media carta")) {
        const QString ruta = FuentesFactura::libro()
                                 ? FuentesFactura::libro()(numeroFactura, historia, cuenta.Cliente.nombre,
                                                           TamanoFactura == QStringLiteral("carta"), fecha)
                                 : QString();
        // An empty path covers two cases, no workbook builder set and a builder that returned
        // nothing, and both end in the same warning.
        if (ruta.isEmpty())
            ModuleMsg::MensajeAdvertencia(
                QStringLiteral("No se pudo preparar la factura %1 para imprimirla").arg(numeroFactura));
        else
            Utilidades::ImprimirArchivo(ruta);
        return;
    }

    ObjetoImpresora& objeto = impresora();
    objeto.setTamano(10);
    objeto.setNombreFuente(QStringLiteral("Courier 14 CPI"));
    // The header goes without its date line because the invoice prints the account's own date
    // further down.
    Encabezado(false);
    if (!titulo.isEmpty()) {
        objeto.linea();
        imprimeLineas(titulo, kAncho, 2, 0);
    }
    // Wrapped and centred over 35 characters, the length of the rules, not over the 40 of the
    // title.
    imprimeLineas(EncabezadoFactura, 35, 2, 0);
    if (!cuenta.Credito.isEmpty()) {
        imprimeLineas(cuenta.Credito.toUpper(), kAncho, 2, 0);
        objeto.linea(QStringLiteral(" "));
    }
    // With a prefix the number is joined as text, so prefix F and number 120 give "F-120"; without
    // one it goes through the printer's number output.
    if (!FacturaPrefijo.isEmpty()) {
        objeto.linea(NombreFacturaCerrada + QStringLiteral(" No ") + FacturaPrefijo + QLatin1Char('-') +
                     QString::number(mostrado));
    } else {
        objeto.texto(NombreFacturaCerrada + QStringLiteral(" No"));
        objeto.numero(static_cast<double>(mostrado));
        objeto.finLinea();
    }

    // Type 1 is a table and type 2 a delivery; any other type is a counter account, shown as
    // counter number or as turn depending on the settings.
    const Utilidades::ClaseMesa clase = Utilidades::ClasificarMesa(cuenta.Mesa);
    const bool domicilio = clase.tipo == 2;
    if (clase.tipo == 1) {
        objeto.texto(QStringLiteral("Mesa ") + cuenta.Mesa);
    } else if (domicilio) {
        objeto.texto(QStringLiteral("Domicilio "));
        objeto.numero(static_cast<double>(clase.numero));
    } else if (!ImprimirTurno && NumeroMesaFactura) {
        objeto.texto(QStringLiteral("Mostrador "));
        objeto.numero(static_cast<double>(clase.numero));
    } else {
        // Turns count from the first counter account.
        objeto.texto(QStringLiteral("Turno "));
        // An account with number 2 is therefore turn 1.
        objeto.numero(static_cast<double>(clase.numero - 1));
    }
    objeto.finLinea();
    const QDate dia = Utilidades::LeerFecha(cuenta.Fecha);
    objeto.linea(QStringLiteral("Fecha ") + (dia.isValid() ? dia.toString(QStringLiteral("dd/MM/yyyy")) : cuenta.Fecha) +
                 (HoraFactura ? QStringLiteral(" Hora ") + cuenta.Hora : QString()));
    if (NombreMeseroFactura)
        objeto.linea(ImprimirTurno ? cuenta.Mesero : TituloVendedor + QStringLiteral("  ") + cuenta.Mesero);

    LineasCuenta(cuenta.Lineas, false);
    // Without a discount the subtotal is left out. The discount changes sign for printing: 5000 in
    // the record shows as a deduction of 5000.
    if (cuenta.Descuento != 0.0) {
        LineaValor(QStringLiteral("SUB TOTAL"), cuenta.SubTotal);
        LineaValor(QStringLiteral("Descuento en Ventas "), -cuenta.Descuento);
    }
    BloqueTotales(cuenta);
    for (const PagoCuenta& pago : cuenta.Pagos) {
        // Payments without a label are skipped in the list. The total paid below does not depend
        // on this loop, since it comes from the account's own fields.
        if (pago.Etiqueta.isEmpty())
            continue;
        QString etiqueta = pago.Etiqueta;
        if (domicilio && etiqueta.contains(QStringLiteral("propina"), Qt::CaseInsensitive))
            etiqueta.replace(QStringLiteral("propina"), QStringLiteral("domicilio"));
        LineaValor(etiqueta, pago.Valor);
    }
    // The sales part decides whether the line appears, and the tip is added to it: 20000 in sales
    // and 2000 in tips give 22000.
    if (cuenta.PagadoVentas != 0.0) {
        objeto.linea();
        LineaValor(QStringLiteral("TOTAL PAGADO"), cuenta.PagadoPropina + cuenta.PagadoVentas);
    }
    if (cuenta.Efectivo > 0.0) {
        objeto.linea(regla());
        LineaValor(QStringLiteral("Efectivo Recibido"), cuenta.Efectivo);
        LineaValor(QStringLiteral("Cambio Entregado"), cuenta.Cambio);
    }

    // The party block reads Recomendador, and an id of zero or less means there is none.
    // Deliveries show contact and address; other accounts use the tax layout, which also needs a
    // field of Cliente.
    const DatosTercero& tercero = cuenta.Recomendador;
    if (tercero.idTercero > 0) {
        objeto.linea(regla());
        if (domicilio) {
            objeto.setNegrita(true);
            objeto.linea(QStringLiteral("DATOS DOMICILIO"));
            objeto.setNegrita(false);
            objeto.linea(QStringLiteral("Nombre: ") + tercero.nombre);
            imprimeLineas(QStringLiteral("Direccion: ") + tercero.Direccion, kAncho, 0, 0);
            objeto.linea(QStringLiteral("Telefono: ") + tercero.Telefono1);
        } else {
            DatosTerceroFactura(tercero, cuenta.Cliente.cliente);
        }
    }
    // Lines to be filled in by hand, for an account whose client has no name.
    if (cuenta.Cliente.nombre.isEmpty() && ImprimieEspacioClienteCuenta) {
        objeto.linea(QStringLiteral(" "));
        objeto.linea(QStringLiteral("NOMBRE: _____________________________"));
        objeto.linea(QStringLiteral("CEDULA: _____________________________"));
        objeto.linea(QStringLiteral("DIRECCION: __________________________"));
    }

    PieFiscal();
    // Deliveries leave out the tip notice even when both settings are on.
    if (ImprimieLeyendaPropinaCuenta && Propina && !domicilio)
        LeyendaPropina();
    if (!PieFactura.trimmed().isEmpty()) {
        objeto.linea();
        imprimeLineas(PieFactura, 35, 2, 0);
    }
    if (!observaciones.isEmpty()) {
        objeto.linea();
        imprimeLineas(observaciones, 35, 2, 0);
    }
    if (PermanenciaFactura)
        objeto.linea(QStringLiteral("Permanencia  ") + QString::number(cuenta.Permanencia) +
                     QStringLiteral("  Minutos "));
    if (PersonasFactura)
        objeto.linea(QStringLiteral("Personas ") + QString::number(cuenta.Personas));
    // The limit stored in the account wins; the date given by the caller is used when the account
    // has none.
    if (!cuenta.FechaLimitePago.isEmpty() || !fechaPagoCredito.isEmpty())
        objeto.linea(QStringLiteral("Fecha para pago ") +
                     (cuenta.FechaLimitePago.isEmpty() ? fechaPagoCredito : cuenta.FechaLimitePago));
    InfoBrivanta();
    // Extra lines move the paper on past the closing block before the document ends.
    for (int i = 0; i < 10; ++i)
        objeto.linea(QStringLiteral(" "));
    TerminarDocumento();
}
