#include "support/ImpresionQt.h"
#include "ui/drawing/ColorVB.h"
#include "ui/drawing/Fuentes.h"
#include "ui/drawing/Imagenes.h"
#include "ui/drawing/Twips.h"

#include <QCoreApplication>
#include <QDir>
#include <QFontInfo>
#include <QPalette>
#include <gtest/gtest.h>

TEST(UtilidadesUI, TwipsAPixelesAQuincePorPixel)
{
    EXPECT_EQ(Twips::aPixeles(6375), 425);
    EXPECT_EQ(Twips::aPixeles(7), 0);
    EXPECT_EQ(Twips::aPixeles(8), 1);
    EXPECT_DOUBLE_EQ(Twips::dePixeles(400), 6000);
    // Neighbours laid out in twips stay neighbours: 1900 wide at 0 and 2000.
    const QRect a = Twips::rect(0, 0, 1900, 1400);
    const QRect b = Twips::rect(2000, 0, 1900, 1400);
    EXPECT_EQ(a, QRect(0, 0, 127, 93));
    EXPECT_EQ(b.left(), 133);
    EXPECT_EQ(b.right() + 1, 260);
}

TEST(UtilidadesUI, ColoresGuardadosComoValoresDeTreintaYDosBits)
{
    EXPECT_EQ(ColorVB::aQColor(33023), QColor(255, 128, 0)); // &H000080FF& orange
    EXPECT_EQ(ColorVB::aQColor(0x00C0FFFF), QColor(255, 255, 192));
    EXPECT_EQ(ColorVB::RGB(255, 128, 0), 33023u);
    EXPECT_EQ(ColorVB::deQColor(QColor(0, 204, 204)), 0x00CCCC00u);
    EXPECT_FALSE(ColorVB::esSistema(33023));
    // System colours are read from the palette when they are drawn.
    QPalette p;
    p.setColor(QPalette::Active, QPalette::Highlight, QColor(1, 2, 3));
    p.setColor(QPalette::Active, QPalette::Button, QColor(4, 5, 6));
    EXPECT_TRUE(ColorVB::esSistema(ColorVB::Resaltado));
    EXPECT_EQ(ColorVB::aQColor(0x8000000D, p), QColor(1, 2, 3));
    EXPECT_EQ(ColorVB::aQColor(0x8000000F, p), QColor(4, 5, 6));
}

TEST(UtilidadesUI, LasFuentesDeDisenoSalenDeLiberationYDejaVu)
{
    const QString liberation = QStringLiteral("Liberation Sans");
    EXPECT_EQ(QFontInfo(Fuentes::crear(QStringLiteral("Arial"), 12)).family(), liberation);
    EXPECT_EQ(QFontInfo(Fuentes::crear(QStringLiteral("MS Sans Serif"), 9.75)).family(), liberation);
    EXPECT_EQ(QFontInfo(Fuentes::crear(QStringLiteral("Verdana"), 12, true)).family(),
              QStringLiteral("DejaVu Sans"));
}

TEST(UtilidadesUI, AnchoDeTextoEnArial12EnTwips)
{
    // Arial 12 is 16 pixels on the stations' 96-dot screens; a digit is 0.556 of that, about 9
    // pixels, so ten digits take about 89 pixels: 1335 twips.
    const int diez = Fuentes::anchoTextoTwips(QStringLiteral("0123456789"));
    EXPECT_NEAR(diez, 1335, 45);
    EXPECT_EQ(Fuentes::anchoTextoTwips(QString()), 0);
    // The measure does not depend on the screen: a 12-point font gives the same width as its twin.
    EXPECT_EQ(Fuentes::anchoTextoTwips(QStringLiteral("Total"), Fuentes::crear(QStringLiteral("Arial"), 12)),
              Fuentes::anchoTextoTwips(QStringLiteral("Total")));
}

TEST(UtilidadesUI, ImagenesDeLaCarpetaDelPrograma)
{
    const QDir carpeta(QCoreApplication::applicationDirPath() + QStringLiteral("/imagenes"));
    const bool existia = carpeta.exists();
    ASSERT_TRUE(QDir().mkpath(carpeta.path()));
    const QString archivo = carpeta.filePath(QStringLiteral("prueba_imagenes_ui.png"));
    QPixmap dibujo(6, 4);
    dibujo.fill(Qt::green);
    ASSERT_TRUE(dibujo.save(archivo));
    EXPECT_EQ(Imagenes::cargar(QStringLiteral("prueba_imagenes_ui.png")).size(), QSize(6, 4));
    EXPECT_TRUE(Imagenes::cargar(QStringLiteral("no_existe.png")).isNull());
    EXPECT_TRUE(Imagenes::cargar(QString()).isNull());
    QFile::remove(archivo);
    if (!existia)
        QDir().rmdir(carpeta.path());
}
