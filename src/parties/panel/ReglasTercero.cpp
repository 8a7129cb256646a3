/*
 * Gives the party registration screens their messages, number reading and saving. There are two
 * ways to save: guardar reports its outcome and can run extra work in its transaction, while
 * guardarCliente is silent and also stores the roles. confirmarCliente builds on the second, first
 * checking that the document belongs to nobody else. The functions keep no state: the record
 * travels in a DatosTercero whose key, 0 for a new party, decides between change and registration.
 * Database errors end in errorBase, except in guardarCliente and duenoDocumento, which let them
 * through.
 */
#include "parties/panel/ReglasTercero.h"

#include "foundation/base/Errores.h"
#include "foundation/base/ModuleMsg.h"
#include "foundation/base/NumeroTexto.h"
#include "foundation/db/DatabaseError.h"
#include "foundation/db/clsConnAdmin.h"
#include "parties/DAO_Terceros.h"
#include "settings/VariablesGlobales.h"

void ReglasTercero::advertir(const QString& texto)
{
    ModuleMsg::MensajeAdvertencia(texto, NombreEstablecimiento);
}

void ReglasTercero::informar(const QString& texto)
{
    ModuleMsg::MensajeExito(texto, NombreEstablecimiento);
}

bool ReglasTercero::preguntar(const QString& texto)
{
    return ModuleMsg::MensajeConfirmacion(texto, NombreEstablecimiento);
}

bool ReglasTercero::resultadoPago(bool ok)
{
    if (ok)
        ModuleMsg::MensajeSimple(QStringLiteral("Proceso completo"), NombreEstablecimiento,
                                 IconoMensaje::Informacion);
    else
        ModuleMsg::MensajeSimple(QStringLiteral("Error en el Proceso"), NombreEstablecimiento,
                                 IconoMensaje::Critico);
    return ok;
}

void ReglasTercero::errorBase(const DatabaseError& error, const QString& procedimiento,
                              const QString& formulario)
{
    Errores::mostrar(error.code(), error.text(), procedimiento, QStringLiteral("Formulario"), formulario);
}

double ReglasTercero::numero(const QString& texto, double siNoEs)
{
    bool ok = false;
    const double valor = NumeroTexto::leer(texto, &ok);
    return ok ? valor : siNoEs;
}

ReglasTercero::TasaLeida ReglasTercero::leerTasa(const QString& caja, const QString& texto)
{
    // Tested before the percentage rule is applied, so an empty box gives rate 0 with no message.
    // Callers tell a refused rate by a filled `mensaje`, because its value is 0 as well.
    if (texto.trimmed().isEmpty())
        return {};
    const NumeroTexto::ValorTecleado v =
        NumeroTexto::leerValor(texto, NumeroTexto::reglaDe(NumeroTexto::ClaseNumero::Porcentaje));
    if (!v.valido)
        return {0.0, caja + QStringLiteral(": ") + v.mensaje};
    return {v.valor, QString()};
}

QString ReglasTercero::texto(double valor)
{
    return NumeroTexto::escribirSimple(valor);
}

bool ReglasTercero::esComun(const QString& regimen)
{
    // Only letter case is ignored; blanks around the word make the test fail.
    return regimen.toUpper() == QStringLiteral("COMUN");
}

// The constant false lets a check end with a single return of this call. `foco` may be null when
// the caller has no box to focus.
bool ReglasTercero::rechazar(const QString& texto, Foco caja, Foco* foco)
{
    advertir(texto);
    if (foco)
        *foco = caja;
    return false;
}

bool ReglasTercero::guardar(DAO_Terceros& dao, DatosTercero& t, const QString& formulario,
                            const std::function<void()>& tambien)
{
    try {
        if (t.idTercero != 0) {
            Transaccion tr(*ConexionBD);
            // Returning before the commit leaves the change undone, as an exception from `tambien`
            // also does.
            if (!dao.Modificar(t)) {
                advertir(kModificacionFallida);
                return false;
            }
            if (tambien)
                tambien();
            // The success message waits for the commit, so the user is not told of a change that
            // could still fail.
            tr.commit();
            informar(kModificacionCorrecta);
            return true;
        }
        Transaccion tr(*ConexionBD);
        const int id = dao.Registrar(t);
        if (id <= 0) {
            advertir(kModificacionFallida);
            return false;
        }
        // The key is set before `tambien` runs, so the extra work can refer to the new party.
        t.idTercero = id;
        // The inner try covers the extra work and the commit. If either throws, the key returns to
        // 0, so saving again registers the party instead of changing a row that was never kept.
        // The outer handler then reports a DatabaseError; other exceptions go on to the caller.
        try {
            if (tambien)
                tambien();
            tr.commit();
        } catch (...) {
            t.idTercero = 0; // rolled back with the rest
            throw;
        }
        informar(kRegistroCorrecto);
        return true;
    } catch (const DatabaseError& e) {
        errorBase(e, QStringLiteral("Guardar"), formulario);
        return false;
    }
}

bool ReglasTercero::guardarCliente(DAO_Terceros& dao, DatosTercero& t)
{
    bool hecho = false;
    ConexionBD->enTransaccion([&] {
        if (t.idTercero != 0) {
            hecho = dao.Modificar(t);
        } else {
            const int id = dao.Registrar(t);
            hecho = id > 0;
            if (hecho)
                t.idTercero = id;
        }
        // Roles come last because a new party has its key only after Registrar; they are skipped
        // when nothing was stored.
        if (hecho)
            dao.setRolesTercero(t);
    });
    return hecho;
}

QString ReglasTercero::duenoDocumento(DAO_Terceros& dao, const QString& documento, int idTercero)
{
    const QString limpio = documento.trimmed();
    if (limpio.isEmpty())
        return {};
    const DatosTercero otro = dao.getTerceroDocumento(limpio);
    // The party's own document is no conflict: if party 12 holds it, a call with key 12 gives an
    // empty text and a call with key 0 gives that party's name.
    return otro.idTercero > 0 && otro.idTercero != idTercero ? otro.nombre : QString();
}

// `documentoAjeno` is written without a null test, so it must point to a bool. It lets the dialog
// tell a document that is already taken from the other failures, which also answer false.
bool ReglasTercero::confirmarCliente(DAO_Terceros& dao, DatosTercero& t, const QString& formulario,
                                     bool* documentoAjeno)
{
    const auto avisar = [](const QString& texto) {
        ModuleMsg::MensajeSimple(texto, NombreEstablecimiento, IconoMensaje::Exclamacion,
                                 BotonesMensaje::Aceptar);
    };
    *documentoAjeno = false;
    try {
        const QString dueno = duenoDocumento(dao, t.IdDocumento, t.idTercero);
        if (!dueno.isEmpty()) {
            avisar(QStringLiteral("El documento %1 ya es de %2; selecciónelo en la búsqueda")
                       .arg(t.IdDocumento.trimmed(), dueno));
            *documentoAjeno = true;
            return false;
        }
        // Set before saving, because guardarCliente stores the roles from this same record.
        t.cliente = true;
        if (!guardarCliente(dao, t)) {
            avisar(kModificacionFallida);
            return false;
        }
    } catch (const DatabaseError& e) {
        errorBase(e, QStringLiteral("OKButton_Click"), formulario);
        return false;
    }
    return true;
}

DatosTercero ReglasTercero::leer(DAO_Terceros& dao, int idTercero, const QString& formulario)
{
    try {
        if (idTercero != 0)
            return dao.getTercero(idTercero);
    } catch (const DatabaseError& e) {
        errorBase(e, QStringLiteral("Leer"), formulario);
    }
    // Key 0 and a reported database error both arrive here.
    return DatosTercero();
}

ReglasTercero::Contacto ReglasTercero::contactoDe(const DatosTercero& t)
{
    if (t.nombre.isEmpty())
        return {};
    const QString tresBlancos = QStringLiteral("   ");
    // The values follow the field order of Contacto, so a field added or moved there must be
    // matched here.
    return {
        t.nombre + tresBlancos, t.IdDocumento + tresBlancos, t.Direccion, t.Telefono1, t.Telefono2, t.Mail};
}

// Copies only the contact fields; the key, the roles and the rest of the record keep their values.
void ReglasTercero::ponerContacto(const Contacto& c, DatosTercero& t)
{
    t.nombre = c.nombre;
    t.Direccion = c.direccion;
    t.Telefono1 = c.telefono1;
    t.Telefono2 = c.telefono2;
    t.IdDocumento = c.documento;
    t.Mail = c.mail;
}
