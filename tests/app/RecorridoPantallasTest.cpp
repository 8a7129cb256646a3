#include "users/PruebaInicio.h"

#include "catalogue/DAO_Productos.h"
#include "cash_counts/panel/ConteoEfectivo.h"
#include "parties/DAO_Terceros.h"
#include "screens/cash_counts/FrmEntregaDCaja.h"
#include "screens/catalogue/dlgProducto.h"
#include "screens/ordering/FrmPedido.h"
#include "screens/ordering/GridPedido.h"
#include "screens/ordering/DialogTeclado.h"
#include "screens/ordering/MapaMesas.h"
#include "screens/ordering/OpcionesAcompanamiento.h"
#include "settings/VariablesGlobales.h"
#include "foundation/db/clsConnAdmin.h"
#include "ui/shell/MDIForm1.h"
#include "support/CajasDeCifras.h"
#include "support/RecorridoMenu.h"
#include "support/SelectorArchivoFalso.h"
#include "ui/grid/AnchoTextoCelda.h"
#include "ui/grid/FlexGrid.h"
#include "ui/grid/TextSearch.h"
#include "ui/grid/modTabla.h"
#include "ui/touch/BotonTactil.h"
#include "ui/touch/BtnGeneral.h"
#include "ui/touch/EstiloTactil.h"
#include "ui/touch/NumeroTactil.h"
#include "ui/touch/SelectorArchivo.h"
#include "ui/touch/SelectorFecha.h"
#include "ui/touch/TaskelButton.h"
#include "ui/touch/TextValidador.h"
#include "ui/touch/TextoTactil.h"
#include "ui/touch/xcKeyboard.h"
#include "ui/touch/xcKeypad.h"
#include "users/MenuUsuario.h"

#include <QAbstractButton>
#include <QFontMetrics>
#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyleOptionSlider>
#include <QStyleOptionViewItem>
#include <QAbstractItemDelegate>
#include <QTableView>
#include <QTableWidget>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QStyleOptionSpinBox>
#include <QTabBar>
#include <QStyleOptionButton>
#include <QStyleOptionFrame>
#include <QHeaderView>
#include <QToolButton>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QDoubleValidator>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QSet>
#include <QTextDocument>
#include <QTimer>

#include <algorithm>
#include <functional>
#include <memory>

// Every screen the administrator's menu reaches, opened at 1024x768 as a person would, and looked
// at for what a person at a touch screen trips over: keys and touch buttons too small for a finger,
// captions, labels and grid titles cut off, dates in English or on a date nobody chose.
// With BRIVANTA_CAPTURAS naming a folder, a picture of each screen is written there.
namespace
{

// A control that runs past the frame that holds it (or past the screen), so that part of it cannot
// be seen or touched. Inside a scroll area only the area itself must be whole: its contents scroll.
QString recorte(const QWidget* w, const QWidget* pantalla)
{
    for (const QWidget* c = w; c && c != pantalla; c = c->parentWidget()) {
        const QWidget* p = c->parentWidget();
        if (!p || c->isWindow())
            break;
        if (const auto* area = qobject_cast<const QAbstractScrollArea*>(p->parentWidget());
            area && area->viewport() == p)
            continue; // contents of a scroll area: they scroll into sight
        if (!p->rect().contains(c->geometry()))
            return QStringLiteral("%1 %2,%3 %4x%5 fuera de %6 %7x%8")
                .arg(c->objectName().isEmpty() ? QString::fromLatin1(c->metaObject()->className()) : c->objectName())
                .arg(c->x())
                .arg(c->y())
                .arg(c->width())
                .arg(c->height())
                .arg(p->objectName().isEmpty() ? QString::fromLatin1(p->metaObject()->className()) : p->objectName())
                .arg(p->width())
                .arg(p->height());
    }
    return QString();
}

// The button that closes the window, a finger's size: a standard close button, or one captioned for it.
bool tieneCierre(const QWidget* pantalla)
{
    for (const QAbstractButton* b : pantalla->findChildren<QAbstractButton*>())
        if (b->isVisibleTo(pantalla) && RecorridoMenu::esBotonCierre(b) && b->width() >= EstiloTactil::kLadoMinimo &&
            b->height() >= EstiloTactil::kLadoMinimo)
            return true;
    return false;
}

// A box typed into by the keys on the window itself (the start screen's keypad, the input box's keyboard).
bool tecladoPropio(const QWidget* ventana)
{
    if (qobject_cast<const DialogTeclado*>(ventana))
        return true;
    for (const QWidget* t : ventana->findChildren<QWidget*>())
        if ((qobject_cast<const xcKeypad*>(t) || qobject_cast<const xcKeyboard*>(t)) && t->isVisibleTo(ventana))
            return true;
    return false;
}

// A box a person types into: editable, big enough to be seen (not a field that only catches keys),
// and no part of a list that is chosen from or of a date box (its calendar chooses). The line of an
// editable list is a box: a new entry is written there.
bool cajaDeTexto(const QLineEdit* caja)
{
    if (caja->isReadOnly() || !caja->isEnabled() || caja->width() < 4 || caja->height() < 4)
        return false;
    for (const QObject* o = caja->parent(); o; o = o->parent()) {
        if (const auto* lista = qobject_cast<const QComboBox*>(o))
            return lista->isEditable();
        if (qobject_cast<const QAbstractSpinBox*>(o))
            return false;
    }
    return true;
}

// The control a box belongs to, as a person sees it: the list or the standard input box around it.
const QWidget* controlDeCaja(const QLineEdit* caja)
{
    if (auto* lista = qobject_cast<const QComboBox*>(caja->parentWidget()))
        return lista;
    if (auto* validador = qobject_cast<const TextValidador*>(caja->parentWidget()))
        return validador;
    return caja;
}

// The arrow a finger opens a drop-down list (or a date box's calendar) with.
QRect flechaDeLista(const QComboBox* c)
{
    QStyleOptionComboBox opcion;
    opcion.initFrom(c);
    opcion.editable = c->isEditable();
    return c->style()->subControlRect(QStyle::CC_ComboBox, &opcion, QStyle::SC_ComboBoxArrow, c);
}

// The up and down arrows of a spin box, where its style lays them.
QList<QRect> flechasDeGiro(const QAbstractSpinBox* g)
{
    QStyleOptionSpinBox opcion;
    opcion.initFrom(g);
    opcion.buttonSymbols = g->buttonSymbols();
    opcion.frame = g->hasFrame();
    opcion.subControls = QStyle::SC_SpinBoxFrame | QStyle::SC_SpinBoxEditField | QStyle::SC_SpinBoxUp |
                         QStyle::SC_SpinBoxDown;
    return {g->style()->subControlRect(QStyle::CC_SpinBox, &opcion, QStyle::SC_SpinBoxUp, g),
            g->style()->subControlRect(QStyle::CC_SpinBox, &opcion, QStyle::SC_SpinBoxDown, g)};
}

// The arrows at the ends of a scroll bar, where its style lays them; none for a bar with nothing to scroll.
QList<QRect> flechasDeBarra(const QScrollBar* b)
{
    if (b->maximum() <= b->minimum())
        return {};
    QStyleOptionSlider opcion;
    opcion.initFrom(b);
    opcion.subControls = QStyle::SC_All;
    opcion.orientation = b->orientation();
    opcion.minimum = b->minimum();
    opcion.maximum = b->maximum();
    opcion.sliderPosition = b->sliderPosition();
    opcion.sliderValue = b->value();
    opcion.singleStep = b->singleStep();
    opcion.pageStep = b->pageStep();
    opcion.upsideDown = b->invertedAppearance();
    if (b->orientation() == Qt::Horizontal)
        opcion.state |= QStyle::State_Horizontal;
    QList<QRect> r;
    for (const QStyle::SubControl parte : {QStyle::SC_ScrollBarSubLine, QStyle::SC_ScrollBarAddLine})
        if (const QRect flecha = b->style()->subControlRect(QStyle::CC_ScrollBar, &opcion, parte, b); !flecha.isEmpty())
            r << flecha;
    return r;
}

// A caption or a column title that names a number: what goes under it is asked on the keypad. A
// caption that begins "Nombre" names a thing ("Nombre Precio 1" is the name of a price list).
const QRegularExpression kNumero(QStringLiteral("^(?!\\s*nombre\\b).*(\\b(cantidad|cant|valor|precio|costo|stock|total|porcentaje)\\b|%)"),
                                 QRegularExpression::CaseInsensitiveOption | QRegularExpression::UseUnicodePropertiesOption);
// A column title that names what a touch on the cell does: the cell is a button, not a box.
const QRegularExpression kAccion(QStringLiteral("^\\s*(eliminar|quitar|borrar)\\s*$"), QRegularExpression::CaseInsensitiveOption);

// The part of a widget a person sees, in its window's coordinates: what a scroll area or a frame
// around it cuts away is not there.
QRect aLaVista(const QWidget* w)
{
    const QRect r = w->visibleRegion().boundingRect();
    return QRect(w->mapTo(w->window(), r.topLeft()), r.size());
}

// The caption a person reads for a box: its tip and its placeholder, the form's label for it, and the
// nearest label in sight on its left on the same line or just over it.
QString rotuloPropio(const QWidget* caja)
{
    QStringList partes{caja->toolTip()};
    if (const auto* linea = qobject_cast<const QLineEdit*>(caja))
        partes << linea->placeholderText();
    const QRect donde = aLaVista(caja);
    const QLabel* cerca = nullptr;
    int distancia = INT_MAX;
    for (const QLabel* l : caja->window()->findChildren<QLabel*>()) {
        if (!l->isVisible() || l->text().trimmed().isEmpty() || l->visibleRegion().isEmpty())
            continue;
        const QRect r = aLaVista(l);
        int d = INT_MAX;
        if (r.right() <= donde.left() + 2 && r.center().y() >= donde.top() && r.center().y() <= donde.bottom())
            d = donde.left() - r.right();
        else if (r.bottom() <= donde.top() + 2 && r.right() > donde.left() && r.left() < donde.right())
            d = donde.top() - r.bottom();
        if (d < 150 && d < distancia) {
            distancia = d;
            cerca = l;
        }
    }
    if (cerca)
        partes << cerca->text();
    return partes.join(QLatin1Char(' ')).simplified();
}

// The columns of a list a touch opens an editor in (a cell of its first row asked), by title.
QList<int> columnasEditables(QAbstractItemView* v)
{
    QList<int> r;
    if (v->editTriggers() == QAbstractItemView::NoEditTriggers || v->model()->rowCount() == 0)
        return r;
    for (int c = 0; c < v->model()->columnCount(); ++c) {
        const QModelIndex celda = v->model()->index(0, c);
        QAbstractItemDelegate* delegado = v->itemDelegateForIndex(celda);
        if (!(celda.flags() & Qt::ItemIsEditable) || !delegado)
            continue;
        QStyleOptionViewItem opcion;
        opcion.initFrom(v->viewport());
        if (QWidget* editor = delegado->createEditor(v->viewport(), opcion, celda)) {
            delete editor;
            r << c;
        }
    }
    return r;
}

// Where the text of a label is drawn, in its window's coordinates.
QRect textoDibujado(const QLabel* l)
{
    const QFontMetrics fm(l->font());
    const QRect area = l->contentsRect().adjusted(l->margin(), l->margin(), -l->margin(), -l->margin());
    const QRect texto = l->wordWrap() ? fm.boundingRect(area, Qt::TextWordWrap | int(l->alignment()), l->text())
                                      : QStyle::alignedRect(l->layoutDirection(), l->alignment(),
                                                            fm.size(Qt::TextShowMnemonic, l->text()), area);
    return QRect(l->mapTo(l->window(), texto.topLeft()), texto.size()).intersected(
        QRect(l->mapTo(l->window(), area.topLeft()), area.size()));
}

const QRegularExpression kIngles(QStringLiteral(
    "\\b(January|February|March|April|May|June|July|August|September|October|November|December|"
    "Monday|Tuesday|Wednesday|Thursday|Friday|Saturday|Sunday|Mon|Tue|Wed|Thu|Fri|Sat|Sun)\\b"));

bool esTecla(const QWidget* w)
{
    for (const QObject* o = w->parent(); o; o = o->parent())
        if (qobject_cast<const xcKeypad*>(o) || qobject_cast<const xcKeyboard*>(o))
            return true;
    return qobject_cast<const BotonTactil*>(w) != nullptr;
}

// The copy a button matrix lays over the button last touched, to show it lit: not a target itself.
bool esPivote(const QWidget* w)
{
    const auto* m = qobject_cast<const MatrizBotones*>(w->parentWidget());
    return m && w->objectName() == QStringLiteral("BtnMenu2(%1)").arg(m->NumeroElementos());
}

// A control the program draws and handles itself rather than a standard button (a calendar's day or
// stepper, a picture touched like a button): a class that says it is clicked, or a control that
// shows the pointing hand. One that holds other controls is their panel, not a target; the standard
// controls are measured by what they are.
bool blancoPropio(const QWidget* w)
{
    if (qobject_cast<const QAbstractButton*>(w) || qobject_cast<const QAbstractItemView*>(w) ||
        qobject_cast<const QLineEdit*>(w) || qobject_cast<const QComboBox*>(w) ||
        qobject_cast<const QAbstractSpinBox*>(w) || qobject_cast<const QAbstractSlider*>(w) ||
        qobject_cast<const QTabBar*>(w))
        return false;
    if (w->testAttribute(Qt::WA_SetCursor) && w->cursor().shape() == Qt::PointingHandCursor)
        return true;
    const QMetaObject* clase = w->metaObject();
    if (clase->indexOfSignal("Click()") < 0 && clase->indexOfSignal("clicked()") < 0)
        return false;
    for (const QWidget* hijo : w->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (!hijo->isWindow())
            return false;
    return true;
}

// A label's plain text that does not fit its box: too wide for one line, or a word too wide for a
// wrapped line, or more wrapped lines than the box is tall.
bool cortada(const QLabel* l)
{
    const QString texto = l->text();
    if (texto.trimmed().isEmpty() || Qt::mightBeRichText(texto) || l->hasScaledContents())
        return false;
    const QFontMetrics fm(l->font());
    const QRect caja = l->contentsRect().adjusted(l->margin(), l->margin(), -l->margin(), -l->margin());
    if (!l->wordWrap()) {
        for (const QString& linea : texto.split(QLatin1Char('\n')))
            if (fm.horizontalAdvance(linea) > caja.width() + 1)
                return true;
        return false;
    }
    for (const QString& palabra : texto.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts))
        if (fm.horizontalAdvance(palabra) > caja.width() + 1)
            return true;
    return fm.boundingRect(caja, Qt::TextWordWrap, texto).height() > caja.height() + 2;
}

// A button's caption that cannot be read whole. A touch button wraps its caption and writes it
// smaller down to 6,5 points, so it is cut only when even then a word is wider than the button or the
// lines are taller; a standard button shows one line beside its icon or its check mark.
bool captionCortado(const QAbstractButton* b)
{
    const QString texto = QString(b->text()).remove(QLatin1Char('&'));
    if (texto.trimmed().isEmpty() || qobject_cast<const QToolButton*>(b))
        return false;
    if (qobject_cast<const BotonTactil*>(b)) {
        QFont minima = b->font();
        minima.setPointSizeF(std::min(minima.pointSizeF(), 6.5));
        const QRectF area = QRectF(b->rect()).adjusted(6, 5, -6, -5);
        const QRectF r = QFontMetricsF(minima).boundingRect(QRectF(0, 0, area.width(), 10000),
                                                            Qt::AlignCenter | Qt::TextWordWrap, texto);
        return r.width() > area.width() + 0.5 || r.height() > area.height() + 0.5;
    }
    QStyleOptionButton opcion;
    opcion.initFrom(b);
    opcion.text = texto;
    opcion.icon = b->icon();
    opcion.iconSize = b->iconSize();
    const bool marca = qobject_cast<const QCheckBox*>(b) || b->inherits("QRadioButton");
    const QStyle::SubElement contenido = marca ? (qobject_cast<const QCheckBox*>(b) ? QStyle::SE_CheckBoxContents
                                                                                    : QStyle::SE_RadioButtonContents)
                                               : QStyle::SE_PushButtonContents;
    int ancho = b->style()->subElementRect(contenido, &opcion, b).width();
    if (!b->icon().isNull())
        ancho -= b->iconSize().width() + 4;
    const QFontMetrics fm(b->font());
    for (const QString& linea : texto.split(QLatin1Char('\n')))
        if (fm.horizontalAdvance(linea) > ancho + 1)
            return true;
    return false;
}

// What a box, a drop-down list, a grid's cell or a list's column title shows that is wider than the
// room it is drawn in, so that part of it cannot be read (a "$", a code's last digit, a date's year,
// the first letter of a month): each as "«text» in name (needed px / room px)". Labels and buttons
// are seen by `cortada` and `captionCortado`.
struct TextoCortado {
    QString texto;
    QString donde;
    int necesario = 0;
    int espacio = 0;
};

QString nombreControl(const QWidget* w)
{
    for (const QWidget* c = w; c; c = c->parentWidget())
        if (!c->objectName().isEmpty() && !c->objectName().startsWith(QLatin1String("qt_")))
            return c->objectName();
    return QString::fromLatin1(w->metaObject()->className());
}

// The room a line box gives its text, as the box lays it out when it paints.
int espacioDeCaja(const QLineEdit* caja)
{
    QStyleOptionFrame opcion;
    opcion.initFrom(caja);
    opcion.rect = caja->contentsRect();
    opcion.lineWidth = caja->hasFrame() ? caja->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opcion, caja) : 0;
    opcion.midLineWidth = 0;
    opcion.state |= QStyle::State_Sunken;
    const QRect r = caja->style()->subElementRect(QStyle::SE_LineEditContents, &opcion, caja)
                        .marginsRemoved(caja->textMargins());
    return r.width() - 2 * 2; // the box's own margin on each side of its text
}

// The widest line of a text, or its widest word where the text wraps.
int anchoLineas(const QFontMetrics& fm, const QString& texto, bool ajusta = false)
{
    static const QRegularExpression lineas(QStringLiteral("\\r?\\n"));
    static const QRegularExpression palabras(QStringLiteral("\\s+"));
    int ancho = 0;
    for (const QString& parte : texto.split(ajusta ? palabras : lineas, Qt::SkipEmptyParts))
        ancho = std::max(ancho, fm.horizontalAdvance(parte));
    return ancho;
}

QList<TextoCortado> textosCortados(const QWidget* pantalla, const std::function<bool(const QWidget*)>& esVisible)
{
    QList<TextoCortado> r;
    const auto mirar = [&r](const QString& texto, const QString& donde, int necesario, int espacio) {
        // A column a hair wide is hidden on purpose, and a rule of "=" only fills its cell.
        static const QRegularExpression legible(QStringLiteral("[\\p{L}\\p{N}]"));
        if (espacio > 2 && necesario > espacio + 1 && texto.contains(legible))
            r.append({texto, donde, necesario, espacio});
    };
    // Boxes, those inside an editable list and a date box included: what they show now.
    for (const QLineEdit* caja : pantalla->findChildren<QLineEdit*>())
        if (esVisible(caja) && caja->echoMode() == QLineEdit::Normal)
            mirar(caja->displayText(), nombreControl(caja), caja->fontMetrics().horizontalAdvance(caja->displayText()),
                  espacioDeCaja(caja));
    // A list that is only chosen from shows its choice beside its arrow.
    for (const QComboBox* c : pantalla->findChildren<QComboBox*>()) {
        if (!esVisible(c) || c->isEditable())
            continue;
        QStyleOptionComboBox opcion;
        opcion.initFrom(c);
        opcion.editable = false;
        int espacio = c->style()->subControlRect(QStyle::CC_ComboBox, &opcion, QStyle::SC_ComboBoxEditField, c).width() - 2;
        if (!c->itemIcon(c->currentIndex()).isNull())
            espacio -= c->iconSize().width() + 4;
        mirar(c->currentText(), nombreControl(c), c->fontMetrics().horizontalAdvance(c->currentText()), espacio);
    }
    // The program's grids: every cell of the rows in sight of a shown column, in the cell's own font.
    for (const FlexGrid* g : pantalla->findChildren<FlexGrid*>()) {
        if (!esVisible(g))
            continue;
        const int hasta = std::min(g->Rows(), g->TopRow() + 40);
        for (int f = g->FixedRows(); f < hasta; ++f)
            for (int c = 0; c < g->Cols(); ++c) {
                const int espacio = FlexGrid::twipsAPixeles(g->ColWidth(c));
                const QString texto = g->TextMatrix(f, c);
                // Neighbours of equal text merged are one cell as wide as both.
                const bool unida = g->MergeCells() > 0 && g->MergeRow(f) &&
                                   ((c > 0 && g->TextMatrix(f, c - 1) == texto) ||
                                    (c + 1 < g->Cols() && g->TextMatrix(f, c + 1) == texto));
                if (g->ColWidth(c) > 0 && !unida)
                    mirar(texto, g->objectName(), AnchoTextoCelda::necesario(*g, f, c), espacio);
            }
    }
    // The other lists: their column titles and the cells of the rows in sight.
    for (const QTableView* v : pantalla->findChildren<QTableView*>()) {
        if (!esVisible(v) || !v->model() || qobject_cast<const FlexGrid*>(v->parentWidget()))
            continue;
        bool deCalendario = false;
        for (const QObject* o = v->parent(); o && !deCalendario; o = o->parent())
            deCalendario = qobject_cast<const QCalendarWidget*>(o) != nullptr;
        if (deCalendario)
            continue;
        const QHeaderView* titulos = v->horizontalHeader();
        const int margen = titulos->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, titulos);
        for (int c = 0; c < v->model()->columnCount(); ++c) {
            if (v->isColumnHidden(c) || v->columnWidth(c) <= 0)
                continue;
            if (titulos->isVisible()) {
                const QString titulo = v->model()->headerData(c, Qt::Horizontal).toString();
                mirar(titulo, nombreControl(v), anchoLineas(titulos->fontMetrics(), titulo) + 2 * margen,
                      titulos->sectionSize(c));
            }
            const int margenCelda = 2 * (v->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, v) + 1);
            for (int f = v->rowAt(0); f >= 0 && f < std::min(v->model()->rowCount(), v->rowAt(0) + 40); ++f) {
                const QModelIndex celda = v->model()->index(f, c);
                const QString texto = celda.data(Qt::DisplayRole).toString();
                if (v->isRowHidden(f) || v->columnSpan(f, c) > 1 || v->indexWidget(celda))
                    continue;
                QFont fuente = v->font();
                if (const QVariant propia = celda.data(Qt::FontRole); propia.canConvert<QFont>())
                    fuente = propia.value<QFont>();
                // A wrapping list breaks a word too long for its column inside the word.
                mirar(texto, nombreControl(v), anchoLineas(QFontMetrics(fuente), texto, v->wordWrap()) + margenCelda,
                      v->columnWidth(c));
            }
        }
    }
    return r;
}

// The smallest day of a calendar as a touch shows it, laid out (week numbers and day names aside):
// the popup of a date box opened at its own size, a calendar inside the window shown where it lies.
// The smallest button of its month bar (the arrows, the month, the year) in `boton`.
QSize celdaCalendario(QCalendarWidget* calendario, QSize* boton = nullptr)
{
    const bool popup = calendario->window()->windowType() == Qt::Popup;
    QWidget* mostrado = popup ? calendario->window() : calendario;
    const bool oculto = !mostrado->isVisible();
    if (popup)
        mostrado->adjustSize();
    mostrado->show();
    QCoreApplication::processEvents();
    const auto* dias = calendario->findChild<QTableView*>();
    QSize menor(INT_MAX, INT_MAX);
    for (int f = 1; dias && f < dias->model()->rowCount(); ++f)
        for (int c = calendario->verticalHeaderFormat() == QCalendarWidget::NoVerticalHeader ? 0 : 1;
             c < dias->model()->columnCount(); ++c) {
            const QRect r = dias->visualRect(dias->model()->index(f, c));
            if (r.isValid())
                menor = menor.boundedTo(r.size());
        }
    if (boton) {
        *boton = QSize(INT_MAX, INT_MAX);
        for (const QToolButton* b : calendario->findChildren<QToolButton*>())
            if (b->isVisible())
                *boton = boton->boundedTo(b->size());
    }
    if (oculto)
        mostrado->hide();
    return dias ? menor : QSize();
}

class RecorridoPantallas : public PruebaInicio
{
protected:
    struct Falla {
        QString pantalla;
        QString detalle;
        QString ventana; // the window's kind and title, for a fault met again on another way there
    };

    static QString nombreDe(const QWidget* w)
    {
        return w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName();
    }

    void revisar(const QString& caption, QWidget* pantalla, bool tactil)
    {
        const qsizetype antes = fallas.size();
        revisarVentana(caption, pantalla, tactil);
        for (qsizetype i = antes; i < fallas.size(); ++i)
            fallas[i].ventana = QString::fromLatin1(pantalla->window()->metaObject()->className()) + QLatin1Char('|') +
                                pantalla->window()->windowTitle();
    }

    void revisarVentana(const QString& caption, QWidget* pantalla, bool tactil)
    {
        // A box that asks a number opens its keypad at a touch; a grid's editor shows only on its
        // cell, so hidden boxes are looked at too.
        for (TextValidador* t : pantalla->findChildren<TextValidador*>()) {
            const int tipo = t->tipo();
            if ((tipo == TextValidador::Entero || tipo == TextValidador::Numero || tipo == TextValidador::Moneda) &&
                !NumeroTactil::vinculada(t->TextPrincipal()))
                fallas.append({caption, QStringLiteral("número %1 sin teclado").arg(t->objectName())});
        }
        const auto esVisible = [pantalla](const QWidget* w) {
            return w->isVisibleTo(pantalla) && w->width() > 0 && w->height() > 0;
        };
        for (QAbstractButton* b : pantalla->findChildren<QAbstractButton*>()) {
            if (!esVisible(b) || !(tactil || esTecla(b)) || esPivote(b))
                continue;
            if (b->width() < EstiloTactil::kLadoMinimo || b->height() < EstiloTactil::kLadoMinimo)
                fallas.append({caption, QStringLiteral("botón %1 «%2» de %3x%4")
                                            .arg(b->objectName(), b->text())
                                            .arg(b->width())
                                            .arg(b->height())});
        }
        for (QAbstractButton* b : pantalla->findChildren<QAbstractButton*>())
            if (esVisible(b) && !esPivote(b) && captionCortado(b))
                fallas.append({caption, QStringLiteral("botón %1 «%2» cortado en %3x%4")
                                            .arg(b->objectName(), b->text())
                                            .arg(b->width())
                                            .arg(b->height())});
        for (QLabel* l : pantalla->findChildren<QLabel*>())
            if (esVisible(l) && cortada(l))
                fallas.append({caption, QStringLiteral("etiqueta %1 «%2» en %3x%4")
                                            .arg(l->objectName(), l->text())
                                            .arg(l->width())
                                            .arg(l->height())});
        for (const TextoCortado& t : textosCortados(pantalla, esVisible))
            fallas.append({caption, QStringLiteral("texto «%1» cortado en %2 (%3 px en %4)")
                                        .arg(t.texto, t.donde)
                                        .arg(t.necesario)
                                        .arg(t.espacio)});
        for (FlexGrid* g : pantalla->findChildren<FlexGrid*>()) {
            if (!esVisible(g))
                continue;
            const QFontMetrics fm(g->font());
            for (int f = 0; f < g->FixedRows(); ++f)
                for (int c = 0; c < g->Cols(); ++c) {
                    const int ancho = g->ColWidth(c) / FlexGrid::kTwipsPorPixel;
                    const QString titulo = g->TextMatrix(f, c);
                    for (const QString& linea : titulo.split(QRegularExpression(QStringLiteral("\r?\n"))))
                        if (ancho > 2 && fm.horizontalAdvance(linea) + 4 > ancho)
                            fallas.append({caption, QStringLiteral("título «%1» de %2 en %3 px")
                                                        .arg(titulo, g->objectName())
                                                        .arg(ancho)});
                }
        }
        if (tactil) {
            for (FlexGrid* g : pantalla->findChildren<FlexGrid*>()) {
                if (!esVisible(g) || !g->isEnabled())
                    continue;
                for (int f = g->FixedRows(); f < g->Rows(); ++f) {
                    const int alto = g->RowHeight(f) / FlexGrid::kTwipsPorPixel;
                    if (alto > 0 && alto < EstiloTactil::kFilaMinima) {
                        fallas.append({caption, QStringLiteral("fila %1 de %2 de %3 px").arg(f).arg(g->objectName()).arg(alto)});
                        break;
                    }
                }
            }
            for (QAbstractItemView* v : pantalla->findChildren<QAbstractItemView*>()) {
                if (!esVisible(v) || qobject_cast<FlexGrid*>(v->parentWidget()) || !v->model() || v->model()->rowCount() == 0)
                    continue;
                const auto* tabla = qobject_cast<QTableView*>(v);
                const int alto = tabla ? tabla->rowHeight(0) : v->sizeHintForRow(0);
                if (alto > 0 && alto < EstiloTactil::kFilaMinima)
                    fallas.append({caption, QStringLiteral("lista %1 con filas de %2 px").arg(v->objectName()).arg(alto)});
            }
            for (QWidget* w : pantalla->findChildren<QWidget*>()) {
                if (!esVisible(w) || !w->isEnabled() || !blancoPropio(w))
                    continue;
                if (w->width() < EstiloTactil::kLadoMinimo || w->height() < EstiloTactil::kLadoMinimo)
                    fallas.append({caption, QStringLiteral("blanco %1 (%2) de %3x%4")
                                                .arg(nombreDe(w), QString::fromLatin1(w->metaObject()->className()))
                                                .arg(w->width())
                                                .arg(w->height())});
            }
            // A check box or option button answers a touch only inside its click area, which the
            // platform keeps to the square and the caption.
            for (QAbstractButton* c : pantalla->findChildren<QAbstractButton*>()) {
                const bool casilla = qobject_cast<QCheckBox*>(c) != nullptr;
                if (!esVisible(c) || !(casilla || qobject_cast<QRadioButton*>(c)))
                    continue;
                const int lado = c->style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, c);
                QStyleOptionButton opcion;
                opcion.initFrom(c);
                opcion.text = c->text();
                const QRect blanco = c->style()->subElementRect(
                    casilla ? QStyle::SE_CheckBoxClickRect : QStyle::SE_RadioButtonClickRect, &opcion, c);
                if (lado < EstiloTactil::kCasillaMinima || blanco.width() < EstiloTactil::kLadoMinimo ||
                    blanco.height() < EstiloTactil::kLadoMinimo)
                    fallas.append({caption, QStringLiteral("casilla %1 de %2 px que se toca en %3x%4")
                                                .arg(c->objectName())
                                                .arg(lado)
                                                .arg(blanco.width())
                                                .arg(blanco.height())});
            }
            for (QTabBar* t : pantalla->findChildren<QTabBar*>()) {
                if (!esVisible(t))
                    continue;
                for (int i = 0; i < t->count(); ++i)
                    if (t->tabRect(i).width() < EstiloTactil::kLadoMinimo || t->tabRect(i).height() < EstiloTactil::kLadoMinimo)
                        fallas.append({caption, QStringLiteral("pestaña «%1» de %2x%3")
                                                    .arg(t->tabText(i))
                                                    .arg(t->tabRect(i).width())
                                                    .arg(t->tabRect(i).height())});
            }
            // A drop-down list is touched twice: closed, and on the option chosen. Those of an editor
            // laid over a grid cell show only there, so hidden lists are looked at too.
            for (QComboBox* c : pantalla->findChildren<QComboBox*>()) {
                if (esVisible(c) && (c->height() < EstiloTactil::kLadoMinimo || c->width() < EstiloTactil::kLadoMinimo))
                    fallas.append({caption, QStringLiteral("lista %1 de %2x%3 px")
                                                .arg(c->objectName())
                                                .arg(c->width())
                                                .arg(c->height())});
                const int opcion = c->count() > 0 ? c->view()->sizeHintForRow(0) : 0;
                if (opcion > 0 && opcion < EstiloTactil::kFilaMinima)
                    fallas.append({caption, QStringLiteral("lista %1 con opciones de %2 px").arg(c->objectName()).arg(opcion)});
            }
            // The arrow of a drop-down list, or of a date box's calendar, is a finger's width.
            for (QComboBox* c : pantalla->findChildren<QComboBox*>())
                if (esVisible(c) && c->isEnabled() && flechaDeLista(c).width() < EstiloTactil::kLadoMinimo)
                    fallas.append({caption, QStringLiteral("lista %1 con flecha de %2 px").arg(c->objectName()).arg(flechaDeLista(c).width())});
            // The arrows of a spin box (a time box's) step its value: each is touched like a key.
            for (QAbstractSpinBox* g : pantalla->findChildren<QAbstractSpinBox*>()) {
                if (!esVisible(g) || !g->isEnabled() || g->buttonSymbols() == QAbstractSpinBox::NoButtons ||
                    (qobject_cast<QDateTimeEdit*>(g) && static_cast<QDateTimeEdit*>(g)->calendarPopup()))
                    continue;
                for (const QRect& flecha : flechasDeGiro(g))
                    if (flecha.width() < EstiloTactil::kLadoMinimo || flecha.height() < EstiloTactil::kLadoMinimo)
                        fallas.append({caption, QStringLiteral("caja %1 con flechas de %2x%3")
                                                    .arg(g->objectName())
                                                    .arg(flecha.width())
                                                    .arg(flecha.height())});
            }
            // The arrows of a scroll bar step it like keys (a spin made of a bar included).
            for (QScrollBar* b : pantalla->findChildren<QScrollBar*>()) {
                if (!esVisible(b) || !b->isEnabled())
                    continue;
                for (const QRect& flecha : flechasDeBarra(b))
                    if (flecha.width() < EstiloTactil::kLadoMinimo || flecha.height() < EstiloTactil::kLadoMinimo) {
                        const QWidget* dueno = qobject_cast<QAbstractScrollArea*>(b->parentWidget()
                                                   ? b->parentWidget()->parentWidget() : nullptr);
                        fallas.append({caption, QStringLiteral("barra %1 con flechas de %2x%3")
                                                    .arg(nombreDe(dueno ? dueno : b))
                                                    .arg(flecha.width())
                                                    .arg(flecha.height())});
                        break;
                    }
            }
            // A caption written over a box hides what the box shows and takes the finger meant for it.
            QList<const QWidget*> cajas;
            for (QWidget* w : pantalla->findChildren<QWidget*>())
                if (esVisible(w) && (qobject_cast<QLineEdit*>(w) || qobject_cast<QComboBox*>(w) ||
                                     qobject_cast<QAbstractSpinBox*>(w) || qobject_cast<QPlainTextEdit*>(w)) &&
                    !qobject_cast<QComboBox*>(w->parentWidget()) && !qobject_cast<QAbstractSpinBox*>(w->parentWidget()))
                    cajas << w;
            for (QLabel* l : pantalla->findChildren<QLabel*>()) {
                if (!esVisible(l) || l->text().trimmed().isEmpty() || Qt::mightBeRichText(l->text()) ||
                    l->testAttribute(Qt::WA_TransparentForMouseEvents))
                    continue;
                const QRect texto = textoDibujado(l).intersected(aLaVista(l));
                for (const QWidget* caja : cajas) {
                    if (caja->isAncestorOf(l) || l->isAncestorOf(caja) || caja->window() != l->window())
                        continue;
                    const QRect comun = texto.intersected(aLaVista(caja));
                    if (comun.width() > 2 && comun.height() > 2)
                        fallas.append({caption, QStringLiteral("etiqueta «%1» sobre la caja %2").arg(l->text(), nombreDe(caja))});
                }
            }
            // A box or a column whose caption names a number asks it on the keypad; a column that
            // names what a touch does is not written in.
            for (QLineEdit* caja : pantalla->findChildren<QLineEdit*>())
                if (esVisible(caja) && cajaDeTexto(caja) && controlDeCaja(caja) == caja && !tecladoPropio(pantalla) &&
                    !NumeroTactil::vinculada(caja) && kNumero.match(rotuloPropio(caja)).hasMatch())
                    fallas.append({caption, QStringLiteral("caja %1 «%2» pide el número en el teclado de letras")
                                                .arg(nombreDe(caja), rotuloPropio(caja))});
            for (QAbstractItemView* v : pantalla->findChildren<QAbstractItemView*>()) {
                if (!esVisible(v) || !v->isEnabled() || !v->model() || qobject_cast<FlexGrid*>(v->parentWidget()))
                    continue;
                for (const int c : columnasEditables(v)) {
                    const QString titulo = v->model()->headerData(c, Qt::Horizontal).toString();
                    if (kNumero.match(titulo).hasMatch() && !NumeroTactil::claseColumna(v, c))
                        fallas.append({caption, QStringLiteral("columna «%1» de %2 pide el número en el teclado de letras")
                                                    .arg(titulo, nombreDe(v))});
                    if (kAccion.match(titulo).hasMatch())
                        fallas.append({caption, QStringLiteral("columna «%1» de %2 abre una caja").arg(titulo, nombreDe(v))});
                }
            }
            // A box that says it holds a number (its kind, its validator, its number key filter) asks
            // it on its keypad, not on the letters: a box closed until something opens it too, since
            // it opens the same keyboard then.
            if (!tecladoPropio(pantalla))
                for (QLineEdit* caja : pantalla->findChildren<QLineEdit*>())
                    if (esVisible(caja) && !caja->isReadOnly() && TextoTactil::vinculada(caja) &&
                        CajasDeCifras::diceNumero(caja))
                        fallas.append({caption, QStringLiteral("caja %1 (%2) de número abre el teclado de letras")
                                                    .arg(controlDeCaja(caja)->objectName(),
                                                         QString::fromLatin1(controlDeCaja(caja)->metaObject()->className()))});
            // Every box a person types into, whatever it holds, opens the on-screen keyboard, or the
            // keypad when it asks a number, unless the window's own keys type into it; and it is as
            // tall as a key.
            for (QLineEdit* caja : pantalla->findChildren<QLineEdit*>()) {
                if (!esVisible(caja) || !cajaDeTexto(caja))
                    continue;
                const QWidget* control = controlDeCaja(caja);
                const QString nombre = QStringLiteral("%1 (%2)").arg(
                    control->objectName(), QString::fromLatin1(control->metaObject()->className()));
                if (!tecladoPropio(pantalla) && !NumeroTactil::vinculada(caja) && !TextoTactil::vinculada(caja))
                    fallas.append({caption, QStringLiteral("caja %1 sin teclado en pantalla").arg(nombre)});
                // A box that lets in digits and nothing else holds a number: its keypad, not the letters.
                if (!tecladoPropio(pantalla) && TextoTactil::vinculada(caja) && !CajasDeCifras::diceNumero(caja) &&
                    CajasDeCifras::soloCifras(caja))
                    fallas.append({caption, QStringLiteral("caja %1 de solo cifras abre el teclado de letras").arg(nombre)});
                if (control->height() < EstiloTactil::kLadoMinimo || control->width() < EstiloTactil::kLadoMinimo)
                    fallas.append({caption, QStringLiteral("caja %1 de %2x%3 px")
                                                .arg(nombre)
                                                .arg(control->width())
                                                .arg(control->height())});
            }
            if (!tecladoPropio(pantalla))
                revisarComoTecleado(caption, pantalla);
            if (!tecladoPropio(pantalla))
                for (QPlainTextEdit* caja : pantalla->findChildren<QPlainTextEdit*>())
                    if (esVisible(caja) && caja->isEnabled() && !caja->isReadOnly() && !TextoTactil::vinculada(caja))
                        fallas.append({caption, QStringLiteral("caja %1 sin teclado en pantalla").arg(caja->objectName())});
            // A rich-text box has no keyboard of its own: one a person could type into is a fault.
            for (QTextEdit* caja : pantalla->findChildren<QTextEdit*>())
                if (esVisible(caja) && caja->isEnabled() && !caja->isReadOnly())
                    fallas.append({caption, QStringLiteral("caja %1 sin teclado en pantalla").arg(caja->objectName())});
            for (QWidget* w : pantalla->findChildren<QWidget*>()) {
                if (!esVisible(w) || !(qobject_cast<QAbstractButton*>(w) || qobject_cast<QLabel*>(w) ||
                                       qobject_cast<QComboBox*>(w) || qobject_cast<QLineEdit*>(w) ||
                                       qobject_cast<BtnGeneral*>(w) || qobject_cast<QAbstractItemView*>(w)))
                    continue;
                if (esPivote(w) || qobject_cast<QLineEdit*>(w->parentWidget()))
                    continue;
                const QString fuera = recorte(w, pantalla);
                if (!fuera.isEmpty())
                    fallas.append({caption, QStringLiteral("control cortado: %1").arg(fuera)});
            }
            if (!tieneCierre(pantalla))
                fallas.append({caption, QStringLiteral("sin botón para cerrar")});
        }
        // A day chosen on a calendar, a date box's included: each shown and laid out as a touch shows it.
        for (QCalendarWidget* c : pantalla->findChildren<QCalendarWidget*>()) {
            QSize boton;
            const QSize celda = celdaCalendario(c, &boton);
            // A date box's popup is named by its box.
            const QWidget* popup = c->window()->windowType() == Qt::Popup ? c->window()->parentWidget() : nullptr;
            const QString nombre = popup ? popup->objectName() : c->parentWidget() ? c->parentWidget()->objectName() : c->objectName();
            if (celda.width() < EstiloTactil::kLadoMinimo || celda.height() < EstiloTactil::kLadoMinimo)
                fallas.append({caption, QStringLiteral("calendario de %1 con días de %2x%3")
                                            .arg(nombre)
                                            .arg(celda.width())
                                            .arg(celda.height())});
            if (boton.width() < EstiloTactil::kLadoMinimo || boton.height() < EstiloTactil::kLadoMinimo)
                fallas.append({caption, QStringLiteral("calendario de %1 con flechas de %2x%3")
                                            .arg(nombre)
                                            .arg(boton.width())
                                            .arg(boton.height())});
        }
        QStringList textos;
        for (QLabel* l : pantalla->findChildren<QLabel*>())
            if (esVisible(l))
                textos << l->text();
        for (QAbstractButton* b : pantalla->findChildren<QAbstractButton*>())
            if (esVisible(b))
                textos << b->text();
        for (const QString& t : textos)
            if (kIngles.match(t).hasMatch())
                fallas.append({caption, QStringLiteral("texto en inglés «%1»").arg(t)});
        for (QCalendarWidget* c : pantalla->findChildren<QCalendarWidget*>())
            if (c->locale().language() != QLocale::Spanish)
                fallas.append({caption, QStringLiteral("calendario %1 en %2").arg(c->objectName(), c->locale().name())});
        const QDate hoy = Reloj::hoy();
        for (QDateEdit* d : pantalla->findChildren<QDateEdit*>()) {
            if (!esVisible(d))
                continue;
            if (d->locale().language() != QLocale::Spanish ||
                (d->calendarPopup() && d->calendarWidget()->locale().language() != QLocale::Spanish))
                fallas.append({caption, QStringLiteral("fecha %1 en %2").arg(d->objectName(), d->locale().name())});
            if (std::abs(d->date().daysTo(hoy)) > 366)
                fallas.append({caption, QStringLiteral("fecha %1 abre en %2").arg(d->objectName(), d->date().toString("dd/MM/yyyy"))});
        }
    }

    // A text given on the keyboard is stored as typed keys store it: a box whose typed letter comes
    // out changed (a capital, or refused) must change the keyboard's the same way. Each box of the
    // window bound to the keyboard gets a small "a" typed, then given on the keyboard, and keeps
    // what it held. A cell's editor is left out: what it is given goes into its grid at once; so is a
    // box that completes typing (an editable list's line), which takes the keyboard's text whole.
    void revisarComoTecleado(const QString& caption, QWidget* pantalla)
    {
        for (QLineEdit* caja : pantalla->findChildren<QLineEdit*>()) {
            if (!caja->isVisibleTo(pantalla) || !cajaDeTexto(caja) || !TextoTactil::vinculada(caja) ||
                caja->echoMode() != QLineEdit::Normal || enCelda(caja) || caja->completer())
                continue;
            const QString antes = caja->text();
            caja->clear();
            QTest::keyClick(caja, Qt::Key_A);
            const QString tecleado = caja->text();
            if (tecleado != QLatin1String("a")) {
                caja->clear();
                const QStringList pendientes = mensajes.textosPedidos; // what the test queued for later
                mensajes.textosPedidos = {QStringLiteral("a")};
                TextoTactil::pedir(caja);
                mensajes.textosPedidos = pendientes;
                if (caja->text() != tecleado)
                    fallas.append({caption, QStringLiteral("caja %1 guarda «%2» dado en el teclado en pantalla y «%3» tecleado")
                                                .arg(nombreDe(controlDeCaja(caja)), caja->text(), tecleado)});
            }
            caja->setText(antes);
        }
    }

    // The editor a list or grid lays over one of its cells.
    static bool enCelda(const QWidget* caja)
    {
        for (const QWidget* p = caja->parentWidget(); p; p = p->parentWidget())
            if (qobject_cast<const QAbstractItemView*>(p) || qobject_cast<const FlexGrid*>(p))
                return true;
        return false;
    }

    void capturar(QWidget* w, const QString& nombre)
    {
        const QString carpeta = qEnvironmentVariable("BRIVANTA_CAPTURAS");
        if (carpeta.isEmpty() || GetParam() != "sqlite")
            return;
        QDir().mkpath(carpeta);
        w->grab().save(QDir(carpeta).filePath(QStringLiteral("recorrido_%1.png").arg(nombre)));
    }

    // Each fault once: a window reached by many ways shows the same fault on each.
    void informar()
    {
        QSet<QString> dichas;
        for (const Falla& falla : fallas) {
            const QString ventana = falla.ventana.isEmpty() ? falla.pantalla.section(QStringLiteral(" / "), -1) : falla.ventana;
            if (dichas.contains(ventana + falla.detalle))
                continue;
            dichas.insert(ventana + falla.detalle);
            ADD_FAILURE() << falla.pantalla.toStdString() << ": " << falla.detalle.toStdString();
        }
    }

    QList<Falla> fallas;
};

TEST_P(RecorridoPantallas, EveryScreenOfTheAdministratorsMenuFitsAFingerAndShowsItsTextsWhole)
{
    // Nobody is there to answer a box: file choices are answered empty, and the input boxes open
    // to be seen and closed unanswered like any other window.
    SelectorArchivoFalso archivos;
    // The start screen's own key pad, before the login hides it.
    Frmmesero& f = inicio();
    revisar(QStringLiteral("inicio"), &f, false);
    teclear(kAdministrador);
    ASSERT_TRUE(conectado());
    servicios.productos = 12; // selling needs a catalogue
    // A table and a product, so that the order screen shows an account and its commands.
    conn().comando("INSERT INTO ZONAS (id, nombre) VALUES ('0', 'Salon')");
    conn().comando("INSERT INTO MESAS (idmesa, Zona, posicionX, posicionY, ancho, Alto) "
                   "VALUES ('1', 0, 1000, 200, 1200, 900)");
    conn().comando("INSERT INTO PRODUCTOS (CodigoAB, NombreProducto, Categoria, PrecioUnidad, Negocio) VALUES "
                   "('101', 'SOPA', 'PLATOS', 9000, 'COCINA')");
    DAO_Productos().CargarListaProductosVenta();
    QSet<QString> primeras; // the screens seen as they open, before any touch changed them
    const QStringList vistas = RecorridoMenu::recorrer(
        f,
        [this, &primeras](const RecorridoMenu::Paso& paso) {
            QWidget* pantalla = paso.ventana;
            QWidget* ventana = pantalla->window();
            if (ventana->width() > 1024 || ventana->height() > 768)
                fallas.append({paso.camino, QStringLiteral("mide %1x%2").arg(ventana->width()).arg(ventana->height())});
            revisar(paso.camino, pantalla, true);
            if (paso.nivel > 0 || primeras.contains(paso.pantalla))
                return;
            primeras.insert(paso.pantalla);
            capturar(pantalla, paso.pantalla);
            // The cash register's reconciliation is a page of its own.
            if (auto* cuadre = pantalla->findChild<QPushButton*>(QStringLiteral("cmdCuadre"));
                cuadre && cuadre->isVisibleTo(pantalla)) {
                cuadre->click();
                QCoreApplication::processEvents();
                revisar(paso.camino + QStringLiteral(" / Cuadre de Caja"), pantalla, true);
                capturar(pantalla, paso.pantalla + QStringLiteral("_cuadre"));
            }
        },
        RecorridoMenu::kHastaElFondo, RecorridoMenu::Alcance::Estados);
    EXPECT_GT(vistas.size(), 20);
    informar();
}

// The product form with every frame on and the side-dish entry open, as it shows at 1024x768.
TEST_P(RecorridoPantallas, TheProductFormFitsAFingerWithEveryFrameAndTheSideDishEntryOpen)
{
    inicio();
    teclear(kAdministrador);
    ASSERT_TRUE(conectado());
    dlgProducto d;
    d.elegirCategoria = [](QWidget*) { return QStringLiteral("1011"); };
    d.show();
    QTest::qWait(20);
    d.chkVendo->setChecked(true);
    d.chkCuento->setChecked(true);
    d.chkCombo->setChecked(true);
    d.agregarAcompanamiento();
    d.msgAdicionales->setRowCount(1); // a side dish listed: its row is a finger's target
    QCoreApplication::processEvents();
    EXPECT_LE(d.frameGeometry().height(), 768);
    EXPECT_LE(d.frameGeometry().width(), 1024);
    // Each frame in turn scrolled into sight, as a finger would bring it.
    for (QGroupBox* marco : d.marcos) {
        if (!marco->isVisible())
            continue;
        d.frmContenedor->ensureWidgetVisible(marco, 0, 0);
        QCoreApplication::processEvents();
        revisar(QStringLiteral("Información de producto / ") + marco->title(), &d, true);
    }
    capturar(&d, QStringLiteral("dlgProducto_acompanamientos"));
    d.cerrarAcompanamiento();
    d.chkVendo->setChecked(false);
    d.chkCompro->setChecked(true);
    d.chkPreparo->setChecked(false);
    QCoreApplication::processEvents();
    revisar(QStringLiteral("Información de producto / compra"), &d, true);
    informar();
    d.codigo.clear();
    d.done(QDialog::Rejected);
}

// The two screens of the day where numbers go into a grid, opened as far as their editors show: the
// side-dish choice of a tray on the order screen, and a line of the purchase entry with its tax list.
TEST_P(RecorridoPantallas, TheSideDishChoiceAndThePurchaseLineFitAFingerAndAskTheirNumbersOnAKeypad)
{
    SelectorArchivoFalso archivos;
    Frmmesero& f = inicio();
    teclear(kAdministrador);
    ASSERT_TRUE(conectado());
    servicios.productos = 12;
    conn().comando("INSERT INTO ZONAS (id, nombre) VALUES ('0', 'Salon')");
    conn().comando("INSERT INTO MESAS (idmesa, Zona, posicionX, posicionY, ancho, Alto) "
                   "VALUES ('1', 0, 1000, 200, 1200, 900)");
    conn().comando("INSERT INTO PRODUCTOS (CodigoAB, NombreProducto, Categoria, PrecioUnidad, Negocio) VALUES "
                   "('103', 'BANDEJA', 'PLATOS', 12000, 'COCINA')");
    conn().comando("INSERT INTO RZS (IdProducto, IdInsumo, producto, insumo, cantidad, medida, tipo) VALUES "
                   "('103', '601', 'BANDEJA', 'ARROZ', 1, 'GRAMOS', 'VARIABLE 1'), "
                   "('103', '602', 'BANDEJA', 'PAPA', 1, 'GRAMOS', 'VARIABLE 1')");
    conn().comando("INSERT INTO INSUMOS (codigo, nombre) VALUES ('601', 'ARROZ'), ('602', 'PAPA')");
    DAO_Productos().CargarListaProductosVenta();
    const auto tocar = [](QWidget* dentro, const QString& caption) {
        for (QAbstractButton* b : dentro->findChildren<QAbstractButton*>())
            if (b->isVisible() && b->text() == caption) {
                QTest::mouseClick(b, Qt::LeftButton);
                return;
            }
        ADD_FAILURE() << "no hay botón " << caption.toStdString();
    };

    // Tips in use: the totals under the choice grow by two rows.
    Propina = true;
    Servicio = 10;
    f.EntrarOpcion(QStringLiteral("Vender"));
    auto* pedido = qobject_cast<FrmPedido*>(f.pantallaAbierta(QStringLiteral("FrmPedido")));
    ASSERT_NE(pedido, nullptr);
    pedido->window()->setWindowState(Qt::WindowNoState);
    pedido->window()->resize(RecorridoMenu::kAnchoPantalla, RecorridoMenu::kAltoPantalla);
    QCoreApplication::processEvents();
    QAbstractButton* mesa = nullptr;
    for (QAbstractButton* b : pedido->mapa()->controles().mesas)
        if (b && b->isVisible() && b->text() == QLatin1String("1"))
            mesa = b;
    ASSERT_NE(mesa, nullptr);
    QTest::mouseClick(mesa, Qt::LeftButton); // a free table: one touch opens its order
    tocar(pedido->findChild<QWidget*>(QStringLiteral("mzCategorias")), QStringLiteral("PLATOS"));
    tocar(pedido->findChild<QWidget*>(QStringLiteral("mzProductos")), QStringLiteral("BANDEJA"));
    auto* opciones = pedido->findChild<OpcionesAcompanamiento*>();
    ASSERT_TRUE(opciones && opciones->isVisible());
    capturar(pedido, QStringLiteral("FrmPedido_acompanamientos"));
    // The account's totals stay whole on the screen beside the choice: every row inside its grid
    // and the window, its caption within its column.
    {
        const FlexGrid* totales = pedido->findChild<FlexGrid*>(QStringLiteral("msgTotalesCuenta"));
        ASSERT_NE(totales, nullptr);
        ASSERT_EQ(totales->TextMatrix(totales->Rows() - 1, 0), "Valor Cuenta mas Propina");
        const QWidget* ventana = pedido->window();
        QFont negrita = totales->font();
        negrita.setBold(true);
        for (int fila = 0; fila < totales->Rows(); ++fila) {
            const QRect celda = totales->rectCelda(fila, 0);
            const QRect enVentana(totales->mapTo(ventana, celda.topLeft()), celda.size());
            EXPECT_TRUE(totales->rect().contains(celda) && ventana->rect().contains(enVentana))
                << totales->TextMatrix(fila, 0).toStdString() << " cortada";
            EXPECT_LE(QFontMetrics(negrita).horizontalAdvance(totales->TextMatrix(fila, 0)), celda.width())
                << totales->TextMatrix(fila, 0).toStdString() << " no cabe";
        }
    }
    // The choice itself: its rows and its button a finger's size, its quantity on a keypad.
    const FlexGrid* eleccion = opciones->mfgOpciones();
    ASSERT_EQ(eleccion->Rows(), 2);
    for (int fila = 0; fila < eleccion->Rows(); ++fila)
        EXPECT_GE(eleccion->RowHeight(fila) / FlexGrid::kTwipsPorPixel, EstiloTactil::kFilaMinima) << fila;
    EXPECT_GE(opciones->cmdCargar()->height(), EstiloTactil::kLadoMinimo);
    EXPECT_TRUE(NumeroTactil::vinculada(opciones->txtCantidadOpciones()->TextPrincipal()));
    // A touch on a side dish asks its quantity on the keypad and writes it.
    mensajes.numeros = {2};
    opciones->pulsarFila(1);
    EXPECT_EQ(opciones->mfgOpciones()->TextMatrix(1, 0), "2");
    EXPECT_FALSE(opciones->txtCantidadOpciones()->isVisible());
    // The note of a line already on the account, opened from its detail, is written on the
    // on-screen keyboard and taken at once.
    GridPedido* lineas = pedido->gridPedido();
    FlexGrid* cuadro = lineas->findChild<FlexGrid*>(QStringLiteral("msgPedido"));
    const int detalle = modTabla::BuscarColumna(QStringLiteral("Detalle"), *cuadro);
    tocar(pedido, QStringLiteral("Ver Detalle"));
    QCoreApplication::processEvents();
    // The detail view keeps to the screen: the window needs no more width than the screen has.
    EXPECT_LE(pedido->window()->minimumSizeHint().width(), RecorridoMenu::kAnchoPantalla);
    EXPECT_LE(pedido->window()->minimumWidth(), RecorridoMenu::kAnchoPantalla);
    // One touch on the cell asks the note at once; a keyboard closed without a note leaves the box
    // over the cell, where another touch asks again.
    const qsizetype preguntas = mensajes.preguntasTexto.size();
    lineas->pulsarCelda(1, detalle);
    QCoreApplication::processEvents();
    EXPECT_EQ(mensajes.preguntasTexto.size(), preguntas + 1) << "the touch on the note's cell opens no keyboard";
    ASSERT_TRUE(lineas->TxtOp()->isVisible());
    revisar(QStringLiteral("Vender / mesa 1 / Ver Detalle / nota"), pedido, true);
    mensajes.textosPedidos = {QStringLiteral("SIN CEBOLLA")};
    QTest::mouseClick(lineas->TxtOp()->viewport(), Qt::LeftButton);
    EXPECT_FALSE(lineas->TxtOp()->isVisible());
    EXPECT_TRUE(cuadro->TextMatrix(1, detalle).contains(QStringLiteral("SIN CEBOLLA")));
    ASSERT_EQ(lineas->cmdDetallePedido()->text(), "Volver"); // the account is looked at in its detail
    pedido->window()->resize(RecorridoMenu::kAnchoPantalla, RecorridoMenu::kAltoPantalla);
    QCoreApplication::processEvents();
    // The account on screen: its rows and commands, and every window the commands open.
    const auto mirar = [this](const RecorridoMenu::Paso& paso) {
        const QWidget* ventana = paso.ventana->window();
        if (ventana->width() > 1024 || ventana->height() > 768)
            fallas.append({paso.camino, QStringLiteral("mide %1x%2").arg(ventana->width()).arg(ventana->height())});
        revisar(paso.camino, paso.ventana, true);
    };
    const RecorridoMenu::Paso cuenta{QStringLiteral("Vender / mesa 1"), QStringLiteral("FrmPedido"), pedido, 0};
    mirar(cuenta);
    capturar(pedido, QStringLiteral("FrmPedido_cuenta"));
    EXPECT_GT(RecorridoMenu::dialogos(cuenta, mirar, 2), 0);
    pedido->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    DatosTercero proveedor;
    proveedor.nombre = QStringLiteral("ACME");
    proveedor.IdDocumento = QStringLiteral("900-1");
    proveedor.proveedor = true;
    const int idProveedor = DAO_Terceros().Registrar(proveedor);
    const QString regimen = Regimen;
    Regimen = QStringLiteral("Comun"); // the tax column shows under the common regime
    f.EntrarOpcion(QStringLiteral("Compras y Gastos"));
    QWidget* compra = f.pantallaAbierta(QStringLiteral("DialogCyG"));
    ASSERT_NE(compra, nullptr);
    QCoreApplication::processEvents();
    QTest::mouseClick(compra->findChild<QRadioButton*>(QStringLiteral("OptionEspecie_0")), Qt::LeftButton);
    QStringList elegido{QString::number(idProveedor), QString(), QString(), QStringLiteral("PROVEEDOR")};
    emit compra->findChild<TextSearch*>(QStringLiteral("txtProveedor"))->SelectOption(elegido);
    auto* factura = compra->findChild<TextValidador*>(QStringLiteral("TextIdFactura"));
    factura->setText(QStringLiteral("F-1"));
    QTest::keyClick(factura->TextPrincipal(), Qt::Key_Return);
    QStringList insumo{QStringLiteral("0"), QStringLiteral("GAS"), QStringLiteral("513525001"), QStringLiteral("Unidad")};
    emit compra->findChild<TextSearch*>(QStringLiteral("txtInsumo"))->SelectOption(insumo);
    auto* editor = compra->findChild<TextValidador*>(QStringLiteral("TextPivote"));
    ASSERT_TRUE(editor->isVisible());
    revisar(QStringLiteral("Compras y Gastos / cantidad"), compra, true);
    // The quantity given on the keypad is taken as Enter takes a typed one: the tax list follows.
    mensajes.numeros = {3};
    QTest::mouseClick(editor->TextPrincipal(), Qt::LeftButton);
    auto* impuesto = compra->findChild<QComboBox*>(QStringLiteral("ComboImpuesto"));
    EXPECT_TRUE(impuesto->isVisible());
    EXPECT_EQ(compra->findChild<FlexGrid*>(QStringLiteral("TablaFactura"))->TextMatrix(1, 2), "3");
    revisar(QStringLiteral("Compras y Gastos / impuesto"), compra, true);
    capturar(compra, QStringLiteral("DialogCyG_impuesto"));
    compra->close();
    Regimen = regimen;
    informar();
}

// The cash count with every denomination counted: its grid at its tallest still fits the screen.
TEST_P(RecorridoPantallas, TheCashCountFitsAFingerWithEveryDenominationCounted)
{
    inicio();
    teclear(kAdministrador);
    ASSERT_TRUE(conectado());
    FrmEntregaDCaja conteo;
    conteo.show();
    QCoreApplication::processEvents();
    auto* cantidad = conteo.findChild<QLineEdit*>(QStringLiteral("Text1"));
    for (int i = 0; i < ConteoEfectivo::kDenominaciones; ++i) {
        QTest::mouseClick(conteo.findChild<QLabel*>(QStringLiteral("Image1(%1)").arg(i)), Qt::LeftButton);
        QTest::keyClicks(cantidad, QStringLiteral("2"));
        QTest::keyClick(cantidad, Qt::Key_Return);
    }
    QCoreApplication::processEvents();
    ASSERT_EQ(conteo.findChild<FlexGrid*>(QStringLiteral("MSFlexGrid1"))->Rows(), 1 + ConteoEfectivo::kDenominaciones);
    EXPECT_LE(conteo.frameGeometry().width(), 1024);
    EXPECT_LE(conteo.frameGeometry().height(), 768);
    revisar(QStringLiteral("Inventario de Valores en Efectivo"), &conteo, true);
    capturar(&conteo, QStringLiteral("FrmEntregaDCaja_conteo"));
    informar();
    conteo.reject();
}

// The file chooser of an export or an import is the machine's, not one of the program's windows,
// and the walk answers it with its stand-in: it is looked at here, to save and to open, as the walk
// looks at a window, and left by its own finger-sized way out.
TEST_P(RecorridoPantallas, TheFileChooserToSaveAndToOpenFitsAFingerAndIsLeftByATouch)
{
    inicio();
    SelectorArchivoSistema sistema;
    for (const bool guardar : {true, false}) {
        const QString caption = guardar ? QStringLiteral("Exportar a Excel") : QStringLiteral("Abrir imagen");
        bool visto = false;
        QTimer::singleShot(0, [&] {
            auto* dialogo = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (!dialogo)
                return;
            visto = true;
            dialogo->resize(RecorridoMenu::kAnchoPantalla, RecorridoMenu::kAltoPantalla);
            QCoreApplication::processEvents();
            revisar(caption, dialogo, true);
            capturar(dialogo, guardar ? QStringLiteral("selector_guardar") : QStringLiteral("selector_abrir"));
            for (QAbstractButton* b : dialogo->findChildren<QAbstractButton*>())
                if (b->isVisibleTo(dialogo) && RecorridoMenu::esBotonCierre(b)) {
                    b->click();
                    break;
                }
            if (dialogo->isVisible()) {
                ADD_FAILURE() << caption.toStdString() << ": sin botón para cerrar";
                dialogo->reject();
            }
        });
        const QString elegido = guardar ? sistema.guardar(nullptr, caption, QStringLiteral("Archivos xlsx|*.xlsx"),
                                                          QStringLiteral("Ventas.xlsx"))
                                        : sistema.abrir(nullptr, caption, QStringLiteral("Imágenes|*.bmp,*.png"));
        EXPECT_TRUE(visto) << caption.toStdString();
        EXPECT_TRUE(elegido.isEmpty()) << elegido.toStdString();
    }
    informar();
}

// The screens as the program shows them: inside the main window, beside the start screen whose keypad
// stays on its page out of view once the user is in. A box of each screen opens that screen's own
// keys or the program's keypad or keyboard, whatever keys another screen of the main window holds.
TEST_P(RecorridoPantallas, EveryScreenInsideTheMainWindowAsksItsBoxesOnItsOwnKeysOrOnTheProgramsOnes)
{
    SelectorArchivoFalso archivos;
    // Closing the main window ends the program's connection: the test's own stays open.
    const auto cerrar = [](MDIForm1* ventana) {
        clsConnAdmin* conexion = ConexionBD;
        ConexionBD = nullptr;
        ventana->close();
        ConexionBD = conexion;
        delete ventana;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    };
    std::unique_ptr<MDIForm1, decltype(cerrar)> principal(new MDIForm1, cerrar);
    principal->resize(RecorridoMenu::kAnchoPantalla, RecorridoMenu::kAltoPantalla);
    principal->show();
    Frmmesero* arranque = Frmmesero::mostrarEn(*principal);
    QCoreApplication::processEvents();
    QTest::keyClicks(arranque->findChild<TextValidador*>(QStringLiteral("Txtpw"))->TextPrincipal(),
                     QString::fromLatin1(kAdministrador));
    ASSERT_TRUE(conectado());
    servicios.productos = 12; // selling needs a catalogue
    int cajas = 0;
    const QStringList vistas = RecorridoMenu::recorrer(*arranque, [&](const RecorridoMenu::Paso& paso) {
        QWidget* pantalla = paso.ventana;
        if (tecladoPropio(pantalla))
            return;
        for (QLineEdit* caja : pantalla->findChildren<QLineEdit*>()) {
            if (!caja->isVisibleTo(pantalla) || !cajaDeTexto(caja) || enCelda(caja))
                continue;
            ++cajas;
            if (!NumeroTactil::vinculada(caja) && !TextoTactil::vinculada(caja))
                fallas.append({paso.camino, QStringLiteral("caja %1 (%2) sin teclado en pantalla")
                                                .arg(nombreDe(controlDeCaja(caja)),
                                                     QString::fromLatin1(controlDeCaja(caja)->metaObject()->className()))});
        }
    }, 0);
    EXPECT_GT(vistas.size(), 20);
    EXPECT_GT(cajas, 20);
    informar();
}

// The walk's eye on a window built with one fault of each kind a finger meets, and with the same
// controls made right: each fault is told, and nothing of the right ones.
TEST_P(RecorridoPantallas, TheWalkSeesEachKindOfFaultAFingerMeetsAndNothingOfTheRightOnes)
{
    if (GetParam() != "sqlite")
        GTEST_SKIP() << "what is looked at holds nothing of the database";
    const auto ventana = [](bool bien) {
        auto* d = new QDialog;
        d->setWindowTitle(QStringLiteral("Prueba"));
        d->resize(700, 500);
        auto* barra = new QScrollBar(Qt::Vertical, d); // a number stepped by a bar's arrows
        barra->setObjectName(QStringLiteral("barra"));
        barra->setRange(0, 100);
        barra->setGeometry(bien ? QRect(600, 10, 48, 200) : QRect(600, 10, 28, 32));
        auto* caja = new QLineEdit(d);
        caja->setObjectName(QStringLiteral("caja"));
        caja->setGeometry(100, 10, 150, 48);
        auto* rotulo = new QLabel(QStringLiteral("Nombre del cliente"), d);
        rotulo->setGeometry(bien ? QRect(100, 60, 150, 20) : QRect(40, 20, 150, 20)); // over the box
        auto* cantidad = new QLineEdit(d);
        cantidad->setObjectName(QStringLiteral("cantidad"));
        cantidad->setToolTip(QStringLiteral("Cantidad"));
        cantidad->setGeometry(300, 10, 100, 48);
        if (bien)
            NumeroTactil::vincular(cantidad, QStringLiteral("Cantidad"));
        // Digits alone by its own rule: a code.
        auto* cifras = new QLineEdit(d);
        cifras->setObjectName(QStringLiteral("cifras"));
        cifras->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d*")), cifras));
        cifras->setGeometry(300, 100, 100, 48);
        if (bien)
            NumeroTactil::vincular(cifras, QStringLiteral("Codigo"), {}, NumeroTactil::Clase::Clave);
        else
            TextoTactil::vincular(cifras, QStringLiteral("Codigo"));
        // A rate by its validator, closed until something opens it, and pesos by their declared
        // kind: numbers by their own word, whatever their captions say.
        auto* tasa = new QLineEdit(d);
        tasa->setObjectName(QStringLiteral("tasa"));
        tasa->setValidator(new QDoubleValidator(tasa));
        tasa->setEnabled(false);
        tasa->setGeometry(420, 100, 90, 48);
        auto* costo = new QLineEdit(d);
        costo->setObjectName(QStringLiteral("costo"));
        costo->setGeometry(420, 60, 90, 48);
        NumeroTactil::declararClase(costo, NumeroTactil::Clase::Dinero);
        for (QLineEdit* numero : {tasa, costo}) {
            if (bien)
                NumeroTactil::vincular(numero, QStringLiteral("Valor"), {}, NumeroTactil::clase(numero));
            else
                TextoTactil::vincular(numero, QStringLiteral("Valor"));
        }
        // A box a finger cannot hit across, however tall.
        auto* estrecha = new QLineEdit(d);
        estrecha->setObjectName(QStringLiteral("estrecha"));
        estrecha->setGeometry(600, 220, bien ? 60 : 28, 48);
        TextoTactil::vincular(estrecha, QStringLiteral("Nota"));
        auto* opcion = new QRadioButton(QStringLiteral("Efectivo"), d);
        opcion->setObjectName(QStringLiteral("opcion"));
        opcion->setGeometry(10, 100, 120, bien ? 48 : 20);
        auto* tabla = new QTableWidget(1, 3, d);
        tabla->setObjectName(QStringLiteral("tabla"));
        tabla->setHorizontalHeaderLabels({QStringLiteral("Empaque"), QStringLiteral("Cantidad"), QStringLiteral("Eliminar")});
        tabla->setGeometry(10, 160, 500, 200);
        // A code in a box and an amount in a grid's cell, each wider than its room when made wrong.
        auto* codigo = new QLineEdit(QStringLiteral("10110001"), d);
        codigo->setObjectName(QStringLiteral("codigo"));
        codigo->setReadOnly(true);
        codigo->setGeometry(420, 10, bien ? 160 : 40, 48);
        auto* rejilla = new FlexGrid(d);
        rejilla->setObjectName(QStringLiteral("rejilla"));
        rejilla->setCols(1);
        rejilla->setRows(2);
        rejilla->setFixedRows(1);
        rejilla->setFixedCols(0);
        rejilla->setTextMatrix(0, 0, QStringLiteral("Total"));
        rejilla->setTextMatrix(1, 0, QStringLiteral("$ 714.000,00"));
        rejilla->setColWidth(0, bien ? 2400 : 900);
        rejilla->setGeometry(10, 370, 300, 120);
        // A control the program draws itself, and a picture touched like a button: each a finger's
        // square when made right; a panel that holds such a control is not measured itself.
        auto* panel = new TaskelButton(d);
        panel->setObjectName(QStringLiteral("panel"));
        panel->setGeometry(520, 100, 70, 50);
        auto* dibujado = new TaskelButton(panel);
        dibujado->setObjectName(QStringLiteral("dibujado"));
        dibujado->setGeometry(1, 1, bien ? 48 : 30, bien ? 48 : 26);
        auto* lupa = new QLabel(d);
        lupa->setObjectName(QStringLiteral("lupa"));
        lupa->setCursor(Qt::PointingHandCursor);
        lupa->setGeometry(200, 100, bien ? 48 : 24, bien ? 48 : 24);
        // A date box whose calendar's month arrows are a finger's size, or left at the platform's.
        auto* fecha = new QDateEdit(d);
        fecha->setObjectName(QStringLiteral("fecha"));
        prepararFecha(fecha);
        fecha->setGeometry(320, 370, 200, 48);
        if (!bien)
            fecha->calendarWidget()->findChild<QToolButton*>(QStringLiteral("qt_calendar_prevmonth"))->setFixedSize(16, 16);
        if (bien) {
            NumeroTactil::declararColumna(tabla, 1, NumeroTactil::Clase::Cantidad);
            auto* eliminar = new QTableWidgetItem(QStringLiteral("X"));
            eliminar->setFlags(eliminar->flags() & ~Qt::ItemIsEditable);
            tabla->setItem(0, 2, eliminar);
            auto* cerrar = new QPushButton(QStringLiteral("Cerrar"), d);
            cerrar->setGeometry(600, 400, 90, 60);
        }
        return d;
    };
    const QStringList esperadas{QStringLiteral("barra barra con flechas"),
                                QStringLiteral("etiqueta «Nombre del cliente» sobre la caja caja"),
                                QStringLiteral("caja cantidad «"),
                                QStringLiteral("caja cifras (QLineEdit) de solo cifras abre el teclado de letras"),
                                QStringLiteral("caja tasa (QLineEdit) de número abre el teclado de letras"),
                                QStringLiteral("caja costo (QLineEdit) de número abre el teclado de letras"),
                                QStringLiteral("caja estrecha (QLineEdit) de 28x48 px"),
                                QStringLiteral("casilla opcion"),
                                QStringLiteral("blanco dibujado (TaskelButton)"),
                                QStringLiteral("blanco lupa (QLabel)"),
                                QStringLiteral("columna «Cantidad» de tabla pide el número en el teclado de letras"),
                                QStringLiteral("columna «Eliminar» de tabla abre una caja"),
                                QStringLiteral("sin botón para cerrar"),
                                QStringLiteral("texto «10110001» cortado en codigo"),
                                QStringLiteral("texto «$ 714.000,00» cortado en rejilla"),
                                QStringLiteral("calendario de fecha con flechas de 16x16")};
    for (const bool bien : {false, true}) {
        SCOPED_TRACE(bien ? "bien" : "mal");
        std::unique_ptr<QDialog> d(ventana(bien));
        d->show();
        QCoreApplication::processEvents();
        fallas.clear();
        revisar(QStringLiteral("Prueba"), d.get(), true);
        QStringList dichas;
        for (const Falla& falla : fallas)
            dichas << falla.detalle;
        for (const QString& esperada : esperadas) {
            const bool dicha = std::any_of(dichas.cbegin(), dichas.cend(),
                                           [&](const QString& t) { return t.startsWith(esperada); });
            EXPECT_EQ(dicha, !bien) << esperada.toStdString() << " en: " << dichas.join(" | ").toStdString();
        }
    }
    fallas.clear();
}

// The walk's eye for captions, on buttons whose fit is known.
TEST(RecorridoPantallasCaptions, ACaptionCutOnAButtonIsSeenAndOneThatFitsIsNot)
{
    QWidget ventana;
    const struct {
        bool tactil;
        QString texto;
        QSize tamano;
        bool cortado;
    } casos[] = {
        {true, "Trasladar toda la mesa", {130, 48}, false}, // wrapped on two lines
        {true, "Trasladar toda la mesa", {40, 48}, true},   // "Trasladar" wider than the button
        {true, "Uno Dos Tres Cuatro Cinco Seis", {60, 20}, true}, // more lines than the height
        {false, "Cantidad", {200, 30}, false},
        {false, "Cantidad", {40, 30}, true},
        {false, "Telefono cliente", {60, 30}, true},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.texto.toStdString() + " " + std::to_string(c.tamano.width()));
        QAbstractButton* b = c.tactil ? static_cast<QAbstractButton*>(new BotonTactil(&ventana))
                                      : static_cast<QAbstractButton*>(new QPushButton(&ventana));
        b->setText(c.texto);
        b->resize(c.tamano);
        EXPECT_EQ(captionCortado(b), c.cortado);
    }
}

INSTANCIAR_POR_MOTOR(RecorridoPantallas);

} // namespace
