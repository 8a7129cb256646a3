/*
 * Asks for one line of text in a modal box with its own on-screen keyboard. InputBox runs the box
 * and returns what respuesta gives, unless a function bound with vincularRespuesta answers instead
 * and no window opens. Screen keys reach the line through teclado, and a real keyboard writes in
 * it directly; either can accept the box. A cancelled box and an empty accepted answer both give
 * an empty string, so callers cannot tell them apart.
 */
#include "ui/touch/dlgInputBox.h"

#include "ui/touch/EscrituraTeclas.h"
#include "ui/touch/EstiloTactil.h"
#include "ui/drawing/Fuentes.h"
#include "ui/touch/TituloPrograma.h"
#include "ui/drawing/Twips.h"
#include "ui/touch/xcKeyboard.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include <algorithm>

namespace {
// Shared by all calls to InputBox; while it is empty, the window is used.
dlgInputBox::Respuesta g_respuesta;
}

dlgInputBox::dlgInputBox(const QString& mensaje, const QString& titulo, const QString& predeterminado,
                         QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint)
{
    setObjectName(QStringLiteral("dlgInputBox"));
    setWindowTitle(titulo.isEmpty() ? TituloPrograma() : titulo);
    setModal(true);
    EstiloTactil::iconoPrincipal(this);

    lblMensaje = new QLabel(mensaje, this);
    lblMensaje->setObjectName(QStringLiteral("lblMensaje"));
    lblMensaje->setFont(Fuentes::crear(QStringLiteral("Arial"), 12));
    lblMensaje->setWordWrap(true);

    txtRespuesta = new QLineEdit(predeterminado, this);
    txtRespuesta->setObjectName(QStringLiteral("txtRespuesta"));
    txtRespuesta->setFont(Fuentes::crear(QStringLiteral("Arial"), 15.75));
    txtRespuesta->setMinimumHeight(std::max(Twips::aPixeles(600), EstiloTactil::kLadoMinimo));
    txtRespuesta->setStyleSheet(QStringLiteral(
        "QLineEdit { border: 1px solid #6f7785; border-radius: 4px; background: white; padding: 0 6px; }"));
    // The proposed answer starts selected, so the first character typed on a real keyboard
    // replaces it whole.
    txtRespuesta->selectAll();

    auto* aceptar = new QPushButton(QStringLiteral("Aceptar"), this);
    aceptar->setObjectName(QStringLiteral("OKButton"));
    auto* cancelar = new QPushButton(QStringLiteral("Cancelar"), this);
    cancelar->setObjectName(QStringLiteral("CancelButton"));
    for (QPushButton* b : {aceptar, cancelar}) {
        b->setFont(Fuentes::crear(QStringLiteral("Arial"), 12));
        b->setFixedSize(Twips::tamano(2175, 735));
        b->setStyleSheet(EstiloTactil::hojaBoton());
        // Touching a button leaves the focus, and with it the cursor, in the answer's line.
        b->setFocusPolicy(Qt::NoFocus);
    }
    aceptar->setDefault(true);
    connect(aceptar, &QPushButton::clicked, this, &QDialog::accept);
    // The answer is the whole dialog: Enter in it answers.
    connect(txtRespuesta, &QLineEdit::returnPressed, this, &QDialog::accept);
    connect(cancelar, &QPushButton::clicked, this, &QDialog::reject);

    m_teclado = new xcKeyboard(this);
    m_teclado->setFixedSize(m_teclado->size()); // its drawn size, never under a finger's keys
    connect(m_teclado, &xcKeyboard::Keyboard, this, &dlgInputBox::teclado);

    auto* arriba = new QHBoxLayout;
    auto* izquierda = new QVBoxLayout;
    izquierda->addWidget(lblMensaje);
    izquierda->addWidget(txtRespuesta);
    arriba->addLayout(izquierda, 1);
    auto* botones = new QVBoxLayout;
    botones->addWidget(aceptar);
    botones->addWidget(cancelar);
    botones->addStretch();
    arriba->addLayout(botones);

    auto* todo = new QVBoxLayout(this);
    todo->addLayout(arriba);
    todo->addWidget(m_teclado, 0, Qt::AlignHCenter);
    // The dialog keeps to the size its layout asks for and cannot be resized, which is why no size
    // is set by hand here.
    todo->setSizeConstraint(QLayout::SetFixedSize);
}

// Depends on the dialog's result, so it gives the text only after an accept; before the box has
// run it is empty too.
QString dlgInputBox::respuesta() const
{
    return result() == QDialog::Accepted ? txtRespuesta->text() : QString();
}

void dlgInputBox::teclado(QString& tecla)
{
    // A true result means the key closes the box with the text as it stands; otherwise the box
    // stays open for more keys.
    if (EscrituraTeclas::escribir(*txtRespuesta, tecla))
        accept();
}

void dlgInputBox::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    if (const QScreen* pantalla = screen() ? screen() : QGuiApplication::primaryScreen())
        move(pantalla->availableGeometry().center() - rect().center());
    // Set on every showing, so that typing goes to the line at once.
    txtRespuesta->setFocus();
}

QString dlgInputBox::InputBox(const QString& mensaje, const QString& titulo, const QString& predeterminado)
{
    // The bound function gets the same title the window would show, but not the proposed answer.
    if (g_respuesta)
        return g_respuesta(mensaje, titulo.isEmpty() ? TituloPrograma() : titulo);
    // The active window becomes the parent, or none if the program has no active window. The box
    // lives on the stack, so its answer is taken before the return destroys it.
    dlgInputBox caja(mensaje, titulo, predeterminado, QApplication::activeWindow());
    caja.exec();
    return caja.respuesta();
}

// The function stays bound for all later calls until another replaces it; binding an empty one
// brings the window back.
void dlgInputBox::vincularRespuesta(Respuesta respuesta)
{
    g_respuesta = std::move(respuesta);
}
