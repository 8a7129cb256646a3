#include "ui/touch/TeclasVB.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <gtest/gtest.h>

// The grids report the platform's own key codes; the other controls fold the keypad onto the main
// keys. Both come from one table, so each case pins both answers.
TEST(TeclasVB, CodigoVirtualYCodigoDeLosControles)
{
    const struct {
        int tecla;
        bool teclado;
        int virtual_;
        int codigo;
    } casos[] = {
        {Qt::Key_5, false, 53, 53},        {Qt::Key_5, true, 101, 53},
        {Qt::Key_0, true, 96, 48},         {Qt::Key_A, false, 65, 65},
        {Qt::Key_F3, false, 114, 114},     {Qt::Key_Return, false, 13, 13},
        {Qt::Key_Enter, true, 13, 13},     {Qt::Key_Left, false, 37, 37},
        {Qt::Key_Asterisk, false, 0, 106}, {Qt::Key_Asterisk, true, 106, 106},
        {Qt::Key_Slash, false, 191, 111},  {Qt::Key_Slash, true, 111, 111},
        {Qt::Key_Plus, false, 187, 187},   {Qt::Key_Plus, true, 107, 107},
        {Qt::Key_Period, true, 110, 110},  {Qt::Key_Comma, false, 188, 188},
        {Qt::Key_Dollar, false, 0, 0},
    };
    for (const auto& c : casos) {
        const QKeyEvent e(QEvent::KeyPress, c.tecla, c.teclado ? Qt::KeypadModifier : Qt::NoModifier);
        EXPECT_EQ(TeclasVB::codigoVirtual(&e), c.virtual_) << c.tecla << " teclado " << c.teclado;
        EXPECT_EQ(TeclasVB::codigo(&e), c.codigo) << c.tecla << " teclado " << c.teclado;
    }
}

TEST(TeclasVB, TeclearEscribeComoLaTecla)
{
    QLineEdit caja(QStringLiteral("abc"));
    caja.setCursorPosition(2);
    TeclasVB::teclear(caja, 'X');
    EXPECT_EQ(caja.text(), QStringLiteral("abXc"));
    TeclasVB::teclear(caja, TeclasVB::Retroceso);
    EXPECT_EQ(caja.text(), QStringLiteral("abc"));
    // Keys that type nothing leave the text as it is: no control character lands in the box.
    for (int codigo : {0, TeclasVB::Enter, TeclasVB::Escape})
        TeclasVB::teclear(caja, codigo);
    EXPECT_EQ(caja.text(), QStringLiteral("abc"));
    TeclasVB::teclear(caja, 0x00D1); // "Ñ"
    EXPECT_EQ(caja.text(), QStringLiteral("abÑc"));
}
