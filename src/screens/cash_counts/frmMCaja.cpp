/*
 * Builds a static window entirely in its constructor: a grid with seven cash captions and, below
 * it with a third of its stretch, a two by two grid that is given no text.
 */
#include "screens/cash_counts/frmMCaja.h"

#include "ui/drawing/Twips.h"
#include "ui/grid/FlexGrid.h"
#include "ui/grid/modTabla.h"

#include <QVBoxLayout>

frmMCaja::frmMCaja(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmMCaja"));
    setWindowTitle(QStringLiteral("Form1"));
    setAutoFillBackground(true);
    QPalette fondo = palette();
    fondo.setColor(QPalette::Window, Qt::white);
    setPalette(fondo);
    msgDatos = new FlexGrid(this);
    msgDatos->setObjectName(QStringLiteral("msgDatos"));
    msgOtrosDatos = new FlexGrid(this);
    msgOtrosDatos->setObjectName(QStringLiteral("msgOtrosDatos"));
    msgOtrosDatos->setRows(2);
    msgOtrosDatos->setCols(2);
    msgOtrosDatos->setFixedRows(1);
    msgOtrosDatos->setFixedCols(1);
    auto* capa = new QVBoxLayout(this);
    capa->addWidget(msgDatos, 3);
    capa->addWidget(msgOtrosDatos, 1);
    resize(Twips::tamano(8925, 6030));

    msgDatos->setCols(3);
    // Starting from zero rows puts the first caption in row 0; the seven AddItem calls then make
    // rows 0 to 6.
    msgDatos->setRows(0);
    for (const char* c : {"Saldo Inicial", "Ventas", "Propinas", "Compras y Gastos", "Pago proveedores",
                          "Traslado Efectivo", "Saldo Actual"})
        msgDatos->AddItem(QString::fromUtf8(c));
    modTabla::FormatoGrid(*msgDatos, 8);
}
