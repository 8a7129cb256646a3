/*
 * Fills the three boxes from a stored party, or turns what was typed in them into a stored
 * customer. Both elegir and guardar leave the party's key in idCliente, which stays as it was when
 * a save fails. The checks in guardar run before the database is used, and then the boxes are
 * written over the party found by name.
 */
#include "parties/panel/DomiciliosModelo.h"

#include "foundation/base/ModuleMsg.h"
#include "foundation/db/DatabaseError.h"
#include "parties/panel/ReglasTercero.h"

namespace
{

const QString kFormulario = QStringLiteral("DialogDomicilios");

// The result is false every time, so guardar can return it directly; foco is written
// unconditionally and must point to a real Foco.
bool rechazar(const QString& texto, DomiciliosModelo::Foco caja, DomiciliosModelo::Foco* foco)
{
    ModuleMsg::MensajeSimple(texto, QStringLiteral("Error en los datos"), IconoMensaje::Exclamacion,
                             BotonesMensaje::Aceptar);
    *foco = caja;
    return false;
}

// A document the store filled in itself stands for none.
bool sinDocumento(const QString& documento)
{
    const QString d = documento.trimmed();
    return d.isEmpty() || d.compare(QLatin1String("No Definido"), Qt::CaseInsensitive) == 0 ||
           d == QLatin1String("0");
}

} // namespace

bool DomiciliosModelo::nombreCompleto(const QString& nombre)
{
    // "ANA RUIZ" gives 2 pieces and fails, "ANA RUIZ GIL" gives 3 and passes.
    return nombre.trimmed().split(QLatin1Char(' ')).size() > 2;
}

DomiciliosModelo::Cajas DomiciliosModelo::elegir(int id)
{
    const DatosTercero t = ReglasTercero::leer(m_dao, id, kFormulario);
    idCliente = id;
    return {t.nombre, t.Telefono1, t.Direccion};
}

Recordset DomiciliosModelo::preferencias(const QString& telefono, const QString& nombre)
{
    return m_clientes.getPreferenciasClienteRs(telefono, nombre);
}

bool DomiciliosModelo::guardar(const Cajas& cajas, Foco* foco)
{
    *foco = Foco::Ninguno;
    if (cajas.telefono.trimmed().isEmpty())
        return rechazar(QStringLiteral("Debe escribir un numero de telefono"), Foco::Telefono, foco);
    if (cajas.nombre.trimmed().isEmpty())
        return rechazar(QStringLiteral("Debe escribir un valor de nombre"), Foco::Nombre, foco);
    if (cajas.direccion.trimmed().isEmpty())
        return rechazar(QStringLiteral("Debe escribir un valor de dirección"), Foco::Direccion, foco);
    try {
        // Starting from the party as read keeps the fields that have no box here; only name,
        // telephone, address, document and the customer role are set before the write.
        DatosTercero t = m_dao.getTerceroNombre(cajas.nombre.toUpper());
        t.nombre = cajas.nombre;
        t.Telefono1 = cajas.telefono;
        t.Direccion = cajas.direccion;
        // The telephone stands for the document only where there is none: a stored party keeps its own.
        if (t.idTercero == 0 || sinDocumento(t.IdDocumento))
            t.IdDocumento = cajas.telefono.trimmed();
        t.cliente = true;
        if (!ReglasTercero::guardarCliente(m_dao, t)) {
            ModuleMsg::MensajeSimple(ReglasTercero::kModificacionFallida,
                                     QStringLiteral("Error en los datos"), IconoMensaje::Exclamacion,
                                     BotonesMensaje::Aceptar);
            return false;
        }
        idCliente = t.idTercero;
    } catch (const DatabaseError& e) {
        // A failure of either the lookup or the write ends here, with foco still Ninguno because
        // no box is to blame.
        ReglasTercero::errorBase(e, QStringLiteral("CommandCargarRegistro_Click"), kFormulario);
        return false;
    }
    return true;
}
