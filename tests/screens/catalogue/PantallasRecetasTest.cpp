/*
 * Drives the recipe editor, the side dish dialog and the side dish blocking screen through their
 * own methods and some real clicks, then reads the INSUMOS and RZS tables to see what was stored.
 * A shared fixture supplies one finished item and three ingredients whose unit costs let the
 * expected totals be redone by hand. Tests store their lines first and open a screen afterwards,
 * because the screens read what is stored when they open or when an item is chosen. Message texts
 * are compared through the recorder inherited from the base fixture, and pictures are asked for in
 * the sqlite run alone.
 */
#include "catalogue/PruebaCatalogo.h"

#include "app/PantallasMenu.h"
#include "screens/catalogue/DialogAcompanamientos.h"
#include "screens/catalogue/frmBloquearAdicionales.h"
#include "screens/catalogue/frmRz.h"
#include "screens/users/TablaOpciones.h"
#include "support/Capturas.h"
#include "support/EscritorioFalso.h"
#include "support/LibroXlsx.h"
#include "support/SelectorArchivoFalso.h"
#include "support/TecladoNumerico.h"
#include "ui/grid/TextSearch.h"
#include "ui/touch/BtnGeneral.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

namespace
{

class PantallasRecetas : public PruebaCatalogo
{
protected:
    void SetUp() override
    {
        // The base comes first: the inserts below need the connection it prepares.
        PruebaCatalogo::SetUp();
        NombreEstablecimiento = "ASADERO";
        // The finished item starts at cost 0, so a cost found on it later can only come from its
        // recipe.
        insumo("20000001", "HAMBURGUESA", 1, 1, 0, "", "Producto Terminado");
        conn().comando("UPDATE INSUMOS SET medida = 'UNIDAD' WHERE codigo = '20000001'");
        ingrediente("10110001", "CARNE", 20, 25);
        ingrediente("10110002", "PAN", 4, 5);
        ingrediente("10110003", "QUESO", 10, 12);
    }
    // The row is inserted with its real cost and the estimate is written by a second statement, so
    // a code has to be new when this is called.
    void ingrediente(const QString& codigo, const QString& nombre, double costo, double estimado)
    {
        insumo(codigo, nombre, 1, 1, costo);
        conn().comando("UPDATE INSUMOS SET CostoEstimado = ? WHERE codigo = ?", {estimado, codigo});
    }
    // The column name is pasted into the SQL because a name can't be a bound value; pass only
    // literal column names such as "Costo".
    double costo(const QString& columna)
    {
        return conn()
            .Query(QString("SELECT %1 FROM INSUMOS WHERE codigo = '20000001'").arg(columna))
            .numero(columna);
    }
    // Gives a product's stored lines as "ingredient:quantity:type", sorted by type and then
    // ingredient. The type is a prefix, so "VARIABLE" finds "VARIABLE 1" and "VARIABLE 2"; for
    // types other than FIJO the group name is added, as in "10110002:1:VARIABLE 1:B".
    QStringList lineas(const QString& producto, const QString& tipo = "FIJO")
    {
        QStringList r;
        for (Recordset rs =
                 conn().Query("SELECT IdInsumo, cantidad, tipo, NombreGrupo FROM RZS WHERE IdProducto = ? "
                              "AND tipo LIKE ? ORDER BY tipo, IdInsumo",
                              {producto, tipo + "%"});
             !rs.Eof(); rs.MoveNext())
            r << rs.texto("IdInsumo") + ":" + QString::number(rs.numero("cantidad")) + ":" +
                     rs.texto("tipo") + (tipo == "FIJO" ? QString() : ":" + rs.texto("NombreGrupo"));
        return r;
    }
    // Adds one side dish the way a user does: a new row, its ingredient, quantity 1, a group, then
    // accept. Nothing reaches RZS until the dialog's grabar.
    void aceptar(DialogAcompanamientos& d, const QString& codigo, const QString& grupo)
    {
        d.agregarNuevo();
        d.elegirInsumo(codigo);
        d.txtCantidad->setText("1");
        d.cmbGrupo->setEditText(grupo);
        d.aceptarPanel();
    }
    // Reads the group names from top to bottom of the order list, which is the order that numbers
    // the groups on saving.
    QStringList orden(DialogAcompanamientos& d)
    {
        QStringList r;
        for (int f = 0; f < d.msgListaOrden->rowCount(); ++f)
            r << d.msgListaOrden->item(f, 0)->text();
        return r;
    }
};

TEST_P(PantallasRecetas, RecipeEditorPricesLinesAndSavesTheWholeRecipe)
{
    linea("20000001", "10110001", 150);
    linea("20000001", "10110002", 1);
    linea("20000001", "99999999", 3); // its ingredient is gone
    // Registration has to precede the lookup, which finds the screen's factory by its name.
    PantallasMenu::registrar();
    const TablaOpciones::Fabrica fabrica = TablaOpciones::fabrica("frmRz");
    ASSERT_TRUE(fabrica);
    // The unique_ptr owns the window; the cast pointer below only borrows it.
    std::unique_ptr<QWidget> ventana(fabrica());
    auto* rz = qobject_cast<frmRz*>(ventana.get());
    ASSERT_NE(rz, nullptr);
    rz->show();
    rz->elegirItem("20000001");
    EXPECT_EQ(rz->TablaReceta->rowCount(), 3); // two lines and the entry row
    EXPECT_EQ(rz->LabelMedida->text(), "Medida: 1 UNIDAD");
    // Loading prices the item at its stored recipe.
    EXPECT_EQ(costo("Costo"), 3004);
    // 150 x 20 + 1 x 4 = 3004 for the cost, and 150 x 25 + 1 x 5 = 3755 for the estimate; the line
    // without an ingredient adds nothing.
    EXPECT_EQ(costo("CostoEstimado"), 3755);

    // A third line by search and Enter on its quantity; a quantity the rule refuses is told and
    // leaves the box open.
    rz->clicCelda(2, frmRz::Insumo);
    rz->elegirInsumo("10110003");
    EXPECT_TRUE(rz->txtPivote->isVisible());
    // While a quantity is being asked the save button is hidden, so a half-entered line can't be
    // saved.
    EXPECT_FALSE(rz->bntGrabar->isVisible());
    // One text for each way to be refused: zero, not a number, negative, and a number too large
    // for a double. The messages below come in this same order.
    for (const char* texto : {"0", "abc", "-5", "1e309"}) {
        rz->txtPivote->setText(texto);
        rz->confirmarCantidad();
    }
    EXPECT_EQ(rz->TablaReceta->rowCount(), 3);
    EXPECT_TRUE(rz->txtPivote->isVisible());
    EXPECT_EQ(mensajes.textos(),
              (QStringList{"Escriba un valor mayor que cero",
                           QString::fromUtf8("\"abc\" no es un valor válido. Escríbalo con cifras, por ejemplo 12.000,50"),
                           "El valor no puede ser negativo",
                           QString::fromUtf8("\"1e309\" no es un valor válido. Escríbalo con cifras, por ejemplo 12.000,50")}));
    mensajes.mensajes.clear();
    rz->txtPivote->setText("2");
    rz->confirmarCantidad();
    EXPECT_EQ(rz->TablaReceta->rowCount(), 4); // the entry row follows the new line
    // The new line adds 2 x 10 to the cost and 2 x 12 to the estimate: 3004 + 20 = 3024 and 3755 +
    // 24 = 3779.
    EXPECT_EQ(rz->editor().totalCalculado(), 3024);
    EXPECT_EQ(rz->editor().totalEstimado(), 3779);
    EXPECT_EQ(rz->lblTotalReceta->text(), "3.024");
    Capturas(GetParam() == "sqlite").guardar(rz, "frmRz");
    // Unsaved edits do not price the item.
    EXPECT_EQ(costo("Costo"), 3004);

    // The item itself and an ingredient of another row are refused; a row's own one is not.
    rz->clicCelda(3, frmRz::Insumo);
    rz->elegirInsumo("20000001");
    rz->elegirInsumo("10110001");
    EXPECT_EQ(mensajes.textos(), (QStringList{"El insumo ya fue registrado", "El insumo ya fue registrado"}));
    // Row 0 already holds 10110001, so choosing it again there is no duplicate.
    EXPECT_TRUE(rz->editor().elegirInsumo(0, "10110001"));

    rz->grabar();
    // Saving replaces the whole recipe: the line of 99999999, which the editor did not show, is
    // gone from the table too.
    EXPECT_EQ(lineas("20000001"), (QStringList{"10110001:150:FIJO", "10110002:1:FIJO", "10110003:2:FIJO"}));
    EXPECT_EQ(costo("Costo"), 3024);
    EXPECT_EQ(costo("CostoEstimado"), 3779);
    EXPECT_FALSE(rz->TablaReceta->isVisible());

    // A removed row that is never saved leaves the stored recipe and costs.
    frmRz otra;
    otra.elegirItem("20000001");
    // The answer is queued before the click, since the removal asks its question during it.
    mensajes.respuestas = {true};
    otra.clicCelda(0, frmRz::Eliminar);
    EXPECT_EQ(otra.TablaReceta->rowCount(), 3);
    // Without the 3000 of the meat, 4 + 20 = 24 is left. The total follows the screen, while the
    // stored cost below stays at 3024.
    EXPECT_EQ(otra.editor().totalCalculado(), 24);
    otra.close();
    EXPECT_EQ(costo("Costo"), 3024);
    EXPECT_EQ(lineas("20000001").size(), 3);
}

// Without a keyboard: a touch on a line's quantity cell asks the quantity on the keypad at once, and
// a touch on the quantity box of a new line asks it too; the kilos given there ("0,25") are stored.
TEST_P(PantallasRecetas, TheQuantityIsGivenOnTheKeypad)
{
    linea("20000001", "10110001", 150);
    frmRz rz;
    rz.show();
    rz.elegirItem("20000001");
    TecladoNumerico teclado;
    teclado.teclas = "0,25";
    // A real click on the viewport at the cell's centre, so the table's own handling of the touch
    // is tested and not just a method call.
    QTest::mouseClick(rz.TablaReceta->viewport(), Qt::LeftButton, {},
                      rz.TablaReceta->visualItemRect(rz.TablaReceta->item(0, frmRz::Cantidad)).center());
    ASSERT_EQ(teclado.mensajes.size(), 1);
    EXPECT_EQ(teclado.mensajes[0].tipo, "numero");
    // The comma is the decimal sign: "0,25" becomes 0.25. The quantity box stays closed because
    // the keypad has already given the value.
    EXPECT_EQ(rz.editor().filas().at(0).cantidad, 0.25);
    EXPECT_FALSE(rz.txtPivote->isVisible());

    rz.clicCelda(1, frmRz::Insumo);
    rz.elegirInsumo("10110002");
    ASSERT_TRUE(rz.txtPivote->isVisible());
    teclado.teclas = "0,5";
    QTest::mouseClick(rz.txtPivote, Qt::LeftButton);
    // The keypad's answer also confirms the line: two lines and a fresh entry row make 3.
    EXPECT_EQ(rz.TablaReceta->rowCount(), 3);
    rz.grabar();
    EXPECT_EQ(lineas("20000001"), (QStringList{"10110001:0.25:FIJO", "10110002:0.5:FIJO"}));
}

TEST_P(PantallasRecetas, ExportWritesEveryRecipeLineOfEveryType)
{
    // Four lines of four types, one of them under another product, so an export limited to FIJO or
    // to a single product would fail.
    linea("20000001", "10110001", 150);
    linea("20000001", "10110002", 1, "VARIABLE 1");
    linea("10110001", "10110003", 2, "RELACION");
    linea("20000001", "10110003", 1, "PRODUCTO");
    QTemporaryDir carpeta;
    SelectorArchivoFalso selector;
    EscritorioFalso escritorio;
    // The answer has no extension; the export adds ".xlsx", and the resulting path is the one
    // opened on the desktop.
    selector.respuesta = carpeta.filePath("recetas");
    frmRz rz;
    rz.exportar();
    const QString ruta = selector.respuesta + ".xlsx";
    EXPECT_EQ(escritorio.abiertos, QStringList{ruta});
    LibroXlsx libro(ruta);
    ASSERT_TRUE(libro.abierto);
    QStringList textos;
    for (int fila = 1; fila <= 12; ++fila)
        for (const QString& c : libro.fila(fila))
            textos << libro.texto(c);
    EXPECT_TRUE(textos.contains("LISTA RECETAS"));
    EXPECT_FALSE(libro.fila(7).isEmpty());
    for (const char* tipo : {"FIJO", "VARIABLE 1", "RELACION", "PRODUCTO"})
        EXPECT_TRUE(textos.contains(tipo)) << tipo;
    // Row 11 is the last one filled. With a recipe line fewer the sheet would end higher, and with
    // one too many row 12 would not be empty.
    EXPECT_FALSE(libro.fila(11).isEmpty());
    EXPECT_TRUE(libro.fila(12).isEmpty());
}

TEST_P(PantallasRecetas, SideDishGroupsAreOrderedNumberedAndSavedOnce)
{
    producto("30000001", "COMBO", 15000);
    DialogAcompanamientos d;
    d.show();
    // No side dishes yet: the panel opens on one empty row, and closing it drops the row.
    d.elegirProducto("30000001", "COMBO");
    EXPECT_TRUE(d.cpxDatoAcompanamiento->isVisible());
    EXPECT_EQ(d.msgTablaReceta->rowCount(), 1);
    d.cerrarPanel();
    EXPECT_EQ(d.msgTablaReceta->rowCount(), 0);

    // Refused entries say why.
    d.agregarNuevo();
    d.aceptarPanel();
    EXPECT_EQ(mensajes.textos(), QStringList{"Debe seleccionar un insumo"});
    d.cerrarPanel();

    // The group is typed in lower case and listed as "A", so it joins the "A" of the third entry
    // instead of making a group of its own.
    aceptar(d, "10110001", "a");
    aceptar(d, "10110002", "B");
    aceptar(d, "10110003", "A");
    EXPECT_EQ(orden(d), (QStringList{"A", "B", "A"}));
    Capturas(GetParam() == "sqlite").guardar(&d, "DialogAcompanamientos");
    d.grabar();
    // The order list reads A, B, A, but a group gets one number. The last A decides its place,
    // which leaves B as 1 and A as 2, and both lines of A carry "VARIABLE 2".
    EXPECT_EQ(lineas("30000001", "VARIABLE"),
              (QStringList{"10110002:1:VARIABLE 1:B", "10110001:1:VARIABLE 2:A", "10110003:1:VARIABLE 2:A"}));

    // The product is forgotten after a save: another "Guardar" deletes nothing.
    mensajes.mensajes.clear();
    d.grabar();
    EXPECT_EQ(mensajes.textos(), QStringList{"Debe seleccionar un producto"});
    EXPECT_EQ(lineas("30000001", "VARIABLE").size(), 3);

    // "+" on the second entry puts it first; editing keeps the row's own side dish and group.
    d.elegirProducto("30000001", "COMBO");
    EXPECT_EQ(orden(d), (QStringList{"B", "A"}));
    // Moving A up renumbers both groups at the next save: A takes "VARIABLE 1" and B "VARIABLE 2".
    d.clicOrden(1, 1);
    EXPECT_EQ(orden(d), (QStringList{"A", "B"}));
    // Row 2 is now the line of 10110002, in group B; the saved quantity 3 shows which line was
    // edited.
    d.clicTabla(2, DialogAcompanamientos::Editar);
    d.txtCantidad->setText("3");
    d.aceptarPanel();
    d.grabar();
    EXPECT_EQ(lineas("30000001", "VARIABLE"),
              (QStringList{"10110001:1:VARIABLE 1:A", "10110003:1:VARIABLE 1:A", "10110002:3:VARIABLE 2:B"}));
}

TEST_P(PantallasRecetas, BlockingMarksEveryLineOfEachSideDish)
{
    linea("30000001", "10110001", 1, "VARIABLE 1", "CARNE");
    linea("30000001", "10110002", 1, "VARIABLE 1", "PAN");
    linea("30000001", "10110003", 1, "VARIABLE 2", "QUESO");
    linea("20000001", "10110001", 150, "FIJO", "CARNE"); // a fixed line of the blocked ingredient
    // Reads the mark of every line in RZS, not just those of side dishes, so changes to fixed
    // lines show up too.
    const auto marcas = [this] {
        QStringList r;
        for (Recordset rs = conn().Query("SELECT IdInsumo, tipo, Actualiza FROM RZS ORDER BY IdInsumo, tipo");
             !rs.Eof(); rs.MoveNext())
            r << rs.texto("IdInsumo") + ":" + rs.texto("tipo") + ":" + rs.texto("Actualiza");
        return r;
    };
    const QStringList antes = marcas();
    {
        // The block destroys this first window before the second one is made, so the second starts
        // from the stored marks.
        frmBloquearAdicionales f;
        ASSERT_EQ(f.msgAdicionales->rowCount(), 3);
        // Toggling twice returns row 1 to where it was; only row 0 is left changed when the window
        // closes.
        f.alternar(1);
        f.alternar(1);
        f.alternar(0);
        EXPECT_EQ(f.msgAdicionales->item(0, 2)->text(), "Si");
        f.close(); // "Cerrar" drops the toggles
    }
    EXPECT_EQ(marcas(), antes);

    frmBloquearAdicionales f;
    // Shown on purpose: the last check, that saving closes the window, would hold trivially for a
    // window never shown.
    f.show();
    EXPECT_EQ(f.msgAdicionales->item(0, 1)->text(), "CARNE");
    f.alternar(0);
    EXPECT_EQ(f.msgAdicionales->item(0, 0)->background().color(), QColor(255, 0, 0));
    Capturas(GetParam() == "sqlite").guardar(&f, "frmBloquearAdicionales");
    f.grabar();
    // The list offers side dishes, yet the mark goes by ingredient: the FIJO line of 10110001 gets
    // "B" along with its variable one, and the lines of the other two get "X".
    EXPECT_EQ(marcas(), (QStringList{"10110001:FIJO:B", "10110001:VARIABLE 1:B", "10110002:VARIABLE 1:X",
                                     "10110003:VARIABLE 2:X"}));
    EXPECT_FALSE(f.isVisible());
}

INSTANCIAR_POR_MOTOR(PantallasRecetas);

} // namespace
