/*
 * Walks the administrator through two tasks on the real windows: creating an ingredient and
 * receiving goods for one. Both tests log in by keyboard, open the screen from the menu, fill it
 * in through its inner line edits and buttons, and check the outcome in the messages, the table or
 * the list on screen. The first has to work a modal category picker from a timer, the second has
 * to wait for a delayed search. Both run once for each database engine.
 */
#include "users/PruebaInicio.h"

#include "support/Capturas.h"
#include "support/TecladoTexto.h"
#include "ui/grid/FlexGrid.h"
#include "ui/grid/TextSearch.h"
#include "ui/touch/TextValidador.h"
#include "ui/touch/BotonTactil.h"
#include "ui/touch/BtnGeneral.h"
#include "ui/touch/MatrizBotones.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTimer>

// The administrator's first ingredient, through the menu, the category picker and the keyboard.
// Pictures are written for a person to look at when BRIVANTA_CAPTURAS names a folder.
namespace
{

class RecorridoInsumo : public PruebaInicio
{
protected:
    void guardar(QWidget* w, const char* nombre) { capturas.guardar(w, QString::fromLatin1(nombre)); }
    // Presses the picker's button with that caption (the buttons of the level left may still wait
    // for deletion, so only a visible one counts).
    static bool elegir(QWidget* selector, const QString& caption)
    {
        // Runs the event loop briefly so that the buttons of the new level are in place before
        // they are searched.
        QTest::qWait(20);
        for (BotonTactil* b : selector->findChild<MatrizBotones*>("MatrizBotones1")->findChildren<BotonTactil*>())
            if (b->isVisible() && b->text() == caption) {
                // Leaves the loop right after the click, which may replace the buttons whose
                // pointers the list still holds.
                QTest::mouseClick(b, Qt::LeftButton);
                return true;
            }
        return false;
    }
    Capturas capturas{GetParam() == "sqlite"};
};

TEST_P(RecorridoInsumo, AdministratorCreatesAnIngredientFromTheMenu)
{

    Frmmesero& f = inicio();
    teclear(kAdministrador);
    pulsar("frmBotones", "Productos");
    pulsar("frmSubMenu", "Crear, Modificar o Eliminar un Insumo");
    QWidget* d = f.pantallaAbierta("DialogAdInvt");
    ASSERT_NE(d, nullptr);
    d->resize(1024, 700);

    // TextSearch is a composite widget; keys must go to the line edit inside it.
    QLineEdit* busqueda = d->findChild<TextSearch*>("txtNombreProducto")->findChild<QLineEdit*>();
    ASSERT_NE(busqueda, nullptr);
    teclearTexto(busqueda, "Lomo de res");
    QTest::mouseClick(d->findChild<QPushButton*>("BtnVerificar"), Qt::LeftButton);

    bool elegido = false;
    // The picker is modal, so the click that opens it does not return until it closes. The choices
    // are therefore queued beforehand and run inside the picker's own event loop. If no modal
    // window is up, elegido stays false and the assertion after the click reports it.
    QTimer::singleShot(0, [&] {
        QWidget* selector = QApplication::activeModalWidget();
        if (!selector)
            return;
        guardar(selector, "insumo_categorias");
        // The order is that of the levels, each shown after the press on the one above. The &&
        // stops at the first caption not found, so no later level is tried on the wrong page.
        elegido = elegir(selector, "ALIMENTOS") && elegir(selector, "CARNES") && elegir(selector, "RES");
    });
    QTest::mouseClick(d->findChild<QPushButton*>("Imagen"), Qt::LeftButton);
    ASSERT_TRUE(elegido);
    EXPECT_EQ(d->findChild<QLineEdit*>("TextCategoria")->text(), "1011 RES");

    d->findChild<QComboBox*>("cboListaInventario")->setCurrentIndex(1);
    d->findChild<QComboBox*>("cboUnidadMedidida")->setCurrentText("Unidad");
    d->findChild<QComboBox*>("cboTipo")->setCurrentText("Materia Prima");
    guardar(d, "insumo_datos");
    QTest::mouseClick(d->findChild<BtnGeneral*>("btnGrabar")->findChild<BotonTactil*>(), Qt::LeftButton);
    // value(0) gives an empty text when no message was recorded, so the check fails cleanly
    // instead of reading past the end.
    EXPECT_EQ(mensajes.textos().value(0), "Registro de insumo Correcto");
    // The name was typed as "Lomo de res" and is looked up in capitals. The new code starts with
    // 1011, the category picked above.
    EXPECT_EQ(conn().Query("SELECT codigo FROM INSUMOS WHERE nombre = 'LOMO DE RES'").texto("codigo").left(4), "1011");
    guardar(d, "insumo_guardado");
}

TEST_P(RecorridoInsumo, AdministratorReceivesGoodsAndSeesThemHeadTheList)
{
    // The ingredient is in place before the screen opens, so the search has one name to find.
    conn().comando("INSERT INTO INSUMOS (codigo, nombre, tipo, cantidad, Categoria, medida, Inventario, Padre) "
                   "VALUES ('10110001', 'LOMO DE RES', 'PEPS', 1, 'Materia Prima', 'KILO', 1, '10110001')");

    Frmmesero& f = inicio();
    teclear(kAdministrador);
    pulsar("frmBotones", "Productos");
    pulsar("frmSubMenu", "Trasladar Productos");
    QWidget* d = f.pantallaAbierta("FrmMInventarios");
    ASSERT_NE(d, nullptr);
    d->resize(1024, 700);
    QTest::qWaitForWindowActive(d->window()); // coming to the window resets it: let that pass first
    QTest::qWait(20);
    // With this option pressed the movement is listed as "Inventario Recibido POS", which is
    // checked at the end.
    QTest::mouseClick(d->findChild<QPushButton*>("optTraslado2"), Qt::LeftButton);
    QLineEdit* busqueda = d->findChild<TextSearch*>("txtNombreInsumo")->findChild<QLineEdit*>();
    teclearTexto(busqueda, "LOMO");
    // The search filters after a pause in the typing; a loaded machine may take longer.
    FlexGrid* resultados = d->findChild<TextSearch*>("txtNombreInsumo")->findChild<FlexGrid*>("Tabla1");
    // Waits at most 250 times 20 ms, about five seconds, and stops as soon as the results show, so
    // a quick machine loses no time.
    for (int espera = 0; espera < 250 && !resultados->isVisible(); ++espera)
        QTest::qWait(20);
    ASSERT_TRUE(resultados->isVisible());
    QTest::keyClick(busqueda, Qt::Key_Down); // into the result list
    guardar(d, "traslado_busqueda");
    // The key goes to the view inside the FlexGrid, which handles the keyboard, not to the frame
    // around it.
    QTest::keyClick(resultados->vista(), Qt::Key_Return);
    QTest::qWait(20);
    // The search field is disabled once an ingredient is taken. Checking it here makes sure the
    // quantity below is typed for a chosen item.
    ASSERT_FALSE(d->findChild<TextSearch*>("txtNombreInsumo")->isEnabled());
    QLineEdit* cantidad = d->findChild<TextValidador*>("txtCantidad")->findChild<QLineEdit*>();
    teclearTexto(cantidad, "3");
    teclearTexto(d->findChild<QLineEdit*>("TxtDetalle"), "Llegó del proveedor");
    guardar(d, "traslado_datos");
    QTest::mouseClick(d->findChild<BtnGeneral*>("CmdAceptar")->findChild<BotonTactil*>(), Qt::LeftButton);
    auto* lista = d->findChild<FlexGrid*>("ListaMov");
    // The new movement is expected in row 1, with the name in column 2, the concept in column 3
    // and the quantity in column 4.
    EXPECT_EQ(lista->TextMatrix(1, 2), "LOMO DE RES");
    EXPECT_EQ(lista->TextMatrix(1, 3), "Inventario Recibido POS");
    EXPECT_EQ(lista->TextMatrix(1, 4), "3");
    guardar(d, "traslado_lista");
}

INSTANCIAR_POR_MOTOR(RecorridoInsumo);

} // namespace
