#include "ui/touch/BotonTactil.h"
#include "ui/touch/BtnGeneral.h"
#include "ui/touch/GuardaTrasEleccion.h"
#include "ui/touch/MatrizBotones.h"

#include <QApplication>
#include <QDialog>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>

namespace
{

// A screen filled by one large target (a table of the map) with a command at its right edge, and a
// window over the large target that closes on a choice of its matrix or on its "Aceptar". QTest
// stamps each touch half a second after the last one lifted, as a quick finger comes down again.
struct Pantalla {
    QWidget fondo;
    QPushButton* mesa = new QPushButton(QStringLiteral("Mesa 2"), &fondo);
    QPushButton* pagar = new QPushButton(QStringLiteral("Pagar"), &fondo);
    int mesaTocada = 0;
    int pagarTocado = 0;
    std::unique_ptr<QDialog> ventana;
    MatrizBotones* matriz = nullptr;
    BtnGeneral* aceptar = nullptr;

    Pantalla()
    {
        fondo.setGeometry(0, 0, 600, 400);
        mesa->setGeometry(0, 0, 500, 400);
        pagar->setGeometry(520, 0, 80, 400);
        QObject::connect(mesa, &QPushButton::clicked, [this] { ++mesaTocada; });
        QObject::connect(pagar, &QPushButton::clicked, [this] { ++pagarTocado; });
        fondo.show();
    }
    // The window, over the table, shown; `abre` runs on its choice after it closed.
    void abrirVentana(std::function<void()> abre = {})
    {
        ventana = std::make_unique<QDialog>(&fondo);
        ventana->setGeometry(fondo.mapToGlobal(QPoint(100, 100)).x(), fondo.mapToGlobal(QPoint(100, 100)).y(), 300, 200);
        matriz = new MatrizBotones(ventana.get());
        matriz->setGeometry(0, 0, 300, 120);
        matriz->setNumeroElementos(2);
        matriz->Distribuir();
        matriz->setCaption(0, QStringLiteral("10%"));
        matriz->setCaption(1, QStringLiteral("20%"));
        QObject::connect(matriz, &MatrizBotones::Click, ventana.get(), [this, abre](int&) {
            ventana->accept();
            if (abre)
                abre();
        });
        aceptar = new BtnGeneral(BtnGeneral::Aceptar, QStringLiteral("Aceptar"), ventana.get());
        aceptar->setGeometry(180, 130, 110, 60);
        QObject::connect(aceptar, &BtnGeneral::Click, ventana.get(), &QDialog::accept);
        ventana->show();
        QApplication::processEvents();
    }
    QWidget* opcion() const
    {
        for (BotonTactil* b : matriz->findChildren<BotonTactil*>())
            if (b->isVisible() && b->text() == QStringLiteral("20%"))
                return b;
        return nullptr;
    }
    // Where the window's "Aceptar" was, on the table.
    QPoint dondeAceptar() const { return mesa->mapFromGlobal(aceptar->mapToGlobal(aceptar->rect().center())); }
};

TEST(GuardaTrasEleccion, ATouchRightAfterAChoiceInThePlaceOfItsWindowReachesNothingBeneath)
{
    GuardaTrasEleccion guarda;
    enum class Cierre { Eleccion, Aceptar, EleccionQueAbreOtra };
    const struct {
        const char* caso;
        Cierre cierre;
        bool enSuLugar;   // the next touch falls where the window was
        int pausa;        // how long after the last touch the finger comes down again
        bool llegaAMesa;
    } casos[] = {
        {"the finger going on to Aceptar after a choice", Cierre::Eleccion, true, 0, false},
        {"a touch a moment after the choice", Cierre::Eleccion, true, GuardaTrasEleccion::kGuardaMs, true},
        {"a window closed by its own Aceptar", Cierre::Aceptar, true, 0, true},
        {"a choice that opens another window", Cierre::EleccionQueAbreOtra, true, 0, true},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        Pantalla p;
        QDialog otra;
        p.abrirVentana(c.cierre == Cierre::EleccionQueAbreOtra ? std::function<void()>([&otra] {
            otra.setGeometry(700, 0, 100, 100);
            otra.show();
        })
                                                               : std::function<void()>());
        const QPoint donde = p.dondeAceptar();
        QTest::mouseClick(c.cierre == Cierre::Aceptar ? p.aceptar->findChild<BotonTactil*>() : p.opcion(), Qt::LeftButton);
        ASSERT_FALSE(p.ventana->isVisible());
        QTest::mouseClick(p.mesa, Qt::LeftButton, Qt::NoModifier, donde, c.pausa);
        EXPECT_EQ(p.mesaTocada, c.llegaAMesa ? 1 : 0);
    }
}

// What lies beside the closed window, and the place itself once the finger has lifted, take their
// touches; a second touch after the one dropped reaches the table.
TEST(GuardaTrasEleccion, OnlyThePlaceOfTheClosedWindowIsGuardedAndOnlyForAMoment)
{
    GuardaTrasEleccion guarda;
    Pantalla p;
    p.abrirVentana();
    const QPoint donde = p.dondeAceptar();
    QTest::mouseClick(p.opcion(), Qt::LeftButton);
    QTest::mouseClick(p.pagar, Qt::LeftButton);
    EXPECT_EQ(p.pagarTocado, 1);

    p.abrirVentana();
    QTest::mouseClick(p.opcion(), Qt::LeftButton);
    QTest::mouseClick(p.mesa, Qt::LeftButton, Qt::NoModifier, donde);
    EXPECT_EQ(p.mesaTocada, 0);
    QTest::mouseClick(p.mesa, Qt::LeftButton, Qt::NoModifier, donde);
    EXPECT_EQ(p.mesaTocada, 1);
}

} // namespace
