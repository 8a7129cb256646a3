/*
 * Drives the forms that turn ingredients into products and add new ones, then reads the tables
 * back with SQL, so a test passes on what was stored as well as on what is shown. Most steps go
 * through a form's own methods and widgets, while a few call its model directly to reach checks
 * without the screen. Messages are recorded and answered by the fixture, and the file chooser and
 * the desktop are replaced, so no test waits for a person. Message lists are often compared whole,
 * so an extra message fails a test just as a missing one does.
 */
#include "catalogue/PruebaCatalogo.h"

#include "screens/catalogue/DialogAdProducto.h"
#include "screens/catalogue/frmAdProductoMercado.h"
#include "support/Capturas.h"
#include "support/EscritorioFalso.h"
#include "support/SelectorArchivoFalso.h"
#include "ui/drawing/LienzoPersistente.h"
#include "ui/grid/TextSearch.h"
#include "ui/touch/BtnGeneral.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

namespace
{

class AgregarProductoTest : public PruebaCatalogo
{
protected:
    void SetUp() override
    {
        PruebaCatalogo::SetUp();
        NombreEstablecimiento = "ASADERO";
    }
    // Opens the price box over a row, fills it and confirms by direct calls. No key event takes
    // part, so what Enter does in the box has to be tested with QTest keys instead.
    void nivel(DialogAdProducto& d, int fila, const QString& texto)
    {
        d.editarNivel(fila);
        d.txtListaPrecio->setText(texto);
        d.aceptarNivel();
    }
    // Returns Precio1 to Precio9 in column order, so list index n belongs to grid row n: Precio1
    // is index 0, the "Domingo" row.
    QList<double> niveles(const QString& codigo)
    {
        Recordset rs = conn().Query("SELECT * FROM PRODUCTOS WHERE CodigoAB = ?", {codigo});
        QList<double> r;
        for (int i = 1; i <= 9; ++i)
            r << rs.numero(QString("Precio%1").arg(i));
        return r;
    }

    // Pictures and workbooks are written here; the folder and its contents go when the fixture is
    // destroyed.
    QTemporaryDir carpeta;
    // The path in respuesta is what the form receives as the chosen file, so it must be set before
    // elegirImagen() or exportar() is called.
    SelectorArchivoFalso selector;
    // Keeps the paths the form asks the desktop to open instead of starting another program.
    EscritorioFalso escritorio;
};

TEST_P(AgregarProductoTest, AnIngredientBecomesAProductWithNineWeekdayLevels)
{
    // Only the ingredient is created. With no PRODUCTOS row for this code, the form offers to save
    // and not to modify or delete.
    insumo("10010005", "ARROZ CON POLLO", 1, 1, 0, "", "Producto Terminado");
    DialogAdProducto d;
    d.show();
    EXPECT_FALSE(d.FrameRegistro->isVisible());
    d.tomarFila("10010005");
    // Not yet a product: only "Guardar".
    EXPECT_TRUE(d.cmdGrabar->isVisible());
    EXPECT_FALSE(d.cmdModificar->isVisible());
    EXPECT_FALSE(d.CommandEliminar->isVisible());
    EXPECT_EQ(d.msgListaPrecios->rowCount(), 9);
    EXPECT_EQ(d.msgListaPrecios->item(0, 0)->text(), "Domingo");
    d.txtPrecio->setText("15000");
    d.ComboNegocio->setEditText("cocina");
    nivel(d, 0, "14.000");
    nivel(d, 8, "abc"); // not a number: told, the box stays and the cell keeps its price
    EXPECT_TRUE(d.txtListaPrecio->isVisible());
    EXPECT_EQ(d.msgListaPrecios->item(8, 1)->text(), "0");
    // The list holds this one message, which also shows that "14.000" on row 0 was accepted
    // without complaint.
    EXPECT_EQ(mensajes.textos(), QStringList{QString::fromUtf8(
                                     "\"abc\" no es un valor válido. Escríbalo con cifras, por ejemplo 12.000,50")});
    // Emptied so that the comparison after the save sees the messages of the save alone.
    mensajes.mensajes.clear();
    // The box is still open on row 8 with the refused text. Moving on to row 7 must not carry that
    // text into any price.
    nivel(d, 7, "12.500"); // thousands as written
    Capturas(GetParam() == "sqlite").guardar(&d, "DialogAdProducto");
    d.grabar();
    EXPECT_EQ(mensajes.textos(), QStringList{"El Registro se Hizo Correctamente"});
    EXPECT_EQ(valor("SELECT NombreProducto FROM PRODUCTOS WHERE CodigoAB = '10010005'"), "ARROZ CON POLLO");
    EXPECT_EQ(valor("SELECT Negocio FROM PRODUCTOS WHERE CodigoAB = '10010005'"), "COCINA");
    // Traced by index: "14.000" on row 0 gives 14000, "12.500" on row 7 gives 12500 and not 12.5,
    // and the refused "abc" leaves index 8 at 0.
    EXPECT_EQ(niveles("10010005"), (QList<double>{14000, 0, 0, 0, 0, 0, 0, 12500, 0}));
    EXPECT_FALSE(d.FrameRegistro->isVisible());
}

// Enter confirms a price typed into a weekday cell and nothing else: before, it also pressed
// "Aceptar", which emptied the levels, and the save then made the ingredient a second time.
TEST_P(AgregarProductoTest, EnterInAWeekdayCellKeepsTheFormAndOneProductIsSaved)
{
    DialogAdProducto d;
    // Replaces the classification chooser with a fixed code and name, so clasificar() returns at
    // once instead of waiting for a choice.
    d.elegirClasificacion = [](QWidget*) { return QStringList{"1001", "FRUTAS"}; };
    d.show();
    d.txtNombreProducto->setText("MANGO");
    // A real click on "Aceptar", the button that Enter must not press later. The form is shown
    // first because isVisible() is false for children of a hidden window.
    QTest::mouseClick(d.findChild<QAbstractButton*>("cmdAceptar"), Qt::LeftButton);
    ASSERT_TRUE(d.FrameRegistro->isVisible());
    d.clasificar();
    d.txtPrecio->setText("4000");
    d.ComboNegocio->setEditText("BAR");
    // Nine different prices, so one written to the wrong row or column cannot pass unnoticed.
    const QStringList precios{"4100", "4200", "4300", "4400", "4500", "4600", "4700", "5000", "5500"};
    for (int fila = 0; fila < 9; ++fila) {
        d.editarNivel(fila);
        // keyClicks() inserts at the cursor, so anything the box already holds has to go before
        // typing.
        d.txtListaPrecio->clear();
        QTest::keyClicks(d.txtListaPrecio, precios[fila]);
        // Sends a true key event, the path on which Enter could also reach a button of the dialog.
        QTest::keyClick(d.txtListaPrecio, Qt::Key_Return);
        ASSERT_FALSE(d.txtListaPrecio->isVisible()) << fila;
        // An emptied form would lose this name. Checking on each turn, with the row streamed into
        // the failure, shows which Enter did it.
        ASSERT_EQ(d.TextNombreReg->text(), "MANGO") << fila;
        ASSERT_EQ(d.msgListaPrecios->item(fila, 1)->text(), precios[fila]) << fila;
    }
    EXPECT_TRUE(mensajes.mensajes.isEmpty()) << mensajes.textos().join("|").toStdString();
    d.grabar();
    EXPECT_EQ(mensajes.textos(), QStringList{"El Registro se Hizo Correctamente"});
    EXPECT_EQ(filas("SELECT COUNT(*) FROM INSUMOS WHERE nombre = 'MANGO'"), 1);
    EXPECT_EQ(filas("SELECT COUNT(*) FROM PRODUCTOS WHERE NombreProducto = 'MANGO'"), 1);
    // The save assigns the code of a new product, so it is looked up by name rather than assumed.
    const QString codigo = valor("SELECT CodigoAB FROM PRODUCTOS WHERE NombreProducto = 'MANGO'");
    EXPECT_EQ(niveles(codigo), (QList<double>{4100, 4200, 4300, 4400, 4500, 4600, 4700, 5000, 5500}));
}

// Each case passes the checks before the one it names, and the exact message list proves that the
// save stops at the first failure. The order is name, classification, price, business.
TEST_P(AgregarProductoTest, SaveChecksComeInOrder)
{
    // One dialog serves all the cases and is never shown. The classification lives in the model
    // between calls, so the loop sets it every time; 0 means none chosen.
    DialogAdProducto d;
    const struct {
        const char* busqueda;
        int clasificacion;
        const char* precio;
        const char* negocio;
        const char* mensaje;
    } casos[] = {
        {"", 1001, "1", "BAR", "Debe escribir un nombre de producto"},
        {"JUGO", 0, "1", "BAR", "Debe seleccionar un codigo de producto"},
        {"JUGO", 1001, "0", "BAR", "Debe escribir un precio de producto"},
        {"JUGO", 1001, "x", "BAR", "Debe escribir un precio de producto"},
        {"JUGO", 1001, "-5", "Seleccione Uno", "Debe escribir un nombre de negocio"},
    };
    // In the last case "-5" is not what stops the save: the combo's prompt "Seleccione Uno" counts
    // as no business chosen.
    for (const auto& c : casos) {
        mensajes.mensajes.clear();
        d.modelo().clasificacion = c.clasificacion;
        AdProductoModelo::Entradas e;
        e.busqueda = c.busqueda;
        e.precio = c.precio;
        e.negocio = c.negocio;
        EXPECT_FALSE(d.modelo().grabar(e));
        EXPECT_EQ(mensajes.textos(), QStringList{c.mensaje}) << c.busqueda << c.precio;
    }
    EXPECT_EQ(filas("SELECT COUNT(*) FROM PRODUCTOS"), 0);
}

// The product's picture fills its box as far as it fits without distortion, centred: a picture
// twice as wide as high leaves equal empty bands above and below it.
TEST_P(AgregarProductoTest, ThePictureIsPaintedFittedAndCentredInItsBox)
{
    producto("10010001", "SOPA", 8000, "PLATOS");
    // Twice as wide as high, so the width of the box limits the scaling and the painted height is
    // half that width.
    QImage foto(40, 20, QImage::Format_RGB32);
    foto.fill(Qt::blue);
    selector.respuesta = carpeta.filePath("ancha.png");
    ASSERT_TRUE(foto.save(selector.respuesta));
    DialogAdProducto d;
    d.show();
    d.tomarFila("10010001");
    d.elegirImagen();
    const LienzoPersistente* lienzo = LienzoPersistente::existente(d.Picture1);
    ASSERT_NE(lienzo, nullptr);
    const QImage pintada = lienzo->imagen();
    const QSize caja = d.Picture1->size();
    // Height of one empty band. In a box of 100 by 100 the picture is painted 100 by 50, which
    // leaves (100 - 50) / 2 = 25 above and below.
    const int banda = (caja.height() - caja.width() / 2) / 2;
    // The samples below are taken at half a band, so a band of almost no height would put them on
    // the picture's edge.
    ASSERT_GT(banda, 2);
    EXPECT_EQ(pintada.pixelColor(caja.width() / 2, caja.height() / 2), QColor(Qt::blue));
    // Alpha 0 means nothing was painted there. A stretched picture would make this point blue, and
    // one aligned to the top would too.
    EXPECT_EQ(pintada.pixelColor(caja.width() / 2, banda / 2).alpha(), 0);
    EXPECT_EQ(pintada.pixelColor(caja.width() / 2, caja.height() - 1 - banda / 2).alpha(), 0);
    // Another product without a picture clears the box.
    insumo("10010005", "ARROZ", 1, 1, 0, "", "Producto Terminado");
    // The same canvas is read again afterwards, since the earlier QImage is a separate value that
    // does not follow later painting.
    d.tomarFila("10010005");
    EXPECT_EQ(lienzo->imagen().pixelColor(caja.width() / 2, caja.height() / 2).alpha(), 0);
}

TEST_P(AgregarProductoTest, ModifyKeepsTheStoredPictureAfterAnExportAndRefusesANegativePrice)
{
    producto("10010001", "SOPA", 8000, "PLATOS");
    QImage foto(4, 4, QImage::Format_RGB32);
    foto.fill(Qt::red);
    const QString rutaFoto = carpeta.filePath("foto.png");
    ASSERT_TRUE(foto.save(rutaFoto));
    DialogAdProducto d;
    d.show();
    d.tomarFila("10010001");
    EXPECT_TRUE(d.cmdModificar->isVisible());
    EXPECT_TRUE(d.CommandEliminar->isEnabled());
    selector.respuesta = rutaFoto;
    d.elegirImagen();
    d.txtPrecio->setText("8500");
    d.modificar();
    EXPECT_EQ(mensajes.textos().last(), "El Registro se Hizo Correctamente");
    // This is the only product in the table, so the query needs no condition. The bytes are kept
    // to compare with the column after the second change.
    const QByteArray guardada = conn().Query("SELECT Imagen FROM PRODUCTOS").Fields(0).toByteArray();
    EXPECT_FALSE(guardada.isEmpty());

    // An export chooses a workbook in the file dialog; the next change keeps the stored picture.
    selector.respuesta = carpeta.filePath("lista.xlsx");
    d.exportar();
    EXPECT_EQ(mensajes.textos().last(), "Datos totalmente exportados");
    EXPECT_EQ(escritorio.abiertos, QStringList{selector.respuesta});
    d.modelo().rutaImagen.clear(); // a new opening of the dialog
    // Loads the product again with no picture chosen, the state in which a change must leave the
    // Imagen column alone.
    d.tomarFila("10010001");
    d.txtPrecio->setText("-1");
    d.modificar();
    EXPECT_EQ(mensajes.textos().last(), "Debe escribir un precio de producto");
    // Reloading the row drops the refused "-1", so the next change starts from stored values.
    d.tomarFila("10010001");
    d.txtPrecio->setText("9000");
    d.modificar();
    EXPECT_EQ(conn().Query("SELECT PrecioUnidad FROM PRODUCTOS").numero("PrecioUnidad"), 9000);
    // The new price shows that the change was really written, so equal bytes mean the picture
    // survived an update and not a refusal.
    EXPECT_EQ(conn().Query("SELECT Imagen FROM PRODUCTOS").Fields(0).toByteArray(), guardada);
}

TEST_P(AgregarProductoTest, DeletionAsksTwiceAndRespectsTodaysUse)
{
    producto("10010001", "SOPA", 8000, "PLATOS");
    // The ingredient has the same code as the product, which gives the second question something
    // to keep.
    insumo("10010001", "SOPA");
    producto("10010002", "JUGO", 3000, "BEBIDAS");
    // A pending order line is what puts product 10010002 in use.
    conn().comando(
        "INSERT INTO Comandas (CodigoAB, idMesa, NombreProducto, Cantidad, Valor, Estado, Concepto) "
        "VALUES ('10010002', '1', 'JUGO', -1, 3000, 'Pendiente', 'Ventas')");
    DialogAdProducto d;
    d.tomarFila("10010002");
    EXPECT_FALSE(d.CommandEliminar->isEnabled());
    // Calls the model past the disabled button, proving that the refusal does not depend on the
    // button's state.
    d.modelo().eliminar(d.entradas());
    EXPECT_EQ(mensajes.textos(), QStringList{"El producto esta en uso, no lo puede eliminar"});

    mensajes.mensajes.clear();
    d.tomarFila("10010001");
    d.ComboNegocio->setEditText("COCINA");
    // Answers are used in the order of the questions, so a new question placed before these would
    // shift them.
    mensajes.respuestas = {true, false}; // yes, delete; no, keep the ingredient
    d.eliminar();
    EXPECT_EQ(mensajes.textos(), (QStringList{"Esta seguro que quiere eliminar el producto",
                                              "¿Desea tambien, eliminar el producto de la lista de Insumos?",
                                              "La Eliminacion se Hizo Correctamente"}));
    EXPECT_EQ(filas("SELECT COUNT(*) FROM PRODUCTOS WHERE CodigoAB = '10010001'"), 0);
    EXPECT_EQ(filas("SELECT COUNT(*) FROM INSUMOS WHERE codigo = '10010001'"), 1);
}

TEST_P(AgregarProductoTest, RetailFormChecksInOrderAndStoresUnderTheLastGroupPressed)
{
    // Clears the existing two-character groups, so the buttons are exactly the two inserted next,
    // in code order.
    conn().comando("DELETE FROM PUAB WHERE LENGTH(Codigo) = 2");
    conn().comando("INSERT INTO PUAB (Codigo, Nombre) VALUES ('10', 'ASEO'), ('20', 'GRANOS')");
    frmAdProductoMercado f;
    f.show();
    f.activateWindow();
    f.LimpiarFormulario();
    ASSERT_EQ(f.chkCodigoAB.size(), 2);
    EXPECT_EQ(f.chkCodigoAB[1]->text(), "GRANOS");
    Capturas(GetParam() == "sqlite").guardar(&f, "frmAdProductoMercado");

    // Three saves, each made after mending only the fault reported before, so each gets one check
    // further.
    f.grabar();
    f.txtNombreProducto->setText("Lentejas");
    f.grabar();
    f.chkCodigoAB[0]->click();
    f.chkCodigoAB[1]->click();
    // Group "10" was pressed first and "20" second; the code starts with 20, so the last press
    // replaces the first instead of adding to it.
    EXPECT_EQ(f.modelo().codigoElegido, "2011");
    f.grabar(); // the price starts at 0
    EXPECT_EQ(mensajes.textos(),
              (QStringList{"Debe escribir un nombre de producto", "Debe seleccionar un codigo de producto",
                           "Debe escribir un precio de producto"}));

    f.txtPrecio->setText("4500");
    f.grabar();
    EXPECT_EQ(mensajes.textos().last(), "El Registro se Hizo Correctamente");
    // The name comes back in capitals. LIKE leaves open any digits the save adds after "2011".
    EXPECT_EQ(valor("SELECT NombreProducto FROM PRODUCTOS WHERE CodigoAB LIKE '2011%'"), "LENTEJAS");
    EXPECT_EQ(valor("SELECT ImpX FROM PRODUCTOS WHERE CodigoAB LIKE '2011%'"), "0");
}

TEST_P(AgregarProductoTest, RetailFormWithAnotherPrefixLengthRefusesASecondProductOfAGroup)
{
    LongitudPrefijoInventario = 6;
    conn().comando("DELETE FROM PUAB WHERE LENGTH(Codigo) = 2");
    conn().comando("INSERT INTO PUAB (Codigo, Nombre) VALUES ('10', 'ASEO')");
    // The model works without its form, but the groups must be read before one can be chosen by
    // index.
    ProductoMercadoModelo m;
    m.leerGrupos();
    m.elegirGrupo(0);
    EXPECT_TRUE(m.grabar("Jabon", "2000", ""));
    // Counted after the first save, so ingredients already in the table do not matter and any row
    // left by the refused save would show.
    const int antes = filas("SELECT COUNT(*) FROM INSUMOS");
    EXPECT_FALSE(m.grabar("Cloro", "3000", ""));
    EXPECT_EQ(mensajes.textos().last(), "Error en el registro");
    EXPECT_EQ(filas("SELECT COUNT(*) FROM PRODUCTOS"), 1);
    EXPECT_EQ(filas("SELECT COUNT(*) FROM INSUMOS"), antes);
    // The second product would fall on the same code, 1011, so the first name must still be there.
    EXPECT_EQ(valor("SELECT nombre FROM INSUMOS WHERE codigo = '1011'"), "JABON");
}

INSTANCIAR_POR_MOTOR(AgregarProductoTest);

} // namespace
