/*
 * Drives the ingredient ledger and movement list screens through their widgets, without a user.
 * The tests find child widgets by object name, emit their signals as a click or a choice would,
 * and read the result from the grid and from the recorded messages. Renaming a child object
 * therefore breaks these tests even if the screen still works. The last test checks that the menu
 * can build the screens from their registered names.
 */
#include "PruebaInventario.h"

#include "app/PantallasMenu.h"
#include "inventory_screens/DialogDtllMovInsumo.h"
#include "inventory_screens/DialogKardex.h"
#include "reports/FlexGridReport.h"
#include "ui/grid/TextSearch.h"
#include "ui/touch/BtnGeneral.h"
#include "users/TablaOpciones.h"

#include <QApplication>

namespace
{

class KardexPantallas : public PruebaInventario
{
protected:
    // The texts of one grid column under its title, by title.
    static QStringList columna(FlexGridReport& grid, const QString& titulo)
    {
        // Row 0 holds the titles, so data starts at row 1 and an empty grid gives an empty list.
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

    // Nothing is chosen yet, so the button must only warn and leave the grid with its title row.
    emit d.findChild<BtnGeneral*>("ButtonKardex")->Click();
    ASSERT_FALSE(mensajes.mensajes.isEmpty());
    EXPECT_EQ(mensajes.mensajes.last().texto, "Debe seleccionar un producto");
    EXPECT_EQ(mensajes.mensajes.last().icono, IconoMensaje::Exclamacion);
    EXPECT_EQ(grid->rows(), 1);

    QStringList valores{"10110001", "LOMO"};
    // Choosing an ingredient fills the grid by itself, with no click on the button.
    emit buscar->SelectOption(valores);
    EXPECT_EQ(d.insumo().nombre, "LOMO");
    EXPECT_EQ(buscar->Text(), "LOMO");
    EXPECT_GT(grid->rows(), 1);
    QString titulo;
    // The slot fills in the title through the reference, which works only while the signal is
    // delivered directly.
    emit grid->AntesExportar(titulo);
    EXPECT_EQ(titulo, "Kardex LOMO");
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
    // The initial period takes in the 14th but not the 13th, so RES is absent. The shortage and
    // surplus rows are dropped because of their concept.
    EXPECT_EQ(columna(*grid, "Concepto"), QStringList{"Inventario Recibido POS"});

    d.setPeriodo(QDate(2026, 3, 13), QDate(2026, 3, 14));
    d.CargarLista();
    EXPECT_EQ(columna(*grid, "Nombre"), (QStringList{"LOMO", "RES"}));
    QString titulo;
    emit grid->AntesExportar(titulo);
    EXPECT_EQ(titulo, "Movimiento insumos de 13/03/2026 a 14/03/2026");

    d.setPeriodo(QDate(2026, 3, 14), QDate(2026, 3, 13));
    d.CargarLista();
    // An inverted period leaves no data rows; the dates are not swapped.
    EXPECT_LE(grid->rows(), 1);
}

TEST_P(KardexPantallas, MenuRowsOpenTheScreens)
{
    // Registration has to come first, since the factories are looked up by name right after it.
    PantallasMenu::registrar();
    for (const char* nombre : {"DialogKardex", "DialogDtllMovInsumo", "dlgCostoEstimado"}) {
        const TablaOpciones::Fabrica fabrica = TablaOpciones::fabrica(nombre);
        ASSERT_TRUE(fabrica) << nombre;
        // The factory returns a raw pointer, and the test takes ownership so that each screen is
        // destroyed before the next.
        std::unique_ptr<QWidget> pantalla(fabrica());
        EXPECT_EQ(pantalla->objectName(), nombre);
    }
}

INSTANCIAR_POR_MOTOR(KardexPantallas);

} // namespace
