/*
 * Reduces the pending rows of Comandas to what the screens draw: the state of each table, lists of
 * delivery and counter accounts, and two occupancy totals. Each method runs its own query and
 * keeps nothing between calls, so two results may describe different moments. The delivery and
 * counter lists classify the text of idMesa with Utilidades::ClasificarMesa and collect by number
 * in a QMap. Both answer "no accounts" with a single line whose Mesa is "0", which callers must
 * not take for an account. Database errors reach the caller, except in getOcupacionClientes.
 */
#include "orders/DAO_Comandas.h"

#include "foundation/base/Utilidades.h"
#include "foundation/db/DatabaseError.h"
#include "foundation/db/RstADO.h"
#include "foundation/db/clsConnAdmin.h"

#include <QMap>
#include <algorithm>
#include <cmath>

// The open accounts of the day table (rows "Pendiente") for the table map and the counter and
// delivery panels. Read-only snapshots; the screens call again to refresh.

namespace
{

// Null, blank or non-numeric text counts as 0, so one odd value cannot spoil a sum: " 2 " gives 2,
// "X" gives 0.
double numeroTexto(const QVariant& v)
{
    bool ok = false;
    const double d = v.toString().trimmed().toDouble(&ok);
    return ok ? d : 0.0;
}

} // namespace

QList<clsMesa> DAO_Comandas::getMesasPendientes()
{
    // Bill-print counts summed per account; ids in the order first met.
    QStringList orden;
    QMap<QString, double> impresiones;
    for (Recordset rs = ConexionBD->Query(QStringLiteral(
             "SELECT idMesa, ok FROM Comandas WHERE Estado = 'Pendiente' ORDER BY idMesa, IdComanda"));
         !rs.Eof(); rs.MoveNext()) {
        const QString id = rs.texto(QStringLiteral("idMesa"));
        if (!impresiones.contains(id))
            orden << id;
        impresiones[id] += numeroTexto(rs.Fields(QStringLiteral("ok")));
    }
    QList<clsMesa> mesas;
    for (const QString& id : orden) {
        clsMesa m;
        m.setNombre(id);
        m.setOcupada(true);
        // One printed row marks the whole table: ok values "", "0" and "1" add up to 1.
        m.setImpresa(impresiones.value(id) > 0.0);
        mesas << m;
    }
    return mesas;
}

QList<EstadoMesa> DAO_Comandas::getEstadoMesas()
{
    // The list starts with a default entry, so rows begin at index 1 and the list is never empty.
    // Entries are per row, not per table: an idMesa with three rows appears three times.
    QList<EstadoMesa> estados{EstadoMesa()};
    for (Recordset rs = ConexionBD->Query(QStringLiteral(
             "SELECT idMesa, ok, Detalle1 FROM Comandas WHERE Estado = 'Pendiente' ORDER BY IdComanda"));
         !rs.Eof(); rs.MoveNext()) {
        EstadoMesa e;
        e.idMesa = rs.texto(QStringLiteral("idMesa"));
        // Billed: the bill-print count of the row is above 0 (an empty count is none).
        if (numeroTexto(rs.Fields(QStringLiteral("ok"))) > 0.0) {
            e.estado = QStringLiteral("cuenta");
            e.detalle = rs.texto(QStringLiteral("Detalle1"));
        } else {
            e.estado = QStringLiteral("ocumpada");
        }
        estados << e;
    }
    return estados;
}

QList<LineaComanda> DAO_Comandas::getCuentasDomicilio()
{
    // Per open delivery account: the smallest dispatch minute and the earliest order minute.
    QMap<qint64, std::pair<double, double>> cuentas;
    for (Recordset rs = ConexionBD->Query(QStringLiteral(
             "SELECT idMesa, MIN(tdm) AS t, MIN(IdProducto) AS id FROM Comandas WHERE Estado = 'Pendiente' "
             "GROUP BY idMesa"));
         !rs.Eof(); rs.MoveNext()) {
        const Utilidades::ClaseMesa c = Utilidades::ClasificarMesa(rs.texto(QStringLiteral("idMesa")));
        if (c.tipo != 2 || c.numero < 1 || c.numero > 999)
            continue;
        const double t = rs.numero(QStringLiteral("t"));
        const double pedido = rs.numero(QStringLiteral("id"));
        // Different idMesa texts can classify to the same number; their minima are merged into one
        // account.
        auto it = cuentas.find(c.numero);
        if (it == cuentas.end())
            cuentas.insert(c.numero, {t, pedido});
        else
            *it = {std::min(it->first, t), std::min(it->second, pedido)};
    }
    QList<LineaComanda> r;
    if (cuentas.isEmpty()) {
        LineaComanda vacia;
        vacia.Mesa = QStringLiteral("0");
        return {vacia};
    }
    // Read once, so that all accounts are measured against the same minute.
    const int ahora = static_cast<int>(Utilidades::MinutosJornadaDbl());
    for (auto it = cuentas.cbegin(); it != cuentas.cend(); ++it) {
        const double t = it->first;
        LineaComanda l;
        l.Mesa = QString::number(it.key());
        // Minutes since the dispatch (at least 1 once dispatched), 0 before it.
        l.MinutosDespacho = static_cast<int>(t);
        if (t > 0.0) {
            l.MinutosDespacho = ahora - static_cast<int>(t);
            if (l.MinutosDespacho == 0)
                l.MinutosDespacho = 1;
        }
        // With ahora 605, order 580 and dispatch 600, MinutosDespacho is 5 and this gives 25 - 5 =
        // 20, the wait before dispatch. Undispatched, it gives the full 25. Ordered and dispatched
        // at 605, the forced 1 makes the difference -1, which abs turns into 1.
        l.MinutoPedido = std::abs((ahora - static_cast<int>(it->second)) - l.MinutosDespacho);
        r << l;
    }
    return r;
}

QList<LineaComanda> DAO_Comandas::getCuentasMostrador()
{
    QMap<qint64, QString> cuentas;
    for (Recordset rs = ConexionBD->Query(QStringLiteral(
             "SELECT idMesa, Hora FROM Comandas WHERE Estado = 'Pendiente' AND Concepto = 'Ventas' "
             "ORDER BY idMesa, IdComanda"));
         !rs.Eof(); rs.MoveNext()) {
        const Utilidades::ClaseMesa c = Utilidades::ClasificarMesa(rs.texto(QStringLiteral("idMesa")));
        // Rows come in IdComanda order within an idMesa, so the first one met supplies the Hora
        // and later ones are ignored.
        if (c.tipo == 0 && c.numero >= 1 && !cuentas.contains(c.numero))
            cuentas.insert(c.numero, rs.texto(QStringLiteral("Hora")));
    }
    QList<LineaComanda> r;
    // QMap iterates by ascending number, so account 2 precedes 10 whatever the text order of the
    // query.
    for (auto it = cuentas.cbegin(); it != cuentas.cend(); ++it) {
        LineaComanda l;
        l.Mesa = QString::number(it.key());
        l.Hora = it.value();
        r << l;
    }
    if (r.isEmpty()) {
        LineaComanda vacia;
        vacia.Mesa = QStringLiteral("0");
        r << vacia;
    }
    return r;
}

int DAO_Comandas::getOcupacionMesa()
{
    Recordset rs = ConexionBD->Query(QStringLiteral(
        "SELECT COUNT(DISTINCT idMesa) FROM Comandas WHERE Estado = 'Pendiente' AND Concepto = 'Ventas'"));
    return RstADO::RsVacio(rs) ? 0 : static_cast<int>(rs.Fields(0).toDouble());
}

int DAO_Comandas::getOcupacionClientes()
{
    try {
        double personas = 0.0;
        for (Recordset rs = ConexionBD->Query(
                 QStringLiteral("SELECT Detalle2 FROM Comandas WHERE Estado = 'Pendiente' AND Detalle2 <> ''"));
             !rs.Eof(); rs.MoveNext())
            personas += numeroTexto(rs.Fields(0));
        // Truncated only after summing: "1.5" and "2.5" give 4.
        return static_cast<int>(personas);
    } catch (const DatabaseError&) {
        // A failed query drops any partial sum and looks the same as no guests.
        return 0;
    }
}
