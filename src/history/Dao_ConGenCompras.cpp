// Purchases of closed days: the unit cost of an item's last purchase, the lines of a supplier's
// credit invoice, an item's purchase history and the purchase lists by item and by supplier.
#include "history/Dao_ConGen.h"

#include "foundation/base/ModuleMsg.h"
#include "foundation/db/DatabaseError.h"
#include "foundation/db/FuncionesAccess.h"
#include "foundation/db/clsConnAdmin.h"
#include "history/RangoHistoria.h"

namespace
{

// A unit price; a row of quantity 0 has none, rather than breaking the whole list.
const char* const kUnitario = "FORMAT(Valor / NULLIF(Cantidad, 0), 'Currency')";

// Appends by position, without looking at names, so both recordsets must have the same columns in
// the same order; the callers ensure it by building both queries from one column list.
void agregarFilas(Recordset& destino, const Recordset& origen)
{
    for (const QVariantList& fila : origen.filas())
        destino.agregarFila(fila);
}

} // namespace

// A purchase of 12000 for 2 units of measure 500 gives 12000 / (2 * 500) = 12. The zero filters
// keep the division valid and also let an older purchase answer when the newest has no quantity.
// An item without an INVENTAR row drops out of the join and costs 0, so a caller can't tell that 0
// from a failed query.
double Dao_ConGen::CostoInsumo(const QString& nombre)
{
    try {
        Recordset rs = ConexionBD->Query(
            QStringLiteral("SELECT C.Valor / (C.Cantidad * I.CantidadMedida) AS numero FROM CONGEN C "
                           "INNER JOIN INVENTAR I ON UPPER(I.Nombre) = UPPER(C.NombreProducto) "
                           "WHERE C.Concepto = 'Compras y Gastos' AND UPPER(C.NombreProducto) = UPPER(?) "
                           "AND C.Cantidad <> 0 AND I.CantidadMedida <> 0 "
                           "ORDER BY C.Fecha DESC, C.IDCOMANDA DESC LIMIT 1"),
            {nombre});
        return rs.Eof() ? 0.0 : rs.numero(QStringLiteral("numero"));
    } catch (const DatabaseError& e) {
        ModuleMsg::MensajeAdvertencia(e.text(), QStringLiteral("Error ConGen Total Costo Insumo"));
        return 0.0;
    }
}

Recordset Dao_ConGen::CuentaProveedor(const QString& documento, qint64 idTercero, qint64 total)
{
    // Money is turned into text by the query, so the invoice lines can share a grid with the text
    // rows added at the end.
    const QString columnas =
        QStringLiteral("SELECT Fecha AS \"FECHA\", Cantidad AS \"CNT\", NombreProducto AS \"PRODUCTO\", "
                       "FORMAT(Valor, '$###,###,###') AS \"CUENTA\", Mesero AS \"RESPONSABLE\" ");
    // Every line counts, two equal lines included: the invoice must add up to its total.
    const Recordset historia = ConexionBD->Query(
        columnas + QStringLiteral("FROM CONGEN WHERE IdFactura = ? AND Tercero = ? AND Especie = 'Crédito' "
                                  "ORDER BY Fecha, IDCOMANDA"),
        {documento, QString::number(idTercero)});
    const Recordset hoy = ConexionBD->Query(
        columnas +
            QStringLiteral("FROM COMANCYG WHERE IdFactura = ? AND Especie = 'Crédito' ORDER BY IdComanda"),
        {documento});
    Recordset r;
    r.abrir(historia.columnas());
    agregarFilas(r, historia);
    agregarFilas(r, hoy);
    // An invoice without lines stays an empty recordset, with no lone total row. Each added row
    // needs five values, one for each selected column.
    if (r.RecordCount() > 0) {
        r.agregarFila({QStringLiteral(" "), QString(), QString(), QString(), QString()});
        r.agregarFila({QString(), QString(), QStringLiteral("TOTAL CUENTA"),
                       FuncionesAccess::format(static_cast<double>(total), QStringLiteral("$###,###,###")),
                       QString()});
    }
    r.MoveFirst();
    return r;
}

// The second argument is ignored. Prices are net: a value of 11900 with tax 1900 for 2 units shows
// 10000 and 5000. A null tax counts as 0, and a quantity of 0 leaves the unit price null.
Recordset Dao_ConGen::HistoricoCompras(const QString& nombre, const QString&)
{
    const QString columnas = QStringLiteral(
        "SELECT Fecha AS \"Fecha\", Cantidad AS \"CANTIDAD\", "
        "FORMAT(Valor - COALESCE(ImpVr, 0), 'Currency') AS \"PRECIO\", "
        "FORMAT((Valor - COALESCE(ImpVr, 0)) / NULLIF(Cantidad, 0), 'Currency') AS \"Valor Unitario\" ");
    // The parentheses matter: AND binds tighter than OR, so without them the transfers of every
    // product would be listed.
    const QString condicion = QStringLiteral("WHERE UPPER(NombreProducto) = UPPER(?) AND (Concepto = "
                                             "'Compras y Gastos' OR Concepto = 'Traslado Efectivo') ");
    // The open day is newer than every closed one.
    const Recordset hoy = ConexionBD->Query(columnas + QStringLiteral("FROM COMANCYG ") + condicion +
                                                QStringLiteral("ORDER BY Fecha DESC, IdComanda DESC"),
                                            {nombre});
    // The limit applies to closed days only; the open day's rows come on top of these 30.
    const Recordset historia =
        ConexionBD->Query(columnas + QStringLiteral("FROM CONGEN ") + condicion +
                              QStringLiteral("ORDER BY Fecha DESC, IDCOMANDA DESC LIMIT 30"),
                          {nombre});
    Recordset r;
    r.abrir(hoy.columnas());
    // The order of these two calls is the order of the result, as nothing sorts the rows
    // afterwards.
    agregarFilas(r, hoy);
    agregarFilas(r, historia);
    r.MoveFirst();
    return r;
}

Recordset Dao_ConGen::getInsumoProveedorRs(const QString& codigo, QString& fechaInicial, QString& fechaFinal)
{
    // Must run before the query, which compares dates as text: that follows the calendar only in
    // the stored yyyy-MM-dd form. It rewrites the caller's two strings.
    RangoHistoria::normalizar(fechaInicial, fechaFinal);
    // Valor is used whole here, while HistoricoCompras first takes off ImpVr, so the same purchase
    // can show a different unit price in each list. Invoice numbers are text and sort as text,
    // "10" before "9".
    return ConexionBD->Query(
        QStringLiteral("SELECT Detalle AS \"DETALLE\", FORMAT(Valor, 'Currency') AS \"Precio\", ") +
            kUnitario +
            QStringLiteral(
                " AS \"UNITARIO\", idFactura AS \"idFactura\", Fecha AS \"Fecha\" FROM CONGEN "
                "WHERE Fecha >= ? AND Fecha <= ? AND CodigoAB = ? AND Concepto = 'Compras y Gastos' "
                "ORDER BY idFactura, Detalle, IDCOMANDA"),
        {fechaInicial, fechaFinal, codigo});
}

Recordset Dao_ConGen::getProveedorInsumoRs(qint64 idTercero, QString& fechaInicial, QString& fechaFinal)
{
    RangoHistoria::normalizar(fechaInicial, fechaFinal);
    // The party id is bound as text, as in CuentaProveedor. IDCOMANDA keeps the lines of one
    // document in a fixed order.
    return ConexionBD->Query(
        QStringLiteral(
            "SELECT NombreProducto AS \"NOMBREPRODUCTO\", FORMAT(Valor, 'Currency') AS \"Precio\", ") +
            kUnitario +
            QStringLiteral(" AS \"UNITARIO\", idFactura AS \"idFactura\", Fecha AS \"Fecha\" FROM CONGEN "
                           "WHERE Fecha >= ? AND Fecha <= ? AND Tercero = ? ORDER BY idFactura, IDCOMANDA"),
        {fechaInicial, fechaFinal, QString::number(idTercero)});
}
