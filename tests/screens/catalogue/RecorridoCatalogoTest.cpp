/*
 * Walks the catalogue from the start screen as the administrator: logs in, opens screens through
 * menus or captions, presses their buttons and checks both the screens and the stored rows. The
 * fixture adds items, a product and a customer to what the start screen's own fixture prepares.
 * Modal dialogs hold the calling test inside their own event loop, so the tests arm a timer before
 * the press that opens one; its handler works the dialog and closes it, and only then does the
 * test go on. Pictures are taken along the way.
 */
#include "users/PruebaInicio.h"

#include "screens/catalogue/PantallaCatalogo.h"
#include "screens/catalogue/dlgAddListaPrecios.h"
#include "screens/catalogue/dlgProducto.h"
#include "screens/catalogue/frmListaPrecios.h"
#include "screens/catalogue/frmRz.h"
#include "screens/purchases/DialogCyG.h"
#include "support/Capturas.h"
#include "support/LibroPrueba.h"
#include "support/SelectorArchivoFalso.h"
#include "ui/grid/FlexGridReport.h"
#include "ui/grid/TextSearch.h"
#include "ui/touch/BtnGeneral.h"
#include "ui/touch/TextValidador.h"

#include <QApplication>
#include <QLineEdit>
#include <QCheckBox>
#include <QRadioButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>

// The administrator's way through the catalogue screens, from the start screen. Pictures are
// written for a person to look at when BRIVANTA_CAPTURAS names a folder.
namespace
{

// Adds the catalogue's data and the helpers for pressing buttons to the start screen fixture. The
// helpers use what they find by name without a check, so a renamed button ends in a null pointer
// and not in a failed expectation.
class RecorridoCatalogo : public PruebaInicio
{
protected:
    void SetUp() override
    {
        PruebaInicio::SetUp();
        // The burger starts at cost 0 while meat costs 20 and bread 400, so the recipe test can
        // tell its computed cost from the stored one.
        conn().comando(
            "INSERT INTO INSUMOS (codigo, nombre, Inventario, cantidad, Costo, CostoEstimado, Padre, "
            "Categoria, medida, EsProducto) VALUES "
            "('10110001', 'CARNE DE RES', 1, 1, 20, 22, '10110001', 'Materia Prima', 'GRAMOS', 0), "
            "('10110002', 'PAN', 1, 1, 400, 450, '10110002', 'Materia Prima', 'Unidad', 0), "
            "('20000001', 'HAMBURGUESA', 1, 1, 0, 0, '20000001', 'Producto Terminado', 'UNIDAD', 1)");
        // The same code as the item 20000001: one thing kept both as an item with a cost and as a
        // product with a price.
        conn().comando(
            "INSERT INTO PRODUCTOS (CodigoAB, NombreProducto, PrecioUnidad, Categoria, Negocio, ImpX, "
            "Bloquear, ImpVr) VALUES ('20000001', 'HAMBURGUESA', 18000, 'PLATOS', 'COCINA', 1, 0, 0)");
        // Its document 800123 is the one in the first row of the workbook that the price list test
        // imports.
        conn().comando("INSERT INTO TERCEROS (idTercero, IdDocumento, nombre, proveedor) VALUES "
                       "(900, '800123', 'CLINICA DEL NORTE', 0)");
    }
    void guardar(QWidget* w, const char* nombre) { capturas.guardar(w, QString::fromLatin1(nombre)); }
    static void pulsarBoton(QWidget* ventana, const char* nombre)
    {
        // The named BtnGeneral is a container; the click has to land on the BotonTactil inside it.
        QTest::mouseClick(ventana->findChild<BtnGeneral*>(nombre)->findChild<BotonTactil*>(), Qt::LeftButton);
    }
    // Presses the picker's button with that caption (the buttons of the level left may still wait
    // for deletion, so only a visible one counts).
    static bool elegir(QWidget* selector, const QString& caption)
    {
        // Lets the picker show the buttons of its current level before they are searched. Events
        // run during this wait, the timer of the calling test included.
        QTest::qWait(20);
        for (BotonTactil* b :
             selector->findChild<MatrizBotones*>("MatrizBotones1")->findChildren<BotonTactil*>())
            if (b->isVisible() && b->text() == caption) {
                QTest::mouseClick(b, Qt::LeftButton);
                // Leaves at once, because the click may change the level and the list being walked
                // would then hold buttons due for deletion.
                return true;
            }
        // False when no visible button has the caption; callers chain the calls with && so that a
        // failed level ends the walk.
        return false;
    }
    // True for the sqlite run only, so the other runs don't write the same pictures again.
    Capturas capturas{GetParam() == "sqlite"};
};

TEST_P(RecorridoCatalogo, TheProductListOpensFromTheMenuAndItsNewProductOpensTheEditor)
{
    Frmmesero& f = inicio();
    teclear(kAdministrador);
    pulsar("frmBotones", "Productos");
    pulsar("frmSubMenu", "Lista Productos");
    auto* lista = qobject_cast<frmInsumos*>(f.pantallaAbierta("frmInsumos"));
    ASSERT_NE(lista, nullptr);
    QTest::qWait(50);
    QStringList nombres;
    // Row 0 holds the headings, and column 1 the name.
    for (int r = 1; r < lista->grid()->rows(); ++r)
        nombres << lista->grid()->TextMatrix(r, 1);
    EXPECT_TRUE(nombres.contains("HAMBURGUESA"));
    EXPECT_TRUE(nombres.contains("PAN"));
    guardar(lista, "recorrido_lista_productos");

    // The editor of a new product opens on its fields; "Clasificación" walks the classification
    // picker, and closing the picker without a choice leaves the editor open.
    QStringList vistas;
    QString clasificacion;
    // Guards the handler against itself: elegir and the picture may run events, and a tick in the
    // middle would otherwise start a second pass over the same dialog.
    bool ocupado = false;
    QTimer reloj;
    reloj.setInterval(50);
    // The size of vistas is the step reached: 0 waits for the editor, 1 for the picker, 2 for the
    // editor again. A tick that finds another dialog on top than the step expects does nothing and
    // leaves it to a later one.
    QObject::connect(&reloj, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (ocupado || !modal)
            return;
        ocupado = true;
        auto* editor = qobject_cast<dlgProducto*>(modal);
        if (editor && (vistas.isEmpty() || vistas.size() == 2)) {
            vistas << modal->objectName();
            guardar(modal, vistas.size() == 1 ? "recorrido_nuevo_producto_editor" : "recorrido_nuevo_producto_elegido");
            if (vistas.size() == 1) {
                // Posted and not called directly: the picker is modal, so a direct call would stay
                // inside this handler with ocupado still set, and no tick could ever work the
                // picker.
                QTimer::singleShot(0, editor, [editor] { editor->elegirClasificacion(); });
            } else {
                clasificacion = editor->codigo;
                // Closes the editor without saving, which lets the press that opened it return.
                editor->reject();
            }
        } else if (modal->objectName() == "DialogCategoriasInsumos" && vistas.size() == 1) {
            vistas << modal->objectName();
            guardar(modal, "recorrido_nuevo_producto_categoria");
            // Three levels down, ALIMENTOS, CARNES, RES; the chosen classification reaches the
            // editor as "1011".
            elegir(modal, "ALIMENTOS") && elegir(modal, "CARNES") && elegir(modal, "RES");
        }
        ocupado = false;
    });
    reloj.start();
    // Does not return until the editor has closed; the timer does all the work in between and has
    // to be running by now.
    pulsarBoton(lista, "cmdNuevoProducto");
    reloj.stop();
    EXPECT_EQ(vistas, (QStringList{"dlgProducto", "DialogCategoriasInsumos", "dlgProducto"}));
    EXPECT_EQ(clasificacion, "1011");
    lista->close();
}

// "Nuevo Insumo" of the purchase screen opens the product editor, and what it saves can be bought at
// once on the same purchase.
TEST_P(RecorridoCatalogo, ANewIngredientFromThePurchaseScreenIsOfferedInThePurchase)
{
    Frmmesero& f = inicio();
    teclear(kAdministrador);
    pulsar("frmBotones", "Productos");
    pulsar("frmSubMenu", "Compras y Gastos");
    // The purchase screen stays open through the whole test, so the ingredient offered at the end
    // has reached a screen opened before it existed.
    auto* compra = qobject_cast<DialogCyG*>(f.pantallaAbierta("DialogCyG"));
    ASSERT_NE(compra, nullptr);

    QStringList vistas;
    bool ocupado = false;
    QTimer reloj;
    reloj.setInterval(50);
    QObject::connect(&reloj, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (ocupado || !modal)
            return;
        ocupado = true;
        // Acts on the editor once only: after the first visit vistas is no longer empty, and later
        // ticks wait for the picker.
        if (auto* editor = qobject_cast<dlgProducto*>(modal); editor && vistas.isEmpty()) {
            vistas << modal->objectName();
            editor->txtNombre->setText("Mango");
            editor->chkCompro->setChecked(true);
            // The first new item has no classification yet: the save asks for it.
            QTimer::singleShot(0, editor, [editor] { editor->grabar(); });
        } else if (modal->objectName() == "DialogCategoriasInsumos" && vistas.size() == 1) {
            vistas << modal->objectName();
            // The choice lets the waiting save finish; the editor then closes by itself, so this
            // handler never has to reject it.
            elegir(modal, "ALIMENTOS") && elegir(modal, "CARNES") && elegir(modal, "RES");
        }
        ocupado = false;
    });
    reloj.start();
    pulsarBoton(compra, "CommandRegistrarInsumo");
    reloj.stop();
    EXPECT_EQ(vistas, (QStringList{"dlgProducto", "DialogCategoriasInsumos"}));
    EXPECT_EQ(mensajes.textos(), QStringList{"Registro Correcto"});
    // Typed as "Mango" and found as "MANGO": the save stores the name in capitals, and exactly
    // once.
    EXPECT_EQ(conn().Query("SELECT COUNT(*) FROM INSUMOS WHERE nombre = 'MANGO'").Fields(0).toInt(), 1);

    // A purchase from a supplier: the empty entry row offers the new ingredient by its name.
    conn().comando("INSERT INTO TERCEROS (idTercero, IdDocumento, nombre, proveedor) VALUES "
                   "(901, '900555', 'FRUVER', 1)");
    QTest::mouseClick(compra->findChild<QRadioButton*>("OptionEspecie_2"), Qt::LeftButton);
    QStringList proveedor{"901", "", "", "PROVEEDOR"};
    // Sends the signal a chosen search result would send, with the supplier's id 901 first, in
    // place of typing and picking one.
    emit compra->findChild<TextSearch*>("txtProveedor")->SelectOption(proveedor);
    auto* factura = compra->findChild<TextValidador*>("TextIdFactura");
    factura->setText("F-7");
    // Return goes to the inner line edit, as from a keyboard; the ingredient search has to be
    // visible after it.
    QTest::keyClick(factura->TextPrincipal(), Qt::Key_Return);
    auto* insumo = compra->findChild<TextSearch*>("txtInsumo");
    ASSERT_TRUE(insumo->isVisible());
    // A filter interval of 1 keeps the wait for results short.
    insumo->setIntervaloFiltro(1);
    QTest::keyClicks(insumo->findChild<QLineEdit*>("TextBuscar"), "MAN");
    // The filter runs on its timer: on a loaded machine it may take longer than a pause.
    QTest::qWaitFor([insumo] { return insumo->NumeroResultados() >= 1; }, 20000);
    // Stops here when nothing was found, because reading result 0 below needs at least one.
    ASSERT_GE(insumo->NumeroResultados(), 1);
    EXPECT_EQ(insumo->valor(0).value(1), "MANGO");
    compra->close();
}

TEST_P(RecorridoCatalogo, RecipesOpenThroughTheirCaptionAndSaveALine)
{
    Frmmesero& f = inicio();
    teclear(kAdministrador);
    // Enters by the option's caption alone, without pressing through the menus as the other tests
    // do.
    f.EntrarOpcion("Recetas");
    auto* rz = qobject_cast<frmRz*>(f.pantallaAbierta("frmRz"));
    ASSERT_NE(rz, nullptr);
    rz->resize(1024, 700);
    guardar(rz, "recorrido_recetas_vacio");
    rz->elegirItem("20000001");
    // With no lines stored, row 0 is the entry row; once the first quantity is confirmed the entry
    // row is row 1.
    rz->clicCelda(0, frmRz::Insumo);
    rz->elegirInsumo("10110001");
    rz->txtPivote->setText("150");
    QTest::keyClick(rz->txtPivote, Qt::Key_Return);
    rz->clicCelda(1, frmRz::Insumo);
    rz->elegirInsumo("10110002");
    rz->txtPivote->setText("1");
    QTest::keyClick(rz->txtPivote, Qt::Key_Return);
    guardar(rz, "recorrido_recetas_lineas");
    pulsarBoton(rz, "bntGrabar");
    EXPECT_EQ(conn()
                  .Query("SELECT COUNT(*) FROM RZS WHERE IdProducto = '20000001' AND tipo = 'FIJO'")
                  .Fields(0)
                  .toInt(),
              2);
    // 150 x 20 + 1 x 400 = 3400, priced by the save pressed on the screen.
    EXPECT_EQ(conn().Query("SELECT Costo FROM INSUMOS WHERE codigo = '20000001'").numero("Costo"), 3400);
    guardar(rz, "recorrido_recetas_guardada");
}

TEST_P(RecorridoCatalogo, PriceListsImportAWorkbookAndOpenAList)
{
    QTemporaryDir carpeta;
    SelectorArchivoFalso selector;
    selector.respuesta = carpeta.filePath("convenios.xlsx");
    // Five columns describe the customer and each further heading names a product, so 16000 is the
    // burger's price for the first customer. The file has to exist before the import is pressed,
    // as the fake selector just returns its path.
    ASSERT_TRUE(escribirLibroPrueba(
        selector.respuesta, {"Documento", "nombre", "Ciudad", "Contacto", "Nota", "HAMBURGUESA", "Limonada"},
        {{800123, "Clinica del Norte", "Bogota", "", "", 16000, 4000},
         {900555, "Colegio San Jose", "Chia", "", "", 15500, 3800}}));
    Frmmesero& f = inicio();
    teclear(kAdministrador);
    pulsar("frmBotones", "Productos");
    pulsar("frmSubMenu", "Lista de Precios");
    auto* listas = qobject_cast<frmListaPrecios*>(f.pantallaAbierta("frmListaPrecios"));
    ASSERT_NE(listas, nullptr);
    listas->resize(1024, 700);
    pulsarBoton(listas, "cmdImportar");
    EXPECT_TRUE(mensajes.textos().contains("Importacion terminada"));
    // The heading and one row for each of the two customers.
    ASSERT_EQ(listas->grid()->rows(), 3);
    guardar(listas, "recorrido_listas_importadas");

    QStringList lineas;
    // Queued before abrirFila, which stays inside the modal editor; the shot fires in that
    // editor's event loop.
    QTimer::singleShot(0, [&] {
        auto* editor = qobject_cast<dlgAddListaPrecios*>(QApplication::activeModalWidget());
        // Without the editor nothing is collected, and the comparison after the call fails on an
        // empty list.
        if (!editor)
            return;
        for (int r = 0; r < editor->msgListaPrecios->rowCount(); ++r)
            lineas << editor->msgListaPrecios->item(r, 0)->text() + "=" +
                          editor->msgListaPrecios->item(r, 1)->text();
        guardar(editor, "recorrido_convenio");
        // Lets abrirFila return; until then the lambda's references to the local variables stay
        // valid.
        editor->reject();
    });
    listas->abrirFila(1);
    // "Limonada" in the workbook is shown as "LIMONADA", and the prices are written without
    // thousands separators.
    EXPECT_EQ(lineas, (QStringList{"HAMBURGUESA=16000", "LIMONADA=4000"}));
}

INSTANCIAR_POR_MOTOR(RecorridoCatalogo);

} // namespace
