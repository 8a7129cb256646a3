#include "ordering/ComandosCuenta.h"

#include "catalogue/CatalogoVenta.h"
#include "foundation/base/Dinero.h"
#include "foundation/base/ModuleMsg.h"
#include "foundation/base/Utilidades.h"
#include "foundation/db/DatabaseError.h"
#include "foundation/db/EsperaOcupada.h"
#include "foundation/db/MensajesBD.h"
#include "foundation/db/clsConnAdmin.h"
#include "ordering/DialogosPedido.h"
#include "ordering/PedidoModelo.h"
#include "orders/DAO_Comandas.h"
#include "orders/DescuentoCuenta.h"
#include "parties/DAO_Terceros.h"
#include "printing/ErrorImpresion.h"
#include "printing/ObjetoImpresora.h"
#include "printing/imprimir.h"
#include "settings/VariablesGlobales.h"

#include <algorithm>
#include <cmath>

namespace
{

const QString kDomicilio = QStringLiteral("DOMICILIO");

void avisar(const QString& texto)
{
    ModuleMsg::MensajeAdvertencia(texto, NombreEstablecimiento);
}

// The party of a dialog's choice as the account keeps it.
DatosTercero parteDe(const DialogosPedido::Tercero& elegido)
{
    DatosTercero t = DAO_Terceros().getTercero(static_cast<int>(elegido.id));
    t.idTercero = static_cast<int>(elegido.id);
    if (t.nombre.isEmpty())
        t.nombre = elegido.nombre;
    return t;
}

} // namespace

bool ComandosCuenta::guardar(const std::function<void(QList<clsComandas>&)>& escribir, qint64 empleado)
{
    const std::optional<QList<clsComandas>> lineas = m_pedido.ConvertirPedido(empleado);
    if (!lineas)
        return false; // the error was shown; the grid stays and nothing is written
    QList<clsComandas> pedido = *lineas;
    const VigiaDisco disco;
    try {
        escribir(pedido);
    } catch (const CuentaModificada& e) {
        // Another station's work on the account stands: the screen shows the stored account.
        if (alRecargar)
            alRecargar();
        avisar(e.text());
        return false;
    } catch (const CuentaSobreTope& e) {
        // Nothing was written and the lines stay on screen, to be lowered or removed before saving again.
        avisar(e.text());
        return false;
    } catch (const FechaTrabajoCambiada& e) {
        // The lines stay on screen: saved again, they go to the new day.
        avisar(e.text());
        return false;
    } catch (const DatabaseError& e) {
        if (disco.fallo()) {
            // A part was stored before the disk failed: the stored account is what stands.
            avisar(MensajesBD::hechoSinDisco(QStringLiteral("La cuenta quedó grabada")));
            if (m_pedido.mesa() != kDomicilio && alRecargar)
                alRecargar();
            return false;
        }
        avisar(QStringLiteral("No se grabó la cuenta.\n") + e.text());
        // Busy stations, or a disk that held the write back, may simply be tried again; anything
        // else means the stored account is no longer what the screen shows, and only the stored
        // one can be worked on.
        if (!e.esOcupada() && !e.esSinDisco() && m_pedido.mesa() != kDomicilio && alRecargar)
            alRecargar();
        return false;
    }
    if (disco.fallo())
        avisar(MensajesBD::hechoSinDisco(QStringLiteral("La cuenta quedó grabada")));
    if (alReiniciar)
        alReiniciar();
    return true;
}

bool ComandosCuenta::GrabarPedido()
{
    if (m_pedido.mesa().isEmpty() || m_pedido.cantidadLineas() == 0)
        return false;
    const bool domicilio = m_pedido.mesa() == kDomicilio;
    int personas = 0;
    QString medio;
    QString mesa = m_pedido.mesa();
    if (!domicilio) {
        // A dining table nobody sits at yet: none of its lines is stored.
        const bool libre = Utilidades::TipoMesa(mesa) == 1 &&
                           std::none_of(m_pedido.lineas().begin(), m_pedido.lineas().end(),
                                        [](const LineaPedido& l) { return l.guardada(); });
        if (NumeroPersonasComanda && libre)
            personas = static_cast<int>(std::lround(ModuleMsg::PedirNumero(
                QStringLiteral("Numero de personas"), QStringLiteral("Numero de personas"), 1,
                ModuleMsg::kNumeroEntero, 0)));
    } else {
        mesa = QString::number(DAO_Comandas().getMesaDomicilioSiguiente());
        medio = m_dialogos.medioPago();
    }
    const qint64 empleado = AsignarVentasAEmpleado || AsignaVentaMostrador
                                ? m_dialogos.empleado(QStringLiteral("MESERO, CAJERO"))
                                : 0;
    const EsperaOcupada::Motivo motivo(QStringLiteral("grabar la mesa ") + mesa);
    const std::optional<QList<LineaComanda>> cargadas = m_pedido.lineasCargadas();
    // Each new line is stored at the catalogue's price and state when the save is made.
    CatalogoAlGrabar catalogo;
    for (const LineaPedido& l : m_pedido.lineas())
        if (!l.guardada() && l.marcaCatalogo >= 0)
            catalogo.lecturas.insert(l.fila, {l.marcaCatalogo, l.precioBase, l.terceroPrecio});
    const bool grabada = guardar(
        [&](QList<clsComandas>& lineas) {
            DAO_Comandas dao;
            QList<clsAcompanamientos>& acompanamientos = m_pedido.acompanamientos();
            const double descuento = m_pedido.porcentajeDescuento();
            const auto grabarLineas = [&] {
                dao.setCuentaMesa(lineas, mesa, acompanamientos, m_pedido.cliente().idTercero, personas,
                                  m_pedido.recomendador().idTercero, false, cargadas ? &*cargadas : nullptr,
                                  &catalogo);
            };
            // A discount given before the account had a saved line is stored with its lines; one the
            // store holds already (perhaps changed at another station) is left as it stands.
            const auto grabar = [&] {
                if (!(descuento > 0.0)) {
                    grabarLineas();
                    return;
                }
                const QList<clsAcompanamientos> antes = acompanamientos;
                try {
                    ConexionBD->enTransaccion([&] {
                        acompanamientos = antes;
                        grabarLineas();
                        if (!(DescuentoCuenta::porcentaje(mesa) > 0.0))
                            DescuentoCuenta::dar(mesa, descuento);
                    });
                } catch (...) {
                    acompanamientos = antes; // none of the side dishes was stored
                    throw;
                }
            };
            if (medio.isEmpty()) {
                grabar();
                return;
            }
            // A delivery and its payment note are stored both or neither: one stored without the
            // note, while the screen says it was not saved, would be saved again under a new number.
            const QList<clsAcompanamientos> antes = acompanamientos;
            try {
                ConexionBD->enTransaccion([&] {
                    acompanamientos = antes;
                    grabar();
                    dao.setDetalleDomicilio(mesa, QStringLiteral("Pago en ") + medio);
                });
            } catch (...) {
                acompanamientos = antes; // none of the side dishes was stored
                throw;
            }
        },
        empleado);
    if (grabada && !catalogo.avisos.isEmpty())
        avisar(catalogo.avisos.join(QLatin1Char('\n')));
    return grabada;
}

bool ComandosCuenta::GrabarRemision()
{
    if (m_pedido.mesa().isEmpty() || m_pedido.cantidadLineas() == 0)
        return false;
    return guardar(
        [this](QList<clsComandas>& lineas) {
            QString mesa = m_pedido.mesa();
            DAO_Comandas().setRemision(mesa, lineas, m_pedido.acompanamientos(), m_pedido.cliente().idTercero,
                                       0, m_pedido.recomendador().idTercero, false);
        },
        0);
}

void ComandosCuenta::ImprimirPreCuenta()
{
    if (m_pedido.mesa().isEmpty())
        return;
    // The bill is read from the store: lines not saved yet would be missing from it.
    if (m_pedido.hayLineasNuevas()) {
        avisar(QStringLiteral("La cuenta tiene productos sin grabar: grábela antes de imprimir la cuenta."));
        return;
    }
    const bool conPropina =
        !PropinaAntesImprimir ||
        ModuleMsg::MensajeConfirmacion(QStringLiteral("¿Desea incluir la propina en la cuenta?"));
    const QString medio = MedioPagoPreCuenta ? m_dialogos.medioPago() : QString();
    const int lista = CantidadListasPrecio > 0 ? m_dialogos.listaPrecio() : 0;
    if (lista > 0) {
        imprimirEnNivel(lista, conPropina, medio);
        return;
    }
    try {
        imprimir().PreFactura(m_pedido.mesa(), m_pedido.totales().valorDescuento, conPropina, medio, false,
                              0);
    } catch (const ErrorImpresion& e) {
        avisar(QStringLiteral("No se pudo imprimir la cuenta: ") + e.texto());
    } catch (const DatabaseError& e) {
        avisar(QStringLiteral("No se pudo imprimir la cuenta.\n") + e.text());
    }
}

// The bill shows the level's prices while the stored account keeps its own: the prices are
// written, the bill printed and everything undone, whatever happens on the way; the print is
// then recorded once.
void ComandosCuenta::imprimirEnNivel(int lista, bool conPropina, const QString& medio)
{
    const QString mesa = m_pedido.mesa();
    try {
        Transaccion deshacer(*ConexionBD); // never committed
        if (!m_pedido.CambiarListaPrecio(lista))
            return;
        const std::optional<QList<clsComandas>> lineas = m_pedido.ConvertirPedido(0);
        if (!lineas)
            return;
        DAO_Comandas().setCambioPreciosComanda(mesa, *lineas, true);
        imprimir().PreFactura(mesa, m_pedido.totales().valorDescuento, conPropina, medio, false, 0);
    } catch (const ErrorImpresion& e) {
        avisar(QStringLiteral("No se pudo imprimir la cuenta: ") + e.texto());
        return;
    } catch (const DatabaseError& e) {
        avisar(QStringLiteral("No se pudo imprimir la cuenta.\n") + e.text());
        return;
    }
    DAO_Comandas().MarcarImpresion(mesa);
}

bool ComandosCuenta::AplicarDescuento()
{
    const std::optional<DialogosPedido::Descuento> elegido = m_dialogos.descuento();
    if (!elegido)
        return false;
    const double anterior = m_pedido.porcentajeDescuento();
    m_pedido.setPorcentajeDescuento(0.0);
    const double valorCuenta = m_pedido.totales().valorCuenta;
    double porcentaje = 0.0;
    if (elegido->porcentaje > 0) {
        porcentaje = elegido->porcentaje;
    } else if (elegido->valor > 0.0) {
        QString rechazo;
        if (!(valorCuenta > 0.0) || Dinero::iguales(valorCuenta, 0.0))
            rechazo = QStringLiteral("La cuenta no tiene valor para aplicarle un descuento.");
        else if (elegido->valor > valorCuenta && !Dinero::iguales(elegido->valor, valorCuenta))
            rechazo = QStringLiteral("El descuento no puede ser mayor que el valor de la cuenta.");
        if (!rechazo.isEmpty()) {
            m_pedido.setPorcentajeDescuento(anterior);
            avisar(rechazo);
            return false;
        }
        porcentaje = elegido->valor * 100.0 / valorCuenta;
    }
    // Stored with the account's saved lines at once, so that it is not lost when another table is
    // opened and every station sees it; an account with no saved line takes it with its save.
    const QString mesa = m_pedido.mesa();
    if (!mesa.isEmpty() && mesa != kDomicilio) {
        try {
            DescuentoCuenta::dar(mesa, porcentaje);
        } catch (const DatabaseError& e) {
            m_pedido.setPorcentajeDescuento(anterior);
            avisar(QStringLiteral("No se guardó el descuento.\n") + e.text());
            return false;
        }
    }
    m_pedido.setPorcentajeDescuento(porcentaje);
    return true;
}

void ComandosCuenta::AsignarCliente()
{
    if (m_pedido.mesa().isEmpty())
        return;
    const DialogosPedido::Tercero elegido = m_dialogos.cliente();
    if (elegido.nombre.isEmpty() || elegido.id == 0)
        return;
    const DatosTercero parte = parteDe(elegido);
    m_pedido.setRotuloCliente({elegido.nombre, parte.Telefono1, parte.Mail});
    m_pedido.setCliente(parte); // the customer's regime and withholding count in the totals
    try {
        DAO_Comandas().setClienteFactura(elegido.id, 0, m_pedido.mesa());
    } catch (const DatabaseError& e) {
        avisar(QStringLiteral("No se pudo asignar el cliente a la cuenta.\n") + e.text());
    }
}

void ComandosCuenta::AsignarRecomendador()
{
    if (m_pedido.mesa().isEmpty())
        return; // no account to write it to
    const DialogosPedido::Tercero elegido = m_dialogos.recomendador();
    if (elegido.nombre.isEmpty() || elegido.id == 0)
        return;
    const DatosTercero parte = parteDe(elegido);
    m_pedido.setRotuloRecomendador({elegido.nombre, parte.IdDocumento});
    m_pedido.setRecomendador(parte);
    try {
        DAO_Comandas().setRecomendadorFactura(elegido.id, 0, m_pedido.mesa());
    } catch (const DatabaseError& e) {
        avisar(QStringLiteral("No se pudo asignar el paciente a la cuenta.\n") + e.text());
    }
    if (m_pedido.totales().valorCuenta > 0.0)
        m_pedido.CalculoTotalesCuenta();
}

bool ComandosCuenta::NuevoDomicilio()
{
    const DialogosPedido::Tercero elegido = m_dialogos.clienteDomicilio();
    if (elegido.id == 0 || elegido.nombre.isEmpty())
        return false;
    m_pedido.setRotuloCliente({elegido.nombre, elegido.telefono, elegido.direccion});
    m_pedido.setMesa(kDomicilio);
    m_pedido.setCliente(parteDe(elegido)); // the delivery charge takes the tip's place
    return true;
}

void ComandosCuenta::DespacharDomicilio(int numero)
{
    try {
        DAO_Comandas().MarcarDespachadoMesa(QString::number(numero + 2000));
    } catch (const DatabaseError& e) {
        avisar(QStringLiteral("No se pudo marcar la salida del domicilio.\n") + e.text());
    }
}

int ComandosCuenta::elegirListaPrecio()
{
    return m_dialogos.listaPrecio();
}

std::optional<CuentaPorCobrar> ComandosCuenta::cuentaPorCobrar() const
{
    const std::optional<QList<clsComandas>> lineas = m_pedido.ConvertirPedido(0);
    if (!lineas)
        return std::nullopt;
    CuentaPorCobrar c;
    c.mesa = m_pedido.mesa();
    c.idTercero = m_pedido.cliente().idTercero;
    c.idRecomendador = m_pedido.recomendador().idTercero;
    c.valorDescuento = m_pedido.totales().valorDescuento;
    c.porcentajeDescuento = m_pedido.porcentajeDescuento();
    c.pedido = *lineas;
    c.cargadas = m_pedido.lineasCargadas();
    c.adicionales = m_pedido.acompanamientos();
    c.valorCuenta = m_pedido.totales().valorCuenta;
    c.valorPropina = m_pedido.totales().valorPropina;
    return c;
}

void ComandosCuenta::EnviarControlImpresora()
{
    imprimir documento;
    documento.SeleccionarImpresora(documento.BuscarImpresora(QStringLiteral("Factura")));
    ObjetoImpresora& impresora = ObjetoImpresora::global();
    if (!MarcaImpresora.isEmpty() && MarcaImpresora != QLatin1String("Bixolon")) {
        impresora.setTamano(10);
        impresora.setNombreFuente(QStringLiteral("control"));
        impresora.texto(QStringLiteral("A"));
        impresora.setNombreFuente(QStringLiteral("20 cpi"));
    } else {
        impresora.setTamano(9.5);
        impresora.setNombreFuente(QStringLiteral("FontA1x1"));
        impresora.setTamano(9.5);
        impresora.setNombreFuente(QStringLiteral("FontControl"));
        impresora.texto(QStringLiteral("A"));
    }
    documento.TerminarDocumento();
}
