/*
 * Keeps agreement prices in ListaPrecios, where price rows, found by Documento and Codigo, sit
 * beside list rows that name a party but no product. guardarConvenio joins the two: it looks for
 * the list row with getAllRs, writes a missing one with add, then sends each price through
 * setPrecio to setPrecioCodigo, which updates or inserts. No state is kept between calls, so each
 * method goes back to the database.
 */
#include "catalogue/DAO_listaPrecios.h"

#include "catalogue/DAO_Productos.h"
#include "foundation/db/Crosstab.h"
#include "foundation/db/RstADO.h"
#include "foundation/db/clsConnAdmin.h"

Recordset DAO_listaPrecios::getAllRs(int idTercero)
{
    if (idTercero != 0)
        return ConexionBD->Query(QStringLiteral("SELECT * FROM ListaPrecios WHERE idTercero = ?"),
                                 {idTercero});
    // SUM folds repeated rows of one product in one list into a single cell: rows of 100 and 50
    // show as 150. Because Nombre is also grouped, a document stored under two names gives two
    // lines.
    const Recordset agrupado = ConexionBD->Query(
        QStringLiteral("SELECT 0 AS \"Cero\", L.Nombre AS \"Nombre\", L.Documento AS \"Documento\", "
                       "P.NombreProducto AS NombreProducto, SUM(L.Valor) AS Valor "
                       "FROM ListaPrecios AS L INNER JOIN PRODUCTOS AS P ON P.CodigoAB = L.Codigo "
                       "GROUP BY L.Documento, L.Nombre, P.NombreProducto ORDER BY L.Documento, L.Nombre"));
    return Crosstab::pivotar(agrupado,
                             {QStringLiteral("Cero"), QStringLiteral("Nombre"), QStringLiteral("Documento")},
                             QStringLiteral("NombreProducto"), QStringLiteral("Valor"));
}

QList<DatosTercero> DAO_listaPrecios::getProveedoresSinLista()
{
    // Only idTercero ties a supplier to a list here. The inserts in setPrecioCodigo and
    // addProducto do not fill it, so it is the row from add that takes a supplier out of this
    // result.
    Recordset rs = ConexionBD->Query(QStringLiteral(
        "SELECT idTercero, nombre, IdDocumento FROM TERCEROS AS T WHERE proveedor = 1 AND NOT EXISTS "
        "(SELECT idTercero FROM ListaPrecios AS L WHERE L.idTercero = T.idTercero) ORDER BY idTercero"));
    QList<DatosTercero> lista;
    for (; !rs.Eof(); rs.MoveNext()) {
        DatosTercero t;
        t.idTercero = rs.Fields(QStringLiteral("idTercero")).toInt();
        t.IdDocumento = rs.texto(QStringLiteral("IdDocumento"));
        t.nombre = rs.texto(QStringLiteral("nombre"));
        lista.append(t);
    }
    if (lista.isEmpty())
        lista.append(DatosTercero());
    return lista;
}

void DAO_listaPrecios::setPrecio(const QString& Documento, const QString& Nombre, QString& producto,
                                 double Valor)
{
    setPrecioCodigo(Documento, Nombre, DAO_Productos().getProductoNombre(producto).CodigoAB, Valor);
}

void DAO_listaPrecios::setPrecioCodigo(const QString& Documento, const QString& Nombre, const QString& codigo,
                                       double Valor)
{
    Transaccion t(*ConexionBD);
    // The row count of the update decides: 0 means the document has no price for this code yet,
    // and only then is Nombre used, for the insert.
    const int cambiadas = ConexionBD->comando(
        QStringLiteral("UPDATE ListaPrecios SET Valor = ? WHERE Documento = ? AND Codigo = ?"),
        {Valor, Documento, codigo});
    if (cambiadas == 0)
        ConexionBD->comando(
            QStringLiteral("INSERT INTO ListaPrecios (Documento, Nombre, Codigo, Valor) VALUES (?, ?, ?, ?)"),
            {Documento, Nombre, codigo, Valor});
    t.commit();
}

void DAO_listaPrecios::add(int idTercero, const QString& Nombre)
{
    ConexionBD->comando(QStringLiteral("INSERT INTO ListaPrecios (idTercero, Nombre) VALUES (?, ?)"),
                        {idTercero, Nombre});
}

void DAO_listaPrecios::addProducto(const QString& nombre, double valor)
{
    // getProductoNombre takes a string it can change, so it works on a copy and the caller's name
    // stays as it was.
    QString buscado = nombre;
    const QString codigo = DAO_Productos().getProductoNombre(buscado).CodigoAB;
    Transaccion t(*ConexionBD);
    // Grouping gives each document one turn, however many rows it has. If list A already prices
    // the code and list B does not, A's row is updated and B gets a new one.
    Recordset listas = ConexionBD->Query(QStringLiteral(
        "SELECT Documento, MIN(Nombre) AS Nombre FROM ListaPrecios WHERE Documento IS NOT NULL "
        "GROUP BY Documento ORDER BY Documento"));
    for (; !listas.Eof(); listas.MoveNext()) {
        const QString documento = listas.texto(QStringLiteral("Documento"));
        const int cambiadas = ConexionBD->comando(
            QStringLiteral("UPDATE ListaPrecios SET Valor = ? WHERE Documento = ? AND Codigo = ?"),
            {valor, documento, codigo});
        if (cambiadas == 0)
            ConexionBD->comando(
                QStringLiteral(
                    "INSERT INTO ListaPrecios (Documento, Nombre, Codigo, Valor) VALUES (?, ?, ?, ?)"),
                {documento, listas.Fields(QStringLiteral("Nombre")), codigo, valor});
    }
    t.commit();
}

Recordset DAO_listaPrecios::getPreciosDocumento(const QString& Documento)
{
    // Codes are compared as text, so length goes first: 999 then comes before 1000, which plain
    // text order would reverse.
    return ConexionBD->Query(
        QStringLiteral("SELECT P.NombreProducto AS \"Producto\", L.Valor AS \"Valor\" FROM ListaPrecios AS L "
                       "INNER JOIN PRODUCTOS AS P ON P.CodigoAB = L.Codigo WHERE L.Documento = ? "
                       "ORDER BY LENGTH(P.CodigoAB), P.CodigoAB"),
        {Documento});
}

void DAO_listaPrecios::guardarConvenio(const DatosTercero& tercero,
                                       const QList<QPair<QString, double>>& precios)
{
    Transaccion t(*ConexionBD);
    // The party id must not be 0 here, since getAllRs(0) returns the pivot of all lists instead of
    // one party's rows.
    if (RstADO::RsVacio(getAllRs(tercero.idTercero)))
        add(tercero.idTercero, tercero.nombre);
    for (const auto& [producto, valor] : precios) {
        QString nombre = producto;
        setPrecio(tercero.IdDocumento, tercero.nombre, nombre, valor);
    }
    t.commit();
}

DatosTercero DAO_listaPrecios::getListaDocumento(const QString& Documento)
{
    Recordset rs = ConexionBD->Query(
        QStringLiteral("SELECT Nombre, Documento FROM ListaPrecios WHERE Documento = ?"), {Documento});
    DatosTercero t;
    if (RstADO::RsVacio(rs))
        return t;
    t.nombre = rs.texto(QStringLiteral("Nombre"));
    t.IdDocumento = rs.texto(QStringLiteral("Documento"));
    return t;
}

void DAO_listaPrecios::eliminarLista()
{
    ConexionBD->comando(QStringLiteral("DELETE FROM ListaPrecios"));
}

void DAO_listaPrecios::RegistrarTercero(const QString& Documento, const QString& Nombre)
{
    // Having no Codigo, this row drops out of the joins with PRODUCTOS, yet its Documento makes
    // addProducto treat it as a list to be priced.
    ConexionBD->comando(QStringLiteral("INSERT INTO ListaPrecios (Documento, Nombre) VALUES (?, ?)"),
                        {Documento, Nombre});
}
