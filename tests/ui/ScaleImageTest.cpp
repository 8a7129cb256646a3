/*
 * Checks how a picture is fitted to a surface, first as a computed rectangle, then as pixels on a
 * widget's persistent canvas. The picture's longer side becomes the matching side of the surface
 * divided by 0.99, the other side keeps the proportion, and the result is centred.
 */
#include "ui/drawing/ScaleImage.h"
#include "ui/drawing/LienzoPersistente.h"

#include <QPainter>
#include <QWidget>
#include <gtest/gtest.h>

TEST(ScaleImage, MatchesTheLongerSideAHairBeyondTheSurface)
{
    struct Caso {
        QSizeF superficie, imagen;
        QRectF esperado;
    };
    // In the first case the width is 1000 / 0.99 = 1010.101, the height half of that, and x =
    // (1000 - 1010.101) / 2 = -5.0505.
    const Caso casos[] = {
        {{1000, 1000}, {2000, 1000}, {-5.0505, 247.4747, 1010.101, 505.0505}},
        {{1000, 1000}, {1000, 2000}, {247.4747, -5.0505, 505.0505, 1010.101}},
        // Equal sides: the height decides (80 %).
        {{1000, 400}, {500, 500}, {297.9798, -2.0202, 404.0404, 404.0404}},
    };
    for (const Caso& c : casos) {
        const QRectF r = ScaleImage::destino(c.superficie, c.imagen);
        EXPECT_NEAR(r.x(), c.esperado.x(), 1e-3) << c.imagen.width() << "x" << c.imagen.height();
        EXPECT_NEAR(r.y(), c.esperado.y(), 1e-3) << c.imagen.width() << "x" << c.imagen.height();
        EXPECT_NEAR(r.width(), c.esperado.width(), 1e-3) << c.imagen.width() << "x" << c.imagen.height();
        EXPECT_NEAR(r.height(), c.esperado.height(), 1e-3) << c.imagen.width() << "x" << c.imagen.height();
    }
    EXPECT_TRUE(ScaleImage::destino({1000, 1000}, {0, 500}).isNull());
}

TEST(ScaleImage, PaintsCentredAndLeavesTheSurfaceAloneForAPictureWithoutWidth)
{
    QWidget superficie;
    superficie.resize(100, 100);
    QImage azul(200, 100, QImage::Format_RGB32);
    azul.fill(Qt::blue);
    ScaleImage escalador;
    escalador.Establecer_Imagen(&superficie, azul); // about 101 x 50.5 at (-0.5, 24.7)
    const QImage pintado = LienzoPersistente::de(&superficie)->imagen();
    EXPECT_EQ(pintado.pixelColor(50, 50), QColor(Qt::blue));
    // Starting half a pixel outside leaves no blank first column; the picture covers rows 24.7 to
    // 75.3, so rows 10 and 90 stay transparent.
    EXPECT_EQ(pintado.pixelColor(0, 50), QColor(Qt::blue));
    EXPECT_EQ(pintado.pixelColor(50, 10).alpha(), 0);
    EXPECT_EQ(pintado.pixelColor(50, 90).alpha(), 0);

    escalador.Establecer_Imagen(&superficie, QImage()); // not even cleared
    EXPECT_EQ(LienzoPersistente::de(&superficie)->imagen(), pintado);
    // With no surface there is nothing to compare: the call only has to return.
    escalador.Establecer_Imagen(nullptr, azul);
}
