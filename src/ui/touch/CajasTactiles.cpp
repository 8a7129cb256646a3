#include "ui/touch/CajasTactiles.h"

#include "foundation/base/ModuleMsg.h"
#include "foundation/base/ValoresNegocio.h"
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
#include <QIntValidator>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPersistentModelIndex>
#include <QPointer>

#include <algorithm>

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

// Takes the editor's text into its cell as Enter takes it.
void tomarCelda(QLineEdit* caja, QAbstractItemView* lista)
{
    QAbstractItemDelegate* delegado = lista->itemDelegateForIndex(lista->currentIndex());
    if (!delegado)
        return;
    emit delegado->commitData(caja);
    emit delegado->closeEditor(caja, QAbstractItemDelegate::SubmitModelCache);
}

// A cell's editor opens asking its text at once: the touch that opened it was the finger's, and the
// text given is taken into the cell as Enter takes it. The table may close the editor while the
// keyboard holds the focus; the text given then goes into the cell itself.
void atenderCelda(QLineEdit* caja, QAbstractItemView* vista)
{
    QPointer<QAbstractItemView> lista(vista);
    TextoTactil::vincular(caja, TextoTactil::rotulo(vista), [caja, lista] {
        if (lista)
            tomarCelda(caja, lista);
    });
    QTimer::singleShot(0, caja, [caja, lista] {
        if (!caja->isVisible() || !lista)
            return;
        // Only what is copied here is read once the keyboard closes: the editor, and this very
        // request, may be gone by then.
        const QPointer<QLineEdit> editor(caja);
        const QPointer<QAbstractItemView> tabla(lista);
        const QPersistentModelIndex celda(tabla->currentIndex());
        const QString actual = caja->text();
        const int largo = caja->maxLength();
        const QString dado =
            ModuleMsg::PedirTexto(TextoTactil::rotulo(tabla), NombreEstablecimiento, actual).left(largo);
        if (dado.isEmpty() || dado == actual || !tabla)
            return;
        if (editor) {
            editor->setText(dado);
            emit editor->textEdited(dado);
            tomarCelda(editor, tabla);
        } else if (celda.isValid()) {
            tabla->model()->setData(celda, dado);
        }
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
        !CajasTactiles::tecladoPropio(caja->window())) {
        QWidget* dueno = caja->parentWidget();
        if (dueno && (qobject_cast<TextValidador*>(dueno) || dueno->inherits("TextSearch")))
            alturaDedo(dueno);
        else if (!controlDueno(caja))
            alturaDedo(caja);
    }
    if (NumeroTactil::vinculada(caja) || TextoTactil::vinculada(caja) || CajasTactiles::tecladoPropio(caja->window()))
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
    // own grid keeps the heights it sets row by row.
    if (auto* tabla = qobject_cast<QTableView*>(caja); tabla && !(tabla->parentWidget() && tabla->parentWidget()->inherits("FlexGrid"))) {
        QHeaderView* filas = tabla->verticalHeader();
        filas->setMinimumSectionSize(std::max(filas->minimumSectionSize(), EstiloTactil::kFilaMinima));
        if (filas->defaultSectionSize() < EstiloTactil::kFilaMinima)
            filas->setDefaultSectionSize(EstiloTactil::kFilaMinima);
        return;
    }
    if (auto* lista = qobject_cast<QComboBox*>(caja)) {
        alturaDedo(lista);
        return;
    }
    if (auto* linea = qobject_cast<QLineEdit*>(caja))
        atenderLinea(linea);
    else if (auto* lineas = qobject_cast<QPlainTextEdit*>(caja);
             lineas && !TextoTactil::vinculada(lineas) && !tecladoPropio(lineas->window()))
        TextoTactil::vincular(lineas, TextoTactil::rotulo(lineas));
}

bool tecladoPropio(const QWidget* ventana)
{
    if (!ventana)
        return false;
    if (ventana->property("tecladoPropio").toBool())
        return true;
    for (const QWidget* teclas : ventana->findChildren<QWidget*>())
        if ((qobject_cast<const xcKeypad*>(teclas) || qobject_cast<const xcKeyboard*>(teclas)) && !teclas->isHidden())
            return true;
    return false;
}

} // namespace CajasTactiles
