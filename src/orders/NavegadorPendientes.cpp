/*
 * Steps through the pending order lines held in memory and deletes the one shown. cargar() copies
 * the table's pending rows into m_lineas, and the movement methods only shift m_pos over that
 * copy, so later changes in the table appear after the next cargar(). actual() indexes the list
 * with m_pos, which must therefore stay within it while it is not empty. eliminar() checks the
 * line, the key's user and the line's waiter before it deletes, and once a deletion is attempted
 * it reloads the list either way.
 */
#include "orders/NavegadorPendientes.h"

#include "foundation/base/ModuleMsg.h"
#include "foundation/db/Recordset.h"
#include "foundation/db/clsConnAdmin.h"
#include "orders/EliminacionComandas.h"
#include "settings/VariablesGlobales.h"
#include "users/Dao_Pw.h"
#include "users/InicioSesion.h"
#include "users/RegistroUsuario.h"

namespace
{

// Goes through double so that text such as "12.0" is read as 12; a fraction is cut off, and empty
// or non-numeric text gives 0.
int entero(const Recordset& rs, const QString& campo)
{
    bool ok = false;
    const double v = rs.texto(campo).trimmed().toDouble(&ok);
    return ok ? static_cast<int>(v) : 0;
}

} // namespace

void NavegadorPendientes::cargar()
{
    // Taken before the list is cleared, because actual() points into m_lineas.
    const qint64 antes = actual() ? actual()->id : 0;
    m_lineas.clear();
    for (Recordset rs = ConexionBD->Query(
             QStringLiteral("SELECT * FROM Comandas WHERE Estado = 'Pendiente' ORDER BY IdComanda"));
         !rs.Eof(); rs.MoveNext()) {
        Linea l;
        l.id = rs.Fields(QStringLiteral("IdComanda")).toLongLong();
        l.producto = rs.texto(QStringLiteral("NombreProducto"));
        l.idMesa = rs.texto(QStringLiteral("idMesa"));
        l.mesero = rs.texto(QStringLiteral("Mesero"));
        l.hora = rs.texto(QStringLiteral("Hora"));
        l.desp = rs.texto(QStringLiteral("desp"));
        l.despCoc = rs.texto(QStringLiteral("despCoc"));
        l.cantidad = rs.numero(QStringLiteral("Cantidad"));
        l.valor = rs.numero(QStringLiteral("Valor"));
        l.tdc = entero(rs, QStringLiteral("tdc"));
        l.tdm = entero(rs, QStringLiteral("tdm"));
        m_lineas << l;
    }
    m_pos = 0;
    for (int i = 0; i < m_lineas.size(); ++i)
        if (m_lineas[i].id == antes)
            m_pos = i;
    if (m_lineas.isEmpty())
        ModuleMsg::MensajeSimple(QStringLiteral("No hay registros pendientes"), NombreEstablecimiento,
                                 IconoMensaje::Ninguno, BotonesMensaje::Aceptar);
}

void NavegadorPendientes::primero()
{
    m_pos = 0;
}

void NavegadorPendientes::anterior()
{
    // On an empty list cantidad() - 1 would leave m_pos at -1. With three lines, position 0 goes
    // to 2.
    if (!vacio())
        m_pos = m_pos > 0 ? m_pos - 1 : cantidad() - 1;
}

void NavegadorPendientes::siguiente()
{
    if (!vacio())
        m_pos = m_pos + 1 < cantidad() ? m_pos + 1 : 0;
}

void NavegadorPendientes::ultimo()
{
    if (!vacio())
        m_pos = cantidad() - 1;
}

NavegadorPendientes::Estado NavegadorPendientes::estado(const Linea& l)
{
    Estado e;
    e.cocinaRoja = l.despCoc == QLatin1String("S");
    e.mesaRoja = l.desp == QLatin1String("S");
    e.cocina = e.cocinaRoja ? QStringLiteral("Despacho Cocina %1 Minutos Despues").arg(l.tdc)
                            : QStringLiteral("Pendiente Cocina ");
    e.mesa = e.mesaRoja ? QStringLiteral("Servido a la Mesa %1 Minutos Despues").arg(l.tdm)
                        : QStringLiteral("Pendiente en La Mesa");
    // Either dispatch is enough: a line out of the kitchen but not yet served already counts as
    // dispatched.
    e.despachado = e.cocinaRoja || e.mesaRoja;
    return e;
}

bool NavegadorPendientes::eliminar(const QString& clave)
{
    const Linea* l = actual();
    if (!l || estado(*l).despachado || clave.trimmed().isEmpty())
        return false;
    Dao_Pw pw;
    const clsUsuario quien = pw.getUsuarioClave(clave);
    if (quien.nombre().isEmpty()) {
        ModuleMsg::MensajeAdvertencia(QStringLiteral("La clave no corresponde a ningún usuario."), NombreEstablecimiento);
        return false;
    }
    // A password every colleague knows deletes nothing in its owner's name.
    if (InicioSesion::claveInsegura(clave, quien.IdEmpleado())) {
        ModuleMsg::MensajeAdvertencia(InicioSesion::avisoClaveInsegura(), NombreEstablecimiento);
        return false;
    }
    // The line keeps its waiter by name, so the name is looked up and the comparison made by id.
    // An idTercero of 0 is refused first, so that it cannot match a user whose id is 0 too.
    const RegistroUsuario mesero = pw.getPwNombre(l->mesero);
    if (mesero.idTercero == 0 || quien.id() != mesero.idTercero) {
        ModuleMsg::MensajeAdvertencia(QStringLiteral("Solo la clave del mesero que tomó la línea la elimina."),
                                      NombreEstablecimiento);
        return false;
    }
    if (!EliminacionComandas::EliminarComanda(l->id, l->idMesa, true)) {
        cargar();
        return false;
    }
    // From here on l dangles, since cargar() clears the list it points into.
    cargar();
    ModuleMsg::MensajeSimple(QStringLiteral("Reversion Realizada"), QStringLiteral("Correcto"),
                             IconoMensaje::Ninguno, BotonesMensaje::Aceptar);
    return true;
}
