/*
 * Prints both documents inside one try, so a failure in the register also skips the
 * inconsistencies.
 */
#include "inventory/panel/ImpresionConteo.h"

#include "foundation/base/ModuleMsg.h"
#include "foundation/db/DatabaseError.h"
#include "printing/ErrorImpresion.h"
#include "printing/imprimir.h"
#include "users/clsUsuario.h"

namespace ImpresionConteo
{

void registroEInconsistencias(int lista, const QString& nombreLista, const QString& titulo)
{
    imprimir impresion;
    try {
        impresion.RegistroInventario(lista, nombreLista);
        // The grant is asked once the register has gone through, so a user without it still gets
        // that first document.
        if (UsuarioActual.FuncionActiva(QStringLiteral("Consultar Inconsistencias")))
            impresion.InconsistenciasInventario(lista, nombreLista);
    } catch (const ErrorImpresion& e) {
        ModuleMsg::MensajeAdvertencia(e.texto(), titulo);
    } catch (const DatabaseError& e) {
        ModuleMsg::MensajeAdvertencia(e.text(), titulo);
    }
}

} // namespace ImpresionConteo
