#include "inventory/PruebaInventario.h"

#include "screens/inventory/DialogAdInvt.h"
#include "spreadsheets/LectorZip.h"
#include "support/EscritorioFalso.h"
#include "support/SelectorArchivoFalso.h"
#include "ui/grid/TextSearch.h"
#include "ui/touch/BtnGeneral.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>

namespace
{

// The screen with the category picker answered as the user would.
class DialogAdInvtPrueba : public DialogAdInvt
{
protected:
    // Returning true means a category was chosen. The code has to exist in PUAB, which the fixture
    // below sees to.
    bool pedirCategoria(QString& codigo, QString& nombre) override
    {
        codigo = "1023";
        nombre = "VINOS";
        return true;
    }
};

class PantallaInsumos : public PruebaInventario
{
protected:
    void SetUp() override
    {
        PruebaInventario::SetUp();
        // The category part of a code is four characters long, which matches 1023; the ingredient
        // codes here add four more digits to it.
        LongitudPrefijoInventario = 4;
        conn().comando("INSERT INTO PUAB (Codigo, Nombre) VALUES ('1023', 'VINOS')");
    }
    // EXPECT is used because the ASSERT macros need a function returning void. Callers use the
    // pointer at once, so the failure naming the missing widget is reported before that.
    template <typename T> T* hijo(QWidget& w, const char* nombre)
    {
        T* c = w.findChild<T*>(nombre);
        EXPECT_NE(c, nullptr) << nombre;
        return c;
    }
};

TEST_P(PantallaInsumos, ANewIngredientIsNamedCategorisedAndSaved)
{
    DialogAdInvtPrueba d;
    d.show();
    auto* tabs = hijo<QTabWidget>(d, "sstSeleccion");
    // The detail tabs stay hidden until the ingredient has a name and a category. isVisible is
    // also false for children of a window not shown, hence the d.show() above.
    EXPECT_FALSE(tabs->isVisible());
    hijo<TextSearch>(d, "txtNombreProducto")->setText("Vino tinto");
    hijo<QPushButton>(d, "BtnVerificar")->click();
    hijo<QPushButton>(d, "Imagen")->click();
    EXPECT_EQ(hijo<QLineEdit>(d, "TextCategoria")->text(), "1023 VINOS");
    EXPECT_TRUE(tabs->isVisible());

    // Nothing chosen yet: the first check speaks.
    emit hijo<BtnGeneral>(d, "btnGrabar")->Click();
    EXPECT_EQ(mensajes.textos().last(), "Debe elegir una categoria");

    hijo<QComboBox>(d, "cboListaInventario")->setCurrentIndex(1);
    hijo<QComboBox>(d, "cboUnidadMedidida")->setCurrentText("Unidad");
    // The type decides whether the third tab is offered: a product in process has it, and
    // switching to raw material must take it away again.
    hijo<QComboBox>(d, "cboTipo")->setCurrentText("Producto en Proceso");
    EXPECT_TRUE(tabs->isTabVisible(1));
    EXPECT_TRUE(tabs->isTabVisible(2));
    hijo<QComboBox>(d, "cboTipo")->setCurrentText("Materia Prima");
    EXPECT_FALSE(tabs->isTabVisible(2));
    // The stock limits left empty: each box shows the limit an empty one is stored as.
    for (const char* caja : {"txtStockMin", "txtStockMax"}) {
        EXPECT_TRUE(hijo<QLineEdit>(d, caja)->text().isEmpty()) << caja;
        EXPECT_EQ(hijo<QLineEdit>(d, caja)->placeholderText(), "1") << caja;
    }
    emit hijo<BtnGeneral>(d, "btnGrabar")->Click();
    EXPECT_EQ(mensajes.textos().last(), "Registro de insumo Correcto");
    // The new code is the category plus a four-digit number, 1023 and 0001 for its first
    // ingredient. The name typed as "Vino tinto" is stored in capitals.
    EXPECT_EQ(texto("SELECT nombre FROM INSUMOS WHERE codigo = '10230001'"), "VINO TINTO");
    EXPECT_FALSE(tabs->isVisible()); // reset after the save

    // Loaded again, the limits read what the empty boxes showed.
    d.CargarInsumo("10230001");
    for (const char* caja : {"txtStockMin", "txtStockMax"})
        EXPECT_EQ(hijo<QLineEdit>(d, caja)->text(), "1") << caja;
}

// Without any inventory list the list box says so, also after the screen empties itself.
TEST_P(PantallaInsumos, WithoutInventoryListsTheListBoxSaysThereIsNone)
{
    // The lists are removed before the screen is built, so the box finds nothing when it is
    // filled.
    conn().comando("DELETE FROM XX0100 WHERE UPPER(NOMBRE) LIKE 'INVENTARIO%'");
    DialogAdInvtPrueba d;
    d.show();
    auto* listas = hijo<QComboBox>(d, "cboListaInventario");
    EXPECT_EQ(listas->count(), 0);
    // Qt shows a combo box's placeholder only while no entry is current, so the index must stay at
    // -1 for the text to appear.
    EXPECT_EQ(listas->currentIndex(), -1);
    EXPECT_EQ(listas->placeholderText(), "no hay tipo");
    // The unit box, which has entries, still asks for one.
    EXPECT_EQ(hijo<QComboBox>(d, "cboUnidadMedidida")->placeholderText(), "Seleccione Uno");
}

TEST_P(PantallaInsumos, AnIngredientInUseCannotBeDeletedAndAPresentationLeavesAtOnce)
{
    insumo("10230001", "VINO", "", 1, 1, "Materia Prima", "Gramos");
    // The bottle is a presentation of 10230001, named in the third argument. The movement inserted
    // next belongs to that base ingredient, not to the bottle.
    insumo("10230002", "BOTELLA", "10230001", 750, 1, "Materia Prima", "Unidad");
    conn().comando("INSERT INTO MOVINVHOY (ID, Codigo, Concepto, Fecha, Cantidad) VALUES (?, '10230001', "
                   "'Abierto', '2026-03-14', 1)",
                   {DAO_MovInv().TomarIdMovimiento()});
    DialogAdInvtPrueba d;
    d.show();
    QStringList fila{"10230002", "BOTELLA", "False", "Unidad", "Materia Prima", ""};
    // Choosing the presentation in the search loads its base ingredient, which is why the label
    // shows 10230001 and not 10230002.
    emit hijo<TextSearch>(d, "txtNombreProducto")->SelectOption(fila);
    EXPECT_EQ(hijo<QLabel>(d, "LabelCodigo")->text(), "Codigo: 10230001"); // the parent
    EXPECT_FALSE(hijo<BtnGeneral>(d, "btnEliminar")->isEnabled());
    EXPECT_FALSE(hijo<QComboBox>(d, "cboUnidadMedidida")->isEnabled());
    // Emitting the signal bypasses the disabled button, so this checks that the handler itself
    // refuses the deletion as well.
    emit hijo<BtnGeneral>(d, "btnEliminar")->Click();
    EXPECT_EQ(mensajes.textos().last(), "No se puede eliminar, el insumo se encuentra en uso ");
    EXPECT_EQ(filas("SELECT COUNT(*) FROM INSUMOS"), 2);

    d.CargarInsumo("10230001");
    auto* rejilla = hijo<QTableWidget>(d, "msghTablaPresentacion");
    // The two rows are the bottle and one empty row at the end.
    ASSERT_EQ(rejilla->rowCount(), 2);
    // The answer to the confirmation has to be queued before the click, because the question is
    // asked while the click is handled.
    mensajes.respuestas << true;
    // Column 4 of a presentation's row deletes it immediately, without saving the ingredient. The
    // empty row then moves up to row 0.
    emit rejilla->cellClicked(0, 4);
    EXPECT_EQ(filas("SELECT COUNT(*) FROM INSUMOS"), 1);
    EXPECT_EQ(rejilla->rowCount(), 1);
    emit rejilla->cellClicked(0, 4); // the empty row: nothing stored is touched
    EXPECT_EQ(filas("SELECT COUNT(*) FROM INSUMOS"), 1);
}

TEST_P(PantallaInsumos, TheListIsExportedOnlyToAChosenFile)
{
    // The base ingredient is stored here with its own code as parent. The bottle has the same
    // parent but another code, and that keeps it out of the list.
    insumo("10230001", "VINO TINTO", "10230001", 1, 1, "Materia Prima", "Gramos");
    insumo("10230002", "BOTELLA", "10230001", 750, 1, "Materia Prima", "Unidad");
    SelectorArchivoFalso selector;
    EscritorioFalso escritorio;
    DialogAdInvtPrueba d;
    d.show();

    // Cancelled: nothing is written, nothing is said.
    emit hijo<BtnGeneral>(d, "btnExportarExcel")->Click();
    // The chooser was asked once and still has no answer set, which counts as cancelling.
    EXPECT_EQ(selector.titulos.size(), 1);
    EXPECT_TRUE(mensajes.mensajes.isEmpty());
    EXPECT_TRUE(escritorio.abiertos.isEmpty());

    // The temporary folder is deleted with this object, so the workbook has to be read before the
    // test ends.
    QTemporaryDir dir;
    selector.respuesta = dir.filePath("insumos.xlsx");
    emit hijo<BtnGeneral>(d, "btnExportarExcel")->Click();
    EXPECT_EQ(mensajes.textos().value(0), "Datos totalmente exportados");
    // The finished file is handed to the desktop exactly once, under the chosen path.
    EXPECT_EQ(escritorio.abiertos, QStringList{selector.respuesta});
    EXPECT_FALSE(hijo<QWidget>(d, "pgbAbreExcel")->isVisible());
    // Base ingredients only: the presentation is not listed.
    const QByteArray hoja = LectorZip(selector.respuesta).leer("xl/sharedStrings.xml");
    EXPECT_TRUE(hoja.contains("VINO TINTO"));
    EXPECT_TRUE(hoja.contains("LISTA INSUMOS REGISTRADOS"));
    EXPECT_FALSE(hoja.contains("BOTELLA"));
}

INSTANCIAR_POR_MOTOR(PantallaInsumos);

} // namespace
