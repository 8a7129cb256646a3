/*
 * Drives a TaskelButton with synthetic mouse and key events and checks its state, its geometry,
 * its painted pixels and the signals it emits. Each test gets a new fixture holding one button and
 * one recorder, which stands in for the service that plays sounds and opens links, so both can be
 * read back as lists. Events go straight to the widget through sendEvent, so every effect has
 * already happened when the next check runs. A position beyond the 100 x 40 button is how a test
 * expresses that the pointer has left it.
 */
#include "ui/touch/TaskelButton.h"
#include "ui/touch/ServiciosBoton.h"

#include <QApplication>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Binds itself as the ServiciosBoton in use for as long as it lives and unbinds with null on
// destruction, so only one may exist at a time. Requests for sounds and links are appended in call
// order instead of being carried out.
class ServiciosGrabados : public ServiciosBoton
{
public:
    ServiciosGrabados() { ServiciosBoton::vincular(this); }
    ~ServiciosGrabados() override { ServiciosBoton::vincular(nullptr); }
    void reproducir(const QString& archivo) override { sonidos << archivo; }
    void abrirEnlace(const QString& enlace) override { enlaces << enlace; }
    QStringList sonidos;
    QStringList enlaces;
};

// Signal handlers write into the counters below, so a test reads totals since its SetUp unless it
// resets them itself.
class BotonPrueba : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The highlight is set by hand because the expected face colours are derived from it; with
        // the desktop's own palette they would change from one machine to another.
        QPalette p = boton.palette();
        p.setColor(QPalette::Highlight, QColor(0, 120, 215));
        p.setColor(QPalette::HighlightedText, Qt::white);
        boton.setPalette(p);
        boton.setCaption("Aceptar");
        boton.resize(100, 40);
        boton.show();
        QObject::connect(&boton, &TaskelButton::Click, [this] { ++clics; });
        // Only the button code is kept, in arrival order, so last() is the latest press and size()
        // the number of presses.
        QObject::connect(&boton, &TaskelButton::MouseDown,
                         [this](int& b, int&, float&, float&) { abajo << b; });
        QObject::connect(&boton, &TaskelButton::MouseUp,
                         [this](int& b, int&, float&, float&) { arriba << b; });
        QObject::connect(&boton, &TaskelButton::MouseIn, [this](int&) { ++entradas; });
        QObject::connect(&boton, &TaskelButton::MouseOut, [this](int&) { ++salidas; });
    }

    // Sends one event directly to the button, whatever lies under the real pointer. That is why
    // pos may be outside the button, such as (150, 20) or (-5, 10).
    void raton(QEvent::Type tipo, QPoint pos, Qt::MouseButton b = Qt::LeftButton,
               Qt::MouseButtons sostenidos = Qt::NoButton)
    {
        QMouseEvent e(tipo, pos, boton.mapToGlobal(pos), b, sostenidos, Qt::NoModifier);
        QApplication::sendEvent(&boton, &e);
    }
    void mover(QPoint pos, Qt::MouseButtons sostenidos = Qt::NoButton)
    {
        // Qt gives a move event no causing button; a drag shows only in the set of held buttons,
        // which is why that set is passed separately.
        raton(QEvent::MouseMove, pos, Qt::NoButton, sostenidos);
    }
    void tecla(QEvent::Type tipo, int k, bool repetida = false)
    {
        // Only the space bar carries text. The repetida flag marks the event as auto-repeat, as
        // the system does while a key stays down.
        QKeyEvent e(tipo, k, Qt::NoModifier, k == Qt::Key_Space ? QStringLiteral(" ") : QString(), repetida);
        QApplication::sendEvent(&boton, &e);
    }

    // Must stay declared before boton: members are built in order and destroyed in reverse, so the
    // recorder is bound during the button's whole life.
    ServiciosGrabados servicios;
    TaskelButton boton;
    int clics = 0;
    int entradas = 0;
    int salidas = 0;
    QList<int> abajo;
    QList<int> arriba;
};

TEST_F(BotonPrueba, ANarrowButtonIsWidenedToTenPixels)
{
    // Each side is tested alone: 5 x 30 is widened to 10, and 40 x 3 is raised to 10.
    boton.resize(5, 30);
    EXPECT_EQ(boton.width(), 10);
    boton.resize(40, 3);
    EXPECT_EQ(boton.height(), 10);
}

TEST_F(BotonPrueba, DerivedXPColoursLightenTheSystemHighlight)
{
    boton.setXPDefaultColors(true);
    const QColor normal = boton.colorCara();
    mover(QPoint(50, 20));
    EXPECT_TRUE(boton.estaEncima());
    // Hover matches the highlight (0, 120, 215) with 100 added to each channel: 100, 220, and 315
    // held at 255.
    EXPECT_EQ(boton.colorCara(), QColor(100, 220, 255));
    EXPECT_EQ(boton.rojo(), 0); // what ConvertRGB took from the face
    EXPECT_EQ(boton.verde(), 120);
    EXPECT_EQ(boton.azul(), 215);
    // Hovered or pressed, the XP border takes the caption colour (white over a hovered face).
    EXPECT_EQ(boton.grab().toImage().pixelColor(0, 0), QColor(Qt::white));
    raton(QEvent::MouseButtonPress, QPoint(50, 20));
    // Pressed matches the same highlight plus 160: 160, then 280 and 375, both held at 255.
    EXPECT_EQ(boton.colorCara(), QColor(160, 255, 255));
    raton(QEvent::MouseButtonRelease, QPoint(50, 20));
    // x = 150 is past the right edge of a 100-pixel button, so the hover ends and the face returns
    // to the colour noted at the start.
    mover(QPoint(150, 20));
    EXPECT_EQ(boton.colorCara(), normal);

    // With the derived colours off, the hover colour set by the host is used exactly as given.
    boton.setXPDefaultColors(false);
    boton.setXPColor_Hover(ColorVB::RGB(1, 2, 3));
    mover(QPoint(50, 20));
    EXPECT_EQ(boton.colorCara(), QColor(1, 2, 3));
}

TEST_F(BotonPrueba, HoverSwapsThePictureAndPlaysItsSound)
{
    QPixmap normal(32, 32), encima(32, 32);
    normal.fill(Qt::red);
    encima.fill(Qt::blue);
    boton.setPicture(normal);
    boton.setPictureHover(encima);
    mover(QPoint(10, 10));
    // A second move inside must not count as another entry: entradas stays at 1 and the sound list
    // keeps a single item.
    mover(QPoint(12, 10));
    EXPECT_EQ(entradas, 1);
    EXPECT_EQ(boton.Picture().toImage().pixelColor(0, 0), QColor(Qt::blue));
    EXPECT_EQ(servicios.sonidos, QStringList({"over.wav"}));
    // Leaving restores the normal picture, so Picture() returns whichever of the two is being
    // shown, not always the one passed to setPicture.
    mover(QPoint(-5, 10));
    EXPECT_EQ(salidas, 1);
    EXPECT_EQ(boton.Picture().toImage().pixelColor(0, 0), QColor(Qt::red));
}

TEST_F(BotonPrueba, ClicksOfTheMouseTheRightButtonAndDoubleClicks)
{
    boton.setURL("mailto:soporte@brivanta.co");
    raton(QEvent::MouseButtonPress, QPoint(50, 20));
    EXPECT_TRUE(boton.estaPresionado());
    raton(QEvent::MouseButtonRelease, QPoint(50, 20));
    EXPECT_EQ(clics, 1);
    EXPECT_EQ(servicios.sonidos.last(), "click.wav");
    // A completed click also opens the URL, once. The list would grow if pressing or releasing
    // alone opened it as well.
    EXPECT_EQ(servicios.enlaces, QStringList({"mailto:soporte@brivanta.co"}));

    // The right button never presses nor clicks.
    raton(QEvent::MouseButtonPress, QPoint(50, 20), Qt::RightButton);
    EXPECT_FALSE(boton.estaPresionado());
    raton(QEvent::MouseButtonRelease, QPoint(50, 20), Qt::RightButton);
    EXPECT_EQ(clics, 1);
    // Although it does not click, the right button is still reported by MouseDown and MouseUp,
    // with code 2.
    EXPECT_EQ(abajo.last(), 2);
    EXPECT_EQ(arriba.last(), 2);

    // The second press of a double click presses again, and its release clicks again.
    clics = 0;
    raton(QEvent::MouseButtonPress, QPoint(50, 20));
    raton(QEvent::MouseButtonRelease, QPoint(50, 20));
    // Qt delivers a double-click event in place of the second press, so a button that handled only
    // MouseButtonPress would lose the second click here.
    raton(QEvent::MouseButtonDblClick, QPoint(50, 20));
    EXPECT_TRUE(boton.estaPresionado());
    raton(QEvent::MouseButtonRelease, QPoint(50, 20));
    EXPECT_EQ(clics, 2);
}

TEST_F(BotonPrueba, DraggingOutPopsTheButtonUpAndReleasingOutsideDoesNotClick)
{
    boton.setXPDefaultColors(true);
    mover(QPoint(50, 20));
    raton(QEvent::MouseButtonPress, QPoint(50, 20));
    // The held button in this move makes it a drag: MouseOut fires, yet the press is remembered so
    // that coming back can push the button down again.
    mover(QPoint(150, 20), Qt::LeftButton);
    EXPECT_EQ(salidas, 1);
    EXPECT_TRUE(boton.estaPresionado());
    const QColor fuera = boton.colorCara();
    EXPECT_NE(fuera, QColor(160, 255, 255)); // drawn up while the pointer is away
    mover(QPoint(50, 20), Qt::LeftButton);
    EXPECT_EQ(boton.colorCara(), QColor(160, 255, 255)); // and down again when it comes back
    mover(QPoint(150, 20), Qt::LeftButton);
    raton(QEvent::MouseButtonRelease, QPoint(150, 20));
    EXPECT_EQ(clics, 0);
    // MouseUp is reported even for a release outside; only the click depends on where the pointer
    // is.
    EXPECT_EQ(arriba.size(), 1);
    EXPECT_FALSE(boton.estaPresionado());
}

TEST_F(BotonPrueba, HoldingTheSpaceBarClicksOnceWithoutSound)
{
    tecla(QEvent::KeyPress, Qt::Key_Space);
    // Auto-repeat produces extra press and release pairs while the key is held. If they were not
    // ignored, clics would grow and the button would pop up before the real release.
    tecla(QEvent::KeyPress, Qt::Key_Space, true);
    tecla(QEvent::KeyRelease, Qt::Key_Space, true);
    tecla(QEvent::KeyPress, Qt::Key_Space, true);
    EXPECT_EQ(clics, 1);
    EXPECT_TRUE(boton.estaPresionado());
    tecla(QEvent::KeyRelease, Qt::Key_Space);
    EXPECT_FALSE(boton.estaPresionado());
    tecla(QEvent::KeyPress, Qt::Key_Return);
    tecla(QEvent::KeyRelease, Qt::Key_Return);
    EXPECT_EQ(clics, 2);
    // Neither key plays the click sound, although the mouse tests hear it for the same Click
    // signal.
    EXPECT_TRUE(servicios.sonidos.isEmpty());

    // The host's default and cancel keys.
    boton.TeclaAcceso(27);
    // 65 is neither of those two keys, so of this pair only 27 adds a click, taking the count from
    // 2 to 3.
    boton.TeclaAcceso(65);
    EXPECT_EQ(clics, 3);
    boton.setEnabled(false);
    boton.TeclaAcceso(13);
    EXPECT_EQ(clics, 3);
}

TEST_F(BotonPrueba, PictureSizes)
{
    // Size 2 means 32 x 32 while there is no picture. A real picture imposes its own size, here 48
    // x 20, and removing it brings back the 32 x 32.
    boton.setPictureSize(2);
    EXPECT_EQ(boton.PictureWidth(), 32);
    boton.setPicture(QPixmap(48, 20));
    EXPECT_EQ(QSize(boton.PictureWidth(), boton.PictureHeight()), QSize(48, 20));
    boton.setPicture(QPixmap());
    EXPECT_EQ(QSize(boton.PictureWidth(), boton.PictureHeight()), QSize(32, 32));
    boton.setPictureSize(0);
    EXPECT_EQ(QSize(boton.PictureWidth(), boton.PictureHeight()), QSize(16, 16));
    // 7 is not a known size: the 16 x 16 chosen just before stays.
    boton.setPictureSize(7);
    EXPECT_EQ(QSize(boton.PictureWidth(), boton.PictureHeight()), QSize(16, 16));
}

TEST_F(BotonPrueba, PictureAndCaptionAreCentredAsABlock)
{
    QPixmap imagen(32, 32);
    imagen.fill(Qt::darkGreen);
    boton.resize(100, 80);
    boton.setCaption("Sí");
    boton.setPicture(imagen);
    // Measures the caption as the layout should: 56 is the inner width of 92 less the picture's 32
    // and the gap of 4, and 1000 leaves the height free for wrapping.
    const QSize texto = QFontMetrics(boton.font())
                            .boundingRect(QRect(0, 0, 56, 1000), Qt::AlignHCenter | Qt::TextWordWrap, "Sí")
                            .size();
    // Inner area (4, 4)-(96, 76): 92 wide and 72 high; 4 pixels between picture and caption.
    const int izquierda = 4 + (92 - (32 + 4 + texto.width())) / 2;
    // By default the picture stands left of the caption. Its top is 4 + (72 - 32) / 2 = 24, and
    // the caption starts 36 further right, the picture plus the gap.
    EXPECT_EQ(boton.rectImagen(), QRect(izquierda, 4 + (72 - 32) / 2, 32, 32));
    EXPECT_EQ(boton.rectCaption().topLeft(), QPoint(izquierda + 36, 4 + (72 - texto.height()) / 2));

    // Position 0 puts the picture above the caption and position 3 below it; the block of both
    // heights plus the gap keeps the same top.
    boton.setPicturePosition(0);
    const int arriba = 4 + (72 - (32 + 4 + texto.height())) / 2;
    EXPECT_EQ(boton.rectImagen().topLeft(), QPoint(4 + (92 - 32) / 2, arriba));
    EXPECT_EQ(boton.rectCaption().top(), arriba + 36);
    boton.setPicturePosition(3);
    EXPECT_EQ(boton.rectCaption().top(), arriba);
    EXPECT_EQ(boton.rectImagen().top(), arriba + texto.height() + 4);

    // Without a caption neither the gap nor any text is counted: the picture sits at (34, 24), so
    // pixel (50, 40) falls inside it.
    boton.setCaption(QString());
    EXPECT_EQ(boton.rectImagen(), QRect(4 + (92 - 32) / 2, 4 + (72 - 32) / 2, 32, 32));
    EXPECT_EQ(boton.grab().toImage().pixelColor(50, 40), QColor(Qt::darkGreen));
}

TEST_F(BotonPrueba, ClassicPressedBorderIsSunken)
{
    boton.setXPStyle(false);
    raton(QEvent::MouseButtonPress, QPoint(50, 20));
    const QImage img = boton.grab().toImage();
    const QPalette& p = boton.palette();
    // Dark at the top left and light at the bottom right make the edge look sunken; (99, 39) is
    // the last pixel of the 100 x 40 button.
    EXPECT_EQ(img.pixel(0, 0), p.color(QPalette::Shadow).rgb());
    EXPECT_EQ(img.pixel(99, 39), p.color(QPalette::Light).rgb());
}

TEST_F(BotonPrueba, SavedSettingsKeepEnabledOnlyWhenTrue)
{
    boton.setObjectName("dateLabel(3)");
    boton.LeerPropiedades({{"Caption", "  3"}, {"PictureSize", 0}});
    EXPECT_FALSE(boton.isEnabled());     // no "Enabled" entry
    EXPECT_EQ(boton.PictureWidth(), 32); // stored sizes count, whatever PictureSize says
    EXPECT_EQ(boton.Caption(), "  3");
    QVariantMap bolsa = boton.EscribirPropiedades();
    // A disabled button writes no entry at all, which reads back as disabled, so saving and
    // loading agree.
    EXPECT_FALSE(bolsa.contains("Enabled"));
    boton.setEnabled(true);
    boton.setRAISED(true);
    bolsa = boton.EscribirPropiedades();
    EXPECT_EQ(bolsa.value("Enabled"), true);
    EXPECT_EQ(bolsa.value("Raised"), true);
    EXPECT_EQ(bolsa.value("PictureSize"), 0);
    EXPECT_FALSE(bolsa.contains("XPStyle"));
    EXPECT_FALSE(bolsa.contains("SoundOver"));
}

} // namespace
