/*
 * Checks the two screens that show ingredient movements, the card of one ingredient and the list
 * of movements in a period, and that the menu can create them. Movements are seeded first; then a
 * choice in the search box, a button signal or CargarLista fills a grid, which is read by column
 * title. The search test types real keys and waits for the filter timer, as the lookup does not
 * run at the keystroke itself. Titles for an export come back through a string handed along with a
 * signal.
 */
#include "inventory/PruebaInventario.h"

#include "app/PantallasMenu.h"
#include "screens/inventory/DialogDtllMovInsumo.h"
#include "screens/inventory/DialogKardex.h"
#include "screens/users/TablaOpciones.h"
#include "ui/grid/FlexGridReport.h"
#include "ui/grid/TextSearch.h"
#include "ui/touch/BtnGeneral.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

namespace
{

class KardexPantallas : public PruebaInventario
{
protected:
    // The texts of one grid column under its title, by title.
    static QStringList columna(FlexGridReport& grid, const QString& titulo)
    {
        // Row 0 holds the titles, so reading starts at 1 and a grid with titles alone gives an
        // empty list.
        QStringList r;
        for (int f = 1; f < grid.rows(); ++f)
            r << grid.TextMatrix(f, titulo);
        return r;
    }
};

TEST_P(KardexPantallas, KardexNeedsAnIngredientAndShowsOneAsSoonAsItIsChosen)
{
    insumo("10110001", "LOMO");
    historia("10110001", "2026-03-10", "Inventario Recibido POS", 10, "LOMO");
    DialogKardex d;
    d.show();
    d.activateWindow();
    auto* buscar = d.findChild<TextSearch*>("txtNombreInsumo");
    auto* grid = d.findChild<FlexGridReport*>("FlexGridKardex");
    ASSERT_TRUE(buscar && grid);

    emit d.findChild<BtnGeneral*>("ButtonKardex")->Click();
    ASSERT_FALSE(mensajes.mensajes.isEmpty());
    EXPECT_EQ(mensajes.mensajes.last().texto, "Debe seleccionar un producto");
    EXPECT_EQ(mensajes.mensajes.last().icono, IconoMensaje::Exclamacion);
    EXPECT_EQ(grid->rows(), 1);

    // The chosen option carries the code first and the name second. Emitting the signal stands for
    // the user's choice and must fill the card without the button being pressed.
    QStringList valores{"10110001", "LOMO"};
    emit buscar->SelectOption(valores);
    EXPECT_EQ(d.insumo().nombre, "LOMO");
    EXPECT_EQ(buscar->Text(), "LOMO");
    EXPECT_GT(grid->rows(), 1);
    QString titulo;
    // The receiver writes into the string it is given, so the title can be read as soon as the
    // emit returns.
    emit grid->AntesExportar(titulo);
    EXPECT_EQ(titulo, "Kardex LOMO");
}

TEST_P(KardexPantallas, TheSearchFindsItemsByNameOrCodeAndItsMagnifierListsThem)
{
    insumo("10110001", "LOMO");
    insumo("10110002", "CERVEZA");
    insumo("10110003", "CEBOLLA");
    DialogKardex d;
    d.resize(1024, 600);
    d.show();
    d.activateWindow();
    auto* buscar = d.findChild<TextSearch*>("txtNombreInsumo");
    ASSERT_NE(buscar, nullptr);
    auto* caja = buscar->findChild<QLineEdit*>("TextBuscar");
    // Shortens the pause between typing and filtering, so that each case is not held up by the
    // normal delay.
    buscar->setIntervaloFiltro(1);
    auto nombres = [buscar] {
        QStringList r;
        for (int f = 0; f < buscar->NumeroResultados(); ++f)
            r << buscar->valor(f).value(1);
        return r;
    };
    struct Caso {
        const char* texto;
        QStringList encontrados;
    };
    // The cases cover a name start shared by two items, a search in lower case that must find
    // LOMO, and a full code instead of a name.
    const Caso casos[] = {{"CE", {"CERVEZA", "CEBOLLA"}}, {"lom", {"LOMO"}}, {"10110003", {"CEBOLLA"}}};
    for (const Caso& c : casos) {
        caja->clear();
        caja->setFocus();
        QTest::keyClicks(caja, c.texto);
        auto* espera = buscar->findChild<QTimer*>("trmFirtro");
        (void)QTest::qWaitFor([&] { return !espera->isActive(); }, 20000);
        QStringList hallados = nombres();
        // Both sides are sorted because the test is about which items are found, not about their
        // order.
        hallados.sort();
        QStringList esperados = c.encontrados;
        esperados.sort();
        EXPECT_EQ(hallados, esperados) << c.texto;
    }
    // The box is as wide as its column: it grows with the window.
    EXPECT_GT(buscar->width(), 420);

    // The magnifier lists the items at once, whatever is typed.
    caja->clear();
    QTest::mouseClick(buscar->findChild<QWidget*>("Imagen"), Qt::LeftButton);
    EXPECT_EQ(buscar->NumeroResultados(), 3);
}

TEST_P(KardexPantallas, MovementListLeavesOutCountDifferencesAndAnInvertedPeriod)
{
    historia("10110001", "2026-03-14", "Inventario Recibido POS", 10, "LOMO");
    historia("10110001", "2026-03-14", "Faltante", 1, "LOMO");
    historia("10110001", "2026-03-14", "Sobrante", 2, "LOMO");
    historia("10110002", "2026-03-13", "De Baja", -3, "RES");
    DialogDtllMovInsumo d;
    auto* grid = d.findChild<FlexGridReport*>("fgrListaMov");
    ASSERT_NE(grid, nullptr);
    // Before a period is set, the list shows 2026-03-14 only. RES drops out by its date, and the
    // shortage and surplus of that day drop out by their concept.
    EXPECT_EQ(columna(*grid, "Concepto"), QStringList{"Inventario Recibido POS"});

    // Both ends of the period count: the 13th brings in RES and the 14th keeps LOMO.
    d.setPeriodo(QDate(2026, 3, 13), QDate(2026, 3, 14));
    d.CargarLista();
    EXPECT_EQ(columna(*grid, "Nombre"), (QStringList{"LOMO", "RES"}));
    QString titulo;
    emit grid->AntesExportar(titulo);
    EXPECT_EQ(titulo, "Movimiento insumos de 13/03/2026 a 14/03/2026");

    d.setPeriodo(QDate(2026, 3, 14), QDate(2026, 3, 13));
    d.CargarLista();
    EXPECT_LE(grid->rows(), 1);
}

TEST_P(KardexPantallas, MenuRowsOpenTheScreens)
{
    PantallasMenu::registrar();
    for (const char* nombre : {"DialogKardex", "DialogDtllMovInsumo", "dlgCostoEstimado"}) {
        const TablaOpciones::Fabrica fabrica = TablaOpciones::fabrica(nombre);
        ASSERT_TRUE(fabrica) << nombre;
        std::unique_ptr<QWidget> pantalla(fabrica());
        // The object name has to equal the name in the menu table, which ties the created screen
        // to its row.
        EXPECT_EQ(pantalla->objectName(), nombre);
    }
}

INSTANCIAR_POR_MOTOR(KardexPantallas);

} // namespace
