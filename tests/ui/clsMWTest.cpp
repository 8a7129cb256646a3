/*
 * Checks that a hooked grid scrolls one line for a wheel turn of a notch or more, and that hooks
 * end cleanly with either object. The fixture fills a grid with 300 rows below the header and
 * moves to row 100, leaving room to scroll both ways. The tests send made-up wheel events to the
 * grid's inner widgets and compare the top row before and after.
 */
#include "ui/grid/FlexGrid.h"
#include "ui/grid/clsMW.h"

#include <QApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QScrollBar>
#include <QTableView>
#include <QWheelEvent>
#include <gtest/gtest.h>

#include <memory>

namespace {

// Turns the wheel over a widget by `angulo` (120 a notch; negative towards the user).
void girar(QWidget* sobre, int angulo, Qt::KeyboardModifiers teclas = Qt::NoModifier, bool lateral = false)
{
    const QPointF pos(sobre->width() / 2.0, sobre->height() / 2.0);
    QWheelEvent e(pos, sobre->mapToGlobal(pos), QPoint(), lateral ? QPoint(angulo, 0) : QPoint(0, angulo), Qt::NoButton,
                  teclas, Qt::NoScrollPhase, false);
    // sendEvent delivers the event before it returns, so callers can read the new top row at once.
    QApplication::sendEvent(sobre, &e);
}

class clsMWPrueba : public ::testing::Test
{
protected:
    void SetUp() override
    {
        grid.setCols(2);
        grid.setRows(1);
        for (int i = 1; i <= 300; ++i)
            grid.AddItem(QString::number(i));
        grid.resize(300, 300);
        grid.show();
        // The scroll range depends on the laid-out size, so pending events run before the top row
        // is set.
        QApplication::processEvents();
        grid.setTopRow(100);
    }

    int arriba() const { return grid.TopRow(); }
    QWidget* celdas() const { return grid.vista()->viewport(); }

    FlexGrid grid;
};

TEST_F(clsMWPrueba, EachWheelTurnScrollsExactlyOneLine)
{
    clsMW rueda;
    rueda.InitMouseWheel(&grid);
    // A turn of several notches in one event still counts once: -360 moves one line, not three.
    const struct {
        int angulo;
        int cambio;
    } casos[] = {{-120, +1}, {120, -1}, {-240, +1}, {-360, +1}, {240, -1}};
    for (const auto& caso : casos) {
        const int antes = arriba();
        girar(celdas(), caso.angulo);
        EXPECT_EQ(arriba() - antes, caso.cambio) << caso.angulo;
    }
}

TEST_F(clsMWPrueba, FractionsOfANotchAddUpToOneLine)
{
    clsMW rueda;
    rueda.InitMouseWheel(&grid);
    const int antes = arriba();
    // Seven steps of 15 make 105, short of a notch; the eighth reaches 120 and moves the line.
    for (int i = 0; i < 7; ++i)
        girar(celdas(), -15);
    EXPECT_EQ(arriba(), antes);
    girar(celdas(), -15);
    EXPECT_EQ(arriba(), antes + 1);
    // A turn the other way starts counting again.
    girar(celdas(), -60);
    girar(celdas(), 60);
    EXPECT_EQ(arriba(), antes + 1);
}

TEST_F(clsMWPrueba, NoSidewaysScrollingAndKeysChangeNothing)
{
    clsMW rueda;
    rueda.InitMouseWheel(&grid);
    const int izquierda = grid.vista()->horizontalScrollBar()->value();
    const int antes = arriba();
    girar(celdas(), -120, Qt::NoModifier, true);
    EXPECT_EQ(arriba(), antes);
    EXPECT_EQ(grid.vista()->horizontalScrollBar()->value(), izquierda);
    // Modifier keys must not turn the wheel into sideways scrolling or zoom, so each turn still
    // moves one line.
    girar(celdas(), -120, Qt::ShiftModifier);
    girar(celdas(), -120, Qt::ControlModifier);
    EXPECT_EQ(arriba(), antes + 2);
}

TEST_F(clsMWPrueba, TheFixedBandScrollsTheCellsToo)
{
    clsMW rueda;
    rueda.InitMouseWheel(&grid);
    const int antes = arriba();
    // The row header and the scroll bar are separate widgets that get their own wheel events, so
    // the hook has to cover them besides the cells.
    girar(grid.vista()->verticalHeader()->viewport(), -120);
    girar(grid.vista()->verticalScrollBar(), -120);
    EXPECT_EQ(arriba(), antes + 2);
}

TEST_F(clsMWPrueba, HookingTwiceKeepsOneHookAndTheHookEndsWithItsObject)
{
    auto rueda = std::make_unique<clsMW>();
    rueda->InitMouseWheel(&grid);
    // If the second call added another hook, the single turn below would move two lines.
    rueda->InitMouseWheel(&grid);
    const int antes = arriba();
    girar(celdas(), -120);
    EXPECT_EQ(arriba(), antes + 1);

    rueda.reset();
    girar(celdas(), -120);
    EXPECT_GT(arriba(), antes + 2); // the view's own scrolling, several lines a notch
}

TEST_F(clsMWPrueba, OtherWindowsAreLeftAlone)
{
    clsMW rueda;
    QLineEdit caja;
    rueda.InitMouseWheel(&caja);
    rueda.InitMouseWheel(nullptr);
    QWheelEvent e(QPointF(1, 1), QPointF(1, 1), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                  Qt::NoScrollPhase, false);
    // Events are created accepted, so the flag is cleared first to keep the check from reading
    // that starting value.
    e.ignore();
    QApplication::sendEvent(&caja, &e);
    EXPECT_FALSE(e.isAccepted());
}

TEST_F(clsMWPrueba, AGridDestroyedFirstLeavesNothingBehind)
{
    clsMW rueda;
    {
        FlexGrid otro;
        // This grid dies while the hook object lives on; hooking the next grid must then work as
        // if it were the first.
        rueda.InitMouseWheel(&otro);
    }
    rueda.InitMouseWheel(&grid);
    const int antes = arriba();
    girar(celdas(), -120);
    EXPECT_EQ(arriba(), antes + 1);
}

} // namespace
