#include "screens/ordering/GridTotales.h"

#include "foundation/base/Utilidades.h"
#include "ordering/PedidoModelo.h"
#include "settings/VariablesGlobales.h"
#include "ui/drawing/Twips.h"
#include "ui/grid/FlexGrid.h"

#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>

namespace
{
constexpr int kAltoFila = 720; // 48 pixels: the rows of a touch screen
// The least a row is drawn in when the column is short of room: 30 pixels, its bold figure whole.
constexpr int kAltoFilaMinimo = 450;
// The room kept under the rows, and for the tip's two rows when tips are taken: the old row's height.
constexpr int kHolgura = 400;
}

GridTotales::GridTotales(PedidoModelo& modelo, QWidget* padre)
    : QWidget(padre), m_modelo(modelo), m_grid(new FlexGrid(this))
{
    m_grid->setObjectName(QStringLiteral("msgTotalesCuenta"));
    auto* capas = new QVBoxLayout(this);
    capas->setContentsMargins(0, 0, 0, 0);
    capas->addWidget(m_grid);
    m_grid->setCols(2);
    m_grid->setFixedRows(0);
    m_grid->setFixedCols(0);
    // Nobody picks a total: its rows give up height before the amount to pay leaves the screen.
    m_grid->setFilasSoloLectura(true);
    m_grid->setRowHeightMin(kAltoFilaMinimo);
    m_grid->setColAlignment(1, FlexGrid::DerechaCentro);
    m_grid->setFontBold(true);
    m_grid->setBackColorBkg(Qt::white);
    connect(&m_modelo, &PedidoModelo::totalesCambiados, this, &GridTotales::mostrar);
    setAnchoCuenta(m_anchoCuenta);
}

void GridTotales::setAnchoCuenta(int twips)
{
    m_anchoCuenta = twips;
    const bool minorista = ModoFuncionamiento == 4;
    m_grid->setColWidth(0, std::max(0, twips - (minorista ? 3700 : 1700)));
    m_grid->setColWidth(1, minorista ? 3500 : 1500);
    mostrar();
}

int GridTotales::altoNecesario() const
{
    return kAltoFila * m_grid->Rows() + kHolgura * (1 + (Propina ? 2 : 0));
}

QSize GridTotales::sizeHint() const
{
    return {QWidget::sizeHint().width(), Twips::aPixeles(altoNecesario())};
}

void GridTotales::mostrar()
{
    const auto& filas = m_modelo.totales().filas;
    m_grid->setRows(static_cast<int>(filas.size()));
    for (int i = 0; i < filas.size(); ++i) {
        m_grid->setTextMatrix(i, 0, filas[i].etiqueta);
        m_grid->setTextMatrix(i, 1, Utilidades::FormatoMoneda(filas[i].monto));
    }
    // Every row whole at the least, at its least height, the grid's frame around them.
    setMinimumHeight(Twips::aPixeles(kAltoFilaMinimo * m_grid->Rows()) + 2 * m_grid->vista()->frameWidth());
    setMaximumHeight(Twips::aPixeles(altoNecesario()));
    updateGeometry();
    ajustarFilas();
}

void GridTotales::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    ajustarFilas();
}

void GridTotales::ajustarFilas()
{
    const int filas = m_grid->Rows();
    if (filas == 0)
        return;
    // A finger's height each while the column has room; lower, down to the least, when it has not.
    const int libre = m_grid->vista()->viewport()->height();
    const int alto = std::clamp(libre / filas, Twips::aPixeles(kAltoFilaMinimo), Twips::aPixeles(kAltoFila));
    for (int i = 0; i < filas; ++i)
        m_grid->setRowHeight(i, alto * FlexGrid::kTwipsPorPixel);
    const int caben = std::max(1, libre / alto);
    m_grid->setTopRow(std::max(0, filas - caben));
}
