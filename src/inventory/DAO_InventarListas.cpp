// Ingredient lists, search texts and classification lookups of DAO_Inventar.

#include "inventory/DAO_Inventar.h"

#include "foundation/db/Crosstab.h"
#include "foundation/db/DatabaseError.h"
#include "foundation/base/Errores.h"
#include "foundation/base/Utilidades.h"
#include "foundation/db/clsConnAdmin.h"
#include "inventory/BaseInventario.h"
#include "settings/VariablesGlobales.h"

#include <algorithm>

using namespace BaseInventario;

namespace
{

// An ingredient row is a product twin when a catalogue product has its code.
const QString kEsProducto =
    QStringLiteral("EXISTS (SELECT 1 FROM PRODUCTOS P WHERE P.CodigoAB = INSUMOS.codigo)");
// The exact opposite of kEsProducto, so the two halves of the unions below never share a row and
// together cover the table. It is built from that constant and has to stay after it.
const QString kNoEsProducto = QStringLiteral("NOT ") + kEsProducto;

// Modo de funcionamiento of the retail shops.
constexpr int kModoMinorista = 4;

// Case-insensitive "contains" pattern of a typed text.
QString contiene(const QString& texto)
{
    // An empty text gives "%%", which matches every value that is not NULL.
    return QLatin1Char('%') + texto + QLatin1Char('%');
}

// Reads from the current position to the end, so it expects a recordset that was just opened.
QStringList columna(Recordset rs, const QString& campo)
{
    QStringList lista;
    for (; !rs.Eof(); rs.MoveNext())
        lista << rs.texto(campo);
    return lista;
}

// Gives callers at least one element: a search without results returns one empty text, not an
// empty list.
QStringList oUnaVacia(QStringList lista)
{
    if (lista.isEmpty())
        lista << QString();
    return lista;
}

} // namespace

// Builds the text only; the caller binds "@Item" and supplies any wildcards in it. In retail mode
// just the ingredients with a catalogue product are searched, by category and name together, and
// neither parameter has an effect. Rows whose name matches come before those found through the
// category.
QString DAO_Inventar::getNombresInsumosSql(int numeroProductos, bool soloBase)
{
    if (ModoFuncionamiento == kModoMinorista)
        return QStringLiteral(
            "SELECT I.codigo AS CODIGO, I.nombre AS NOMBRE, 'False' AS ESPRODUCTO, I.medida AS MEDIDA, "
            "P.Categoria AS CATEGORIA, P.CodigoBarras AS CODIGOBARRAS, "
            "CASE WHEN UPPER(I.nombre) LIKE UPPER(@Item) THEN 1 ELSE 2 END AS identificador "
            "FROM INSUMOS I INNER JOIN PRODUCTOS P ON P.CodigoAB = I.codigo "
            "WHERE UPPER(COALESCE(P.Categoria, '') || COALESCE(I.nombre, '')) LIKE UPPER(@Item)");

    // A count of zero or less falls back to 8. The limit applies to the product half alone; the
    // ingredients are not cut.
    const int n = numeroProductos > 0 ? numeroProductos : 8;
    // With base items only, names that match come before rows found through their code alone.
    const QString identificador =
        soloBase ? QStringLiteral("CASE WHEN UPPER(nombre) LIKE UPPER(@Item) THEN 1 ELSE 2 END")
                 : QStringLiteral("CASE WHEN nombre LIKE '@%' THEN 1 ELSE 2 END");
    // Shared by both halves: %1 takes the ESPRODUCTO mark, and the text ends in AND, so a
    // condition has to follow. COALESCE matters because joining a NULL name to the code would give
    // NULL, and such a row could not be found even by its code.
    const QString columnas =
        QStringLiteral("codigo AS CODIGO, nombre AS NOMBRE, %1 AS ESPRODUCTO, medida AS MEDIDA, "
                       "Categoria AS CATEGORIA, ") +
        identificador +
        QStringLiteral(" AS identificador FROM INSUMOS WHERE "
                       "UPPER(codigo || COALESCE(nombre, '')) LIKE UPPER(@Item) AND ");
    // Narrows the ingredient half only; product twins are offered whether or not they are base
    // items.
    const QString base = soloBase ? QStringLiteral("codigo = Padre AND ") : QString();
    // Wrapping each half in its own SELECT lets the product half sort and cut its rows before the
    // union, apart from the final ORDER BY that mixes the two.
    return QStringLiteral("SELECT * FROM (SELECT ") + columnas.arg(QStringLiteral("'False'")) + base +
           kNoEsProducto + QStringLiteral(") AS ingredientes UNION SELECT * FROM (SELECT ") +
           columnas.arg(QStringLiteral("'True'")) + kEsProducto +
           QStringLiteral(" ORDER BY identificador, nombre LIMIT %1) AS productos ").arg(n) +
           QStringLiteral("ORDER BY identificador, NOMBRE");
}

// A list number above 0 takes precedence, and `soloBase` is then ignored. The filter goes into
// both halves, unlike in the search text above.
Recordset DAO_Inventar::getNombresInsumosRs(bool soloBase, int lista)
{
    QString filtro;
    QVariantList valores;
    if (lista > 0) {
        filtro = QStringLiteral("Inventario = ? AND ");
        // The filter appears in both halves of the union, so its value is bound twice.
        valores << lista << lista;
    } else if (soloBase) {
        filtro = QStringLiteral("codigo = Padre AND ");
    }
    const QString columnas =
        QStringLiteral("SELECT codigo AS CODIGO, nombre AS NOMBRE, %1 AS ESPRODUCTO, medida AS MEDIDA, "
                       "Categoria AS CATEGORIA, Costo AS costo, CostoEstimado AS costoestimado, "
                       "Stock, StockMx AS stockMx FROM INSUMOS WHERE ");
    // UNION ALL is enough, as no ingredient can be in both halves.
    return bd().Query(columnas.arg(QStringLiteral("'False'")) + filtro + kNoEsProducto +
                          QStringLiteral(" UNION ALL ") + columnas.arg(QStringLiteral("'True'")) + filtro +
                          kEsProducto + QStringLiteral(" ORDER BY NOMBRE"),
                      valores);
}

// Saldo is the stored CantKal, which setSaldoCierre writes; nothing is computed here. A `lista` of
// 0 or less means all lists. Rows with a NULL category drop out along with the finished products,
// since the comparison is not true for them.
Recordset DAO_Inventar::getSaldosInsumosRs(int lista)
{
    QString filtro;
    QVariantList valores;
    if (lista > 0) {
        filtro = QStringLiteral("Inventario = ? AND ");
        valores << lista << lista;
    }
    const QString columnas =
        QStringLiteral("SELECT codigo AS CODIGO, nombre AS NOMBRE, %1 AS ESPRODUCTO, medida AS MEDIDA, "
                       "Categoria AS CATEGORIA, Stock, StockMx, UInvF, UInvC, CantKal AS Saldo "
                       "FROM INSUMOS WHERE Categoria <> 'Producto Terminado' AND ");
    return bd().Query(columnas.arg(QStringLiteral("'False'")) + filtro + kNoEsProducto +
                          QStringLiteral(" UNION ALL ") + columnas.arg(QStringLiteral("'True'")) + filtro +
                          kEsProducto + QStringLiteral(" ORDER BY CODIGO, NOMBRE"),
                      valores);
}

// With a readable date, gives the ingredients counted on or after it, with both costs at 0 and
// `soloBase` unused. Otherwise it gives the general list of getNombresInsumosRs, with its costs.
QList<RegistroInsumo> DAO_Inventar::getInsumosRegistrados(bool soloBase, const QString& fecha)
{
    Recordset rs;
    const QString desde = fechaIso(fecha);
    if (!desde.isEmpty()) {
        // The grouping leaves one row per ingredient however many counts it has since that date.
        rs = bd().Query(
            QStringLiteral("SELECT I.nombre AS Nombre, I.codigo AS Codigo, I.EsProducto AS Esproducto, "
                           "I.medida AS Medida, I.Categoria AS Categoria, 0 AS Costo, 0 AS CostoEstimado "
                           "FROM INSUMOS I INNER JOIN MOVINV M ON M.Codigo = I.codigo "
                           "WHERE M.Concepto = 'Registro Inventario' AND M.Fecha >= ? "
                           "GROUP BY I.codigo, I.nombre, I.EsProducto, I.medida, I.Categoria "
                           "ORDER BY I.nombre"),
            {desde});
    } else {
        rs = getNombresInsumosRs(soloBase, 0);
    }
    QList<RegistroInsumo> lista;
    for (; !rs.Eof(); rs.MoveNext()) {
        // The two sources write the column names with different capitals (Nombre and NOMBRE), so
        // this shared loop depends on columns being found without regard to case.
        const QString nombre = rs.texto(QStringLiteral("Nombre"));
        if (nombre.isEmpty())
            continue;
        RegistroInsumo r;
        r.nombre = nombre;
        r.codigo = rs.texto(QStringLiteral("Codigo"));
        // The mark comes as the text 'True' or 'False' from the general list and as the stored
        // column from the dated query, so the text and any nonzero number are both accepted.
        const QString esProducto = rs.texto(QStringLiteral("Esproducto"));
        r.EsProducto = esProducto.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0 ||
                       numeroO(rs.Fields(QStringLiteral("Esproducto"))) != 0.0;
        r.medida = rs.texto(QStringLiteral("Medida"));
        r.Categoria = rs.texto(QStringLiteral("Categoria"));
        r.Costo = numeroO(rs.Fields(QStringLiteral("Costo")));
        r.CostoEstimado = numeroO(rs.Fields(QStringLiteral("CostoEstimado")));
        lista << r;
    }
    // The list is never empty: callers recognise "nothing found" by a single record without a
    // name.
    if (lista.isEmpty())
        lista << RegistroInsumo();
    return lista;
}

// Date and figure come from the ingredient's own row, and the detail is looked up in the journal
// by that same date. Of several counts on one day the highest ID wins; with none, DETALLE is NULL.
// Here 0 does not mean all lists: it selects the rows whose Inventario is 0.
Recordset DAO_Inventar::getListaUltimoRegistroRs(int lista)
{
    // DETALLE is the latest count row's, which names the figure counted when the count was typed
    // after the day's movements (DAO_MovInv::CantidadContada).
    return bd().Query(
        QStringLiteral("SELECT I.codigo AS CODIGO, I.nombre AS NOMBRE, I.UInvF AS UINVF, "
                       "I.UInvC AS CANTIDAD, I.Padre AS PADRE, I.medida AS MEDIDA, "
                       "(SELECT M.Detalle FROM MOVINV M WHERE M.Codigo = I.codigo AND "
                       "M.Concepto = 'Registro Inventario' AND M.Fecha = I.UInvF ORDER BY M.ID DESC LIMIT 1) "
                       "AS DETALLE FROM INSUMOS I WHERE I.Inventario = ? ORDER BY I.codigo"),
        {lista});
}

// Codes of four characters or fewer are left out here and in several lists below: ingredients are
// numbered under a four-character category prefix, so their codes are longer.
Recordset DAO_Inventar::getNombresMateriaPrima()
{
    return bd().Query(
        QStringLiteral("SELECT codigo AS CODIGO, nombre AS Nombre FROM INSUMOS WHERE LENGTH(codigo) > 4 "
                       "AND Categoria = 'Materia Prima' ORDER BY nombre"));
}

Recordset DAO_Inventar::getNombresProductoProceso()
{
    return bd().Query(
        QStringLiteral("SELECT codigo AS CODIGO, nombre AS Nombre FROM INSUMOS WHERE LENGTH(codigo) > 4 "
                       "AND (Categoria = 'Producto en Proceso' OR Categoria = 'Producto Terminado') "
                       "AND UPPER(medida) = 'UNIDAD' ORDER BY nombre"));
}

// Leaves out the two cash concepts and the "*" entry. The fixed columns put the data in the same
// five positions as the expense half of getNombresCyG.
Recordset DAO_Inventar::getNombresGastos()
{
    return bd().Query(
        QStringLiteral("SELECT 0 AS CODIGOAB, Nombre, Codigo AS CODIGOC, 'Unidad' AS Medida, 2 "
                       "FROM INVENTAR WHERE Nombre <> 'RECIBIR EFECTIVO' AND Nombre <> 'ENTREGAR EFECTIVO' "
                       "AND Nombre <> '*' ORDER BY Nombre"));
}

// A relation has several lines in RZS; the grouping returns its product once.
Recordset DAO_Inventar::getNombresInsumosRelacionados()
{
    return bd().Query(QStringLiteral("SELECT IdProducto AS IDPRODUCTO, producto AS PRODUCTO FROM RZS "
                                     "WHERE tipo = 'RELACION' GROUP BY IdProducto, producto"));
}

Recordset DAO_Inventar::getAllRs()
{
    return bd().Query(QStringLiteral("SELECT * FROM INSUMOS WHERE LENGTH(codigo) > 4 ORDER BY codigo"));
}

Recordset DAO_Inventar::getAllInsumosRs()
{
    return bd().Query(
        QStringLiteral("SELECT * FROM INSUMOS WHERE Padre = '' AND LENGTH(codigo) > 4 ORDER BY codigo"));
}

Recordset DAO_Inventar::listaInsumosProceso()
{
    return bd().Query(
        QStringLiteral("SELECT codigo AS CODIGO, nombre AS NOMBRE, medida AS MEDIDA, Costo AS costo "
                       "FROM INSUMOS WHERE LENGTH(codigo) > 4 AND Categoria <> 'Materia Prima' "
                       "AND UPPER(medida) = 'UNIDAD' ORDER BY codigo"));
}

Recordset DAO_Inventar::getTablaCategorias()
{
    try {
        Recordset origen = bd().Query(QStringLiteral(
            "SELECT codigo AS CODIGO, nombre AS NOMBRE, Inventario AS INVENTARIO, 'XXX' AS marca "
            "FROM INSUMOS GROUP BY codigo, nombre, Inventario ORDER BY codigo"));
        return Crosstab::pivotar(origen, {QStringLiteral("CODIGO"), QStringLiteral("NOMBRE")},
                                 QStringLiteral("INVENTARIO"), QStringLiteral("marca"));
    } catch (const DatabaseError& e) {
        Errores::mostrar(e.code(), e.text(), QStringLiteral("getTablaCategorias"),
                         QStringLiteral("Módulo de clase"), QStringLiteral("DAO_Inventar"));
        return Recordset();
    }
}

// Turns the three flags into one condition and marks each row in the columns M, P and V. With no
// flag set, `texto` is ignored and only the rows with FILTRO = -1 are added to the short codes.
Recordset DAO_Inventar::listaInsumos(const QString& texto, bool materiaPrima, bool enProceso, bool venta)
{
    // Ends in an open OR: codes of up to four characters come back whatever the flags and the text
    // are, and the condition added later narrows only the longer ones.
    const QString columnas = QStringLiteral(
        "CASE WHEN Categoria = 'Materia Prima' THEN '1' ELSE '' END AS M, "
        "CASE WHEN Categoria <> 'Materia Prima' THEN '1' ELSE '' END AS P, "
        "CASE WHEN Padre = '1' THEN Padre ELSE '' END AS V FROM INSUMOS WHERE LENGTH(codigo) <= 4 OR ");
    if (!materiaPrima && !enProceso && !venta)
        return bd().Query(
            QStringLiteral(
                "SELECT codigo AS CODIGO, nombre AS NOMBRE, medida AS MEDIDA, medida AS MEDIDA, ") +
            columnas + QStringLiteral("(FILTRO = -1) ORDER BY codigo"));

    QString condicion;
    // The order of the tests carries meaning. The first four settle every combination of two or
    // three flags, so the last three can each stand for one flag alone; the final else is `venta`
    // by itself.
    if (materiaPrima && enProceso && venta)
        condicion = QStringLiteral("nombre <> '*'");
    else if (!materiaPrima && enProceso && venta)
        condicion = QStringLiteral("nombre <> '*' AND Padre = '1' AND Categoria <> 'Materia Prima'");
    else if (materiaPrima && !enProceso && venta)
        condicion = QStringLiteral("nombre <> '*' AND Categoria <> 'Producto en Proceso'");
    else if (materiaPrima && enProceso && !venta)
        condicion = QStringLiteral("nombre <> '*' AND Categoria <> 'Producto de Venta'");
    else if (materiaPrima)
        condicion = QStringLiteral("nombre <> '*' AND Categoria = 'Materia Prima' AND FILTRO <> 0");
    else if (enProceso)
        condicion = QStringLiteral(
            "nombre <> '*' AND Categoria <> 'Materia Prima' AND Categoria <> 'Producto de Venta'");
    else
        condicion = QStringLiteral("Padre = '1'");
    // The text narrows by name inside the parentheses, so typing "pan" still leaves the short
    // codes in the list.
    return bd().Query(QStringLiteral("SELECT codigo AS CODIGO, nombre AS NOMBRE, medida AS MEDIDA, ") +
                          columnas + QLatin1Char('(') + condicion +
                          QStringLiteral(" AND UPPER(nombre) LIKE UPPER(?)) ORDER BY codigo"),
                      {contiene(texto)});
}

Recordset DAO_Inventar::getNombresCyG()
{
    if (ModoFuncionamiento == kModoMinorista)
        return Recordset();
    // While presentations are in use, only the raw materials measured in 'Unidad' are offered;
    // without them the unit does not matter.
    const QString unidad =
        ManejoInventarioSinPresentaciones ? QString() : QStringLiteral("AND medida = 'Unidad' ");
    // Raw materials carry tipo 1 and expense concepts tipo 2, with '0' as their ingredient code.
    // The concept code is cast to text to agree with the text constant in the first half.
    return bd().Query(
        QStringLiteral("SELECT codigo AS CODIGOAB, nombre AS Nombre, '620501001' AS CODIGOC, "
                       "medida AS Medida, 1 AS tipo FROM INSUMOS WHERE LENGTH(codigo) > 4 "
                       "AND Categoria = 'Materia Prima' ") +
        unidad +
        QStringLiteral("UNION SELECT '0', Nombre, CAST(Codigo AS TEXT), 'Unidad', 2 FROM INVENTAR "
                       "WHERE Nombre <> 'RECIBIR EFECTIVO' AND Nombre <> 'ENTREGAR EFECTIVO' "
                       "AND Nombre <> '*' ORDER BY Nombre"));
}

// The search text that goes with getNombresCyG, with "@Item" for the caller to bind. Unlike that
// method it also serves retail mode, where products are found by barcode or name. Expense concepts
// are matched by name only.
QString DAO_Inventar::getNombresCyGSQL()
{
    // The common tail of both variants. It starts at FROM, so each variant lists its own columns
    // before it, as many as its first half has.
    const QString conceptos =
        QStringLiteral("FROM INVENTAR WHERE UPPER(Nombre) LIKE UPPER(@Item) AND Nombre <> 'RECIBIR EFECTIVO' "
                       "AND Nombre <> 'ENTREGAR EFECTIVO' AND Nombre <> '*' ");
    // This variant has six columns, with barcode and category in place of tipo, and the concepts
    // fill those two with blanks. The limit of 10 cuts the products only; every matching concept
    // is returned.
    if (ModoFuncionamiento == kModoMinorista)
        return QStringLiteral(
                   "SELECT * FROM (SELECT P.CodigoAB AS CODIGOAB, I.nombre AS Nombre, '620501001' AS "
                   "CODIGOC, "
                   "I.medida AS Medida, P.CodigoBarras AS CodigoBarras, P.Categoria AS Categoria "
                   "FROM PRODUCTOS P INNER JOIN INSUMOS I ON I.codigo = P.CodigoAB "
                   "WHERE UPPER(COALESCE(P.CodigoBarras, '') || COALESCE(I.nombre, '')) LIKE UPPER(@Item) "
                   "AND LENGTH(I.codigo) > 4 AND I.Categoria = 'Materia Prima' ORDER BY I.nombre LIMIT 10) "
                   "AS productos UNION SELECT '0', Nombre, CAST(Codigo AS TEXT), 'Unidad', '', '' ") +
               conceptos + QStringLiteral("ORDER BY Nombre");
    return QStringLiteral(
               "SELECT codigo AS CODIGOAB, nombre AS Nombre, '620501001' AS CODIGOC, medida AS Medida, "
               "1 AS tipo FROM INSUMOS WHERE UPPER(codigo || COALESCE(nombre, '')) LIKE UPPER(@Item) "
               "AND LENGTH(codigo) > 4 AND Categoria = 'Materia Prima' "
               "UNION SELECT '0', Nombre, CAST(Codigo AS TEXT), 'Unidad', 2 ") +
           conceptos + QStringLiteral("ORDER BY Nombre");
}

// Keeps the two cash concepts, which listaEgresos leaves out, and drops only "*".
QStringList DAO_Inventar::ListaNombresGastos(const QString& texto)
{
    return oUnaVacia(
        columna(bd().Query(QStringLiteral("SELECT Nombre FROM INVENTAR WHERE UPPER(Nombre) LIKE UPPER(?) "
                                          "AND Nombre <> '*' ORDER BY Nombre"),
                           {contiene(texto)}),
                QStringLiteral("Nombre")));
}

// Takes the concepts whose code does not begin with 62, in the order of idrg, not by name. A row
// with a NULL code is left out too, because NOT LIKE on NULL is not true.
QStringList DAO_Inventar::listaEgresos()
{
    return oUnaVacia(
        columna(bd().Query(QStringLiteral("SELECT Nombre FROM INVENTAR WHERE CAST(Codigo AS TEXT) NOT LIKE "
                                          "'62%' AND Nombre <> 'ENTREGAR EFECTIVO' "
                                          "AND Nombre <> 'RECIBIR EFECTIVO' ORDER BY idrg")),
                QStringLiteral("Nombre")));
}

Recordset DAO_Inventar::ListaInsumosMedida(const QString& texto)
{
    return bd().Query(
        QStringLiteral("SELECT Nombre, Porcion FROM INVENTAR WHERE UPPER(Nombre) LIKE UPPER(?)"),
        {contiene(texto)});
}

// The index is the position by Id among the lists that have a description. It equals the number in
// the list's name only while the lists were numbered in that order without gaps: with Inventario1
// and Inventario3, index 2 is the second of them.
QStringList DAO_Inventar::ListaTipos()
{
    QStringList lista{QString()};
    lista << columna(
        bd().Query(QStringLiteral("SELECT DESCRIPCION FROM XX0100 WHERE UPPER(SUBSTR(NOMBRE, 1, 10)) = "
                                  "'INVENTARIO' AND DESCRIPCION <> '' ORDER BY Id")),
        QStringLiteral("DESCRIPCION"));
    return lista;
}

// Searches the lists for the name and, when it is new, adds one numbered after the largest. With
// Inventario1 and Inventario4 present, a new name becomes Inventario5 and 5 is returned; gaps are
// not filled.
int DAO_Inventar::getCodigoInvetario(const QString& nombreLista)
{
    // The name is compared, and also stored, trimmed and in capitals, so "Bar" and " BAR " mean
    // the same list.
    const QString buscado = nombreLista.trimmed().toUpper();
    // These say "no list": they never create one.
    if (buscado.isEmpty() || buscado == QLatin1String("NINGUNO") || buscado == QLatin1String("NN"))
        return 0;
    Transaccion t(bd());
    // One station at a time: the lock row is held to the end of the transaction, and the lists are
    // read only once it is held, so two stations naming new lists get two numbers.
    bd().comando(QStringLiteral("UPDATE CONTADORES_INVENTARIO SET Ultimo = Ultimo WHERE Nombre = 'Listas'"));
    Recordset rs = bd().Query(QStringLiteral(
        "SELECT NOMBRE, DESCRIPCION FROM XX0100 WHERE UPPER(NOMBRE) LIKE 'INVENTARIO%' ORDER BY Id"));
    int mayor = 0;
    for (; !rs.Eof(); rs.MoveNext()) {
        // Only "Inventario" followed by a number names a list.
        const QString numero = rs.texto(QStringLiteral("NOMBRE")).mid(10).trimmed();
        if (!sonDigitos(numero))
            continue;
        const int n = numero.toInt();
        if (rs.texto(QStringLiteral("DESCRIPCION")).toUpper() == buscado) {
            // Nothing was changed on this path, as the update above sets the counter to itself;
            // the commit ends the transaction and frees the lock row.
            t.commit();
            return n;
        }
        mayor = std::max(mayor, n);
    }
    // Reached only after all rows were read without a match, so `mayor` is the largest number in
    // use, or 0 when there are no lists and the first one becomes 1.
    const int nuevo = mayor + 1;
    bd().comando(QStringLiteral("INSERT INTO XX0100 (NOMBRE, DESCRIPCION) VALUES (?, ?)"),
                 {QStringLiteral("Inventario%1").arg(nuevo), buscado});
    t.commit();
    return nuevo;
}

// The next level is the shortest code length in the whole of PUAB that exceeds the parent's. With
// codes of 1, 2 and 4 characters, "14" lists the four-character codes that begin with 14. A parent
// with no codes of that length gives no rows, even if it has longer ones.
Recordset DAO_Inventar::listaCategorias(const QString& padre)
{
    // An empty parent counts as length 1, so the top level is the shortest codes of more than one
    // character: with lengths 1, 2 and 4, those of two.
    const int n = padre.isEmpty() ? 1 : static_cast<int>(padre.size());
    return bd().Query(
        QStringLiteral("SELECT * FROM PUAB WHERE Codigo LIKE ? AND LENGTH(Nombre) > 0 AND LENGTH(Codigo) = "
                       "(SELECT MIN(LENGTH(Codigo)) FROM PUAB WHERE LENGTH(Codigo) > ?) ORDER BY Codigo"),
        {padre + QLatin1Char('%'), n});
}
