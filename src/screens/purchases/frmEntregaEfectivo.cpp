/*
 * Records one cash transfer in or out of the drawer. Touching a kind runs tipoClick, which
 * releases the other kind and brings the hidden input frame under the button touched. The save
 * button passes the texts and the state of both kinds to TrasladoEfectivo, and its result decides
 * whether the window stays open for a correction or closes.
 */
#include "screens/purchases/frmEntregaEfectivo.h"

#include "purchases/TrasladoEfectivo.h"
#include "ui/drawing/Fuentes.h"
#include "ui/drawing/Twips.h"
#include "ui/touch/EnterEnCajas.h"
#include "ui/touch/BtnGeneral.h"
#include "ui/touch/EstiloTactil.h"
#include "ui/touch/TextValidador.h"
#include "ui/touch/TextoTactil.h"

#include <QFrame>
#include <QPushButton>

namespace
{

// Places in twips: the two kinds side by side, the frame as wide as both under either of them.
constexpr int kMargen = 120;
constexpr int kAnchoTipo = 2520;
constexpr int kAltoTipo = 735;
constexpr int kAnchoMarco = 4920;
constexpr int kAltoMarco = 2280;

QPushButton* botonTipo(QWidget* padre, const char* nombre, const char* texto, int izquierda)
{
    auto* boton = new QPushButton(QString::fromUtf8(texto), padre);
    boton->setObjectName(QString::fromLatin1(nombre));
    // Checkable, so the button itself holds the choice of kind that is read on saving; the
    // :checked rule added to the style makes that choice visible.
    boton->setCheckable(true);
    boton->setFont(Fuentes::crear(QStringLiteral("Arial"), 9.75, true));
    boton->setStyleSheet(EstiloTactil::hojaBoton() +
                         QStringLiteral(" QPushButton:checked { background: #1f4e9c; color: white; }"));
    boton->setGeometry(Twips::rect(izquierda, kMargen, kAnchoTipo, kAltoTipo));
    boton->setAutoDefault(false);
    return boton;
}

} // namespace

frmEntregaEfectivo::frmEntregaEfectivo(QWidget* parent)
    : QDialog(parent,
              Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint)
{
    EnterEnCajas::proteger(this);
    setObjectName(QStringLiteral("frmEntregaEfectivo"));
    setWindowTitle(QStringLiteral("Traslado Efectivo"));
    EstiloTactil::iconoPrincipal(this);
    EstiloTactil::fondo(this, Qt::white);

    CheckRecibir = botonTipo(this, "CheckRecibir", "Recibir Efectivo", kMargen);
    CheckEntregar = botonTipo(this, "CheckEntregar", "Entregar Efectivo", 2 * kMargen + kAnchoTipo);

    FrameDatosTraslado = new QFrame(this);
    FrameDatosTraslado->setObjectName(QStringLiteral("FrameDatosTraslado"));
    FrameDatosTraslado->setFrameShape(QFrame::NoFrame);
    // The contents fill this height: boxes at 120 and 735, each 495 tall, then the button from
    // 1425 to 2160, which leaves 120 of the 2280 twips free below.
    FrameDatosTraslado->resize(Twips::tamano(kAnchoMarco, kAltoMarco));
    txtValorTraslado = new TextValidador(FrameDatosTraslado);
    txtValorTraslado->setObjectName(QStringLiteral("txtValorTraslado"));
    txtValorTraslado->setTipo(TextValidador::Entero);
    txtValorTraslado->declararClase(NumeroTexto::ClaseNumero::Dinero);
    txtValorTraslado->setCaption(QStringLiteral("<Valor>"));
    txtValorTraslado->setGeometry(Twips::rect(0, 120, kAnchoMarco, 495));
    txtDetalleTraslado = new TextValidador(FrameDatosTraslado);
    txtDetalleTraslado->setObjectName(QStringLiteral("txtDetalleTraslado"));
    txtDetalleTraslado->setTipo(TextValidador::Libre);
    txtDetalleTraslado->setCaption(QStringLiteral("<Detalle>"));
    txtDetalleTraslado->setGeometry(Twips::rect(0, 735, kAnchoMarco, 495));
    CommandGrabarEntrega = new QPushButton(QStringLiteral("Grabar Traslado"), FrameDatosTraslado);
    CommandGrabarEntrega->setObjectName(QStringLiteral("CommandGrabarEntrega"));
    CommandGrabarEntrega->setFont(Fuentes::crear(QStringLiteral("Arial"), 9.75, true));
    CommandGrabarEntrega->setStyleSheet(EstiloTactil::hojaBoton());
    CommandGrabarEntrega->setGeometry(Twips::rect(0, 1425, kAnchoMarco, 735));
    CommandGrabarEntrega->setAutoDefault(false);
    // Stays hidden and without a place of its own until tipoClick moves it under a kind.
    FrameDatosTraslado->hide();

    // Room for the frame under the kind on the right, and under it a close button a finger hits
    // (the title bar's close box is too small for one).
    constexpr int kAncho = 3 * kMargen + kAnchoTipo + kAnchoMarco;
    // The width is 3 * 120 + 2520 + 4920 = 7800 twips: under the right kind the frame starts at
    // 2760 and ends at 7680, leaving one margin.
    constexpr int kAltoCerrar = 855;
    auto* cerrar = new BtnGeneral(BtnGeneral::Cerrar, QStringLiteral("Cerrar"), this);
    cerrar->setObjectName(QStringLiteral("cmdCerrar"));
    // The left edge is 7800 - 120 - 1575 = 6105, so the button ends level with the frame's right
    // edge. Its top is 240 + 735 + 2280 = 3255, one margin below the frame's end at 3135.
    cerrar->move(Twips::rect(kAncho - kMargen - 1575, 2 * kMargen + kAltoTipo + kAltoMarco, 1575, kAltoCerrar).topLeft());
    connect(cerrar, &BtnGeneral::Click, this, &QWidget::close);
    setFixedSize(Twips::tamano(kAncho, 3 * kMargen + kAltoTipo + kAltoMarco + kAltoCerrar));

    // Each kind passes itself first and the other second, so one handler serves both.
    connect(CheckRecibir, &QPushButton::clicked, this, [this] { tipoClick(CheckRecibir, CheckEntregar); });
    connect(CheckEntregar, &QPushButton::clicked, this, [this] { tipoClick(CheckEntregar, CheckRecibir); });
    connect(CommandGrabarEntrega, &QPushButton::clicked, this,
            &frmEntregaEfectivo::CommandGrabarEntrega_Click);
    TextoTactil::vincularCajas(this);
}

void frmEntregaEfectivo::tipoClick(QPushButton* pulsado, QPushButton* otro)
{
    // Touching a checked kind again unchecks it, so both can be off while the frame stays in view;
    // saving then ends in FaltaTipo. Unchecking the other by code emits no clicked signal, so this
    // handler does not call itself.
    if (pulsado->isChecked())
        otro->setChecked(false);
    // QRect::bottomLeft is the last row of pixels inside the button, hence one more to start just
    // below it.
    FrameDatosTraslado->move(pulsado->geometry().bottomLeft() + QPoint(0, 1));
    FrameDatosTraslado->show();
    txtValorTraslado->setFocus();
}

void frmEntregaEfectivo::CommandGrabarEntrega_Click()
{
    // The flag for handing out comes before the one for receiving; swapping them would turn the
    // transfer round.
    switch (TrasladoEfectivo().Registrar(txtValorTraslado->Text(), CheckEntregar->isChecked(),
                                         CheckRecibir->isChecked(), txtDetalleTraslado->Text())) {
    case TrasladoEfectivo::Resultado::FaltaValor:
        txtValorTraslado->setFocus();
        return;
    // No box can supply the kind, so the window just stays open.
    case TrasladoEfectivo::Resultado::FaltaTipo:
        return;
    case TrasladoEfectivo::Resultado::FaltaDetalle:
        txtDetalleTraslado->setFocus();
        return;
    case TrasladoEfectivo::Resultado::Registrado:
    // A failed recording closes the window like a good one, so the typed values are not kept for
    // another try.
    case TrasladoEfectivo::Resultado::Fallido:
        close();
        return;
    }
}
