/*
 * Runs the back office's printouts so that a failing printer or query ends in a message instead of
 * an exception. Each public method packs its arguments into a lambda that calls the matching
 * imprimir method, and imprimirProtegido gives that lambda a new imprimir and catches the two
 * expected error types. The document being written lives in the program-wide ObjetoImpresora,
 * which is why the error paths clean up there and not on the local object.
 */
#include "printing/ImpresionOficina.h"

#include "foundation/base/Errores.h"
#include "foundation/base/ModuleMsg.h"
#include "foundation/db/DatabaseError.h"
#include "printing/ErrorImpresion.h"
#include "printing/ObjetoImpresora.h"
#include "printing/imprimir.h"

#include <functional>

namespace
{
// Runs one printout. A printer that fails drops the half-sent document and warns; a failed read is
// shown as any database error. Either way the caller carries on.
void imprimirProtegido(const QString& procedimiento, const std::function<void(imprimir&)>& impresion)
{
    // Just these two types are caught; an exception of another type still goes up to the caller.
    try {
        imprimir documento;
        impresion(documento);
    } catch (const ErrorImpresion&) {
        // The pending document outlives `documento`, so it is dropped here; left in place, the
        // next printout would go on writing after the half-finished one. With nothing pending this
        // does nothing.
        ObjetoImpresora::global().descartar();
        ModuleMsg::MensajeAdvertencia(QStringLiteral("Error al imprimir, La impresora no esta disponible"));
    } catch (const DatabaseError& e) {
        ObjetoImpresora::global().descartar();
        Errores::mostrar(e.code(), e.text(), procedimiento, QStringLiteral("Módulo de clase"),
                         QStringLiteral("imprimir"));
    }
}
} // namespace

void ImpresionOficina::RegistroCompra(int idComanda, const QString& titulo)
{
    // Capturing by reference is enough because imprimirProtegido calls the lambda before it
    // returns, while the arguments still exist; a deferred call would need copies.
    imprimirProtegido(QStringLiteral("RegistroCompra"),
                      [&](imprimir& i) { i.RegistroCompra(idComanda, titulo); });
}

void ImpresionOficina::ReciboCxPgDetalles(const QString& nombre, double valor, const QString& concepto,
                                          const QString& especie, const QString& titulo)
{
    imprimirProtegido(QStringLiteral("ReciboCxPgDetalles"),
                      [&](imprimir& i) { i.ReciboCxPgDetalles(nombre, valor, concepto, especie, titulo); });
}

void ImpresionOficina::ReciboVentaCredito(const QString& factura, const QString& fecha)
{
    imprimirProtegido(QStringLiteral("ReciboVentaCredito"),
                      [&](imprimir& i) { i.ReciboVentaCredito(factura, fecha); });
}

void ImpresionOficina::ReciboCxPg(int idComanda, const QString& titulo)
{
    imprimirProtegido(QStringLiteral("ReciboCxPg"), [&](imprimir& i) { i.ReciboCxPg(idComanda, titulo); });
}

void ImpresionOficina::CuentaTercero(int idTercero, const QString& nombre, const QString& fecha)
{
    imprimirProtegido(QStringLiteral("CuentaTercero"),
                      [&](imprimir& i) { i.CuentaTercero(idTercero, nombre, fecha); });
}

void ImpresionOficina::reserva(int idReserva)
{
    imprimirProtegido(QStringLiteral("reserva"), [&](imprimir& i) { i.reserva(idReserva); });
}

void ImpresionOficina::listaCxPg()
{
    imprimirProtegido(QStringLiteral("listaCxPg"), [](imprimir& i) { i.listaCxPg(); });
}

void ImpresionOficina::traslados(const QString& texto, const QString& detalle, double valor)
{
    imprimirProtegido(QStringLiteral("traslados"), [&](imprimir& i) { i.traslados(texto, detalle, valor); });
}

void ImpresionOficina::ReciboCompra(const QString& idFactura, int idTercero, bool historico)
{
    imprimirProtegido(QStringLiteral("ReciboCompra"),
                      [&](imprimir& i) { i.ReciboCompra(idFactura, idTercero, historico); });
}
