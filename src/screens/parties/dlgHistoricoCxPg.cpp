/*
 * Lets the user pick a party and two dates and lists the matching rows in a grid. The party and
 * the dates reach m_modelo separately: elegirTercero hands it the chosen row, and Buscar later
 * passes it the two dates alone. A party is thus expected to be chosen before searching; text
 * merely typed in the name box is not passed to the query here.
 */
#include "screens/parties/dlgHistoricoCxPg.h"

#include "foundation/db/DatabaseError.h"
#include "parties/panel/ReglasTercero.h"
#include "screens/parties/ControlesTercero.h"
#include "ui/drawing/Twips.h"
#include "ui/grid/FlexGridReport.h"
#include "ui/grid/TextSearch.h"
#include "ui/touch/BtnGeneral.h"
#include "ui/touch/SelectorFecha.h"

#include <QDateEdit>

using namespace ControlesTercero;

dlgHistoricoCxPg::dlgHistoricoCxPg(QWidget* parent) : QWidget(parent)
{
    prepararVentana(*this, QStringLiteral("dlgHistoricoCxPg"), QStringLiteral("Historico cuentas cerradas"));

    // Placed from the bottom up, so that the search box's list drops over the grid.
    fgrHistorico = new FlexGridReport(this);
    fgrHistorico->setObjectName(QStringLiteral("fgrHistorico"));
    fgrHistorico->setFiltro(false);
    colocar(fgrHistorico, 240, 1260, 12720, 7200);
    cmdCerrar = new BtnGeneral(BtnGeneral::Cerrar, QStringLiteral("Cerrar"), this);
    cmdCerrar->setObjectName(QStringLiteral("cmdCerrar"));
    colocar(cmdCerrar, 11385, 8640, 1575, 855);

    etiqueta(this, QStringLiteral("Fecha Inicial"), 6360, 120, 2200);
    // Both pickers start on the business date, so an untouched range covers that one day.
    dtpFechaInicial = crearSelectorFecha(this, QStringLiteral("dtpFechaInicial"), FechaNegocio());
    colocar(dtpFechaInicial, 6360, 420, 2200, kAltoCaja);
    etiqueta(this, QStringLiteral("Fecha Final"), 8680, 120, 2200);
    dtpFechaFinal = crearSelectorFecha(this, QStringLiteral("dtpFechaFinal"), FechaNegocio());
    colocar(dtpFechaFinal, 8680, 420, 2200, kAltoCaja);
    cmdConsultar = new BtnGeneral(BtnGeneral::Consulta, QStringLiteral("Buscar"), this);
    cmdConsultar->setObjectName(QStringLiteral("cmdConsultar"));
    colocar(cmdConsultar, 11385, 120, 1575, 855);

    etiqueta(this, QStringLiteral("Nombre Tercero"), 240, 120, 5800);
    txtNombreTercero = new TextSearch(this);
    txtNombreTercero->setObjectName(QStringLiteral("txtNombreTercero"));
    txtNombreTercero->setCaption(QStringLiteral("Nombre Tercero"));
    colocar(txtNombreTercero, 240, 420, 5800, kAltoCaja);
    busquedaCuentaTercero(txtNombreTercero);

    connect(txtNombreTercero, &TextSearch::SelectOption, this,
            [this](const QStringList& valores) { elegirTercero(valores); });
    connect(cmdConsultar, &BtnGeneral::Click, this, &dlgHistoricoCxPg::Buscar);
    connect(cmdCerrar, &BtnGeneral::Click, this, &QWidget::close);
    // The name is built when the export asks for it, so it follows the text then in the box, even
    // if that was edited after the search.
    connect(fgrHistorico, &FlexGridReport::AntesExportar, this, [this](QString& nombre) {
        nombre = HistoricoCxPgModelo::nombreArchivo(txtNombreTercero->Text());
    });

    setFixedSize(Twips::tamano(13200, 9600));
}

void dlgHistoricoCxPg::elegirTercero(const QStringList& valores)
{
    // The box shows the text the model returns, so what is displayed for a chosen row is the
    // model's decision.
    txtNombreTercero->setText(m_modelo.elegir(valores));
}

void dlgHistoricoCxPg::Buscar()
{
    // Emptied before the query, so that a failed one does not leave the previous rows on screen as
    // if they answered the new dates.
    fgrHistorico->setRows(0);
    try {
        Recordset rs = m_modelo.consultar(dtpFechaInicial->date(), dtpFechaFinal->date());
        fgrHistorico->CargarTabla(rs);
    } catch (const DatabaseError& e) {
        ReglasTercero::errorBase(e, QStringLiteral("cmdConsultar_Click"), objectName());
    }
    // Runs after a reported error too. The column is addressed by name, so the width does not
    // depend on its position in the query.
    fgrHistorico->setColWidth(QStringLiteral("concepto"), 4000);
}
