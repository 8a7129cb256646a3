/*
 * Checks how ModuleMesas turns stored zones and tables into buttons on plain widgets, without a
 * full screen. Each test inserts rows, calls CargarMapaMesas on the shared control set, and reads
 * back the captions, visibility and geometry of the buttons. Loading also fills the global lists,
 * so these are emptied after each test. Loading again must reflect the current rows and the
 * current widget sizes.
 */
#include "ordering/PruebaMapa.h"

#include "ordering/ListasMapa.h"
#include "screens/ordering/ModuleMesas.h"
#include "settings/VariablesGlobales.h"
#include "ui/drawing/Twips.h"

#include <QPushButton>
#include <memory>

namespace
{

// The map controls as a host screen has them: a zone row of 600 x 50 pixels and a map area of
// 4500 x 3750 twips (300 x 250 pixels), with the pattern button of each array.
class MapaMesasDibujo : public PruebaMapa
{
protected:
    void SetUp() override
    {
        PruebaMapa::SetUp();
        raiz = std::make_unique<QWidget>();
        c.marcoZonas = new QWidget(raiz.get());
        c.marcoZonas->setGeometry(0, 0, 600, 50);
        c.area = new QWidget(raiz.get());
        c.area->setGeometry(0, 50, 300, 250);
        c.zonas << new QPushButton(c.marcoZonas);
        c.mesas << new QPushButton(c.area);
    }
    void TearDown() override
    {
        // Deletes the two host widgets and their buttons with it; the pointers left in c must not
        // be used after this.
        raiz.reset();
        ListaZonas.clear();
        ListaMesas.clear();
        PruebaMapa::TearDown();
    }
    QStringList visibles(const QList<QAbstractButton*>& botones)
    {
        QStringList r;
        // The root widget is never shown, so isVisible() would be false for every button;
        // isVisibleTo() tells whether a button would show if the root did.
        for (QAbstractButton* b : botones)
            if (b->isVisibleTo(raiz.get()))
                r << b->text();
        return r;
    }

    std::unique_ptr<QWidget> raiz;
    ModuleMesas::ControlesMapa c;
};

TEST_P(MapaMesasDibujo, TablesAreScaledToTheMapArea)
{
    zona("0", "Salon");
    // The vertical position comes before the horizontal one. The 4500 x 3750 area halves every
    // measure here: 2000 across becomes x 1000, 1000 down becomes y 500, and 1500 x 750 becomes
    // 750 x 375.
    mesa("7", 0, 1000, 2000, 1500, 750);
    ModuleMesas::CargarMapaMesas(c);
    ASSERT_EQ(c.mesas.size(), 1);
    EXPECT_EQ(ModuleMesas::rectEscalado(ListaMesas[0], {4500, 3750}), QRectF(1000, 500, 750, 375));
    EXPECT_EQ(c.mesas[0]->geometry(), Twips::rect(1000, 500, 750, 375));
    EXPECT_EQ(c.mesas[0]->text(), "7");
}

TEST_P(MapaMesasDibujo, ShowingAZoneHidesTheOthers)
{
    for (const char* z : {"Salon", "Bar", "Terraza"})
        zona("", z);
    mesa("A", 0, 0, 0, 500, 500);
    mesa("B", 1, 0, 0, 500, 500);
    mesa("C", 2, 0, 0, 500, 500);
    mesa("D", 1, 600, 600, 500, 500);
    ModuleMesas::CargarMapaMesas(c);
    // Loading alone leaves the tables of all three zones visible; it is MostrarZona that filters
    // them.
    EXPECT_EQ(visibles(c.mesas), QStringList({"A", "B", "C", "D"}));
    EXPECT_EQ(visibles(c.zonas), QStringList({"Salon", "Bar", "Terraza"}));
    ModuleMesas::MostrarZona("1", c);
    EXPECT_EQ(visibles(c.mesas), QStringList({"B", "D"}));
}

TEST_P(MapaMesasDibujo, RedrawFollowsTheAreaAndLeavesNoGhosts)
{
    zona("0", "Salon");
    zona("1", "Bar");
    mesa("1", 0, 1500, 3000, 1500, 1500);
    mesa("2", 0, 0, 0, 1500, 1500);
    mesa("3", 1, 0, 0, 1500, 1500);
    ModuleMesas::CargarMapaMesas(c);
    ASSERT_EQ(c.mesas.size(), 3);

    conn().comando("DELETE FROM MESAS WHERE idmesa <> '1'");
    // 600 x 500 pixels are 9000 x 7500 twips, where stored measures apply unscaled: table 1 lands
    // at x 3000, y 1500.
    c.area->resize(600, 500);
    // Two zones share 300 pixels, 150 each, so the second ends at 299, since QRect::right() is
    // left + width - 1.
    c.marcoZonas->resize(300, 50);
    ModuleMesas::CargarMapaMesas(c);
    EXPECT_EQ(visibles(c.mesas), QStringList({"1"}));
    EXPECT_EQ(c.mesas[0]->geometry(), Twips::rect(3000, 1500, 1500, 1500));
    // The two zone buttons share the new row width.
    EXPECT_EQ(c.zonas[1]->geometry().right(), 299);
    EXPECT_EQ(visibles(c.zonas), QStringList({"Salon", "Bar"}));
}

TEST_P(MapaMesasDibujo, EmptyStoreDrawsNothing)
{
    // The pattern buttons from SetUp are still in both lists, so they must be hidden when there
    // are no rows.
    ModuleMesas::CargarMapaMesas(c);
    EXPECT_TRUE(visibles(c.mesas).isEmpty());
    EXPECT_TRUE(visibles(c.zonas).isEmpty());
}

TEST_P(MapaMesasDibujo, VariableTablesShowTheOpenDiningTablesInTextOrder)
{
    ComandaMesaVariable = true;
    zona("0", "Salon");
    mesa("99", 0, 0, 0, 500, 500);
    ModuleMesas::CargarMapaMesas(c);
    // Stored table 99 is ignored in this mode; with no open orders a single button without caption
    // remains.
    EXPECT_EQ(visibles(c.mesas), QStringList({""}));
    EXPECT_EQ(visibles(c.zonas), QStringList({"Agregar Mesa"}));

    for (const char* m : {"5", "12", "Terraza", "1001"})
        pendiente(m);
    ModuleMesas::CargarMapaMesas(c);
    // Text order puts "12" before "5" because '1' sorts before '5'; 1001 is left out.
    EXPECT_EQ(visibles(c.mesas), QStringList({"12", "5", "Terraza"}));
    // Near-square: two columns of 150 pixels, two rows of 125.
    EXPECT_EQ(c.mesas[2]->geometry(), QRect(0, 125, 150, 125));

    conn().comando("DELETE FROM Comandas WHERE idMesa = '12'");
    ModuleMesas::CargarMapaMesas(c);
    EXPECT_EQ(visibles(c.mesas), QStringList({"5", "Terraza"}));
}

INSTANCIAR_POR_MOTOR(MapaMesasDibujo);

} // namespace
