#pragma once

#include "PruebaTerceros.h"

#include "parties/DAO_Terceros.h"
#include "screens/parties/AperturaDialogo.h"
#include "support/ToqueCelda.h"
#include "ui/grid/FlexGrid.h"
#include "ui/grid/FlexGridReport.h"
#include "ui/touch/BtnGeneral.h"
#include "ui/touch/EstiloTactil.h"

#include <QAbstractButton>
#include <QDialog>
#include <QTableView>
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

    // One touch on each cell of the list's row `fila` that is in view, frozen or not, as a finger gives
    // it: every column shown is a finger wide, and each touch opens the party `id` in its dialog (of
    // kind D).
    // The cells touched.
    template <typename D> int tocarCadaCelda(QWidget& ventana, FlexGridReport& lista, int fila, int id)
    {
        ventana.show();
        FlexGrid& filas = *lista.TablaConsulta();
        int abierto = -1;
        int tocadas = 0;
        trabajarDialogo = [&](QDialog& d) { abierto = static_cast<D&>(d).idCliente; };
        for (int c = 0; c < filas.Cols(); ++c) {
            const QRect celda = filas.rectCelda(fila, c);
            if (celda.width() == 0)
                continue; // the key's column is hidden
            SCOPED_TRACE(filas.TextMatrix(0, c).toStdString());
            EXPECT_GE(celda.width(), EstiloTactil::kLadoMinimo);
            abierto = -1;
            if (!ToqueCelda::tocar(filas, fila, c))
                continue;
            ++tocadas;
            EXPECT_EQ(abierto, id);
        }
        trabajarDialogo = {};
        return tocadas;
    }

    std::function<void(QDialog&)> trabajarDialogo;
    int dialogosAbiertos = 0;
    DAO_Terceros dao;
};
