/*
 * Connects the order store's print requests to the printing code. Kitchen tickets draw their data
 * from an OrigenComandas, a set of callbacks over the order DAOs, while bills, remission documents
 * and vouchers go straight to imprimir. A cancellation works in two stages: the lines are read
 * during the call and printed when the returned function runs. Bills, remissions and vouchers
 * catch ErrorImpresion, discard the unfinished document and warn; the kitchen tickets let it pass
 * to their caller.
 */
#include "printing/ImpresionEstacion.h"

#include "foundation/base/ModuleMsg.h"
#include "foundation/base/Utilidades.h"
#include "orders/DAO_Acompanamientos.h"
#include "orders/DAO_Comandas.h"
#include "printing/ErrorImpresion.h"
#include "printing/ObjetoImpresora.h"
#include "printing/imprimir.h"
#include "settings/VariablesGlobales.h"
#include "users/clsUsuario.h"

#include <memory>

namespace
{
TituloPedido tituloDe(const QString& idMesa)
{
    const Utilidades::ClaseMesa clase = Utilidades::ClasificarMesa(idMesa);
    return imprimir::TituloPedidoDe(idMesa, clase.tipo, clase.numero);
}
} // namespace

// Nothing is queried here: each callback creates its DAO and reads or writes when it is invoked.
// The account data is captured by value, so the result may outlive this call.
OrigenComandas ImpresionEstacion::origenDe(const QString& idMesa, qint64 idFactura, bool remoto)
{
    OrigenComandas origen;
    origen.acompanamientos = [=](const QString& area) {
        return DAO_Acompanamientos().getAcompanamientosComanda(idMesa, idFactura, area, false, remoto);
    };
    origen.lineas = [=](const QString& area) {
        return DAO_Comandas().getLineasComanda(area, idMesa, idFactura, remoto);
    };
    origen.anuladas = [=](const QString& area) { return DAO_Comandas().getLineasAnuladas(area, idMesa, idFactura); };
    origen.consecutivo = [] { return DAO_Comandas().consecutivo(); };
    origen.desmarcar = [](int idComanda) { DAO_Comandas().DesmarcarImpresionComanda(idComanda); };
    origen.restaurar = [](const QList<int>& ids, const QString& marca) {
        DAO_Comandas().RestaurarMarcaImpresion(QList<qint64>(ids.cbegin(), ids.cend()), marca);
    };
    origen.marca = remoto ? QStringLiteral("C") : QStringLiteral("X");
    origen.acompanamientosDe = [](const QList<int>& ids) {
        QHash<int, QStringList> r;
        // The DAO works with qint64 ids and the tickets with int, so ids are widened on the way in
        // and the keys narrowed on the way back.
        const QHash<qint64, QStringList> rotulos =
            DAO_Acompanamientos().rotulosDe(QList<qint64>(ids.cbegin(), ids.cend()));
        for (auto it = rotulos.cbegin(); it != rotulos.cend(); ++it)
            r.insert(static_cast<int>(it.key()), it.value());
        return r;
    };
    return origen;
}

void ImpresionEstacion::ComandaFactura(const QString& idMesa, const QString& mesero, qint64 idFactura, bool remoto)
{
    imprimir().ComandasCocina({tituloDe(idMesa), mesero}, origenDe(idMesa, idFactura, remoto));
}

// The waiter and remote arguments are ignored. The returned function is meant to run once, since
// printing uses up the lines it holds.
std::function<void()> ImpresionEstacion::EliminaComandaFactura(const QString& idMesa, const QString&,
                                                                qint64 idFactura, bool)
{
    // Each area's deleted lines and their side dishes are read now, in the order the ticket asks
    // for them, and handed over as read when it prints: by then they are no longer stored.
    const OrigenComandas almacen = origenDe(idMesa, idFactura, false);
    // Shared because std::function may be copied: all copies then draw from the same queue of
    // lists, one per area.
    auto leidas = std::make_shared<QList<QList<LineaComanda>>>();
    QList<int> ids;
    for (const ImpresoraArea& ruta : ImpresorasArea) {
        leidas->append(almacen.anuladas(ruta.Area));
        // Starts at 1, so the first element of an area's list adds no id: a list of three gives
        // the ids of the second and third, and an empty list gives none.
        for (int i = 1; i < leidas->last().size(); ++i)
            ids << static_cast<int>(leidas->last()[i].idComanda);
    }
    const QHash<int, QStringList> acompanamientos = almacen.acompanamientosDe(ids);
    // The cancellation ticket names who deleted the lines: the logged-in user, not the waiter.
    const PedidoCocina pedido{tituloDe(idMesa), UsuarioActual.nombre()};
    return [pedido, leidas, acompanamientos, consecutivo = almacen.consecutivo] {
        OrigenComandas origen;
        // The area name is ignored and lists are handed out by position: the first request gets
        // the first area of ImpresorasArea, the second the next. Asking twice for one area would
        // shift all later ones; once the queue is empty, an empty list is returned.
        origen.anuladas = [leidas](const QString&) {
            return leidas->isEmpty() ? QList<LineaComanda>() : leidas->takeFirst();
        };
        origen.consecutivo = consecutivo;
        origen.marca = QStringLiteral("E");
        // Returns the whole map whatever ids are asked for, as it was read for all areas together.
        origen.acompanamientosDe = [acompanamientos](const QList<int>&) { return acompanamientos; };
        imprimir().AnulacionesCocina(pedido, origen);
    };
}

// Customer, delivery flag and price list are not passed on to the printout.
void ImpresionEstacion::PreFactura(const QString& idMesa, double descuento, qint64, bool, bool propina,
                                   const QString& medioPago, bool cortesia, int cupones, int)
{
    try {
        imprimir().PreFactura(idMesa, descuento, propina, medioPago, cortesia, cupones);
    } catch (const ErrorImpresion&) {
        // The bill half sent is dropped; the account stays marked as the cashier saw it printing.
        ObjetoImpresora::global().descartar();
        ModuleMsg::MensajeAdvertencia(QStringLiteral("Error al imprimir, La impresora no esta disponible"));
    }
}

// Only the table id reaches the printout; the other arguments are there to match the interface.
void ImpresionEstacion::FacturaRemision(const QString& idMesa, double, qint64, bool, bool, const QString&, bool,
                                        int, int)
{
    try {
        imprimir().FacturaRemision(idMesa);
    } catch (const ErrorImpresion&) {
        ObjetoImpresora::global().descartar();
        ModuleMsg::MensajeAdvertencia(QStringLiteral("Error al imprimir, La impresora no esta disponible"));
    }
}

namespace
{
// A voucher on a printer that fails is dropped with a warning: the deletion or the courtesy it
// documents is recorded by the order store all the same.
template <typename F>
void imprimirVale(F vale)
{
    try {
        vale();
    } catch (const ErrorImpresion&) {
        ObjetoImpresora::global().descartar();
        ModuleMsg::MensajeAdvertencia(QStringLiteral("Error al imprimir, La impresora no esta disponible"));
    }
}
} // namespace

void ImpresionEstacion::ValeCortesia(const QString& idMesa, const QString& concepto)
{
    // Capturing by reference works because imprimirVale runs the lambda before it returns.
    imprimirVale([&] { imprimir().ValeCortesia(idMesa, concepto); });
}

void ImpresionEstacion::valeAnulacion(double cantidad, const QString& producto, const QString& idMesa,
                                      const QString& mesero, const QString& horaPedido, const QString& area)
{
    imprimirVale([&] { imprimir().valeAnulacion(cantidad, producto, idMesa, mesero, horaPedido, area); });
}
