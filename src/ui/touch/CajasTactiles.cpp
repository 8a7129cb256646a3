#include "ui/touch/CajasTactiles.h"

#include "ui/touch/EstiloTactil.h"
#include "ui/touch/NumeroTactil.h"
#include "ui/touch/TextValidador.h"
#include "ui/touch/TextoTactil.h"
#include "ui/touch/xcKeyboard.h"
#include "ui/touch/xcKeypad.h"

#include <QAbstractItemDelegate>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QTableView>
#include <QTimer>
#include <QDateTimeEdit>
#include <QDoubleValidator>
#include <QEvent>
#include <QFocusEvent>
#include <QIntValidator>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPointer>

#include <algorithm>
#include <memory>
#include <optional>

namespace
{

class AlMostrar : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* objeto, QEvent* e) override
    {
        if (e->type() == QEvent::Show && objeto->isWidgetType())
            CajasTactiles::atender(static_cast<QWidget*>(objeto));
        return false;
    }
};

// The control the line belongs to (a list, a date box), or nullptr for a box of its own.
QWidget* controlDueno(const QLineEdit* caja)
{
    for (QWidget* p = caja->parentWidget(); p && !p->isWindow(); p = p->parentWidget())
        if (qobject_cast<QComboBox*>(p) || qobject_cast<QAbstractSpinBox*>(p))
            return p;
    return nullptr;
}

// The list or table a box edits a cell of, laid over the cell by the list itself; nullptr for any other box.
QAbstractItemView* celdaDe(const QWidget* caja)
{
    const QWidget* area = caja->parentWidget();
    auto* vista = area ? qobject_cast<QAbstractItemView*>(area->parentWidget()) : nullptr;
    return vista && vista->viewport() == area ? vista : nullptr;
}

// A cell's editor stays open while its keypad or keyboard has the focus: the list closes an editor
// whose focus goes to another window, and what the keys write would then have no editor to go to.
// Moving within the cell's own window (a touch on another cell) still closes it.
class CeldaAbierta : public QObject
{
public:
    explicit CeldaAbierta(QWidget* caja) : QObject(caja), m_caja(caja) {}

protected:
    bool eventFilter(QObject* objeto, QEvent* e) override
    {
        if (objeto != m_caja || e->type() != QEvent::FocusOut)
            return false;
        const auto razon = static_cast<QFocusEvent*>(e)->reason();
        const QWidget* foco = QApplication::focusWidget();
        return razon == Qt::ActiveWindowFocusReason || razon == Qt::PopupFocusReason ||
               (foco && foco->window() != m_caja->window());
    }

private:
    QWidget* const m_caja;
};

// The cell an editor was laid over as it opened: the cell under its top left corner.
QPersistentModelIndex celdaBajo(const QWidget* caja, const QAbstractItemView* vista)
{
    const QModelIndex actual = vista->currentIndex();
    const QPoint esquina = caja->geometry().topLeft() + QPoint(1, 1);
    if (actual.isValid() && vista->visualRect(actual).contains(esquina))
        return actual;
    return vista->indexAt(esquina);
}

// A cell's editor opens asking its value at once: the touch that opened it was the finger's. A
// column declared to hold a kind of number asks on the keypad, any other on the keyboard; the
// question is the column's title. The value given goes into the cell the editor opened on, through
// the list's own delegate, and the editor closes as Enter closes it.
void atenderCelda(QLineEdit* caja, QAbstractItemView* vista)
{
    const QPersistentModelIndex celda = celdaBajo(caja, vista);
    if (!celda.isValid())
        return;
    QPointer<QAbstractItemView> lista(vista);
    const auto tomar = [caja, lista, celda] {
        if (!lista || !celda.isValid() || celda.model() != lista->model())
            return;
        QAbstractItemDelegate* delegado = lista->itemDelegateForIndex(celda);
        if (!delegado)
            return;
        delegado->setModelData(caja, lista->model(), celda);
        if (caja->isVisible()) // still the list's open editor
            emit delegado->closeEditor(caja, QAbstractItemDelegate::SubmitModelCache);
    };
    caja->installEventFilter(new CeldaAbierta(caja));
    QString pregunta = lista->model()->headerData(celda.column(), Qt::Horizontal).toString();
    if (pregunta.trimmed().isEmpty())
        pregunta = TextoTactil::rotulo(vista);
    const std::optional<NumeroTactil::Clase> numero = NumeroTactil::claseColumna(vista, celda.column());
    if (numero)
        NumeroTactil::vincular(caja, pregunta, tomar, *numero);
    else
        TextoTactil::vincular(caja, pregunta, tomar);
    QTimer::singleShot(0, caja, [caja, numero] {
        if (!caja->isVisible())
            return;
        if (numero)
            NumeroTactil::pedir(caja);
        else
            TextoTactil::pedir(caja);
    });
}

// A finger has no double click: one touch on a cell the user may edit opens its editor, when the
// screen lets its cells be edited at all. The cell is the one pressed, still there once every other
// answer to the touch ran (a touch may remove the row it landed on).
void editarAlTocar(QAbstractItemView* vista)
{
    if (vista->property("editaAlTocar").toBool())
        return;
    vista->setProperty("editaAlTocar", true);
    auto tocada = std::make_shared<QPersistentModelIndex>();
    QObject::connect(vista, &QAbstractItemView::pressed, vista, [tocada](const QModelIndex& i) { *tocada = i; });
    QObject::connect(vista, &QAbstractItemView::clicked, vista, [vista, tocada](const QModelIndex& i) {
        const QPersistentModelIndex celda = *tocada;
        *tocada = QPersistentModelIndex();
        if (celda.isValid() && celda == i && (celda.flags() & Qt::ItemIsEditable) &&
            (vista->editTriggers() & QAbstractItemView::DoubleClicked))
            vista->edit(celda);
    });
}

// A box a finger touches is as tall as a key, however its screen placed it: the program's input box
// or search box grows as a whole, any other box by itself.
void alturaDedo(QWidget* control)
{
    if (control->minimumHeight() >= EstiloTactil::kLadoMinimo)
        return;
    if (control->maximumHeight() < EstiloTactil::kLadoMinimo)
        control->setMaximumHeight(EstiloTactil::kLadoMinimo);
    control->setMinimumHeight(EstiloTactil::kLadoMinimo);
}

void atenderLinea(QLineEdit* caja)
{
    if (!caja->isReadOnly() && caja->width() > 4 && !celdaDe(caja) && !caja->property("cajaDeCelda").toBool() &&
        !CajasTactiles::tecladoPropio(caja)) {
        QWidget* dueno = caja->parentWidget();
        if (dueno && (qobject_cast<TextValidador*>(dueno) || dueno->inherits("TextSearch")))
            alturaDedo(dueno);
        else if (!controlDueno(caja))
            alturaDedo(caja);
    }
    if (NumeroTactil::vinculada(caja) || TextoTactil::vinculada(caja) || CajasTactiles::tecladoPropio(caja))
        return;
    if (QAbstractItemView* vista = celdaDe(caja); vista && !(vista->parentWidget() && vista->parentWidget()->inherits("FlexGrid"))) {
        atenderCelda(caja, vista);
        return;
    }
    if (QWidget* dueno = controlDueno(caja)) {
        const auto* lista = qobject_cast<QComboBox*>(dueno);
        // A date box chooses on its calendar; a list that is not editable chooses among its rows.
        if (lista && lista->isEditable() && lista->lineEdit() == caja)
            TextoTactil::vincular(caja, TextoTactil::rotulo(lista));
        return;
    }
    const QValidator* validador = caja->validator();
    if (NumeroTactil::declarada(caja))
        NumeroTactil::vincular(caja, TextoTactil::rotulo(caja), {}, NumeroTactil::clase(caja));
    else if (qobject_cast<const QIntValidator*>(validador))
        NumeroTactil::vincular(caja, TextoTactil::rotulo(caja), {}, NumeroTactil::Clase::Entero);
    else if (qobject_cast<const QDoubleValidator*>(validador))
        NumeroTactil::vincular(caja, TextoTactil::rotulo(caja), {}, NumeroTactil::Clase::Cantidad);
    else
        TextoTactil::vincular(caja, TextoTactil::rotulo(caja));
}

} // namespace

namespace CajasTactiles
{

void instalar()
{
    static AlMostrar* filtro = nullptr;
    if (filtro)
        return;
    filtro = new AlMostrar(qApp);
    qApp->installEventFilter(filtro);
}

void atender(QWidget* caja)
{
    // The rows of a table are touched like keys, however tall the screen drew them; the program's
    // own grid keeps the heights it sets row by row, and edits its cells with boxes of its own. A
    // list dropped from a box (a list's rows, a search's) only chooses.
    if (auto* vista = qobject_cast<QAbstractItemView*>(caja)) {
        if ((vista->parentWidget() && vista->parentWidget()->inherits("FlexGrid")) || qobject_cast<QHeaderView*>(vista) ||
            vista->window()->windowType() == Qt::Popup)
            return;
        if (auto* tabla = qobject_cast<QTableView*>(vista)) {
            // A grid's line takes the last pixel of each row: the row is one taller so that the
            // cell drawn between the lines is a key's height.
            const int alto = EstiloTactil::kFilaMinima + (tabla->showGrid() ? 1 : 0);
            QHeaderView* filas = tabla->verticalHeader();
            filas->setMinimumSectionSize(std::max(filas->minimumSectionSize(), alto));
            if (filas->defaultSectionSize() < alto)
                filas->setDefaultSectionSize(alto);
        }
        editarAlTocar(vista);
        return;
    }
    if (auto* lista = qobject_cast<QComboBox*>(caja)) {
        alturaDedo(lista);
        return;
    }
    if (auto* linea = qobject_cast<QLineEdit*>(caja))
        atenderLinea(linea);
    else if (auto* lineas = qobject_cast<QPlainTextEdit*>(caja);
             lineas && !TextoTactil::vinculada(lineas) && !tecladoPropio(lineas))
        TextoTactil::vincular(lineas, TextoTactil::rotulo(lineas));
}

QWidget* pantallaDe(const QWidget* control)
{
    auto* w = const_cast<QWidget*>(control);
    for (; w && !w->isWindow(); w = w->parentWidget())
        if (qobject_cast<QMdiSubWindow*>(w))
            return w;
    return w;
}

bool tecladoPropio(const QWidget* control)
{
    const QWidget* pantalla = pantallaDe(control);
    if (!pantalla)
        return false;
    for (const QWidget* w = control; w; w = w == pantalla ? nullptr : w->parentWidget())
        if (w->property("tecladoPropio").toBool())
            return true;
    for (const QWidget* teclas : pantalla->findChildren<QWidget*>())
        if ((qobject_cast<const xcKeypad*>(teclas) || qobject_cast<const xcKeyboard*>(teclas)) && !teclas->isHidden())
            return true;
    return false;
}

} // namespace CajasTactiles
