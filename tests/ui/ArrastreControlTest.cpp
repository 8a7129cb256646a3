/*
 * Sends synthetic mouse presses, moves and releases to plain widgets and checks where the dragged
 * control ends up. A test ties a drag object to a widget with Class_Init, then plays the events in
 * the order a hand would, with positions in the pixels of the widget that gets them. The pointer's
 * confinement is reached through static calls, so it is state shared between tests. Shapes differ
 * from the other objects: their drag is driven by the mouse events of the container.
 */
#include "support/RatonSintetico.h"
#include "ui/drag/ConfinamientoPuntero.h"
#include "ui/drag/clsFormDrag.h"
#include "ui/drag/clsFrameDrag.h"
#include "ui/drag/clsImageDrag.h"
#include "ui/drag/clsLabelDrag.h"
#include "ui/drag/clsPicDrag.h"
#include "ui/drag/clsShape.h"

#include <QFrame>
#include <QLabel>
#include <gtest/gtest.h>

namespace
{

using namespace RatonSintetico;

// A 300 x 200 container with a 100 x 50 control at (50, 50).
class ArrastreControlTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        contenedor.resize(300, 200);
        marco = new QFrame(&contenedor);
        marco->setGeometry(50, 50, 100, 50);
    }
    // A test that stops between press and release would otherwise leave the pointer held for the
    // next one.
    void TearDown() override { ConfinamientoPuntero::liberar(); }

    QWidget contenedor;
    QFrame* marco = nullptr;
};

TEST_F(ArrastreControlTest, LeftDragKeepsThePressedPointUnderThePointer)
{
    // Created after marco, so it is the last child until the press; without it the check on the
    // last child would pass even if nothing were raised.
    auto* vecino = new QFrame(&contenedor);
    vecino->setGeometry(200, 120, 40, 40);
    clsFrameDrag arrastre;
    arrastre.Class_Init(marco);

    presionar(marco, {10, 10});
    EXPECT_EQ(contenedor.children().last(), marco); // brought to the front
    // The control was pressed at (10, 10), so it shifts by (40 - 10, 30 - 10) and goes from (50,
    // 50) to (80, 70).
    mover(marco, {40, 30});
    EXPECT_EQ(marco->pos(), QPoint(80, 70));
    mover(marco, {5, 15}); // in the control's own pixels, after the first move
    EXPECT_EQ(marco->pos(), QPoint(75, 75));
    soltar(marco, {5, 15});
    EXPECT_FALSE(arrastre.arrastrando());
    mover(marco, {50, 50}, Qt::NoButton);
    EXPECT_EQ(marco->pos(), QPoint(75, 75));
}

TEST_F(ArrastreControlTest, RightButtonStartsNothingButItsReleaseEndsADrag)
{
    clsFrameDrag arrastre;
    arrastre.Class_Init(marco);
    presionar(marco, {10, 10}, Qt::RightButton);
    mover(marco, {30, 30}, Qt::RightButton);
    EXPECT_EQ(marco->pos(), QPoint(50, 50));
    soltar(marco, {30, 30}, Qt::RightButton);

    presionar(marco, {10, 10});
    // A release of the right button ends a drag the left one began, so the later move finds
    // nothing to drag.
    soltar(marco, {10, 10}, Qt::RightButton, Qt::LeftButton);
    EXPECT_FALSE(arrastre.arrastrando());
    mover(marco, {30, 30});
    EXPECT_EQ(marco->pos(), QPoint(50, 50));
}

TEST_F(ArrastreControlTest, DroppedControlIsPulledBackInsideItsContainer)
{
    struct Caso {
        QPoint soltado, final;
    };
    // A 100 x 50 control fits in 300 x 200 with x from 0 to 200 and y from 0 to 150; a coordinate
    // outside its range goes to the nearer end, so (230, 170) becomes (200, 150).
    const Caso casos[] = {
        {{-20, 10}, {0, 10}},     {{10, -5}, {10, 0}},    {{-10, -10}, {0, 0}},
        {{200, 60}, {200, 60}}, // right edge exactly on the container's: no visible change
        {{230, 170}, {200, 150}}, {{120, 80}, {120, 80}},
    };
    for (const Caso& c : casos) {
        marco->move(c.soltado);
        ArrastreControl::devolverAlContenedor(marco);
        EXPECT_EQ(marco->pos(), c.final) << c.soltado.x() << "," << c.soltado.y();
    }
}

TEST_F(ArrastreControlTest, WithLimitarAreaThePointerIsHeldInAndTheDropPulledBack)
{
    clsFrameDrag arrastre;
    arrastre.setLimitarArea(true);
    arrastre.Class_Init(marco);
    presionar(marco, {10, 10});
    EXPECT_EQ(ConfinamientoPuntero::area(), QRect(contenedor.mapToGlobal(QPoint(0, 0)), QSize(300, 200)));

    // The pointer goes 40 px beyond the container's left edge; it is held at the edge, so the control
    // moves as if the pointer stood there.
    mover(marco, desdePadre(marco, {-40, 70}));
    // The pointer held at x = 0, less the 10 px grab offset, gives -10: the control itself can
    // still stick out until the release.
    EXPECT_EQ(marco->pos(), QPoint(-10, 60));
    soltar(marco, desdePadre(marco, {0, 70}));
    EXPECT_EQ(marco->pos(), QPoint(0, 60));
    EXPECT_FALSE(ConfinamientoPuntero::activo());
}

TEST_F(ArrastreControlTest, WithoutLimitarAreaTheControlMayBeLeftOutside)
{
    clsFrameDrag arrastre;
    arrastre.Class_Init(marco);
    EXPECT_FALSE(arrastre.LimitarArea());
    presionar(marco, {10, 10});
    EXPECT_FALSE(ConfinamientoPuntero::activo());
    mover(marco, desdePadre(marco, {-200, -100}));
    soltar(marco, desdePadre(marco, {-200, -100}));
    // With no limit, (-200, -100) less the grab offset of (10, 10) stays as it is, even after the
    // release.
    EXPECT_EQ(marco->pos(), QPoint(-210, -110));
}

TEST_F(ArrastreControlTest, ASecondClassInitKeepsTheFirstObject)
{
    auto* otro = new QFrame(&contenedor);
    otro->setGeometry(200, 100, 40, 40);
    clsFrameDrag arrastre;
    arrastre.Class_Init(marco);
    arrastre.Class_Init(otro);
    EXPECT_EQ(arrastre.objeto(), marco);
    presionar(otro, {5, 5});
    mover(otro, {25, 25});
    EXPECT_EQ(otro->pos(), QPoint(200, 100));
}

TEST_F(ArrastreControlTest, AFormMovesWithoutBeingKeptAnywhere)
{
    QWidget form;
    form.setGeometry(100, 100, 200, 150);
    clsFormDrag arrastre;
    arrastre.Class_Init(&form);
    presionar(&form, {20, 20});
    EXPECT_FALSE(ConfinamientoPuntero::activo());
    mover(&form, {-80, 50});
    EXPECT_EQ(form.pos(), QPoint(0, 130));
    // The form has moved under the pointer, so (20, 20) is again the pressed point and the release
    // shifts nothing.
    soltar(&form, {20, 20});
    EXPECT_EQ(form.pos(), QPoint(0, 130));
}

// Every member that can keep its object in the container does so.
template <typename T> class ArrastreConLimite : public ArrastreControlTest
{
};
using ConLimite = ::testing::Types<clsFrameDrag, clsImageDrag, clsLabelDrag, clsPicDrag>;
TYPED_TEST_SUITE(ArrastreConLimite, ConLimite);

TYPED_TEST(ArrastreConLimite, PullsItsObjectBackInside)
{
    auto* objeto = new QLabel(&this->contenedor);
    objeto->setGeometry(200, 120, 60, 40);
    TypeParam arrastre;
    arrastre.setLimitarArea(true);
    arrastre.Class_Init(objeto);
    presionar(objeto, {30, 30});
    mover(objeto, desdePadre(objeto, {290, 190}));
    // 290 - 30 gives 260 during the drag; the release brings x back to 300 - 60 = 240, while y =
    // 160 already fits, since 160 + 40 = 200.
    EXPECT_EQ(objeto->pos(), QPoint(260, 160));
    soltar(objeto, desdePadre(objeto, {290, 190}));
    EXPECT_EQ(objeto->pos(), QPoint(240, 160));
    EXPECT_FALSE(ConfinamientoPuntero::activo());
}

TEST_F(ArrastreControlTest, AShapeIsMovedByTheFormsMouseAndOnlyWhenPressedOnIt)
{
    clsShape arrastre;
    arrastre.setLimitarArea(true);
    arrastre.Class_Init(&contenedor, marco);

    presionar(&contenedor, {49, 60}); // one pixel left of the shape
    EXPECT_FALSE(arrastre.arrastrando());
    soltar(&contenedor, {49, 60});
    presionar(&contenedor, {50, 101}); // one pixel below
    EXPECT_FALSE(arrastre.arrastrando());
    soltar(&contenedor, {50, 101});

    // The hit area runs from (50, 50) to (150, 100) with both ends included, one pixel past the
    // widget's last one at (149, 99).
    presionar(&contenedor, {150, 100}); // on the right and bottom edges
    EXPECT_TRUE(arrastre.arrastrando());
    EXPECT_FALSE(ConfinamientoPuntero::activo()); // a shape never holds the pointer
    mover(&contenedor, {160, 180});
    EXPECT_EQ(marco->pos(), QPoint(60, 130));
    soltar(&contenedor, {160, 180});
    EXPECT_EQ(marco->pos(), QPoint(60, 130));
    EXPECT_FALSE(arrastre.arrastrando());

    // A press on the shape itself reaches the form, as on a drawn shape; a drop beyond the bottom
    // edge is pulled back.
    presionar(marco, {10, 10});
    EXPECT_TRUE(arrastre.arrastrando());
    mover(marco, desdePadre(marco, {100, 195}));
    EXPECT_EQ(marco->pos(), QPoint(90, 185));
    soltar(marco, desdePadre(marco, {100, 195}));
    EXPECT_EQ(marco->pos(), QPoint(90, 150));
}

TEST_F(ArrastreControlTest, TheEndOfAnInstanceFreesThePointer)
{
    {
        // The inner block destroys the drag object with no release sent, so its end must free the
        // pointer before TearDown could.
        clsPicDrag arrastre;
        arrastre.setLimitarArea(true);
        arrastre.Class_Init(marco);
        presionar(marco, {10, 10});
        EXPECT_TRUE(ConfinamientoPuntero::activo());
    }
    EXPECT_FALSE(ConfinamientoPuntero::activo());
}

} // namespace
