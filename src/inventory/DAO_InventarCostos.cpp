// Costs, close balances, inconsistencies, traceability and production entries, members of
// DAO_Inventar.

#include "inventory/DAO_Inventar.h"

#include "foundation/db/DatabaseError.h"
#include "foundation/base/Errores.h"
#include "foundation/base/Utilidades.h"
#include "foundation/db/clsConnAdmin.h"
#include "inventory/BaseInventario.h"
#include "settings/VariablesGlobales.h"

using namespace BaseInventario;

namespace
{

// Compared with ModoFuncionamiento in ActualizaCostos: under this value the day's cost is also
// written to the unit price of the products.
constexpr int kModoMinorista = 4;

// Reads the current row of CONSULTACOSTOS without moving the cursor. getCostos and getCostosInsumo
// both go through it, so a cost is put together in the same way for the whole list and for one
// code.
clsInsumos costoDeFila(const Recordset& rs)
{
    clsInsumos c;
    c.codigo = rs.texto(QStringLiteral("codigo"));
    c.nombre = rs.texto(QStringLiteral("nombre"));
    c.medida = rs.texto(QStringLiteral("medida"));
    c.CostoEstimado = rs.numero(QStringLiteral("estimado"));
    // Average and UEPS costs are each the sum of an "i" and an "r" column, so an ipromedio of 0
    // with an rpromedio of 1200 gives a CostoP of 1200.
    c.CostoP = rs.numero(QStringLiteral("ipromedio")) + rs.numero(QStringLiteral("rpromedio"));
    c.CostoUEPS = rs.numero(QStringLiteral("iueps")) + rs.numero(QStringLiteral("rueps"));
    // The category is derived from the figures, not read from the ingredient: an ipromedio of 0 or
    // less makes the row "Producto Terminado", whatever its rpromedio is.
    c.Categoria = rs.numero(QStringLiteral("ipromedio")) > 0 ? QStringLiteral("Materia Prima")
                                                             : QStringLiteral("Producto Terminado");
    return c;
}

// Sets on the ingredient the traceability flag that a concept stands for; other concepts set nothing.
void marcar(clsInsumos& insumo, const QString& concepto)
{
    // Blanks around the concept are dropped, but upper and lower case must match. A call sets at
    // most one flag and clears none, so calling it once per row gathers the flags of one
    // ingredient.
    const QString c = concepto.trimmed();
    if (c == QLatin1String("Compra"))
        insumo.trazabilidadCompras = true;
    else if (c == QLatin1String("Producto Vendido"))
        insumo.trazabilidadVenta = true;
    else if (c == QLatin1String("Receta"))
        insumo.trazabilidadReceta = true;
    else if (c == QLatin1String("Tiene Receta"))
        insumo.trazabilidadComponenteDeProducto = true;
    else if (c == QLatin1String("Registro Inventario"))
        insumo.trazabilidadRegistroInventario = true;
    else if (c == QLatin1String("Producido"))
        insumo.trazabilidadProducido = true;
    // Transfers are journalled as "Inventario Recibido POS" and "Inventario Enviado POS".
    else if (c == QLatin1String("Recibido") || c == QLatin1String("Enviado") ||
             c == QLatin1String("Inventario Recibido POS") || c == QLatin1String("Inventario Enviado POS"))
        insumo.trazabilidadMovimiento = true;
}

} // namespace

QList<clsInsumos> DAO_Inventar::getCostos()
{
    Recordset rs = bd().Query(QStringLiteral("SELECT * FROM CONSULTACOSTOS ORDER BY codigo"));
    QList<clsInsumos> costos;
    for (; !rs.Eof(); rs.MoveNext())
        costos << costoDeFila(rs);
    return costos;
}

// Fills only the code and the three costs; name, unit and category stay as a new record has them.
// A code without a row gives back an untouched record.
RegistroInsumo DAO_Inventar::getCostosInsumo(qlonglong codigo)
{
    Recordset rs = bd().Query(QStringLiteral("SELECT * FROM CONSULTACOSTOS WHERE codigo = ?"),
                              {QString::number(codigo)});
    RegistroInsumo r;
    if (rs.Eof())
        return r;
    const clsInsumos c = costoDeFila(rs);
    r.codigo = QString::number(codigo);
    r.CostoEstimado = c.CostoEstimado;
    r.CostoP = c.CostoP;
    // The UEPS cost travels in the field Costo, matching the column INSUMOS.Costo that
    // setCostoUEPS and ActualizaCostos write.
    r.Costo = c.CostoUEPS;
    return r;
}

// The result is the plain mean of the unit costs, not weighted by quantity: one unit bought at 100
// and ninety-nine at 200 give 150. An empty name, or no purchase found, gives 0.
double DAO_Inventar::getCostoPromedioCompras(const QString& nombre, const QString& desde,
                                             const QString& hasta)
{
    if (nombre.isEmpty())
        return 0.0;
    // A row whose cost cannot be worked out (no quantity, no tax figure) still counts in the average.
    const QString costo =
        QStringLiteral("SELECT CASE WHEN Cantidad <> 0 THEN (Valor - ImpVr) / Cantidad END AS COSTO "
                       "FROM CONGEN WHERE ");
    Recordset rs;
    // Without a start date the four latest purchases are averaged and `hasta` is ignored. With
    // one, both limits are exclusive: 2024-03-01 to 2024-03-31 takes the purchases of 2 to 30
    // March.
    if (desde.isEmpty())
        rs = bd().Query(costo + QStringLiteral("NombreProducto = ? AND Concepto = 'Compras y Gastos' "
                                               "ORDER BY Fecha DESC, IDCOMANDA DESC LIMIT 4"),
                        {texto(nombre)});
    else
        rs = bd().Query(costo + QStringLiteral("Fecha > ? AND Fecha < ? AND NombreProducto = ? AND "
                                               "Concepto = 'Compras y Gastos' ORDER BY Fecha DESC"),
                        {fechaIso(desde), fechaIso(hasta), texto(nombre)});
    if (rs.Eof())
        return 0.0;
    double suma = 0.0;
    for (; !rs.Eof(); rs.MoveNext())
        suma += numeroO(rs.Fields(0));
    // The divisor is the number of rows read, which the Eof test above keeps from being 0. Unit
    // costs of 100 and 200 plus one row that adds nothing give 300 / 3 = 100, not 150.
    return suma / rs.RecordCount();
}

// Carries the UEPS cost of the business day from the COSTOS snapshots to the ingredients, as an
// absolute value. An ingredient without a nonzero snapshot for that day keeps the cost it had.
void DAO_Inventar::ActualizaCostos()
{
    const QString dia = fechaNegocio();
    // The newest snapshot row of the day counts: a partial close followed by the final one leaves two.
    const QString costoDelDia =
        QStringLiteral("(SELECT ABS(C.CostoUEPS) FROM COSTOS C WHERE C.Codigo = %1 AND "
                       "C.Fecha = ? AND C.CostoUEPS <> 0 ORDER BY C.IdRegistro DESC LIMIT 1)");
    // Must test the same conditions as the subquery above. Without it, rows with no snapshot would
    // match too, and the empty subquery would overwrite their cost with NULL.
    const QString hayCosto =
        QStringLiteral("EXISTS (SELECT 1 FROM COSTOS C WHERE C.Codigo = %1 AND C.Fecha = ? AND "
                       "C.CostoUEPS <> 0)");
    Transaccion t(bd());
    // The day is bound twice, once for the subquery in SET and once for the one in WHERE. The
    // placeholder %1 takes the code column of the table being updated, so both fragments also
    // serve the update of PRODUCTOS.
    bd().comando(QStringLiteral("UPDATE INSUMOS SET Costo = ") +
                     costoDelDia.arg(QStringLiteral("INSUMOS.codigo")) + QStringLiteral(" WHERE ") +
                     hayCosto.arg(QStringLiteral("INSUMOS.codigo")),
                 {dia, dia});
    if (ModoFuncionamiento == kModoMinorista)
        bd().comando(QStringLiteral("UPDATE PRODUCTOS SET PrecioUnidad = ") +
                         costoDelDia.arg(QStringLiteral("PRODUCTOS.CodigoAB")) + QStringLiteral(" WHERE ") +
                         hayCosto.arg(QStringLiteral("PRODUCTOS.CodigoAB")),
                     {dia, dia});
    t.commit();
}

// The order of the two updates matters: the first gives every ingredient its last count, the
// second replaces it where the last close has a balance. With UInvC 10 and a close balance of 7,
// CantKal ends as 7; without a close row it stays 10. Swapped, the counts would wipe out the close
// balances.
void DAO_Inventar::setSaldoCierre()
{
    Transaccion t(bd());
    bd().comando(QStringLiteral("UPDATE INSUMOS SET CantKal = UInvC"));
    // The WHERE limits the update to codes that have a close row; the others would otherwise get
    // NULL from the subquery.
    bd().comando(
        QStringLiteral("UPDATE INSUMOS SET CantKal = (SELECT S.Saldo FROM SaldoInsumosUltimoCierre S "
                       "WHERE S.Codigo = INSUMOS.codigo) WHERE codigo IN (SELECT Codigo FROM "
                       "SaldoInsumosUltimoCierre)"));
    t.commit();
}

// Lists the "Faltante" and "Sobrante" rows of one day, or of a whole month when `dia` gives no
// date. With a readable `dia`, `mes` and `anio` are not used.
Recordset DAO_Inventar::getInconsistencias(int mes, int anio, const QString& dia)
{
    try {
        QString condicion;
        QVariant valor;
        const QString fecha = fechaIso(dia);
        if (!fecha.isEmpty()) {
            condicion = QStringLiteral("M.Fecha = ?");
            valor = fecha;
        } else {
            condicion = QStringLiteral("M.Fecha LIKE ?");
            // Month and year are padded with zeros to fit the stored date form: month 3 of 2024
            // gives "2024-03-%", while "2024-3-%" would match nothing.
            valor = QStringLiteral("%1-%2-%")
                        .arg(anio, 4, 10, QLatin1Char('0'))
                        .arg(mes, 2, 10, QLatin1Char('0'));
        }
        // The group is the PUAB node whose code equals the first three characters of the
        // ingredient code. The join is inner, so a difference whose prefix has no node is left
        // out.
        return bd().Query(
            QStringLiteral("SELECT M.Codigo AS codigo, M.Fecha AS fecha, M.Nombre AS nombre, "
                           "M.Concepto AS concepto, M.Cantidad AS cantidad, P.Codigo AS CGrupo, "
                           "P.Nombre AS Grupo FROM PUAB P INNER JOIN MOVINV M ON "
                           "P.Codigo = SUBSTR(M.Codigo, 1, 3) WHERE ") +
                condicion +
                QStringLiteral(" AND (M.Concepto = 'Faltante' OR M.Concepto = 'Sobrante') "
                               "ORDER BY M.Codigo, M.Fecha"),
            {valor});
    } catch (const DatabaseError& e) {
        Errores::mostrar(e.code(), e.text(), QStringLiteral("getInconsistencias"),
                         QStringLiteral("Módulo de clase"), QStringLiteral("DAO_Inventar"));
        return Recordset();
    }
}

// Joins the queries that suit the category into one union and folds its rows into one ingredient
// each, with a flag per concept. An ingredient that none of the queries finds is not listed, and
// another category gives an empty list without a query.
QList<clsInsumos> DAO_Inventar::getTrazabilidadInsumos(const QString& categoria)
{
    // Here the ingredient is a component of some recipe (IdInsumo); in the next query it is the
    // product that owns the recipe (IdProducto).
    const QString receta =
        QStringLiteral("SELECT I.codigo AS codigo, I.nombre AS nombre, 'Receta' AS Concepto "
                       "FROM INSUMOS I INNER JOIN RZS C ON I.codigo = C.IdInsumo WHERE I.Categoria = ?");
    const QString tieneReceta =
        QStringLiteral("SELECT I.codigo AS codigo, I.nombre AS nombre, 'Tiene Receta' AS Concepto "
                       "FROM INSUMOS I "
                       "INNER JOIN RZS C ON I.codigo = C.IdProducto WHERE I.Categoria = ?");
    const QString movimientos =
        QStringLiteral("SELECT I.codigo AS codigo, I.nombre AS nombre, C.Concepto AS Concepto "
                       "FROM INSUMOS I INNER JOIN MOVINV C "
                       "ON I.codigo = C.Codigo WHERE I.Categoria = ? AND "
                       "NOT (C.Concepto = 'Faltante' OR C.Concepto = 'Sobrante')");
    QStringList partes;
    if (categoria == QLatin1String("Materia Prima"))
        partes << receta << movimientos;
    else if (categoria == QLatin1String("Producto en Proceso"))
        partes << receta << tieneReceta << movimientos;
    else if (categoria == QLatin1String("Producto Terminado"))
        partes << tieneReceta << movimientos;
    else
        return {};
    QVariantList valores;
    // Each part holds one parameter, so the category is bound once per part.
    for (int i = 0; i < partes.size(); ++i)
        valores << categoria;
    // The union keeps each (code, name, concept) once.
    Recordset rs = bd().Query(
        partes.join(QStringLiteral(" UNION ")) + QStringLiteral(" ORDER BY codigo, Concepto"), valores);
    QList<clsInsumos> lista;
    for (; !rs.Eof(); rs.MoveNext()) {
        const QString codigo = rs.texto(QStringLiteral("codigo"));
        // Comparing with the last element is enough only because the rows come ordered by code.
        // Rows 101 Receta, 101 Recibido and 102 Receta give two ingredients, the first with two
        // flags.
        if (lista.isEmpty() || lista.last().codigo != codigo) {
            clsInsumos nuevo;
            nuevo.codigo = codigo;
            nuevo.nombre = rs.texto(QStringLiteral("nombre"));
            lista << nuevo;
        }
        marcar(lista.last(), rs.texto(QStringLiteral("Concepto")));
    }
    return lista;
}

void DAO_Inventar::setCostoEstimado(double costo, const QString& codigo)
{
    bd().comando(QStringLiteral("UPDATE INSUMOS SET CostoEstimado = ? WHERE codigo = ?"),
                 {costo, texto(codigo)});
}

// Writes the same column as ActualizaCostos, which replaces this figure when the business day has
// a nonzero snapshot for the code.
void DAO_Inventar::setCostoUEPS(double costo, const QString& codigo)
{
    bd().comando(QStringLiteral("UPDATE INSUMOS SET Costo = ? WHERE codigo = ?"), {costo, texto(codigo)});
}

// Adds an open entry on the business date. The stored cost is that of the whole batch: a unit cost
// of 500 and a quantity of 3 store 1500. The result is true whenever the insert returns; a failure
// shows as an exception, not as false.
bool DAO_Inventar::RegistrarProduccion(const RegistroInsumo& insumo, double cantidad)
{
    bd().comando(
        QStringLiteral("INSERT INTO PRODUCCION (IdProducto, Nombre, Cantidad, Ubase, Costo, Usuario, Fecha, "
                       "Hora, Lote, Concepto, Estado) VALUES (?, ?, ?, 1, ?, ?, ?, ?, 'No definido', "
                       "'Produccion', 'Abierto')"),
        {texto(insumo.codigo), texto(insumo.nombre), cantidad, insumo.Costo * cantidad, usuario(),
         fechaNegocio(), hora()});
    return true;
}

// The grouping turns the several recipe lines of a product into one row, and at most five are
// returned. The parameter `texto` hides the helper function of that name inside this method.
Recordset DAO_Inventar::SubProductosProduccion(const QString& texto)
{
    return bd().Query(
        QStringLiteral("SELECT R.producto AS PRODUCTO, I.Porcion AS PORCION FROM RZS R INNER JOIN INVENTAR I "
                       "ON I.Nombre = R.producto WHERE I.Filtro > 0 AND UPPER(R.producto) LIKE UPPER(?) "
                       "GROUP BY R.producto, I.Porcion ORDER BY R.producto LIMIT 5"),
        {QLatin1Char('%') + texto + QLatin1Char('%')});
}
