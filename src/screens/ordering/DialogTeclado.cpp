/*
 * Lays out a keyboard from a table of keys and types into its own text box. A key's index ties the
 * parts together: the constructor puts it in the button's object name, the click passes it to
 * pulsar, and tecla finds the button again by that name. The key positions are design units, which
 * m_teclas refits whenever the panel changes size.
 */
#include "screens/ordering/DialogTeclado.h"

#include "ui/drawing/Twips.h"
#include "ui/touch/EscrituraTeclas.h"

#include <QEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace
{

// Measured on the 12000 x 3480 surface given to m_teclas. A key of 795 on a step of 840 leaves a
// gap of 45.
constexpr int kPaso = 840;
constexpr int kTecla = 795;
constexpr int kNumeros = 9360;
constexpr int kEspacio = 26;
constexpr int kEnter = 27;
constexpr int kRetro = 43;
constexpr int kBorrar = 44;

// One key of the table. The caption is UTF-8 and fila counts rows from 0, so row 2 starts at 120 +
// 2 * 840 = 1800.
struct Tecla {
    int indice;
    const char* caption;
    int x;
    int fila;
    int ancho = kTecla;
};

QList<Tecla> disposicion()
{
    QList<Tecla> t;
    // Places a run of keys from left to right, with x as a private copy that advances one step per
    // key. Row 0 starts at 120, so its eleventh key, "Retro", is at 8520 and ends at 9315, just
    // before the number pad at 9360.
    auto fila = [&t](int n, int x, const QList<std::pair<int, const char*>>& teclas) {
        for (const auto& [indice, caption] : teclas) {
            t.append({indice, caption, x, n});
            x += kPaso;
        }
    };
    fila(0, 120,
         {{16, "Q"},
          {22, "W"},
          {4, "E"},
          {17, "R"},
          {19, "T"},
          {24, "Y"},
          {20, "U"},
          {8, "I"},
          {14, "O"},
          {15, "P"},
          {kRetro, "Retro"}});
    fila(1, 480,
         {{42, "A"},
          {18, "S"},
          {3, "D"},
          {5, "F"},
          {6, "G"},
          {7, "H"},
          {9, "J"},
          {10, "K"},
          {11, "L"},
          {28, "Ñ"}});
    fila(2, 960, {{25, "Z"}, {23, "X"}, {2, "C"}, {21, "V"}, {1, "B"}, {13, "N"}, {12, "M"}});
    t.append({kEnter, "ENTER", 960 + 7 * kPaso, 2, 2025});
    t.append({kEspacio, "ESPACIO", 1080, 3, 4545});
    // Starts one gap after the space bar: 1080 + 4545 + 45 = 5670.
    fila(3, 1080 + 4545 + 45, {{29, "."}, {30, ","}, {kBorrar, "Borrar"}});
    fila(0, kNumeros, {{37, "7"}, {38, "8"}, {39, "9"}});
    fila(1, kNumeros, {{34, "4"}, {35, "5"}, {36, "6"}});
    fila(2, kNumeros, {{31, "1"}, {32, "2"}, {33, "3"}});
    t.append({40, "0", kNumeros, 3, 1755});
    t.append({41, ".", kNumeros + 1755 + 45, 3});
    return t;
}

} // namespace

DialogTeclado::DialogTeclado(QWidget* padre)
    : QDialog(padre, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      m_texto(new QLineEdit(this)), m_panel(new QWidget(this)), m_teclas(QSizeF(12000, 3480))
{
    setWindowTitle(QStringLiteral("Teclado"));
    setFixedSize(Twips::tamano(12150, 4545));
    m_texto->setObjectName(QStringLiteral("TxtTeclado"));
    m_panel->setObjectName(QStringLiteral("Picture1"));
    QFont letra(QStringLiteral("Arial"), 18);
    letra.setBold(true);
    m_texto->setFont(letra);
    m_texto->setMinimumHeight(Twips::aPixeles(435));

    auto* capas = new QVBoxLayout(this);
    capas->setContentsMargins(Twips::aPixeles(60), Twips::aPixeles(60), Twips::aPixeles(60),
                              Twips::aPixeles(60));
    capas->addWidget(m_texto);
    capas->addWidget(m_panel, 1);
    // The keys are fitted when the layout sizes the panel, so the filter must be in place before
    // that.
    m_panel->installEventFilter(this);

    for (const Tecla& t : disposicion()) {
        // Decoding comes before the length test below: "Ñ" is two bytes in UTF-8 but one character
        // here, so it keeps the large letter.
        const QString caption = QString::fromUtf8(t.caption);
        // Word keys take a smaller letter so that "Retro" and "Borrar" fit their key.
        QPushButton* b =
            m_teclas.agregar(m_panel, QStringLiteral("Label1_%1").arg(t.indice), caption,
                             QRect(t.x, 120 + t.fila * kPaso, t.ancho, kTecla), caption.size() > 1 ? 11 : 20);
        // The click handler outlives the loop and its temporary table, so it captures a copy of
        // the index.
        const int indice = t.indice;
        connect(b, &QPushButton::clicked, this, [this, indice] { pulsar(indice); });
    }
}

QString DialogTeclado::texto() const
{
    return m_texto->text();
}

// Returns null when no button has that index, which pulsar checks for.
QPushButton* DialogTeclado::tecla(int indice) const
{
    return m_panel->findChild<QPushButton*>(QStringLiteral("Label1_%1").arg(indice));
}

void DialogTeclado::pulsar(int indice)
{
    switch (indice) {
    case kRetro: {
        // Blanks around the text do not count: "HOLA " loses the A as "HOLA" does.
        const qsizetype largo = m_texto->text().trimmed().size();
        // For "HOLA " the trimmed length is 4, so left(3) leaves "HOL". A text of blanks only has
        // length 0 and stays as it is.
        if (largo > 0)
            m_texto->setText(m_texto->text().left(largo - 1));
        break;
    }
    case kBorrar:
        m_texto->clear();
        break;
    case kEspacio:
        EscrituraTeclas::escribir(*m_texto, QStringLiteral(" "));
        break;
    case kEnter:
        // The dialog closes only if escribir returns true for "CR".
        if (EscrituraTeclas::escribir(*m_texto, QStringLiteral("CR")))
            accept();
        break;
    default:
        // The caption is also the text typed, so changing a label changes what its key writes. An
        // unknown index types nothing.
        if (QPushButton* b = tecla(indice))
            EscrituraTeclas::escribir(*m_texto, b->text());
        break;
    }
    // Clicking a key can take the focus from the box, so it is given back.
    m_texto->setFocus();
}

void DialogTeclado::showEvent(QShowEvent* e)
{
    // Clearing on show rather than on close keeps texto() readable after exec() returns.
    m_texto->clear();
    QDialog::showEvent(e);
    m_texto->setFocus();
}

bool DialogTeclado::eventFilter(QObject* objeto, QEvent* e)
{
    if (objeto == m_panel && e->type() == QEvent::Resize)
        m_teclas.ajustar(m_panel->size());
    // The resize is only observed here and still reaches the panel.
    return QDialog::eventFilter(objeto, e);
}
