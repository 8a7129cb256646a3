/*
 * Compares who could administer the business before a transaction's writes with who can
 * afterwards. The constructor runs the administrators' query with a locking clause added and keeps
 * the names; comprobar() runs it again without that clause and throws when the list went from some
 * names to none. Both readings go through ConexionBD, the connection the writes must use too.
 */
#include "users/GuardaAdministrador.h"

#include "foundation/db/BloqueoFilas.h"
#include "foundation/db/clsConnAdmin.h"

namespace
{

// Staff users whose profile grants all three active functions, compared without regard to letter
// case as the rights are.
QString consultaAdministradores()
{
    // Distinct names are counted, so a function granted twice counts once: two grants of one and
    // one of another give 2, not 3.
    return QStringLiteral(
        "SELECT nombre FROM PW WHERE NOT nombre = '*' "
        "AND UPPER(COALESCE(acceso, '')) NOT IN ('CLIENTE', 'PROVEEDOR') "
        "AND 3 = (SELECT COUNT(DISTINCT UPPER(F.FUNCION)) FROM \"Acceso-Funcion\" A "
        "JOIN FUNCIONES F ON F.ID = A.IDFUNCION WHERE UPPER(A.ACCESO) = UPPER(PW.acceso) AND F.Activa = 1 "
        "AND UPPER(F.FUNCION) IN ('MODIFICAR CONFIGURACION', 'MODIFICAR ACCESOS', 'MODIFICAR EMPLEADOS')) "
        "ORDER BY IdEmpleado, idTercero");
}

QStringList leer(const QString& sql)
{
    QStringList nombres;
    for (Recordset rs = ConexionBD->Query(sql); !rs.Eof(); rs.MoveNext())
        nombres << rs.texto(QStringLiteral("nombre")).trimmed();
    return nombres;
}

} // namespace

std::function<void()> GuardaAdministrador::puntoDePrueba;

UltimoAdministrador::UltimoAdministrador(const QString& texto) : DatabaseError(0, texto)
{
}

GuardaAdministrador::GuardaAdministrador()
    : m_antes(leer(consultaAdministradores() + BloqueoFilas::clausula(*ConexionBD)))
{
}

QStringList GuardaAdministrador::administradores()
{
    return leer(consultaAdministradores());
}

void GuardaAdministrador::comprobar(const QString& perfil) const
{
    if (puntoDePrueba)
        puntoDePrueba();
    // A list that was empty from the start has nobody to protect, so the write passes.
    if (m_antes.isEmpty() || !administradores().isEmpty())
        return;
    // Several names appear when one write took the rights from all of them, as a change to a
    // shared profile can.
    const QString ultimo = m_antes.join(QStringLiteral(", "));
    if (!perfil.isEmpty())
        throw UltimoAdministrador(
            QStringLiteral("No se pueden quitar al perfil %1 los derechos de configuración y de accesos: %2 "
                           "es el último usuario que los tiene.")
                .arg(perfil.trimmed().toUpper(), ultimo));
    throw UltimoAdministrador(QStringLiteral("No se puede eliminar ni cambiar el perfil de %1: es el último "
                                             "usuario con derechos de configuración y de accesos.")
                                  .arg(ultimo));
}
