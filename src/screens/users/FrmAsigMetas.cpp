/*
 * Lists days with their goals in a grid and lets each goal be edited in place. The box txtMeta is
 * laid over the goal cell of the clicked row; Enter, or the keypad acting as Enter, passes its
 * text to m_modelo, and the cell is then rewritten from the model. Grid row n stands for entry n -
 * 1 of m_modelo.dias(), row 0 being the headings, and the handlers depend on that match. Both
 * buttons just close the window, and closeEvent() does the saving.
 */
#include "screens/users/FrmAsigMetas.h"

#include "foundation/base/ModuleMsg.h"
#include "foundation/db/DatabaseError.h"
#include "settings/VariablesGlobales.h"
#include "ui/grid/FlexGrid.h"
#include "ui/grid/modTabla.h"
#include "ui/touch/BtnGeneral.h"
#include "ui/touch/EstiloTactil.h"
#include "ui/touch/NumeroTactil.h"
#include "ui/touch/TextValidador.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QVBoxLayout>

FrmAsigMetas::FrmAsigMetas(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("FrmAsigMetas"));
    setWindowTitle(QStringLiteral("Asigancion Metas"));
    EstiloTactil::iconoPrincipal(this);

    msgMetas = new FlexGrid(this);
    msgMetas->setObjectName(QStringLiteral("msgMetas"));
    // A child of the grid, so it is positioned in the grid's coordinates and moves with it.
    txtMeta = new TextValidador(msgMetas);
    txtMeta->setObjectName(QStringLiteral("txtMeta"));
    txtMeta->setCaption(QStringLiteral("Valor Meta"));
    // The same setting goes to m_modelo.cargar() below, so the box and the model agree on whether
    // goals have decimals.
    txtMeta->setTipo(FacturacionDecimales ? TextValidador::Numero : TextValidador::Entero);
    txtMeta->hide();
    ButtonGrabar = new BtnGeneral(BtnGeneral::Guardar, QStringLiteral("Grabar"), this);
    ButtonGrabar->setObjectName(QStringLiteral("ButtonGrabar"));

    auto* cmdCerrar = new BtnGeneral(BtnGeneral::Cerrar, QString(), this);
    cmdCerrar->setObjectName(QStringLiteral("cmdCerrar"));

    auto* botones = new QHBoxLayout;
    botones->addStretch(1);
    botones->addWidget(ButtonGrabar);
    botones->addWidget(cmdCerrar);
    auto* principal = new QVBoxLayout(this);
    principal->addWidget(msgMetas, 1);
    principal->addLayout(botones);
    resize(460, 700);

    connect(msgMetas, &FlexGrid::Click, this, &FrmAsigMetas::msgMetas_Click);
    connect(msgMetas, &FlexGrid::KeyUp, this, &FrmAsigMetas::msgMetas_KeyUp);
    connect(txtMeta, &TextValidador::KeyPress, this, &FrmAsigMetas::txtMeta_KeyPress);
    // Without a keyboard the keypad gives the goal, taken as Enter takes a typed one.
    NumeroTactil::vincular(txtMeta->TextPrincipal(), txtMeta->Caption(), [this] {
        // The handler takes its key by non-const reference, so the value needs a variable.
        int enter = 13;
        txtMeta_KeyPress(enter);
    }, NumeroTactil::Clase::Dinero);
    connect(ButtonGrabar, &BtnGeneral::Click, this, &QWidget::close);
    connect(cmdCerrar, &BtnGeneral::Click, this, &QWidget::close);

    // The date value is preferred; the text FechaSistema, read as yyyy-MM-dd, serves only when
    // that value is not valid.
    m_modelo.cargar(FechaSistemaDia.isValid() ? FechaSistemaDia : QDate::fromString(FechaSistema, Qt::ISODate),
                    FacturacionDecimales);
    mostrar();
}

void FrmAsigMetas::mostrar()
{
    FlexGrid& g = *msgMetas;
    // Cutting the grid to one row drops earlier days and leaves the headings, so the first day
    // added lands in row 1.
    g.setRows(1);
    g.setCols(3);
    g.setTextMatrix(0, 0, QStringLiteral("Fecha"));
    g.setTextMatrix(0, 1, QStringLiteral("Meta"));
    g.setTextMatrix(0, 2, QString());
    for (const FrmAsigMetasModelo::Dia& d : m_modelo.dias())
        g.AddItem(d.fecha.toString(QStringLiteral("dd/MM/yyyy")) + QLatin1Char('\t') + d.meta + QLatin1Char('\t') +
                  d.diaSemana);
    modTabla::FormatoGrid(g, 8);
    // Set after FormatoGrid(), so that these widths are the ones that remain.
    g.setColWidth(0, 1500);
    g.setColWidth(1, 2000);
    g.setColWidth(2, 1500);
}

void FrmAsigMetas::msgMetas_Click()
{
    const int fila = msgMetas->Row();
    if (fila < 1)
        return;
    // Column 1 whichever column was clicked: a touch on the date or the weekday edits that day's
    // goal too.
    modTabla::UbicarEnCelda(*msgMetas, *txtMeta, fila, 1);
    const QString actual = msgMetas->TextMatrix(fila, 1);
    // The mark for a day without a goal is display text, so the box opens empty instead of
    // offering it for editing.
    txtMeta->setText(actual == FrmAsigMetasModelo::sinAsignar() ? QString() : actual);
    txtMeta->TextPrincipal()->selectAll();
    txtMeta->TextPrincipal()->setFocus();
}

void FrmAsigMetas::txtMeta_KeyPress(int& KeyAscii)
{
    if (KeyAscii != 13)
        return;
    const int fila = msgMetas->Row();
    // A goal the model refuses leaves the box open with its text, ready to be corrected. Row 1 is
    // day 0, hence fila - 1.
    if (!m_modelo.fijarMeta(fila - 1, txtMeta->Text()))
        return;
    // Taken from the model and not from the box, so the cell shows the goal in the form in which
    // it will be saved.
    msgMetas->setTextMatrix(fila, 1, m_modelo.dias().at(fila - 1).meta);
    txtMeta->hide();
}

void FrmAsigMetas::msgMetas_KeyUp(int& KeyCode, int)
{
    // Only the goal column is ever changed: the date of each row stays with the row.
    const int fila = msgMetas->Row();
    if (fila < 1 || msgMetas->Col() != 1)
        return;
    if (KeyCode == 46)
        m_modelo.borrarMeta(fila - 1);
    else if (KeyCode == 8)
        m_modelo.recortarMeta(fila - 1);
    else
        return;
    // Reached only by the two keys handled above; any other key returns earlier and leaves the
    // cell as it is.
    msgMetas->setTextMatrix(fila, 1, m_modelo.dias().at(fila - 1).meta);
}

void FrmAsigMetas::closeEvent(QCloseEvent* e)
{
    // Qt does not support exceptions leaving an event handler, so a database error is caught here.
    // The user is told that the goals were not saved, and the window closes all the same.
    try {
        m_modelo.guardar();
    } catch (const DatabaseError& error) {
        ModuleMsg::MensajeAdvertencia(QStringLiteral("No se guardaron las metas: ") + error.text(),
                                      NombreEstablecimiento);
    }
    QWidget::closeEvent(e);
}
