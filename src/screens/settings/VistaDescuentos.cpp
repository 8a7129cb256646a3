/*
 * Connects the happy-hour controls of a page to TemaDescuentos, which holds the values and decides
 * what is valid. Clicks on the weekday grid open a picker or a text box over the cell, and the
 * choice goes to the model first and then to that one cell. Key and focus events of the boxes pass
 * through eventFilter, which handles Enter, refuses letters in the hours, shows the help labels
 * and checks the range. The visibility of the on/off button is kept in the model, so mostrar can
 * be called after a change and brings back the same state.
 */
#include "screens/settings/VistaDescuentos.h"

#include "foundation/base/ModuleMsg.h"
#include "foundation/base/NumeroTexto.h"
#include "foundation/db/DatabaseError.h"
#include "screens/settings/FiltroTeclaNumerica.h"
#include "screens/settings/RejillaCategorias.h"
#include "settings/DiaSemana.h"
#include "settings/VariablesGlobales.h"
#include "settings/panel/TemaDescuentos.h"
#include "ui/grid/FlexGrid.h"
#include "ui/grid/modTabla.h"
#include "ui/touch/NumeroTactil.h"

#include <QComboBox>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace
{

// Row n holds day n because row 0 is the title row, so the other methods use a grid row directly
// as a day number.
void encabezadoDias(FlexGrid& g)
{
    g.setCols(4);
    g.setRows(TemaDescuentos::kDias + 1);
    g.setFixedRows(1);
    g.setFixedCols(1);
    const char* const titulos[] = {"Día", "Hora Inicial", "Hora Final", "Descuento %"};
    for (int c = 0; c < 4; ++c)
        g.setTextMatrix(0, c, QString::fromUtf8(titulos[c]));
    for (int n = 1; n <= TemaDescuentos::kDias; ++n)
        g.setTextMatrix(n, 0, DiaSemana::nombre(n));
}

} // namespace

VistaDescuentos::VistaDescuentos(QWidget* pagina, TemaDescuentos& tema, std::function<void()> refrescarPanel)
    : QObject(pagina), m_tema(tema), m_refrescarPanel(std::move(refrescarPanel)),
      m_interruptor(pagina->findChild<QPushButton*>(QStringLiteral("chkHoraFeliz"))),
      m_desde(pagina->findChild<QLineEdit*>(QStringLiteral("TxtDesde"))),
      m_hasta(pagina->findChild<QLineEdit*>(QStringLiteral("TxtHasta"))),
      m_descuento(pagina->findChild<QLineEdit*>(QStringLiteral("TxtHFDcto"))),
      m_detalle(pagina->findChild<QPlainTextEdit*>(QStringLiteral("TxtDetalleHoraFeliz"))),
      m_contador(pagina->findChild<QLabel*>(QStringLiteral("LblCon"))),
      m_ayudaHora(pagina->findChild<QLabel*>(QStringLiteral("LblAy"))),
      m_ayudaDetalle(pagina->findChild<QLabel*>(QStringLiteral("LblAy1"))),
      m_dias(pagina->findChild<FlexGrid*>(QStringLiteral("msgHoraFelizDiaSemana"))),
      m_hora(pagina->findChild<QComboBox*>(QStringLiteral("cboHoraFeliz"))),
      m_editor(pagina->findChild<QLineEdit*>(QStringLiteral("txtHoraFelizTabla"))),
      m_categorias(pagina->findChild<FlexGrid*>(QStringLiteral("msgHoraFelizCategorias")))
{
    // The numeric filters first; this view's Enter rule, installed after them, runs before them.
    // The percentages take a decimal comma ("0,5"), the hours digits only.
    FiltroTeclaNumerica::instalar(m_descuento, NumeroTexto::ClaseNumero::Porcentaje);
    FiltroTeclaNumerica::instalar(m_editor, NumeroTexto::ClaseNumero::Porcentaje);
    // An hour is kept as its digits, as the range stores it ("08"), and is given on the keypad:
    // a touch screen has no keys, and the letters' keyboard would take any text.
    NumeroTactil::vincular(m_desde, QStringLiteral("Desde las"), {}, NumeroTexto::ClaseNumero::Clave);
    NumeroTactil::vincular(m_hasta, QStringLiteral("Hasta las"), {}, NumeroTexto::ClaseNumero::Clave);
    // Qt runs the filter installed last first, so eventFilter sees the keys of these boxes before
    // the numeric filters do.
    for (QObject* o : {static_cast<QObject*>(m_desde), static_cast<QObject*>(m_hasta),
                       static_cast<QObject*>(m_descuento), static_cast<QObject*>(m_detalle)})
        o->installEventFilter(this);
    m_editor->installEventFilter(this);
    connect(m_interruptor, &QPushButton::clicked, this, &VistaDescuentos::pulsarInterruptor);
    // textEdited fires for the user's typing but not for setText, so refilling the box from code
    // does not hide the button.
    connect(m_descuento, &QLineEdit::textEdited, this, [this] {
        m_tema.setInterruptorVisible(false);
        mostrar();
    });
    connect(m_detalle, &QPlainTextEdit::textChanged, this, [this] {
        // The panel's own binding of the box may run after this one: the count reads the box.
        m_tema.escribir(m_detalle->objectName(), m_detalle->toPlainText());
        m_tema.setInterruptorVisible(true);
        m_interruptor->setVisible(true);
        m_contador->setText(m_tema.contadorDetalle());
    });
    // The click passes the cell under the mouse, while elegirHora and confirmarDescuento later
    // read the grid's current cell; the two must agree by then.
    connect(m_dias, &FlexGrid::Click, this, [this] { pulsarDia(m_dias->MouseRow(), m_dias->MouseCol()); });
    // activated comes from a choice by the user, not from changing the index in code, so filling
    // the picker writes nothing to the model.
    connect(m_hora, qOverload<int>(&QComboBox::activated), this, &VistaDescuentos::elegirHora);
    connect(m_categorias, &FlexGrid::Click, this, [this] { pulsarCategoria(m_categorias->MouseRow()); });
    mostrarDias();
    mostrarCategorias();
    mostrar();
}

// Reads the button and the counter back from the model. The two grids are not refilled here; their
// handlers update the changed cell themselves.
void VistaDescuentos::mostrar()
{
    m_interruptor->setText(m_tema.textoInterruptor());
    m_interruptor->setVisible(m_tema.interruptorVisible());
    m_contador->setText(m_tema.contadorDetalle());
}

void VistaDescuentos::mostrarDias()
{
    encabezadoDias(*m_dias);
    for (int n = 1; n <= TemaDescuentos::kDias; ++n) {
        const TemaDescuentos::Dia& d = m_tema.dia(n);
        m_dias->setTextMatrix(n, 1, d.desde);
        m_dias->setTextMatrix(n, 2, d.hasta);
        m_dias->setTextMatrix(n, 3, d.descuento);
        m_dias->setRowHeight(n, 480);
    }
    modTabla::FormatoGrid(*m_dias, 8);
    // Set after FormatoGrid, like the widths below, so that these values are the ones that stand.
    m_dias->setSelectionMode(FlexGrid::SeleccionLibre);
    m_dias->setColWidth(0, 1300);
    m_dias->setColWidth(1, 800);
    m_dias->setColWidth(2, 800);
    m_dias->setColWidth(3, 1100);
}

// The leading :: in the call picks the free function; without it the name would find this member,
// which takes no arguments.
void VistaDescuentos::mostrarCategorias()
{
    ::mostrarCategorias(*m_categorias, m_tema.categorias(), 0, FlexGrid::SeleccionPorFila);
}

// A database error is told and the method goes on, so the panel and the button show what the model
// holds after a failure as well.
void VistaDescuentos::pulsarInterruptor()
{
    try {
        m_tema.pulsarInterruptor();
    } catch (const DatabaseError& e) {
        ModuleMsg::MensajeAdvertencia(e.text(), NombreEstablecimiento);
    }
    // Calling an empty std::function would throw, so the callback may be left out.
    if (m_refrescarPanel)
        m_refrescarPanel();
    mostrar();
}

// Both editors are hidden before the cell is checked, so a click on a title or a day name closes
// an open one without writing its text. Columns 1 and 2 get the hour picker, column 3 the discount
// box.
void VistaDescuentos::pulsarDia(int fila, int columna)
{
    m_hora->hide();
    m_editor->hide();
    if (fila < 1 || fila > TemaDescuentos::kDias || columna < 1 || columna > 3)
        return;
    if (columna == 3) {
        modTabla::EditarCeldaTexto(*m_dias, *m_editor, fila, columna);
        m_editor->setFocus();
    } else {
        modTabla::EditarCeldaCombo(*m_dias, *m_hora, fila, columna);
    }
}

void VistaDescuentos::confirmarDescuento()
{
    const int fila = m_dias->Row();
    const bool tomado = m_tema.fijarDescuentoDia(fila, m_editor->text());
    // The cell is filled from the model and not from the box, so it shows the value the model
    // kept, whether the text was taken or refused.
    m_dias->setTextMatrix(fila, 3, m_tema.dia(fila).descuento);
    // A refused discount was told; the box stays open for the correction.
    if (!tomado) {
        m_editor->setFocus();
        return;
    }
    m_editor->hide();
}

void VistaDescuentos::elegirHora(int indice)
{
    const int fila = m_dias->Row();
    const int columna = m_dias->Col();
    m_hora->hide();
    // Only the row is checked: the column relies on pulsarDia opening the picker over columns 1
    // and 2 alone.
    if (indice < 0 || fila < 1 || fila > TemaDescuentos::kDias)
        return;
    m_tema.setHoraDia(fila, columna, m_hora->itemText(indice));
    m_dias->setTextMatrix(fila, columna, m_hora->itemText(indice));
}

void VistaDescuentos::pulsarCategoria(int fila)
{
    // Grid rows count from 1 and the list from 0, so row 3 is category 2; the last valid row
    // equals the list's size.
    if (fila < 1 || fila > m_tema.categorias().size())
        return;
    m_tema.alternarCategoria(fila - 1);
    // The mark is read back after the toggle, so the cell follows the model instead of keeping a
    // state of its own.
    m_categorias->setTextMatrix(fila, 1, m_tema.categorias().at(fila - 1).marcada ? QStringLiteral("X") : QString());
}

// Digits and Backspace pass, Enter is swallowed; any other character is refused with a message
// and empties the box. Moving and editing keys pass as usual.
bool VistaDescuentos::teclaHora(QLineEdit* caja, QEvent* e)
{
    auto* tecla = static_cast<QKeyEvent*>(e);
    if (tecla->key() == Qt::Key_Return || tecla->key() == Qt::Key_Enter)
        return true;
    const QString texto = tecla->text();
    // An arrow key has no text and Backspace gives a control character, so both return false and
    // go on to the box. An "a" is printable and not a valid hour key, so it falls through to the
    // message.
    if (texto.isEmpty() || !texto.at(0).isPrint() || TemaDescuentos::teclaHoraValida(texto.at(0)))
        return false;
    ModuleMsg::MensajeSimple(TemaDescuentos::mensajeSoloNumeros(), NombreEstablecimiento, IconoMensaje::Ninguno);
    // The whole box is emptied, not just the refused character: "08" followed by "x" leaves
    // nothing.
    caja->clear();
    return true;
}

bool VistaDescuentos::eventFilter(QObject* objeto, QEvent* e)
{
    const bool esHora = objeto == m_desde || objeto == m_hasta;
    if (e->type() == QEvent::KeyPress) {
        if (esHora)
            return teclaHora(static_cast<QLineEdit*>(objeto), e);
        if (objeto == m_descuento) {
            const int tecla = static_cast<QKeyEvent*>(e)->key();
            // Enter is consumed here; other keys return false and go on to the numeric filter
            // installed earlier.
            return tecla == Qt::Key_Return || tecla == Qt::Key_Enter;
        }
        if (objeto == m_editor) {
            const int tecla = static_cast<QKeyEvent*>(e)->key();
            // Enter over text that is not a number confirms nothing: the event goes on and the
            // editor stays open.
            if ((tecla == Qt::Key_Return || tecla == Qt::Key_Enter) && NumeroTexto::esNumero(m_editor->text())) {
                confirmarDescuento();
                return true;
            }
        }
    } else if (e->type() == QEvent::FocusIn) {
        if (esHora) {
            m_ayudaHora->show();
            // The model is told as well as the widget, otherwise the next mostrar would show the
            // button again.
            m_tema.setInterruptorVisible(false);
            m_interruptor->hide();
        } else if (objeto == m_detalle) {
            m_ayudaDetalle->show();
        }
    } else if (e->type() == QEvent::FocusOut) {
        // Only leaving the box for another control checks the range: not a message box taking the
        // focus, nor the panel closing (its topics may be gone by then).
        const bool aOtroControl = static_cast<QFocusEvent*>(e)->reason() != Qt::ActiveWindowFocusReason &&
                                  static_cast<QFocusEvent*>(e)->reason() != Qt::PopupFocusReason;
        if (esHora) {
            m_ayudaHora->hide();
            // aOtroControl is tested first so that the model is not touched when the focus leaves
            // for another reason. The check only informs: the focus change still goes through.
            if (aOtroControl && m_tema.rangoInvertido())
                ModuleMsg::MensajeSimple(TemaDescuentos::mensajeRangoInvertido(), NombreEstablecimiento,
                                         IconoMensaje::Ninguno);
        } else if (objeto == m_detalle) {
            m_ayudaDetalle->hide();
        }
    }
    // Focus events always continue from here, because the boxes need them for their own cursor and
    // selection handling.
    return QObject::eventFilter(objeto, e);
}
