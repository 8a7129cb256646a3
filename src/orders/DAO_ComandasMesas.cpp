/*
 * Reserves account numbers, moves lines or whole accounts between accounts, and sets single fields
 * on rows of Comandas. Counter and delivery numbers come from reservar, which combines the ids
 * found in the table with a counter on the control row. Each move has a public method that opens
 * the transaction and commits, and an inner one ending in En that does the work and must run
 * inside such a transaction. The inner ones measure the destination first, write, queue the
 * changed rows for the central server, and check the ceiling last, so a refusal undoes everything.
 */
#include "orders/DAO_Comandas.h"

#include "foundation/base/ModuleMsg.h"
#include "foundation/base/Reparto.h"
#include "foundation/base/Utilidades.h"
#include "foundation/db/DatabaseError.h"
#include "foundation/db/RstADO.h"
#include "foundation/db/clsConnAdmin.h"
#include "foundation/sync/DAO_Comunicaciones.h"
#include "settings/VariablesGlobales.h"
#include "users/RegistroCorrecciones.h"

#include <QSet>
#include <algorithm>
#include <cmath>

// Counter and delivery account numbers, line and account moves, and the account fields screens
// set after an order is saved.

namespace
{

// NombreProducto of the single row that carries the counters. It lives in Comandas itself, among
// the order lines.
const QString kControl = QStringLiteral("Registro de Control");
constexpr int kTablaComandas = 6;

// The ranges handed out, and the control-row column that remembers the last id of each today.
struct Rango {
    // Compared with the type that Utilidades::ClasificarMesa gives an id.
    int tipo;
    // The base itself is not handed out: ids run from base + 1 to base + 999, so 1001 to 1999 for
    // the counter.
    qint64 base;
    // Spliced into the SQL text, not bound, so it must stay a fixed column name and never come
    // from input.
    QString columna;
    QString nombre;
};
const Rango kMostrador{0, 1000, QStringLiteral("tdc"), QStringLiteral("cuentas de mostrador")};
const Rango kDomicilio{2, 2000, QStringLiteral("tdm"), QStringLiteral("domicilios")};

// The highest id of the range present in the day table, open or settled; the range's base when none.
qint64 maximoEnDia(const Rango& r)
{
    qint64 maximo = r.base;
    for (Recordset rs = ConexionBD->Query(QStringLiteral("SELECT idMesa FROM Comandas GROUP BY idMesa"));
         !rs.Eof(); rs.MoveNext()) {
        const Utilidades::ClaseMesa c = Utilidades::ClasificarMesa(rs.Fields(0).toString());
        // The classified number is relative to the range, so number 7 of the counter range stands
        // for id 1007.
        if (c.tipo == r.tipo && c.numero >= 1 && c.numero <= 999)
            maximo = std::max(maximo, r.base + c.numero);
    }
    return maximo;
}

// Reserves the next id of the range in one statement on the control row. The counter never falls
// below the ids already in the day table, so ids written without it are not handed out again.
// 0, after telling the user, when the range is used up.
qint64 reservar(const Rango& r)
{
    // piso is the lowest id that may be given. If the table reaches 1007, piso is 1008: a counter
    // at 1005 or still null yields 1008, while one at 1010 yields 1011.
    const qint64 piso = maximoEnDia(r) + 1;
    const qint64 tope = r.base + 999;
    const QString siguiente =
        QStringLiteral("CASE WHEN COALESCE(%1, 0) + 1 > ? THEN COALESCE(%1, 0) + 1 ELSE ? END").arg(r.columna);
    // The CASE expression appears twice, once to set the column and once to test the ceiling, and
    // holds two placeholders each time. That is why piso is bound four times, on both sides of
    // kControl. Past tope no row matches, so the counter stays as it was.
    Recordset rs = ConexionBD->Query(QStringLiteral("UPDATE Comandas SET %1 = %2 WHERE NombreProducto = ? AND %2 <= ? "
                                                    "RETURNING %1")
                                         .arg(r.columna, siguiente),
                                     {piso, piso, kControl, piso, piso, tope});
    if (!RstADO::RsVacio(rs))
        return static_cast<qint64>(rs.Fields(0).toDouble());
    // An empty result has two possible causes. Counting the control rows tells a missing row,
    // which is an error, from a range that is used up, which is only reported to the user.
    Recordset control =
        ConexionBD->Query(QStringLiteral("SELECT COUNT(*) FROM Comandas WHERE NombreProducto = ?"), {kControl});
    if (control.Fields(0).toDouble() == 0.0)
        throw DatabaseError(0, QStringLiteral("No existe el registro de control de la tabla Comandas"));
    ModuleMsg::MensajeAdvertencia(QStringLiteral("Ya se usaron hoy todos los números de %1 (%2 a %3). "
                                                 "No se puede abrir otra hasta el cierre del día.")
                                      .arg(r.nombre)
                                      .arg(r.base + 1)
                                      .arg(tope),
                                  NombreEstablecimiento);
    return 0;
}

// Reads the row again so that what is queued is its present state; call it after the row's last
// change.
void encolarLinea(qint64 idComanda)
{
    Recordset rs = ConexionBD->Query(QStringLiteral("SELECT * FROM Comandas WHERE IdComanda = ?"), {idComanda});
    DAO_Comunicaciones().setComunicacion(rs, kTablaComandas, QStringLiteral("A"), DAO_Comunicaciones::kServidorCentral);
}

} // namespace

// Each call uses up a number, even if no account is opened with it. 0 means the range is
// exhausted.
int DAO_Comandas::MesaMostradorSiguiente()
{
    return static_cast<int>(reservar(kMostrador));
}

// Same reservation as MesaMostradorSiguiente, but an exhausted range gives a null string instead
// of "0".
QString DAO_Comandas::getMesaMostradorSiguiente()
{
    const qint64 id = reservar(kMostrador);
    return id > 0 ? QString::number(id) : QString();
}

int DAO_Comandas::getMesaDomicilioSiguiente()
{
    return static_cast<int>(reservar(kDomicilio));
}

// Suggests a number from the open accounts of type 1 without reserving it, so two calls with
// nothing written in between give the same answer. Normally it is the highest plus one: with 3 and
// 7 open it returns 8, with none open 1.
int DAO_Comandas::BuscarMesaDomicilio()
{
    QSet<qint64> abiertas;
    qint64 maximo = 0;
    for (Recordset rs = ConexionBD->Query(
             QStringLiteral("SELECT idMesa FROM Comandas WHERE Estado = 'Pendiente' GROUP BY idMesa"));
         !rs.Eof(); rs.MoveNext()) {
        const Utilidades::ClaseMesa c = Utilidades::ClasificarMesa(rs.Fields(0).toString());
        if (c.tipo != 1 || c.numero <= 0)
            continue;
        abiertas.insert(c.numero);
        maximo = std::max(maximo, c.numero);
    }
    // A highest number of exactly 50 starts the search for gaps: with 2 and 50 open the result is
    // 1. If 1 to 50 are all open, the loop falls through to 51.
    if (maximo != 50)
        return static_cast<int>(maximo + 1);
    for (int n = 1; n <= 50; ++n) {
        if (!abiertas.contains(n))
            return n;
    }
    return 51;
}

namespace
{

// A move refused by the ceiling has written nothing: the transaction was rolled back on the way out.
void avisarTope(const CuentaSobreTope& e)
{
    ModuleMsg::MensajeAdvertencia(e.text(), NombreEstablecimiento);
}

} // namespace

// Returns false with nothing changed when the line does not exist, when too many units are asked
// for, or when the ceiling refuses the move. The user is told in the last two cases. Database
// errors are not caught here.
bool DAO_Comandas::TrasladarProducto(qint64 idComanda, const QString& destino, double unidades)
{
    try {
        Transaccion tr(*ConexionBD);
        // Returning here skips the commit, so the transaction ends without keeping anything.
        if (!trasladarProductoEn(idComanda, destino, unidades))
            return false;
        tr.commit();
        return true;
    } catch (const CuentaSobreTope& e) {
        avisarTope(e);
        return false;
    }
}

// Moves a whole line or splits it. It neither opens nor commits a transaction, and the ceiling is
// checked after the writes, so the caller has to own one and let CuentaSobreTope leave its scope.
bool DAO_Comandas::trasladarProductoEn(qint64 idComanda, const QString& destino, double unidades)
{
    // Must be taken before any write, because comprobarTope needs the measure the destination had
    // without the moved units.
    const double medidaAntes = medidaCuenta(destino);
    const qint64 idFactura = IdFacturaCuenta(destino, 0);
    Recordset l = ConexionBD->Query(QStringLiteral("SELECT * FROM Comandas WHERE IdComanda = ?"), {idComanda});
    if (RstADO::RsVacio(l))
        return false;
    const double q = l.numero(QStringLiteral("Cantidad")); // negative on an order line
    const double enLinea = -q;
    // The small tolerance keeps rounding noise in fractional quantities from refusing a move of
    // exactly what the line has.
    if (unidades > enLinea + 1e-9) {
        ModuleMsg::MensajeAdvertencia(QStringLiteral("No se pueden trasladar %1 unidades: la línea tiene %2.")
                                          .arg(Utilidades::FormatoCantidad(unidades),
                                               Utilidades::FormatoCantidad(enLinea)),
                                      NombreEstablecimiento);
        return false;
    }
    const QString origen = l.texto(QStringLiteral("idMesa"));
    const QString concepto = QStringLiteral("Traslado producto de la mesa ") + origen +
                             QStringLiteral(" a la mesa ") + destino;

    // Zero or negative units, or the full quantity, mean the whole line. It then keeps its id and
    // amounts and only changes account and invoice.
    const bool parcial = unidades > 0.0 && std::fabs(unidades - enLinea) > 1e-9;
    if (!parcial) {
        ConexionBD->comando(QStringLiteral("UPDATE Comandas SET idFactura = ?, idMesa = ? WHERE IdComanda = ?"),
                            {idFactura, destino, idComanda});
    } else {
        // Amounts per unit. Cantidad is negative and the amounts are not, so the sign is turned:
        // Valor 33000 with Cantidad -3 gives 11000. q cannot be zero here, since for an empty line
        // any units are either refused above or treated as a whole move.
        const double base = l.numero(QStringLiteral("BImp")) * -1.0 / q;
        const double impuesto = l.numero(QStringLiteral("ImpVr")) * -1.0 / q;
        const double valor = l.numero(QStringLiteral("Valor")) * -1.0 / q;
        // Adding positive units to a negative quantity shrinks it towards zero: moving 1 from -3
        // leaves -2, and at 11000 a unit valorQueda is 22000.
        const double queda = q + unidades;
        const double valorQueda = queda * valor * -1.0;
        const double baseQueda = Utilidades::Redondear(queda * base * -1.0, false);
        // The split units become a new open sale line on the destination. It copies product,
        // waiter, note and time from the original, starts with a print count of '0', and carries
        // the X mark, so getLineasComanda will pick it up for its area.
        const qint64 nueva =
            ConexionBD
                ->Query(QStringLiteral(
                            "INSERT INTO Comandas (CodigoAB, idMesa, NombreProducto, Cantidad, Fecha, Mesero, nick, "
                            "Estado, Concepto, ok, despCoc, desp, tdc, tdm, Negocio, tin, IdProducto, Hora, Valor, "
                            "Detalle, ImprCoc, ImprM, BImp, ImpX, ImpVr, idFactura, Tercero) VALUES (?, ?, ?, ?, ?, "
                            "?, ?, 'Pendiente', 'Ventas', '0', 'Y', 'X', 0, 0, ?, 'O', ?, ?, ?, ?, ' ', 'X', ?, ?, ?, "
                            "?, ?) RETURNING IdComanda"),
                        {l.texto(QStringLiteral("CodigoAB")), destino, l.texto(QStringLiteral("NombreProducto")),
                         -unidades, FechaSistema, l.texto(QStringLiteral("Mesero")), l.texto(QStringLiteral("nick")),
                         l.texto(QStringLiteral("Negocio")), l.Fields(QStringLiteral("IdProducto")),
                         l.texto(QStringLiteral("Hora")), Reparto::redondear(valor * unidades),
                         l.texto(QStringLiteral("Detalle")), Reparto::redondear(base * unidades),
                         l.texto(QStringLiteral("ImpX")), Reparto::redondear(impuesto * unidades), idFactura,
                         l.texto(QStringLiteral("Tercero"))})
                .Fields(0)
                .toLongLong();
        // The tax that stays is the value less the rounded base, not a rounding of its own, so
        // base and tax still add up to Valor: 22000 less 20000 leaves 2000.
        ConexionBD->comando(
            QStringLiteral("UPDATE Comandas SET Cantidad = ?, Valor = ?, BImp = ?, ImpVr = ? WHERE IdComanda = ?"),
            {queda, valorQueda, baseQueda, valorQueda - baseQueda, idComanda});
        encolarLinea(nueva);
    }
    RegistroCorrecciones().registrar(l.texto(QStringLiteral("NombreProducto")), concepto, QStringLiteral("Comandas"), 1,
                                 QString::number(idFactura), destino);
    // Queued after the UPDATE in both branches, so the server gets the line with its new account
    // or its reduced quantity.
    encolarLinea(idComanda);
    comprobarTope(destino, medidaAntes);
    return true;
}

bool DAO_Comandas::TransladarMesa(const QString& origen, const QString& destino)
{
    try {
        Transaccion tr(*ConexionBD);
        transladarMesaEn(origen, destino);
        tr.commit();
        return true;
    } catch (const CuentaSobreTope& e) {
        avisarTope(e);
        return false;
    }
}

// Moves the open rows of origen; rows in another state stay where they are. Like
// trasladarProductoEn, it relies on the caller's transaction to undo the writes if the ceiling is
// exceeded.
void DAO_Comandas::transladarMesaEn(const QString& origen, const QString& destino)
{
    const double medidaAntes = medidaCuenta(destino);
    // The destination's invoice number wins, and the origin's is used only when the destination
    // has none. Both are looked up before the UPDATE, while the rows are still on their own
    // accounts.
    qint64 idFactura = IdFacturaCuenta(destino, 0);
    if (idFactura == 0)
        idFactura = IdFacturaCuenta(origen, 0);
    ConexionBD->comando(QStringLiteral("UPDATE Comandas SET idMesa = ?, idFactura = ? WHERE idMesa = ? AND "
                                       "Estado = 'Pendiente'"),
                        {destino, idFactura, origen});
    const QString nombre = QStringLiteral("Traslado ") + origen + QStringLiteral(" a ") + destino;
    const QString concepto = QStringLiteral("Traslado Completo de la mesa ") + origen +
                             QStringLiteral(" a la mesa ") + destino;
    // Logged twice, once under each account, so the move can be found from either side.
    RegistroCorrecciones log;
    log.registrar(nombre, concepto, QStringLiteral("Comandas"), 1, QString::number(idFactura), origen);
    log.registrar(nombre, concepto, QStringLiteral("Comandas"), 1, QString::number(idFactura), destino);
    // Takes every open row now on the destination, so the ones that were there before the move are
    // queued again along with the new ones.
    Recordset rs = ConexionBD->Query(
        QStringLiteral("SELECT * FROM Comandas WHERE idMesa = ? AND Estado = 'Pendiente' ORDER BY IdComanda"),
        {destino});
    DAO_Comunicaciones().setComunicacionRuta(rs, kTablaComandas, QStringLiteral("A"),
                                             DAO_Comunicaciones::kServidorCentral);
    comprobarTope(destino, medidaAntes);
}

namespace
{

// Writes one party column of an invoice (every row) or of an account's open rows. Without either
// nothing is written.
int escribirTercero(const QString& columna, qint64 idTercero, qint64 idFactura, const QString& idMesa)
{
    // An invoice number takes precedence and the account then only narrows the match. This branch
    // has no Estado condition, so settled rows are changed too.
    if (idFactura > 0) {
        QVariantList p{QString::number(idTercero), idFactura};
        QString sql = QStringLiteral("UPDATE Comandas SET %1 = ? WHERE idFactura = ?").arg(columna);
        if (!idMesa.isEmpty()) {
            sql += QStringLiteral(" AND idMesa = ?");
            p << idMesa;
        }
        return ConexionBD->comando(sql, p);
    }
    if (idMesa.isEmpty())
        return 0;
    // Without an invoice only open rows are touched, because earlier, settled orders can share the
    // same account id.
    return ConexionBD->comando(
        QStringLiteral("UPDATE Comandas SET %1 = ? WHERE idMesa = ? AND Estado = 'Pendiente'").arg(columna),
        {QString::number(idTercero), idMesa});
}

} // namespace

int DAO_Comandas::setClienteFactura(qint64 idTercero, qint64 idFactura, const QString& idMesa)
{
    return escribirTercero(QStringLiteral("Tercero"), idTercero, idFactura, idMesa);
}

// The recommender is kept in the Usuario column, with the same choice of rows as
// setClienteFactura.
int DAO_Comandas::setRecomendadorFactura(qint64 idTercero, qint64 idFactura, const QString& idMesa)
{
    return escribirTercero(QStringLiteral("Usuario"), idTercero, idFactura, idMesa);
}

// Stores the reference behind a leading P in Detalle2, replacing what was there. Rows are matched
// by invoice number alone, whatever their account or state.
void DAO_Comandas::setPrePagoFactura(qint64 idFactura, const QString& referencia)
{
    ConexionBD->comando(QStringLiteral("UPDATE Comandas SET Detalle2 = ? WHERE Concepto = 'Ventas' AND idFactura = ?"),
                        {QStringLiteral("P") + referencia, idFactura});
}

// Notes longer than kLargoNota are cut without notice.
void DAO_Comandas::setDetalleComanda(qint64 idComanda, const QString& nota)
{
    ConexionBD->comando(QStringLiteral("UPDATE Comandas SET Detalle = ? WHERE IdComanda = ?"),
                        {nota.left(kLargoNota), idComanda});
}

// Writes the detail on the newest sale line of the account only, cut to 49 characters. With no
// sale line MAX gives null, which matches no row, so nothing is written. Once there is text here,
// MarcarFactura leaves that line alone.
void DAO_Comandas::setDetalleDomicilio(const QString& idMesa, const QString& detalle)
{
    ConexionBD->comando(QStringLiteral("UPDATE Comandas SET Detalle1 = ? WHERE IdComanda = (SELECT MAX(IdComanda) "
                                       "FROM Comandas WHERE Concepto = 'Ventas' AND idMesa = ?)"),
                        {detalle.left(49), idMesa});
}
