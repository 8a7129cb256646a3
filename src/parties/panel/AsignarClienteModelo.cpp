/*
 * Carries one person from the search or the typed boxes to a stored customer and on to the opener.
 * An idTercero of 0 means a new person; elegir sets it together with m_tercero, and aceptar builds
 * the record to store from both. Cerrado tells how the dialog ended: 0 not yet, 1 accepted, 2
 * cancelled.
 */
#include "parties/panel/AsignarClienteModelo.h"

#include "foundation/base/ModuleMsg.h"
#include "foundation/db/DatabaseError.h"
#include "parties/panel/ReglasTercero.h"
#include "settings/VariablesGlobales.h"

namespace
{

const QString kFormulario = QStringLiteral("dlgAsignarCliene");

// Returns false so that a failed check can show its message, set the focus and leave aceptar in
// one statement.
bool rechazar(const QString& texto, AsignarClienteModelo::Foco caja, AsignarClienteModelo::Foco* foco)
{
    ModuleMsg::MensajeSimple(texto, NombreEstablecimiento, IconoMensaje::Exclamacion,
                             BotonesMensaje::Aceptar);
    *foco = caja;
    return false;
}

} // namespace

void AsignarClienteModelo::reiniciar()
{
    idTercero = 0;
    NombreCliente.clear();
    Telefono.clear();
    Cerrado = 0;
    m_tercero = DatosTercero();
}

bool AsignarClienteModelo::elegir(int id, Cajas* cajas)
{
    m_tercero = ReglasTercero::leer(m_dao, id, kFormulario);
    // A party without a name counts as not found, and the boxes and idTercero stay as they were.
    if (m_tercero.nombre.isEmpty())
        return false;
    cajas->documento = m_tercero.IdDocumento + QStringLiteral("  ");
    cajas->nombre = m_tercero.nombre + QStringLiteral("  ");
    cajas->telefono = m_tercero.Telefono1;
    cajas->email = m_tercero.Mail;
    cajas->movil = m_tercero.Telefono2;
    cajas->nacimiento = m_tercero.FNacimiento;
    // fechaCero marks a missing birth date, so the flag stays false and aceptar leaves the stored
    // date alone.
    cajas->conNacimiento = m_tercero.FNacimiento != DatosTercero::fechaCero();
    idTercero = m_tercero.idTercero;
    return true;
}

void AsignarClienteModelo::limpiarVentas()
{
    try {
        m_dao.setReiniciarConsumoCliente(idTercero);
    } catch (const DatabaseError& e) {
        ReglasTercero::errorBase(e, QStringLiteral("cmdLimpiarLista_Click"), kFormulario);
        // Leaving here keeps the completion message from following a failed reset.
        return;
    }
    ModuleMsg::MensajeSimple(QStringLiteral("Proceso de reinicio terminado"), NombreEstablecimiento,
                             IconoMensaje::Informacion, BotonesMensaje::Aceptar);
}

bool AsignarClienteModelo::aceptar(const Cajas& cajas, Foco* foco)
{
    *foco = Foco::Ninguno;
    if (cajas.documento.trimmed().isEmpty())
        return rechazar(QStringLiteral("Debe escribir un numero de documento"), Foco::Documento, foco);
    if (cajas.nombre.trimmed().isEmpty())
        return rechazar(QStringLiteral("Debe escribir un nombre"), Foco::Nombre, foco);
    // Starting from the record read by elegir keeps the fields that the dialog has no box for.
    DatosTercero t = idTercero != 0 ? m_tercero : DatosTercero();
    t.Mail = cajas.email;
    t.IdDocumento = cajas.documento.trimmed();
    t.idTercero = idTercero;
    t.nombre = cajas.nombre.trimmed();
    t.Telefono1 = cajas.telefono;
    t.Telefono2 = cajas.movil;
    // A birth date is stored only when one was picked; a chosen person keeps its remarks.
    if (cajas.conNacimiento && cajas.nacimiento.isValid())
        t.FNacimiento = cajas.nacimiento;
    if (idTercero == 0)
        t.Comentarios = kComentario;
    // Set when the refusal concerns the document, which then gets the focus; after other failures
    // foco stays Ninguno.
    bool ajeno = false;
    if (!ReglasTercero::confirmarCliente(m_dao, t, kFormulario, &ajeno)) {
        if (ajeno)
            *foco = Foco::Documento;
        return false;
    }
    // The results change only once the customer is confirmed, so a refused attempt leaves the
    // opener's values untouched.
    idTercero = t.idTercero;
    m_tercero = t;
    NombreCliente = cajas.nombre;
    Telefono = cajas.telefono;
    Email = cajas.email;
    Cerrado = 1;
    return true;
}

void AsignarClienteModelo::cancelar()
{
    Cerrado = 2;
    NombreCliente.clear();
    Telefono.clear();
    idTercero = 0;
}
