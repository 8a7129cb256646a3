/*
 * Offers two kinds of lock help: clauses the caller appends to its own SELECT, and calls that run
 * a statement at once but return untouched off PostgreSQL or outside a transaction. What those
 * calls set or take ends with the transaction, so limitarEspera has to run before the lock whose
 * wait it bounds.
 */
#include "foundation/db/BloqueoFilas.h"

#include "foundation/db/clsConnAdmin.h"

namespace BloqueoFilas
{

QString clausula(const clsConnAdmin& conexion)
{
    return conexion.motor() == MotorBD::PostgreSQL ? QStringLiteral(" FOR UPDATE") : QString();
}

QString clausulaCompartida(const clsConnAdmin& conexion)
{
    return conexion.motor() == MotorBD::PostgreSQL ? QStringLiteral(" FOR SHARE") : QString();
}

void limitarEspera(clsConnAdmin& conexion, int ms)
{
    if (conexion.motor() != MotorBD::PostgreSQL || conexion.nivelTransaccion() == 0)
        return;
    // As SET LOCAL, but a plain query: a SET would empty the connection's prepared statements.
    conexion.Query(QStringLiteral("SELECT set_config('lock_timeout', ?, true)"), {QString::number(ms)});
}

void tomarTurno(clsConnAdmin& conexion, const QString& clave)
{
    if (conexion.motor() != MotorBD::PostgreSQL || conexion.nivelTransaccion() == 0)
        return;
    // hashtext folds the name to 32 bits, so two different names can share a turn; that costs only
    // a needless wait.
    conexion.Query(QStringLiteral("SELECT pg_advisory_xact_lock(hashtext(?))"), {clave});
}

void compartirTabla(clsConnAdmin& conexion, const QString& tabla)
{
    if (conexion.motor() != MotorBD::PostgreSQL || conexion.nivelTransaccion() == 0)
        return;
    conexion.comando(QStringLiteral("LOCK TABLE %1 IN ROW SHARE MODE").arg(tabla));
}

} // namespace BloqueoFilas
