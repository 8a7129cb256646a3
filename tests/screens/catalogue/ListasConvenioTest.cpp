/*
 * Checks the price lists agreed with parties, from importing a sheet to editing a list and
 * choosing a price level. The importer turns each product column of the sheet into ListaPrecios
 * rows under the party's document, creating products and parties it doesn't find. The list screen
 * then shows one row per party and opens its list, and the editor loads and saves those same rows.
 * The tests follow a price along that path, reading it back from the tables or from a second
 * dialog.
 */
#include "catalogue/PruebaCatalogo.h"

#include "catalogue/CatalogoVenta.h"
#include "catalogue/ImportacionListasPrecios.h"
#include "parties/DAO_Terceros.h"
#include "screens/catalogue/dlgAddListaPrecios.h"
#include "screens/catalogue/dlgListaPrecio.h"
#include "screens/catalogue/frmListaPrecios.h"
#include "support/Capturas.h"
#include "support/LibroPrueba.h"
#include "support/SelectorArchivoFalso.h"
#include "support/ToqueCelda.h"
#include "ui/grid/FlexGrid.h"
#include "ui/grid/FlexGridReport.h"
#include "ui/touch/EstiloTactil.h"
#include "ui/touch/MatrizBotones.h"

#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

namespace
{

// Starts every test with one known product, SOPA, and one known party, document 900 with id 7,
// which is not a supplier. Whatever else a test finds was created by the code it exercises or
// inserted by the test itself.
class ListasConvenio : public PruebaCatalogo
{
protected:
    void SetUp() override
    {
        PruebaCatalogo::SetUp();
        NombreEstablecimiento = "ASADERO";
        producto("10010001", "SOPA", 5000);
        conn().comando("INSERT INTO TERCEROS (idTercero, IdDocumento, nombre, proveedor) VALUES "
                       "(7, '900', 'CLIENTE VIEJO', 0)");
    }
    // Builds a sheet in memory with every cell as text, so the importer has to read the numbers by
    // itself. The cells of a row follow the order of the titles.
    static Recordset hoja(const QStringList& titulos, const QList<QStringList>& filas)
    {
        Recordset rs;
        rs.abrir(titulos);
        for (const QStringList& f : filas) {
            QVariantList v;
            for (const QString& t : f)
                v << t;
            rs.agregarFila(v);
        }
        return rs;
    }
    // Gives -1 when the party has no row for the product, which keeps a missing price apart from
    // one recorded as 0.
    double precio(const QString& documento, const QString& producto)
    {
        Recordset rs =
            conn().Query("SELECT L.Valor FROM ListaPrecios L JOIN PRODUCTOS P ON P.CodigoAB = L.Codigo "
                         "WHERE L.Documento = ? AND P.NombreProducto = ?",
                         {documento, producto});
        return rs.Eof() ? -1 : rs.numero("Valor");
    }
    // The editor's lines as "product=price", top to bottom, so that one comparison covers the
    // names, the prices and their order.
    QStringList lineas(const dlgAddListaPrecios& d)
    {
        QStringList r;
        for (int f = 0; f < d.msgListaPrecios->rowCount(); ++f)
            r << d.msgListaPrecios->item(f, 0)->text() + "=" + d.msgListaPrecios->item(f, 1)->text();
        return r;
    }
    // Documento and nombre stand among the first five columns, where the importer looks for them;
    // the products start at the sixth. SOPA exists already, while "jugo natural" does not and is
    // written in small letters.
    const QStringList titulos{"Documento", "nombre", "Ciudad", "Nota", "Otro", "jugo natural", "SOPA"};
};

TEST_P(ListasConvenio, ImportCreatesMissingProductsAndPartiesAndRecordsEveryPrice)
{
    QList<int> avances;
    ImportacionListasPrecios i;
    i.avance = [&](int n) { avances << n; };
    // Three kinds of row: a party to be created, a row with no document, which is skipped, and a
    // known party with a price that is no number and one with a thousands point.
    Recordset rs = hoja(titulos, {{"800", "Empresa Uno", "", "", "", "2500", "4000"},
                                  {"", "sin documento", "", "", "", "1", "1"},
                                  {"900", "Nombre De La Hoja", "", "", "", "abc", "4.100"}});
    const auto r = i.importar(rs);
    EXPECT_TRUE(r.completo);
    // Two rows imported although the progress reaches 3: the skipped row still counts as progress.
    EXPECT_EQ(r.filas, 2);
    EXPECT_EQ(avances, (QList<int>{1, 2, 3}));
    EXPECT_EQ(mensajes.textos(), QStringList{"Importacion terminada"});

    // The missing product is created once, under the prefix 4211, with the first row's price.
    EXPECT_EQ(filas("SELECT COUNT(*) FROM PRODUCTOS WHERE NombreProducto = 'JUGO NATURAL'"), 1);
    EXPECT_TRUE(
        valor("SELECT CodigoAB FROM PRODUCTOS WHERE NombreProducto = 'JUGO NATURAL'").startsWith("4211"));
    // The sheet's first row gives the base price, 2500; the "abc" of the other party does not
    // replace it.
    EXPECT_EQ(conn()
                  .Query("SELECT PrecioUnidad FROM PRODUCTOS WHERE NombreProducto = 'JUGO NATURAL'")
                  .numero("PrecioUnidad"),
              2500);
    EXPECT_EQ(precio("800", "JUGO NATURAL"), 2500);
    EXPECT_EQ(precio("800", "SOPA"), 4000);
    // "abc" is recorded as a price of 0. A row left out would give -1 here.
    EXPECT_EQ(precio("900", "JUGO NATURAL"), 0);
    EXPECT_EQ(precio("900", "SOPA"), 4100);
    // The missing party is a supplier now; the known one keeps its name, its list takes the sheet's.
    EXPECT_EQ(filas("SELECT COUNT(*) FROM TERCEROS WHERE IdDocumento = '800' AND proveedor = 1"), 1);
    EXPECT_EQ(valor("SELECT nombre FROM TERCEROS WHERE idTercero = 7"), "CLIENTE VIEJO");
    // The two names differ on purpose: the list keeps its own copy of the name, so the import can
    // change it without touching the party.
    EXPECT_EQ(valor("SELECT DISTINCT Nombre FROM ListaPrecios WHERE Documento = '900'"), "Nombre De La Hoja");
}

TEST_P(ListasConvenio, ImportWithoutItsTitlesOrRowsChangesNothing)
{
    ImportacionListasPrecios i;
    // "Nombre Lista" contains the word but is another title, so the column counts as missing.
    Recordset sinNombre =
        hoja({"Documento", "Nombre Lista", "a", "b", "c", "SOPA"}, {{"800", "X", "", "", "", "1"}});
    EXPECT_FALSE(i.importar(sinNombre).completo);
    // Both titles are there but in the sixth and seventh columns, too far to the right. The
    // message names only Documento.
    Recordset lejos =
        hoja({"a", "b", "c", "d", "e", "Documento", "nombre"}, {{"", "", "", "", "", "800", "X"}});
    EXPECT_FALSE(i.importar(lejos).completo);
    // Good titles and no rows is a complete import of nothing, unlike the two before it.
    Recordset vacia = hoja(titulos, {});
    EXPECT_TRUE(i.importar(vacia).completo);
    EXPECT_EQ(mensajes.textos(),
              (QStringList{
                  "El libro no tiene la columna \"nombre\" entre las cinco primeras de la fila 7; no se "
                  "importó nada.",
                  "El libro no tiene la columna \"Documento\" entre las cinco primeras de la fila 7; no se "
                  "importó nada.",
                  "Importacion terminada"}));
    EXPECT_EQ(filas("SELECT COUNT(*) FROM ListaPrecios"), 0);
    EXPECT_EQ(filas("SELECT COUNT(*) FROM TERCEROS WHERE IdDocumento = '800'"), 0);
}

TEST_P(ListasConvenio, ScreenImportsAWorkbookAndOpensTheListOfARow)
{
    QTemporaryDir carpeta;
    SelectorArchivoFalso selector;
    selector.respuesta = carpeta.filePath("convenios.xlsx");
    ASSERT_TRUE(
        escribirLibroPrueba(selector.respuesta, titulos,
                            {{900, "Hospital", "", "", "", 2500, 4000}, {800, "Empresa", "", "", "", 1, 2}}));
    frmListaPrecios f;
    QList<int> abiertos;
    f.abrirConvenio = [&](QWidget*, int id) { abiertos << id; };
    f.show();
    f.importar();
    EXPECT_EQ(mensajes.textos(), QStringList{"Importacion terminada"});
    ASSERT_EQ(f.grid()->rows(), 3);
    // The sheet had the hospital first, but it stands in the second row here and the other party
    // in the first: the screen does not keep the sheet's order.
    EXPECT_EQ(f.grid()->TextMatrix(2, "Documento"), "900");
    Capturas(GetParam() == "sqlite").guardar(&f, "frmListaPrecios");
    // One touch on any cell of a row, frozen or not, opens the list of that row's party, whichever row
    // was chosen before.
    FlexGrid& filas = *f.grid()->TablaConsulta();
    ASSERT_EQ(filas.FixedCols(), 4);
    // The import created this party, so its id is known only to the database.
    const int empresa = DAO_Terceros().getTerceroDocumento("800").idTercero;
    // Row 2, row 1 and row 2 again: coming back shows that the party is taken from the row
    // touched, not from an earlier choice.
    for (const auto& [fila, tercero] : {std::pair{2, 7}, std::pair{1, empresa}, std::pair{2, 7}}) {
        SCOPED_TRACE(fila);
        int tocadas = 0;
        for (int c = 0; c < filas.Cols(); ++c) {
            SCOPED_TRACE(filas.TextMatrix(0, c).toStdString());
            abiertos.clear();
            // A cell that cannot be touched is passed over; the count after the loop makes sure
            // that this does not happen to nearly all of them.
            if (!ToqueCelda::tocar(filas, fila, c))
                continue;
            ++tocadas;
            EXPECT_GE(filas.rectCelda(fila, c).width(), EstiloTactil::kLadoMinimo);
            EXPECT_EQ(abiertos, QList<int>{tercero});
        }
        EXPECT_GE(tocadas, 4) << "the row numbers, the name, the document and a price at least";
    }
}

TEST_P(ListasConvenio, ListEditorShowsSavesAndShowsAgainThePartysPrices)
{
    producto("10010002", "AREPA", 2000);
    // The party's two prices are stored under its document alone, without its id. The row of 800
    // is for the same product and must come through the save unchanged.
    conn().comando("INSERT INTO ListaPrecios (Documento, Nombre, Codigo, Valor) VALUES "
                   "('900', 'HOSPITAL', '10010001', 4000), ('900', 'HOSPITAL', '10010002', 1500), "
                   "('800', 'OTRA', '10010001', 1)");
    {
        dlgAddListaPrecios d(7);
        EXPECT_EQ(d.ldlDocumento->text(), "900");
        // The products stand as in the catalogue (SOPA was registered first), not by name, so that
        // Enter walks them from the first line to the last.
        EXPECT_EQ(lineas(d), (QStringList{"SOPA=4000", "AREPA=1500"}));
        d.show();
        Capturas(GetParam() == "sqlite").guardar(&d, "dlgAddListaPrecios");
        // Puts the value box on the first line; from there siguienteFila stores what was typed and
        // carries the box on.
        d.editarFila(0);
        d.txtValor->setText("1600");
        d.siguienteFila(); // Enter moves one line down
        EXPECT_TRUE(d.txtValor->isVisible());
        EXPECT_EQ(d.msgListaPrecios->currentRow(), 1);
        d.txtValor->setText("abc");
        d.siguienteFila(); // not a price: told, the box stays on its line
        EXPECT_TRUE(d.txtValor->isVisible());
        EXPECT_EQ(mensajes.textos(), QStringList{QString::fromUtf8(
                                         "\"abc\" no es un valor válido. Escríbalo con cifras, por ejemplo 12.000,50")});
        // Forgets the complaint about "abc", so that the save's message can be compared as the
        // only one.
        mensajes.mensajes.clear();
        d.txtValor->setText("1.250"); // thousands as written
        d.siguienteFila(); // the last line hides the box
        EXPECT_FALSE(d.txtValor->isVisible());
        EXPECT_EQ(lineas(d), (QStringList{"SOPA=1600", "AREPA=1250"}));
        d.guardar();
        EXPECT_EQ(mensajes.textos(), QStringList{"Registro correcto"});
    }
    // The party had no list row with its id: it got one, besides its prices.
    EXPECT_EQ(filas("SELECT COUNT(*) FROM ListaPrecios WHERE idTercero = 7"), 1);
    // A second dialog reads the prices from the database, which shows that the save wrote them.
    dlgAddListaPrecios otra(7);
    EXPECT_EQ(lineas(otra), (QStringList{"SOPA=1600", "AREPA=1250"}));
    EXPECT_EQ(precio("800", "SOPA"), 1);
}

TEST_P(ListasConvenio, ChooserOffersTheBasePriceAndEachLevelInUse)
{
    // Two levels besides the base price make three buttons: 0 is the base and n is "Precio n". It
    // is set before the dialog is built.
    CantidadListasPrecio = 2;
    dlgListaPrecio d;
    ASSERT_EQ(d.matriz()->NumeroElementos(), 3);
    EXPECT_EQ(d.matriz()->Caption(0), "Precio Base");
    EXPECT_EQ(d.matriz()->Caption(2), "Precio 2");
    d.show();
    Capturas(GetParam() == "sqlite").guardar(&d, "dlgListaPrecio");
    int indice = 2;
    emit d.matriz()->Click(indice);
    EXPECT_EQ(d.listaPrecio, 2);
    EXPECT_FALSE(d.isVisible());

    dlgListaPrecio cerrado;
    cerrado.show();
    cerrado.close();
    // Closing without a choice gives 0, the position of the base price.
    EXPECT_EQ(cerrado.listaPrecio, 0);
    // The number of levels is a global, so it goes back to 0 for the tests that follow.
    CantidadListasPrecio = 0;
}

INSTANCIAR_POR_MOTOR(ListasConvenio);

} // namespace
