/*
 * Drives the stock count screen with real clicks and keys, from the administrator's log-in to the
 * saved row. The sheet is filtered to one seeded ingredient, a quantity is typed into the cell
 * editor, and the save is checked through the message, the MOVINV row and the closing of the
 * screen. Each step needs the one before it: there is no sheet row before the filter and no editor
 * before the click on a cell.
 */
#include "users/PruebaInicio.h"

#include "support/Capturas.h"

#include "ui/touch/BtnGeneral.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QTableWidget>

// The administrator's first count, before the first sale, through the menu and by typing as a
// person does. Pictures are written for a person to look at when BRIVANTA_CAPTURAS names a folder.
namespace
{

class RecorridoConteo : public PruebaInicio
{
protected:
    void guardar(QWidget* w, const char* nombre) { capturas.guardar(w, QString::fromLatin1(nombre)); }
    // GetParam() can be used here because the parameter is set before the fixture is built.
    Capturas capturas{GetParam() == "sqlite"};
};

TEST_P(RecorridoConteo, AdministratorCountsOneIngredientAndSaves)
{
    conn().comando("INSERT INTO INSUMOS (codigo, nombre, tipo, cantidad, Categoria, medida, Inventario, Padre) "
                   "VALUES ('10010001', 'ARROZ', 'PEPS', 1, 'Materia Prima', 'GRAMOS', 1, '10010001')");

    Frmmesero& f = inicio();
    teclear(kAdministrador);
    pulsar("frmBotones", "Productos");
    pulsar("frmSubMenu", "Registrar Saldo");
    QWidget* conteo = f.pantallaAbierta("FrmIInv");
    ASSERT_NE(conteo, nullptr);
    conteo->resize(1024, 700);
    conteo->findChild<QComboBox*>("cmbCategorias")->setCurrentIndex(0);
    // The click has to go to the inner button: QTest delivers it to the very widget it is given,
    // and the BtnGeneral around it would not pass it down.
    auto boton = [&](const char* nombre) {
        return conteo->findChild<BtnGeneral*>(nombre)->findChild<QAbstractButton*>("cmdGeneral");
    };
    QTest::mouseClick(boton("ButtonFiltro"), Qt::LeftButton);
    auto* hoja = conteo->findChild<QTableWidget*>("mshTablaRegistro");
    ASSERT_EQ(hoja->rowCount(), 1);
    // A table takes mouse events on its viewport, so the centre of the cell is given in viewport
    // coordinates.
    QTest::mouseClick(hoja->viewport(), Qt::LeftButton, {}, hoja->visualItemRect(hoja->item(0, 1)).center());
    auto* editor = conteo->findChild<QLineEdit*>("txtPivote");
    ASSERT_TRUE(editor->isVisible());
    QTest::keyClicks(editor, "12.5");
    EXPECT_EQ(editor->text(), "12.5"); // kept as typed, read as 12,5
    // Return ends the editing, so the quantity is in the sheet before the save button is pressed.
    QTest::keyClick(editor, Qt::Key_Return);
    guardar(conteo, "conteo_hoja");

    QTest::mouseClick(boton("ButtonGrabar"), Qt::LeftButton);
    EXPECT_EQ(mensajes.mensajes.last().titulo, "Registro de Inventario");
    // The count is stored under the 13th. The balance tests treat a count dated the day before the
    // business date as the base of that day.
    EXPECT_DOUBLE_EQ(conn()
                         .Query("SELECT Cantidad FROM MOVINV WHERE Codigo = '10010001' AND Concepto = "
                                "'Registro Inventario' AND Fecha = '2026-03-13'")
                         .Fields(0)
                         .toDouble(),
                     12.5);
    EXPECT_FALSE(conteo->isVisible());
}

INSTANCIAR_POR_MOTOR(RecorridoConteo);

} // namespace
