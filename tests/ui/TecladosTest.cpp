/*
 * Presses the keys of the on-screen keypad and keyboard by object name and checks what each
 * control reports through its signal. The keypad reports a QVariant, numeric for digits and text
 * for the other keys, while the keyboard reports strings and keeps Shift and CapsLock as state
 * between touches. Saved settings and the layout of TextOptionTouch are checked at the end.
 */
#include "support/ImpresionQt.h"
#include "ui/touch/TextOptionTouch.h"
#include "ui/touch/xcKeyboard.h"
#include "ui/touch/xcKeypad.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Returns void because ASSERT_NE needs it. A key that is not found ends only this helper: the
// calling test goes on, and fails again later for want of the key's report.
void pulsar(QWidget* control, const QString& nombre)
{
    auto* b = control->findChild<QPushButton*>(nombre);
    ASSERT_NE(b, nullptr) << nombre.toStdString();
    QTest::mouseClick(b, Qt::LeftButton);
}

} // namespace

TEST(Teclados, ElKeypadInformaCadaTecla)
{
    xcKeypad keypad;
    // Drawn at 2500 x 3000 twips, but never smaller than what makes each key a finger's target.
    EXPECT_EQ(keypad.size(), QSize(167, 200).expandedTo(xcKeypad::tamanoMinimo()));
    // Looks at every button at any depth, so a key added later must also reach 48 x 48 pixels.
    for (QPushButton* k : keypad.findChildren<QPushButton*>()) {
        EXPECT_GE(k->width(), 48) << k->objectName().toStdString();
        EXPECT_GE(k->height(), 48) << k->objectName().toStdString();
    }
    QList<QVariant> recibidas;
    QObject::connect(&keypad, &xcKeypad::TeclaPulsada, [&](QVariant& tecla) { recibidas.append(tecla); });
    for (const char* t : {"cmdNum(7)", "cmdNum(0)", "cmdDot", "cmdSign", "cmdBack"})
        pulsar(&keypad, QString::fromLatin1(t));
    // An assertion rather than an expectation, because the checks below index the list and would
    // run past its end.
    ASSERT_EQ(recibidas.size(), 5);
    // A digit is a number, not a text.
    EXPECT_EQ(recibidas[0].typeId(), QMetaType::Short);
    EXPECT_EQ(recibidas[0].toInt(), 7);
    EXPECT_EQ(recibidas[1].typeId(), QMetaType::Short);
    EXPECT_EQ(recibidas[1].toInt(), 0);
    // The dot key reports a comma.
    EXPECT_EQ(recibidas[2], QVariant(QStringLiteral(",")));
    EXPECT_EQ(recibidas[3], QVariant(QStringLiteral("Sign")));
    EXPECT_EQ(recibidas[4], QVariant(QStringLiteral("Clear")));
    // What is painted on a key and what it reports differ: the one reading Enter sends "Sign", and
    // the one reading C sends "Clear". A host must compare the reported text.
    EXPECT_EQ(keypad.findChild<QPushButton*>(QStringLiteral("cmdSign"))->text(), QStringLiteral("Enter"));
    EXPECT_EQ(keypad.findChild<QPushButton*>(QStringLiteral("cmdBack"))->text(), QStringLiteral("C"));
}

TEST(Teclados, LetrasSegunCapsLockYShift)
{
    // Caps and Shift cancel each other: either alone gives a capital, both together a small
    // letter. Letter keys are numbered from 1, so 17 is q.
    const struct {
        bool caps;
        bool shift;
        const char* tecla;
        const char* esperada;
    } casos[] = {
        {false, false, "cmdAlpha(17)", "q"}, // Q
        {true, false, "cmdAlpha(17)", "Q"},
        {false, true, "cmdAlpha(17)", "Q"},
        {true, true, "cmdAlpha(1)", "a"},
    };
    for (const auto& c : casos) {
        // A new keyboard for each case, so no lock or shift carries over from the previous one.
        xcKeyboard teclado;
        teclado.setCapsLock(c.caps);
        teclado.setShift(c.shift);
        QStringList recibidas;
        QObject::connect(&teclado, &xcKeyboard::Keyboard, [&](QString& t) { recibidas << t; });
        pulsar(&teclado, QString::fromLatin1(c.tecla));
        EXPECT_EQ(recibidas, QStringList{QString::fromLatin1(c.esperada)}) << c.caps << c.shift;
        // A shift lasts one letter; the lock stays.
        EXPECT_FALSE(teclado.Shift());
        EXPECT_EQ(teclado.CapsLock(), c.caps);
    }
}

TEST(Teclados, ElTecladoCompletoInformaCadaTecla)
{
    xcKeyboard teclado;
    QStringList recibidas;
    QObject::connect(&teclado, &xcKeyboard::Keyboard, [&](QString& t) { recibidas << t; });
    for (const char* t : {"cmdNumeric(1)", "cmdNumeric(0)", "cmdSimbolo(0)", "cmdSimbolo(1)", "cmdSimbolo(2)",
                          "cmdSimbolo(3)", "cmdSpace", "cmdBackSpace", "cmdEnter", "cmdAlpha(26)"})
        pulsar(&teclado, QString::fromLatin1(t));
    // Backspace and Enter are reported by the names "BS" and "CR", not as control characters.
    // Letter 26 is z, the last one.
    EXPECT_EQ(recibidas, (QStringList{"1", "0", "-", ",", ".", "'", " ", "BS", "CR", "z"}));

    // The Shift and Caps keys toggle through a touch; the next letter follows them.
    QStringList cambios;
    QObject::connect(&teclado, &xcKeyboard::PropiedadCambiada, [&](const QString& n) { cambios << n; });
    pulsar(&teclado, QStringLiteral("cmdShift(1)"));
    EXPECT_TRUE(teclado.Shift());
    pulsar(&teclado, QStringLiteral("cmdCapsLock"));
    EXPECT_TRUE(teclado.CapsLock());
    pulsar(&teclado, QStringLiteral("cmdAlpha(13)"));
    // Shift and CapsLock are both on here, hence a small m. That letter uses up the Shift, so the
    // same key then gives a capital through CapsLock alone.
    EXPECT_EQ(recibidas.last(), QStringLiteral("m"));
    EXPECT_FALSE(teclado.Shift());
    pulsar(&teclado, QStringLiteral("cmdAlpha(13)"));
    EXPECT_EQ(recibidas.last(), QStringLiteral("M"));
    // The third entry is Shift being dropped by the first letter: the keyboard announces that
    // change as it does a touch on the key.
    EXPECT_EQ(cambios, (QStringList{"Shift", "CapsLock", "Shift"}));
}

TEST(Teclados, ElTecladoGuardaYRecuperaSusAjustes)
{
    xcKeyboard teclado;
    teclado.LeerPropiedades({{QStringLiteral("CapsLock"), true}, {QStringLiteral("NumLock"), true}});
    EXPECT_TRUE(teclado.CapsLock());
    // Shift has no entry in the loaded map, so it reads as off; saving then writes it out
    // explicitly as false.
    EXPECT_FALSE(teclado.Shift());
    const QVariantMap guardado = teclado.EscribirPropiedades();
    EXPECT_EQ(guardado.value(QStringLiteral("CapsLock")), QVariant(true));
    EXPECT_EQ(guardado.value(QStringLiteral("NumLock")), QVariant(true));
    EXPECT_EQ(guardado.value(QStringLiteral("Shift")), QVariant(false));
}

TEST(Teclados, TextOptionTouchSeAjustaAlAltoDelTexto)
{
    TextOptionTouch control;
    control.resize(300, 200);
    control.PosicionarComponentes();
    auto* texto = control.findChild<QLineEdit*>(QStringLiteral("Text1"));
    ASSERT_NE(texto, nullptr);
    // The height of 200 asked for is given up for the text box's own height, while the width of
    // 300 stays: 480 / 15 = 32 pixels for the picture and 268 for the text.
    EXPECT_EQ(control.height(), texto->height());
    EXPECT_EQ(texto->geometry().topLeft(), QPoint(0, 0));
    EXPECT_EQ(texto->width(), 300 - 32); // the picture is 480 twips wide
}
