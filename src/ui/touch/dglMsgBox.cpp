/*
 * Builds a modal message box whose face and buttons are set by the type given at construction, and
 * fits it to its text. Preparar puts in the text and conCancelar adds a third button to a
 * question. Both end in ajustarAlTexto, which reads cmdCancelar to know the usual width, so they
 * can be called in either order. The buttons record the outcome in seleccion and respuesta before
 * closing the box, and the caller reads them afterwards.
 */
#include "ui/touch/dglMsgBox.h"

#include "foundation/base/ValoresNegocio.h"
#include "ui/drawing/Dibujos.h"
#include "ui/touch/EstiloTactil.h"
#include "ui/drawing/Fuentes.h"
#include "ui/drawing/Twips.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace {

constexpr double PuntosTexto = 15.75;
constexpr double PuntosTextoLargo = 12;
// The comparison is strict: a warning of 50 characters keeps the large letter and one of 51 takes
// the small one. Questions keep the large letter at any length.
constexpr int LargoMaximoLetraGrande = 50;
// The box's usual size in twips, and the width a third button adds.
constexpr int AnchoCaja = 6375;
constexpr int AltoCaja = 3240;
// One more button of botonDialogo's width plus the gap that goes before it, so a question with
// three buttons starts at 6375 + 2760 = 9135 twips. Change it together with those two measures.
constexpr int AnchoTercerBoton = 2175 + 585;

QPushButton* botonDialogo(const QString& nombre, const QString& texto, QWidget* padre)
{
    auto* b = new QPushButton(texto, padre);
    b->setObjectName(nombre);
    b->setFont(Fuentes::crear(QStringLiteral("Arial"), 12));
    b->setFixedSize(Twips::tamano(2175, 735));
    // Push buttons in a QDialog are auto-default unless told otherwise, and the dialog would then
    // click one of them on Enter.
    b->setAutoDefault(false);
    b->setStyleSheet(EstiloTactil::hojaBoton());
    return b;
}

} // namespace

// Both button rows are built whatever the type, so the button pointers are valid in every box, but
// only the row that suits the type is shown and laid out.
dglMsgBox::dglMsgBox(int tipoMsgbox, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint),
      TipoMsgbox(tipoMsgbox)
{
    setObjectName(QStringLiteral("dglMsgBox"));
    setWindowTitle(QStringLiteral("Dialog Caption"));
    setModal(true);
    EstiloTactil::iconoPrincipal(this);
    setFixedSize(Twips::tamano(AnchoCaja, AltoCaja));

    lblText = new QLabel(this);
    lblText->setObjectName(QStringLiteral("lblText"));
    lblText->setAlignment(Qt::AlignCenter);
    lblText->setWordWrap(true);
    lblText->setFont(Fuentes::crear(QStringLiteral("Arial"), PuntosTexto));
    lblText->setMinimumSize(Twips::tamano(3975, 1935));

    // Faces: 0 question, 1 warning, 2 success, 3 the warning's again. Only one shows.
    const Dibujos::Cara caras[4] = {Dibujos::Cara::Pregunta, Dibujos::Cara::Molesta, Dibujos::Cara::Gafas,
                                    Dibujos::Cara::Molesta};
    auto* columnaCara = new QVBoxLayout;
    for (int i = 0; i < 4; ++i) {
        imgIcono[i] = new QLabel(this);
        imgIcono[i]->setObjectName(QStringLiteral("imgIcono(%1)").arg(i));
        imgIcono[i]->setFixedSize(128, 128);
        imgIcono[i]->setPixmap(Dibujos::cara(caras[i], 128));
        // Hidden explicitly, because a child that is not would appear along with the dialog. The
        // layout gives no room to hidden labels, so the chosen face stands at the top of the
        // column.
        imgIcono[i]->setVisible(false);
        columnaCara->addWidget(imgIcono[i]);
    }
    columnaCara->addStretch();
    // TipoMsgbox is a plain int: a value outside 0 to 3 shows no face, and gets the single
    // "Aceptar" row below.
    if (TipoMsgbox >= 0 && TipoMsgbox < 4)
        imgIcono[TipoMsgbox]->setVisible(true);

    auto* arriba = new QHBoxLayout;
    arriba->setContentsMargins(0, 0, 0, 0);
    arriba->addWidget(lblText, 1);
    arriba->addLayout(columnaCara);

    frmBtn[0] = new QWidget(this);
    frmBtn[0]->setObjectName(QStringLiteral("frmBtn(0)"));
    OKButton = botonDialogo(QStringLiteral("OKButton"), QStringLiteral("Aceptar"), frmBtn[0]);
    CancelButton = botonDialogo(QStringLiteral("CancelButton"), QStringLiteral("Cerrar"), frmBtn[0]);
    auto* dos = new QHBoxLayout(frmBtn[0]);
    dos->setContentsMargins(0, 0, 0, 0);
    dos->addStretch();
    dos->addWidget(OKButton);
    dos->addSpacing(Twips::aPixeles(585));
    dos->addWidget(CancelButton);
    dos->addStretch();

    frmBtn[1] = new QWidget(this);
    frmBtn[1]->setObjectName(QStringLiteral("frmBtn(1)"));
    cmdAceptar = botonDialogo(QStringLiteral("cmdAceptar"), QStringLiteral("Aceptar"), frmBtn[1]);
    auto* uno = new QHBoxLayout(frmBtn[1]);
    uno->setContentsMargins(0, 0, 0, 0);
    uno->addStretch();
    uno->addWidget(cmdAceptar);
    uno->addStretch();

    const bool pregunta = TipoMsgbox == Pregunta;
    frmBtn[0]->setVisible(pregunta);
    frmBtn[1]->setVisible(!pregunta);

    auto* todo = new QVBoxLayout(this);
    todo->setContentsMargins(Twips::aPixeles(120), Twips::aPixeles(120), Twips::aPixeles(120),
                             Twips::aPixeles(105));
    todo->setSpacing(Twips::aPixeles(120));
    todo->addLayout(arriba, 1);
    todo->addWidget(pregunta ? frmBtn[0] : frmBtn[1]);

    // The answer is stored before accept(), so it is already in place when exec() returns to the
    // caller.
    connect(OKButton, &QPushButton::clicked, this, [this] {
        seleccion = true;
        respuesta = PreguntaCancelable::Respuesta::Aceptar;
        accept();
    });
    connect(CancelButton, &QPushButton::clicked, this, [this] {
        seleccion = false;
        respuesta = PreguntaCancelable::Respuesta::Cerrar;
        reject();
    });
    // Only closes the box: seleccion stays false after the "Aceptar" of a warning or success
    // message, so it tells nothing about those types.
    connect(cmdAceptar, &QPushButton::clicked, this, &QDialog::accept);
}

void dglMsgBox::conCancelar()
{
    // A second call adds nothing, and the other types are left alone because their visible row is
    // frmBtn[1].
    if (cmdCancelar || TipoMsgbox != Pregunta)
        return;
    cmdCancelar = botonDialogo(QStringLiteral("cmdCancelar"), QStringLiteral("Cancelar"), frmBtn[0]);
    auto* fila = static_cast<QHBoxLayout*>(frmBtn[0]->layout());
    // Both inserts go just before the closing stretch, which keeps the buttons centred. The row
    // starts with 5 items, so the gap enters at index 4; the row then has 6, and the button enters
    // at index 5.
    fila->insertSpacing(fila->count() - 1, Twips::aPixeles(585));
    fila->insertWidget(fila->count() - 1, cmdCancelar);
    setFixedSize(Twips::tamano(AnchoCaja + AnchoTercerBoton, AltoCaja));
    ajustarAlTexto();
    // Closing the window runs none of the button handlers, so the value left here is the answer in
    // that case.
    respuesta = PreguntaCancelable::Respuesta::Cancelar;
    connect(cmdCancelar, &QPushButton::clicked, this, [this] {
        seleccion = false;
        respuesta = PreguntaCancelable::Respuesta::Cancelar;
        reject();
    });
}

void dglMsgBox::Preparar(const QString& texto, const QString& caption)
{
    lblText->setText(texto);
    if (TipoMsgbox != Pregunta && texto.size() > LargoMaximoLetraGrande)
        lblText->setFont(Fuentes::crear(QStringLiteral("Arial"), PuntosTextoLargo));
    setWindowTitle(caption.isEmpty() ? NombreEstablecimiento : caption);
    // Comes last because the measure depends on the text and font set above.
    ajustarAlTexto();
}

void dglMsgBox::ajustarAlTexto()
{
    // A long text (a server's whole diagnosis, say) is never cut: the box grows taller, then wider,
    // up to the screen, and never shrinks below its usual size.
    const QScreen* pantalla = screen() ? screen() : QGuiApplication::primaryScreen();
    const QSize tope = pantalla ? pantalla->availableGeometry().size() : QSize(1024, 768);
    // Each call starts again from the usual size, so a shorter text does not inherit the size of
    // an earlier, longer one.
    QSize caja = Twips::tamano(AnchoCaja + (cmdCancelar ? AnchoTercerBoton : 0), AltoCaja);
    for (;;) {
        setFixedSize(caja);
        // A hidden box gets no resize event: its layout places the text for the new size only
        // when told.
        layout()->invalidate();
        layout()->activate();
        // Pixels of height the wrapped text still lacks at the label's present width; zero or less
        // means it shows whole.
        const int falta = lblText->heightForWidth(lblText->width()) - lblText->height();
        if (falta <= 0)
            return;
        if (caja.height() + falta <= tope.height()) {
            caja.setHeight(caja.height() + falta);
        } else if (caja.width() < tope.width()) {
            // With no height left to gain, the box takes the full height and a quarter more width,
            // so that the text wraps into fewer lines: 800 pixels become 1000, then 1250, up to
            // the screen's width. The next pass measures again.
            caja = QSize(qMin(tope.width(), caja.width() + caja.width() / 4), tope.height());
        } else {
            // Both limits are reached, so the loop ends here even if the text still lacks room.
            setFixedSize(tope);
            return;
        }
    }
}

void dglMsgBox::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // Subtracting the box's own centre turns the screen's centre into a top left corner: on a free
    // area of 1920 by 1080, a box of 400 by 200 goes to (760, 440).
    if (const QScreen* pantalla = screen() ? screen() : QGuiApplication::primaryScreen())
        move(pantalla->availableGeometry().center() - rect().center());
}
