/*
 * Reads open order lines back for dispatch and moves them through it by updating marks on the
 * Comandas rows. The listing methods copy only the columns they need into clsComandas objects, so
 * the remaining members keep their defaults. The formula and deletion marks work in pairs: one
 * method sets or clears the mark, another lists the rows that carry it. No state is kept between
 * calls; everything lives in the database.
 */
#include "orders/DAO_Comandas.h"

#include "foundation/base/Utilidades.h"
#include "foundation/db/clsConnAdmin.h"
#include "settings/VariablesGlobales.h"

namespace
{

constexpr int kMinutosDia = 24 * 60;

// Goes through double so that a number stored as "12.0" still reads as 12; decimals are cut, so
// "3.9" gives 3, and empty or non-numeric text gives 0.
int entero(const Recordset& rs, const QString& campo)
{
    bool ok = false;
    const double v = rs.texto(campo).trimmed().toDouble(&ok);
    return ok ? static_cast<int>(v) : 0;
}

} // namespace

// An empty nick lists the pending lines of all users. The sort keeps each account's lines
// together, and within it those of one Negocio.
QList<clsComandas> DAO_Comandas::getPendientes(const QString& nick)
{
    const QString base = QStringLiteral("SELECT * FROM Comandas WHERE Estado = 'Pendiente'");
    const QString orden = QStringLiteral(" ORDER BY idMesa, Negocio, IdComanda");
    Recordset rs = nick.isEmpty() ? ConexionBD->Query(base + orden)
                                  : ConexionBD->Query(base + QStringLiteral(" AND nick = ?") + orden, {nick});
    QList<clsComandas> lineas;
    for (; !rs.Eof(); rs.MoveNext()) {
        clsComandas c;
        c.setId(entero(rs, QStringLiteral("IdComanda")));
        c.setNombreProducto(rs.texto(QStringLiteral("NombreProducto")));
        c.setIdmesa(rs.texto(QStringLiteral("idMesa")));
        c.setValor(rs.numero(QStringLiteral("Valor")));
        c.setDesp(rs.texto(QStringLiteral("desp")));
        c.setDespCoc(rs.texto(QStringLiteral("despCoc")));
        c.setIdProducto(entero(rs, QStringLiteral("IdProducto")));
        c.setNick(rs.texto(QStringLiteral("nick")));
        c.setHora(rs.texto(QStringLiteral("Hora")));
        c.setMesero(rs.texto(QStringLiteral("Mesero")));
        c.setCantidad(rs.numero(QStringLiteral("Cantidad")));
        c.setTdc(entero(rs, QStringLiteral("tdc")));
        c.setTdm(entero(rs, QStringLiteral("tdm")));
        c.setNegocio(rs.texto(QStringLiteral("Negocio")));
        lineas << c;
    }
    return lineas;
}

// Selects on the mark alone, whatever the line's Estado; a line keeps coming back until
// setDesmarcarModificacionFormula clears it.
QList<clsComandas> DAO_Comandas::getProductosPendientesFormulacion()
{
    QList<clsComandas> lineas;
    for (Recordset rs = ConexionBD->Query(QStringLiteral(
             "SELECT IdComanda, NombreProducto, Mesero, Hora, CodigoAB FROM Comandas WHERE ESTADOSERVER = 'X' "
             "ORDER BY IdComanda"));
         !rs.Eof(); rs.MoveNext()) {
        clsComandas c;
        c.setId(entero(rs, QStringLiteral("IdComanda")));
        c.setNombreProducto(rs.texto(QStringLiteral("NombreProducto")));
        c.setMesero(rs.texto(QStringLiteral("Mesero")));
        c.setHora(rs.texto(QStringLiteral("Hora")));
        c.setCodigoAB(rs.texto(QStringLiteral("CodigoAB")));
        lineas << c;
    }
    return lineas;
}

// The pending line with the lowest IdComanda decides, even if later lines carry another waiter;
// "NN" means the account has no pending line.
QString DAO_Comandas::Mesero(const QString& mesa)
{
    Recordset rs = ConexionBD->Query(
        QStringLiteral("SELECT Mesero FROM Comandas WHERE idMesa = ? AND Estado = 'Pendiente' ORDER BY IdComanda"),
        {mesa});
    return rs.Eof() ? QStringLiteral("NN") : rs.texto(QStringLiteral("Mesero"));
}

void DAO_Comandas::MarcarDespachadoMesa(const QString& idmesa)
{
    ConexionBD->comando(
        QStringLiteral("UPDATE Comandas SET desp = 'S', tdm = ? WHERE Estado = 'Pendiente' AND idMesa = ?"),
        {static_cast<int>(Utilidades::MinutosJornadaDbl()), idmesa});
}

void DAO_Comandas::setDespachadoMesero(qint64 idcomanda)
{
    // The service day starts at 05:00: an order taken before the restart and dispatched after it
    // counts the whole day in between, so the minutes are never negative.
    const int ahora = static_cast<int>(Utilidades::MinutosJornadaDbl());
    // IdProducto holds the service-day minute at which the line was ordered. Ordered at 1430 and
    // dispatched at 10, the difference is -1420, and adding 1440 gives 20 minutes.
    const QString minutos = QStringLiteral(
        "CASE WHEN ? - IdProducto < 0 THEN ? - IdProducto + ? ELSE ? - IdProducto END");
    // One value per placeholder, in the order they appear in the expression. The branch that
    // writes both tdc and tdm uses the expression twice, so it needs this list twice, with the id
    // last. Rows whose desp is already 'S' are skipped, which preserves their first dispatch time.
    const QVariantList valores{ahora, ahora, kMinutosDia, ahora};
    if (DespacharComandasSinValidacion)
        ConexionBD->comando(QStringLiteral("UPDATE Comandas SET desp = 'S', despCoc = 'S', tdc = ") + minutos +
                                QStringLiteral(", tdm = ") + minutos +
                                QStringLiteral(" WHERE COALESCE(desp, '') <> 'S' AND IdComanda = ?"),
                            valores + valores + QVariantList{idcomanda});
    else
        ConexionBD->comando(QStringLiteral("UPDATE Comandas SET desp = 'S', tdm = ") + minutos +
                                QStringLiteral(" WHERE COALESCE(desp, '') <> 'S' AND IdComanda = ?"),
                            valores + QVariantList{idcomanda});
}

// Text that is not a whole number is ignored without an error.
void DAO_Comandas::setDesmarcarModificacionFormula(const QString& idcomanda)
{
    bool ok = false;
    const qint64 id = idcomanda.trimmed().toLongLong(&ok);
    if (ok)
        ConexionBD->comando(QStringLiteral("UPDATE Comandas SET ESTADOSERVER = '' WHERE IdComanda = ?"), {id});
}

// Only marks the line; nothing is deleted here. A save that changes the line for the kitchen sets
// ImprM back to 'X', which drops the mark.
void DAO_Comandas::setMarcaParaEliminar(qint64 idcomanda)
{
    ConexionBD->comando(
        QStringLiteral("UPDATE Comandas SET ImprM = 'E' WHERE IdComanda = ? AND Estado = 'Pendiente'"), {idcomanda});
}

QList<qint64> DAO_Comandas::getPendienteEliminar()
{
    QList<qint64> ids;
    for (Recordset rs = ConexionBD->Query(
             QStringLiteral("SELECT IdComanda FROM Comandas WHERE ImprM = 'E' ORDER BY IdComanda"));
         !rs.Eof(); rs.MoveNext())
        ids << rs.Fields(0).toLongLong();
    // The result is never empty: a single 0 stands for nothing marked, so callers must test for it
    // rather than for an empty list.
    if (ids.isEmpty())
        ids << 0;
    return ids;
}
