/*
 * Shows the concepts of TemaCortesias in a two-column grid and lets one line edit, laid over a
 * cell, change them. A click runs editar, which puts the box over column 1 of the current row;
 * Enter reaches eventFilter, which writes the text to the model and to the cell. The grid's
 * current row links the two steps, since it is read again when Enter arrives.
 */
#include "screens/settings/VistaCortesias.h"

#include "settings/panel/TemaCortesias.h"
#include "ui/grid/FlexGrid.h"
#include "ui/grid/modTabla.h"

#include <QKeyEvent>
#include <QLineEdit>

VistaCortesias::VistaCortesias(QWidget* pagina, TemaCortesias& tema)
    : QObject(pagina), m_tema(tema), m_rejilla(pagina->findChild<FlexGrid*>(QStringLiteral("msgCortesias"))),
      m_editor(pagina->findChild<QLineEdit*>(QStringLiteral("txtConceptoCortesia")))
{
    m_editor->hide();
    m_editor->installEventFilter(this);
    connect(m_rejilla, &FlexGrid::Click, this, &VistaCortesias::editar);
    mostrar();
}

void VistaCortesias::mostrar()
{
    m_rejilla->setCols(2);
    m_rejilla->setRows(TemaCortesias::kConceptos + 1);
    m_rejilla->setFixedRows(1);
    m_rejilla->setFixedCols(0);
    m_rejilla->setTextMatrix(0, 0, QString::fromUtf8("N°"));
    m_rejilla->setTextMatrix(0, 1, QStringLiteral("Concepto"));
    for (int fila = 1; fila <= TemaCortesias::kConceptos; ++fila) {
        const QString concepto = m_tema.concepto(fila);
        // An empty concept leaves its number blank too: "A", "", "B" gives 1, blank, 3 in this
        // column.
        m_rejilla->setTextMatrix(fila, 0, concepto.isEmpty() ? QString() : QString::number(fila));
        m_rejilla->setTextMatrix(fila, 1, concepto);
    }
    modTabla::FormatoGrid(*m_rejilla, 8);
    m_rejilla->setColWidth(0, 500);
    m_rejilla->setColWidth(1, 2500);
}

void VistaCortesias::editar()
{
    // Row 0 holds the titles, which are not concepts.
    if (m_rejilla->Row() < 1)
        return;
    modTabla::EditarCeldaTexto(*m_rejilla, *m_editor, m_rejilla->Row(), 1);
}

bool VistaCortesias::eventFilter(QObject* objeto, QEvent* e)
{
    if (objeto == m_editor && e->type() == QEvent::KeyPress) {
        const int tecla = static_cast<QKeyEvent*>(e)->key();
        if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) {
            const int fila = m_rejilla->Row();
            m_tema.setConcepto(fila, m_editor->text());
            m_rejilla->setTextMatrix(fila, 1, m_editor->text());
            m_editor->hide();
            // The key ends here, so the line edit does not process Enter itself.
            return true;
        }
    }
    return QObject::eventFilter(objeto, e);
}
