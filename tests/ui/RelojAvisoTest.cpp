/*
 * Exercises two timed touch controls on the running Qt event loop. The clock's tests pin the
 * program's time, shorten the interval and look at the caption, the running state, the colours and
 * the click signal. The notice's tests look at its repeated signal and at the label it fills when
 * shown. Timer ticks need events to run, so a caption read before a wait is still the initial one.
 */
#include "foundation/base/Reloj.h"
#include "support/ImpresionQt.h"
#include "ui/touch/CltAviso.h"
#include "ui/touch/CtlReloj.h"

#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

namespace {
struct RelojFijo {
    explicit RelojFijo(const QDateTime& momento) { Reloj::fijar(momento); }
    // Runs on every way out of the test, so the moment pinned through the static call does not
    // stay for the next test.
    ~RelojFijo() { Reloj::fijar(QDateTime()); }
};
} // namespace

TEST(CtlReloj, MuestraLaHoraDelRelojDelPrograma)
{
    RelojFijo fijo(QDateTime(QDate(2024, 3, 9), QTime(21, 5, 7)));
    CtlReloj reloj;
    EXPECT_EQ(reloj.Caption(), QStringLiteral("Hora actual"));
    // A short interval brings the first tick soon; the 20000 ms below are only the limit for a
    // slow machine.
    reloj.setIntervalo(10);
    EXPECT_TRUE(QTest::qWaitFor([&] { return reloj.Caption() != QStringLiteral("Hora actual"); }, 20000));
    EXPECT_EQ(reloj.Caption(), QStringLiteral("21:05:07"));
}

TEST(CtlReloj, CambiarEstadoDetieneYArranca)
{
    CtlReloj reloj;
    reloj.LeerPropiedades({{QStringLiteral("Estado"), false}});
    EXPECT_FALSE(reloj.estado()); // the flag only: the clock runs all the same
    reloj.CambiarEstado();
    EXPECT_FALSE(reloj.estado()); // it was running, now stopped
    reloj.CambiarEstado();
    EXPECT_TRUE(reloj.estado());

    reloj.setIntervalo(5);
    // No events run between the new interval and this stop, so no 5 ms tick can slip in; the wait
    // below would hold about six if the clock still ran.
    reloj.CambiarEstado(); // stopped: the text stays as it is
    QTest::qWait(30);
    EXPECT_EQ(reloj.Caption(), QStringLiteral("Hora actual"));
}

TEST(CtlReloj, ColoresEnElActo)
{
    CtlReloj reloj;
    auto* hora = reloj.findChild<QLineEdit*>(QStringLiteral("TxtHora"));
    ASSERT_NE(hora, nullptr);
    EXPECT_EQ(hora->palette().color(QPalette::Base), QColor(204, 204, 0));
    QStringList cambios;
    QObject::connect(&reloj, &CtlReloj::PropiedadCambiada, [&](const QString& n) { cambios << n; });
    reloj.setColor(ColorVB::RGB(255, 0, 0));
    reloj.setBColor(ColorVB::RGB(0, 0, 0));
    EXPECT_EQ(hora->palette().color(QPalette::Text), QColor(255, 0, 0));
    EXPECT_EQ(hora->palette().color(QPalette::Base), QColor(0, 0, 0));
    // Both setters announce the same name, so a change of background also arrives as "Color".
    EXPECT_EQ(cambios, (QStringList{"Color", "Color"}));
    int clicks = 0;
    QObject::connect(&reloj, &CtlReloj::ClickPersonal, [&] { ++clicks; });
    reloj.show();
    QTest::mouseClick(hora, Qt::LeftButton);
    EXPECT_EQ(clicks, 1);
}

TEST(CltAviso, AvisaCadaIntervaloYNuncaSeOculta)
{
    QWidget ventana;
    ventana.resize(400, 300);
    ventana.show();
    auto* aviso = new CltAviso(&ventana);
    aviso->hide();
    aviso->setIntervalo(100);
    aviso->setCaption(QStringLiteral("Seleccione la mesa destino"));
    int avisos = 0;
    QObject::connect(aviso, &CltAviso::TiempoCumplido, [&] { ++avisos; });
    QElapsedTimer reloj;
    reloj.start();
    aviso->show();
    EXPECT_EQ(aviso->findChild<QLabel*>(QStringLiteral("lblAviso"))->text(),
              QStringLiteral("Seleccione la mesa destino"));
    aviso->hide(); // hiding does not stop it
    EXPECT_TRUE(QTest::qWaitFor([&] { return avisos >= 2; }, 20000));
    // Two intervals of 100 ms make 200, less 10 ms for timers that fire a little early.
    EXPECT_GE(reloj.elapsed(), 190);
    EXPECT_FALSE(aviso->isVisible());
}

TEST(CltAviso, AltoFijoYTextoAlMostrarse)
{
    QWidget ventana;
    ventana.show();
    auto* aviso = new CltAviso(&ventana);
    aviso->resize(300, 100);
    EXPECT_EQ(aviso->height(), 48); // 720 twips
    aviso->setCaption(QStringLiteral("Uno"));
    aviso->show();
    // Set while the notice is visible, the new caption waits: the label keeps "Uno" until the next
    // show.
    aviso->setCaption(QStringLiteral("Dos"));
    auto* etiqueta = aviso->findChild<QLabel*>(QStringLiteral("lblAviso"));
    EXPECT_EQ(etiqueta->text(), QStringLiteral("Uno"));
    aviso->hide();
    aviso->show();
    EXPECT_EQ(etiqueta->text(), QStringLiteral("Dos"));
    EXPECT_EQ(etiqueta->width(), 300);
}
