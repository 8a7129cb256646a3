/*
 * Runs code entry as a loop between two boxes. A product chosen in the search goes to
 * EntradaProductos and moves the focus to the quantity; a quantity it accepts empties both boxes
 * and returns to the search. Preparar() must run first to give the search its query. The order's
 * state stays in EntradaProductos and its PedidoModelo, whose signals move the focus or lock the
 * search.
 */
#include "screens/ordering/PanelCodigos.h"

#include "catalogue/DAO_Productos.h"
#include "ordering/EntradaProductos.h"
#include "ordering/PedidoModelo.h"
#include "ui/drawing/Twips.h"
#include "ui/grid/TextSearch.h"
#include "ui/touch/NumeroTactil.h"
#include "ui/touch/TextValidador.h"

#include <QHBoxLayout>

namespace
{
constexpr int kEnter = 13;
}

PanelCodigos::PanelCodigos(EntradaProductos& entrada, QWidget* padre)
    : QWidget(padre), m_entrada(entrada), m_busqueda(new TextSearch(this)),
      m_cantidad(new TextValidador(this))
{
    setObjectName(QStringLiteral("frmCodigos"));
    m_busqueda->setObjectName(QStringLiteral("txtNombreProducto"));
    m_cantidad->setObjectName(QStringLiteral("txtCantidad"));
    m_busqueda->setCaption(QStringLiteral("Producto"));
    m_cantidad->setCaption(QStringLiteral("Cantidad"));
    m_cantidad->setTipo(TextValidador::Numero);
    m_cantidad->setFixedSize(Twips::tamano(1500, 600));

    auto* capas = new QHBoxLayout(this);
    capas->setContentsMargins(0, 0, 0, 0);
    capas->addWidget(m_busqueda, 1, Qt::AlignTop);
    capas->addWidget(m_cantidad, 0, Qt::AlignTop);

    connect(m_busqueda, &TextSearch::SelectOption, this, [this](QStringList& valores) { elegir(valores); });
    // The key comes by reference and is set to 0 before the quantity is taken, so whoever reads it
    // after this slot no longer sees Enter.
    connect(m_cantidad, &TextValidador::KeyPress, this, [this](int& tecla) {
        if (tecla == kEnter) {
            tecla = 0;
            confirmarCantidad();
        }
    });
    // Without a keyboard the keypad gives the quantity, taken as Enter takes a typed one.
    NumeroTactil::vincular(m_cantidad->TextPrincipal(), m_cantidad->Caption(), [this] { confirmarCantidad(); });
    connect(&m_entrada, &EntradaProductos::focoBusqueda, this, [this] { m_busqueda->setFocus(); });
    // While a side-dish choice is open nothing else is searched; once it closes the search starts over.
    connect(&m_entrada.pedido(), &PedidoModelo::opcionesCambiadas, this, [this] {
        const bool abierta = m_entrada.pedido().opcionesAbiertas();
        // A box still disabled tells that a choice was open until now. The signal can also come
        // with no choice open before or after, and then the text being searched is left alone.
        if (!abierta && !m_busqueda->isEnabled()) {
            m_busqueda->setText(QString());
            m_busqueda->setFocus();
        }
        m_busqueda->setEnabled(!abierta);
    });
}

void PanelCodigos::Preparar()
{
    m_busqueda->CargarConsulta(DAO_Productos().ListaProductosBusqueda());
    m_busqueda->setNumeroResultados(20);
    // The second column takes the width left by the other four, which add up to 5000, less a
    // margin of 100, and never goes under 1000. A box of 9100 twips gives it 4000; one of 5500
    // would leave 400, so it gets 1000. The width is measured only here, so a later resize does
    // not change the columns.
    const int anchos[] = {1000,
                          std::max(1000, Twips::dePixeles(m_busqueda->width()) > 5100
                                             ? static_cast<int>(Twips::dePixeles(m_busqueda->width())) - 5100
                                             : 1000),
                          2000, 1000, 1000};
    for (int c = 0; c < 5; ++c)
        m_busqueda->setColWidth(c, anchos[c]);
    m_busqueda->setText(QString());
    m_busqueda->setFocus();
}

// A choice without both code and name, or with a blank code, is ignored and leaves both boxes as
// they are.
void PanelCodigos::elegir(const QStringList& valores)
{
    if (valores.size() < 2 || valores[0].trimmed().isEmpty())
        return;
    m_busqueda->setText(valores[1] + QStringLiteral("  "));
    m_entrada.elegirEnBusqueda(valores[0].trimmed());
    // The 1 is only a proposal in the box: this panel passes a quantity on in confirmarCantidad(),
    // so Enter straight away confirms 1.
    m_cantidad->setText(QStringLiteral("1"));
    m_cantidad->setFocus();
}

void PanelCodigos::confirmarCantidad()
{
    // A refused quantity keeps its text and the focus, so it can be corrected in place. Both boxes
    // are emptied only after it is accepted, ready for the next product.
    if (!m_entrada.cantidadEscrita(m_cantidad->Text())) {
        m_cantidad->setFocus();
        return;
    }
    m_busqueda->setText(QString());
    m_cantidad->setText(QString());
    m_busqueda->setFocus();
}
