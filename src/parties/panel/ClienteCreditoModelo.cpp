/*
 * Picks or registers the customer of a credit and hands back its name and tax rates.
 * mostrarCliente fills the boxes and sets idCliente, which decides in aceptar between changing
 * that party and registering a new one. The boxes are checked before the database is touched, and
 * the rates and name are published only after the write succeeds.
 */
#include "parties/panel/ClienteCreditoModelo.h"

#include "foundation/db/DatabaseError.h"
#include "parties/panel/ReglasTercero.h"

namespace
{
const QString kFormulario = QStringLiteral("dlgClienteCreditoIndustrial");
const QString kDosBlancos = QStringLiteral("  ");
} // namespace

void ClienteCreditoModelo::reiniciar()
{
    // Without this zero, the next aceptar would overwrite the customer chosen in the previous
    // opening.
    idCliente = 0;
    TasaIcaCredito = 0.0;
    TasaRteFteCredito = 0.0;
}

bool ClienteCreditoModelo::mostrarCliente(int idTercero, Cajas* cajas)
{
    const DatosTercero t = ReglasTercero::leer(m_dao, idTercero, kFormulario);
    // A nameless party is refused before idCliente changes, so an earlier choice stays in force.
    if (t.nombre.isEmpty())
        return false;
    cajas->documento = t.IdDocumento + kDosBlancos;
    cajas->nombre = t.nombre + kDosBlancos;
    cajas->telefono = t.Telefono1;
    cajas->direccion = t.Direccion;
    cajas->comun = ReglasTercero::esComun(t.regimen);
    // The stored value is a fraction shown as a percentage: 0.025 appears as 2.5. The ICA rate
    // below is shown unscaled.
    cajas->rteFteP = ReglasTercero::texto(t.RteFteP * 100);
    cajas->icaP = ReglasTercero::texto(t.IcaP);
    idCliente = t.idTercero;
    return true;
}

bool ClienteCreditoModelo::aceptar(const Cajas& cajas, Foco* foco)
{
    if (foco)
        *foco = Foco::Ninguno;
    // The name is checked first, so with both boxes empty the message and focus go to the name.
    if (cajas.nombre.trimmed().isEmpty())
        return ReglasTercero::rechazar(QStringLiteral("Debe escribir un nombre para el cliente"),
                                       Foco::Nombre, foco);
    if (cajas.documento.trimmed().isEmpty())
        return ReglasTercero::rechazar(QStringLiteral("Debe escribir un documento para el cliente"),
                                       Foco::Documento, foco);

    // While the tax frame shows (the common regime) a rate that does not read is told, with its box,
    // and nothing is saved; a hidden frame's rates read as 0 unless they are numbers.
    const ReglasTercero::TasaLeida ica = ReglasTercero::leerTasa(QStringLiteral("Valor ICA"), cajas.icaP);
    if (cajas.comun && !ica.mensaje.isEmpty())
        return ReglasTercero::rechazar(ica.mensaje, Foco::Ica, foco);
    const ReglasTercero::TasaLeida rteFte =
        ReglasTercero::leerTasa(QStringLiteral("Valor Rte Fuente"), cajas.rteFteP);
    if (cajas.comun && !rteFte.mensaje.isEmpty())
        return ReglasTercero::rechazar(rteFte.mensaje, Foco::RteFuente, foco);

    try {
        // The party is read again at saving time, so fields without a box keep their current
        // database values, not those of when it was chosen.
        DatosTercero t = idCliente != 0 ? m_dao.getTercero(idCliente) : DatosTercero();
        t.IdDocumento = cajas.documento;
        t.Direccion = cajas.direccion;
        t.nombre = cajas.nombre;
        t.Telefono1 = cajas.telefono;
        t.idTercero = idCliente;
        // Set on every save, so a chosen party that was not yet a customer becomes one.
        t.cliente = true;
        t.regimen = cajas.comun ? QStringLiteral("Comun") : QStringLiteral("Simplificado");
        t.RteFteP = cajas.comun ? rteFte.valor : ReglasTercero::numero(cajas.rteFteP, 0.0);
        t.IcaP = cajas.comun ? ica.valor : ReglasTercero::numero(cajas.icaP, 0.0);
        if (idCliente != 0) {
            // A party deleted at another station since it was chosen cannot be granted the credit.
            if (!m_dao.Modificar(t)) {
                ReglasTercero::advertir(ReglasTercero::kModificacionFallida);
                return false;
            }
        } else {
            // The new id is kept, so accepting again changes this party instead of registering a
            // second one. If Registrar throws, idCliente stays 0 and a retry registers.
            idCliente = m_dao.Registrar(t);
        }
        TasaRteFteCredito = t.RteFteP;
        TasaIcaCredito = t.IcaP;
        NombreCredito = t.nombre;
    } catch (const DatabaseError& e) {
        // Covers the read as well as the writes; returning false tells the caller that the
        // customer was not accepted.
        ReglasTercero::errorBase(e, QStringLiteral("cmdAceptar_Click"), kFormulario);
        return false;
    }
    return true;
}
