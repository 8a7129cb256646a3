/*
 * Tests the price lists in ListaPrecios, a table that holds both price rows (document, product
 * code, value) and rows that only name a list or party. Data goes in through DAO_listaPrecios or
 * plain SQL and is checked by counting rows, by the crosstab, or by asking DAO_Productos what a
 * party pays. That last path goes from idTercero to the party's document in TERCEROS and on to the
 * price stored for that document. The final tests cover the unique index on document and code and
 * the upgrade that merges repeated rows to allow it.
 */
#include "PruebaCatalogo.h"

#include "catalogue/DAO_Productos.h"
#include "catalogue/DAO_listaPrecios.h"
#include "foundation/db/DatabaseError.h"
#include "foundation/db/EsquemaBD.h"

namespace
{

class ListaPrecios : public PruebaCatalogo
{
protected:
    DAO_listaPrecios dao;

    // Flattens a result into one string per row, with the column names first, so column order and
    // content are compared together. An empty cell leaves nothing between two bars:
    // "0|OTRA|900|||4100" has no price in its first two product columns.
    QStringList filasDe(Recordset rs)
    {
        QStringList r;
        r << rs.columnas().join("|");
        for (; !rs.Eof(); rs.MoveNext()) {
            QStringList celdas;
            for (int i = 0; i < rs.FieldCount(); ++i)
                celdas << rs.Fields(i).toString();
            r << celdas.join("|");
        }
        return r;
    }
};

TEST_P(ListaPrecios, OnePricePerDocumentAndProduct)
{
    producto("10010001", "SOPA DE POLLO", 5000);
    producto("10010002", "AREPA", 2000);
    // The name is a variable because setPrecio rewrites it: the dots come back as blanks, which is
    // the form that matches the product.
    QString nombre = "SOPA.DE.POLLO";
    dao.setPrecio("800", "EMPRESA", nombre, 4500);
    EXPECT_EQ(nombre, "SOPA DE POLLO");
    // Same document and product, so the price is replaced and no row is added. The first list
    // name, EMPRESA, stays.
    dao.setPrecio("800", "OTRO NOMBRE", nombre, 4200);
    QString arepa = "AREPA";
    dao.setPrecio("800", "EMPRESA", arepa, 1800);
    // A name that matches no product is still stored, under code '0', which makes the third row
    // counted below.
    QString nadie = "NO EXISTE";
    dao.setPrecio("800", "EMPRESA", nadie, 10);
    EXPECT_EQ(filas("SELECT COUNT(*) FROM ListaPrecios WHERE Documento = '800'"), 3);
    EXPECT_EQ(valor("SELECT Valor FROM ListaPrecios WHERE Codigo = '10010001'").toDouble(), 4200);
    EXPECT_EQ(valor("SELECT Nombre FROM ListaPrecios WHERE Codigo = '10010001'"), "EMPRESA");
    EXPECT_EQ(valor("SELECT Valor FROM ListaPrecios WHERE Codigo = '0'").toDouble(), 10);

    // A sale for that party takes the agreed price.
    conn().comando("INSERT INTO TERCEROS (idTercero, IdDocumento, nombre) VALUES (7, '800', 'EMPRESA')");
    // Party 7 has document 800, so its price is 4200 and not the product's own 5000.
    EXPECT_EQ(DAO_Productos().getProducto("10010001", 7).PrecioUnidad, 4200);
}

TEST_P(ListaPrecios, CrosstabOfEveryList)
{
    EXPECT_EQ(dao.getAllRs(0).RecordCount(), 0);
    producto("1", "SOPA", 5000);
    producto("2", "AREPA", 2000);
    producto("3", "CALDO", 3000);
    // One price per list and product; rows of one document under two names show as two lists.
    conn().comando(
        "INSERT INTO ListaPrecios (Documento, Nombre, Codigo, Valor) VALUES "
        "('800', 'EMPRESA', '1', 4000), ('800', 'EMPRESA', '2', 1500), ('800', 'EMPRESA SAS', '3', 3900), "
        "('900', 'OTRA', '1', 4100), ('950', 'HUERFANA', '77', 10)");
    // Product columns run by name, and a list has one row per pair of document and name. HUERFANA
    // disappears because its only price is for code 77, which no product has.
    EXPECT_EQ(filasDe(dao.getAllRs(0)),
              (QStringList{"Cero|Nombre|Documento|AREPA|CALDO|SOPA", "0|EMPRESA|800|1500||4000",
                           "0|EMPRESA SAS|800||3900|", "0|OTRA|900|||4100"}));
}

TEST_P(ListaPrecios, PartiesListsAndColumns)
{
    conn().comando("INSERT INTO TERCEROS (idTercero, IdDocumento, nombre, proveedor) VALUES "
                   "(7, '800', 'PROVEEDOR UNO', 1), (8, NULL, 'PROVEEDOR DOS', 1), (9, '1', 'CLIENTE', 0)");
    // Only the two parties marked as suppliers come back, and the NULL document of party 8 reads
    // as an empty text.
    QList<DatosTercero> sin = dao.getProveedoresSinLista();
    ASSERT_EQ(sin.size(), 2);
    EXPECT_EQ(sin[0].idTercero, 7);
    EXPECT_EQ(sin[0].IdDocumento, "800");
    EXPECT_EQ(sin[1].IdDocumento, "");
    dao.add(7, "PROVEEDOR UNO");
    dao.add(8, "PROVEEDOR DOS");
    sin = dao.getProveedoresSinLista();
    // When no supplier is left the answer is one blank record with id 0, not an empty list, so
    // callers cannot test for emptiness.
    ASSERT_EQ(sin.size(), 1);
    EXPECT_EQ(sin[0].idTercero, 0);
    EXPECT_TRUE(sin[0].nombre.isEmpty());

    dao.RegistrarTercero("800", "CONVENIO");
    EXPECT_EQ(dao.getListaDocumento("800").nombre, "CONVENIO");
    EXPECT_TRUE(dao.getListaDocumento("999").IdDocumento.isEmpty());

    // Takes no document and empties the whole table, not just one list.
    dao.eliminarLista();
    EXPECT_EQ(filas("SELECT COUNT(*) FROM ListaPrecios"), 0);
}

TEST_P(ListaPrecios, AddingAProductPricesItInEveryListAsRows)
{
    // The apostrophe would end a quoted SQL text early if the name were pasted into a statement.
    producto("10010001", "JUGO NATURAL DE O'BRIEN", 3000);
    conn().comando("INSERT INTO TERCEROS (idTercero, IdDocumento, nombre) VALUES (7, '800', 'EMPRESA'), "
                   "(8, '900', 'OTRA')");
    conn().comando("INSERT INTO ListaPrecios (Documento, Nombre, Codigo, Valor) VALUES "
                   "('800', 'EMPRESA', '77', 1), ('900', 'OTRA', '10010001', 2800)");
    dao.add(7, "EMPRESA"); // a list row, with no document, gets no price
    // Kept for comparison after the product is added: its price must arrive as rows and leave the
    // crosstab's columns unchanged.
    const QStringList columnas = dao.getAllRs(7).columnas();

    dao.addProducto("JUGO NATURAL DE O'BRIEN", 2500);
    const QString cuenta = "SELECT COUNT(*) FROM ListaPrecios WHERE Documento = ? AND Codigo = '10010001'";
    EXPECT_EQ(filas(cuenta, {"800"}), 1);
    EXPECT_EQ(filas(cuenta, {"900"}), 1);
    EXPECT_EQ(valor("SELECT Nombre FROM ListaPrecios WHERE Documento = '800' AND Codigo = '10010001'"),
              "EMPRESA");
    EXPECT_EQ(DAO_Productos().getProducto("10010001", 7).PrecioUnidad, 2500);
    // List 900 already had this product at 2800, so adding it overwrites the agreed price.
    EXPECT_EQ(DAO_Productos().getProducto("10010001", 8).PrecioUnidad, 2500);

    dao.addProducto("JUGO NATURAL DE O'BRIEN", 2600);
    EXPECT_EQ(filas(cuenta, {"800"}), 1);
    EXPECT_EQ(DAO_Productos().getProducto("10010001", 8).PrecioUnidad, 2600);
    EXPECT_EQ(dao.getAllRs(7).columnas(), columnas);
    EXPECT_EQ(filas("SELECT COUNT(*) FROM ListaPrecios WHERE idTercero = 7"), 1);
}

TEST_P(ListaPrecios, ASecondPriceRowForOneListAndProductIsRefused)
{
    conn().comando(
        "INSERT INTO ListaPrecios (Documento, Nombre, Codigo, Valor) VALUES ('800', 'A', '1', 10)");
    EXPECT_THROW(
        conn().comando(
            "INSERT INTO ListaPrecios (Documento, Nombre, Codigo, Valor) VALUES ('800', 'B', '1', 20)"),
        DatabaseError);
    // Rows without a product (list and party rows) are not price rows.
    conn().comando("INSERT INTO ListaPrecios (Documento, Nombre) VALUES ('800', 'A'), ('800', 'A')");
    // One price row plus the two identical rows without a code, which the unique index lets
    // through.
    EXPECT_EQ(filas("SELECT COUNT(*) FROM ListaPrecios"), 3);
}

TEST_P(ListaPrecios, UpgradeMergesRepeatedPriceRowsUnderTheFirstName)
{
    // A database of the previous version, where two stations wrote one price twice.
    conn().comando("DROP INDEX ux_ListaPrecios_Documento_Codigo");
    // The plain index replaces the unique one so that the repeated price below can be inserted at
    // all.
    conn().comando("CREATE INDEX ix_ListaPrecios_Documento_Codigo ON ListaPrecios (Documento, Codigo)");
    // Marks the database as version 4, so that actualizar has the later steps to run.
    conn().comando("UPDATE brivanta_version SET valor = '4' WHERE clave = 'esquema'");
    conn().comando(
        "INSERT INTO ListaPrecios (Documento, Nombre, Codigo, Valor) VALUES "
        "('800', 'EMPRESA', '1', 4000), ('800', 'EMPRESA SAS', '1', 4000), ('800', 'EMPRESA', '2', 10), "
        "('900', 'OTRA', '1', 5)");
    EsquemaBD::actualizar(conn());
    EXPECT_EQ(EsquemaBD::versionDe(conn()), EsquemaBD::kVersionActual);
    EXPECT_EQ(filas("SELECT COUNT(*) FROM ListaPrecios WHERE Documento = '800' AND Codigo = '1'"), 1);
    // Of the two rows for document 800 and product 1, the one inserted first gives the name. Four
    // rows become three.
    EXPECT_EQ(valor("SELECT Nombre FROM ListaPrecios WHERE Documento = '800' AND Codigo = '1'"), "EMPRESA");
    EXPECT_EQ(filas("SELECT COUNT(*) FROM ListaPrecios"), 3);
    // Refused although the names differ: document 900 already has a price for product 1, so the
    // unique index is back.
    EXPECT_THROW(
        conn().comando(
            "INSERT INTO ListaPrecios (Documento, Nombre, Codigo, Valor) VALUES ('900', 'X', '1', 1)"),
        DatabaseError);
}

INSTANCIAR_POR_MOTOR(ListaPrecios);

} // namespace
