/*
 * Lists the preparation areas of TemaImpresoras with two printers each and lets a single combo
 * box, moved over the clicked cell, change them. pulsar makes the clicked cell the current one,
 * and elegir reads it back to know which area and printer the choice is for. reiniciar has the
 * model rebuild its list and then refills the grid.
 */
#include "screens/settings/VistaImpresoras.h"

#include "foundation/base/ModuleMsg.h"
#include "foundation/db/DatabaseError.h"
#include "settings/VariablesGlobales.h"
#include "settings/panel/TemaImpresoras.h"
#include "ui/grid/FlexGrid.h"
#include "ui/grid/modTabla.h"

#include <QApplication>
#include <QComboBox>
#include <QPushButton>

VistaImpresoras::VistaImpresoras(QWidget* pagina, TemaImpresoras& tema)
    : QObject(pagina), m_tema(tema),
      m_grid(pagina->findChild<FlexGrid*>(QStringLiteral("TablaAsignacionImpresoras"))),
      m_selector(pagina->findChild<QComboBox*>(QStringLiteral("cboImpres"))),
      m_reiniciar(pagina->findChild<QPushButton*>(QStringLiteral("btnReiniciarImpresoras")))
{
    connect(m_grid, &FlexGrid::Click, this, [this] { pulsar(m_grid->MouseRow(), m_grid->MouseCol()); });
    // The picker is a separate widget laid over a cell, so it is hidden when the rows move beneath
    // it.
    connect(m_grid, &FlexGrid::Scroll, m_selector, &QWidget::hide);
    connect(m_selector, qOverload<int>(&QComboBox::activated), this, &VistaImpresoras::elegir);
    connect(m_reiniciar, &QPushButton::clicked, this, &VistaImpresoras::reiniciar);
    mostrar();
}

void VistaImpresoras::mostrar()
{
    // The rows are about to be replaced, so a picker left open could end up over another area.
    m_selector->hide();
    const auto& areas = m_tema.areas();
    m_grid->setCols(3);
    m_grid->setRows(areas.size() + 1);
    m_grid->setFixedRows(1);
    m_grid->setFixedCols(0);
    m_grid->setTextMatrix(0, 0, QStringLiteral("Sus categorias"));
    m_grid->setTextMatrix(0, 1, QStringLiteral("Impresora primaria"));
    m_grid->setTextMatrix(0, 2, QStringLiteral("Impresora secundaria"));
    for (int i = 0; i < areas.size(); ++i) {
        m_grid->setTextMatrix(i + 1, 0, areas.at(i).area);
        m_grid->setTextMatrix(i + 1, 1, areas.at(i).primaria);
        m_grid->setTextMatrix(i + 1, 2, areas.at(i).secundaria);
        m_grid->setRowHeight(i + 1, 480);
    }
    modTabla::FormatoGrid(*m_grid, 8);
    m_grid->setColWidth(0, 2500);
    m_grid->setColWidth(1, 2000);
    m_grid->setColWidth(2, 2000);
}

void VistaImpresoras::pulsar(int fila, int columna)
{
    if (fila < 1 || fila >= m_grid->Rows() || (columna != 1 && columna != 2)) {
        m_selector->hide();
        return;
    }
    // elegir has no cell argument and depends on this row and column.
    m_grid->setRow(fila);
    m_grid->setCol(columna);
    modTabla::EditarCeldaCombo(*m_grid, *m_selector, fila, columna);
}

void VistaImpresoras::elegir(int indice)
{
    const int fila = m_grid->Row();
    const int columna = m_grid->Col();
    m_selector->hide();
    // With two areas Rows() is 3, so rows 1 and 2 pass; column 0 is the area's name and takes no
    // printer.
    if (indice < 0 || fila < 1 || fila >= m_grid->Rows() || (columna != 1 && columna != 2))
        return;
    const QString impresora = m_selector->itemText(indice);
    m_tema.elegirImpresora(fila, columna, impresora);
    m_grid->setTextMatrix(fila, columna, impresora);
}

void VistaImpresoras::reiniciar()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    try {
        m_tema.reiniciarLista();
    } catch (const DatabaseError& e) {
        // Override cursors stack, so each exit restores exactly once. Here it happens before the
        // message, which would otherwise appear under the wait cursor; the grid keeps its rows.
        QApplication::restoreOverrideCursor();
        ModuleMsg::MensajeAdvertencia(e.text(), NombreEstablecimiento);
        return;
    }
    QApplication::restoreOverrideCursor();
    mostrar();
}
