/*
 * Drives the product editor through its widgets and public methods, then checks the screen and the
 * database tables behind it. A test prepares what the opening reads (stored rows, codigo, the
 * elegirCategoria callback, the global mode), shows the dialog with abrir, changes entries and
 * ends in grabar, eliminar or salir. The messages the dialog gives are recorded and its questions
 * answered by a fake, normally mensajes; a test that creates a TecladoNumerico reads them from
 * there instead. Texts and prices are compared as shown, Colombian style, while the SQL checks
 * read what was really stored.
 */
#include "inventory/PruebaInventario.h"

#include "app/FuentesPrograma.h"
#include "screens/catalogue/MarcoFerreteria.h"
#include "screens/catalogue/dlgProducto.h"
#include "settings/VariablesGlobales.h"
#include "support/Capturas.h"
#include "support/DedoTactil.h"
#include "support/SelectorArchivoFalso.h"
#include "support/TecladoNumerico.h"
#include "ui/drawing/LienzoPersistente.h"
#include "ui/grid/FuentesListas.h"
#include "ui/touch/NumeroTactil.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

namespace
{

// Holds the helpers shared by the editor's tests. The globals it sets are read by the program
// itself, so they have to be in place before a test builds its dialog.
class DialogoProducto : public PruebaInventario
{
protected:
    void SetUp() override
    {
        PruebaInventario::SetUp();
        // Four digits, as long as the "1011" the picker callbacks return; the saved codes are then
        // looked for with LIKE '1011%'.
        LongitudPrefijoInventario = 4;
        Regimen = "Comun";
        FuentesPrograma::instalar();
    }
    void TearDown() override
    {
        // The lists' fonts are shared by the whole program, so they go back to their default value
        // before the next test.
        fuentesListas() = FuentesListas{};
        PruebaInventario::TearDown();
    }
    // Shows the dialog and lets its activation run.
    void abrir(dlgProducto& d)
    {
        d.show();
        // Runs the event loop for 20 ms, so that work waiting on the dialog being shown is done
        // before the test looks at it. What the opening reads, codigo above all, must be set
        // before this call.
        QTest::qWait(20);
    }
    // A sold, counted, prepared combo: every frame but "Compra o Remision".
    void productoCompleto()
    {
        // The last figure is the cost per gram, and the totals expected below rest on it: 150 g of
        // CARNE at 20 make 3.000, and 50 g of PAPAS at 4 make 200.
        insumo("10110001", "CARNE", "", 1, 0, "Materia Prima", "GRAMOS", 20);
        insumo("10110002", "PAPAS", "", 1, 0, "Materia Prima", "GRAMOS", 4);
        insumo("20000001", "HAMBURGUESA", "", 1, 1, "Materia Prima", "Unidad");
        // The sold product carries the same code as the ingredient HAMBURGUESA. That shared code
        // makes one article out of the two rows, so the dialog shows it as sold and as counted.
        conn().comando("INSERT INTO PRODUCTOS (CodigoAB, NombreProducto, Categoria, Negocio, PrecioUnidad, ImpX) "
                       "VALUES ('20000001', 'HAMBURGUESA', 'PLATOS', 'COCINA', 12000, 1)");
        // The type decides the grid a line belongs to: FIJO lines are the recipe shown in
        // msgReceta, VARIABLE 1 lines the side dishes shown in msgAdicionales.
        receta("20000001", "HAMBURGUESA", "10110001", "CARNE", 150, "FIJO", "GRAMOS");
        receta("20000001", "HAMBURGUESA", "10110002", "PAPAS", 100, "VARIABLE 1", "GRAMOS");
    }
    // A Qt widget is visible only while its parents are shown too, so this says something about
    // the frame only after abrir and while the dialog stays open.
    bool visible(dlgProducto& d, EditorProducto::Marco m) { return d.marcos[m]->isVisible(); }
    // Asks for the scroll bar's policy, which the dialog switches itself, and not for the bar's
    // state on screen, which would also depend on the window's size.
    bool barra(dlgProducto& d)
    {
        return d.frmContenedor->verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOn;
    }
};

TEST_P(DialogoProducto, ANewItemIsSavedUnderThePickedClassification)
{
    dlgProducto d;
    int preguntas = 0;
    // Counts each time the classification is asked for, to tell when the dialog does it: 0 after
    // opening, 1 after the first save, 2 after the second dialog's save.
    d.elegirCategoria = [&preguntas](QWidget*) {
        ++preguntas;
        return QStringLiteral("1011");
    };
    abrir(d);
    // The fields come first; the classification is asked at the save, none having been chosen yet.
    EXPECT_EQ(preguntas, 0);
    EXPECT_TRUE(d.codigo.isEmpty());
    EXPECT_EQ(d.lblCodigo->text(), "Clasificación: sin elegir");
    EXPECT_EQ(d.cboUnidadMedidida->currentText(), "Unidad");
    EXPECT_EQ(d.txtPrecio->text(), "0");
    EXPECT_FALSE(barra(d));
    d.txtNombre->setText("Limonada");
    d.chkVendo->setChecked(true);
    EXPECT_TRUE(visible(d, EditorProducto::Venta));
    d.txtPrecio->setText("5000");
    d.cboCategoria->setEditText("BEBIDAS");
    Capturas(GetParam() == "sqlite").guardar(&d, "dlgProducto_nuevo");

    d.grabar();
    EXPECT_EQ(preguntas, 1);
    EXPECT_EQ(mensajes.textos().last(), "Registro Correcto");
    EXPECT_EQ(d.result(), QDialog::Accepted);
    // The name typed as "Limonada" is stored in capitals, and the code is a new one made under the
    // classification picked.
    EXPECT_EQ(filas("SELECT COUNT(*) FROM INSUMOS WHERE nombre = 'LIMONADA' AND codigo LIKE '1011%'"), 1);
    EXPECT_EQ(texto("SELECT Categoria FROM PRODUCTOS WHERE NombreProducto = 'LIMONADA'"), "BEBIDAS");

    // The next new item opens with no classification: the last one's is not taken for it unasked.
    dlgProducto otro;
    // The copied callback still refers to the same counter, so the second dialog's question adds
    // to the first one's.
    otro.elegirCategoria = d.elegirCategoria;
    abrir(otro);
    EXPECT_TRUE(otro.codigo.isEmpty());
    EXPECT_EQ(otro.lblCodigo->text(), "Clasificación: sin elegir");
    otro.txtNombre->setText("Naranjada");
    otro.chkVendo->setChecked(true);
    otro.txtPrecio->setText("5000");
    otro.cboCategoria->setEditText("BEBIDAS");
    otro.grabar();
    EXPECT_EQ(mensajes.textos().last(), "Registro Correcto");
    EXPECT_EQ(preguntas, 2);
    EXPECT_EQ(filas("SELECT COUNT(*) FROM INSUMOS WHERE nombre = 'NARANJADA' AND codigo LIKE '1011%'"), 1);
}

// The price given on the keypad is read as pesos: "20,000" is refused there and the price kept,
// never a price of 20; the keypad closed by its ✕ changes nothing. "20000" saves twenty thousand.
TEST_P(DialogoProducto, ThePriceGivenOnTheKeypadIsReadAsPesos)
{
    dlgProducto d;
    d.elegirCategoria = [](QWidget*) { return QStringLiteral("1011"); };
    abrir(d);
    d.txtNombre->setText("Limonada");
    d.chkVendo->setChecked(true);
    d.cboCategoria->setEditText("BEBIDAS");
    // While this keypad exists the messages are read from it and not from mensajes, the one given
    // by the save included.
    TecladoNumerico teclado;
    // A grouping comma, a decimal part and no digits at all: each is refused once, pedir returns
    // false and the box keeps the 0 it opened with.
    for (const char* malo : {"20,000", "20,5", ""}) {
        SCOPED_TRACE(malo);
        teclado.teclas = QString::fromLatin1(malo);
        // Restarted for each entry, since the check below expects exactly one refusal and the
        // count would otherwise go on to 2 and 3.
        teclado.rechazos = 0;
        EXPECT_FALSE(NumeroTactil::pedir(d.txtPrecio));
        EXPECT_EQ(teclado.rechazos, 1);
        EXPECT_EQ(d.txtPrecio->text(), "0");
    }
    teclado.teclas = "20000";
    EXPECT_TRUE(NumeroTactil::pedir(d.txtPrecio));
    d.grabar();
    EXPECT_EQ(teclado.textos().last(), "Registro Correcto");
    EXPECT_EQ(numero("SELECT PrecioUnidad FROM PRODUCTOS WHERE NombreProducto = 'LIMONADA'"), 20000);
}

TEST_P(DialogoProducto, APickerClosedWithoutAChoiceLeavesTheEntriesOnScreen)
{
    dlgProducto d;
    // An empty text is how the callback says that the picker was closed without a choice.
    d.elegirCategoria = [](QWidget*) { return QString(); };
    abrir(d);
    EXPECT_TRUE(d.isVisible());
    d.txtNombre->setText("Limonada");
    // The picker is reached both ways, first asked for directly and then from within the save.
    // Neither may close the dialog or lose the name typed.
    d.elegirClasificacion();
    EXPECT_TRUE(d.isVisible());
    d.grabar();
    EXPECT_TRUE(d.isVisible());
    EXPECT_EQ(d.txtNombre->text(), "Limonada");
    EXPECT_EQ(mensajes.textos().last(), "Elija la clasificación del producto con «Clasificación»");
    // The save stops before it writes anything: this test stores no ingredient of its own, so a
    // single row here would be the unfinished item.
    EXPECT_EQ(filas("SELECT COUNT(*) FROM INSUMOS"), 0);
}

// The side-dish entry takes the grid's place while open, and its quantity is given on the number
// box's keypad with a touch on the box; an empty box answered with nothing stays empty.
TEST_P(DialogoProducto, TheSideDishEntryShowsWholeAndTakesItsQuantityOnAKeypad)
{
    dlgProducto d;
    abrir(d);
    // The sale is marked before the combo because the combo depends on it: clearing chkVendo
    // clears chkCombo as well.
    d.chkVendo->setChecked(true);
    d.chkCombo->setChecked(true);
    d.agregarAcompanamiento();
    EXPECT_TRUE(d.cpxDatoAcompanamiento->isVisible());
    EXPECT_FALSE(d.msgAdicionales->isVisible());
    // One answer only is queued. The first touch takes the 2.5, shown with a decimal comma, and
    // the second touch finds none left.
    mensajes.numeros = {2.5};
    QTest::mouseClick(d.txtCantidadAdicional, Qt::LeftButton);
    EXPECT_EQ(d.txtCantidadAdicional->text(), "2,5");
    ASSERT_FALSE(mensajes.mensajes.isEmpty());
    EXPECT_EQ(mensajes.mensajes.last().tipo, "numero");
    EXPECT_EQ(mensajes.mensajes.last().texto, "Cantidad");
    // Emptied first, so that the next touch shows the difference between an empty box and one
    // holding 0: accepting the 0 offered must not write "0" in it.
    d.txtCantidadAdicional->clear();
    QTest::mouseClick(d.txtCantidadAdicional, Qt::LeftButton); // answered with the 0 offered
    EXPECT_TRUE(d.txtCantidadAdicional->text().isEmpty());
    d.cerrarAcompanamiento();
    EXPECT_FALSE(d.cpxDatoAcompanamiento->isVisible());
    EXPECT_TRUE(d.msgAdicionales->isVisible());
}

TEST_P(DialogoProducto, AStoredProductShowsItsFramesPanelsAndScrollBar)
{
    productoCompleto();
    dlgProducto d;
    // A code set before the dialog is shown makes it load that stored product; left empty, it
    // opens for a new item.
    d.codigo = "20000001";
    abrir(d);
    EXPECT_EQ(d.lblCodigo->text(), "Producto Codigo20000001");
    EXPECT_TRUE(d.chkVendo->isChecked());
    EXPECT_TRUE(d.chkCombo->isChecked());
    EXPECT_TRUE(d.chkCuento->isChecked());
    EXPECT_TRUE(d.chkPreparo->isChecked());
    EXPECT_FALSE(d.chkCompro->isChecked()); // a raw material with a recipe opens as prepared
    // The purchase frame is the one left out, as chkCompro is clear.
    for (auto m : {EditorProducto::Venta, EditorProducto::Adicionales, EditorProducto::Inventario,
                   EditorProducto::Receta})
        EXPECT_TRUE(visible(d, m)) << m;
    EXPECT_TRUE(barra(d));
    // Frames stacked in their order, without overlap.
    EXPECT_EQ(d.marcos[EditorProducto::Receta]->y(), (5400 + 4455 + 1350) / 15);
    // Just the FIJO line. PAPAS is a side dish and has to appear in the other grid alone.
    ASSERT_EQ(d.msgReceta->rowCount(), 1);
    EXPECT_EQ(d.msgReceta->item(0, 1)->text(), "CARNE");
    // Costs as every amount on the screens: Colombian decimals and grouping.
    EXPECT_EQ(d.msgReceta->item(0, 4)->text(), "3.000,00");
    EXPECT_EQ(d.lblTotalReceta->text(), "3.000,00");
    ASSERT_EQ(d.msgAdicionales->rowCount(), 1);
    EXPECT_EQ(d.msgAdicionales->item(0, 1)->text(), "PAPAS");
    // Position 0 of this box is NINGUNO, so 1 is the first real inventory list.
    EXPECT_EQ(d.cboListaInventario->currentIndex(), 1);
    Capturas(GetParam() == "sqlite").guardar(&d, "dlgProducto_completo");

    // "Lo compro" clears "Lo preparo" on screen too; "Lo cuento" alone needs no scroll bar.
    d.chkCompro->setChecked(true);
    // Buying and preparing exclude each other. The box and the frame are both checked, because a
    // flag cleared in the editor alone would leave the screen showing a recipe.
    EXPECT_FALSE(d.chkPreparo->isChecked());
    EXPECT_FALSE(visible(d, EditorProducto::Receta));
    d.chkCompro->setChecked(false);
    d.chkVendo->setChecked(false);
    // Clearing the sale takes the combo with it, and its side dishes frame no longer counts for
    // the height.
    EXPECT_FALSE(d.chkCombo->isChecked());
    EXPECT_TRUE(visible(d, EditorProducto::Inventario));
    EXPECT_FALSE(barra(d));
}

TEST_P(DialogoProducto, RecipeLinesAreAddedAndRemovedOnScreen)
{
    productoCompleto();
    dlgProducto d;
    d.codigo = "20000001";
    abrir(d);
    // Filled by hand with the same code and cost as the stored PAPAS, so that the line can be
    // added without going through an ingredient picker.
    RegistroInsumo papas;
    papas.codigo = "10110002";
    papas.nombre = "PAPAS";
    papas.Costo = 4;
    papas.medida = "GRAMOS";
    d.editor().receta.elegir(papas);
    // "x" is no quantity, so no line is added. The ingredient chosen survives the refusal: the 50
    // typed next is accepted without choosing PAPAS again.
    d.txtCantidadRz->setText("x");
    d.aceptarReceta();
    EXPECT_EQ(d.msgReceta->rowCount(), 1);
    d.txtCantidadRz->setText("50");
    d.aceptarReceta();
    ASSERT_EQ(d.msgReceta->rowCount(), 2);
    // 3.000 of CARNE plus 50 × 4 = 200 of PAPAS.
    EXPECT_EQ(d.lblTotalReceta->text(), "3.200,00");

    // The answers are used up in this order, one for each question: the first removal is declined
    // and the second one confirmed.
    mensajes.respuestas = {false, true};
    d.pulsarReceta(0, 6); // "Eliminar", answered No
    EXPECT_EQ(d.msgReceta->rowCount(), 2);
    d.pulsarReceta(0, 6);
    EXPECT_EQ(d.msgReceta->rowCount(), 1);
    // With CARNE gone, only the 200 of PAPAS remain; a total not worked out again would still read
    // 3.200,00.
    EXPECT_EQ(d.lblTotalReceta->text(), "200,00");
    EXPECT_TRUE(mensajes.textos().last().startsWith("Esta seguro de Borrar este registro?\n10110001"));

    d.grabar();
    EXPECT_EQ(mensajes.textos().last(), "Registro Correcto");
    EXPECT_EQ(filas("SELECT COUNT(*) FROM RZS WHERE IdProducto = '20000001' AND tipo = 'FIJO'"), 1);
    // The cost of a prepared item is the total of its recipe, so the save carries the 200 on the
    // screen over to the item's own row.
    EXPECT_DOUBLE_EQ(numero("SELECT Costo FROM INSUMOS WHERE codigo = '20000001'"), 200);
}

TEST_P(DialogoProducto, SideDishEntriesSpeakAndEditKeepsTheRowsCode)
{
    productoCompleto();
    dlgProducto d;
    d.codigo = "20000001";
    abrir(d);
    // Opening the entry adds a row to the grid at once, before an ingredient is known. Saving
    // fills that row and closing without saving has to take it away, hence the count of 1 below.
    d.agregarAcompanamiento();
    EXPECT_TRUE(d.cpxDatoAcompanamiento->isVisible());
    // No ingredient was chosen: the save only tells so and leaves the entry open for another try.
    d.guardarAcompanamiento();
    EXPECT_EQ(mensajes.textos().last(), "Debe seleccionar un insumo");
    EXPECT_TRUE(d.cpxDatoAcompanamiento->isVisible());
    d.cerrarAcompanamiento();
    EXPECT_EQ(d.msgAdicionales->rowCount(), 1); // the row never written is dropped

    d.pulsarAcompanamiento(0, 5); // "Editar"
    // Only the quantity and the group are changed. No ingredient is picked again, so the code has
    // to come from the row being edited.
    d.txtCantidadAdicional->setText("120");
    d.cmbGrupo->setEditText("papas");
    d.guardarAcompanamiento();
    EXPECT_EQ(d.msgAdicionales->item(0, 0)->text(), "10110002");
    // The group typed as "papas" is put in capitals when the entry is saved.
    EXPECT_EQ(d.msgAdicionales->item(0, 4)->text(), "PAPAS");
    d.grabar();
    EXPECT_DOUBLE_EQ(numero("SELECT cantidad FROM RZS WHERE IdProducto = '20000001' AND tipo = 'VARIABLE 1'"), 120);
}

TEST_P(DialogoProducto, AFailedSaveKeepsTheDialogOpenWithItsEntries)
{
    productoCompleto();
    dlgProducto d;
    d.codigo = "20000001";
    abrir(d);
    d.txtNombre->setText("HAMBURGUESA DOBLE");
    // Makes the insertion of the recipe's FIJO row fail, so that the save breaks on one of its
    // several tables and not on the item's name.
    fallarInsercion("RZS", "tipo", "FIJO");
    d.grabar();
    EXPECT_TRUE(d.isVisible());
    EXPECT_NE(mensajes.textos().last(), "Registro Correcto");
    EXPECT_EQ(d.txtNombre->text(), "HAMBURGUESA DOBLE");
    // The old name must still be stored. Had the change of name been kept while the recipe failed,
    // the item would be half saved; the new name lives on the screen only.
    EXPECT_EQ(texto("SELECT nombre FROM INSUMOS WHERE codigo = '20000001'"), "HAMBURGUESA");
}

TEST_P(DialogoProducto, APictureMustBeAnImage)
{
    productoCompleto();
    QTemporaryDir dir;
    // The ending says picture and the contents are plain text, so a check of the name alone would
    // let it through. The variable hides the fixture's texto helper within this test.
    const QString texto = dir.filePath("nota.jpg");
    QFile f(texto);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("no es una imagen");
    // Closed before the dialog reads it, so that the text written is really on the disk.
    f.close();
    const QString png = dir.filePath("foto.png");
    // Only 40 pixels wide on purpose: the point (75, 75) looked at below lies outside it, and
    // turns red only if the picture is stretched over the box.
    QImage img(40, 40, QImage::Format_RGB32);
    img.fill(Qt::red);
    ASSERT_TRUE(img.save(png));

    SelectorArchivoFalso selector;
    dlgProducto d;
    d.codigo = "20000001";
    abrir(d);
    selector.respuesta = texto;
    d.elegirImagen();
    EXPECT_EQ(mensajes.textos().last(), "Imagen no Valida");
    // The box shows what is painted on it: nothing, then the picture over the whole square box.
    const auto pintado = [&d](QPoint p) {
        // A box never painted on may have no canvas yet; that is read as transparent, the same as
        // an empty canvas.
        const LienzoPersistente* lienzo = LienzoPersistente::existente(d.pctImagen);
        return lienzo ? lienzo->imagen().pixelColor(p) : QColor(Qt::transparent);
    };
    EXPECT_EQ(pintado({75, 75}).alpha(), 0);
    selector.respuesta = png;
    d.elegirImagen();
    EXPECT_EQ(pintado({75, 75}), QColor(Qt::red));
    // A point near the corner, to show that the picture leaves no margin around it.
    EXPECT_EQ(pintado({2, 2}), QColor(Qt::red));
}

TEST_P(DialogoProducto, DeletingIsRefusedInUseAndOtherwiseTakesTheProduct)
{
    productoCompleto();
    // A single inventory movement carrying the product's code is enough for it to count as in use.
    // Its ID is taken from the DAO.
    conn().comando("INSERT INTO MOVINVHOY (ID, Codigo, Concepto, Fecha, Cantidad) VALUES (?, '20000001', "
                   "'Abierto', '2026-03-14', 1)",
                   {DAO_MovInv().TomarIdMovimiento()});
    dlgProducto d;
    d.codigo = "20000001";
    abrir(d);
    d.eliminar();
    // The blank at the end belongs to the message and is compared with it.
    EXPECT_EQ(mensajes.textos().last(), "No se puede eliminar, el insumo se encuentra en uso ");
    EXPECT_TRUE(d.isVisible());

    // With the movement gone, the same open dialog can try again: the use is looked up at each
    // attempt and not remembered from the refusal.
    conn().comando("DELETE FROM MOVINVHOY");
    // This time the dialog asks before deleting, and the queued answer is Yes.
    mensajes.respuestas = {true};
    d.eliminar();
    EXPECT_TRUE(mensajes.textos().contains("Esta seguro de eliminar el insumo HAMBURGUESA"));
    EXPECT_EQ(mensajes.textos().last(), "El insumo se ha eliminado correctamente");
    EXPECT_FALSE(d.isVisible());
    // The ingredient row and the product row share the code, and both have to go.
    EXPECT_EQ(filas("SELECT COUNT(*) FROM INSUMOS WHERE codigo = '20000001'"), 0);
    EXPECT_EQ(filas("SELECT COUNT(*) FROM PRODUCTOS WHERE CodigoAB = '20000001'"), 0);
}

TEST_P(DialogoProducto, InRetailModeTheRatioUsesTheSelectedTaxAndTheArticleIsSaved)
{
    // Gives the second tax a rate of its own, so that the list offers 16 % beside the 19 % and the
    // choice between them changes the ratio.
    conn().comando("UPDATE XX0100 SET DESCRIPCION = 'IVA 16', VR = '16' WHERE NOMBRE = 'Impuesto2'");
    ModoFuncionamiento = 4;
    // Puts the mode back however the test ends. Declared before the dialog, it is destroyed after
    // it, so the dialog spends its whole life in retail mode.
    struct Restaurar {
        ~Restaurar() { ModoFuncionamiento = 0; }
    } restaurar;
    // Counted beforehand, to show at the end that saving an article in this mode adds no inventory
    // list.
    const int listas = filas("SELECT COUNT(*) FROM XX0100 WHERE UPPER(NOMBRE) LIKE 'INVENTARIO%'");
    dlgProducto d;
    d.elegirCategoria = [](QWidget*) { return QStringLiteral("1011"); };
    abrir(d);
    MarcoFerreteria& f = *d.frmFerreteria;
    EXPECT_TRUE(f.isVisible());
    EXPECT_FALSE(d.frmContenedor->isVisible());
    EXPECT_EQ(f.cboProveedor->currentText(), "NINGUNO");
    d.txtNombre->setText("Tornillo");
    f.txtPrecioFerreteria->setText("100");
    f.txtMarginal[0]->setText("116");
    f.cboImpuestoFerreteria->setCurrentIndex(f.cboImpuestoFerreteria->findText("IVA 16"));
    emit f.txtMarginal[0]->returnPressed();
    // The ratio is the cost with tax over the price: 100 × 1,16 / 116 = 1,00.
    EXPECT_EQ(f.lblMarginal[0]->text(), "1,00");
    f.cboImpuestoFerreteria->setCurrentIndex(f.cboImpuestoFerreteria->findText("IVA 19"));
    emit f.txtMarginal[0]->returnPressed();
    // 100 × 1,19 / 116 = 1,026, shown as 1,03. The division the other way round would give 0,97,
    // so this value also fixes which figure goes on top.
    EXPECT_EQ(f.lblMarginal[0]->text(), "1,03");
    EXPECT_EQ(f.lblMarginal[1]->text(), "Marginal 2"); // only the first follows Enter
    Capturas(GetParam() == "sqlite").guardar(&d, "dlgProducto_ferreteria");

    d.grabar();
    EXPECT_EQ(mensajes.textos().last(), "Registro Correcto");
    EXPECT_EQ(texto("SELECT Categoria FROM PRODUCTOS WHERE NombreProducto = 'TORNILLO'"), "NINGUNO");
    // Here filas gives the value of the column selected, not a number of rows: the article is
    // saved as not counted.
    EXPECT_EQ(filas("SELECT Inventario FROM INSUMOS WHERE nombre = 'TORNILLO'"), 0);
    EXPECT_EQ(filas("SELECT COUNT(*) FROM XX0100 WHERE UPPER(NOMBRE) LIKE 'INVENTARIO%'"), listas);
}

// In retail mode the cost and the three prices are pesos given on the keypad, as the form's other
// prices: "20,000" is refused and the box left as it was; the first price's ratio follows its keypad
// as it follows Enter; what is saved is whole pesos, shown again when the article is opened.
TEST_P(DialogoProducto, InRetailModeTheCostAndPricesAreGivenOnThePesosKeypad)
{
    ModoFuncionamiento = 4;
    struct Restaurar {
        ~Restaurar() { ModoFuncionamiento = 0; }
    } restaurar;
    dlgProducto d;
    d.elegirCategoria = [](QWidget*) { return QStringLiteral("1011"); };
    abrir(d);
    MarcoFerreteria& f = *d.frmFerreteria;
    d.txtNombre->setText("Tornillo");
    // The tax is chosen before the amounts, because the ratio is worked out with it as soon as the
    // first price is given.
    f.cboImpuestoFerreteria->setCurrentIndex(f.cboImpuestoFerreteria->findText("IVA 19"));
    TecladoNumerico teclado;
    teclado.teclas = "20,000";
    DedoTactil::tocar(f.txtPrecioFerreteria);
    EXPECT_EQ(teclado.rechazos, 1);
    EXPECT_EQ(f.txtPrecioFerreteria->text(), "");
    // In the order they are filled in. The cost comes first, since the ratio shown after "Marginal
    // 1" already needs it.
    const struct {
        QLineEdit* caja;
        const char* teclas;
        const char* pregunta;
    } cajas[] = {{f.txtPrecioFerreteria, "1000", "Costo"},
                 {f.txtMarginal[0], "1190", "Marginal 1"},
                 {f.txtMarginal[1], "1500", "Marginal 2"},
                 {f.txtMarginal[2], "2000", "Marginal 3"}};
    for (const auto& c : cajas) {
        SCOPED_TRACE(c.pregunta);
        teclado.teclas = c.teclas;
        DedoTactil::tocar(c.caja);
        EXPECT_EQ(teclado.mensajes.last().texto, c.pregunta);
        EXPECT_EQ(c.caja->text(), c.teclas);
    }
    // Still the single refusal of "20,000": the four amounts were all accepted.
    EXPECT_EQ(teclado.rechazos, 1);
    EXPECT_EQ(f.lblMarginal[0]->text(), "1,00"); // 1.000 with 19 % over 1.190
    EXPECT_EQ(f.lblMarginal[1]->text(), "Marginal 2");

    d.grabar();
    EXPECT_EQ(teclado.textos().last(), "Registro Correcto");
    const QString codigo = texto("SELECT CodigoAB FROM PRODUCTOS WHERE NombreProducto = 'TORNILLO'");
    // The PrecioUnidad column holds the box asked as "Costo", 1000, and not the first price of
    // 1190.
    EXPECT_EQ(numero("SELECT PrecioUnidad FROM PRODUCTOS WHERE CodigoAB = ?", {codigo}), 1000);
    dlgProducto otro;
    otro.codigo = codigo;
    abrir(otro);
    EXPECT_EQ(otro.frmFerreteria->txtPrecioFerreteria->text(), "1000");
    // The cost is cajas[0], so price i is found at i + 1.
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(otro.frmFerreteria->txtMarginal[i]->text(), QString::fromLatin1(cajas[i + 1].teclas));
}

TEST_P(DialogoProducto, ClosingWithUnsavedChangesAsksFirst)
{
    productoCompleto();
    const QString pregunta = QStringLiteral("¿Desea grabar los cambios?");
    // Queries the table at every call, so it gives the price stored at that moment and not the one
    // typed in the box.
    auto precio = [this] { return numero("SELECT PrecioUnidad FROM PRODUCTOS WHERE CodigoAB = '20000001'"); };
    {
        // Nothing changed: Escape closes at once.
        dlgProducto d;
        d.codigo = "20000001";
        abrir(d);
        QTest::keyClick(&d, Qt::Key_Escape);
        EXPECT_FALSE(d.isVisible());
        EXPECT_FALSE(mensajes.textos().contains(pregunta));
    }
    {
        // Changed, and "No": closes unwritten.
        dlgProducto d;
        d.codigo = "20000001";
        abrir(d);
        d.txtPrecio->setText("13000");
        // No answer is queued here, which the fake takes as No.
        QTest::keyClick(&d, Qt::Key_Escape);
        EXPECT_TRUE(mensajes.textos().contains(pregunta));
        EXPECT_FALSE(d.isVisible());
        EXPECT_DOUBLE_EQ(precio(), 12000);
    }
    {
        // Changed, and "Sí": saved, then closed.
        dlgProducto d;
        d.codigo = "20000001";
        abrir(d);
        d.txtPrecio->setText("13000");
        mensajes.respuestas = {true};
        // Leaves through the dialog's own exit, which asks the same question as Escape. This case
        // comes last because it changes the stored price the one before it expects.
        d.salir();
        EXPECT_EQ(d.result(), QDialog::Accepted);
        EXPECT_DOUBLE_EQ(precio(), 13000);
    }
}

TEST_P(DialogoProducto, ACountedItemNeedsAnInventoryList)
{
    dlgProducto d;
    d.elegirCategoria = [](QWidget*) { return QStringLiteral("1011"); };
    abrir(d);
    d.txtNombre->setText("Cerveza");
    d.chkCompro->setChecked(true);
    d.chkCuento->setChecked(true);
    // There has to be a list besides NINGUNO, or choosing position 1 further down would select
    // nothing.
    ASSERT_GT(d.cboListaInventario->count(), 1);
    d.cboListaInventario->setCurrentIndex(0); // NINGUNO
    d.grabar();
    EXPECT_TRUE(d.isVisible());
    EXPECT_TRUE(mensajes.textos().last().startsWith("Elija la Lista inventario")) << mensajes.textos().last().toStdString();
    EXPECT_EQ(filas("SELECT COUNT(*) FROM INSUMOS WHERE nombre = 'CERVEZA'"), 0);

    // The refused save left the dialog usable: choosing a list is all it takes for the second
    // attempt to go through.
    d.cboListaInventario->setCurrentIndex(1);
    d.grabar();
    EXPECT_EQ(mensajes.textos().last(), "Registro Correcto");
    EXPECT_EQ(filas("SELECT COUNT(*) FROM INSUMOS WHERE nombre = 'CERVEZA' AND Inventario = 1"), 1);
}

// The tests above take the engine as their parameter, and run once for each engine given here.
INSTANCIAR_POR_MOTOR(DialogoProducto);

} // namespace
