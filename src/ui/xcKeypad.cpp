/*
 * Builds a number keypad whose buttons are created, styled and scaled by the class itself. Each
 * button is stored with its rectangle in design twips, and every resize computes the pixel
 * geometry again from those rectangles. A touch sends a copy of the key's value to the host.
 */
#include "ui/xcKeypad.h"

#include "ui/EstiloTactil.h"
#include "ui/Fuentes.h"
#include "ui/Twips.h"

#include <QPushButton>

namespace {
// The keys are laid out on a surface of this size and scaled to the control's size.
constexpr double AnchoDiseno = 2490;
constexpr double AltoDiseno = 2985;
} // namespace

xcKeypad::xcKeypad(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("xcKeypad"));
    for (int d = 1; d <= 9; ++d) {
        // Integer division turns the digits into rows counted from the bottom: 5 gives 2 - 4 / 3 =
        // 1 and column 4 % 3 = 1, the middle key at 840, 600.
        const int fila = 2 - (d - 1) / 3; // 7 8 9 on top, 1 2 3 at the bottom
        const int columna = (d - 1) % 3;
        agregar(QStringLiteral("cmdNum(%1)").arg(d), QString::number(d),
                QRect(columna * 840, fila * 600, 735, 495),
                QVariant::fromValue<qint16>(static_cast<qint16>(d)));
    }
    agregar(QStringLiteral("cmdNum(0)"), QStringLiteral("0"), QRect(0, 1800, 1575, 495),
            QVariant::fromValue<qint16>(0));
    agregar(QStringLiteral("cmdDot"), QStringLiteral(","), QRect(1680, 1800, 735, 495), QStringLiteral(","));
    agregar(QStringLiteral("cmdSign"), QStringLiteral("Enter"), QRect(0, 2400, 1575, 495),
            QStringLiteral("Sign"));
    agregar(QStringLiteral("cmdBack"), QStringLiteral("C"), QRect(1680, 2400, 735, 495),
            QStringLiteral("Clear"));
    resize(Twips::tamano(2500, 3000));
}

void xcKeypad::agregar(const QString& nombre, const QString& caption, QRect twips, QVariant valor)
{
    auto* b = new QPushButton(caption, this);
    b->setObjectName(nombre);
    b->setFont(Fuentes::crear(QStringLiteral("Verdana"), 12, true));
    EstiloTactil::tecla(b);
    connect(b, &QPushButton::clicked, this, [this, valor] {
        // The host may modify the variant through the signal; the copy keeps the captured value
        // intact for later touches.
        QVariant tecla = valor;
        emit TeclaPulsada(tecla);
    });
    // The design rectangle is kept unscaled, so repeated resizing starts from exact figures and
    // rounding does not build up.
    m_teclas.append({b, twips});
}

void xcKeypad::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    // The factors are independent, so keys stretch with the control's shape. A width of 4980 twips
    // gives fx = 2, and a key 735 wide becomes 1470 while its height follows fy alone.
    const double fx = Twips::dePixeles(width()) / AnchoDiseno;
    const double fy = Twips::dePixeles(height()) / AltoDiseno;
    for (const Tecla& t : m_teclas)
        t.boton->setGeometry(Twips::rect(t.twips.x() * fx, t.twips.y() * fy, t.twips.width() * fx,
                                         t.twips.height() * fy));
}
