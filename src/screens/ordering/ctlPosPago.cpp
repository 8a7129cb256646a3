/*
 * Collects the payment of an account by touch, turning buttons, keypad and keyboard into calls on
 * m_control and then repainting from its model. CargaCuenta() starts an account, the action
 * handlers call MostrarEstadoPago() after m_control, and the outcome reaches the host through
 * callbacks the constructor turns into signals. Notes add their value at once, while typed amounts
 * wait in TxtPago until enterMonto(). m_montoTomado ties these paths together: it marks the text
 * in the box as already added, so that enterMonto() and a change of method discard it.
 * resizeEvent() rearranges the frames for the width at hand.
 */
#include "screens/ordering/ctlPosPago.h"

#include "foundation/base/Utilidades.h"
#include "screens/ordering/DialogosPagoPantalla.h"
#include "settings/VariablesGlobales.h"
#include "ui/drawing/Imagenes.h"
#include "ui/drawing/Twips.h"
#include "ui/grid/FlexGrid.h"
#include "ui/touch/EstiloTactil.h"
#include "ui/touch/MatrizBotones.h"
#include "ui/touch/NumeroTactil.h"
#include "ui/touch/xcKeypad.h"

#include <QApplication>
#include <QFrame>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QToolButton>

namespace
{

QFont arial(double puntos, bool negrita = true)
{
    QFont f(QStringLiteral("Arial"));
    f.setPointSizeF(puntos);
    f.setBold(negrita);
    return f;
}

// The picture of a bank note or coin: the program's own picture when there is one, else drawn.
QPixmap billete(int valor, const QSize& tamano)
{
    // A picture of the program keeps its proportions, so it may come out smaller than tamano in
    // one direction; a drawn one has exactly that size.
    const QPixmap propia = Imagenes::cargar(QStringLiteral("billete%1.png").arg(valor));
    if (!propia.isNull())
        return propia.scaled(tamano, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    QPixmap p(tamano);
    p.fill(Qt::transparent);
    QPainter pintor(&p);
    pintor.setRenderHint(QPainter::Antialiasing);
    const bool moneda = valor < 1000;
    // The hue follows from the value, so each note keeps its colour: 50000 gives 50 * 37 = 1850,
    // and 1850 % 360 = 50; 20000 gives 740 and hue 20.
    const QColor color =
        moneda ? QColor(0xC8, 0xA9, 0x51) : QColor::fromHsv((valor / 1000 * 37) % 360, 90, 215);
    pintor.setBrush(color);
    pintor.setPen(QPen(color.darker(150), 2));
    // The inset leaves room for the 2-pixel outline, which would otherwise be cut at the edge of
    // the pixmap.
    const QRectF r = QRectF(p.rect()).adjusted(2, 2, -2, -2);
    if (moneda)
        pintor.drawEllipse(r);
    else
        pintor.drawRoundedRect(r, 8, 8);
    pintor.setPen(Qt::black);
    pintor.setFont(arial(moneda ? 11 : 14));
    pintor.drawText(r, Qt::AlignCenter, QStringLiteral("$ ") + Utilidades::FormatoMoneda(valor));
    return p;
}

} // namespace

const QList<int>& ctlPosPago::valoresBilletes()
{
    // The order is a contract: the index names the button and picks its value and picture, and
    // colocarBilletes() takes the first six as notes and the rest as coins. A new value means
    // changing that layout too.
    static const QList<int> valores{50000, 20000, 10000, 5000, 2000, 1000, 500, 200, 100, 50};
    return valores;
}

// m_propios is declared before m_control, so the panel's own dialogs exist when m_control is built
// on them and are destroyed after it. Dialogs passed in remain the caller's.
ctlPosPago::ctlPosPago(QWidget* parent, DialogosPago* dialogos)
    : QWidget(parent), m_propios(dialogos ? nullptr : DialogosPagoPantalla::crear(this)),
      m_control(dialogos ? *dialogos : *m_propios)
{
    setObjectName(QStringLiteral("ctlPosPago"));
    construir();
    m_control.alFinalizar = [this] { emit PagoFinalizado(); };
    m_control.alRecargar = [this] { emit RecargarCuenta(); };
    m_control.alCambiarPropina = [this](double propina) { emit CambioPropina(propina); };
}

// Defined here because the header only declares DialogosPago, and unique_ptr needs the complete
// type to delete it.
ctlPosPago::~ctlPosPago() = default;

void ctlPosPago::construir()
{
    setAutoFillBackground(true);
    QPalette fondo = palette();
    fondo.setColor(QPalette::Window, Qt::white);
    setPalette(fondo);
    // The children do not exist yet. Qt holds back the resize event of a widget that is not
    // visible until it is shown, so resizeEvent() does not run here on unset pointers.
    resize(Twips::tamano(13935, 9660));

    frmEstado = new QFrame(this);
    frmEstado->setGeometry(Twips::rect(4560, 240, 3135, 1335));
    const auto etiqueta = [&](const char* nombre, const QString& texto, int arriba) {
        auto* l = new QLabel(texto, frmEstado);
        l->setObjectName(QString::fromLatin1(nombre));
        l->setFont(arial(9.75));
        l->setGeometry(Twips::rect(60, arriba, 3015, 400));
        return l;
    };
    LblXPagar = etiqueta("LblXPagar", QStringLiteral("Por Pagar xxxx"), 40);
    LblMpago = etiqueta("LblMpago", QStringLiteral("Medio de Pago"), 460);
    LblPagoFracion = etiqueta("LblPagoFracion", QStringLiteral("Total Pagado"), 880);

    FrmMultipago = new QGroupBox(QStringLiteral("Multipago"), this);
    FrmMultipago->setObjectName(QStringLiteral("FrmMultipago"));
    FrmMultipago->setFont(arial(14.25));
    FrmMultipago->setGeometry(Twips::rect(7800, 120, 3495, 2175));
    FlexMultipago = new FlexGrid(FrmMultipago);
    FlexMultipago->setObjectName(QStringLiteral("FlexMultipago"));
    FlexMultipago->setFont(arial(11, false));
    FlexMultipago->setGeometry(Twips::rect(120, 400, 3255, 1695));
    FlexMultipago->setCols(3);
    FlexMultipago->setFixedRows(0);
    FlexMultipago->setFixedCols(0);
    FlexMultipago->setRows(0);
    FlexMultipago->setColWidth(0, 1700);
    FlexMultipago->setColWidth(1, 1450);
    // Zero width hides this column; MostrarEstadoPago() keeps each payment's posicion in it.
    FlexMultipago->setColWidth(2, 0);
    FlexMultipago->setColAlignment(1, 7);
    FlexMultipago->setRowHeightMin(EstiloTactil::kFilaMinima * FlexGrid::kTwipsPorPixel); // rows a finger reads and picks

    FrmValorRecibido = new QGroupBox(QStringLiteral("Valor Recibido"), this);
    FrmValorRecibido->setObjectName(QStringLiteral("FrmValorRecibido"));
    FrmValorRecibido->setFont(arial(18));
    FrmValorRecibido->setGeometry(Twips::rect(120, 2520, 2655, 4335));
    TxtPago = new QLineEdit(FrmValorRecibido);
    TxtPago->setObjectName(QStringLiteral("TxtPago"));
    TxtPago->setFont(arial(20.25));
    TxtPago->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    TxtPago->setGeometry(Twips::rect(120, 520, 2415, 615));
    // eventFilter() sees the keys before the box does, and so decides which ones can be typed.
    TxtPago->installEventFilter(this);
    // Pesos received, read by the rule the payment takes them by ("20.000" is twenty thousand).
    NumeroTactil::declararClase(TxtPago, NumeroTexto::ClaseNumero::Dinero);
    // textEdited comes from the user's editing and not from setText(), so a note's value put in by
    // code does not clear the mark, while a correction typed over it does.
    connect(TxtPago, &QLineEdit::textEdited, this, [this] { m_montoTomado = false; });
    xcKeypadPago = new xcKeypad(FrmValorRecibido);
    xcKeypadPago->setObjectName(QStringLiteral("xcKeypadPago"));
    // The keypad gets what its keys need under a finger; the frame grows down to hold it, the notes
    // standing to its right.
    xcKeypadPago->setGeometry(QRect(QPoint(Twips::aPixeles(60), Twips::aPixeles(1200)),
                                    Twips::tamano(2535, 3015).expandedTo(xcKeypad::tamanoMinimo())));
    FrmValorRecibido->resize(FrmValorRecibido->width(), xcKeypadPago->geometry().bottom() + Twips::aPixeles(120));
    connect(xcKeypadPago, &xcKeypad::TeclaPulsada, this, [this](QVariant& tecla) { teclaPulsada(tecla); });

    cmdPagoTotal = new QPushButton(QStringLiteral("Pago Total"), this);
    cmdPagoTotal->setObjectName(QStringLiteral("cmdPagoTotal"));
    cmdPagoTotal->setFont(arial(12));
    cmdPagoTotal->setGeometry(Twips::rect(2880, 2520, 2655, 1095));
    // The model's new state is not drawn by itself: an action on m_control needs
    // MostrarEstadoPago() after it, or the labels, list and buttons keep showing the old one.
    connect(cmdPagoTotal, &QPushButton::clicked, this, [this] {
        m_control.pagoTotal();
        MostrarEstadoPago();
    });
    cmdPagoParcial = new QPushButton(QStringLiteral("Sin propina"), this);
    cmdPagoParcial->setObjectName(QStringLiteral("cmdPagoParcial"));
    cmdPagoParcial->setFont(arial(12));
    cmdPagoParcial->setGeometry(Twips::rect(5640, 2520, 2655, 1095));
    connect(cmdPagoParcial, &QPushButton::clicked, this, [this] {
        m_control.sinPropina();
        MostrarEstadoPago();
    });

    cmdPropina = new QPushButton(QStringLiteral("Propina"), this);
    cmdPropina->setObjectName(QStringLiteral("cmdPropina"));
    cmdPropina->setFont(arial(12));
    cmdPropina->setGeometry(Twips::rect(8400, 2520, 2655, 1095));
    connect(cmdPropina, &QPushButton::clicked, this, [this] {
        m_control.pedirPropina();
        MostrarEstadoPago();
    });

    mzMediosPago = new MatrizBotones(this);
    mzMediosPago->setObjectName(QStringLiteral("mzMediosPago"));
    mzMediosPago->setGeometry(Twips::rect(2880, 3720, 10935, 3135));
    // Only the value of a note already added is cleared; an amount typed but not yet entered stays
    // in the box when the method changes.
    connect(mzMediosPago, &MatrizBotones::Click, this, [this](int& indice) {
        if (m_montoTomado)
            TxtPago->clear();
        m_montoTomado = false;
        m_control.elegirMedio(indice);
        MostrarEstadoPago();
    });

    frmBilletes = new QFrame(this);
    frmBilletes->setObjectName(QStringLiteral("frmBilletes"));
    // Notes in two rows of three and the coins in a square beside them, so that the whole frame
    // fits under the methods on a 768-pixel screen.
    const QList<int>& valores = valoresBilletes();
    for (int i = 0; i < valores.size(); ++i) {
        auto* imagen = new QToolButton(frmBilletes);
        imagen->setObjectName(QStringLiteral("Image1_%1").arg(i));
        imagen->setAutoRaise(true);
        m_billetes << imagen;
        // The value is shown first and then added without waiting for Enter. Pressing 20000 leaves
        // "20000" selected and marked, so Enter after it adds nothing, and pressing the note again
        // adds another 20000.
        connect(imagen, &QToolButton::clicked, this, [this, i] {
            const int valor = valoresBilletes()[i];
            TxtPago->setText(QString::number(valor));
            m_control.agregarMonto(valor);
            MostrarEstadoPago();
            TxtPago->selectAll(); // the next key starts a new amount
            // If the host answers a callback with CargaCuenta() while the amount is being added,
            // the box is empty by now and the mark has to stay off for the new account.
            m_montoTomado = !TxtPago->text().isEmpty();
        });
    }
    frmBilletes->hide();
    // Gives the buttons a first place and picture; resizeEvent() corrects the layout once the real
    // width is known.
    colocarBilletes(false);
}

void ctlPosPago::colocarBilletes(bool angosto)
{
    // The coins stand in a square beside the notes, or in a row under them on a narrow panel. On a
    // narrow panel the three columns of notes share the width left of the panel's edge, so that the
    // last column is never cut off (each note stays far above a finger's size).
    frmBilletes->setGeometry(Twips::rect(2880, 6960, 9600, angosto ? 3420 : 2300));
    const int separacion = Twips::aPixeles(200);
    // Room from the frame's left edge to the panel's right margin. With 6120 twips free, a narrow
    // note gets (6120 - 120) / 3 - 200 = 1800, within its limits of 1080 and 2200; pixel rounding
    // aside.
    const int libre = width() - frmBilletes->x() - Twips::aPixeles(120);
    const int anchoNota = angosto ? qBound(Twips::aPixeles(1080), (libre - Twips::aPixeles(120)) / 3 - separacion,
                                           Twips::aPixeles(2200))
                                  : Twips::aPixeles(2200);
    for (int i = 0; i < m_billetes.size(); ++i) {
        // Place among the coins, 0 to 3. The last button (i = 9, c = 3) stands at 8460, 1140 twips
        // in the square and at 3540, 2280 in the row. Notes of full width end at 7120, just before
        // the square begins at 7320.
        const int c = i - 6;
        const QRect lugar =
            i < 6     ? QRect(Twips::aPixeles(120) + (i % 3) * (anchoNota + separacion),
                              Twips::aPixeles((i / 3) * 1140), anchoNota, Twips::aPixeles(1080))
            : angosto ? Twips::rect(120 + c * 1140, 2280, 1080, 1080)
                      : Twips::rect(7320 + (c % 2) * 1140, (c / 2) * 1140, 1080, 1080);
        // A button already in place keeps its picture, so a resize that leaves the layout alone
        // does not load or draw it again.
        if (m_billetes[i]->geometry() == lugar)
            continue;
        m_billetes[i]->setGeometry(lugar);
        m_billetes[i]->setIconSize(lugar.size());
        m_billetes[i]->setIcon(billete(valoresBilletes()[i], lugar.size()));
    }
}

void ctlPosPago::cargaMediosPago()
{
    // Events already queued, touches included, are handled here before the buttons are rebuilt.
    // resizeEvent() calls pintarMedios() directly and so does not run other handlers in the middle
    // of a resize.
    QApplication::processEvents();
    pintarMedios();
}

void ctlPosPago::pintarMedios()
{
    const QList<MedioPago>& medios = MediosPago;
    // Five methods share one row; from six on there are three.
    mzMediosPago->setFilas(medios.size() < 6 ? 1 : 3);
    mzMediosPago->setNumeroElementos(static_cast<int>(medios.size()));
    mzMediosPago->setSeparador(0);
    mzMediosPago->setEscalaImagen(0.7);
    mzMediosPago->Distribuir();
    for (int i = 0; i < medios.size(); ++i) {
        mzMediosPago->setCaption(i, medios[i].Descripcion);
        mzMediosPago->setPicture(i, QPixmap::fromImage(medios[i].Imagen));
    }
    // Index size() is one past the last method and belongs to the highlighted copy of the first:
    // with four methods, 0 to 3 are the methods and 4 is the copy. An empty list has no medios[0]
    // to take a picture from.
    if (!medios.isEmpty())
        mzMediosPago->setPicture(static_cast<int>(medios.size()), QPixmap::fromImage(medios[0].Imagen));
}

void ctlPosPago::CargaCuenta(const CuentaPorCobrar& cuenta)
{
    cargaMediosPago();
    // Reset after cargaMediosPago(), since a touch handled by its processEvents() could still fill
    // the box or set the mark.
    TxtPago->clear();
    m_montoTomado = false;
    m_control.cargaCuenta(cuenta);
    // Leaves the box empty for the new account even if something was put into it while
    // cargaCuenta() ran.
    TxtPago->clear();
    MostrarEstadoPago();
}

// Redraws the state from the model and leaves the text of TxtPago alone, so each handler decides
// for itself what stays in the box.
void ctlPosPago::MostrarEstadoPago()
{
    const PagoPanelModelo& m = m_control.modelo();
    const bool conMedio = !m.medioActual().isEmpty();
    cmdPagoTotal->setEnabled(m.botonesHabilitados());
    cmdPagoParcial->setEnabled(m.botonesHabilitados());
    cmdPagoTotal->setVisible(m.pagoTotalVisible());
    cmdPagoParcial->setVisible(m.sinPropinaVisible());
    cmdPropina->setVisible(m_control.propinaEditable());
    cmdPropina->setEnabled(m.botonesHabilitados());
    // Without a method the two buttons keep their previous captions; only their enabled and
    // visible states follow the model.
    if (conMedio) {
        cmdPagoTotal->setText(m.textoPagoTotal());
        cmdPagoParcial->setText(m.textoSinPropina());
    }
    LblXPagar->setText(m.textoPorPagar());
    LblMpago->setText(m.textoMedio());
    LblPagoFracion->setText(m.textoPagado());
    frmBilletes->setVisible(m.billetesVisibles());

    const QList<FilaPago>& filas = m.filas();
    // The row count follows the payments, so nothing of an earlier account remains below them.
    FlexMultipago->setRows(static_cast<int>(filas.size()));
    for (int i = 0; i < filas.size(); ++i) {
        FlexMultipago->setTextMatrix(i, 0, filas[i].medio);
        FlexMultipago->setTextMatrix(i, 1, Utilidades::FormatoMoneda(filas[i].monto));
        FlexMultipago->setTextMatrix(i, 2, QString::number(filas[i].posicion));
    }
    // CargaCuenta() runs before the host shows the panel; in that case showEvent() gives the
    // focus.
    if (m_panelVisible)
        TxtPago->setFocus();
}

void ctlPosPago::enterMonto()
{
    // Text and mark are saved and reset before m_control is called, because a callback may already
    // load the next account into this panel. A marked "20000" is just cleared, whereas a typed
    // "20.000" goes on to agregarTecleado().
    const QString texto = TxtPago->text();
    const bool tomado = m_montoTomado;
    m_montoTomado = false;
    TxtPago->clear();
    if (texto.trimmed().isEmpty() || tomado)
        return;
    const bool aceptado = m_control.agregarTecleado(texto);
    MostrarEstadoPago();
    if (!aceptado) {
        // The refused amount stays to be mended; the next key replaces it.
        TxtPago->setText(texto);
        TxtPago->selectAll();
        TxtPago->setFocus();
    }
}

void ctlPosPago::teclaPulsada(QVariant& tecla)
{
    // Keys are appended below with setText(), which knows nothing of the selection. Without this,
    // a 5 pressed over a fully selected "20000" would give "200005" instead of "5".
    if (TxtPago->text().isEmpty() || TxtPago->selectedText() == TxtPago->text())
        TxtPago->clear();
    const QString texto = tecla.toString();
    // "Sign" leaves the mark for enterMonto(), which needs it to tell a note already added from a
    // typed amount.
    if (texto != QStringLiteral("Sign"))
        m_montoTomado = false;
    if (texto == QStringLiteral("Clear")) {
        TxtPago->clear();
    } else if (texto == QStringLiteral("Sign")) {
        enterMonto();
    } else if (texto == QStringLiteral(",") || tecla.typeId() != QMetaType::QString) {
        // Reached by the comma and by keys whose QVariant holds no QString; other strings are
        // ignored. setText() emits no textEdited, hence the mark is reset by hand above.
        TxtPago->setText(TxtPago->text() + texto);
    }
}

bool ctlPosPago::eventFilter(QObject* objeto, QEvent* e)
{
    // From here on, true swallows the key and false lets the box handle it.
    if (objeto != TxtPago || e->type() != QEvent::KeyPress)
        return QWidget::eventFilter(objeto, e);
    auto* tecla = static_cast<QKeyEvent*>(e);
    switch (tecla->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter: {
        enterMonto();
        return true;
    }
    // K takes the keyboard from the amount to the payment methods.
    case Qt::Key_K:
        mzMediosPago->setFocus();
        return true;
    // "." groups thousands as the amounts are written ("12.000,50"); the reader takes a lone "."
    // that cannot be a grouping ("2.5") as the decimal point.
    case Qt::Key_Period:
    case Qt::Key_Comma:
    case Qt::Key_Backspace:
    case Qt::Key_Delete:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Home:
    case Qt::Key_End:
        return false;
    default:
        // A digit gives false and is typed. Other keys are dropped, including Tab, which therefore
        // does not move the focus out of the box.
        return !(tecla->key() >= Qt::Key_0 && tecla->key() <= Qt::Key_9);
    }
}

void ctlPosPago::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    m_panelVisible = true;
    TxtPago->setFocus();
}

void ctlPosPago::hideEvent(QHideEvent* e)
{
    QWidget::hideEvent(e);
    m_panelVisible = false;
}

void ctlPosPago::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    const int margen = Twips::aPixeles(120);
    // Moved first, because the test below reads its new left edge.
    FrmMultipago->move(width() - margen - FrmMultipago->width(), FrmMultipago->y());
    // Beside a narrow work area the status goes to the left of the payment list and the coins under
    // the notes, so that nothing is hidden or cut off.
    const bool angosto = FrmMultipago->x() < Twips::aPixeles(4560) + frmEstado->width();
    frmEstado->move(angosto ? margen : Twips::aPixeles(4560), frmEstado->y());
    // The coins' square beside the notes needs the frame's whole width.
    colocarBilletes(angosto || width() - Twips::aPixeles(2880 + 120) < Twips::aPixeles(9600));
    // Keeps the width positive when the panel is narrower than the matrix's left edge plus the
    // margin.
    const int ancho = qMax(1, width() - margen - mzMediosPago->x());
    // A change of height alone ends here and spares rebuilding the method buttons.
    if (ancho == mzMediosPago->width())
        return;
    mzMediosPago->resize(ancho, mzMediosPago->height());
    pintarMedios(); // the highlighted first method takes the new size too
}
