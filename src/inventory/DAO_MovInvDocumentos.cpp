// Goods-document numbering, lines and lists, and the previous-count lookup, members of DAO_MovInv.

#include "inventory/DAO_MovInv.h"

#include "foundation/db/DatabaseError.h"
#include "foundation/base/Utilidades.h"
#include "foundation/db/clsConnAdmin.h"
#include "inventory/BaseInventario.h"

#include <algorithm>

using namespace BaseInventario;

namespace
{

// These texts are the NOMBRE keys of the counters in XX0100; a changed text would find no row and
// begin again at 1.
const QString kRemision = QStringLiteral("Numero de Remision");
const QString kRecibo = QStringLiteral("Numero de Recibo Productos y/o Insumos");

} // namespace

// Only looks ahead: a stored "41" gives 42 and stays "41", so two callers can be shown the same
// number. The number is taken by tomarNumero.
qlonglong DAO_MovInv::siguienteNumero(const QString& clave)
{
    Recordset rs = bd().Query(
        QStringLiteral("SELECT DESCRIPCION FROM XX0100 WHERE NOMBRE = ? ORDER BY Id LIMIT 1"), {clave});
    if (rs.Eof())
        return 1;
    return static_cast<qlonglong>(numeroO(rs.Fields(0))) + 1;
}

// Advances the counter and returns the new value: "41" becomes "42" and 42 is returned. A blank or
// NULL description counts as 0 and gives 1.
qlonglong DAO_MovInv::tomarNumero(const QString& clave)
{
    Transaccion t(bd());
    // One statement both reads and advances the counter, so no other station can take the same number.
    Recordset rs =
        bd().Query(QStringLiteral("UPDATE XX0100 SET DESCRIPCION = CAST(CAST(COALESCE(NULLIF(TRIM("
                                  "DESCRIPCION), ''), '0') AS INTEGER) + 1 AS TEXT) WHERE NOMBRE = ? "
                                  "RETURNING DESCRIPCION"),
                   {clave});
    qlonglong numero = 0;
    // The UPDATE touches every row with that name and returns one value for each, so the highest
    // is kept: rows of 41 and 45 become 42 and 46, and 46 is returned.
    for (; !rs.Eof(); rs.MoveNext())
        numero = std::max(numero, static_cast<qlonglong>(numeroO(rs.Fields(0))));
    // No returned row means the counter does not exist yet. It is created at 1, the same number
    // siguienteNumero announces for a missing counter.
    if (rs.RecordCount() == 0) {
        bd().comando(QStringLiteral("INSERT INTO XX0100 (NOMBRE, DESCRIPCION) VALUES (?, '1')"), {clave});
        numero = 1;
    }
    t.commit();
    return numero;
}

// For showing the coming number on a document still being prepared; TomarNumeroRemision is the
// call that uses it up.
qlonglong DAO_MovInv::NuevoNumeroRemision()
{
    return siguienteNumero(kRemision);
}

qlonglong DAO_MovInv::NuevoNumeroRecibo()
{
    return siguienteNumero(kRecibo);
}

qlonglong DAO_MovInv::TomarNumeroRemision()
{
    return tomarNumero(kRemision);
}

qlonglong DAO_MovInv::TomarNumeroRecibo()
{
    return tomarNumero(kRecibo);
}

// Advances the counter without handing out the number. The result is 0 both after success and
// after a DatabaseError, so a caller that needs the number or the failure uses
// TomarNumeroRemision.
qlonglong DAO_MovInv::SecuenciaNumeroRemision()
{
    try {
        tomarNumero(kRemision);
    } catch (const DatabaseError&) {
    }
    return 0;
}

// Same contract as SecuenciaNumeroRemision, on the receipts counter.
qlonglong DAO_MovInv::SecuenciaNumeroRecibo()
{
    try {
        tomarNumero(kRecibo);
    } catch (const DatabaseError&) {
    }
    return 0;
}

Recordset DAO_MovInv::getListaRemisiones()
{
    // A subquery with MAX yields one name even if TERCEROS repeats the id. A join would multiply
    // the rows of Comandas and inflate SUM(Valor), or drop a document whose party is not found;
    // here its name is just NULL.
    const QString nombre =
        QStringLiteral("(SELECT MAX(T.nombre) FROM TERCEROS T WHERE CAST(T.idTercero AS TEXT) = C.%1)");
    return bd().Query(
        QStringLiteral("SELECT C.idFactura AS \"Numero de Remision\", SUM(C.Valor) AS \"Valor\", ") +
        nombre.arg(QStringLiteral("Tercero")) + QStringLiteral(" AS \"Doctor\", ") +
        nombre.arg(QStringLiteral("Usuario")) +
        QStringLiteral(" AS \"Paciente\", C.idMesa AS idmesa, C.Tercero AS Tercero FROM Comandas C "
                       "WHERE C.Concepto = 'Remision' GROUP BY C.idFactura, C.Usuario, C.Tercero, C.idMesa "
                       "ORDER BY C.idFactura"));
}

// Both dates are rewritten in normal form for the caller. DISTINCT folds the lines of a document
// into one row, and the inner join leaves out documents whose party has no row in TERCEROS.
Recordset DAO_MovInv::ListaDocumentosRs(QString& desde, QString& hasta, const QString& concepto,
                                        qlonglong tercero, const QString& sucursal)
{
    desde = fechaIso(desde);
    hasta = fechaIso(hasta);
    QString sql =
        QStringLiteral("SELECT DISTINCT M.Concepto AS CONCEPTO, M.Control AS nRemision, M.NumeroRR AS "
                       "nDocumento, M.Fecha AS fecha, T.nombre AS Tercero, M.IdTercero AS Documento, "
                       "M.SyA AS SyA FROM MOVINV M INNER JOIN TERCEROS T ON T.IdDocumento = M.IdTercero "
                       "WHERE M.Fecha >= ? AND M.Fecha <= ? AND ");
    // The values follow the order of the question marks, so each condition added below must append
    // its value at the same moment.
    QVariantList valores{desde, hasta};
    if (concepto == QLatin1String("Todos")) {
        sql += QStringLiteral("(M.Concepto = 'Remision' OR M.Concepto = 'Recibo')");
    } else {
        sql += QStringLiteral("M.Concepto = ?");
        valores << texto(concepto);
    }
    // The branch narrows the list only together with a party; with tercero at 0 or less it is
    // ignored.
    if (tercero > 0) {
        sql += QStringLiteral(" AND M.IdTercero = ?");
        valores << QString::number(tercero);
        if (!sucursal.isEmpty()) {
            sql += QStringLiteral(" AND M.SyA = ?");
            valores << sucursal;
        }
    }
    return bd().Query(sql + QStringLiteral(" ORDER BY fecha, nDocumento"), valores);
}

// Lists one row per document from the history and, when the range reaches it, from the open day.
// Both dates are handed back normalised.
Recordset DAO_MovInv::getHistoricoRemisionesRs(QString& desde, QString& hasta)
{
    desde = fechaIso(desde);
    hasta = fechaIso(hasta);
    // One template serves both tables: %1 is the table and %2 its date condition. MAX(Hora) is
    // needed because the lines of one document may have different times and would otherwise split
    // it.
    const QString seleccion =
        QStringLiteral("SELECT Concepto AS CONCEPTO, MAX(Hora) AS HORA, Fecha AS FECHA, NumeroRR "
                       "AS \"Documento\", Detalle AS DETALLE, IdTercero AS idTercero FROM %1 WHERE "
                       "%2 AND (Concepto = 'Recibo' OR Concepto = 'Remision') GROUP BY NumeroRR, "
                       "Concepto, Detalle, IdTercero, Fecha");
    QString sql = seleccion.arg(QStringLiteral("MOVINV"), QStringLiteral("Fecha >= ? AND Fecha <= ?"));
    QVariantList valores{desde, hasta};
    // A range holding the open day also lists the documents of the open day's journal.
    const QString hoy = fechaNegocio();
    // Comparing the dates as text works only while all three share the year-month-day form, which
    // is why desde and hasta are normalised first.
    if (desde <= hoy && hoy <= hasta) {
        sql += QStringLiteral(" UNION ") +
               seleccion.arg(QStringLiteral("MOVINVHOY"), QStringLiteral("Fecha = ?"));
        // Third value, for the single question mark of the second SELECT; outside the range
        // neither is added.
        valores << hoy;
    }
    // Sorts by position, date and then document number. UNION also merges a row that is identical
    // in both tables.
    return bd().Query(sql + QStringLiteral(" ORDER BY 3, 4"), valores);
}

// Reads the lines of one document from the open day's journal or from the history, according to
// hoy. Quantities come back without their sign, so the direction has to be taken from the concept.
QList<MovimientoInventario> DAO_MovInv::getDetalleDocumento(const QString& numero, bool esRecibo,
                                                            const QString& idDocumento, const QString& idSyA,
                                                            bool hoy)
{
    QString sql =
        QStringLiteral("SELECT ID, Codigo, Nombre, Concepto, Fecha, ABS(Cantidad) AS cnt, Unidad, IdTercero, "
                       "NumeroRR, Control, Confirmado, COSTO FROM %1 WHERE NumeroRR = ? AND Concepto = ? AND "
                       "IdTercero = ?")
            .arg(hoy ? QStringLiteral("MOVINVHOY") : QStringLiteral("MOVINV"));
    QVariantList valores{texto(numero), esRecibo ? QStringLiteral("Recibo") : QStringLiteral("Remision"),
                         texto(idDocumento)};
    // Without a branch, the lines of all the party's branches under that number come back
    // together.
    if (!idSyA.isEmpty()) {
        sql += QStringLiteral(" AND SyA = ?");
        valores << idSyA;
    }
    Recordset rs = bd().Query(sql + QStringLiteral(" ORDER BY ID"), valores);
    QList<MovimientoInventario> lineas;
    for (; !rs.Eof(); rs.MoveNext()) {
        MovimientoInventario m;
        m.id = rs.Fields(QStringLiteral("ID")).toLongLong();
        m.Codigo = rs.texto(QStringLiteral("Codigo")).toLongLong();
        m.Nombre = rs.texto(QStringLiteral("Nombre"));
        m.Concepto = rs.texto(QStringLiteral("Concepto"));
        m.Fecha = fechaIso(rs.Fields(QStringLiteral("Fecha")));
        m.Cantidad = rs.numero(QStringLiteral("cnt"));
        m.Unidad = rs.texto(QStringLiteral("Unidad"));
        m.NumeroRR = rs.Fields(QStringLiteral("NumeroRR")).isNull() ? QStringLiteral("0")
                                                                    : rs.texto(QStringLiteral("NumeroRR"));
        m.Control = numero;
        m.Confirmado = numeroO(rs.Fields(QStringLiteral("Confirmado"))) != 0.0;
        m.Costo = rs.numero(QStringLiteral("COSTO"));
        m.IdTercero = rs.Fields(QStringLiteral("IdTercero")).isNull() ? QStringLiteral("0")
                                                                      : rs.texto(QStringLiteral("IdTercero"));
        lineas << m;
    }
    // The result holds at least one element; a default line stands for a document that was not
    // found.
    if (lineas.isEmpty())
        lineas << MovimientoInventario();
    return lineas;
}

// Receipts of the current business day still unconfirmed, one element per document and not per
// line. An empty number lists all of them, and a single default element means there are none.
QList<MovimientoInventario> DAO_MovInv::getReciboPendiente(const QString& numero)
{
    QString sql = QStringLiteral(
        "SELECT M.Concepto AS CONCEPTO, M.Control AS CONTROL, M.NumeroRR AS NUMERORR, M.Fecha "
        "AS fecha, M.IdTercero AS Documento, M.SyA AS SyA, T.nombre AS nombre FROM MOVINVHOY M "
        "INNER JOIN TERCEROS T ON T.IdDocumento = M.IdTercero WHERE M.Confirmado = 0 AND "
        "M.Concepto = 'Recibo' AND M.Fecha = ?");
    QVariantList valores{fechaNegocio()};
    if (!numero.isEmpty()) {
        sql += QStringLiteral(" AND M.NumeroRR = ?");
        valores << numero;
    }
    Recordset rs =
        bd().Query(sql + QStringLiteral(" GROUP BY M.Control, M.Concepto, M.NumeroRR, M.Fecha, M.IdTercero, "
                                        "M.SyA, T.nombre ORDER BY M.NumeroRR"),
                   valores);
    QList<MovimientoInventario> recibos;
    for (; !rs.Eof(); rs.MoveNext()) {
        MovimientoInventario m;
        m.Concepto = rs.texto(QStringLiteral("CONCEPTO"));
        m.Control = rs.texto(QStringLiteral("CONTROL"));
        m.NumeroRR = rs.texto(QStringLiteral("NUMERORR"));
        m.Fecha = fechaIso(rs.Fields(QStringLiteral("fecha")));
        m.IdTercero = rs.texto(QStringLiteral("Documento"));
        m.SyA = rs.texto(QStringLiteral("SyA"));
        const QString parte = rs.texto(QStringLiteral("nombre"));
        m.Detalle = parte;
        // The branch name goes in front, as "branch - party". If the branch has no row in
        // SUCYAGEN, the party's name set above stays alone.
        if (!m.SyA.isEmpty()) {
            Recordset sucursal =
                bd().Query(QStringLiteral("SELECT Nombre FROM SUCYAGEN WHERE Tercero = ? AND IdSyA = ? "
                                          "LIMIT 1"),
                           {m.IdTercero, m.SyA});
            if (!sucursal.Eof())
                m.Detalle = sucursal.texto(QStringLiteral("Nombre")) + QStringLiteral(" - ") + parte;
        }
        recibos << m;
    }
    if (recibos.isEmpty())
        recibos << MovimientoInventario();
    return recibos;
}

// Returns the count before the latest one up to the date. With counts on days 1, 10 and 20 and a
// limit of day 15, the query gives 10 and 1, and day 1 is returned. RecalcularDiferencias starts
// its rebuild there.
RegistroInsumo DAO_MovInv::getRegistroInventarioAnterior(qlonglong codigo, QString& fecha)
{
    const QString texto = QString::number(codigo);
    QString sql = QStringLiteral(
        "SELECT Codigo, Nombre, Fecha, Cantidad FROM MOVINV WHERE Concepto = 'Registro Inventario' "
        "AND Codigo = ?");
    QVariantList valores{texto};
    const QString hasta = fechaIso(fecha);
    // An empty date means no upper limit and leaves the caller's text as it was; otherwise the
    // caller gets it back normalised.
    if (!hasta.isEmpty()) {
        fecha = hasta;
        sql += QStringLiteral(" AND Fecha <= ?");
        valores << hasta;
    }
    Recordset rs = bd().Query(sql + QStringLiteral(" ORDER BY Fecha DESC, ID DESC LIMIT 2"), valores);
    RegistroInsumo r;
    // With no count, the record holds just the code and a date two months before the business day,
    // so callers still have a starting point.
    if (rs.Eof()) {
        r.codigo = texto;
        r.UInvF = diaNegocio().addMonths(-2);
        return r;
    }
    // The rows come newest first, so the last of at most two is the older one; with a single count
    // it is that count.
    rs.MoveLast();
    r.codigo = rs.texto(QStringLiteral("Codigo"));
    r.nombre = rs.texto(QStringLiteral("Nombre"));
    r.cantidad = rs.numero(QStringLiteral("Cantidad"));
    r.UInvF = Utilidades::LeerFecha(rs.Fields(QStringLiteral("Fecha")));
    return r;
}
