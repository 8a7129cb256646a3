/*
 * Lists side dishes in a table and lets a touch flip whether each is blocked. The constructor
 * loads the model once and makes one table row for each model row in the same order, so a single
 * index serves both. Toggles go to m_modelo first and pintarFila then redraws the row from it;
 * grabar has the model store them.
 */
#include "screens/catalogue/frmBloquearAdicionales.h"

#include "foundation/base/ModuleMsg.h"
#include "foundation/db/DatabaseError.h"
#include "settings/VariablesGlobales.h"
#include "ui/drawing/Twips.h"
#include "ui/touch/BtnGeneral.h"
#include "ui/touch/EstiloTactil.h"

#include <QHeaderView>
#include <QTableWidget>

frmBloquearAdicionales::frmBloquearAdicionales(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmBloquearAdicionales"));
    setWindowTitle(QStringLiteral("Bloquear Adicionales"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    EstiloTactil::iconoPrincipal(this);
    EstiloTactil::fondo(this, Qt::white);
    setFixedSize(Twips::tamano(7860, 7575));

    msgAdicionales = new QTableWidget(0, 3, this);
    msgAdicionales->setObjectName(QStringLiteral("msgAdicionales"));
    msgAdicionales->setGeometry(Twips::rect(120, 120, 7575, 6255));
    msgAdicionales->setHorizontalHeaderLabels(
        {QStringLiteral("Codigo"), QStringLiteral("Nombre"), QStringLiteral("Bloqueado")});
    msgAdicionales->verticalHeader()->setVisible(false);
    msgAdicionales->verticalHeader()->setDefaultSectionSize(36);
    // Cells cannot be typed in or selected: a touch only toggles, and no selection colour covers
    // the red of a blocked row.
    msgAdicionales->setEditTriggers(QAbstractItemView::NoEditTriggers);
    msgAdicionales->setSelectionMode(QAbstractItemView::NoSelection);
    msgAdicionales->setFont(QFont(QStringLiteral("Arial"), 11));
    msgAdicionales->setColumnWidth(1, Twips::aPixeles(4500));
    msgAdicionales->horizontalHeader()->setStretchLastSection(true);
    cmdGrabar = new BtnGeneral(BtnGeneral::Guardar, QStringLiteral("Grabar"), this);
    cmdGrabar->setObjectName(QStringLiteral("cmdGrabar"));
    cmdGrabar->move(Twips::aPixeles(4440), Twips::aPixeles(6600));
    cmdCerrar = new BtnGeneral(BtnGeneral::Cerrar, QStringLiteral("Cerrar"), this);
    cmdCerrar->setObjectName(QStringLiteral("cmdCerrar"));
    cmdCerrar->move(Twips::aPixeles(6120), Twips::aPixeles(6600));

    // The column is ignored, so a touch on any cell of the row toggles it.
    connect(msgAdicionales, &QTableWidget::cellClicked, this, [this](int fila, int) { alternar(fila); });
    connect(cmdGrabar, &BtnGeneral::Click, this, &frmBloquearAdicionales::grabar);
    connect(cmdCerrar, &BtnGeneral::Click, this, &QWidget::close);

    // A failed load is reported and the window still opens, with whatever rows the model holds.
    try {
        m_modelo.cargar();
    } catch (const DatabaseError& e) {
        ModuleMsg::MensajeSimple(e.text(), NombreEstablecimiento, IconoMensaje::Critico);
    }
    msgAdicionales->setRowCount(static_cast<int>(m_modelo.filas().size()));
    for (int r = 0; r < m_modelo.filas().size(); ++r) {
        const auto& f = m_modelo.filas()[r];
        msgAdicionales->setItem(r, 0, new QTableWidgetItem(f.codigo));
        msgAdicionales->setItem(r, 1, new QTableWidgetItem(f.nombre));
        // The third item is created empty and pintarFila gives it its text. All three items must
        // exist before that call, since item() returns null for a cell without one.
        msgAdicionales->setItem(r, 2, new QTableWidgetItem());
        pintarFila(r);
    }
}

// Needs a valid row whose three items are already set; it reads the state from the model, not from
// the table.
void frmBloquearAdicionales::pintarFila(int fila)
{
    const bool bloqueado = m_modelo.filas().at(fila).bloqueado;
    msgAdicionales->item(fila, 2)->setText(bloqueado ? QStringLiteral("Si") : QStringLiteral("No"));
    for (int c = 0; c < 3; ++c)
        msgAdicionales->item(fila, c)->setBackground(bloqueado ? QColor(255, 0, 0) : QColor(255, 255, 255));
}

void frmBloquearAdicionales::alternar(int fila)
{
    // Guards the model access for callers other than the grid, as the method is public.
    if (fila < 0 || fila >= m_modelo.filas().size())
        return;
    m_modelo.alternar(fila);
    pintarFila(fila);
}

void frmBloquearAdicionales::grabar()
{
    try {
        m_modelo.grabar();
    } catch (const DatabaseError& e) {
        ModuleMsg::MensajeSimple(QStringLiteral("No se pudieron grabar los adicionales: ") + e.text(),
                                 NombreEstablecimiento, IconoMensaje::Critico);
        // After a failed save the window stays open with the toggles still in the model, so the
        // user can try again.
        return;
    }
    close();
}
