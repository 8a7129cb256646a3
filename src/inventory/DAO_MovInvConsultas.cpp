// Movement queries and period sums of DAO_MovInv.

#include "inventory/DAO_MovInv.h"

#include "foundation/db/DatabaseError.h"
#include "foundation/db/clsConnAdmin.h"
#include "inventory/BaseInventario.h"
#include "inventory/DAO_Inventar.h"
#include "foundation/base/ModuleMsg.h"

#include <QDate>

using namespace BaseInventario;

namespace
{

// Spliced in after an AND, with no table alias. It lets 'Registro Inventario' rows through, so a
// query that must leave counts out adds its own condition, as getMovimientoHoy does. A row whose
// Concepto is NULL fails both comparisons and drops out.
const QString kSinDiferencias = QStringLiteral("Concepto <> 'Sobrante' AND Concepto <> 'Faltante'");

// "yyyy-mm-%": every stored date of one month.
QString patronMes(int anio, int mes)
{
    // Year 2024 and month 3 give "2024-03-%". The zero padding matters because dates are matched
    // as text: "2024-3-%" would match no stored date. The last % has no digit after it, so arg()
    // leaves it for LIKE.
    return QStringLiteral("%1-%2-%").arg(anio, 4, 10, QLatin1Char('0')).arg(mes, 2, 10, QLatin1Char('0'));
}

// Reads the columns by alias, so a query handed in here must name them CODIGO, NOMBRE and NUM.
QList<RegistroInsumo> cantidadesPorCodigo(Recordset rs)
{
    QList<RegistroInsumo> lista;
    for (; !rs.Eof(); rs.MoveNext()) {
        RegistroInsumo r;
        r.codigo = rs.texto(QStringLiteral("CODIGO"));
        r.nombre = rs.texto(QStringLiteral("NOMBRE"));
        r.cantidad = rs.numero(QStringLiteral("NUM"));
        lista << r;
    }
    // The list is never empty: without rows it holds one blank record, so callers must look at its
    // codigo and not at the list's size.
    if (lista.isEmpty())
        lista << RegistroInsumo();
    return lista;
}

} // namespace

Recordset DAO_MovInv::historialMovimiento(const QString& desde, const QString& hasta)
{
    try {
        // Both limits are converted to the stored form first, since "yyyy-MM-dd" texts compare in
        // date order and other forms do not.
        return bd().Query(
            QStringLiteral("SELECT Codigo, Nombre, Concepto, Cantidad, Unidad AS UNIDAD, Detalle, Usuario, "
                           "Fecha FROM MOVINV WHERE Fecha >= ? AND Fecha <= ? AND ") +
                kSinDiferencias + QStringLiteral(" ORDER BY ID"),
            {fechaIso(desde), fechaIso(hasta)});
    } catch (const DatabaseError& e) {
        ModuleMsg::MensajeAdvertencia(e.text(), QStringLiteral("Error MovInv Historial Movimiento"));
        return Recordset();
    }
}

double DAO_MovInv::movimiento_desde(const QString& nombre, const QString& fecha)
{
    try {
        // The sum goes through sqlCantidadConSigno because goods-document lines are stored as
        // absolute values and get their direction only there. A SUM without GROUP BY gives one row
        // even when nothing matches, with NULL in it, so Fields(0) is read without testing Eof.
        // Only the history is read: the open day's journal does not count until the close.
        return numeroO(
            bd().Query(QStringLiteral("SELECT SUM(%1) AS numero FROM MOVINV WHERE Fecha >= ? AND ")
                               .arg(sqlCantidadConSigno()) +
                           kSinDiferencias + QStringLiteral(" AND UPPER(Nombre) = UPPER(?)"),
                       {fechaIso(fecha), texto(nombre)})
                .Fields(0));
    } catch (const DatabaseError& e) {
        ModuleMsg::MensajeAdvertencia(e.text(), QStringLiteral("Error MovInv movimiento desde"));
        // After the warning the caller gets the same 0 as for an item that never moved.
        return 0.0;
    }
}

// The start date is left out and the end date included, so periods that share a limit can be
// added: 1 to 10 and 10 to 20 count day 10 once.
double DAO_MovInv::MovimientoDesdeHasta(const QString& nombre, const QString& desde, const QString& hasta)
{
    try {
        QString sql = QStringLiteral("SELECT SUM(%1) AS numero FROM MOVINV WHERE Fecha <= ? AND ")
                          .arg(sqlCantidadConSigno()) +
                      kSinDiferencias + QStringLiteral(" AND UPPER(Nombre) = UPPER(?)");
        QVariantList valores{fechaIso(hasta), texto(nombre)};
        const QString inicio = fechaIso(desde);
        // The optional condition goes last in the SQL and its value last in the list; the
        // placeholders are bound by position, so the two must grow together.
        if (!inicio.isEmpty()) {
            sql += QStringLiteral(" AND Fecha > ?");
            valores << inicio;
        }
        return numeroO(bd().Query(sql, valores).Fields(0));
    } catch (const DatabaseError& e) {
        ModuleMsg::MensajeAdvertencia(e.text(), QStringLiteral("Error MovInv movimiento desde hasta"));
        return 0.0;
    }
}

// `condicion` is SQL text that uses the alias M and holds exactly one placeholder, which takes
// `valor` after the group. The join is by name, so a difference whose name is not in INVENTAR does
// not appear.
QList<MovimientoInventario> DAO_MovInv::faltantes(int grupo, const QString& condicion, const QVariant& valor,
                                                  bool conAntecedente)
{
    Recordset rs = bd().Query(
        QStringLiteral("SELECT M.ID AS numero, I.Nombre AS nomb, M.Concepto AS concepto, "
                       "M.Cantidad AS cant, M.Fecha AS fecht, M.Antecedente AS antecedente "
                       "FROM MOVINV M INNER JOIN INVENTAR I ON M.Nombre = I.Nombre WHERE "
                       "M.Concepto IN ('Faltante', 'Sobrante') AND I.Filtro = ? AND ") +
            condicion + QStringLiteral(" ORDER BY M.Fecha DESC, M.ID DESC"),
        {grupo, valor});
    QList<MovimientoInventario> lista;
    for (; !rs.Eof(); rs.MoveNext()) {
        MovimientoInventario m;
        m.id = rs.Fields(QStringLiteral("numero")).toLongLong();
        m.Nombre = rs.texto(QStringLiteral("nomb"));
        m.Concepto = rs.texto(QStringLiteral("concepto"));
        m.Cantidad = rs.numero(QStringLiteral("cant"));
        m.Fecha = rs.texto(QStringLiteral("fecht"));
        if (conAntecedente)
            m.Antecedente = rs.texto(QStringLiteral("antecedente"));
        lista << m;
    }
    // The list always ends with a blank record, so callers know there are rows when it has two.
    lista << MovimientoInventario();
    return lista;
}

QList<MovimientoInventario> DAO_MovInv::getFaltantesMes(int grupo, int mes)
{
    // `mes` is a month of the business date's year: with a business date in 2024, month 3 looks
    // for "2024-03-%".
    return faltantes(grupo, QStringLiteral("M.Fecha LIKE ?"), patronMes(diaNegocio().year(), mes), true);
}

QList<MovimientoInventario> DAO_MovInv::getFaltantesFecha(int grupo, const QString& fecha)
{
    return faltantes(grupo, QStringLiteral("M.Fecha = ?"), fechaIso(fecha), true);
}

QList<MovimientoInventario> DAO_MovInv::getFaltantesPendientesMes(int grupo, int mes)
{
    // Pending means that Antecedente is NULL, so there is no text to read and the last argument is
    // false.
    return faltantes(grupo, QStringLiteral("M.Antecedente IS NULL AND M.Fecha LIKE ?"),
                     patronMes(diaNegocio().year(), mes), false);
}

QStringList DAO_MovInv::FechasMovimiento(int mes, int anio)
{
    try {
        // Characters 9 and 10 of the stored date are the day: "2024-03-07" gives "07", returned as
        // "7". Sorting the two-digit text already puts the days in numeric order. patronMes takes
        // the year first, the reverse of this method's parameters, and the compiler would not
        // notice two ints swapped.
        Recordset rs = bd().Query(
            QStringLiteral("SELECT SUBSTR(Fecha, 9, 2) AS dia FROM MOVINV WHERE Fecha LIKE ? AND ") +
                kSinDiferencias + QStringLiteral(" GROUP BY SUBSTR(Fecha, 9, 2) ORDER BY 1"),
            {patronMes(anio, mes)});
        QStringList dias;
        for (; !rs.Eof(); rs.MoveNext())
            dias << QString::number(rs.texto(QStringLiteral("dia")).toInt());
        if (dias.isEmpty())
            dias << QString();
        return dias;
    } catch (const DatabaseError& e) {
        ModuleMsg::MensajeAdvertencia(e.text(), QStringLiteral("Error MovInv Fechas Movimiento"));
        // An error gives an empty list, while a month without movements gives one empty text;
        // check before taking the first element.
        return {};
    }
}

Recordset DAO_MovInv::InconsistenciasHoy(int lista)
{
    // Differences are written straight into the history under their count date, so this looks up
    // the date DAO_Inventar gives for the list and reads MOVINV, not the open journal.
    const QString dia = DAO_Inventar().getFechaUltimoRegistroSaldo(lista);
    QString sql =
        QStringLiteral("SELECT M.Nombre AS NOMBRE, M.Cantidad AS CANTIDAD, M.Concepto AS CONCEPTO, "
                       "I.medida AS MEDIDA FROM MOVINV M INNER JOIN INSUMOS I ON I.codigo = M.Codigo "
                       "WHERE (M.Concepto = 'Faltante' OR M.Concepto = 'Sobrante') AND M.Fecha = ?");
    QVariantList valores{dia};
    // List 0 stands for all lists and adds no filter.
    if (lista != 0) {
        sql += QStringLiteral(" AND I.Inventario = ?");
        valores << lista;
    }
    return bd().Query(sql + QStringLiteral(" ORDER BY M.Concepto, M.Nombre"), valores);
}

Recordset DAO_MovInv::InconsistenciasMes(int grupo, int mes)
{
    // Here the month is bound before the group, the reverse of faltantes. Errors are not caught
    // and reach the caller.
    return bd().Query(
        QStringLiteral("SELECT M.Nombre AS NOMBRE, M.Cantidad AS CANTIDAD, I.CantidadMedida AS "
                       "CANTIDADMEDIDA, M.Concepto AS CONCEPTO, M.Fecha AS FECHA FROM MOVINV M "
                       "INNER JOIN INVENTAR I ON I.Nombre = M.Nombre WHERE "
                       "(M.Concepto = 'Faltante' OR M.Concepto = 'Sobrante') AND "
                       "M.Fecha LIKE ? AND I.Filtro = ? ORDER BY M.Fecha, M.Concepto"),
        {patronMes(diaNegocio().year(), mes), grupo});
}

QList<RegistroInsumo> DAO_MovInv::getMovimientoHoy()
{
    // Rows of +10 and -3 give a NUM of 7. Grouping includes the name stored in the journal, so one
    // code posted under two names gives two records.
    return cantidadesPorCodigo(bd().Query(
        QStringLiteral(
            "SELECT Codigo AS CODIGO, Nombre AS NOMBRE, SUM(%1) AS NUM FROM MOVINVHOY WHERE ")
                .arg(sqlCantidadConSigno()) +
            kSinDiferencias +
            QStringLiteral(" AND Concepto <> 'Registro Inventario' AND Fecha = ? GROUP BY Codigo, Nombre "
                           "ORDER BY Codigo"),
        {fechaNegocio()}));
}

// Unlike getMovimientoHoy, this neither groups nor filters by concept: it gives each row of the
// business date, newest ID first.
Recordset DAO_MovInv::getMovimientoHoyRs()
{
    // Every column of the journal in its own order, the quantity with its direction.
    return bd().Query(QStringLiteral("SELECT ID, Codigo, Nombre, Concepto, Item, Hora, Fecha, %1 AS Cantidad, "
                                     "Detalle, Usuario, Unidad, IdTercero, SyA, NumeroRR, Control, COSTO, "
                                     "Confirmado FROM MOVINVHOY WHERE Fecha = ? ORDER BY ID DESC")
                          .arg(sqlCantidadConSigno()),
                      {fechaNegocio()});
}

// Both limits are strict: a last count on 2024-03-10 and a business date of 2024-03-15 add up days
// 11 to 14. The count and its difference carry the count date, so they stay out. The LIKE tests
// only the shape of the date, and a NULL one also falls back to the default.
QList<RegistroInsumo> DAO_MovInv::getMovimientoDesdeRegistro(int lista)
{
    try {
        // An ingredient without a valid last-count date counts from 1 January 2001.
        QString sql = QStringLiteral(
                          "SELECT I.codigo AS CODIGO, I.nombre AS NOMBRE, SUM(%1) AS NUM FROM MOVINV M "
                          "INNER JOIN INSUMOS I ON M.Codigo = I.codigo WHERE "
                          "(CASE WHEN I.UInvF LIKE '____-__-__' THEN I.UInvF ELSE '2001-01-01' END) < M.Fecha "
                          "AND M.Fecha < ?")
                          .arg(sqlCantidadConSigno(QStringLiteral("M")));
        QVariantList valores{fechaNegocio()};
        if (lista != 0) {
            sql += QStringLiteral(" AND I.Inventario = ?");
            valores << lista;
        }
        // Code and name come from INSUMOS, so history rows written under an earlier name still add
        // up in one record.
        return cantidadesPorCodigo(
            bd().Query(sql + QStringLiteral(" GROUP BY I.codigo, I.nombre ORDER BY I.codigo"), valores));
    } catch (const DatabaseError&) {
        // An error shows no warning here and looks the same as having no movements: one blank
        // record.
        return {RegistroInsumo()};
    }
}
