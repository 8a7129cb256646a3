#include "ui/touch/EstiloTactil.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCalendarWidget>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QProxyStyle>
#include <QPushButton>
#include <QStyleOptionComboBox>
#include <QStyleOptionMenuItem>
#include <QStyleOptionSpinBox>
#include <QStyleOptionTab>
#include <QTabBar>
#include <QTabWidget>
#include <QStyleFactory>
#include <QToolButton>

#include <algorithm>

namespace EstiloTactil {

namespace
{

// The square of a check box or option button, and the width of a scroll bar: its arrows are that
// wide and as long, each a finger's target.
constexpr int kCasilla = 28;
constexpr int kBarra = kLadoMinimo;

// The tab bars whose tabs are a key's height as drawn, not only as placed (pestanasEnteras).
constexpr char kPestanaEntera[] = "pestanaEntera";

bool deLado(const QStyleOption* opcion)
{
    const auto* pestana = qstyleoption_cast<const QStyleOptionTab*>(opcion);
    return pestana && (pestana->shape == QTabBar::RoundedWest || pestana->shape == QTabBar::RoundedEast ||
                       pestana->shape == QTabBar::TriangularWest || pestana->shape == QTabBar::TriangularEast);
}

// Whether the widget belongs to a calendar: the month list its month button drops is one.
bool enCalendario(const QWidget* widget)
{
    for (const QWidget* w = widget; w; w = w->parentWidget())
        if (qobject_cast<const QCalendarWidget*>(w))
            return true;
    return false;
}

// A calendar chosen on with a finger: its month bar as tall as a key, the arrows, the month and the
// year on it each a key's square at least, and room under it for the day names and six weeks of
// days each a key's height, in eight columns (the week numbers too).
void calendarioDedos(QCalendarWidget* calendario)
{
    if (auto* barra = calendario->findChild<QWidget*>(QStringLiteral("qt_calendar_navigationbar")))
        barra->setMinimumHeight(kLadoMinimo);
    for (QToolButton* b : calendario->findChildren<QToolButton*>()) {
        b->setMinimumSize(kLadoMinimo, kLadoMinimo);
        if (b->text().isEmpty()) // the month arrows
            b->setIconSize(QSize(kLadoMinimo / 2, kLadoMinimo / 2));
    }
    if (auto* anio = calendario->findChild<QAbstractSpinBox*>(QStringLiteral("qt_calendar_yearedit")))
        anio->setMinimumHeight(kLadoMinimo);
    calendario->setMinimumSize(calendario->minimumSize().expandedTo(QSize(8 * kLadoMinimo, 8 * kLadoMinimo)));
}

class EstiloDedos : public QProxyStyle
{
public:
    using QProxyStyle::QProxyStyle;

    void polish(QWidget* widget) override
    {
        QProxyStyle::polish(widget);
        if (auto* calendario = qobject_cast<QCalendarWidget*>(widget))
            calendarioDedos(calendario);
    }
    using QProxyStyle::polish;

    int pixelMetric(PixelMetric metrica, const QStyleOption* opcion, const QWidget* widget) const override
    {
        switch (metrica) {
        case PM_IndicatorWidth:
        case PM_IndicatorHeight:
            return std::max(kCasilla, QProxyStyle::pixelMetric(metrica, opcion, widget));
        case PM_ScrollBarExtent:
            return std::max(kBarra, QProxyStyle::pixelMetric(metrica, opcion, widget));
        default:
            return QProxyStyle::pixelMetric(metrica, opcion, widget);
        }
    }

    // What a drop-down arrow of `tamano` lacks to be a finger wide: the room the box must ask beside
    // its text.
    int faltaParaFlecha(QStyleOptionComboBox medida, const QSize& tamano, const QWidget* widget) const
    {
        medida.rect = QRect(QPoint(0, 0), tamano);
        const int flecha = QProxyStyle::subControlRect(CC_ComboBox, &medida, SC_ComboBoxArrow, widget).width();
        return std::max(0, kLadoMinimo - flecha);
    }

    QSize sizeFromContents(ContentsType tipo, const QStyleOption* opcion, const QSize& tamano,
                           const QWidget* widget) const override
    {
        QSize s = QProxyStyle::sizeFromContents(tipo, opcion, tamano, widget);
        switch (tipo) {
        case CT_CheckBox:
        case CT_RadioButton:
            // A box without a caption (a mark in a grid or a row) is still a square a finger hits.
            s = s.expandedTo(QSize(kLadoMinimo, kLadoMinimo));
            break;
        case CT_TabBarTab: {
            // A tab is touched like a key. The platform draws a tab not chosen lower than its place
            // and the page's frame covers the foot of every tab: where the window has that room, the
            // tab's place grows by both so that what a finger sees of it is a key's height too.
            int margen = 0;
            if (widget && widget->property(kPestanaEntera).toBool()) {
                const bool lado = deLado(opcion);
                margen = std::max(0, QProxyStyle::pixelMetric(lado ? PM_TabBarTabShiftHorizontal : PM_TabBarTabShiftVertical,
                                                              opcion, widget) +
                                         QProxyStyle::pixelMetric(PM_TabBarBaseOverlap, opcion, widget));
                s = s.expandedTo(lado ? QSize(kLadoMinimo + margen, kLadoMinimo) : QSize(kLadoMinimo, kLadoMinimo + margen));
            }
            s = s.expandedTo(QSize(kLadoMinimo, kLadoMinimo));
            break;
        }
        case CT_ComboBox:
            // The finger-wide arrow takes its room from the text (subControlRect): the box asks for
            // that room too, so that its longest choice, or a whole date, still shows.
            if (const auto* lista = qstyleoption_cast<const QStyleOptionComboBox*>(opcion))
                s.rwidth() += faltaParaFlecha(QStyleOptionComboBox(*lista), s, widget);
            s.setHeight(std::max(s.height(), kLadoMinimo));
            break;
        case CT_SpinBox:
            // A date box opens its calendar by the arrow of a drop-down list (subControlRect): it asks
            // that arrow's room as a list does, so that the whole date still shows beside it.
            if (const auto* fecha = qobject_cast<const QDateTimeEdit*>(widget); fecha && fecha->calendarPopup()) {
                QStyleOptionComboBox medida;
                medida.initFrom(widget);
                s.rwidth() += faltaParaFlecha(medida, s, widget);
            }
            s.setHeight(std::max(s.height(), kLadoMinimo));
            break;
        case CT_ItemViewItem:
        case CT_LineEdit:
            // A box is touched like a key to open its keypad or keyboard.
            s.setHeight(std::max(s.height(), kLadoMinimo));
            break;
        case CT_MenuItem:
            // The rows of a drop-down list are drawn as menu items: as tall as a key, like the
            // rows of any other list, a calendar's list of months too. Separators keep their size.
            if (qobject_cast<const QComboBox*>(widget) || enCalendario(widget)) {
                const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(opcion);
                if (!item || item->menuItemType != QStyleOptionMenuItem::Separator)
                    s.setHeight(std::max(s.height(), kLadoMinimo));
            }
            break;
        default:
            break;
        }
        return s;
    }

    // The up and down arrows of a spin box (a time box's) side by side at its right, each a key's
    // square, instead of two half-height arrows one over the other; the text gives up their room.
    QRect flechasAlLado(const QStyleOptionComplex* opcion, SubControl parte, const QRect& r, const QWidget* widget) const
    {
        const auto* giro = qstyleoption_cast<const QStyleOptionSpinBox*>(opcion);
        const QRect caja = opcion->rect;
        if (!giro || giro->buttonSymbols == QAbstractSpinBox::NoButtons || caja.width() < 4 * kLadoMinimo)
            return r;
        switch (parte) {
        case SC_SpinBoxUp:
            return QRect(caja.right() - kLadoMinimo + 1, caja.top(), kLadoMinimo, caja.height());
        case SC_SpinBoxDown:
            return QRect(caja.right() - 2 * kLadoMinimo + 1, caja.top(), kLadoMinimo, caja.height());
        case SC_SpinBoxEditField: {
            const QRect texto = QProxyStyle::subControlRect(CC_SpinBox, opcion, SC_SpinBoxEditField, widget);
            return QRect(texto.left(), texto.top(), caja.right() - 2 * kLadoMinimo - texto.left(), texto.height());
        }
        default:
            return r;
        }
    }

    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* opcion, QPainter* p,
                            const QWidget* widget) const override
    {
        QProxyStyle::drawComplexControl(control, opcion, p, widget);
        // The platform draws one arrow area; the down arrow beside it gets its own edge.
        if (control != CC_SpinBox)
            return;
        const QRect abajo = subControlRect(control, opcion, SC_SpinBoxDown, widget);
        const QRect arriba = subControlRect(control, opcion, SC_SpinBoxUp, widget);
        if (abajo.right() < arriba.left()) {
            p->save();
            p->setPen(opcion->palette.color(QPalette::Mid));
            p->drawLine(abajo.left(), abajo.top() + 1, abajo.left(), abajo.bottom() - 1);
            p->restore();
        }
    }

    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* opcion, SubControl parte,
                         const QWidget* widget) const override
    {
        QRect r = QProxyStyle::subControlRect(control, opcion, parte, widget);
        // The arrow that opens a drop-down list (or a date box's calendar) is a finger's width; the
        // box's own text gives up what the arrow takes.
        if (control == CC_ComboBox && (parte == SC_ComboBoxArrow || parte == SC_ComboBoxEditField)) {
            const QRect flecha = QProxyStyle::subControlRect(control, opcion, SC_ComboBoxArrow, widget);
            const int ancho = std::min(kLadoMinimo, opcion->rect.width() * 3 / 5);
            const int extra = ancho - flecha.width();
            if (extra > 0 && parte == SC_ComboBoxArrow)
                r.setLeft(r.left() - extra);
            else if (extra > 0)
                r.setRight(r.right() - extra);
        }
        if (control == CC_SpinBox)
            return flechasAlLado(opcion, parte, r, widget);
        return r;
    }

    QRect subElementRect(SubElement elemento, const QStyleOption* opcion, const QWidget* widget) const override
    {
        // The platform answers a touch on a check box or option button only over its square and its
        // caption, which stand in the middle of the row; the whole row is the finger's target.
        if ((elemento == SE_CheckBoxClickRect || elemento == SE_RadioButtonClickRect) && widget)
            return widget->rect();
        return QProxyStyle::subElementRect(elemento, opcion, widget);
    }
};

} // namespace

void instalarEstiloDedos()
{
    if (dynamic_cast<EstiloDedos*>(QApplication::style()))
        return;
    // The platform's own style underneath; the proxy takes it over.
    QApplication::setStyle(new EstiloDedos(QStyleFactory::create(QApplication::style()->name())));
}

void pestanasEnteras(QTabWidget* pestanas)
{
    QTabBar* barra = pestanas->tabBar();
    barra->setProperty(kPestanaEntera, true);
    // The bar measures its tabs again with the style's answer for it.
    QEvent cambio(QEvent::StyleChange);
    QApplication::sendEvent(barra, &cambio);
    pestanas->updateGeometry();
}

QString hojaBoton()
{
    return QStringLiteral(
        "QPushButton { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #fdfdfd, stop:1 #d6dbe3);"
        " border: 1px solid #6f7785; border-radius: 6px; color: #101820; padding: 2px 6px; }"
        "QPushButton:pressed { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #aeb8c8,"
        " stop:1 #c9d1dd); border: 2px solid #3a4454; }"
        "QPushButton:disabled { color: #8a8f98; background: #e4e6ea; border-color: #b0b4bb; }");
}

void tecla(QAbstractButton* boton)
{
    boton->setFocusPolicy(Qt::NoFocus);
    if (auto* b = qobject_cast<QPushButton*>(boton)) {
        b->setAutoDefault(false);
        b->setDefault(false);
    }
    // Keys are small: the caption gets all the room there is.
    boton->setStyleSheet(hojaBoton() + QStringLiteral("QPushButton { padding: 0px; }"));
}

void iconoPrincipal(QWidget* ventana)
{
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->objectName() == QLatin1String("MDIForm1") && !w->windowIcon().isNull()) {
            ventana->setWindowIcon(w->windowIcon());
            return;
        }
    }
    ventana->setWindowIcon(QApplication::windowIcon());
}

void fondo(QWidget* widget, const QColor& color)
{
    widget->setAutoFillBackground(true);
    QPalette paleta = widget->palette();
    paleta.setColor(QPalette::Window, color);
    widget->setPalette(paleta);
}

QLabel* guia(QLineEdit* caja, QWidget* padre, const QString& color)
{
    auto* etiqueta = new QLabel(padre);
    etiqueta->setObjectName(QStringLiteral("TextCaption"));
    etiqueta->setFont(caja->font());
    etiqueta->setAttribute(Qt::WA_TransparentForMouseEvents);
    etiqueta->setStyleSheet(QStringLiteral("color: %1; background: transparent;").arg(color));
    etiqueta->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    return etiqueta;
}

void ajustarGuia(QLabel* guia, const QFont& letraCaja)
{
    QFont letra = letraCaja;
    const int ancho = guia->contentsRect().width();
    const QString texto = guia->text();
    auto cabe = [&] { return ancho <= 0 || QFontMetrics(letra).horizontalAdvance(texto) <= ancho; };
    if (letra.pointSizeF() > 0) {
        while (letra.pointSizeF() > 7 && !cabe())
            letra.setPointSizeF(std::max(7.0, letra.pointSizeF() - 0.5));
    } else {
        while (letra.pixelSize() > 9 && !cabe())
            letra.setPixelSize(letra.pixelSize() - 1);
    }
    guia->setFont(letra);
}

} // namespace EstiloTactil
