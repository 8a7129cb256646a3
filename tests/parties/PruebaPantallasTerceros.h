#pragma once

#include "PruebaTerceros.h"

#include "parties/DAO_Terceros.h"
#include "screens/parties/AperturaDialogo.h"
#include "ui/grid/FlexGridReport.h"
#include "ui/touch/BtnGeneral.h"

#include <QAbstractButton>
#include <QDialog>
#include <QTest>

#include <functional>

// The customer and supplier screens offscreen on the whole schema, titled "La Terraza", with the
// messages recorded and the registration dialogs worked by the test instead of a person.
class PruebaPantallasTerceros : public PruebaTerceros
{
protected:
    void SetUp() override
    {
        PruebaTerceros::SetUp();
        NombreEstablecimiento = QStringLiteral("La Terraza");
        AperturaDialogo::vincular([this](QDialog& d) {
            ++dialogosAbiertos;
            d.show();
            if (trabajarDialogo)
                trabajarDialogo(d);
            d.close();
        });
    }
    void TearDown() override
    {
        AperturaDialogo::vincular({});
        PruebaTerceros::TearDown();
    }

    static void pulsar(QWidget* boton)
    {
        ASSERT_NE(boton, nullptr);
        auto* interno = boton->findChild<QAbstractButton*>(QStringLiteral("cmdGeneral"));
        ASSERT_NE(interno, nullptr);
        interno->click();
    }
    template <typename T> static T* hijo(QWidget& w, const char* nombre)
    {
        T* c = w.findChild<T*>(QString::fromLatin1(nombre));
        EXPECT_NE(c, nullptr) << nombre;
        return c;
    }
    static void pulsar(QWidget& w, const char* nombre) { pulsar(hijo<BtnGeneral>(w, nombre)); }

    // The texts of a grid column (by title), in row order.
    static QStringList columna(FlexGridReport& g, const QString& titulo)
    {
        QStringList r;
        for (int f = 1; f < g.rows(); ++f)
            r << g.TextMatrix(f, titulo);
        return r;
    }
    static QStringList titulos(FlexGridReport& g)
    {
        QStringList r;
        for (int c = 0; c < g.Cols(); ++c)
            r << g.TextMatrix(0, c);
        return r;
    }

    std::function<void(QDialog&)> trabajarDialogo;
    int dialogosAbiertos = 0;
    DAO_Terceros dao;
};
