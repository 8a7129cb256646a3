// Physical counts and their shortages and surpluses, members of DAO_MovInv.

#include "inventory/DAO_MovInv.h"

#include "foundation/sync/DAO_Comunicaciones.h"
#include "foundation/db/DatabaseError.h"
#include "foundation/base/NumeroTexto.h"
#include "foundation/base/Reloj.h"
#include "foundation/base/Utilidades.h"
#include "foundation/db/clsConnAdmin.h"
#include "inventory/BaseInventario.h"
#include "inventory/DAO_Inventar.h"

#include <cmath>

using namespace BaseInventario;

namespace
{

const QString kCentral = QString::fromLatin1(DAO_Comunicaciones::kServidorCentral);
const QString kRegistro = QStringLiteral("Registro Inventario");

// The note a count typed after the day's movements carries after its time: the figure counted.
const QString kContado = QStringLiteral(", contado ");
// CantidadContada looks for this text and for kContado in stored notes, so rewording either one
// makes notes already saved read as plain counts.
const QString kTrasMovimientos = QStringLiteral(" tras los movimientos del día");

// Quantities are typed with a few decimals; differences below this are rounding, not stock.
constexpr double kTolerancia = 1e-9;

// A count stands for the end of the previous business day.
QDate diaConteo()
{
    return diaNegocio().addDays(-1);
}

QString iso(const QDate& fecha)
{
    return fecha.toString(QStringLiteral("yyyy-MM-dd"));
}

// Reads the stored row back by its id, so it can run only after insertarEnHistoria has returned
// that id.
void encolarFilaHistoria(qlonglong id, const QString& funcion)
{
    Recordset rs = bd().Query(QStringLiteral("SELECT * FROM MOVINV WHERE ID = ?"), {id});
    DAO_Comunicaciones().setComunicacion(rs, DAO_MovInv::kTablaMovimientos, funcion, kCentral);
}

// The sign of cantidad is book balance minus count: 2.5 gives a "Faltante" of 2.5 and -2.5 a
// "Sobrante" of 2.5, since the row keeps only the absolute value. Zero would come out as
// "Sobrante", so callers first compare against kTolerancia.
MovimientoInventario diferencia(const RegistroInsumo& insumo, double cantidad)
{
    MovimientoInventario m;
    m.Codigo = insumo.codigo.toLongLong();
    m.Nombre = insumo.nombre;
    m.Concepto = cantidad > 0 ? QStringLiteral("Faltante") : QStringLiteral("Sobrante");
    m.Cantidad = std::fabs(cantidad);
    m.Detalle = QStringLiteral("Diferencias Inventario ") + fechaCorta(diaConteo());
    m.Control = QString::number(insumo.Inventario);
    m.Unidad = insumo.medida;
    return m;
}

} // namespace

QString DAO_MovInv::getFechaUltimoRegistroSaldo()
{
    Recordset rs = bd().Query(QStringLiteral("SELECT MAX(UInvF) FROM INSUMOS"));
    // MAX gives one row holding NULL when no item has a date, so the fallback to the first of
    // January tests the text and not only Eof.
    const QString fecha = rs.Eof() ? QString() : fechaIso(rs.Fields(0));
    return fecha.isEmpty() ? iso(QDate(Reloj::hoy().year(), 1, 1)) : fecha;
}

// The latest count by date, the higher ID winning between two of the same date. The code is left
// unset, so a caller that saves the record fills it in, as EliminarRegistroDia does. With no count
// at all, the date is the first of January of this year.
RegistroInsumo DAO_MovInv::getUltimoRegistro(const QString& codigo)
{
    Recordset rs =
        bd().Query(QStringLiteral("SELECT Fecha, Cantidad FROM MOVINV WHERE Codigo = ? AND Concepto = "
                                  "'Registro Inventario' ORDER BY Fecha DESC, ID DESC LIMIT 1"),
                   {texto(codigo)});
    RegistroInsumo r;
    if (rs.Eof()) {
        r.UInvF = QDate(Reloj::hoy().year(), 1, 1);
        return r;
    }
    r.UInvF = Utilidades::LeerFecha(rs.Fields(QStringLiteral("Fecha")));
    r.UInvC = rs.numero(QStringLiteral("Cantidad"));
    return r;
}

// Undoes the count of the current count date together with the shortage or surplus it produced,
// which carry the same date. Movements of other concepts on that date stay.
void DAO_MovInv::EliminarRegistroDia(const QString& codigo)
{
    const QString condicion =
        QStringLiteral("Codigo = ? AND Fecha = ? AND (Concepto = 'Registro Inventario' OR "
                       "Concepto = 'Faltante' OR Concepto = 'Sobrante')");
    const QVariantList valores{texto(codigo), iso(diaConteo())};
    Transaccion t(bd());
    Recordset rs = bd().Query(QStringLiteral("SELECT * FROM MOVINV WHERE ") + condicion +
                                  QStringLiteral(" ORDER BY ID DESC"),
                              valores);
    // The rows go to the outbox from the recordset read before the DELETE; afterwards there would
    // be nothing left to select.
    if (!rs.Eof()) {
        DAO_Comunicaciones outbox;
        for (; !rs.Eof(); rs.MoveNext())
            outbox.setComunicacion(rs, kTablaMovimientos, QStringLiteral("E"), kCentral);
        bd().comando(QStringLiteral("DELETE FROM MOVINV WHERE ") + condicion, valores);
    }
    // Runs after the DELETE, so it finds the count before the removed one, and the item stops
    // pointing at a count that no longer exists.
    RegistroInsumo ultimo = getUltimoRegistro(codigo);
    ultimo.codigo = codigo;
    DAO_Inventar().setUltimoRegistro(ultimo);
    t.commit();
}

double DAO_MovInv::getSaldoInsumoUltimoCierre(const QString& codigo)
{
    Recordset rs = bd().Query(QStringLiteral("SELECT Saldo FROM SaldoInsumosUltimoCierre WHERE Codigo = ?"),
                              {texto(codigo)});
    // An item without a row in the closing balances falls back on the figure of its last count, as
    // kept in the item itself.
    if (!rs.Eof())
        return rs.numero(QStringLiteral("Saldo"));
    return DAO_Inventar().getInsumo(codigo, false).UInvC;
}

Recordset DAO_MovInv::getAllSaldoInsumoUltimoCierreRs()
{
    return bd().Query(QStringLiteral("SELECT * FROM SaldoInsumosUltimoCierre ORDER BY Codigo"));
}

// The stored count is moved back to the previous close. With a balance of 10, -3 moved today and 6
// counted, the count is stored as 6 + 3 = 9 and the shortage is 10 - 3 - 6 = 1, the same as 10 -
// 9.
bool DAO_MovInv::RegistrarInventario(const QString& codigo, double cantidad, double movidoHoy)
{
    Transaccion t(bd());
    // A count already posted for the same count date gives way to this one, with its difference.
    EliminarRegistroDia(codigo);
    DAO_Inventar inventario;
    RegistroInsumo insumo = inventario.getInsumo(codigo, false);
    if (insumo.codigo.isEmpty())
        throw DatabaseError(0, QStringLiteral("No existe el insumo con el código %1").arg(codigo));
    // Read after the removal, so that the balance runs from the previous count.
    const double saldo = getSaldoInsumoUltimoCierre(codigo);

    // What the count says the previous day ended with: the close adds the whole day on top of it.
    const bool trasMovimientos = std::fabs(movidoHoy) > kTolerancia;
    // A movement within kTolerancia counts as none, so the typed quantity is stored untouched and
    // the note gets no "contado" part.
    const double alCierreAnterior = trasMovimientos ? cantidad - movidoHoy : cantidad;

    MovimientoInventario conteo;
    conteo.Codigo = insumo.codigo.toLongLong();
    conteo.Nombre = insumo.nombre;
    conteo.Concepto = kRegistro;
    conteo.Cantidad = alCierreAnterior;
    conteo.Detalle =
        QStringLiteral("Realizado ") + fechaCorta(diaNegocio()) + QStringLiteral(" a las  ") + hora();
    if (trasMovimientos)
        conteo.Detalle += kContado + NumeroTexto::escribirSimple(cantidad) + kTrasMovimientos;
    conteo.Control = QString::number(insumo.Inventario);
    conteo.Unidad = insumo.medida;
    encolarFilaHistoria(insertarEnHistoria(conteo, iso(diaConteo()), true), QStringLiteral("A"));

    // The item keeps the same figure and date as the history row just written; EliminarRegistroDia
    // later relies on that pair when it steps back to an earlier count.
    insumo.UInvC = alCierreAnterior;
    insumo.UInvF = diaConteo();
    inventario.ModificarInsumo(insumo, false);

    // Book balance above the count: a shortage; below it: a surplus. Both as of the moment counted.
    const double falta = saldo + (trasMovimientos ? movidoHoy : 0.0) - cantidad;
    // Dated like the count itself, so that a repeated count removes both rows together. A
    // difference within the tolerance writes no row.
    if (std::fabs(falta) > kTolerancia)
        encolarFilaHistoria(insertarEnHistoria(diferencia(insumo, falta), iso(diaConteo()), true),
                            QStringLiteral("A"));
    t.commit();
    return true;
}

// Recovers what was typed from the note RegistrarInventario wrote: a row of 9 whose note ends in
// ", contado 6 tras los movimientos del día" gives 6. A note without both marks gives the
// registered quantity.
double DAO_MovInv::CantidadContada(double cantidadRegistrada, const QString& detalle)
{
    const qsizetype fin = detalle.lastIndexOf(kTrasMovimientos);
    // Searching backwards from the closing mark picks the nearest opening mark, so only the number
    // lies between the two.
    const qsizetype inicio = fin < 0 ? -1 : detalle.lastIndexOf(kContado, fin);
    if (inicio < 0)
        return cantidadRegistrada;
    bool ok = false;
    const qsizetype desde = inicio + kContado.size();
    const double contado = NumeroTexto::leer(detalle.mid(desde, fin - desde), &ok);
    return ok ? contado : cantidadRegistrada;
}

// Rebuilds the differences between consecutive counts. Counts of 20 and then 12 with -5 moved
// between them give 20 - 5 - 12 = 3, a "Faltante" dated on the second count.
void DAO_MovInv::RecalcularDiferencias(const RegistroInsumo& insumo)
{
    const QString codigo = codigoNumerico(insumo.codigo);
    // A named variable is needed because getRegistroInventarioAnterior takes the date by reference
    // and writes it back normalised.
    QString desde = iso(diaNegocio().addDays(-90));
    const QString inicio = iso(getRegistroInventarioAnterior(codigo.toLongLong(), desde).UInvF);

    Transaccion t(bd());
    // Old differences must go before the sums below, which would otherwise count them as
    // movements. The comparison is strict because a difference dated on the starting count belongs
    // to the interval before it, which the loop does not rebuild.
    bd().comando(
        QStringLiteral("DELETE FROM MOVINV WHERE Codigo = ? AND (Concepto = 'Faltante' OR Concepto = "
                       "'Sobrante') AND Fecha > ?"),
        {codigo, inicio});
    Recordset conteos =
        bd().Query(QStringLiteral("SELECT Fecha, Cantidad FROM MOVINV WHERE Codigo = ? AND Concepto = "
                                  "'Registro Inventario' AND Fecha >= ? ORDER BY Fecha, ID"),
                   {codigo, inicio});
    QString fechaAnterior;
    double cantidadAnterior = 0.0;
    for (; !conteos.Eof(); conteos.MoveNext()) {
        const QString fecha = fechaIso(conteos.Fields(QStringLiteral("Fecha")));
        const double cantidad = conteos.numero(QStringLiteral("Cantidad"));
        // The first count only sets the starting point, having no earlier one to compare with.
        if (!fechaAnterior.isEmpty()) {
            // The interval leaves out the earlier date and includes the later one, so a difference
            // inserted for one count is not summed into the next interval.
            const double movido = numeroO(
                bd().Query(QStringLiteral("SELECT SUM(%1) FROM MOVINV WHERE Codigo = ? AND Concepto <> "
                                          "'Registro Inventario' AND Fecha > ? AND Fecha <= ?")
                               .arg(sqlCantidadConSigno()),
                           {codigo, fechaAnterior, fecha})
                    .Fields(0));
            const double falta = cantidadAnterior + movido - cantidad;
            if (std::fabs(falta) > kTolerancia) {
                RegistroInsumo datos = insumo;
                datos.codigo = codigo;
                insertarEnHistoria(diferencia(datos, falta), fecha, false);
            }
        }
        // Moves on even when no difference was written, so each count is compared with its
        // immediate predecessor.
        fechaAnterior = fecha;
        cantidadAnterior = cantidad;
    }
    t.commit();
}
