/*
 * Fills a grid with the products of TemaImpuestos on request and steps a product's tax as the user
 * clicks. The page starts with the grid and the step button hidden; mostrarProductos loads the
 * model, shows the grid and hides the button that opened it. Each later click changes the model
 * first and then repaints that row through pintarFila, where grid row n is product n - 1.
 */
#include "screens/settings/VistaImpuestos.h"

#include "foundation/base/NumeroTexto.h"
#include "settings/panel/TemaImpuestos.h"
#include "ui/grid/FlexGrid.h"

#include <QPushButton>

namespace
{

const QColor kResaltado(0, 192, 192);

} // namespace

VistaImpuestos::VistaImpuestos(QWidget* pagina, TemaImpuestos& tema)
    : QObject(pagina), m_tema(tema),
      m_rejilla(pagina->findChild<FlexGrid*>(QStringLiteral("msgListaProductoImpuesto"))),
      m_marco(pagina->findChild<QPushButton*>(QStringLiteral("Frame3"))),
      m_cambiar(pagina->findChild<QPushButton*>(QStringLiteral("cmdCambiaImpuesto")))
{
    m_rejilla->hide();
    m_cambiar->hide();
    connect(m_marco, &QPushButton::clicked, this, &VistaImpuestos::mostrarProductos);
    connect(m_rejilla, &FlexGrid::Click, this, [this] { pulsarFila(m_rejilla->Row()); });
    // Once hidden by scrolling, the step button comes back with the next click on a product row.
    connect(m_rejilla, &FlexGrid::Scroll, this, [this] { m_cambiar->hide(); });
    connect(m_cambiar, &QPushButton::clicked, this, &VistaImpuestos::pasarOtraVez);
}

void VistaImpuestos::mostrarProductos()
{
    m_tema.cargarProductos();
    const auto& productos = m_tema.productos();
    // Painting is held back while the rows are filled. The products are loaded before this, so an
    // exception from the load cannot leave the grid with redraw off.
    m_rejilla->setRedraw(false);
    m_rejilla->setCols(8);
    m_rejilla->setRows(productos.size() + 1);
    m_rejilla->setFixedRows(1);
    m_rejilla->setFixedCols(0);
    // Titles with their widths. The columns of width 0 take no room on screen, yet pintarFila
    // still writes the tax index to column 4 and the new mark to column 7.
    const std::pair<const char*, int> columnas[] = {{"Codigo", 800},
                                                    {"Producto", 2400},
                                                    {"Precio\nVenta", 800},
                                                    {"Categoria", 1000},
                                                    {"Tipo\nde Impuesto", 0},
                                                    {"Nombre del\n  Impuesto", 1800},
                                                    {"", 0},
                                                    {"", 0}};
    for (int c = 0; c < 8; ++c) {
        m_rejilla->setTextMatrix(0, c, QString::fromUtf8(columnas[c].first));
        m_rejilla->setColWidth(c, columnas[c].second);
    }
    m_rejilla->setRowHeight(0, 600); // room for the two-line titles
    for (int i = 0; i < productos.size(); ++i) {
        const TemaImpuestos::Producto& p = productos.at(i);
        m_rejilla->setTextMatrix(i + 1, 0, p.codigo);
        m_rejilla->setTextMatrix(i + 1, 1, p.nombre);
        m_rejilla->setTextMatrix(i + 1, 2, NumeroTexto::escribir(p.precio, 0));
        m_rejilla->setTextMatrix(i + 1, 3, p.categoria);
        pintarFila(i + 1);
    }
    m_rejilla->setRedraw(true);
    m_rejilla->show();
    m_marco->hide();
}

void VistaImpuestos::pulsarFila(int fila)
{
    if (fila < 1 || fila > m_tema.productos().size())
        return;
    m_tema.pulsarProducto(fila - 1);
    m_cambiar->show();
    // The old highlight is cleared before the new one is set, so a second click on the same row
    // leaves it highlighted. The row is checked against Rows() because a reload may have left
    // fewer rows; 0 means none yet.
    if (m_filaResaltada >= 1 && m_filaResaltada < m_rejilla->Rows())
        m_rejilla->setFondoCelda(m_filaResaltada, 5, QColor());
    m_rejilla->setFondoCelda(fila, 5, kResaltado);
    m_filaResaltada = fila;
    pintarFila(fila);
}

void VistaImpuestos::pasarOtraVez()
{
    // The button carries no row of its own and acts on the grid's current one.
    const int fila = m_rejilla->Row();
    if (fila < 1 || fila > m_tema.productos().size())
        return;
    m_tema.pasarImpuesto(fila - 1);
    m_filaResaltada = fila;
    pintarFila(fila);
}

// Needs a row between 1 and the number of products, as at() does not accept an index outside the
// list. Blank text clears a "Nuevo" that no longer applies.
void VistaImpuestos::pintarFila(int fila)
{
    const TemaImpuestos::Producto& p = m_tema.productos().at(fila - 1);
    m_rejilla->setTextMatrix(fila, 4, QString::number(p.indice));
    m_rejilla->setTextMatrix(fila, 5, p.nombreImpuesto);
    m_rejilla->setTextMatrix(fila, 7, p.nuevo ? QStringLiteral("Nuevo") : QString());
}
