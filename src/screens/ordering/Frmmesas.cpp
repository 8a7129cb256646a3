/*
 * Shows the state of the open tables in a fixed-size dialog: a grid, a two-colour legend under it
 * and a button to close. The constructor only lays the widgets out; the first showEvent calls
 * llenar, which reads the rows through DAO_Comandas and lets EstadoMesasFilas turn each one into
 * cell texts and a row colour. A failed read ends in a warning, and the dialog stays open.
 */
#include "screens/ordering/Frmmesas.h"

#include "foundation/base/ModuleMsg.h"
#include "foundation/db/DatabaseError.h"
#include "ordering/EstadoMesasFilas.h"
#include "orders/DAO_Comandas.h"
#include "settings/VariablesGlobales.h"
#include "ui/drawing/Twips.h"
#include "ui/grid/FlexGrid.h"
#include "ui/grid/modTabla.h"
#include "ui/touch/BtnGeneral.h"

#include <QLabel>

namespace
{

// The swatch ends at 375 twips (120 + 255), so the label at 480 leaves a gap of 105. Both widgets
// belong to padre, which deletes them.
void leyenda(QWidget* padre, const QColor& color, const QString& texto, double arriba)
{
    auto* cuadro = new QLabel(padre);
    cuadro->setGeometry(Twips::rect(120, arriba, 255, 255));
    cuadro->setAutoFillBackground(true);
    QPalette p = cuadro->palette();
    p.setColor(QPalette::Window, color);
    cuadro->setPalette(p);
    auto* etiqueta = new QLabel(texto, padre);
    etiqueta->setGeometry(Twips::rect(480, arriba, 2400, 255));
}

} // namespace

Frmmesas::Frmmesas(QWidget* padre) : QDialog(padre)
{
    setObjectName(QStringLiteral("Frmmesas"));
    setWindowTitle(QStringLiteral("Estado de las Mesas"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(Twips::tamano(7995, 5760));
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::white);
    setPalette(p);

    MSFlexGrid1 = new FlexGrid(this);
    MSFlexGrid1->setObjectName(QStringLiteral("MSFlexGrid1"));
    MSFlexGrid1->setGeometry(Twips::rect(120, 120, 7815, 4575));
    MSFlexGrid1->setRows(1);
    MSFlexGrid1->setCols(7);
    MSFlexGrid1->setFixedRows(0);
    MSFlexGrid1->setFixedCols(0);

    // The legend's colours are written out here while the rows take theirs from
    // EstadoMesasFilas::colorPorPedido, so a change of colour has to be made in both.
    leyenda(this, QColor(255, 128, 128), QStringLiteral("Más de 1 hora"), 4800);
    leyenda(this, QColor(255, 255, 128), QStringLiteral("Más de 30 min"), 5160);

    cmdCerrar = new BtnGeneral(BtnGeneral::Cerrar, QStringLiteral("Cerrar"), this);
    cmdCerrar->setObjectName(QStringLiteral("cmdCerrar"));
    cmdCerrar->setGeometry(Twips::rect(6240, 4800, 1695, 840));
    connect(cmdCerrar, &BtnGeneral::Click, this, &QDialog::accept);
}

void Frmmesas::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    if (!m_lleno)
        llenar();
}

void Frmmesas::llenar()
{
    // Set before the read, so a failed read is not tried again when the dialog is shown once more.
    // A direct call to llenar before the first show also counts as the fill.
    m_lleno = true;
    const QStringList titulos = EstadoMesasFilas::encabezados();
    for (int c = 0; c < titulos.size(); ++c)
        MSFlexGrid1->setTextMatrix(0, c, titulos[c]);
    const int anchos[] = {800, 1200, 1200, 1200, 1100};
    for (int c = 0; c < 5; ++c)
        MSFlexGrid1->setColWidth(c, anchos[c]);
    try {
        for (Recordset rs = DAO_Comandas().getTiemposMesaRs(); !rs.Eof(); rs.MoveNext()) {
            MSFlexGrid1->AddItem(EstadoMesasFilas::celdas(rs, FacturacionDecimales).join(QLatin1Char('\t')));
            const QColor color = EstadoMesasFilas::colorPorPedido(rs.numero(QStringLiteral("pedido")));
            if (color.isValid())
                modTabla::ColorearFila(*MSFlexGrid1, color);
        }
    } catch (const DatabaseError& e) {
        ModuleMsg::MensajeAdvertencia(QStringLiteral("No se pudo leer el estado de las mesas: ") + e.text(),
                                      NombreEstablecimiento);
    }
    // Placed after the catch, so the header and any rows added before an error are formatted too.
    modTabla::FormatoGrid(*MSFlexGrid1, 8);
    // A read-only list: no highlighted row hides the colour of a late table.
    MSFlexGrid1->setHighLight(0);
}
