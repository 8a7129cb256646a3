/*
 * Checks how a background painter fits a picture to a widget and what remains on the widget
 * afterwards. The first test calls the placement calculation directly with plain sizes. The others
 * drive a painter in the order setForm, setImagen, then Refresh for the fitted mode or Refresh2
 * for the picture at its own size. They read the result from the drawing LienzoPersistente keeps
 * for the widget, where zero alpha marks a place nothing was painted.
 */
#include "ui/drawing/clasBackGround.h"
#include "ui/drawing/LienzoPersistente.h"

#include <QPainter>
#include <QWidget>
#include <gtest/gtest.h>

namespace
{

QImage lleno(QSize tamano, QColor color)
{
    // A new QImage has uninitialised memory, so the fill must cover it before any pixel is read.
    QImage imagen(tamano, QImage::Format_ARGB32);
    imagen.fill(color);
    return imagen;
}

QImage dibujado(QWidget& superficie)
{
    // Reading the kept drawing instead of a screenshot leaves unpainted places transparent, which
    // vacio depends on.
    return LienzoPersistente::de(&superficie)->imagen();
}

bool vacio(const QImage& imagen, int x, int y)
{
    return imagen.pixelColor(x, y).alpha() == 0;
}

} // namespace

TEST(clasBackGround, PlacesThePictureCentredAsLargeAsItFitsOrAtItsOwnSize)
{
    using M = clasBackGround::ModoAjuste;
    struct Caso {
        QSize superficie, imagen;
        M modo;
        QRect esperado;
    };
    // Fitting uses the smaller of the two ratios. For 400x200 on 100x100 these are 0.25 and 0.5,
    // giving 100x50 with the spare 50 rows split 25 and 25. At its own size, a larger picture gets
    // a negative offset: (100 - 300) / 2 = -100.
    const Caso casos[] = {
        {{100, 100}, {400, 200}, M::Ajustado, {0, 25, 100, 50}},   // wide picture: bands above and below
        {{300, 100}, {100, 200}, M::Ajustado, {125, 0, 50, 100}},  // tall picture: bands left and right
        {{200, 100}, {50, 50}, M::Ajustado, {50, 0, 100, 100}},    // small picture grows
        {{10, 10}, {7, 3}, M::Ajustado, {0, 3, 10, 4}},            // 4.29 high rounds to 4
        {{200, 100}, {50, 50}, M::TamanoPropio, {75, 25, 50, 50}}, // own size, centred
        {{100, 100}, {300, 300}, M::TamanoPropio, {-100, -100, 300, 300}}, // cut equally on all sides
    };
    for (const Caso& c : casos) {
        EXPECT_EQ(clasBackGround::destino(c.superficie, c.imagen, c.modo), c.esperado)
            << c.imagen.width() << "x" << c.imagen.height() << " on " << c.superficie.width() << "x"
            << c.superficie.height() << " mode " << int(c.modo);
    }
    // A picture without width gives no ratio to scale by, so the result must be an empty
    // rectangle.
    EXPECT_TRUE(clasBackGround::destino({100, 100}, {0, 50}, M::Ajustado).isEmpty());
}

TEST(clasBackGround, TheDrawingStaysOnTheSurfaceAndTheMarginChangesNothing)
{
    QWidget superficie;
    superficie.resize(200, 100);
    clasBackGround pintor;
    pintor.setForm(&superficie);
    pintor.setImagen(lleno({50, 50}, Qt::red));
    pintor.Refresh();
    const QImage sinMargen = dibujado(superficie);

    // The 50x50 picture doubles to 100x100 and starts at x = 50, so it covers columns 50 to 149.
    // The checks take the first and last painted column and their unpainted neighbours.
    EXPECT_TRUE(vacio(sinMargen, 49, 50));
    EXPECT_EQ(sinMargen.pixelColor(50, 0), QColor(Qt::red));
    EXPECT_EQ(sinMargen.pixelColor(149, 99), QColor(Qt::red));
    EXPECT_TRUE(vacio(sinMargen, 150, 50));

    pintor.setScaleMargin(32);
    pintor.Refresh();
    EXPECT_EQ(pintor.ScaleMargin(), 32);
    EXPECT_EQ(dibujado(superficie), sinMargen);

    // The surface shows the drawing whenever it repaints, and so does a second look after the
    // painter is gone.
    superficie.setAutoFillBackground(true);
    // Here the widget itself is rendered. Column 100 lies inside the picture and column 20 in the
    // left band, where the background shows.
    EXPECT_EQ(superficie.grab().toImage().pixelColor(100, 50), QColor(Qt::red));
    EXPECT_NE(superficie.grab().toImage().pixelColor(20, 50), QColor(Qt::red));
}

TEST(clasBackGround, PaintingWithoutAPictureClearsTheSurface)
{
    QWidget superficie;
    superficie.resize(80, 60);
    {
        clasBackGround pintor;
        pintor.setForm(&superficie);
        pintor.setImagen(lleno({10, 10}, Qt::blue));
        pintor.Refresh();
    }
    EXPECT_EQ(dibujado(superficie).pixelColor(40, 30), QColor(Qt::blue)); // kept after the painter ended

    // A second painter without a picture must wipe the blue left by the first one.
    clasBackGround otro;
    otro.setForm(&superficie);
    otro.Refresh();
    const QImage despues = dibujado(superficie);
    for (int x = 0; x < 80; x += 7)
        for (int y = 0; y < 60; y += 7)
            ASSERT_TRUE(vacio(despues, x, y)) << x << "," << y;
}

TEST(clasBackGround, OwnSizeModeShowsTheMiddleOfALargerPicture)
{
    QImage imagen = lleno({300, 300}, Qt::blue);
    {
        // The block ends the painter, and so finishes the drawing, before the image is handed on.
        QPainter p(&imagen);
        p.fillRect(145, 145, 10, 10, Qt::red);
    }
    QWidget superficie;
    superficie.resize(100, 100);
    clasBackGround pintor;
    pintor.setForm(&superficie);
    pintor.setImagen(imagen);
    pintor.Refresh2();
    const QImage resultado = dibujado(superficie);
    // The picture starts at -100, so surface pixel 50 shows picture pixel 150, inside the red
    // square from 145 to 154. The corners show pixels 100 and 199, which are blue.
    EXPECT_EQ(resultado.pixelColor(50, 50), QColor(Qt::red));
    EXPECT_EQ(resultado.pixelColor(0, 0), QColor(Qt::blue));
    EXPECT_EQ(resultado.pixelColor(99, 99), QColor(Qt::blue));
}

TEST(clasBackGround, ShrinkingAveragesInsteadOfPickingPixels)
{
    // Stripes one pixel wide shrunk four times must come out grey, not as black or white stripes.
    QImage rayas(400, 200, QImage::Format_RGB32);
    for (int x = 0; x < 400; ++x)
        for (int y = 0; y < 200; ++y)
            rayas.setPixelColor(x, y, x % 2 ? Qt::white : Qt::black);
    QWidget superficie;
    superficie.resize(100, 100);
    clasBackGround pintor;
    pintor.setForm(&superficie);
    pintor.setImagen(rayas);
    pintor.Refresh();
    const QImage resultado = dibujado(superficie);
    // Each result pixel covers two black and two white columns, averaging about 127. Picking
    // single pixels would give 0 or 255, both outside the accepted range.
    for (int x : {10, 11, 50, 51}) {
        const int gris = resultado.pixelColor(x, 50).red();
        EXPECT_GT(gris, 90) << x;
        EXPECT_LT(gris, 170) << x;
    }
}

TEST(clasBackGround, ASurfaceThatIsGoneIsSkipped)
{
    auto* superficie = new QWidget;
    superficie->resize(50, 50);
    clasBackGround pintor;
    pintor.setForm(superficie);
    pintor.setImagen(lleno({10, 10}, Qt::red));
    // The painter still refers to the widget here. Both refreshes must notice that it is gone, and
    // Form must read null.
    delete superficie;
    pintor.Refresh();
    pintor.Refresh2();
    EXPECT_EQ(pintor.Form(), nullptr);
}
