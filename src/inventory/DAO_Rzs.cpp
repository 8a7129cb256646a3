/*
 * Stores and reads recipe lines in RZS, where the type column tells apart fixed ingredients,
 * side-dish groups ("VARIABLE..."), relations and compound products. The savers take a whole list,
 * use its first line to know whose lines to replace, and delete and insert in one transaction;
 * those for fixed and side-dish lines also queue the changes for the central server. Most readers
 * join INSUMOS for names and costs and return a blank element instead of an empty list. All of
 * them work on the shared connection ConexionBD.
 */
#include "inventory/DAO_Rzs.h"

#include "foundation/base/ModuleMsg.h"
#include "foundation/base/NumeroTexto.h"
#include "foundation/db/DatabaseError.h"
#include "foundation/db/RstADO.h"
#include "foundation/db/clsConnAdmin.h"
#include "foundation/sync/DAO_Comunicaciones.h"
#include "inventory/DAO_Inventar.h"
#include "settings/VariablesGlobales.h"
#include "users/RegistroCorrecciones.h"

using NumeroTexto::deColumna;

namespace
{

const QString kCentral = QString::fromLatin1(DAO_Comunicaciones::kServidorCentral);
constexpr int kTablaRecetas = 3;

QString texto(const QVariant& v)
{
    return v.isNull() ? QString() : v.toString();
}

// Text that is not a number, or does not fit an int, gives 0, a code the savers treat as no
// ingredient.
int codigoEntero(const Recordset& rs, const QString& campo)
{
    return rs.texto(campo).trimmed().toInt();
}

// Queues the first row of the query (nothing when it has none).
void encolarPrimera(const QString& sql, const QVariantList& valores, const QString& funcion)
{
    // The row is read at the moment of the call, so removals are queued before the DELETE and
    // additions after the INSERT.
    Recordset rs = ConexionBD->Query(sql + QStringLiteral(" LIMIT 1"), valores);
    DAO_Comunicaciones().setComunicacion(rs, kTablaRecetas, funcion, kCentral);
}

// The group name and the mark are passed as variants so that callers can give kNulo for a column
// they leave unset. Both codes are stored as text.
void insertarLinea(const LineaReceta& l, const QString& tipo, const QVariant& nombreGrupo,
                   const QVariant& marca)
{
    ConexionBD->comando(
        QStringLiteral("INSERT INTO RZS (IdProducto, IdInsumo, producto, insumo, cantidad, medida, "
                       "tipo, NombreGrupo, Actualiza) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"),
        {QString::number(l.IdProducto), QString::number(l.IdInsumo), l.producto, l.insumo, l.cantidad,
         l.medida, tipo, nombreGrupo, marca});
}

const QVariant kNulo = QVariant(QMetaType(QMetaType::QString));

// Lets callers read the first element without checking the size; a blank line means nothing was
// found.
QList<LineaReceta> unaEnBlanco()
{
    return {LineaReceta()};
}

// The cost column of the first row of a cost view for the code; 0 when there is none or it is empty.
double costoDe(const QString& vista, const QString& columna, const QString& codigo)
{
    // View and column names cannot be bound as parameters, so they are put into the text;
    // ValorReceta passes literals only. The code itself is bound.
    Recordset rs =
        ConexionBD->Query(QStringLiteral("SELECT %1 FROM %2 WHERE codigo = ?").arg(columna, vista), {codigo});
    return RstADO::RsVacio(rs) ? 0 : deColumna(rs.Fields(0));
}

} // namespace

Recordset DAO_Rzs::getAllRs()
{
    return ConexionBD->Query(QStringLiteral("SELECT * FROM RZS ORDER BY IdProducto"));
}

// The shape of the result tells the outcome: lines start at index 1 after a pair of empty texts, a
// single one-text element means no lines, and an empty list means the query failed and the user
// was warned.
QList<QStringList> DAO_Rzs::lista_producto_compuesto(const QString& producto)
{
    try {
        Recordset rs = ConexionBD->Query(QStringLiteral("SELECT insumo, cantidad FROM RZS WHERE producto = ? "
                                                        "AND tipo = 'PRODUCTO' ORDER BY insumo"),
                                         {producto});
        if (RstADO::RsVacio(rs))
            return {QStringList{QString()}};
        QList<QStringList> lineas{QStringList{QString(), QString()}};
        for (; !rs.Eof(); rs.MoveNext())
            lineas.append({rs.texto(QStringLiteral("insumo")),
                           NumeroTexto::escribirSimple(deColumna(rs.Fields(QStringLiteral("cantidad"))))});
        return lineas;
    } catch (const DatabaseError& e) {
        ModuleMsg::MensajeAdvertencia(e.text(), QStringLiteral("Error dao_rzs lista_producto_compuesto"));
        return {};
    }
}

bool DAO_Rzs::registrar_proucto_compuesto(const QString& producto, const QString& insumo,
                                          const QString& cantidad)
{
    try {
        bool ok = false;
        const double n = NumeroTexto::leer(cantidad, &ok);
        // Thrown inside the try so that a bad quantity takes the same way out as a database
        // failure: a warning, false and no row.
        if (!ok)
            throw DatabaseError(0, QStringLiteral("La cantidad \"%1\" no es un número").arg(cantidad));
        ConexionBD->comando(
            QStringLiteral("INSERT INTO RZS (producto, insumo, cantidad, tipo) VALUES (?, ?, ?, 'PRODUCTO')"),
            {producto, insumo, n});
        return true;
    } catch (const DatabaseError& e) {
        ModuleMsg::MensajeAdvertencia(e.text(), QStringLiteral("Error dao_rzs lista_producto_compuesto"));
        return false;
    }
}

bool DAO_Rzs::EliminarProductoCompuesto(const QString& producto, const QString& insumo)
{
    try {
        // RZS has no key of its own: the engine's row identity picks exactly one of equal rows.
        const QString fila =
            ConexionBD->motor() == MotorBD::SQLite ? QStringLiteral("rowid") : QStringLiteral("ctid");
        const int borradas = ConexionBD->comando(
            QStringLiteral(
                "DELETE FROM RZS WHERE %1 = (SELECT %1 FROM RZS WHERE producto = ? AND insumo = ? LIMIT 1)")
                .arg(fila),
            {producto, insumo});
        // Zero rows deleted means the pair was not there, which is reported to the user and
        // returned as false.
        if (borradas == 0) {
            ModuleMsg::MensajeAdvertencia(QStringLiteral("Error en el proceso"));
            return false;
        }
        return true;
    } catch (const DatabaseError& e) {
        ModuleMsg::MensajeAdvertencia(e.text(), QStringLiteral("Error dao_rzs EliminarProductoCompuesto"));
        return false;
    }
}

// Gives the final cost first and the average cost second; the last two places are fixed at 0.
std::array<double, 4> DAO_Rzs::ValorReceta(const QString& codigo)
{
    double promedio = costoDe(QStringLiteral("CostoPromedioRecetas"), QStringLiteral("Costo"), codigo);
    // A 0 covers both a missing row and an empty cost, and in either case the code is looked up as
    // a plain item instead of a recipe.
    if (promedio == 0)
        promedio = costoDe(QStringLiteral("CostoPromedioInsumos"), QStringLiteral("Costo"), codigo);
    double final = costoDe(QStringLiteral("CostoFinalRecetas"), QStringLiteral("Costo"), codigo);
    // Same fallback for the final cost, but the item view names its column cValor.
    if (final == 0)
        final = costoDe(QStringLiteral("CostoFinalInsumos"), QStringLiteral("cValor"), codigo);
    return {final, promedio, 0, 0};
}

// Gives every product that uses the ingredient a copy of the ingredient's own recipe lines: 2
// products and a recipe of 3 lines add 6 rows. Nothing happens when no product uses it or it has
// no recipe.
void DAO_Rzs::correccionInventario(const QString& insumo)
{
    Recordset usos = ConexionBD->Query(QStringLiteral("SELECT producto FROM RZS WHERE insumo = ?"), {insumo});
    Recordset receta = ConexionBD->Query(QStringLiteral("SELECT * FROM RZS WHERE producto = ?"), {insumo});
    if (RstADO::RsVacio(usos) || RstADO::RsVacio(receta))
        return;
    Transaccion t(*ConexionBD);
    for (; !usos.Eof(); usos.MoveNext()) {
        // The recipe is rewound for each product; without it, the second product would find the
        // recordset at its end and get no lines.
        for (receta.MoveFirst(); !receta.Eof(); receta.MoveNext())
            ConexionBD->comando(
                QStringLiteral(
                    "INSERT INTO RZS (producto, insumo, medida, cantidad, tipo) VALUES (?, ?, ?, ?, ?)"),
                {usos.Fields(QStringLiteral("producto")), receta.Fields(QStringLiteral("insumo")),
                 receta.Fields(QStringLiteral("medida")), receta.Fields(QStringLiteral("cantidad")),
                 receta.Fields(QStringLiteral("tipo"))});
    }
    t.commit();
}

// Replaces the fixed recipe of the product named in the first line. An empty list changes nothing,
// while a first line without an ingredient code removes the recipe and writes none.
void DAO_Rzs::setRecetaFija(const QList<LineaReceta>& lineas)
{
    if (lineas.isEmpty())
        return;
    const QString producto = QString::number(lineas[0].IdProducto);
    Transaccion t(*ConexionBD);
    // Has to come before the DELETE, which takes away the row it reads. One row, the first found,
    // is queued for the removal.
    encolarPrimera(QStringLiteral("SELECT * FROM RZS WHERE IdProducto = ? AND tipo = 'FIJO'"), {producto},
                   QStringLiteral("E"));
    ConexionBD->comando(QStringLiteral("DELETE FROM RZS WHERE IdProducto = ? AND tipo = 'FIJO'"), {producto});
    // Only the first line decides between clearing and rewriting; the lines after it are not
    // looked at for this.
    if (lineas[0].IdInsumo > 0) {
        for (const LineaReceta& l : lineas) {
            // Skips lines without an ingredient name, such as the blank one lineasLeidas puts at
            // the end.
            if (l.insumo.isEmpty())
                continue;
            // Only fixed lines are written here, whatever the caller left in the type.
            insertarLinea(l, QStringLiteral("FIJO"), kNulo, QStringLiteral("X"));
            RegistroCorrecciones().registrar(l.insumo, QStringLiteral("Modificacion Receta ") + l.producto,
                                         QStringLiteral("Rzs"), l.cantidad, QStringLiteral("0"),
                                         QStringLiteral("0"));
            // Reads back the line just inserted, so what is queued is the row as the table holds
            // it.
            encolarPrimera(
                QStringLiteral("SELECT * FROM RZS WHERE IdProducto = ? AND IdInsumo = ? AND tipo = 'FIJO'"),
                {QString::number(l.IdProducto), QString::number(l.IdInsumo)}, QStringLiteral("A"));
        }
    }
    t.commit();
}

// Works from the other side: the first line names the ingredient, and all its "RELACION" rows are
// replaced by one for each product in the list. A list whose lines lack ingredient names therefore
// only deletes. Nothing is queued here.
void DAO_Rzs::setRelacionInsumo(const QList<LineaReceta>& lineas)
{
    if (lineas.isEmpty())
        return;
    Transaccion t(*ConexionBD);
    ConexionBD->comando(QStringLiteral("DELETE FROM RZS WHERE IdInsumo = ? AND tipo = 'RELACION'"),
                        {QString::number(lineas[0].IdInsumo)});
    for (const LineaReceta& l : lineas) {
        if (l.insumo.isEmpty())
            continue;
        insertarLinea(l, QStringLiteral("RELACION"), kNulo, QStringLiteral("X"));
        RegistroCorrecciones().registrar(l.insumo, QStringLiteral("Modificacion Receta ") + l.producto,
                                     QStringLiteral("Rzs"), l.cantidad, QStringLiteral("0"),
                                     QStringLiteral("0"));
    }
    t.commit();
}

// Replaces all side-dish groups of the product at once, so the list must bring every group that
// should remain. A first line without an ingredient name clears them.
void DAO_Rzs::setRecetaVariable(const QList<LineaReceta>& lineas)
{
    if (lineas.isEmpty())
        return;
    const QString producto = QString::number(lineas[0].IdProducto);
    Transaccion t(*ConexionBD);
    // The pattern covers every group, as does the DELETE below; a group left out of the list
    // disappears with the others.
    encolarPrimera(QStringLiteral("SELECT * FROM RZS WHERE IdProducto = ? AND tipo LIKE 'VARIABLE%'"),
                   {producto}, QStringLiteral("E"));
    ConexionBD->comando(QStringLiteral("DELETE FROM RZS WHERE tipo LIKE 'VARIABLE%' AND IdProducto = ?"),
                        {producto});
    if (!lineas[0].insumo.isEmpty()) {
        // Called only when there are lines to write, not when the groups are being cleared.
        DAO_Inventar().RegistrarPreparacion(producto);
        for (const LineaReceta& l : lineas) {
            // A line that names no ingredient at all (the blank line the readers end with) is no choice.
            if (l.insumo.isEmpty() && l.IdInsumo <= 0)
                continue;
            // The line's own type is kept, because it identifies the group, and it also serves as
            // the group name when none was given. A line of "VARIABLE1" without a name is stored
            // with "VARIABLE1" in both columns.
            insertarLinea(l, l.tipo, l.NombreGrupo.isEmpty() ? l.tipo : l.NombreGrupo, kNulo);
            RegistroCorrecciones().registrar(
                l.insumo, QStringLiteral("Modificacion Receta Acompañamientos") + l.producto,
                QStringLiteral("Rzs"), l.cantidad, QStringLiteral("0"), QStringLiteral("0"));
            // The row of this very group, so that an ingredient offered in two groups sends both.
            encolarPrimera(
                QStringLiteral("SELECT * FROM RZS WHERE IdProducto = ? AND IdInsumo = ? AND tipo = ?"),
                {QString::number(l.IdProducto), QString::number(l.IdInsumo), l.tipo}, QStringLiteral("A"));
        }
    }
    t.commit();
}

// With plano the lines come from RZS alone, with the ingredient name saved in the recipe and no
// costs. Otherwise the name and the costs come from INSUMOS, and a line whose ingredient is not
// there is left out by the join.
QList<LineaReceta> DAO_Rzs::getRecetaFija(const QVariant& codigo, bool plano)
{
    const QString clave = texto(codigo);
    QList<LineaReceta> lineas;
    if (plano) {
        Recordset rs = ConexionBD->Query(
            QStringLiteral("SELECT * FROM RZS WHERE tipo = 'FIJO' AND IdProducto = ?"), {clave});
        for (; !rs.Eof(); rs.MoveNext()) {
            LineaReceta l;
            l.IdProducto = codigoEntero(rs, QStringLiteral("IdProducto"));
            l.IdInsumo = codigoEntero(rs, QStringLiteral("IdInsumo"));
            l.insumo = rs.texto(QStringLiteral("insumo"));
            l.medida = rs.texto(QStringLiteral("medida"));
            l.cantidad = deColumna(rs.Fields(QStringLiteral("cantidad")));
            lineas.append(l);
        }
    } else {
        Recordset rs = ConexionBD->Query(
            QStringLiteral("SELECT I.codigo AS CODIGO, I.nombre AS NOMBRE, R.IdProducto AS IDPRODUCTO, "
                           "R.cantidad AS CANTIDAD, R.medida AS MEDIDA, R.tipo AS TIPO, "
                           "(I.CostoEstimado * R.cantidad) AS COSTOESTIMADO, (I.Costo * R.cantidad) AS COSTO "
                           "FROM RZS AS R INNER JOIN INSUMOS AS I ON I.codigo = R.IdInsumo "
                           "WHERE R.tipo = 'FIJO' AND R.IdProducto = ?"),
            {clave});
        for (; !rs.Eof(); rs.MoveNext()) {
            LineaReceta l;
            l.IdProducto = codigoEntero(rs, QStringLiteral("IDPRODUCTO"));
            l.IdInsumo = codigoEntero(rs, QStringLiteral("CODIGO"));
            l.insumo = rs.texto(QStringLiteral("NOMBRE"));
            // Already multiplied by the quantity in the query: a unit cost of 200 and a quantity
            // of 0.5 give 100.
            l.costo = deColumna(rs.Fields(QStringLiteral("COSTO")));
            l.costoEstimado = deColumna(rs.Fields(QStringLiteral("COSTOESTIMADO")));
            l.medida = rs.texto(QStringLiteral("MEDIDA"));
            l.cantidad = deColumna(rs.Fields(QStringLiteral("CANTIDAD")));
            lineas.append(l);
        }
    }
    return lineas.isEmpty() ? unaEnBlanco() : lineas;
}

// The reverse of getRecetaFija: each line is a fixed recipe that uses the ingredient, so the
// product fields tell the lines apart.
QList<LineaReceta> DAO_Rzs::getRecetasInsumo(const QVariant& codigo)
{
    Recordset rs = ConexionBD->Query(QStringLiteral("SELECT * FROM RZS WHERE tipo = 'FIJO' AND IdInsumo = ?"),
                                     {texto(codigo)});
    QList<LineaReceta> lineas;
    for (; !rs.Eof(); rs.MoveNext()) {
        LineaReceta l;
        l.IdProducto = codigoEntero(rs, QStringLiteral("IdProducto"));
        l.IdInsumo = codigoEntero(rs, QStringLiteral("IdInsumo"));
        l.insumo = rs.texto(QStringLiteral("insumo"));
        l.producto = rs.texto(QStringLiteral("producto"));
        l.medida = rs.texto(QStringLiteral("medida"));
        l.cantidad = deColumna(rs.Fields(QStringLiteral("cantidad")));
        lineas.append(l);
    }
    return lineas.isEmpty() ? unaEnBlanco() : lineas;
}

namespace
{

// Any query read here must supply these aliases, which lineasDelProducto and getLineasReceta both
// do. The estimated cost is per unit, not multiplied by the quantity as in getRecetaFija, and the
// product code is not filled in.
QList<LineaReceta> lineasLeidas(Recordset& rs)
{
    QList<LineaReceta> lineas;
    for (; !rs.Eof(); rs.MoveNext()) {
        LineaReceta l;
        l.IdInsumo = codigoEntero(rs, QStringLiteral("IDINSUMO"));
        l.insumo = rs.texto(QStringLiteral("NOMBRE"));
        l.medida = rs.texto(QStringLiteral("RMED"));
        l.cantidad = deColumna(rs.Fields(QStringLiteral("CANT")));
        l.costoEstimado = deColumna(rs.Fields(QStringLiteral("COSTOESTIMADO")));
        l.tipo = rs.texto(QStringLiteral("Tip"));
        l.NombreGrupo = rs.texto(QStringLiteral("NombreGrupo"));
        l.Actualiza = rs.texto(QStringLiteral("Actualiza"));
        l.Empaque = rs.texto(QStringLiteral("Empaque"));
        lineas.append(l);
    }
    // Added after the lines that were read, so an empty result still has one element and callers
    // must expect a blank line at the end.
    lineas.append(LineaReceta());
    return lineas;
}

// The product's own lines of that type, or every side-dish line for an empty type.
QList<LineaReceta> lineasDelProducto(const QString& codigo, const QString& tipo)
{
    const QString base = QStringLiteral(
        "SELECT R.IdInsumo AS IDINSUMO, I.nombre AS NOMBRE, R.tipo AS Tip, R.cantidad AS CANT, I.Costo "
        "AS COSTO, "
        "I.CostoEstimado AS COSTOESTIMADO, R.medida AS RMED, I.medida AS IMED, R.NombreGrupo AS "
        "NombreGrupo, "
        "R.Actualiza AS Actualiza, I.Empaque AS Empaque "
        "FROM RZS AS R INNER JOIN INSUMOS AS I ON I.codigo = R.IdInsumo WHERE R.IdProducto = ? ");
    // Sorting by type first keeps the ingredients of one group together, in name order within it.
    Recordset rs =
        tipo.isEmpty()
            ? ConexionBD->Query(base + QStringLiteral("AND R.tipo LIKE 'VARIABLE%' ORDER BY R.tipo, I.nombre"),
                                {codigo})
            : ConexionBD->Query(base + QStringLiteral("AND R.tipo = ? ORDER BY R.tipo, I.nombre"), {codigo, tipo});
    return lineasLeidas(rs);
}

} // namespace

// In mode 3 both arguments are ignored, and every item of the category "Materia Prima" is offered
// as a fixed line with its own quantity and measure.
QList<LineaReceta> DAO_Rzs::getLineasReceta(const QString& codigo, const QString& tipo)
{
    if (ModoFuncionamiento != 3)
        return lineasDelProducto(codigo, tipo);
    // The constants fill the columns that a recipe row would have supplied, so lineasLeidas can
    // read this result unchanged.
    Recordset rs = ConexionBD->Query(QStringLiteral(
        "SELECT codigo AS IDINSUMO, nombre AS NOMBRE, 'FIJO' AS Tip, cantidad AS CANT, Costo AS COSTO, "
        "CostoEstimado AS COSTOESTIMADO, medida AS RMED, 'Unidad' AS IMED, 'ok' AS NombreGrupo, "
        "'X' AS Actualiza, Empaque FROM INSUMOS WHERE Categoria = 'Materia Prima'"));
    return lineasLeidas(rs);
}

// The empty type asks for all groups, and the mode that changes getLineasReceta has no effect
// here.
QList<LineaReceta> DAO_Rzs::getLineasAcompanamiento(const QString& codigo)
{
    return lineasDelProducto(codigo, QString());
}

// Products start at index 1 and position 0 stays blank. Rows 10/VARIABLE1, 10/VARIABLE2 and
// 12/VARIABLE1 make a list of four: blank, product 10 with two groups, product 12 with one, and
// blank again.
QList<GruposProducto> DAO_Rzs::getGruposAcompanamiento()
{
    Recordset rs =
        ConexionBD->Query(QStringLiteral("SELECT IdProducto, tipo FROM RZS WHERE tipo LIKE 'VARIABLE%' "
                                         "GROUP BY IdProducto, tipo ORDER BY IdProducto, tipo"));
    if (RstADO::RsVacio(rs))
        return {GruposProducto()};
    // Sized for the worst case of one product per row; products with several groups leave blank
    // elements at the end, which callers have to skip.
    QList<GruposProducto> grupos(rs.RecordCount() + 1);
    int actual = 0;
    for (; !rs.Eof(); rs.MoveNext()) {
        const QString producto = rs.texto(QStringLiteral("IdProducto"));
        if (producto.isEmpty())
            continue;
        // Comparing with the current product alone is enough because the rows come sorted by
        // product; in another order a product would be split over several elements.
        if (actual == 0 || grupos[actual].IdProducto != producto) {
            ++actual;
            grupos[actual].IdProducto = producto;
        }
        grupos[actual].grupos.append(rs.texto(QStringLiteral("tipo")));
    }
    return grupos;
}

// Group types in text order without repeats; a product without side dishes gives one empty text.
QStringList DAO_Rzs::getGruposProducto(const QString& codigo)
{
    Recordset rs = ConexionBD->Query(QStringLiteral("SELECT tipo FROM RZS WHERE IdProducto = ? "
                                                    "AND tipo LIKE 'VARIABLE%' GROUP BY tipo ORDER BY tipo"),
                                     {codigo});
    QStringList tipos;
    for (; !rs.Eof(); rs.MoveNext())
        tipos << rs.texto(QStringLiteral("tipo"));
    return tipos.isEmpty() ? QStringList{QString()} : tipos;
}

// Grouping by name and code lists an ingredient once even if several groups offer it. Only those
// two fields are filled in.
QList<LineaReceta> DAO_Rzs::getInsumosAcompanamiento(const QString& codigo)
{
    Recordset rs = ConexionBD->Query(QStringLiteral("SELECT insumo, IdInsumo FROM RZS WHERE IdProducto = ? "
                                                    "AND tipo LIKE 'VARIABLE%' GROUP BY insumo, IdInsumo "
                                                    "ORDER BY insumo, IdInsumo"),
                                     {codigo});
    QList<LineaReceta> lineas;
    for (; !rs.Eof(); rs.MoveNext()) {
        LineaReceta l;
        l.insumo = rs.texto(QStringLiteral("insumo"));
        l.IdInsumo = codigoEntero(rs, QStringLiteral("IdInsumo"));
        lineas.append(l);
    }
    return lineas.isEmpty() ? unaEnBlanco() : lineas;
}

// A product without side dishes has no entry here, whereas getInsumosAcompanamiento returns a
// blank line for it, so callers must handle a missing key.
QHash<QString, QList<LineaReceta>> DAO_Rzs::getInsumosAcompanamientoProductos()
{
    // One read for the whole catalogue, in the order getInsumosAcompanamiento gives one product.
    Recordset rs = ConexionBD->Query(
        QStringLiteral("SELECT IdProducto, insumo, IdInsumo FROM RZS WHERE tipo LIKE 'VARIABLE%' "
                       "GROUP BY IdProducto, insumo, IdInsumo ORDER BY IdProducto, insumo, IdInsumo"));
    QHash<QString, QList<LineaReceta>> porProducto;
    for (; !rs.Eof(); rs.MoveNext()) {
        const QString producto = rs.texto(QStringLiteral("IdProducto"));
        if (producto.isEmpty())
            continue;
        LineaReceta l;
        l.insumo = rs.texto(QStringLiteral("insumo"));
        l.IdInsumo = codigoEntero(rs, QStringLiteral("IdInsumo"));
        // The first access creates the product's list, and appending in query order keeps it
        // sorted by ingredient even though the hash itself has no order.
        porProducto[producto].append(l);
    }
    return porProducto;
}
