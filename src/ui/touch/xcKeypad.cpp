/*
 * Lays out a number keypad from one fixed table of keys and reports each touch with the value
 * stored for that key. The table serves both the constructor and the minimum size, so the limit is
 * worked out from the same rectangles that are placed. The layout object creates the buttons and
 * fits them on each resize.
 */
#include "ui/touch/xcKeypad.h"

#include "ui/drawing/Twips.h"

#include <QPushButton>

namespace {
// The keys are laid out on a surface of this size and scaled to the control's size.
constexpr double AnchoDiseno = 2490;
constexpr double AltoDiseno = 2985;

struct Tecla {
    QString nombre;
    QString caption;
    QRect twips;
    QVariant valor;
};

// The list is built on the first call and shared by all keypads afterwards; callers get a constant
// reference that stays valid.
const QList<Tecla>& teclas()
{
    static const QList<Tecla> lista = [] {
        QList<Tecla> r;
        for (int d = 1; d <= 9; ++d) {
            // For 7, fila is 2 - 6 / 3 = 0 and columna 0, the top left corner. For 3 they are 2
            // and 2, so the key stands at 1680, 1200.
            const int fila = 2 - (d - 1) / 3; // 7 8 9 on top, 1 2 3 at the bottom
            const int columna = (d - 1) % 3;
            r.append({QStringLiteral("cmdNum(%1)").arg(d), QString::number(d),
                      QRect(columna * 840, fila * 600, 735, 495),
                      QVariant::fromValue<qint16>(static_cast<qint16>(d))});
        }
        r.append({QStringLiteral("cmdNum(0)"), QStringLiteral("0"), QRect(0, 1800, 1575, 495),
                  QVariant::fromValue<qint16>(0)});
        r.append({QStringLiteral("cmdDot"), QStringLiteral(","), QRect(1680, 1800, 735, 495), QStringLiteral(",")});
        r.append({QStringLiteral("cmdSign"), QStringLiteral("Enter"), QRect(0, 2400, 1575, 495),
                  QStringLiteral("Sign")});
        r.append({QStringLiteral("cmdBack"), QStringLiteral("C"), QRect(1680, 2400, 735, 495),
                  QStringLiteral("Clear")});
        return r;
    }();
    return lista;
}
} // namespace

xcKeypad::xcKeypad(QWidget* parent) : QWidget(parent), m_teclas(QSizeF(AnchoDiseno, AltoDiseno))
{
    setObjectName(QStringLiteral("xcKeypad"));
    for (const Tecla& t : teclas())
        agregar(t.nombre, t.caption, t.twips, t.valor);
    setMinimumSize(tamanoMinimo());
    resize(Twips::tamano(2500, 3000));
    // Qt holds back the resize event of a widget that is not yet shown, so the keys are placed
    // here for the starting size.
    m_teclas.ajustar(size());
}

QSize xcKeypad::tamanoMinimo()
{
    QList<QRect> rects;
    for (const Tecla& t : teclas())
        rects << t.twips;
    return DisposicionTeclas::tamanoMinimo(QSizeF(AnchoDiseno, AltoDiseno), rects);
}

void xcKeypad::agregar(const QString& nombre, const QString& caption, QRect twips, QVariant valor)
{
    QPushButton* b = m_teclas.agregar(this, nombre, caption, twips);
    connect(b, &QPushButton::clicked, this, [this, valor] {
        // The handler keeps its own value and hands out a fresh copy, so a host that changes what
        // it receives does not alter the next touch.
        QVariant tecla = valor;
        emit TeclaPulsada(tecla);
    });
}

void xcKeypad::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    m_teclas.ajustar(size());
}
