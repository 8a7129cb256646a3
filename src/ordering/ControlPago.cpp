#include "ordering/ControlPago.h"

#include "foundation/base/Dinero.h"
#include "foundation/base/ModuleMsg.h"
#include "foundation/base/Utilidades.h"
#include "foundation/db/DatabaseError.h"
#include "foundation/db/EsperaOcupada.h"
#include "foundation/db/MensajesBD.h"
#include "foundation/db/clsConnAdmin.h"
#include "ordering/DialogosPago.h"
#include "orders/DAO_Comandas.h"
#include "orders/PropinaCuenta.h"
#include "parties/cuentas/DAO_CxPg.h"
#include "parties/cuentas/DAO_Reservas.h"
#include "printing/ErrorImpresion.h"
#include "printing/imprimir.h"
#include "settings/VariablesGlobales.h"
#include "users/clsUsuario.h"

#include <algorithm>
#include <cmath>

namespace
{

const QString kMostrador = QStringLiteral("MOSTRADOR");
const QString kDomicilio = QStringLiteral("DOMICILIO");
const QString kCortesia = QStringLiteral("Cortesia");
const QString kCuentaCambiada = QStringLiteral("La cuenta fue modificada en otra estación; revísela antes de cobrar");

// The settlement was refused by the order store, which already told the cashier and undid its work.
struct LiquidacionRechazada {
};

} // namespace

void ControlPago::cargaCuenta(const CuentaPorCobrar& cuenta)
{
    m_cuenta = cuenta;
    m_cuentaPago = DatosCuenta();
    m_numeroFactura = 0;
    m_fechaPagoCredito.clear();
    m_bloqueada = false;
    m_reserva = clsReserva();
    // Whatever the host computed, an account that carries no tip is charged none.
    m_modelo.cargar(cuenta.valorCuenta,
                    PropinaCuenta::aplica(cuenta.mesa) ? std::max(cuenta.valorPropina, 0.0) : 0.0,
                    PropinaCuenta::esDomicilio(cuenta.mesa));
    if (cuenta.mesa.isEmpty()) {
        m_bloqueada = true;
        return;
    }
    if (!(cuenta.valorCuenta > 0.0) || Dinero::iguales(cuenta.valorCuenta, 0.0)) {
        m_bloqueada = true;
        ModuleMsg::MensajeAdvertencia(QStringLiteral("La cuenta no tiene valor por cobrar"),
                                      NombreEstablecimiento);
        return;
    }
    tomarAbonoReserva();
    elegirMedio(0);
}

void ControlPago::tomarAbonoReserva()
{
    try {
        m_reserva = DAO_Reservas().abonoParaMesa(m_cuenta.mesa);
    } catch (const DatabaseError& e) {
        ModuleMsg::MensajeAdvertencia(
            QStringLiteral("No se pudo leer la reserva de la mesa; su abono no se aplicó.\n") + e.text(),
            NombreEstablecimiento);
        return;
    }
    if (m_reserva.idCodigo > 0 && !(m_modelo.aplicarAbonoReserva(m_reserva.Abono) > 0.0))
        m_reserva = clsReserva();
}

void ControlPago::elegirMedio(int posicion)
{
    const PagoPanelModelo::Accion accion = m_modelo.elegirMedio(posicion);
    if (m_bloqueada)
        return;
    switch (accion) {
    case PagoPanelModelo::Accion::Cargo:
        pagoCargoTercero(m_modelo.medios()[posicion]);
        break;
    case PagoPanelModelo::Accion::Cortesia:
        convertirCortesia();
        break;
    case PagoPanelModelo::Accion::CupoCredito:
        pagoCupoCredito();
        break;
    case PagoPanelModelo::Accion::Estado:
    case PagoPanelModelo::Accion::Ninguno:
        break;
    }
}

void ControlPago::agregarMonto(double monto)
{
    if (m_bloqueada)
        return;
    if (m_modelo.medioActual().isEmpty()) {
        ModuleMsg::MensajeSimple(QStringLiteral("Antes Escoja un Medio de Pago "), NombreEstablecimiento,
                                 IconoMensaje::Ninguno);
        return;
    }
    if (!m_modelo.agregar(monto)) {
        ModuleMsg::MensajeSimple(QStringLiteral("Escriba un valor mayor que cero"), NombreEstablecimiento,
                                 IconoMensaje::Ninguno);
        return;
    }
    if (m_modelo.cubierto())
        confirmar();
}

bool ControlPago::agregarTecleado(const QString& texto)
{
    if (m_bloqueada)
        return true;
    if (m_modelo.medioActual().isEmpty()) {
        ModuleMsg::MensajeSimple(QStringLiteral("Antes Escoja un Medio de Pago "), NombreEstablecimiento,
                                 IconoMensaje::Ninguno);
        return true;
    }
    const QString rechazo = m_modelo.agregarTecleado(texto);
    if (!rechazo.isEmpty()) {
        ModuleMsg::MensajeSimple(rechazo, NombreEstablecimiento, IconoMensaje::Exclamacion);
        return false;
    }
    if (m_modelo.cubierto())
        confirmar();
    return true;
}

void ControlPago::pagoTotal()
{
    if (m_bloqueada)
        return;
    if (FacturacionLocalizador && !guardada() && !pedirLocalizador())
        return;
    m_modelo.pagoTotal();
    if (m_modelo.cubierto())
        confirmar();
}

void ControlPago::sinPropina()
{
    if (m_bloqueada)
        return;
    m_modelo.sinPropina();
    if (m_modelo.cubierto())
        confirmar();
}

bool ControlPago::propinaEditable() const
{
    return !m_bloqueada && PropinaCuenta::editable(m_cuenta.mesa);
}

void ControlPago::pedirPropina()
{
    if (!propinaEditable())
        return;
    const double escrita =
        ModuleMsg::PedirNumero(QStringLiteral("Propina"), NombreEstablecimiento, m_modelo.propina(),
                               ModuleMsg::kNumeroPesos, 0);
    if (!(escrita >= 0.0) || !std::isfinite(escrita)) {
        ModuleMsg::MensajeAdvertencia(QStringLiteral("Escriba una propina de cero o más"),
                                      NombreEstablecimiento);
        return;
    }
    const double propina = PropinaCuenta::valor(m_cuenta.mesa, 0.0, escrita);
    m_modelo.cambiarPropina(propina);
    if (alCambiarPropina)
        alCambiarPropina(propina);
    if (m_modelo.totalPagado() > 0.0 && m_modelo.cubierto())
        confirmar();
}

// Billing by locator names a new counter sale after the pager handed to the customer; an account
// already stored keeps its id, which its stored lines carry.
bool ControlPago::pedirLocalizador()
{
    const double numero =
        ModuleMsg::PedirNumero(QStringLiteral("Localizador"), NombreEstablecimiento, 0,
                               ModuleMsg::kNumeroClave, 0);
    if (!(numero > 0.0) || numero != static_cast<double>(static_cast<qint64>(numero))) {
        ModuleMsg::MensajeAdvertencia(QStringLiteral("Escriba un numero de localizador valido"));
        return false;
    }
    m_cuenta.mesa = QString::number(static_cast<qint64>(numero));
    return true;
}

void ControlPago::confirmar()
{
    switch (m_modelo.confirmacion()) {
    case PagoPanelModelo::Confirmacion::Liquidar:
        RegistrarPago();
        break;
    case PagoPanelModelo::Confirmacion::PreguntarCambio: {
        const QString texto =
            QStringLiteral("Usted esta recibiendo en Total $ ") +
            Utilidades::FormatoMoneda(m_modelo.totalPagado()) + QStringLiteral("\r\nDe un valor de    $ ") +
            Utilidades::FormatoMoneda(m_modelo.totalCobrar()) +
            QStringLiteral("\r\nY debe dar un Cambio de $ ") + Utilidades::FormatoMoneda(m_modelo.cambio());
        if (ModuleMsg::MensajeConfirmacion(texto, QStringLiteral("Confirmacion de Pago")))
            RegistrarPago();
        else
            finalizar();
        break;
    }
    case PagoPanelModelo::Confirmacion::SinCambio:
        ModuleMsg::MensajeAdvertencia(QStringLiteral("Este Medio de pago no Permite Cambio "));
        finalizar();
        break;
    case PagoPanelModelo::Confirmacion::Pendiente:
        break;
    }
}

bool ControlPago::numerarCuentaNueva()
{
    // A new counter sale or delivery takes its number when it is first stored, paid at once as when
    // it is saved: under the shared text id two stations' accounts would mix, and a delivery's charge
    // would be received, printed and counted as a tip. The store tells the cashier when the ids are
    // used up.
    if (m_cuenta.mesa == kMostrador) {
        const QString siguiente = DAO_Comandas().getMesaMostradorSiguiente();
        if (siguiente.isEmpty())
            return false;
        m_cuenta.mesa = siguiente;
    } else if (m_cuenta.mesa == kDomicilio) {
        const int siguiente = DAO_Comandas().getMesaDomicilioSiguiente();
        if (siguiente <= 0)
            return false;
        m_cuenta.mesa = QString::number(siguiente);
    }
    return true;
}

bool ControlPago::guardada() const
{
    return std::any_of(m_cuenta.pedido.begin(), m_cuenta.pedido.end(),
                       [](const clsComandas& l) { return l.id() != 0; });
}

bool ControlPago::grabarPedido(bool cortesia)
{
    // 0 keeps the persons already stored; an account sold for the first time here served one
    // person, while an account given away as a courtesy counts nobody.
    QList<clsAcompanamientos> adicionales = m_cuenta.adicionales;
    try {
        DAO_Comandas().setCuentaMesa(m_cuenta.pedido, m_cuenta.mesa, adicionales, m_cuenta.idTercero,
                                     guardada() || cortesia ? 0 : 1, m_cuenta.idRecomendador, false,
                                     m_cuenta.cargadas ? &*m_cuenta.cargadas : nullptr);
    } catch (const CuentaModificada& e) {
        // Another station changed or settled the account: only the stored one can be collected.
        cuentaModificada(e.text());
        return false;
    } catch (const CuentaSobreTope& e) {
        // Nothing was written: the account stays open as it was stored.
        ModuleMsg::MensajeAdvertencia(e.text(), NombreEstablecimiento);
        return false;
    } catch (const FechaTrabajoCambiada& e) {
        // Nothing was written; the payment can be started again on the new day.
        ModuleMsg::MensajeAdvertencia(e.text(), NombreEstablecimiento);
        return false;
    } catch (const DatabaseError& e) {
        if (e.esOcupada() || e.esSinDisco()) {
            // Only the wait ran out, or the disk held the write back: the account is as it was and
            // the payment can be tried again.
            ModuleMsg::MensajeAdvertencia(e.text() + QStringLiteral("\nLa cuenta sigue abierta."),
                                          NombreEstablecimiento);
            return false;
        }
        cuentaModificada(QStringLiteral("No se pudo grabar la cuenta; revísela antes de cobrar.\n") + e.text());
        return false;
    }
    return true;
}

void ControlPago::cuentaModificada(const QString& texto)
{
    // The order as saved (or as another station left it) is what must be collected now: the lines
    // this panel holds could only save it wrong again.
    m_bloqueada = true;
    if (!texto.isEmpty())
        ModuleMsg::MensajeAdvertencia(texto, NombreEstablecimiento);
    if (alRecargar)
        alRecargar();
}

qint64 ControlPago::RegistrarPago(const std::function<void(qint64)>& asiento)
{
    if (m_bloqueada || !numerarCuentaNueva())
        return 0;
    const EsperaOcupada::Motivo motivo(QStringLiteral("cobrar la mesa ") + m_cuenta.mesa);
    if (!grabarPedido())
        return 0;

    DAO_Comandas dao;
    qint64 numero = 0;
    QString mesa = m_cuenta.mesa;
    m_cuentaPago = dao.getCuenta(numero, mesa, m_cuenta.valorDescuento);
    if (m_cuentaPago.Lineas.size() < 2 || !Dinero::iguales(m_cuentaPago.Total, m_cuenta.valorCuenta)) {
        // Settled by another station since this panel saved it: say with which invoice.
        QList<qint64> ids;
        for (const clsComandas& l : m_cuenta.pedido)
            ids << l.id();
        const qint64 otra = m_cuentaPago.Lineas.size() < 2 ? dao.facturaDeLineas(ids) : 0;
        cuentaModificada(otra > 0 ? CuentaModificada::mensaje(m_cuenta.mesa, otra) : kCuentaCambiada);
        return 0;
    }
    m_cuentaPago.Pagos = m_modelo.pagosLiquidacion();
    if (m_cuentaPago.Pagos.isEmpty())
        m_cuentaPago.Pagos = {PagoCuenta()};
    if (m_modelo.hayEfectivo())
        m_cuentaPago.Cambio = m_modelo.cambio();
    m_cuentaPago.PagadoPropina = m_modelo.propina();
    m_cuentaPago.Descuento = m_cuenta.valorDescuento;
    m_cuentaPago.PorcentajeDescuento = m_cuenta.porcentajeDescuento;
    if (m_cuentaPago.Cliente.idTercero == 0)
        m_cuentaPago.Cliente.idTercero = static_cast<int>(m_cuenta.idTercero);

    const VigiaDisco disco;
    m_numeroFactura = liquidar(asiento);
    if (m_numeroFactura < 1) {
        // The store (or liquidar) already told the cashier why; one message is enough.
        m_numeroFactura = 0;
        cuentaModificada(QString());
        return 0;
    }

    const double devolver = m_reserva.Abono - m_modelo.abonoReserva();
    if (m_reserva.idCodigo > 0 && devolver > 0.0 && !Dinero::iguales(devolver, 0.0))
        ModuleMsg::MensajeSimple(QStringLiteral("Devuelva al cliente $ ") + Utilidades::FormatoMoneda(devolver) +
                                     QStringLiteral(" del abono de la reserva"),
                                 NombreEstablecimiento, IconoMensaje::Informacion);

    // Printing comes after the commit: a printer fault never undoes a settlement, and the panel is
    // done with the account all the same.
    try {
        imprimirDocumentos();
    } catch (const ErrorImpresion& e) {
        ModuleMsg::MensajeAdvertencia(
            QStringLiteral("La factura %1 quedó registrada, pero no se pudo imprimir: ")
                    .arg(m_numeroFactura) +
                e.texto(),
            NombreEstablecimiento);
    }
    // The settlement is made: printed as any other, and then the disk's failure told.
    if (disco.fallo())
        ModuleMsg::MensajeAdvertencia(
            MensajesBD::hechoSinDisco(QStringLiteral("La factura %1 quedó registrada").arg(m_numeroFactura)),
            NombreEstablecimiento);
    finalizar();
    return m_numeroFactura;
}

qint64 ControlPago::liquidar(const std::function<void(qint64)>& asiento)
{
    const DatosCuenta base = m_cuentaPago;
    qint64 numero = 0;
    try {
        // The invoice and what is posted for it are stored both or neither.
        ConexionBD->enTransaccion([&] {
            m_cuentaPago = base;
            numero = DAO_Comandas().CancelarCuenta(m_cuentaPago,
                                                   m_cuenta.cargadas ? &*m_cuenta.cargadas : nullptr);
            if (numero < 1)
                throw LiquidacionRechazada();
            if (asiento)
                asiento(numero);
            // The deposit is spent with the invoice it paid, or not at all.
            if (m_reserva.idCodigo > 0)
                DAO_Reservas().AplicarAbono(m_reserva.idCodigo, numero, m_reserva.Abono, m_modelo.abonoReserva());
        });
    } catch (const LiquidacionRechazada&) {
        return 0;
    } catch (const DatabaseError& e) {
        ModuleMsg::MensajeAdvertencia(
            QStringLiteral("No se pudo registrar el pago; la cuenta sigue abierta.\n") + e.text(),
            NombreEstablecimiento);
        return 0;
    }
    return numero;
}

void ControlPago::imprimirDocumentos()
{
    if (m_modelo.medioActual() == kCortesia || ImprimirAlGrabar == QStringLiteral("Aplica")) {
        for (int i = 0; i < NumeroCopiasFacturas; ++i)
            imprimirFactura(m_numeroFactura);
    }
    if (PreguntarCopiaFactura &&
        ModuleMsg::MensajeSimple(QStringLiteral("Desea Imprimir una copia de la Factura"),
                                 NombreEstablecimiento, IconoMensaje::Pregunta,
                                 BotonesMensaje::SiNo) == RespuestaMensaje::Si)
        imprimirFactura(m_numeroFactura);
    if (ImprimirReciboPago)
        imprimir().Recibo(m_numeroFactura, m_cuenta.mesa, QString(), QString());
}

void ControlPago::imprimirFactura(qint64 numero)
{
    imprimir().Factura(numero, m_cuenta.mesa, QString(), QString(), QString(), m_fechaPagoCredito);
}

void ControlPago::finalizar()
{
    if (alFinalizar)
        alFinalizar();
}

void ControlPago::pagoCargoTercero(const MedioPago& medio)
{
    QString fecha;
    const bool cliente =
        medio.Usuario.split(QLatin1Char(',')).value(0).trimmed() == QStringLiteral("CLIENTE");
    const qint64 tercero = cliente ? m_dialogos.clienteCredito(fecha) : m_dialogos.empleado(medio.Usuario);
    if (tercero <= 0) {
        ModuleMsg::MensajeSimple(QStringLiteral("Registro no realizado"),
                                 QStringLiteral("Registro de Factura"), IconoMensaje::Exclamacion);
        finalizar();
        return;
    }
    m_cuenta.idTercero = tercero;
    m_fechaPagoCredito = FechaPagoCreditoVentas ? fecha : QString();
    const bool cortesia = m_modelo.medioActual() == kCortesia;
    const QString concepto =
        cortesia ? QStringLiteral("Cortesia Factura N° ") : QStringLiteral("Consumo Factura N° ");
    const QString fechaAsiento = cortesia ? QString() : m_fechaPagoCredito;

    // Only what this method pays is charged: amounts already paid in other methods are not owed.
    const double cargo = m_modelo.pagoTotal();
    if (cargo > 0.0) {
        RegistrarPago([&](qint64 factura) {
            const QString numero = QString::number(factura);
            if (!DAO_CxPg().RegistrarDebito(static_cast<int>(tercero), UsuarioActual.nombre(), cargo,
                                            concepto + numero, QStringLiteral("ND"), numero, 0, fechaAsiento))
                throw DatabaseError(0, QStringLiteral("No se registró la cuenta por cobrar de la factura ") +
                                           numero);
        });
    } else if (m_modelo.cubierto()) {
        confirmar();
    }
    m_cuenta.idTercero = 0;
}

void ControlPago::pagoCupoCredito()
{
    QString fecha;
    QString cuentaPrePago;
    // The balance must cover what this method pays, the rest of the account.
    const qint64 tercero = m_dialogos.prePago(m_modelo.saldo(), fecha, cuentaPrePago);
    m_fechaPagoCredito = FechaPagoCreditoVentas ? fecha : QString();
    if (tercero <= 0) {
        ModuleMsg::MensajeSimple(QStringLiteral("Registro no realizado"), NombreEstablecimiento,
                                 IconoMensaje::Critico);
        return;
    }
    const double cargo = m_modelo.pagoTotal();
    if (!cuentaPrePago.isEmpty()) {
        // Paid from a prepaid account: the account is charged, the invoice keeps its own customer.
        m_fechaPagoCredito.clear();
        if (cargo > 0.0) {
            RegistrarPago([&](qint64 factura) {
                if (!DAO_CxPg().ConsumirPrePago(cuentaPrePago, cargo, QString::number(factura)))
                    throw DatabaseError(0, QStringLiteral("El saldo prepago de la cuenta ") + cuentaPrePago +
                                               QStringLiteral(" no cubre el valor de la venta"));
            });
        } else if (m_modelo.cubierto()) {
            confirmar();
        }
        return;
    }
    m_cuenta.idTercero = tercero;
    if (cargo > 0.0) {
        RegistrarPago([&](qint64 factura) {
            const QString numero = QString::number(factura);
            if (!DAO_CxPg().RegistrarDebito(static_cast<int>(tercero), UsuarioActual.nombre(), cargo,
                                            QStringLiteral("Pago por abono Factura ") + numero,
                                            QStringLiteral("ND"), numero, 0, m_fechaPagoCredito))
                throw DatabaseError(0, QStringLiteral("No se registró la cuenta por cobrar de la factura ") +
                                           numero);
        });
    } else if (m_modelo.cubierto()) {
        confirmar();
    }
}

void ControlPago::convertirCortesia()
{
    const QString concepto = m_dialogos.conceptoCortesia();
    if (concepto.isEmpty())
        return; // closed without a choice: the account stays as it is
    if (m_cuenta.mesa == kMostrador && (!numerarCuentaNueva() || !grabarPedido(true)))
        return;
    const VigiaDisco disco;
    try {
        DAO_Comandas().ConvertirCortesia(m_cuenta.mesa, concepto, 0);
    } catch (const DatabaseError& e) {
        // Nothing was converted: the account stays open on the panel.
        ModuleMsg::MensajeAdvertencia(QStringLiteral("No se pudo registrar la cortesía.\n") + e.text(),
                                      NombreEstablecimiento);
        return;
    }
    if (disco.fallo())
        ModuleMsg::MensajeAdvertencia(MensajesBD::hechoSinDisco(QStringLiteral("La cortesía quedó registrada")),
                                      NombreEstablecimiento);
    finalizar();
}
