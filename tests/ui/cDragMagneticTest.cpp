/*
 * Drives cDragMagnetic with synthetic mouse events, to check how a registered control follows the
 * pointer inside its parent and how nearby edges pull it. A control must be registered with
 * AddControl before a press on it can start a drag; moves then place it, and the release of the
 * left button ends the drag. The tests read the outcome from the control's position, from
 * arrastrando() and from the Dragin and EndDrag signals. Each drag has to be released before the
 * next begins, since the same cDragMagnetic serves the whole test.
 */
#include "ui/drag/cDragMagnetic.h"
#include "support/MessageRecorder.h"
#include "support/RatonSintetico.h"

#include <QSignalSpy>
#include <QWidget>
#include <gtest/gtest.h>

namespace
{

using namespace RatonSintetico;

// A 600 x 400 parent holding another registered control at (200, 200, 100 x 50) and the 80 x 40
// control the tests drag.
class cDragMagneticTest : public ::testing::Test
{
protected:
    // Edges to keep in mind for the numbers below: the other control spans 200 to 300 across and
    // 200 to 250 down. The dragged one is registered with the data "17" and the other with none,
    // which the EndDrag test tells apart.
    void SetUp() override
    {
        padre.resize(600, 400);
        otro = new QWidget(&padre);
        otro->setGeometry(200, 200, 100, 50);
        movil = new QWidget(&padre);
        movil->setGeometry(450, 20, 80, 40);
        ASSERT_TRUE(iman.AddControl(otro, "", 0, 0));
        ASSERT_TRUE(iman.AddControl(movil, "17", 0, 0));
    }

    // Presses at (5, 5) of the control and moves the pointer so that, free, the control's top-left
    // corner would be at `libre`.
    void arrastrarA(QPoint libre, Qt::KeyboardModifiers teclas = Qt::NoModifier)
    {
        // The grab point (5, 5) is added to the target too, so it cancels out and `libre` is the
        // corner itself. The button stays down: the caller must release it with soltar.
        presionar(movil, {5, 5});
        mover(movil, desdePadre(movil, libre + QPoint(5, 5)), Qt::LeftButton, teclas);
    }

    QWidget padre;
    QWidget* otro = nullptr;
    QWidget* movil = nullptr;
    // Declared after the parent and so destroyed before it, while the registered controls still
    // exist.
    cDragMagnetic iman;
};

// An edge pulls when it is less than 10 px away, and 10 px is already free. Two edges of the
// dragged control count on each axis: at x = 111 its right edge is at 111 + 80 = 191, 9 px from
// 200, so it lands on 200 - 80 = 120. The controls need not face each other: at y = 320 the
// dragged one is wholly below the other and still lines up with it.
TEST_F(cDragMagneticTest, SnapsWithinTheLevelAndNotOnePixelFurther)
{
    struct Caso {
        QPoint libre, esperado;
        const char* regla;
    };
    const Caso casos[] = {
        {{209, 320}, {200, 320}, "left edge to the other's left edge, 9 px"},
        {{210, 320}, {210, 320}, "10 px: free"},
        {{191, 320}, {200, 320}, "left edge to the other's left edge from the left"},
        {{291, 320}, {300, 320}, "left edge to the other's right edge"},
        {{111, 320}, {120, 320}, "right edge to the other's left edge"},
        {{110, 320}, {110, 320}, "right edge 10 px from the other's left edge: free"},
        {{400, 191}, {400, 200}, "top edge to the other's top edge"},
        {{400, 251}, {400, 250}, "top edge to the other's bottom edge"},
        {{400, 151}, {400, 160}, "bottom edge to the other's top edge"},
        {{9, 100}, {0, 100}, "parent's left edge"},
        {{10, 100}, {10, 100}, "parent's left edge at 10 px: free"},
        {{511, 100}, {520, 100}, "parent's right edge"},
        {{100, 351}, {100, 360}, "parent's bottom edge"},
        {{100, 350}, {100, 350}, "parent's bottom edge at 10 px: free"},
    };
    QSignalSpy movido(&iman, &cDragMagnetic::Dragin);
    for (const Caso& c : casos) {
        // Back to the same start, far from the targets, so that no case is swallowed as a small
        // move near where the drag began.
        movil->move(450, 20);
        movido.clear();
        arrastrarA(c.libre);
        EXPECT_EQ(movil->pos(), c.esperado) << c.regla;
        ASSERT_EQ(movido.count(), 1) << c.regla;
        // Dragin carries the place after the pull, not the free one under the pointer.
        EXPECT_EQ(movido.at(0).at(2).toDouble(), c.esperado.x()) << c.regla;
        EXPECT_EQ(movido.at(0).at(3).toDouble(), c.esperado.y()) << c.regla;
        soltar(movil, {5, 5});
    }
}

TEST_F(cDragMagneticTest, SettingsChangeWhatSnaps)
{
    // With a level of 3, an edge exactly 3 px away is free, where the level of 10 would have
    // pulled 203 to 200.
    iman.setMagneticLevel(3);
    arrastrarA({203, 320});
    EXPECT_EQ(movil->pos(), QPoint(203, 320));
    soltar(movil, {5, 5});

    iman.setMagneticLevel(10);
    iman.MagneticControls = false;
    iman.MagneticParent = false;
    // This place is 5 px from the other control's left edge and 5 px from the parent's top, within
    // the level for both, so it holds only because both flags are off.
    arrastrarA({205, 5});
    EXPECT_EQ(movil->pos(), QPoint(205, 5));
    soltar(movil, {5, 5});
}

// The control may lie from 0 to 600 - 80 = 520 across and from 0 to 400 - 40 = 360 down; anything
// beyond is brought back to the limit. Within those limits the parent no longer attracts: x = 9
// stays 9, where it would otherwise go to 0.
TEST_F(cDragMagneticTest, OnlyWorkAreaKeepsTheControlInsideAndTheParentEdgesStopPulling)
{
    iman.OnlyWorkArea = true;
    const QSize padreTamano(600, 400);
    struct Caso {
        QPoint libre, esperado;
    };
    const Caso casos[] = {
        {{-30, -5}, {0, 0}},      {{9, 100}, {9, 100}},     {{550, 100}, {520, 100}},
        {{100, 390}, {100, 360}}, {{520, 360}, {520, 360}}, {{0, 0}, {0, 0}},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(iman.posicionIman(QRect(c.libre, QSize(80, 40)), {}, padreTamano), c.esperado)
            << c.libre.x() << "," << c.libre.y();

    // The same through a real drag, past the parent's left and bottom edges.
    arrastrarA({-50, 500});
    EXPECT_EQ(movil->pos(), QPoint(0, 360));
    soltar(movil, {5, 5});
}

// The first move must pass the magnetic level on some axis before the control leaves its place.
// Once it does, the control takes the full distance: 16 - 5 = 11 px gives 411, not just the pixel
// beyond the level.
TEST_F(cDragMagneticTest, ASmallMoveNearTheStartLeavesTheControlStill)
{
    movil->move(400, 100);
    QSignalSpy movido(&iman, &cDragMagnetic::Dragin);
    presionar(movil, {5, 5});
    mover(movil, {15, 15}); // 10 px both ways: within the level
    EXPECT_EQ(movil->pos(), QPoint(400, 100));
    EXPECT_EQ(movido.count(), 0);
    mover(movil, {16, 5}); // 11 px across
    EXPECT_EQ(movil->pos(), QPoint(411, 100));
    EXPECT_EQ(movido.count(), 1);
    soltar(movil, {5, 5});

    // The dead zone depends on this flag as well: with it off, a move of 3 px is followed at once.
    iman.MagneticControls = false;
    movil->move(400, 100);
    presionar(movil, {5, 5});
    mover(movil, {8, 8});
    EXPECT_EQ(movil->pos(), QPoint(403, 103));
    soltar(movil, {5, 5});
}

TEST_F(cDragMagneticTest, OnlyAPlainLeftButtonDragMovesTheControl)
{
    movil->move(400, 100);
    presionar(movil, {5, 5}, Qt::RightButton);
    EXPECT_FALSE(iman.arrastrando());

    // One drag stays open from here to the last release. Moves with Shift, Control or a second
    // button down are ignored without ending it, so the plain move that comes later still counts
    // from this press: 45 - 5 = 40 px on each axis.
    presionar(movil, {5, 5});
    mover(movil, {45, 45}, Qt::LeftButton, Qt::ShiftModifier);
    mover(movil, {45, 45}, Qt::LeftButton, Qt::ControlModifier);
    mover(movil, {45, 45}, Qt::LeftButton | Qt::RightButton);
    EXPECT_EQ(movil->pos(), QPoint(400, 100));
    soltar(movil, {5, 5}, Qt::RightButton, Qt::LeftButton); // not the left button: the drag goes on
    EXPECT_TRUE(iman.arrastrando());
    mover(movil, {45, 45});
    EXPECT_EQ(movil->pos(), QPoint(440, 140));
    soltar(movil, {5, 5});
    EXPECT_FALSE(iman.arrastrando());
}

// The last two arguments of AddControl set the width and height of the area that takes a press,
// counted from the top-left corner with its limits included: (200, 30) starts a drag, while 201
// across or 31 down does not.
TEST_F(cDragMagneticTest, HeaderAreaDecidesWherePressesStartADrag)
{
    auto* grande = new QWidget(&padre);
    grande->setGeometry(10, 300, 300, 60);
    ASSERT_TRUE(iman.AddControl(grande, "", 200, 30));
    struct Caso {
        QPoint punto;
        bool arrastra;
    };
    for (const Caso& c :
         {Caso{{200, 30}, true}, Caso{{0, 0}, true}, Caso{{201, 10}, false}, Caso{{10, 31}, false}}) {
        presionar(grande, c.punto);
        EXPECT_EQ(iman.arrastrando(), c.arrastra) << c.punto.x() << "," << c.punto.y();
        soltar(grande, c.punto);
    }

    auto* sinCabecera = new QWidget(&padre);
    sinCabecera->setGeometry(350, 300, 200, 60);
    // A width of 0 lifts the limit even though a height is given: the press at y = 50 is below 30
    // and starts the drag.
    ASSERT_TRUE(iman.AddControl(sinCabecera, "", 0, 30));
    presionar(sinCabecera, {150, 50});
    EXPECT_TRUE(iman.arrastrando());
    soltar(sinCabecera, {150, 50});
}

TEST_F(cDragMagneticTest, EndDragGivesTheFinalPlaceAndTheControlLooksAsBefore)
{
    QSignalSpy terminado(&iman, &cDragMagnetic::EndDrag);
    QSignalSpy empezado(&iman, &cDragMagnetic::StarDrag);
    arrastrarA({100, 100});
    EXPECT_NE(movil->graphicsEffect(), nullptr); // half transparent while it moves
    EXPECT_EQ(padre.children().last(), movil);   // above its siblings
    EXPECT_EQ(movil->cursor().shape(), Qt::SizeAllCursor);
    // The control has already moved to (100, 100), so the parent's point (105, 105) is again (5,
    // 5) inside it and the release causes no further shift.
    soltar(movil, desdePadre(movil, {105, 105}));

    ASSERT_EQ(terminado.count(), 1);
    const QList<QVariant> args = terminado.at(0);
    EXPECT_EQ(args.at(0).value<QWidget*>(), movil);
    EXPECT_EQ(args.at(1).toString(), "17");
    EXPECT_EQ(args.at(2).toDouble(), 100.0);
    EXPECT_EQ(args.at(3).toDouble(), 100.0);
    EXPECT_EQ(movil->parentWidget(), &padre);
    EXPECT_EQ(movil->graphicsEffect(), nullptr);
    // The cursor is unset rather than replaced by an arrow, so the control goes back to taking its
    // parent's.
    EXPECT_FALSE(movil->testAttribute(Qt::WA_SetCursor));
    // A complete drag raises no StarDrag; a host has to rely on Dragin and EndDrag.
    EXPECT_EQ(empezado.count(), 0);

    // A control registered without data reports "0".
    otro->move(300, 300);
    presionar(otro, {1, 1});
    mover(otro, {60, 1});
    soltar(otro, {60, 1});
    ASSERT_EQ(terminado.count(), 2);
    EXPECT_EQ(terminado.at(1).at(1).toString(), "0");
}

// A refusal returns false, tells a message and changes nothing: the second registration leaves the
// control listed once with its first data, 17, and the one with the data "mesa" is not listed, so
// a press on it starts no drag. A null control is refused in the same way. The recorder keeps
// adding up, hence the counts 1, 2 and 3.
TEST_F(cDragMagneticTest, RegistrationRefusesTwiceTheSameControlAndDataThatIsNoNumber)
{
    MessageRecorder mensajes;
    EXPECT_FALSE(iman.AddControl(movil, "5", 0, 0));
    ASSERT_EQ(mensajes.mensajes.size(), 1);
    EXPECT_EQ(mensajes.mensajes[0].texto, "Window handle is already subclassed.");
    EXPECT_EQ(mensajes.mensajes[0].titulo, "Error in cDragMagnetic.ssc_Subclass");
    EXPECT_EQ(iman.controles().count(movil), 1);
    EXPECT_EQ(movil->property("vData").toInt(), 17);

    auto* nuevo = new QWidget(&padre);
    nuevo->setGeometry(10, 10, 50, 50);
    EXPECT_FALSE(iman.AddControl(nuevo, "mesa", 0, 0));
    EXPECT_EQ(mensajes.mensajes.size(), 2);
    EXPECT_FALSE(iman.controles().contains(nuevo));
    presionar(nuevo, {5, 5});
    EXPECT_FALSE(iman.arrastrando());

    EXPECT_FALSE(iman.AddControl(nullptr, "", 0, 0));
    EXPECT_EQ(mensajes.mensajes.size(), 3);
}

} // namespace
