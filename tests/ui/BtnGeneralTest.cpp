/*
 * Checks a button whose type number picks its text and picture, by looking at the BotonTactil
 * inside it. The tests set properties or send clicks, then compare what the inner button shows
 * with what the outer one reports through its signals and its saved properties.
 */
#include "support/ImpresionQt.h"
#include "ui/touch/BotonTactil.h"
#include "ui/touch/BtnGeneral.h"

#include <QTest>
#include <gtest/gtest.h>

TEST(BtnGeneral, TipoYCaption)
{
    // An empty caption leaves the type's own text, and a given one replaces it: type 3 shows
    // Cerrar, or Salir when told so. Types 4, 6 and 7 have a picture but no text; 12 and -1 have
    // neither.
    const struct {
        int tipo;
        const char* caption;
        const char* mostrado;
        bool imagen;
    } casos[] = {
        {0, "", "Elminar", true},  {1, "", "Guardar", true},  {2, "", "Aceptar", true},
        {3, "", "Cerrar", true},   {3, "Salir", "Salir", true}, {4, "", "", true},
        {4, "Consultar", "Consultar", true}, {5, "", "Imprimir", true}, {6, "", "", true},
        {7, "", "", true},         {8, "", "Modificar", true}, {9, "", "Nuevo", true},
        {12, "Otro", "Otro", false}, {-1, "", "", false},
    };
    for (const auto& c : casos) {
        BtnGeneral boton;
        boton.setTipo(c.tipo);
        boton.setCaption(QString::fromUtf8(c.caption));
        auto* interno = boton.findChild<BotonTactil*>(QStringLiteral("cmdGeneral"));
        ASSERT_NE(interno, nullptr);
        EXPECT_EQ(interno->text(), QString::fromUtf8(c.mostrado)) << c.tipo << " " << c.caption;
        EXPECT_EQ(!interno->imagen().isNull(), c.imagen) << c.tipo;
    }
}

TEST(BtnGeneral, CadaTipoTieneSuPropioDibujo)
{
    // Kept as QImage because its comparison looks at the pixels; the ten pictures make 45 pairs.
    QList<QImage> dibujos;
    for (int tipo = 0; tipo <= 9; ++tipo) {
        BtnGeneral boton(tipo, QString());
        dibujos.append(boton.findChild<BotonTactil*>()->imagen().toImage());
    }
    for (int i = 0; i < dibujos.size(); ++i)
        for (int j = i + 1; j < dibujos.size(); ++j)
            EXPECT_NE(dibujos[i], dibujos[j]) << i << " " << j;
}

TEST(BtnGeneral, SiempreMideLoDelBotonInterno)
{
    BtnGeneral boton;
    // At 15 twips to the pixel, 1575 x 855 is 105 x 57, which wins over the size asked for.
    boton.resize(107, 53); // 1605 x 795 twips
    EXPECT_EQ(boton.size(), QSize(105, 57)); // 1575 x 855 twips
}

TEST(BtnGeneral, ClickSoloHabilitado)
{
    BtnGeneral boton(BtnGeneral::Guardar, QString());
    boton.show();
    int clicks = 0;
    QObject::connect(&boton, &BtnGeneral::Click, [&] { ++clicks; });
    auto* interno = boton.findChild<BotonTactil*>();
    QTest::mouseClick(interno, Qt::LeftButton);
    EXPECT_EQ(clicks, 1);
    // Disabling the outer button must reach the inner one, which is the widget that receives the
    // click.
    boton.setEnabled(false);
    EXPECT_FALSE(interno->isEnabled());
    QTest::mouseClick(interno, Qt::LeftButton);
    EXPECT_EQ(clicks, 1);
}

TEST(BtnGeneral, GuardaTipoYCaptionConLaVentana)
{
    BtnGeneral boton;
    QStringList cambios;
    QObject::connect(&boton, &BtnGeneral::PropiedadCambiada, [&](const QString& n) { cambios << n; });
    boton.setTipo(3);
    EXPECT_EQ(cambios, QStringList{QStringLiteral("Tipo")});
    BtnGeneral otro;
    // Type 3 alone would show Cerrar, so Salir proves that the caption was read too.
    otro.LeerPropiedades({{QStringLiteral("Tipo"), 3}, {QStringLiteral("Caption"), QStringLiteral("Salir")}});
    EXPECT_EQ(otro.tipo(), 3);
    EXPECT_EQ(otro.findChild<BotonTactil*>()->text(), QStringLiteral("Salir"));
    EXPECT_EQ(otro.EscribirPropiedades().value(QStringLiteral("Caption")), QVariant(QStringLiteral("Salir")));
}
