#include "ui/touch/xcKeyboard.h"

#include "ui/drawing/Dibujos.h"
#include "ui/drawing/Fuentes.h"
#include "ui/drawing/Twips.h"

#include <QIcon>
#include <QPushButton>

namespace {
constexpr double AnchoDiseno = 10875;
constexpr double AltoDiseno = 3615;
constexpr int AnchoTecla = 855;
constexpr int AltoTecla = 615;
constexpr int Paso = 960;
} // namespace

xcKeyboard::xcKeyboard(QWidget* parent) : QWidget(parent), m_teclas(QSizeF(AnchoDiseno, AltoDiseno))
{
    setObjectName(QStringLiteral("xcKeyboard"));

    for (int d = 1; d <= 10; ++d) {
        const int digito = d % 10; // "1" to "9", then "0"
        auto* b = m_teclas.agregar(this, QStringLiteral("cmdNumeric(%1)").arg(digito),
                                   QString::number(digito), QRect((d - 1) * Paso, 0, AnchoTecla, AltoTecla));
        connect(b, &QPushButton::clicked, this, [this, digito] { emitir(QString::number(digito)); });
    }
    auto* bs =
        m_teclas.agregar(this, QStringLiteral("cmdBackSpace"), QString(), QRect(9600, 0, 1215, AltoTecla));
    bs->setFont(Fuentes::crear(QStringLiteral("Symbol"), 12, true));
    bs->setIcon(QIcon(Dibujos::retroceso(32, 20)));
    bs->setIconSize(QSize(32, 20));
    connect(bs, &QPushButton::clicked, this, [this] { emitir(QStringLiteral("BS")); });

    const QString filas[3] = {QStringLiteral("QWERTYUIOP"), QStringLiteral("ASDFGHJKL"),
                              QStringLiteral("ZXCVBNM")};
    for (int f = 0; f < 3; ++f) {
        const int arriba = 720 * (f + 1);
        const int izquierda = 240 * (f + 1);
        for (int i = 0; i < filas[f].size(); ++i) {
            const QChar c = filas[f][i];
            auto* b =
                m_teclas.agregar(this, QStringLiteral("cmdAlpha(%1)").arg(c.unicode() - 'A' + 1), QString(c),
                                 QRect(izquierda + i * Paso, arriba, AnchoTecla, AltoTecla));
            connect(b, &QPushButton::clicked, this, [this, c] { letra(c); });
        }
    }
    auto* enter = m_teclas.agregar(this, QStringLiteral("cmdEnter"), QStringLiteral("Enter"),
                                   QRect(10080, 720, 735, 1335), 9.75);
    connect(enter, &QPushButton::clicked, this, [this] { emitir(QStringLiteral("CR")); });

    const struct {
        const char* caption;
        int izquierda;
        int arriba;
    } simbolos[4] = {{"-", 9120, 1440}, {",", 7440, 2160}, {".", 8400, 2160}, {"'", 9360, 2160}};
    for (int i = 0; i < 4; ++i) {
        const QString s = QString::fromLatin1(simbolos[i].caption);
        auto* b = m_teclas.agregar(this, QStringLiteral("cmdSimbolo(%1)").arg(i), s,
                                   QRect(simbolos[i].izquierda, simbolos[i].arriba, AnchoTecla, AltoTecla));
        connect(b, &QPushButton::clicked, this, [this, s] { emitir(s); });
    }

    const QString shift = QStringLiteral("Shift");
    m_shift0 =
        m_teclas.agregar(this, QStringLiteral("cmdShift(0)"), shift, QRect(480, 2880, 1815, 615), 9.75);
    m_shift1 =
        m_teclas.agregar(this, QStringLiteral("cmdShift(1)"), shift, QRect(7680, 2880, 1815, 615), 9.75);
    auto* espacio =
        m_teclas.agregar(this, QStringLiteral("cmdSpace"), QString(), QRect(2400, 2880, 5175, 615));
    m_caps = m_teclas.agregar(this, QStringLiteral("cmdCapsLock"), QStringLiteral("Caps"),
                              QRect(9960, 2880, 855, 615), 9.75);
    for (QPushButton* b : {m_shift0, m_shift1, m_caps})
        b->setIcon(QIcon(Dibujos::led(QStringLiteral("grey"))));
    connect(m_shift0, &QPushButton::clicked, this, &xcKeyboard::pulsarShift);
    connect(m_shift1, &QPushButton::clicked, this, &xcKeyboard::pulsarShift);
    connect(m_caps, &QPushButton::clicked, this, &xcKeyboard::pulsarCaps);
    connect(espacio, &QPushButton::clicked, this, [this] { emitir(QStringLiteral(" ")); });

    // Never smaller than the size on which every key is a finger's target both ways.
    setMinimumSize(m_teclas.tamanoMinimo());
    resize(Twips::tamano(AnchoDiseno, AltoDiseno).expandedTo(minimumSize()));
}

void xcKeyboard::setCapsLock(bool valor)
{
    m_capsLock = valor;
    emit PropiedadCambiada(QStringLiteral("CapsLock"));
}

void xcKeyboard::setShift(bool valor)
{
    m_shift = valor;
    emit PropiedadCambiada(QStringLiteral("Shift"));
}

void xcKeyboard::LeerPropiedades(const QVariantMap& bolsa)
{
    m_capsLock = bolsa.value(QStringLiteral("CapsLock"), false).toBool();
    m_numLock = bolsa.value(QStringLiteral("NumLock"), false).toBool();
    m_shift = bolsa.value(QStringLiteral("Shift"), false).toBool();
}

QVariantMap xcKeyboard::EscribirPropiedades() const
{
    return {{QStringLiteral("CapsLock"), m_capsLock},
            {QStringLiteral("NumLock"), m_numLock},
            {QStringLiteral("Shift"), m_shift}};
}

void xcKeyboard::emitir(const QString& valor)
{
    QString tecla = valor;
    emit Keyboard(tecla);
}

void xcKeyboard::letra(QChar c)
{
    emitir(m_capsLock != m_shift ? QString(c.toUpper()) : QString(c.toLower()));
    if (m_shift)
        pulsarShift(); // a shift lasts for one letter
}

void xcKeyboard::pulsarShift()
{
    const QIcon luz(Dibujos::led(m_shift ? QStringLiteral("grey") : QStringLiteral("green")));
    m_shift0->setIcon(luz);
    m_shift1->setIcon(luz);
    setShift(!m_shift);
}

void xcKeyboard::pulsarCaps()
{
    m_caps->setIcon(QIcon(Dibujos::led(m_capsLock ? QStringLiteral("grey") : QStringLiteral("red"))));
    setCapsLock(!m_capsLock);
}

void xcKeyboard::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    m_teclas.ajustar(size());
}
