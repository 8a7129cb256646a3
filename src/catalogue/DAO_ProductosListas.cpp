// Lists and lookups of the product screens, and the product side of the preference notes.
#include "catalogue/DAO_Productos.h"
#include "foundation/base/NumeroTexto.h"
#include "foundation/db/DatabaseError.h"
#include "foundation/base/Errores.h"
#include "foundation/db/RstADO.h"
#include "foundation/base/Utilidades.h"
#include "foundation/db/clsConnAdmin.h"
#include "settings/VariablesGlobales.h"
#include "foundation/base/ModuleMsg.h"

#include <QDir>
#include <QFileInfo>

using NumeroTexto::deColumna;

namespace
{

const QString kTituloListas = QStringLiteral("Error dao_productos lista_productos");

QStringList columnaTexto(Recordset& rs, const QString& campo)
{
    QStringList textos;
    for (; !rs.Eof(); rs.MoveNext())
        textos << rs.texto(campo);
    return textos;
}

// The query, or (after a warning) a closed recordset when it fails.
Recordset listaGuardada(const QString& sql)
{
    try {
        return ConexionBD->Query(sql);
    } catch (const DatabaseError& e) {
        ModuleMsg::MensajeAdvertencia(e.text(), kTituloListas);
        return Recordset();
    }
}

// The group of a category: the text before its first ">", trimmed.
QString grupoDe(const QString& prefijo)
{
    // getGrupos passes the text up to and including the ">", so "BEBIDAS >" becomes "BEBIDAS", the
    // form that getCategorias compares with.
    QString g = prefijo;
    if (g.endsWith(QLatin1Char('>')))
        g.chop(1);
    return g.trimmed();
}

QImage imagenPredeterminada()
{
    // The picture built into the program comes first, then the file in the application folder.
    // When neither is there the result is a null image.
    const QString embebida = QStringLiteral(":/resources/productos/0.jpg");
    if (QFileInfo::exists(embebida))
        return QImage(embebida);
    return QImage(QDir(Utilidades::RutaAplicacion()).filePath(QStringLiteral("imagenes/productos/0.jpg")));
}

const QString kNotas = QStringLiteral("SELECT Categoria, Preferencia FROM PREFERENCIASX WHERE Categoria = ? "
                                      "OR Categoria = ? ORDER BY Preferencia");

} // namespace

Recordset DAO_Productos::getAllNombresRs()
{
    // The filter on '*' also drops rows without a name, since a comparison with NULL is not true.
    return listaGuardada(
        QStringLiteral("SELECT CodigoAB, NombreProducto FROM PRODUCTOS WHERE NombreProducto <> '*' "
                       "ORDER BY NombreProducto"));
}

QString DAO_Productos::ListaProductosBusqueda()
{
    // Only the text of the query is returned. The caller binds the pattern and must bring its own
    // % signs, such as %789%. COALESCE keeps a product without a barcode findable, because joining
    // text with NULL gives NULL. The inner join leaves out a product without an ingredient of the
    // same code.
    return QStringLiteral(
        "SELECT P.CodigoAB, P.NombreProducto, P.Categoria, P.CodigoBarras, I.medida AS MEDIDA "
        "FROM PRODUCTOS AS P INNER JOIN INSUMOS AS I ON I.codigo = P.CodigoAB "
        "WHERE UPPER(COALESCE(P.NombreProducto, '') || COALESCE(P.CodigoBarras, '')) LIKE UPPER(?) "
        "AND P.NombreProducto <> '*' ORDER BY P.NombreProducto LIMIT 20");
}

Recordset DAO_Productos::getAllRs()
{
    return listaGuardada(QStringLiteral("SELECT * FROM PRODUCTOS WHERE NombreProducto <> '*'"));
}

QList<RegistroProducto> DAO_Productos::ListaProductosNombre(const QString& texto, int cantidad)
{
    // UPPER on both sides makes the search ignore letter case. A % or _ in the text works as a
    // wildcard.
    QString sql = QStringLiteral(
        "SELECT NombreProducto, PrecioUnidad, CodigoAB FROM PRODUCTOS "
        "WHERE UPPER(NombreProducto) LIKE UPPER(?) AND NombreProducto <> '*' ORDER BY NombreProducto");
    if (cantidad >= 1)
        sql += QStringLiteral(" LIMIT %1").arg(cantidad);
    Recordset rs = ConexionBD->Query(sql, {QLatin1Char('%') + texto + QLatin1Char('%')});
    QList<RegistroProducto> lista;
    for (; !rs.Eof(); rs.MoveNext()) {
        RegistroProducto r;
        r.NombreProducto = rs.texto(QStringLiteral("NombreProducto"));
        r.PrecioUnidad = deColumna(rs.Fields(QStringLiteral("PrecioUnidad")));
        r.CodigoAB = rs.texto(QStringLiteral("CodigoAB"));
        lista.append(r);
    }
    // The list is never empty, so a caller must look at the first record's content, not at the
    // list's size, to see that nothing matched.
    if (lista.isEmpty())
        lista.append(RegistroProducto());
    return lista;
}

QStringList DAO_Productos::lista_negocio()
{
    // COALESCE puts NULL and empty areas into one group. That group sorts first and comes out as
    // an empty text in element 1, besides the empty element 0 added below.
    Recordset rs =
        ConexionBD->Query(QStringLiteral("SELECT COALESCE(Negocio, '') AS Negocio FROM PRODUCTOS "
                                         "WHERE NombreProducto <> '*' GROUP BY COALESCE(Negocio, '') "
                                         "ORDER BY 1"));
    if (RstADO::RsVacio(rs))
        return {QString()};
    return QStringList{QString()} + columnaTexto(rs, QStringLiteral("Negocio"));
}

QStringList DAO_Productos::getGrupos()
{
    // INSTR finds the first ">", so "BEBIDAS > FRIAS > JUGOS" gives "BEBIDAS >". Categories
    // without ">" are left out here; "OTROS" stands for them.
    Recordset rs = ConexionBD->Query(QStringLiteral(
        "SELECT LEFT(Categoria, INSTR(Categoria, '>')) AS GRUPO FROM PRODUCTOS WHERE NombreProducto <> '*' "
        "AND Categoria <> '' AND Categoria <> 'NN' AND Categoria LIKE '%>%' "
        "GROUP BY LEFT(Categoria, INSTR(Categoria, '>')) ORDER BY 1"));
    if (RstADO::RsVacio(rs))
        return {QString()};
    QStringList grupos{QStringLiteral("OTROS")};
    for (; !rs.Eof(); rs.MoveNext()) {
        const QString g = grupoDe(rs.texto(QStringLiteral("GRUPO")));
        // "BEBIDAS>" and "BEBIDAS >" are two groups to the database but the same text once
        // trimmed, so the duplicate is dropped here.
        if (!grupos.contains(g))
            grupos << g;
    }
    return grupos;
}

QStringList DAO_Productos::getCategorias(const QString& grupo)
{
    const QString base = QStringLiteral("SELECT Categoria FROM PRODUCTOS WHERE NombreProducto <> '*' "
                                        "AND Categoria <> '' AND Categoria <> 'NN' ");
    try {
        Recordset rs;
        // Mirrors getGrupos: "OTROS" takes the categories without ">", an empty group takes them
        // all, and another group takes those whose trimmed text before the first ">" equals it.
        // For "BEBIDAS > FRIAS" INSTR gives 9, LEFT takes 8 characters and TRIM leaves "BEBIDAS".
        if (grupo == QLatin1String("OTROS")) {
            rs = ConexionBD->Query(
                base + QStringLiteral("AND Categoria NOT LIKE '%>%' GROUP BY Categoria ORDER BY Categoria"));
        } else if (grupo.isEmpty()) {
            rs = ConexionBD->Query(base + QStringLiteral("GROUP BY Categoria ORDER BY Categoria"));
        } else {
            // The group is the text before the first ">", however many blanks stand around it.
            rs = ConexionBD->Query(
                base + QStringLiteral("AND Categoria LIKE '%>%' "
                                      "AND TRIM(LEFT(Categoria, INSTR(Categoria, '>') - 1)) = ? "
                                      "GROUP BY Categoria ORDER BY Categoria"),
                {grupo.trimmed()});
        }
        const QStringList categorias = columnaTexto(rs, QStringLiteral("Categoria"));
        return categorias.isEmpty() ? QStringList{QString()} : categorias;
    } catch (const DatabaseError& e) {
        ModuleMsg::MensajeAdvertencia(e.text(), QStringLiteral("Error dao_productos lista categoria"));
        return {QString()};
    }
}

void DAO_Productos::eliminarLista()
{
}

int DAO_Productos::cantidadProductosRegistrados()
{
    try {
        // SUM over an empty table gives NULL, which toInt turns into 0. A row with a NULL name
        // falls into the ELSE branch and is not counted.
        Recordset rs = ConexionBD->Query(QStringLiteral(
            "SELECT SUM(CASE WHEN NombreProducto <> '*' THEN 1 ELSE 0 END) AS Numero FROM PRODUCTOS"));
        return RstADO::RsVacio(rs) ? 0 : rs.Fields(QStringLiteral("Numero")).toInt();
    } catch (const DatabaseError& e) {
        ModuleMsg::MensajeAdvertencia(e.text(),
                                      QStringLiteral("Error dao_productos cantidad Productos Registrados"));
        return 0;
    }
}

QImage DAO_Productos::MostrarImagenProducto(const QString& nombre)
{
    try {
        Recordset rs = ConexionBD->Query(
            QStringLiteral("SELECT Imagen FROM PRODUCTOS WHERE NombreProducto = ?"), {nombre});
        if (RstADO::RsVacio(rs))
            return QImage();
        const QVariant campo = rs.Fields(QStringLiteral("Imagen"));
        // NULL and a zero-length value both count as no picture; the second test keeps empty bytes
        // from being decoded.
        if (!campo.isNull() && !campo.toByteArray().isEmpty())
            return RstADO::CargarImagenCampo(campo);
        return imagenPredeterminada();
    } catch (const DatabaseError&) {
        return QImage();
    }
}

Recordset DAO_Productos::listaProductoPrecioII(const QString&)
{
    return ConexionBD->Query(
        QStringLiteral("SELECT CodigoAB, NombreProducto, PrecioUnidad, Categoria, ImpX, ImpVr "
                       "FROM PRODUCTOS WHERE Categoria <> 'NN' AND NombreProducto <> '*'"));
}

QList<QStringList> DAO_Productos::ListaClasificacionAB(const QString&)
{
    Recordset rs = ConexionBD->Query(QStringLiteral("SELECT Codigo, Nombre FROM PUAB ORDER BY Codigo"));
    // This lone row has one element, while row 0 of a filled list has two, so check the size of a
    // row before reading its name.
    if (RstADO::RsVacio(rs))
        return {QStringList{QString()}};
    QList<QStringList> filas{QStringList{QString(), QString()}};
    for (; !rs.Eof(); rs.MoveNext())
        filas.append({rs.texto(QStringLiteral("Codigo")), rs.texto(QStringLiteral("Nombre"))});
    return filas;
}

QList<InsumoConsumido> DAO_Productos::ListaInsumosReceta(const QString& nombreProducto)
{
    // The recipe quantity is converted to the item's unit and divided by the size of its stock
    // unit: 2 with a factor of 500 and a CantidadMedida of 1000 gives 2 * 500 / 1000 = 1. A size
    // of 0 or NULL counts as 1, which avoids dividing by zero. A recipe line with no CONVERSION
    // row from its unit to the item's drops out of the list without a message.
    Recordset rs =
        ConexionBD->Query(QStringLiteral("SELECT I.Nombre AS NOMBRE, "
                                         "(C.Cantidad * R.cantidad / CASE WHEN I.CantidadMedida = 0 THEN 1 "
                                         "ELSE COALESCE(I.CantidadMedida, 1) END) AS NUM "
                                         "FROM INVENTAR AS I INNER JOIN RZS AS R ON I.Nombre = R.insumo "
                                         "INNER JOIN CONVERSION AS C ON C.Unidad = R.medida "
                                         "WHERE C.Medida = I.Medida AND R.producto = ? AND R.tipo = 'FIJO'"),
                          {nombreProducto});
    QList<InsumoConsumido> lista{InsumoConsumido()};
    for (; !rs.Eof(); rs.MoveNext()) {
        InsumoConsumido i;
        i.nombre = rs.texto(QStringLiteral("NOMBRE"));
        i.cantidad = deColumna(rs.Fields(QStringLiteral("NUM")));
        lista.append(i);
    }
    return lista;
}

Recordset DAO_Productos::DetallesProductos()
{
    if (ModoFuncionamiento == 4) {
        QString sql =
            QStringLiteral("SELECT CodigoAB AS \"CODIGOAB\", NombreProducto AS \"Nombre Producto\", "
                           "PrecioUnidad AS \"Costo\", Categoria AS \"Proveedor\", "
                           "CodigoBarras AS \"Referencia\"");
        // Adds a price and a value column for levels 1 to 4. The value is the unit price divided
        // by the level: 8000 with 0.8 gives 10000, and a level of 0 or NULL divides by 1. Outside
        // the common regime leerPrecio divides by Precio1 in the same way.
        for (int i = 1; i <= 4; ++i)
            sql += QStringLiteral(
                       ", Precio%1 AS \"Precio%1\", PrecioUnidad / CASE WHEN COALESCE(Precio%1, 0) <> 0 "
                       "THEN Precio%1 ELSE 1 END AS \"Valor%1\"")
                       .arg(i);
        return ConexionBD->Query(sql + QStringLiteral(" FROM PRODUCTOS"));
    }
    // Products come from the first SELECT, ingredients that are no product from the second. Both
    // must keep the same nine columns in the same order, because UNION matches by position and
    // takes the names, also the one in ORDER BY, from the first. The '0' texts stand beside prices
    // that FORMAT has turned into text. A product without an ingredient of its code appears in
    // neither half.
    return ConexionBD->Query(QStringLiteral(
        "SELECT P.CodigoAB AS \"CODIGOAB\", P.NombreProducto AS \"Nombre Producto\", "
        "FORMAT(COALESCE(P.PrecioUnidad, 0), 'Standard') AS \"Precio\", P.Categoria AS \"CATEGORIA\", "
        "P.Negocio AS "
        "\"NEGOCIO\", "
        "IIF(I.Categoria = 'Materia Prima', 1, 0) AS \"Lo Compro\", FORMAT(COALESCE(P.Precio1, 0), "
        "'Standard') AS "
        "\"Precio 1\", "
        "FORMAT(COALESCE(P.Precio2, 0), 'Standard') AS \"Precio 2\", FORMAT(COALESCE(P.Precio3, 0), "
        "'Standard') AS \"Precio 3\" "
        "FROM PRODUCTOS AS P INNER JOIN INSUMOS AS I ON I.codigo = P.CodigoAB "
        "UNION "
        "SELECT codigo, nombre, '0', '', '', IIF(Categoria = 'Materia Prima', 1, 0), '0', '0', '0' FROM "
        "INSUMOS "
        "WHERE NOT EXISTS (SELECT CodigoAB FROM PRODUCTOS WHERE INSUMOS.codigo = PRODUCTOS.CodigoAB) "
        "ORDER BY \"Nombre Producto\""));
}

Recordset DAO_Productos::ProductosBloqueados(const QString& filtro)
{
    // The code goes along so that a save touches exactly the rows shown, whatever their names.
    const QString base = QStringLiteral("SELECT Categoria, NombreProducto, Bloquear, CodigoAB FROM PRODUCTOS "
                                        "WHERE NombreProducto <> '*' AND Categoria <> 'NN' ");
    if (filtro == QLatin1String("TODAS") || filtro.isEmpty())
        return ConexionBD->Query(base + QStringLiteral("ORDER BY Categoria, NombreProducto"));
    return ConexionBD->Query(base + QStringLiteral("AND Categoria = ? ORDER BY NombreProducto"), {filtro});
}

void DAO_Productos::setBloqueoProducto(const QString& codigo, bool bloquear)
{
    // Stores 1 or 0, and getProductosCategoriaBloqueados tests for that 1. A code without a
    // product changes nothing and raises no error.
    ConexionBD->comando(QStringLiteral("UPDATE PRODUCTOS SET Bloquear = ? WHERE CodigoAB = ?"),
                        {bloquear ? 1 : 0, codigo});
}

Recordset DAO_Productos::ProductosCompuestosFiltro(const QString& texto)
{
    // GROUP BY turns the many recipe lines of a product into one row, and the join by name keeps
    // only owners that exist in INVENTAR.
    return ConexionBD->Query(
        QStringLiteral(
            "SELECT R.producto AS PRODUCTO, 'UNIDAD' AS MEDID FROM RZS AS R "
            "INNER JOIN INVENTAR AS I ON I.Nombre = R.producto "
            "WHERE UPPER(R.producto) LIKE UPPER(?) GROUP BY R.producto ORDER BY R.producto LIMIT 5"),
        {QLatin1Char('%') + texto + QLatin1Char('%')});
}

QStringList DAO_Productos::getProductosAgotados()
{
    // A product counts as sold out when one ingredient of its recipe has a total of 0 or less,
    // whatever the line's type, or when its own code does. UNION lists a product caught both ways,
    // or by several ingredients, once. The column name comes from the first SELECT and must match
    // the one read below.
    Recordset rs = ConexionBD->Query(QStringLiteral(
        "SELECT R.IdProducto AS IDPRODUCTO FROM RZS AS R INNER JOIN INSUMOSAGOTADOS AS I ON I.CODIGO = "
        "R.IdInsumo "
        "WHERE I.TOTAL <= 0 "
        "UNION "
        "SELECT P.CodigoAB FROM PRODUCTOS AS P INNER JOIN INSUMOSAGOTADOS AS I ON I.CODIGO = P.CodigoAB "
        "WHERE I.TOTAL <= 0 ORDER BY 1"));
    const QStringList codigos = columnaTexto(rs, QStringLiteral("IDPRODUCTO"));
    return codigos.isEmpty() ? QStringList{QString()} : codigos;
}

QStringList DAO_Productos::getProductosCategoriaBloqueados(const QString& categoria)
{
    Recordset rs = ConexionBD->Query(
        QStringLiteral("SELECT CodigoAB FROM PRODUCTOS WHERE Bloquear = 1 AND Categoria = ?"), {categoria});
    const QStringList codigos = columnaTexto(rs, QStringLiteral("CodigoAB"));
    // The marker here is "0", unlike the empty text of getProductosAgotados, so the two results
    // need different tests for none.
    return codigos.isEmpty() ? QStringList{QStringLiteral("0")} : codigos;
}

int DAO_Productos::getCuantasListasPrecio()
{
    try {
        // A level counts as in use when its sum over all products is above 0. Sums of 5000, 0 and
        // NULL give 1. The result is a count, not the highest level: with only Precio3 filled it
        // is also 1.
        Recordset rs = ConexionBD->Query(QStringLiteral(
            "SELECT SUM(Precio1) AS p1, SUM(Precio2) AS p2, SUM(Precio3) AS p3 FROM PRODUCTOS"));
        if (RstADO::RsVacio(rs))
            return 0;
        int niveles = 0;
        for (int i = 0; i < 3; ++i)
            if (!rs.Fields(i).isNull() && deColumna(rs.Fields(i)) > 0)
                ++niveles;
        return niveles;
    } catch (const DatabaseError& e) {
        Errores::mostrar(e.code(), e.text(), QStringLiteral("getCuantasListasPrecio"),
                         QStringLiteral("Módulo de clase"), QStringLiteral("DAO_Productos"));
        return 0;
    }
}

Recordset DAO_Productos::getDetalleProductosRs()
{
    // The first SELECT lists products with their ingredient's flags, the second the ingredients
    // that are no product, with an empty "Lo Vendo". Their twelve columns must stay in step, as
    // UNION matches them by position. EXISTS tests for a fixed recipe line without repeating the
    // product for each line. An Inventario of NULL shows as counted, because only 0 gives the
    // empty text.
    return ConexionBD->Query(QStringLiteral(
        "SELECT P.CodigoAB AS \"CODIGOAB\", P.NombreProducto AS \"Nombre Producto\", '(v)' AS \"Lo Vendo\", "
        "IIF(I.Categoria = 'Materia Prima', '(v)', '') AS \"Lo Compro\", "
        "IIF(I.Inventario = 0, '', '(v)') AS \"Lo cuento\", "
        "CASE WHEN EXISTS (SELECT 1 FROM RZS WHERE RZS.IdProducto = P.CodigoAB AND RZS.tipo = 'FIJO') "
        "THEN '(v)' ELSE '' END AS \"Lo preparo\", "
        "FORMAT(COALESCE(P.PrecioUnidad, 0), 'Standard') AS \"Precio\", P.Categoria AS \"CATEGORIA\", "
        "P.Negocio AS \"Area de Preparación\", FORMAT(COALESCE(P.Precio1, 0), 'Standard') AS \"Precio 1\", "
        "FORMAT(COALESCE(P.Precio2, 0), 'Standard') AS \"Precio 2\", FORMAT(COALESCE(P.Precio3, 0), "
        "'Standard') AS \"Precio 3\" "
        "FROM PRODUCTOS AS P INNER JOIN INSUMOS AS I ON I.codigo = P.CodigoAB "
        "UNION "
        "SELECT I.codigo, I.nombre, '', IIF(I.Categoria = 'Materia Prima', '(v)', ''), "
        "IIF(I.Inventario = 0, '', '(v)'), "
        "CASE WHEN EXISTS (SELECT 1 FROM RZS WHERE RZS.IdProducto = I.codigo AND RZS.tipo = 'FIJO') "
        "THEN '(v)' ELSE '' END, '0', '', '', '0', '0', '0' "
        "FROM INSUMOS AS I WHERE NOT EXISTS (SELECT 1 FROM PRODUCTOS WHERE PRODUCTOS.CodigoAB = I.codigo) "
        "ORDER BY \"Nombre Producto\""));
}

QStringList DAO_Productos::preferencias(const QString& nombreProducto, const QString& categoria)
{
    // A single query with OR returns a note once even when name and category are the same text.
    Recordset rs = ConexionBD->Query(kNotas, {nombreProducto, categoria});
    const QStringList notas = columnaTexto(rs, QStringLiteral("Preferencia"));
    return notas.isEmpty() ? QStringList{QString()} : notas;
}

QStringList DAO_Productos::getPreferencias(const QString& nombreProducto, const QString& categoria)
{
    return preferencias(nombreProducto, categoria);
}

bool DAO_Productos::setPreferencia(const QString& CategoriaoProducto, const QString& preferencia)
{
    try {
        // No columns are named, so the values rely on PREFERENCIASX having exactly two columns,
        // the key first and the note second.
        ConexionBD->comando(QStringLiteral("INSERT INTO PREFERENCIASX VALUES (?, ?)"),
                            {CategoriaoProducto, preferencia});
        return true;
    } catch (const DatabaseError&) {
        return false;
    }
}

bool DAO_Productos::EliminarPreferencia(const QString& CategoriaoProducto, const QString& preferencia)
{
    try {
        // True means that the statement ran, not that a note was there. Several equal notes under
        // the key all go at once.
        ConexionBD->comando(
            QStringLiteral("DELETE FROM PREFERENCIASX WHERE Categoria = ? AND Preferencia = ?"),
            {CategoriaoProducto, preferencia});
        return true;
    } catch (const DatabaseError&) {
        return false;
    }
}
