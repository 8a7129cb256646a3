/*
 * Draws the order's lines as a grid over a PedidoModelo and turns touches into calls on it. The
 * grid's signals lead to pulsarCelda and dobleClic, which pass the action to the model; the
 * model's lineasCambiadas and trasladoCambiado signals lead back to mostrar, which rewrites the
 * rows. ConfigurarGridPedido must have written the header texts before mostrar runs, because
 * columns are found by them. Notes are edited in a box laid over the cell and return to the model
 * through confirmarNota.
 */
#include "screens/ordering/GridPedido.h"

#include "foundation/base/NumeroTexto.h"
#include "foundation/base/Utilidades.h"
#include "ordering/PedidoModelo.h"
#include "settings/VariablesGlobales.h"
#include "ui/drawing/Twips.h"
#include "ui/grid/AnchoTextoCelda.h"
#include "ui/grid/FlexGrid.h"
#include "ui/grid/modTabla.h"
#include "ui/touch/BotonTactil.h"
#include "ui/touch/EstiloTactil.h"
#include "ui/touch/TextoTactil.h"

#include <QKeyEvent>
#include <QVBoxLayout>
#include <algorithm>

namespace
{

const QColor kElegida(255, 128, 128);
const QColor kFondoTraslado(255, 192, 128);
constexpr int kAltoNormal = 720; // 48 pixels: a line a finger picks
constexpr int kAltoDetalle = 1000;
// The quantity's column: touched to change it, a key's width (48 pixels).
constexpr int kAnchoCantidad = 720;

QString numero(double valor)
{
    return NumeroTexto::escribirSimple(valor);
}

} // namespace

void EditorNota::keyPressEvent(QKeyEvent* e)
{
    const bool enter = e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter;
    // The keypad modifier is left out of the mask, so Enter on the numeric keypad commits like the
    // main key.
    const Qt::KeyboardModifiers otras =
        e->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    if (enter && otras == Qt::NoModifier) {
        emit confirmada();
        return;
    }
    if (enter) {
        // Shift, Ctrl or Alt with Enter: a new line of the note, never a commit.
        insertPlainText(QStringLiteral("\n"));
        return;
    }
    QPlainTextEdit::keyPressEvent(e);
}

// Fifteen fixed names plus nine prices and nine taxes make the 33 columns, built once on the first
// call. The texts are also the keys by which mostrar and pulsarCelda look columns up, so renaming
// one here means renaming it there.
const QStringList& GridPedido::columnas()
{
    static const QStringList nombres = [] {
        QStringList c{QStringLiteral("Codigo"),
                      QStringLiteral("Cnt"),
                      QStringLiteral("Nombre"),
                      QStringLiteral("Valor"),
                      QStringLiteral("IdComanda"),
                      QStringLiteral("Impuesto Valor"),
                      QStringLiteral("Impuesto Nombre"),
                      QStringLiteral("Mesero"),
                      QStringLiteral("Detalle"),
                      QStringLiteral("Fila"),
                      QStringLiteral("Area"),
                      QStringLiteral("Descuento"),
                      QStringLiteral("Categoria"),
                      QStringLiteral("PrecioBase"),
                      QStringLiteral("ImpuestoBase")};
        for (int i = 1; i <= 9; ++i)
            c << QStringLiteral("PrecioBase%1").arg(i);
        for (int i = 1; i <= 9; ++i)
            c << QStringLiteral("ImpuestoBase%1").arg(i);
        return c;
    }();
    return nombres;
}

GridPedido::GridPedido(PedidoModelo& modelo, QWidget* padre)
    : QWidget(padre), m_modelo(modelo), m_grid(new FlexGrid(this)), m_nota(new EditorNota(this)),
      m_detalle(new BotonTactil(this))
{
    m_grid->setObjectName(QStringLiteral("msgPedido"));
    m_nota->setObjectName(QStringLiteral("TxtOp"));
    m_detalle->setObjectName(QStringLiteral("cmdDetallePedido"));
    m_detalle->setFixedHeight(std::max(Twips::aPixeles(600), EstiloTactil::kLadoMinimo));
    m_detalle->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    m_nota->hide();

    // The note box stays out of the layout, since it is placed over whichever cell is being
    // edited.
    auto* capas = new QVBoxLayout(this);
    capas->setContentsMargins(0, 0, 0, 0);
    capas->setSpacing(0);
    capas->addWidget(m_grid, 1);
    capas->addWidget(m_detalle);

    connect(m_grid, &FlexGrid::Click, this, [this] { pulsarCelda(m_grid->MouseRow(), m_grid->MouseCol()); });
    connect(m_grid, &FlexGrid::DblClick, this, [this] { dobleClic(m_grid->Row()); });
    connect(m_detalle, &QAbstractButton::clicked, this, &GridPedido::alternarDetalle);
    connect(m_nota, &EditorNota::confirmada, this, &GridPedido::confirmarNota);
    // Without a keyboard the note is written on the on-screen one, and taken as Enter takes it.
    TextoTactil::vincular(m_nota, QStringLiteral("Nota"), [this] { confirmarNota(); });
    connect(&m_modelo, &PedidoModelo::lineasCambiadas, this, &GridPedido::mostrar);
    connect(&m_modelo, &PedidoModelo::trasladoCambiado, this, &GridPedido::mostrar);

    ConfigurarGridPedido();
}

// Reconfiguring for the new width also leaves the detail view and hides an open note box.
void GridPedido::setAnchoCuenta(int twips)
{
    m_anchoCuenta = twips;
    ConfigurarGridPedido();
}

// Gives every column width 0 first and then opens only those the mode shows; mostrar sets the
// widths of Nombre and Detalle. A note still open is hidden without being committed.
void GridPedido::ConfigurarGridPedido()
{
    m_vistaDetalle = false;
    m_altoPorNota.clear();
    m_detalle->setText(QStringLiteral("Ver Detalle"));
    m_nota->hide();
    const QStringList& nombres = columnas();
    m_grid->setCols(static_cast<int>(nombres.size()));
    m_grid->setFixedCols(0);
    for (int c = 0; c < nombres.size(); ++c) {
        m_grid->setTextMatrix(0, c, nombres[c]);
        m_grid->setColWidth(c, 0);
    }
    const bool minorista = ModoFuncionamiento == 4;
    m_grid->setColWidth(modTabla::BuscarColumna(QStringLiteral("Cnt"), *m_grid), minorista ? 1000 : kAnchoCantidad);
    m_grid->setColWidth(modTabla::BuscarColumna(QStringLiteral("Valor"), *m_grid), 1500);
    if (minorista)
        m_grid->setColWidth(modTabla::BuscarColumna(QStringLiteral("Impuesto Nombre"), *m_grid), 1000);
    mostrar();
    emit anchoCambiado(anchoPedido());
}

// With the default 5000 twips the name gets 5000 - (1800 + 720) = 2480, or 5000 - 4600 = 400 in
// mode 4. The amount taken off covers the columns opened in ConfigurarGridPedido plus a margin
// (2520 against 1500 + 720 leaves 300), so both places must change together. An account too narrow
// gives 0, never a negative width.
int GridPedido::anchoNombre() const
{
    return std::max(0, m_anchoCuenta - (ModoFuncionamiento == 4 ? 4600 : 1800 + kAnchoCantidad));
}

// Line i of the model goes to row i + 1, under the header. Redrawing is off until the last
// statement, so an early return added in between would leave it off.
void GridPedido::mostrar()
{
    const QList<LineaPedido>& lineas = m_modelo.lineas();
    m_grid->setRedraw(false);
    m_grid->setRows(static_cast<int>(lineas.size()) + 1);
    m_grid->setFixedRows(1);
    // The detail view keeps the account's width: the name and its note share the name's width, and
    // both wrap in the view's taller rows.
    const int colNombre = modTabla::BuscarColumna(QStringLiteral("Nombre"), *m_grid);
    const int colDetalle = modTabla::BuscarColumna(QStringLiteral("Detalle"), *m_grid);
    // In the detail view 2480 twips become 1240 for the name and 1240 for the note; outside it the
    // subtraction below gives the note 0, which hides it.
    const int nombre = m_vistaDetalle ? anchoNombre() / 2 : anchoNombre();
    m_grid->setColWidth(colNombre, nombre);
    m_grid->setColWidth(colDetalle, anchoNombre() - nombre);
    m_grid->setWordWrap(m_vistaDetalle);
    auto poner = [this](int fila, const QString& columna, const QString& texto) {
        m_grid->setTextMatrix(fila, modTabla::BuscarColumna(columna, *m_grid), texto);
    };
    for (int i = 0; i < lineas.size(); ++i) {
        const LineaPedido& l = lineas[i];
        const int f = i + 1;
        poner(f, QStringLiteral("Codigo"), l.codigo);
        poner(f, QStringLiteral("Cnt"), numero(l.cantidad));
        poner(f, QStringLiteral("Nombre"), l.nombre);
        poner(f, QStringLiteral("Valor"), Utilidades::FormatoMoneda(l.valor));
        poner(f, QStringLiteral("IdComanda"), QString::number(l.idComanda));
        poner(f, QStringLiteral("Impuesto Valor"), numero(l.impuestoValor));
        poner(f, QStringLiteral("Impuesto Nombre"), l.impuestoNombre);
        poner(f, QStringLiteral("Mesero"), l.mesero);
        const QString detalle = m_modelo.detalleVisible(i);
        poner(f, QStringLiteral("Detalle"), detalle);
        poner(f, QStringLiteral("Fila"), QString::number(l.fila));
        poner(f, QStringLiteral("Area"), l.area);
        poner(f, QStringLiteral("Descuento"), l.descuento);
        poner(f, QStringLiteral("Categoria"), l.categoria);
        poner(f, QStringLiteral("PrecioBase"), numero(l.precioBase));
        poner(f, QStringLiteral("ImpuestoBase"), numero(l.impuestoBase));
        for (int n = 0; n < 9; ++n) {
            poner(f, QStringLiteral("PrecioBase%1").arg(n + 1), numero(l.precios[n]));
            poner(f, QStringLiteral("ImpuestoBase%1").arg(n + 1), numero(l.impuestos[n]));
        }
        // White is painted too, so a row loses its colour once its line is no longer picked.
        const QColor fondo = m_modelo.estaElegida(i) ? kElegida : Qt::white;
        for (int c = 0; c < m_grid->Cols(); ++c)
            m_grid->setFondoCelda(f, c, fondo);
        // Outside the detail view a row is 720 twips. Inside it, a one-line note gives 1000, or
        // 800 once it was committed in this view; if the text then needs 60 pixels, 800 rises to
        // 900 at 15 twips a pixel. The measuring works on the grid's own cells, so texts, widths
        // and wrap must be set before it.
        int alto = kAltoNormal;
        if (m_vistaDetalle) {
            alto = m_altoPorNota.contains(l.fila) ? PedidoModelo::altoFilaNota(detalle)
                                                  : std::max(kAltoDetalle, PedidoModelo::altoFilaNota(detalle));
            // A note with a side dish below it, or a name, may wrap into more lines than the count of
            // its lines gives room for: the row grows until every line can be read.
            const int necesario = std::max(AnchoTextoCelda::altoNecesario(*m_grid, f, colNombre),
                                           AnchoTextoCelda::altoNecesario(*m_grid, f, colDetalle));
            alto = std::max(alto, necesario * FlexGrid::kTwipsPorPixel);
        }
        m_grid->setRowHeight(f, alto);
    }
    m_grid->setBackColorBkg(m_modelo.modo() == ModoTrasladoProductos ? kFondoTraslado : QColor(Qt::white));
    m_grid->setRedraw(true);
}

// Touches on the header or past the last line are dropped. While products are being moved, a touch
// on any column goes to the pick, so neither quantity nor note can be edited then.
void GridPedido::pulsarCelda(int fila, int col)
{
    const int indice = fila - 1;
    if (indice < 0 || indice >= m_modelo.cantidadLineas())
        return;
    if (m_modelo.modo() == ModoTrasladoProductos) {
        m_modelo.ElegirParaTraslado(indice);
        return;
    }
    if (col == modTabla::BuscarColumna(QStringLiteral("Cnt"), *m_grid)) {
        if (m_modelo.modo() == ModoProductos)
            m_modelo.pedirCantidad(indice, QStringLiteral("Cantidad"));
    } else if (col == modTabla::BuscarColumna(QStringLiteral("Detalle"), *m_grid) && m_vistaDetalle) {
        // The line's key is kept, not its index, so the commit can find the line again if the list
        // changes while the note is open.
        m_filaNota = m_modelo.lineas()[indice].fila;
        m_grid->setRow(fila);
        m_grid->setCol(col);
        modTabla::EditarCeldaTexto(*m_grid, *m_nota, fila, col);
        // The box takes the line's stored detalle, not the detalleVisible text shown in the cell.
        // Line ends become a bare \n for the editor, and confirmarNota turns them back into \r\n.
        m_nota->setPlainText(
            QString(m_modelo.lineas()[indice].detalle).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
        m_nota->selectAll();
        // The touch on the cell was the finger's: the note is asked on the keyboard at once, not on a
        // second touch on the box laid over the cell.
        TextoTactil::pedir(m_nota);
    }
}

// Row 0 is the header and gives index -1, so a double click there removes nothing.
void GridPedido::dobleClic(int fila)
{
    const int indice = fila - 1;
    if (indice >= 0 && indice < m_modelo.cantidadLineas())
        m_modelo.EliminarLinea(indice);
}

void GridPedido::alternarDetalle()
{
    if (m_modelo.lineas().isEmpty())
        return;
    m_vistaDetalle = !m_vistaDetalle;
    m_altoPorNota.clear(); // the view sets every line's height again
    m_detalle->setText(m_vistaDetalle ? QStringLiteral("Volver") : QStringLiteral("Ver Detalle"));
    // Text not yet committed is dropped here: the next touch on a note cell fills the box from the
    // model again.
    if (!m_vistaDetalle)
        m_nota->hide();
    mostrar();
    emit anchoCambiado(anchoPedido());
}

void GridPedido::confirmarNota()
{
    // A negative index means the line is no longer in the order, and the written text is then
    // discarded.
    const int indice = m_modelo.indiceDeFila(m_filaNota);
    const QString texto = m_nota->toPlainText().replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
    m_nota->hide();
    m_grid->setFocus();
    if (indice >= 0) {
        // Marked before the commit, so a redraw set off by the model already gives this row the
        // height of its note.
        m_altoPorNota.insert(m_filaNota);
        m_modelo.ComprometerNota(indice, texto);
    }
}
