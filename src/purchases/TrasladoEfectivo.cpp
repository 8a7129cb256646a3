/*
 * Takes one cash transfer from typed text to a printed receipt. The checks come first, and each
 * one that fails shows its own message and returns its own result, so the database is reached only
 * with a readable value, exactly one kind and a detail. The row and the optional e-mail then share
 * one transaction. The confirmation and the receipt follow the commit, so a failed transfer leaves
 * neither.
 */
#include "purchases/TrasladoEfectivo.h"

#include "foundation/base/Errores.h"
#include "foundation/base/ModuleMsg.h"
#include "foundation/base/NumeroTexto.h"
#include "foundation/db/DatabaseError.h"
#include "foundation/db/clsConnAdmin.h"
#include "foundation/sync/DAO_Comunicaciones.h"
#include "purchases/DAO_ComanCyG.h"
#include "purchases/ImpresionEgresos.h"
#include "settings/VariablesGlobales.h"
#include "users/clsUsuario.h"

const QString TrasladoEfectivo::kEntregar = QStringLiteral("ENTREGAR EFECTIVO");
const QString TrasladoEfectivo::kRecibir = QStringLiteral("RECIBIR EFECTIVO");

namespace
{

void errorRegistro(const QString& texto, const QString& titulo)
{
    ModuleMsg::MensajeSimple(texto, titulo, IconoMensaje::Exclamacion);
}

} // namespace

TrasladoEfectivo::Resultado TrasladoEfectivo::Registrar(const QString& valor, bool entregar, bool recibir,
                                                        const QString& detalle)
{
    // A transfer of 0 stays possible: it records the opening of a shift without cash.
    NumeroTexto::ReglaValor regla;
    regla.admiteCero = true;
    regla.dinero = true;
    const NumeroTexto::ValorTecleado leido = NumeroTexto::leerValor(valor, regla);
    if (!leido.valido) {
        // A blank field gets its own wording; other unreadable text gets the reader's message.
        errorRegistro(valor.trimmed().isEmpty() ? QStringLiteral("Debe un valor para el traslado") : leido.mensaje,
                      QStringLiteral("Error en Registro"));
        return Resultado::FaltaValor;
    }
    const double monto = leido.valor;
    // Equal flags mean that neither or both kinds are chosen; past this point they differ, so
    // `entregar` alone decides the text.
    if (entregar == recibir) {
        errorRegistro(QStringLiteral("Debe elegir un tipo de traslado, Entrgar o Recibir Efectivo"),
                      QStringLiteral("Error en Registro"));
        return Resultado::FaltaTipo;
    }
    if (detalle.trimmed().isEmpty()) {
        errorRegistro(QStringLiteral("Debe escribir un detalle"), QStringLiteral("Error en registro"));
        return Resultado::FaltaDetalle;
    }

    const QString texto = entregar ? kEntregar : kRecibir;
    // The row, its outbox row and the e-mail stand or fall together, so that recording again after
    // a failure never leaves two transfers.
    bool registrado = false;
    try {
        Transaccion tr(*ConexionBD);
        registrado = DAO_ComanCyG().RegistrarTraslado(texto, monto, detalle);
        if (registrado) {
            // The e-mail carries the value as typed, while the row and the receipt get the number
            // read from it.
            if (EmailEntregaCaja)
                DAO_Comunicaciones().setEmail(DAO_ComanCyG::kTablaComanCyG,
                                              {texto, valor, detalle, UsuarioActual.nombre()});
            tr.commit();
        }
    } catch (const DatabaseError& e) {
        // The e-mail or the commit can throw after the row was accepted, when the flag is already
        // true; without this reset the success message would follow.
        registrado = false;
        ModuleMsg::MensajeSimple(
            Errores::texto(e.code(), e.text(), QStringLiteral("CommandGrabarEntrega_Click"),
                           QStringLiteral("Formulario"), QStringLiteral("frmEntregaEfectivo")),
            NombreEstablecimiento, IconoMensaje::Critico);
    }
    // Both a plain refusal and an exception end here; after an exception the user sees the
    // database message first and then this one.
    if (!registrado) {
        ModuleMsg::MensajeAdvertencia(QStringLiteral("Error en el registro, vuelva a registrarlo"),
                                      NombreEstablecimiento);
        return Resultado::Fallido;
    }
    ModuleMsg::MensajeSimple(QStringLiteral("Traslado registrado correctamente"),
                             QStringLiteral("Registro de Traslados"), IconoMensaje::Informacion);
    // With no receipt destination the printing is skipped and the transfer still counts as
    // recorded.
    if (ImprimirNotificacionesEgresos)
        if (ImpresionEgresos* impresion = ImpresionEgresos::destino())
            impresion->traslados(texto, detalle, monto);
    return Resultado::Registrado;
}
