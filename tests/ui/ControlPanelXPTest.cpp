/*
 * Drives a collapsible panel through its setters and the mouse, then reads back its pixels, its
 * height and the signals it raises. The fixture gives each test a fresh panel, already shown, 200
 * pixels wide and 1500 twips high, and the expected numbers rest on that start. Heights are set in
 * twips and read in pixels, at 15 twips to the pixel. Colours come from a rendering, so they check
 * what is painted and not the stored property.
 */
#include "ui/touch/ControlPanelXP.h"

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QTest>
#include <gtest/gtest.h>

namespace {

class PanelPrueba : public ::testing::Test
{
protected:
    void SetUp() override
    {
        panel.setCaption("Datos");
        panel.setFixedWidth(200);
        panel.setSizeHeight(1500);
        panel.show();
        // Runs the events queued by show() before a test clicks or grabs the panel.
        QApplication::processEvents();
    }

    // Renders the panel anew on each call, so a property set just before already shows. The
    // coordinates match widget pixels at a device pixel ratio of 1.
    QColor pixel(int x, int y) { return panel.grab().toImage().pixelColor(x, y); }
    QLabel* glifo() { return panel.findChild<QLabel*>("Picture1"); }

    // The first column, left to right, where the caption's dark letters appear.
    int inicioCaption()
    {
        const QImage img = panel.grab().toImage();
        // Stops 30 pixels short of the right edge, at x = 169 here, so the glyph at x = 176 is not
        // taken for a letter.
        for (int x = 0; x < img.width() - 30; ++x)
            for (int y = 7; y < 18; ++y)
                if (img.pixelColor(x, y).lightness() < 60)
                    return x;
        return -1;
    }

    ControlPanelXP panel;
};

TEST_F(PanelPrueba, BrightnessIsKeptWithinZeroToTen)
{
    const struct {
        int escrito;
        // The sign is dropped before the cap applies: -15 becomes 15 and then 10, while -3 becomes
        // 3.
        int guardado;
    } casos[] = {{15, 10}, {-15, 10}, {-3, 3}, {0, 0}, {7, 7}};
    for (const auto& c : casos) {
        panel.setBrightness(c.escrito);
        EXPECT_EQ(panel.Brightness(), c.guardado) << c.escrito;
    }
}

TEST_F(PanelPrueba, HeaderLightensTowardsTheTopAboveItsShadowLines)
{
    panel.setBackColor(ColorVB::RGB(200, 200, 200));
    panel.setHeaderColor(ColorVB::RGB(40, 90, 160));
    panel.setBrightness(3);
    // Row y takes Brightness x (40 - y) more of each colour, capped at 255.
    EXPECT_EQ(pixel(100, 1), QColor(157, 207, 255));
    EXPECT_EQ(pixel(100, 12), QColor(124, 174, 244));
    EXPECT_EQ(pixel(100, 23), QColor(91, 141, 211));
    // The three shadow rows take 150, 100 and 50 off the back colour, so 200 gives 50, 100 and
    // 150; on black the result stops at 0.
    EXPECT_EQ(pixel(100, 24), QColor(50, 50, 50));
    EXPECT_EQ(pixel(100, 25), QColor(100, 100, 100));
    EXPECT_EQ(pixel(100, 26), QColor(150, 150, 150));
    EXPECT_EQ(pixel(100, 60), QColor(200, 200, 200));

    panel.setBrightness(0);
    EXPECT_EQ(pixel(100, 1), QColor(40, 90, 160));
    EXPECT_EQ(pixel(100, 23), QColor(40, 90, 160));

    panel.setHeaderColor(ColorVB::Blanco);
    panel.setBrightness(10);
    EXPECT_EQ(pixel(100, 12), QColor(255, 255, 255));
    panel.setBackColor(ColorVB::Negro);
    for (int y : {24, 25, 26})
        EXPECT_EQ(pixel(100, y), QColor(0, 0, 0)) << y;
}

TEST_F(PanelPrueba, ClosingLeavesTheHeaderAndOnlyTheGlyphRaisesExpand)
{
    QList<bool> expandidos;
    QObject::connect(&panel, &ControlPanelXP::Expand, [&](bool& abierto) { expandidos << abierto; });
    EXPECT_EQ(panel.height(), 100); // 1500 twips

    panel.setPanelOpen(false);
    EXPECT_EQ(panel.height(), 26); // 390 twips
    panel.setPanelOpen(true);
    EXPECT_EQ(panel.height(), 100);
    // Opening and closing from code raises nothing; the clicks below do, each passing the state
    // just reached.
    EXPECT_TRUE(expandidos.isEmpty());

    ASSERT_FALSE(glifo()->isHidden());
    EXPECT_EQ(glifo()->x(), 200 - 24);
    QTest::mouseClick(glifo(), Qt::LeftButton);
    EXPECT_FALSE(panel.PanelOpen());
    EXPECT_EQ(panel.height(), 26);
    QTest::mouseClick(glifo(), Qt::LeftButton);
    EXPECT_EQ(panel.height(), 100);
    EXPECT_EQ(expandidos, QList<bool>({false, true}));

    panel.setCanExpand(false);
    EXPECT_TRUE(glifo()->isHidden());
    panel.setPanelOpen(false);
    EXPECT_EQ(panel.height(), 26);
}

TEST_F(PanelPrueba, AnIconMovesTheCaptionRight)
{
    // The light header leaves the letters as the dark pixels to find. The red icon has lightness
    // 127, over the limit of 60, so the scan passes it by.
    panel.setHeaderColor(ColorVB::RGB(230, 230, 230));
    const int sinIcono = inicioCaption();
    EXPECT_GE(sinIcono, 8);
    EXPECT_LE(sinIcono, 10);
    QPixmap icono(16, 16);
    icono.fill(Qt::red);
    panel.setIcon(icono);
    EXPECT_EQ(pixel(10, 10), QColor(Qt::red));
    EXPECT_EQ(inicioCaption(), sinIcono + 18);
}

TEST_F(PanelPrueba, SavedSettingsWithoutHeightOpenAThousandTwipsHigh)
{
    panel.setObjectName("cpxRz");
    panel.LeerPropiedades({{"Caption", "Inusmo"}, {"CanExpand", false}});
    // 1000 / 15 is 66.67, rounded to 67.
    EXPECT_EQ(panel.height(), 67); // 1000 twips
    EXPECT_EQ(panel.Caption(), "Inusmo");
    EXPECT_TRUE(glifo()->isHidden());
    EXPECT_EQ(panel.Brightness(), 4);
    // Values equal to their defaults are left out, such as the brightness of 4.
    EXPECT_EQ(panel.EscribirPropiedades(), QVariantMap({{"Caption", "Inusmo"}, {"CanExpand", false}}));

    panel.LeerPropiedades({});
    EXPECT_EQ(panel.Caption(), "cpxRz"); // the panel's own name
    EXPECT_TRUE(panel.EscribirPropiedades().isEmpty());
}

TEST_F(PanelPrueba, MouseMoveOnlyOverThePanelsOwnSurface)
{
    auto* contenido = new QLabel("Nombre", &panel);
    contenido->setGeometry(10, 40, 80, 20);
    contenido->show();
    QList<QPointF> puntos;
    QObject::connect(&panel, &ControlPanelXP::MouseMove,
                     [&](int&, int&, float& x, float& y) { puntos << QPointF(x, y); });
    // This point lies outside the label, which covers x 10 to 89 and y 40 to 59.
    QTest::mouseMove(&panel, QPoint(150, 70));
    QMouseEvent sobreHijo(QEvent::MouseMove, QPointF(5, 5), QPointF(), Qt::NoButton, Qt::NoButton,
                          Qt::NoModifier);
    QApplication::sendEvent(contenido, &sobreHijo); // not taken by the label: it reaches the panel
    ASSERT_EQ(puntos.size(), 1);
    EXPECT_EQ(puntos[0], QPointF(150, 70));
}

} // namespace
