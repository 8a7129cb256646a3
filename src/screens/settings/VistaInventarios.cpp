/*
 * Handles two grids that take turns on the page: the names of the inventory lists, edited in a
 * line edit, and the supplies, each assigned to a list with a picker. The list names go to the
 * TemaInventarios model on Enter, while a supply's choice is passed to asignar at once.
 * mostrarInsumos makes the switch by hiding the first frame and its button and showing the
 * supplies. In both grids the current row tells the later step which entry is being changed.
 */
#include "screens/settings/VistaInventarios.h"

#include "foundation/base/ModuleMsg.h"
#include "foundation/db/DatabaseError.h"
#include "settings/DAO_InventarioInsumo.h"
#include "settings/VariablesGlobales.h"
#include "settings/panel/TemaInventarios.h"
#include "ui/grid/FlexGrid.h"
#include "ui/grid/modTabla.h"

#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

VistaInventarios::VistaInventarios(QWidget* pagina, TemaInventarios& tema)
    : QObject(pagina), m_tema(tema), m_marco(pagina->findChild<QGroupBox*>(QStringLiteral("Frame1"))),
      m_listas(pagina->findChild<FlexGrid*>(QStringLiteral("msgTipoInv"))),
      m_editor(pagina->findChild<QLineEdit*>(QStringLiteral("TxtInventario"))),
      m_individual(pagina->findChild<QPushButton*>(QStringLiteral("Command2"))),
      m_insumos(pagina->findChild<FlexGrid*>(QStringLiteral("FlexInsumos"))),
      m_selector(pagina->findChild<QComboBox*>(QStringLiteral("CmboInv")))
{
    m_editor->hide();
    m_insumos->hide();
    m_selector->hide();
    m_editor->installEventFilter(this);
    connect(m_listas, &FlexGrid::Click, this, &VistaInventarios::editarLista);
    connect(m_individual, &QPushButton::clicked, this, &VistaInventarios::mostrarInsumos);
    connect(m_insumos, &FlexGrid::Click, this, [this] { pulsarInsumo(m_insumos->Row()); });
    // The picker does not move with the rows, so scrolling closes it instead of leaving it over
    // another supply.
    connect(m_insumos, &FlexGrid::Scroll, m_selector, &QWidget::hide);
    connect(m_selector, qOverload<int>(&QComboBox::activated), this, &VistaInventarios::elegir);
    mostrarListas();
}

void VistaInventarios::mostrarListas()
{
    m_listas->setCols(2);
    m_listas->setRows(TemaInventarios::kListas + 1);
    m_listas->setFixedRows(1);
    m_listas->setFixedCols(0);
    m_listas->setTextMatrix(0, 0, QStringLiteral("#"));
    m_listas->setTextMatrix(0, 1, QStringLiteral("Nombre lista inventario"));
    for (int n = 1; n <= TemaInventarios::kListas; ++n) {
        m_listas->setTextMatrix(n, 0, QString::number(n));
        m_listas->setTextMatrix(n, 1, m_tema.lista(n));
    }
    modTabla::FormatoGrid(*m_listas, 8);
    m_listas->setColWidth(0, 500);
    m_listas->setColWidth(1, 2500);
}

void VistaInventarios::editarLista()
{
    // Row 0 is the title row and has no list behind it; column 1 is the name, whichever column was
    // clicked.
    if (m_listas->Row() >= 1)
        modTabla::EditarCeldaTexto(*m_listas, *m_editor, m_listas->Row(), 1);
}

void VistaInventarios::mostrarInsumos()
{
    QList<DAO_InventarioInsumo::Insumo> insumos;
    // The supplies are read before a widget is touched, so a failed read leaves the list names and
    // the button on screen for another try.
    try {
        insumos = DAO_InventarioInsumo().insumosItem();
    } catch (const DatabaseError& e) {
        ModuleMsg::MensajeAdvertencia(e.text(), NombreEstablecimiento);
        return;
    }
    // The third column gets no title: it carries the supply's code, which elegir needs for the
    // assignment.
    m_insumos->setCols(3);
    m_insumos->setRows(insumos.size() + 1);
    m_insumos->setFixedRows(1);
    m_insumos->setFixedCols(0);
    m_insumos->setColWidth(0, 3000);
    m_insumos->setColWidth(1, 2000);
    m_insumos->setTextMatrix(0, 0, QStringLiteral("Insumo"));
    m_insumos->setTextMatrix(0, 1, QStringLiteral("Tipo Inventario"));
    for (int i = 0; i < insumos.size(); ++i) {
        m_insumos->setTextMatrix(i + 1, 0, insumos.at(i).nombre);
        m_insumos->setTextMatrix(i + 1, 1, QStringLiteral("Ninguno"));
        m_insumos->setTextMatrix(i + 1, 2, insumos.at(i).codigo);
        m_insumos->setRowHeight(i + 1, 480);
    }
    // Emptied first so that a second run does not repeat the options. Each entry keeps its list
    // number as item data beside the name shown.
    m_selector->clear();
    for (const auto& [nombre, numero] : m_tema.opcionesInventario())
        m_selector->addItem(nombre, numero);
    m_marco->hide();
    m_individual->hide();
    m_insumos->show();
}

void VistaInventarios::pulsarInsumo(int fila)
{
    if (fila < 1 || fila >= m_insumos->Rows())
        return;
    // elegir finds the supply through the current row, so it is set before the picker opens.
    m_insumos->setRow(fila);
    // Starts the picker on the cell's present value. Changing the text in code does not emit
    // activated, so this does not count as a choice.
    m_selector->setCurrentText(m_insumos->TextMatrix(fila, 1));
    modTabla::UbicarEnCelda(*m_insumos, *m_selector, fila, 1);
}

void VistaInventarios::elegir(int indice)
{
    const int fila = m_insumos->Row();
    m_selector->hide();
    // The index is negative when the picker has no entry, and row 0 is the title; neither is an
    // assignment.
    if (fila < 1 || fila >= m_insumos->Rows() || indice < 0)
        return;
    m_insumos->setTextMatrix(fila, 1, m_selector->itemText(indice));
    try {
        // The assignment uses the code from column 2 and the number from the item data; the names
        // serve for display alone.
        TemaInventarios::asignar(m_insumos->TextMatrix(fila, 2), m_selector->itemData(indice).toInt());
    } catch (const DatabaseError& e) {
        ModuleMsg::MensajeAdvertencia(e.text(), NombreEstablecimiento);
    }
}

bool VistaInventarios::eventFilter(QObject* objeto, QEvent* e)
{
    if (objeto == m_editor && e->type() == QEvent::KeyPress) {
        const int tecla = static_cast<QKeyEvent*>(e)->key();
        if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) {
            // The edited list is the current row, and row n is list n, so the row goes to setLista
            // without adjustment.
            const int fila = m_listas->Row();
            m_tema.setLista(fila, m_editor->text());
            m_listas->setTextMatrix(fila, 1, m_editor->text());
            m_editor->hide();
            // Consumes Enter once the name is stored; other keys reach the line edit as usual.
            return true;
        }
    }
    return QObject::eventFilter(objeto, e);
}
