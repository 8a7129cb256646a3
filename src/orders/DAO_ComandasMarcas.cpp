/*
 * Hands out and clears the print marks kept in the ImprM column of Comandas, and counts bill
 * prints. getMesasPorImprimir and getMesasReimpresion list the accounts with marked lines and
 * change nothing; getLineasComanda and getLineasAnuladas then claim the lines of one area,
 * clearing the mark as they read. RestaurarMarcaImpresion puts a mark back on lines already
 * claimed. Bills take another path: getCuentasPorImprimir claims the requests, and MarcarImpresion
 * raises the counter in ok that estaImpresa reads.
 */
#include "orders/DAO_Comandas.h"

#include "foundation/base/Utilidades.h"
#include "foundation/db/DatabaseError.h"
#include "foundation/db/RstADO.h"
#include "foundation/db/clsConnAdmin.h"
#include "settings/VariablesGlobales.h"
#include "users/clsUsuario.h"
#include "users/RegistroCorrecciones.h"

#include <algorithm>

// Kitchen tickets, cancellation vouchers and bill prints are driven by marks on the order lines.
// Several stations (and the relay of the main station) read and clear the same marks, so a line is
// claimed and unmarked in the same statement: whoever changes the mark has the line.

namespace
{

// Claims the lines of one area marked `marca` and returns them, in the order they were written.
QList<LineaComanda> reclamar(const QString& marca, const QString& area, const QString& idMesa, qint64 idFactura)
{
    // The values are bound by position, so p must follow the order of the placeholders: the
    // invoice or account first, then mark and area for the subquery, then the mark again for the
    // outer UPDATE.
    QString filtro;
    QVariantList p;
    if (idFactura != 0) {
        filtro = QStringLiteral("C.idFactura = ? AND C.Concepto = 'Ventas'");
        p << idFactura;
    } else {
        filtro = QStringLiteral("C.idMesa = ? AND C.Estado = 'Pendiente' AND C.Valor <> 0");
        p << idMesa;
    }
    p << marca << area << marca;
    // The mark is tested a second time on the row being updated, not just in the subquery, so a
    // line counts as claimed here only if this statement changes it.
    Recordset rs = ConexionBD->Query(
        QStringLiteral("UPDATE Comandas SET ImprM = ' ' WHERE IdComanda IN (SELECT C.IdComanda FROM Comandas C "
                       "INNER JOIN PRODUCTOS P ON C.CodigoAB = P.CodigoAB WHERE ") +
            filtro +
            QStringLiteral(" AND C.ImprM = ? AND P.Negocio = ?) AND ImprM = ? "
                           "RETURNING IdComanda, Cantidad, Detalle, "
                           "(SELECT MAX(P.NombreProducto) FROM PRODUCTOS P WHERE P.CodigoAB = Comandas.CodigoAB) "
                           "AS Producto"),
        p);
    QList<LineaComanda> lineas;
    for (; !rs.Eof(); rs.MoveNext()) {
        LineaComanda l;
        l.idComanda = static_cast<int>(rs.numero(QStringLiteral("IdComanda")));
        l.NombreProducto = rs.texto(QStringLiteral("Producto"));
        l.Cantidad = rs.numero(QStringLiteral("Cantidad"));
        l.Detalle = rs.texto(QStringLiteral("Detalle"));
        lineas.append(l);
    }
    // RETURNING promises no row order, so the lines are sorted by id to get back the order of
    // entry.
    std::sort(lineas.begin(), lineas.end(),
              [](const LineaComanda& a, const LineaComanda& b) { return a.idComanda < b.idComanda; });
    // Element 0 is a blank line and the real ones start at index 1. With nothing to claim the list
    // has size 1, not 0.
    lineas.prepend(LineaComanda());
    return lineas;
}

// Runs a query whose first column is an account id. With no rows the list holds one null string,
// so callers must test the first element rather than the size.
QStringList mesas(const QString& sql)
{
    QStringList r;
    for (Recordset rs = ConexionBD->Query(sql); !rs.Eof(); rs.MoveNext())
        r << rs.Fields(0).toString();
    if (r.isEmpty())
        r << QString();
    return r;
}

} // namespace

// Claims the X lines, or the C lines when remoto is set. A second call for the same lines finds
// them unmarked, so the caller must keep the result until it is printed.
QList<LineaComanda> DAO_Comandas::getLineasComanda(const QString& area, const QString& idMesa, qint64 idFactura,
                                                   bool remoto)
{
    return reclamar(remoto ? QStringLiteral("C") : QStringLiteral("X"), area, idMesa, idFactura);
}

QList<LineaComanda> DAO_Comandas::getLineasAnuladas(const QString& area, const QString& idMesa, qint64 idFactura)
{
    return reclamar(QStringLiteral("E"), area, idMesa, idFactura);
}

// Clears whatever mark the line carries, without checking which one it was.
void DAO_Comandas::DesmarcarImpresionComanda(qint64 idComanda)
{
    ConexionBD->comando(QStringLiteral("UPDATE Comandas SET ImprM = ' ' WHERE IdComanda = ?"), {idComanda});
}

// Undoes a claim. Only lines still blank get the mark back, so one that was marked anew in the
// meantime keeps its newer mark. The whole list is restored in one transaction or not at all.
void DAO_Comandas::RestaurarMarcaImpresion(const QList<qint64>& ids, const QString& marca)
{
    Transaccion tr(*ConexionBD);
    for (qint64 id : ids) {
        ConexionBD->comando(QStringLiteral("UPDATE Comandas SET ImprM = ? WHERE IdComanda = ? AND ImprM = ' '"),
                            {marca, id});
    }
    tr.commit();
}

// Returns the bill number, or 0 both when open accounts are not numbered and when a write fails.
// An error raised by IdFacturaCuenta, which runs before the try, goes on to the caller.
qint64 DAO_Comandas::MarcarImpresion(const QString& idMesa)
{
    // The number is taken inside the transaction: when the print cannot be recorded, it is given back.
    Transaccion tr(*ConexionBD);
    const qint64 numero = NumeracionCuentasAbiertas ? IdFacturaCuenta(idMesa, -1) : 0;
    try {
        // ok holds the print count as text, hence the conversion both ways: '1' becomes '2'.
        // Without a number the rows keep the idFactura they have.
        if (numero > 0)
            ConexionBD->comando(QStringLiteral("UPDATE Comandas SET ok = CSTR(VAL(ok) + 1), idFactura = ? "
                                               "WHERE idMesa = ? AND Estado = 'Pendiente'"),
                                {numero, idMesa});
        else
            ConexionBD->comando(QStringLiteral("UPDATE Comandas SET ok = CSTR(VAL(ok) + 1) "
                                               "WHERE idMesa = ? AND Estado = 'Pendiente'"),
                                {idMesa});
        // The print itself is recorded as a row with Concepto 'Impresion', which keeps it out of
        // the queries here that ask for 'Ventas'.
        ConexionBD->comando(QStringLiteral("INSERT INTO Comandas (idMesa, NombreProducto, Concepto, Fecha, Hora, "
                                           "Mesero, ok) VALUES (?, 'Impresion Cuenta', 'Impresion', ?, ?, ?, '')"),
                            {idMesa, FechaSistema, Utilidades::Ahora(), UsuarioActual.nombre()});
        RegistroCorrecciones().registrar(QStringLiteral("Impresion Cuenta Mesa ") + idMesa,
                                     QStringLiteral("Impresion Cuenta"), QStringLiteral("Comandas"), 1,
                                     QString::number(numero), idMesa);
        tr.commit();
    } catch (const DatabaseError&) {
        return 0;
    }
    return numero;
}

// Text that is not a whole number, blank included, is ignored without an error.
void DAO_Comandas::MarcarFactura(const QString& idFactura)
{
    bool ok = false;
    const qint64 numero = idFactura.trimmed().toLongLong(&ok);
    if (!ok)
        return;
    // Detalle1 is shared with the delivery detail that setDetalleDomicilio writes, so the flag
    // goes only where the column is null, blank or '0'.
    ConexionBD->comando(QStringLiteral("UPDATE Comandas SET Detalle1 = 'Imprimir' WHERE idFactura = ? "
                                       "AND (Detalle1 IS NULL OR TRIM(Detalle1) = '' OR TRIM(Detalle1) = '0')"),
                        {numero});
}

QStringList DAO_Comandas::getCuentasPorImprimir()
{
    QStringList cuentas;
    for (Recordset rs = ConexionBD->Query(
             QStringLiteral("SELECT idMesa FROM Comandas WHERE ImprM = 'X' AND NombreProducto = 'Impresion Cuenta' "
                            "GROUP BY idMesa ORDER BY idMesa"));
         !rs.Eof(); rs.MoveNext()) {
        const QString idMesa = rs.Fields(0).toString();
        // Only delivery accounts proper (2000 to 2999) ask for their bill this way.
        bool numero = false;
        const int cuenta = idMesa.trimmed().toInt(&numero);
        // Skipped accounts keep their X: 1999 and 3000 are passed over, 2000 and 2999 go on to be
        // claimed.
        if (!numero || cuenta < 2000 || cuenta >= 3000)
            continue;
        // Clearing the requests claims them: another station that cleared them first prints the bill.
        if (ConexionBD->comando(QStringLiteral("UPDATE Comandas SET ImprM = ' ' WHERE NombreProducto = "
                                               "'Impresion Cuenta' AND ImprM = 'X' AND idMesa = ?"),
                                {idMesa}) > 0)
            cuentas << idMesa;
    }
    if (cuentas.isEmpty())
        cuentas << QString();
    return cuentas;
}

// Lists the accounts holding C marks, the ones getLineasComanda claims with remoto set. Listing
// reserves nothing, so another station may have taken the lines by the time they are claimed.
QStringList DAO_Comandas::getMesasReimpresion()
{
    return mesas(QStringLiteral("SELECT idMesa FROM Comandas WHERE ImprM = 'C' GROUP BY idMesa ORDER BY idMesa"));
}

QStringList DAO_Comandas::getMesasPorImprimir()
{
    return mesas(QStringLiteral("SELECT idMesa FROM Comandas WHERE ImprM = 'X' AND Estado = 'Pendiente' "
                                "GROUP BY idMesa ORDER BY idMesa"));
}

// Looks only at the oldest open sale line. MarcarImpresion raises every open line at once, so that
// line keeps its count even when newer lines, which may start at '0', join the account after the
// print.
bool DAO_Comandas::estaImpresa(const QString& idMesa)
{
    Recordset rs = ConexionBD->Query(QStringLiteral("SELECT ok FROM Comandas WHERE Estado = 'Pendiente' AND "
                                                    "Concepto = 'Ventas' AND idMesa = ? ORDER BY IdComanda LIMIT 1"),
                                     {idMesa});
    if (RstADO::RsVacio(rs))
        return false;
    bool ok = false;
    const double veces = rs.Fields(0).toString().trimmed().toDouble(&ok);
    // Text that is not a number counts as not printed; '2' gives true and '0' gives false.
    return ok && veces > 0.0;
}
