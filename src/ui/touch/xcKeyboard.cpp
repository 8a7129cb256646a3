/*
 * Builds a Spanish touch keyboard in the constructor and reports every touch as a text through one
 * signal. Keys that write are kept in a list; a touch finds its entry by index, picks one of two
 * texts from the Shift and Caps Lock flags, sends it and then releases Shift. The same flags drive
 * the lights and captions, so each path that changes them redraws the keys. Positions are in twips
 * on a fixed design surface, which the layout object fits to the widget on each resize.
 */
#include "ui/touch/xcKeyboard.h"

#include "ui/drawing/Dibujos.h"
#include "ui/drawing/Fuentes.h"
#include "ui/drawing/Twips.h"

#include <QIcon>
#include <QPushButton>

namespace {
constexpr double AnchoDiseno = 10875;
constexpr double AltoDiseno = 4335;
// A key is smaller than its step both ways: 960 - 855 and 720 - 615 each leave a gap of 105 twips
// between neighbours.
constexpr int AnchoTecla = 855;
constexpr int AltoTecla = 615;
constexpr int Paso = 960;
constexpr int PasoFila = 720;

// The sign a digit writes with Shift, as on the keyboards sold in Colombia.
const QString kSobreDigitos = QStringLiteral("=!\"#$%&/()"); // over 0, 1, ... 9
} // namespace

xcKeyboard::xcKeyboard(QWidget* parent) : QWidget(parent), m_teclas(QSizeF(AnchoDiseno, AltoDiseno))
{
    setObjectName(QStringLiteral("xcKeyboard"));

    for (int d = 1; d <= 10; ++d) {
        const int digito = d % 10; // "1" to "9", then "0"
        // The digit is also the index into the signs, while d gives the place. For d = 10 the key
        // is "0", its sign is "=" and it stands at 9 * 960 = 8640, after the "9".
        agregarEscritura(QStringLiteral("cmdNumeric(%1)").arg(digito), QString::number(digito),
                         QString(kSobreDigitos[digito]), false, QRect((d - 1) * Paso, 0, AnchoTecla, AltoTecla));
    }
    // Backspace, Enter and the space bar send their text straight through emitir() and have no
    // entry in m_escrituras, so touching them leaves Shift as it was.
    auto* bs =
        m_teclas.agregar(this, QStringLiteral("cmdBackSpace"), QString(), QRect(9600, 0, 1215, AltoTecla));
    bs->setFont(Fuentes::crear(QStringLiteral("Symbol"), 12, true));
    bs->setIcon(QIcon(Dibujos::retroceso(32, 20)));
    bs->setIconSize(QSize(32, 20));
    connect(bs, &QPushButton::clicked, this, [this] { emitir(QStringLiteral("BS")); });

    // The letters as a Spanish keyboard lays them: "Ñ" closes the middle row.
    const QString filas[3] = {QStringLiteral("QWERTYUIOP"), QStringLiteral("ASDFGHJKLÑ"), QStringLiteral("ZXCVBNM")};
    for (int f = 0; f < 3; ++f) {
        // Each row starts 240 twips further right than the one above: "Q" at 240, "A" at 480, "Z"
        // at 720. Row 0 belongs to the digits, hence f + 1.
        const int arriba = PasoFila * (f + 1);
        const int izquierda = 240 * (f + 1);
        for (int i = 0; i < filas[f].size(); ++i) {
            const QChar c = filas[f][i];
            // Letters are numbered by alphabet, not by place: "Q" gives 81 - 65 + 1 = 17. "Ñ" lies
            // outside A to Z in Unicode, so it gets 27, the first number after "Z".
            const int numero = c == u'Ñ' ? 27 : c.unicode() - 'A' + 1;
            agregarEscritura(QStringLiteral("cmdAlpha(%1)").arg(numero), QString(c.toLower()), QString(c), true,
                             QRect(izquierda + i * Paso, arriba, AnchoTecla, AltoTecla));
        }
    }
    // Enter covers two rows: one row step of 720 plus a key height of 615 makes 1335.
    auto* enter = m_teclas.agregar(this, QStringLiteral("cmdEnter"), QStringLiteral("Enter"),
                                   QRect(10080, PasoFila, 735, 1335), 9.75);
    connect(enter, &QPushButton::clicked, this, [this] { emitir(QStringLiteral("CR")); });

    // The signs, each with the one it writes under Shift.
    const struct {
        const char* normal;
        const char* conShift;
        int izquierda;
        int arriba;
    } simbolos[] = {{"-", "_", 9120, 4 * PasoFila},  {",", ";", 7440, 3 * PasoFila}, {".", ":", 8400, 3 * PasoFila},
                    {"'", "?", 9360, 3 * PasoFila},  {"@", "¿", 6240, 4 * PasoFila}, {"#", "*", 7200, 4 * PasoFila},
                    {"/", "+", 8160, 4 * PasoFila}};
    int n = 0;
    // Object names take their number from the order of the table, "-" being cmdSimbolo(0) and "/"
    // cmdSimbolo(6), so moving an entry renames keys.
    for (const auto& s : simbolos)
        agregarEscritura(QStringLiteral("cmdSimbolo(%1)").arg(n++), QString::fromUtf8(s.normal),
                         QString::fromUtf8(s.conShift), false,
                         QRect(s.izquierda, s.arriba, AnchoTecla, AltoTecla));
    // The accented vowels and "ü", on a row of their own.
    const QString acentos = QStringLiteral("ÁÉÍÓÚÜ");
    // The last vowel starts at 480 + 5 * 960 = 5280 and ends at 6135, just before "@" at 6240 on
    // the same row. A longer list would run into the signs.
    for (int i = 0; i < acentos.size(); ++i)
        agregarEscritura(QStringLiteral("cmdAcento(%1)").arg(i), QString(acentos[i].toLower()), QString(acentos[i]),
                         true, QRect(480 + i * Paso, 4 * PasoFila, AnchoTecla, AltoTecla));

    const int abajo = 5 * PasoFila;
    const QString shift = QStringLiteral("Shift");
    // Both Shift keys work on the one m_shift flag, so they light up together and either one
    // undoes the other.
    m_shift0 = m_teclas.agregar(this, QStringLiteral("cmdShift(0)"), shift, QRect(480, abajo, 1815, 615), 9.75);
    m_shift1 = m_teclas.agregar(this, QStringLiteral("cmdShift(1)"), shift, QRect(7680, abajo, 1815, 615), 9.75);
    auto* espacio = m_teclas.agregar(this, QStringLiteral("cmdSpace"), QString(), QRect(2400, abajo, 5175, 615));
    m_caps = m_teclas.agregar(this, QStringLiteral("cmdCapsLock"), QStringLiteral("Caps"),
                              QRect(9960, abajo, 855, 615), 9.75);
    connect(m_shift0, &QPushButton::clicked, this, &xcKeyboard::pulsarShift);
    connect(m_shift1, &QPushButton::clicked, this, &xcKeyboard::pulsarShift);
    connect(m_caps, &QPushButton::clicked, this, &xcKeyboard::pulsarCaps);
    connect(espacio, &QPushButton::clicked, this, [this] { emitir(QStringLiteral(" ")); });
    // This has to follow the creation of every key: it uses both Shift buttons and the Caps
    // button, and it gives the writing keys their first caption, as they were created with none.
    refrescar();

    // Never smaller than the size on which every key is a finger's target both ways.
    setMinimumSize(m_teclas.tamanoMinimo());
    // expandedTo() takes the larger value for width and height separately, so the starting size
    // keeps to the minimum even where the design size falls below it.
    resize(Twips::tamano(AnchoDiseno, AltoDiseno).expandedTo(minimumSize()));
}

void xcKeyboard::agregarEscritura(const QString& nombre, const QString& normal, const QString& conShift,
                                  bool letra, QRect twips)
{
    QPushButton* b = m_teclas.agregar(this, nombre, QString(), twips);
    // The click handler holds the index and not a reference to the entry, because the list may
    // move its entries in memory as later keys are appended.
    const int indice = int(m_escrituras.size());
    m_escrituras.append({b, normal, conShift, letra});
    connect(b, &QPushButton::clicked, this, [this, indice] { pulsar(indice); });
}

QString xcKeyboard::escrito(const Escritura& e) const
{
    // For a letter the two flags cancel out: Caps Lock with Shift writes "a", either one alone
    // writes "A". Other keys ignore Caps Lock, so "3" turns into "#" only with Shift.
    return (e.letra ? m_capsLock != m_shift : m_shift) ? e.conShift : e.normal;
}

void xcKeyboard::setCapsLock(bool valor)
{
    // The keys are redrawn before the signal goes out, so a listener finds the keyboard already in
    // its new state. The signal is sent even when the value is the same as before.
    m_capsLock = valor;
    refrescar();
    emit PropiedadCambiada(QStringLiteral("CapsLock"));
}

void xcKeyboard::setShift(bool valor)
{
    m_shift = valor;
    refrescar();
    emit PropiedadCambiada(QStringLiteral("Shift"));
}

void xcKeyboard::LeerPropiedades(const QVariantMap& bolsa)
{
    // The fields are set directly, not through the setters, so restoring the settings sends no
    // PropiedadCambiada and redraws once. NumLock affects no key; it is kept so that
    // EscribirPropiedades can give it back.
    m_capsLock = bolsa.value(QStringLiteral("CapsLock"), false).toBool();
    m_numLock = bolsa.value(QStringLiteral("NumLock"), false).toBool();
    m_shift = bolsa.value(QStringLiteral("Shift"), false).toBool();
    refrescar();
}

QVariantMap xcKeyboard::EscribirPropiedades() const
{
    return {{QStringLiteral("CapsLock"), m_capsLock},
            {QStringLiteral("NumLock"), m_numLock},
            {QStringLiteral("Shift"), m_shift}};
}

void xcKeyboard::emitir(const QString& valor)
{
    // The signal passes a reference that can be modified, so it gets a local copy. What a receiver
    // writes into it ends here and never reaches the key's stored text.
    QString tecla = valor;
    emit Keyboard(tecla);
}

void xcKeyboard::pulsar(int indice)
{
    // The text must be chosen and sent before Shift is released. The other way round, a shifted
    // "7" would write "7" and not "/".
    emitir(escrito(m_escrituras[indice]));
    if (m_shift)
        setShift(false); // a shift lasts for one key
}

void xcKeyboard::pulsarShift()
{
    setShift(!m_shift);
}

void xcKeyboard::pulsarCaps()
{
    setCapsLock(!m_capsLock);
}

void xcKeyboard::refrescar()
{
    const QIcon luzShift(Dibujos::led(m_shift ? QStringLiteral("green") : QStringLiteral("grey")));
    m_shift0->setIcon(luzShift);
    m_shift1->setIcon(luzShift);
    m_caps->setIcon(QIcon(Dibujos::led(m_capsLock ? QStringLiteral("red") : QStringLiteral("grey"))));
    // A letter key shows its capital, as keyboards do; any other key shows what it writes now.
    for (const Escritura& e : m_escrituras) {
        // A letter's caption stays the same whatever the flags are; a digit or sign changes its
        // caption with Shift, so "1" reads "!" until the next writing key is touched.
        const QString caption = e.letra ? e.conShift : escrito(e);
        // "&" would be taken for a shortcut mark.
        e.boton->setText(caption == QLatin1String("&") ? QStringLiteral("&&") : caption);
    }
}

void xcKeyboard::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    m_teclas.ajustar(size());
}
