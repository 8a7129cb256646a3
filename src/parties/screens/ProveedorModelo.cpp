/*
 * Moves a party between the store and the text boxes of a supplier form, and writes it back as a
 * supplier. The record read by cargar stays in m_tercero, and guardar works on a copy of it, so
 * fields without a box keep their loaded values and the id in it decides between changing a party
 * and registering a new one. An existing party must therefore be loaded before it is saved. A
 * DatabaseError is shown to the user and turned into empty boxes or a false result.
 */
#include "parties/screens/ProveedorModelo.h"

#include "foundation/db/DatabaseError.h"
#include "foundation/db/clsConnAdmin.h"
#include "parties/screens/ReglasTercero.h"

namespace
{
const QString kFormulario = QStringLiteral("dlgProveedor");
const QString kTresBlancos = QStringLiteral("   ");
} // namespace

// Returns empty boxes when the id is 0, when the read throws or when the record has no name;
// hayTercero may be null.
ProveedorModelo::Cajas ProveedorModelo::cargar(int idCliente, bool* hayTercero)
{
    // Cleared before the read, so that a failed one cannot leave the previous party's id here for
    // guardar to update.
    m_tercero = DatosTercero();
    try {
        if (idCliente != 0)
            m_tercero = m_dao.getTercero(idCliente);
    } catch (const DatabaseError& e) {
        ReglasTercero::errorBase(e, QStringLiteral("Form_Load"), kFormulario);
    }
    const DatosTercero& t = m_tercero;
    if (hayTercero)
        *hayTercero = !t.nombre.isEmpty();
    Cajas c;
    if (t.nombre.isEmpty())
        return c;
    c.nombre = t.nombre + kTresBlancos;
    c.documento = t.IdDocumento + kTresBlancos;
    c.direccion = t.Direccion;
    c.telefono1 = t.Telefono1;
    c.telefono2 = t.Telefono2;
    c.mail = t.Mail;
    c.ciudad = t.Ciudad;
    c.representante = t.representante;
    c.persona = t.Persona;
    c.regimen = t.regimen;
    c.granContribuyente = t.GranContribuyente;
    c.autorretenedor = t.Autorretenedor;
    c.rteFteP = ReglasTercero::texto(t.RteFteP * 100);
    c.icaP = ReglasTercero::texto(t.IcaP);
    return c;
}

bool ProveedorModelo::muestraImpuestos(const QString& regimen)
{
    return ReglasTercero::esComun(regimen);
}

bool ProveedorModelo::guardar(const Cajas& cajas, Foco* foco)
{
    // Warns, points the caller at the offending box and yields false, so each check can leave in
    // one statement.
    const auto rechazar = [&](const QString& texto, Foco caja) {
        ReglasTercero::advertir(texto);
        if (foco)
            *foco = caja;
        return false;
    };
    // Reset first, so that a later database failure does not send the user to a box.
    if (foco)
        *foco = Foco::Ninguno;
    if (cajas.nombre.isEmpty())
        return rechazar(QStringLiteral("Debe ingresar un nombre de proveedor"), Foco::Nombre);
    if (cajas.documento.isEmpty())
        return rechazar(ReglasTercero::kDocumentoNulo, Foco::Documento);

    // The texts go as typed; the store trims and upper-cases them.
    DatosTercero t = m_tercero;
    t.nombre = cajas.nombre;
    t.Direccion = cajas.direccion;
    t.Telefono1 = cajas.telefono1;
    t.Telefono2 = cajas.telefono2;
    t.IdDocumento = cajas.documento;
    t.Mail = cajas.mail;
    t.regimen = cajas.regimen;
    t.Persona = cajas.persona;
    t.Autorretenedor = cajas.autorretenedor;
    t.GranContribuyente = cajas.granContribuyente;
    t.representante = cajas.representante;
    t.Ciudad = cajas.ciudad;
    // Text that is not a number keeps the loaded rate.
    t.IcaP = ReglasTercero::numero(cajas.icaP, t.IcaP);
    t.RteFteP = ReglasTercero::numero(cajas.rteFteP, t.RteFteP);
    // The role goes with the same write, so the party is never stored without it.
    t.proveedor = true;

    try {
        if (t.idTercero != 0) {
            // The party and its tax marks are two writes; commit is reached only after both went
            // through.
            Transaccion tr(*ConexionBD);
            if (!m_dao.Modificar(t)) {
                ReglasTercero::advertir(ReglasTercero::kModificacionFallida);
                return false;
            }
            // The change of a party keeps the marks as registered; ticking or unticking them here
            // is what the supplier's tax profile is for.
            if (t.GranContribuyente != m_tercero.GranContribuyente ||
                t.Autorretenedor != m_tercero.Autorretenedor)
                m_dao.setMarcasTributarias(t.idTercero, t.GranContribuyente, t.Autorretenedor);
            tr.commit();
            // Replaced only after the commit: the comparison above needs the old marks, and a
            // failed save must leave the last loaded record as the base for a retry.
            m_tercero = t;
            ReglasTercero::informar(ReglasTercero::kModificacionCorrecta);
        } else {
            // An id of 0 or less counts as a failed registration. A valid one is kept in
            // m_tercero, so saving again changes this party instead of registering a second one.
            t.idTercero = m_dao.Registrar(t);
            if (t.idTercero <= 0) {
                ReglasTercero::advertir(ReglasTercero::kModificacionFallida);
                return false;
            }
            m_tercero = t;
            ReglasTercero::informar(ReglasTercero::kRegistroCorrecto);
        }
    } catch (const DatabaseError& e) {
        ReglasTercero::errorBase(e, QStringLiteral("cmdAceptar_Click"), kFormulario);
        return false;
    }
    return true;
}
