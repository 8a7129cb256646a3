/*
 * Copies the open day's commission lines into the history and lists both the day and the history.
 * Sellers are matched to their PW rows by name, since the daily figures carry the name and not the
 * id. Dates are turned into SQL text before they are bound, and a range with an unreadable date
 * stops before the query runs.
 */
#include "users/DAO_Comisiones.h"

#include "foundation/base/Utilidades.h"
#include "foundation/db/DatabaseError.h"
#include "foundation/db/clsConnAdmin.h"
#include "settings/VariablesGlobales.h"

namespace
{

QString exigirFecha(const QString& texto)
{
    // An unreadable text comes out of the conversion as an empty string. It is turned into an
    // exception here, so that no query runs with an empty limit.
    const QString fecha = Utilidades::FechaSql(Utilidades::LeerFecha(texto));
    if (fecha.isEmpty())
        throw DatabaseError(0, QStringLiteral("«%1» no es una fecha").arg(texto));
    return fecha;
}

QString fechaNegocio()
{
    // The date value comes first; when it is not valid, the text in FechaSistema is used as it
    // stands, without conversion.
    return FechaSistemaDia.isValid() ? Utilidades::FechaSql(FechaSistemaDia) : FechaSistema;
}

} // namespace

void DAO_Comisiones::setComisionesDia()
{
    // The bound date is part of the select list, so every line copied by one call carries the same
    // FECHA.
    ConexionBD->comando(
        QStringLiteral(
            "INSERT INTO Comisiones (IDEMPLEADO, EMPLEADO, NOMBREPRODUCTO, VENTA, DESCUENTOS, COMISION, "
            "TURNO, FECHA) "
            "SELECT P.idTercero, R.MESERO, R.NOMBREPRODUCTO, R.VALOR, R.DESCUENTOS, "
            "R.COMISION, R.TURNO, ? "
            "FROM RendimientoEmpleado AS R INNER JOIN PW AS P ON P.nombre = R.MESERO"),
        {fechaNegocio()});
}

Recordset DAO_Comisiones::getComisionesDiaRs()
{
    // Grouping by id as well as name keeps two PW rows that share a name as separate results, and
    // the id then settles their order.
    return ConexionBD->Query(
        QStringLiteral("SELECT P.idTercero AS IDTERCERO, SUM(R.TURNO) AS VALOR, P.nombre AS NOMBRE "
                       "FROM RendimientoEmpleado AS R INNER JOIN PW AS P ON P.nombre = R.MESERO "
                       "GROUP BY P.idTercero, P.nombre ORDER BY P.nombre, P.idTercero"));
}

// The five markers are filled by position: the history range, the movement range, and the end date
// for the employee test. UNION pairs columns by position too, so both halves must list them in the
// same order. Movements group by value as well: two of -20000 with the same concept and day become
// one row of 40000, while one of -5000 stays a row of its own showing 5000.
Recordset DAO_Comisiones::getComisionesHistoricasRs(const QString& fechaInicial, const QString& fechaFinal)
{
    const QString desde = exigirFecha(fechaInicial);
    const QString hasta = exigirFecha(fechaFinal);
    // The commission credits of the running account are already counted in the history itself. A
    // movement is listed for an employee with a history row dated up to the end of the range, and
    // equal movements of one day are summed into one row.
    return ConexionBD->Query(
        QStringLiteral("SELECT EMPLEADO, NOMBREPRODUCTO AS CONCEPTO, SUM(VENTA) AS VENDIDO, SUM(DESCUENTOS) "
                       "AS DESCUENTO, "
                       "COMISION, SUM(TURNO) AS HONORARIOS "
                       "FROM Comisiones WHERE FECHA >= ? AND FECHA <= ? "
                       "GROUP BY EMPLEADO, NOMBREPRODUCTO, COMISION "
                       "UNION "
                       "SELECT C.Nombre AS EMPLEADO, C.Concepto || ' ' || C.Fecha AS CONCEPTO, 0 AS VENDIDO, "
                       "0 AS DESCUENTO, "
                       "0 AS COMISION, SUM(C.Valor * -1) AS HONORARIOS "
                       "FROM CXPG AS C "
                       "WHERE C.Fecha >= ? AND C.Fecha <= ? AND C.Concepto <> 'COMISION' "
                       "AND EXISTS (SELECT CO.IDEMPLEADO FROM Comisiones AS CO WHERE CO.FECHA <= ? "
                       "AND CO.IDEMPLEADO = C.IdEmpleado) "
                       "GROUP BY C.Nombre, C.Concepto, C.Fecha, C.Valor * -1 "
                       "ORDER BY EMPLEADO, CONCEPTO, COMISION"),
        {desde, hasta, desde, hasta, hasta});
}
