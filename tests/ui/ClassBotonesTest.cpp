/*
 * Tests a helper that takes over the look of a QPushButton: a box and a caption drawn over the
 * form's background picture, with other colours and a small shift while pressed. The fixture
 * paints the form and places the button, and a test then calls iniciar before sending mouse
 * events. Looks are judged from pixels of the grabbed form, positions from the button itself.
 */
#include "ui/touch/ClassBotones.h"
#include "support/RatonSintetico.h"
#include "ui/drawing/clasBackGround.h"

#include <QPushButton>
#include <QSignalSpy>
#include <QWidget>
#include <gtest/gtest.h>

namespace
{

using namespace RatonSintetico;

// The five colours lie far apart: any two differ by more than 40 in some channel, so the pixel
// count below cannot take one for another.
const QColor kLetraArriba(255, 255, 255);
const QColor kLetraAbajo(255, 255, 0);
const QColor kBordeArriba(0, 0, 255);
const QColor kBordeAbajo(255, 0, 0);
const QColor kFondo(0, 128, 0);

// A 240 x 120 form with a green background picture and a 120 x 50 button at (40, 30).
class ClassBotonesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        form.resize(240, 120);
        QImage fondo(240, 120, QImage::Format_RGB32);
        fondo.fill(kFondo);
        pintor.setForm(&form);
        pintor.setImagen(fondo);
        pintor.Refresh();
        boton = new QPushButton(&form);
        boton->setGeometry(40, 30, 120, 50);
    }

    // Not part of SetUp, because a second Init is ignored and a test may need its own caption.
    void iniciar(const QString& caption = QStringLiteral("Aceptar"))
    {
        botones.Init(boton, caption, kLetraArriba, 14, kLetraAbajo, kBordeArriba, kBordeAbajo);
    }

    // How many pixels of the button, as the form shows it, are close to `color`.
    int pixelesDe(const QColor& color)
    {
        const QImage vista = form.grab().toImage();
        int n = 0;
        // Leaves out a 2 px margin so that the box is not counted, and follows the button when a
        // press has shifted it.
        const QRect area = boton->geometry().adjusted(2, 2, -2, -2);
        for (int x = area.left(); x <= area.right(); ++x)
            for (int y = area.top(); y <= area.bottom(); ++y) {
                const QColor c = vista.pixelColor(x, y);
                // Blended pixels at the edges of letters can fall outside this tolerance, and
                // fonts vary, so the tests ask for more than 20 pixels and not for an exact
                // number.
                if (qAbs(c.red() - color.red()) < 40 && qAbs(c.green() - color.green()) < 40 &&
                    qAbs(c.blue() - color.blue()) < 40)
                    ++n;
            }
        return n;
    }

    QColor enForm(QPoint p) { return form.grab().toImage().pixelColor(p); }

    // Declared first and so destroyed last: the helper and the painter go while the form and its
    // button still exist.
    QWidget form;
    clasBackGround pintor;
    QPushButton* boton = nullptr;
    ClassBotones botones;
};

TEST_F(ClassBotonesTest, UpLookShowsTheFormUnderABoxAndTheCaption)
{
    iniciar();
    EXPECT_EQ(boton->font().pointSize(), 14);
    EXPECT_EQ(enForm({40, 30}), kBordeArriba);
    // The bottom right pixel of the button: 40 + 120 - 1 and 30 + 50 - 1.
    EXPECT_EQ(enForm({159, 79}), kBordeArriba);
    EXPECT_EQ(enForm({43, 33}), kFondo); // the form's picture inside the box
    EXPECT_GT(pixelesDe(kLetraArriba), 20);
    EXPECT_EQ(pixelesDe(kLetraAbajo), 0);
}

TEST_F(ClassBotonesTest, AnyButtonPressesAndAnyReleaseRestores)
{
    iniciar();
    presionar(boton, {10, 10}, Qt::RightButton);
    // A press shifts the button by (2, 1), and its box is then looked for at the new corner.
    EXPECT_EQ(boton->pos(), QPoint(42, 31));
    EXPECT_EQ(enForm({42, 31}), kBordeAbajo);
    EXPECT_GT(pixelesDe(kLetraAbajo), 20);
    EXPECT_EQ(pixelesDe(kLetraArriba), 0);

    soltar(boton, {10, 10}, Qt::RightButton);
    EXPECT_EQ(boton->pos(), QPoint(40, 30));
    EXPECT_EQ(enForm({40, 30}), kBordeArriba);
    EXPECT_GT(pixelesDe(kLetraArriba), 20);
}

TEST_F(ClassBotonesTest, OverlappingPressesDoNotWalkTheButtonAway)
{
    iniciar();
    presionar(boton, {10, 10});
    // A second shift would put the button at (44, 32), and one release would not bring it home.
    // The first release restores it, and the second must leave it there.
    presionar(boton, {10, 10}, Qt::RightButton, Qt::LeftButton);
    soltar(boton, {10, 10}, Qt::RightButton, Qt::LeftButton);
    EXPECT_EQ(boton->pos(), QPoint(40, 30));
    soltar(boton, {10, 10});
    EXPECT_EQ(boton->pos(), QPoint(40, 30));
    EXPECT_FALSE(botones.presionado());
}

TEST_F(ClassBotonesTest, TheHostStillGetsTheClick)
{
    iniciar();
    QSignalSpy clics(boton, &QPushButton::clicked);
    presionar(boton, {60, 25});
    // The button has moved by (2, 1) since the press, but this point is still inside it, as a
    // click requires.
    soltar(boton, {60, 25});
    EXPECT_EQ(clics.count(), 1);
}

TEST_F(ClassBotonesTest, AnEmptyCaptionPaintsOnlyTheBox)
{
    iniciar(QString());
    EXPECT_EQ(enForm({40, 30}), kBordeArriba);
    EXPECT_EQ(pixelesDe(kLetraArriba), 0);
}

TEST_F(ClassBotonesTest, ASecondInitChangesNothing)
{
    iniciar();
    auto* otro = new QPushButton(&form);
    otro->setGeometry(170, 30, 60, 50);
    botones.Init(otro, "Otro", Qt::black, 8, Qt::black, Qt::black, Qt::black);
    EXPECT_EQ(botones.boton(), boton);
    EXPECT_EQ(enForm({40, 30}), kBordeArriba);
    EXPECT_EQ(boton->font().pointSize(), 14);
    // The button passed to the second Init was never taken over, so a press does not shift it.
    presionar(otro, {5, 5});
    EXPECT_EQ(otro->pos(), QPoint(170, 30));
    soltar(otro, {5, 5});
}

} // namespace
