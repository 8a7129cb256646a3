/*
 * Composes the note of an order line in one text box and hands it over as a string. Showing the
 * dialog sizes it and calls CargarNotas, which rebuilds the note buttons and empties the box. From
 * then on pulsarNota and MasDetalles only append to the box, and Cargar copies it into Detalle and
 * accepts. NombreProducto and NombreCategoria must be set before the dialog is shown, because the
 * query runs at that point.
 */
#include "screens/ordering/DialogDetalleComanda.h"

#include "catalogue/DAO_PreferenciasX.h"
#include "foundation/db/Recordset.h"
#include "screens/ordering/DialogTeclado.h"
#include "ui/drawing/Twips.h"
#include "ui/touch/EnterEnCajas.h"
#include "ui/touch/ModuleComponentes.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace
{

QFont negrita()
{
    QFont f(QStringLiteral("Arial"), 12);
    f.setBold(true);
    return f;
}

} // namespace

DialogDetalleComanda::DialogDetalleComanda(QWidget* padre)
    : QDialog(padre, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      m_marco(new QWidget(this)), m_texto(new QPlainTextEdit(this)),
      m_mas(new QPushButton(QStringLiteral("Mas Detalles"), this)),
      m_cargar(new QPushButton(QStringLiteral("Cargar"), this))
{
    EnterEnCajas::proteger(this);
    setWindowTitle(QStringLiteral("Detalles Pedido"));
    m_marco->setObjectName(QStringLiteral("frmOpciones"));
    m_texto->setObjectName(QStringLiteral("TextDetalle"));
    m_mas->setObjectName(QStringLiteral("cmdDetalles"));
    m_cargar->setObjectName(QStringLiteral("cmdCargar"));
    setAutoFillBackground(true);
    QPalette paleta = palette();
    paleta.setColor(QPalette::Window, paleta.color(QPalette::Highlight));
    setPalette(paleta);
    for (QWidget* w : std::initializer_list<QWidget*>{m_texto, m_mas, m_cargar})
        w->setFont(negrita());
    for (QPushButton* b : {m_mas, m_cargar}) {
        b->setMinimumSize(Twips::tamano(1800, 855));
        // Push buttons in a QDialog are auto-default, so without this Enter could press one of
        // them.
        b->setAutoDefault(false);
    }
    m_texto->setFixedWidth(Twips::aPixeles(4000));

    auto* botones = new QHBoxLayout;
    botones->addStretch();
    botones->addWidget(m_mas);
    botones->addWidget(m_cargar);
    auto* arriba = new QHBoxLayout;
    arriba->addWidget(m_marco, 1);
    arriba->addWidget(m_texto);
    auto* capas = new QVBoxLayout(this);
    const int m = Twips::aPixeles(240);
    capas->setContentsMargins(m, m, m, Twips::aPixeles(480));
    capas->addLayout(arriba, 1);
    capas->addLayout(botones);

    // The text is returned however the keyboard was closed, since the result of exec() is not
    // used.
    pedirTexto = [this] {
        DialogTeclado teclado(this);
        teclado.exec();
        return teclado.texto();
    };
    connect(m_mas, &QPushButton::clicked, this, &DialogDetalleComanda::MasDetalles);
    connect(m_cargar, &QPushButton::clicked, this, &DialogDetalleComanda::Cargar);
}

void DialogDetalleComanda::CargarNotas()
{
    // The buttons of an earlier showing go first, or they would pile up in m_marco. They are
    // deleted at once, so this must not be called from a note button's own click.
    qDeleteAll(m_notas);
    m_notas.clear();
    QStringList notas;
    for (Recordset rs = DAO_PreferenciasX().PreferenciasProducto(NombreProducto, NombreCategoria); !rs.Eof();
         rs.MoveNext())
        notas << rs.texto(QStringLiteral("preferencia"));
    for (int i = 0; i < notas.size(); ++i) {
        auto* b = new QPushButton(notas[i], m_marco);
        b->setObjectName(QStringLiteral("CommandDetalle_%1").arg(i));
        b->setFont(negrita());
        b->setAutoDefault(false);
        // The captured i is the button's position in m_notas, so the list must keep its creation
        // order.
        connect(b, &QPushButton::clicked, this, [this, i] { pulsarNota(i); });
        // A child created after its parent was shown stays hidden until it is shown itself.
        b->show();
        m_notas.append(b);
    }
    m_texto->clear();
    distribuir();
}

// Runs after every load and every resize, including resizes that come before any note has been
// read.
void DialogDetalleComanda::distribuir()
{
    if (m_notas.isEmpty())
        return;
    int filas = 0;
    ModuleComponentes::DistribuirComponentes(m_notas, m_marco, static_cast<int>(m_notas.size()), 20, filas,
                                             true, 0);
}

void DialogDetalleComanda::pulsarNota(int indice)
{
    if (indice < 0 || indice >= m_notas.size())
        return;
    const QString nota = m_notas[indice]->text();
    const QString actual = m_texto->toPlainText();
    // Each note takes its own line: "Sin sal" and then "Con hielo" give two lines, with no blank
    // one before the first. Pressing a note twice adds it twice.
    m_texto->setPlainText(actual.isEmpty() ? nota : actual + QStringLiteral("\n") + nota);
}

void DialogDetalleComanda::MasDetalles()
{
    // Calling an empty std::function would throw, so an unset pedirTexto counts as no text.
    const QString mas = pedirTexto ? pedirTexto() : QString();
    // Unlike a note, the typed text joins the last line directly, without a line break.
    m_texto->setPlainText(m_texto->toPlainText() + mas);
    // setPlainText puts the cursor back at the start, so it is moved for typing to go on after the
    // text.
    m_texto->moveCursor(QTextCursor::End);
    m_texto->setFocus();
}

void DialogDetalleComanda::Cargar()
{
    // The box separates lines with "\n" alone, while Detalle carries "\r\n": "A\nB" becomes
    // "A\r\nB".
    Detalle = m_texto->toPlainText().replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
    accept();
}

void DialogDetalleComanda::showEvent(QShowEvent* e)
{
    if (const QScreen* pantalla = screen() ? screen() : QGuiApplication::primaryScreen()) {
        const QRect zona = pantalla->availableGeometry();
        // Takes 80% of the free screen area, so 1920 x 1040 gives 1536 x 832. The move comes
        // second because it centres by the new size.
        resize(zona.width() * 8 / 10, zona.height() * 8 / 10);
        move(zona.center() - rect().center());
    }
    CargarNotas();
    QDialog::showEvent(e);
}

void DialogDetalleComanda::resizeEvent(QResizeEvent* e)
{
    QDialog::resizeEvent(e);
    distribuir();
}
