/*
 * Shows categories and their products as two button matrices and turns touches and keys into calls
 * on the order. MostrarProductos fills the categories and then the products of the first one; a
 * touch on a category reloads only the lower matrix. EntradaProductos holds the current category,
 * its products and the state of their buttons, and this panel copies them to the screen. A product
 * button is known to it by index, so the matrix must match the list last loaded there.
 */
#include "screens/ordering/PanelProductos.h"

#include "ordering/EntradaProductos.h"
#include "ordering/PedidoModelo.h"
#include "screens/catalogue/dlgPreferencias.h"
#include "ui/drawing/Twips.h"
#include "ui/touch/MatrizBotones.h"

#include <QAbstractButton>
#include <QMouseEvent>
#include <QPixmap>

namespace
{
constexpr int kEnter = 13;
}

PanelProductos::PanelProductos(PedidoModelo& pedido, EntradaProductos& entrada, QWidget* padre)
    : QWidget(padre), m_pedido(pedido), m_entrada(entrada), m_categorias(new MatrizBotones(this)),
      m_productos(new MatrizBotones(this))
{
    setObjectName(QStringLiteral("pctProductos"));
    m_categorias->setObjectName(QStringLiteral("mzCategorias"));
    m_productos->setObjectName(QStringLiteral("mzProductos"));

    // Right clicks on categories, on products and on disabled products all go through this
    // function. The default dialog is modal, so the call returns once it is closed. An empty
    // function turns the editor off, which is why the callers test it first.
    abrirPreferencias = [this](const QString& producto, const QString& categoria) {
        dlgPreferencias editor(this);
        editor.producto = producto;
        editor.Categoria = categoria;
        editor.exec();
    };

    // The category is looked up by the text on its button, so a caption must stay exactly the
    // category's name.
    connect(m_categorias, &MatrizBotones::Click, this,
            [this](int& i) { CargarProductosCategoria(m_categorias->Caption(i)); });
    // Enter moves on from the categories to the products. On the products it does nothing here and
    // is not passed to the order as a command.
    connect(m_categorias, &MatrizBotones::KeyDown, this, [this](int& tecla) {
        if (tecla == kEnter)
            m_productos->setFocus();
        else
            m_pedido.TeclaPedido(tecla);
    });
    connect(m_categorias, &MatrizBotones::ClickRight, this, [this](int& i) {
        if (abrirPreferencias)
            abrirPreferencias(QString(), m_categorias->Caption(i));
    });
    connect(m_productos, &MatrizBotones::Click, this, [this](int& i) { m_entrada.tocarProducto(i); });
    connect(m_productos, &MatrizBotones::KeyDown, this, [this](int& tecla) {
        if (tecla != kEnter)
            m_pedido.TeclaPedido(tecla);
    });
    connect(m_productos, &MatrizBotones::ClickRight, this, [this](int& i) {
        if (abrirPreferencias)
            abrirPreferencias(m_productos->Caption(i), m_entrada.CategoriaActual());
    });
    // The model asks for the focus by letter: S for the products, L for the categories. Other
    // letters are not for this panel.
    connect(&m_pedido, &PedidoModelo::focoSolicitado, this, [this](char destino) {
        if (destino == 'S')
            m_productos->setFocus();
        else if (destino == 'L')
            m_categorias->setFocus();
    });
}

void PanelProductos::MostrarProductos(const QStringList& categorias)
{
    // The signal goes out before anything is loaded or shown, so a directly connected host has
    // hidden its other views by the time this one appears.
    emit mostrandoProductos();
    CargarCategorias(categorias);
    // With no categories an empty name is still loaded, so EntradaProductos decides what happens
    // to the products of an earlier list.
    CargarProductosCategoria(categorias.isEmpty() ? QString() : categorias.first());
    show();
}

void PanelProductos::CargarCategorias(const QStringList& categorias)
{
    m_lista = categorias;
    const EntradaProductos::TamanoMatriz t =
        EntradaProductos::tamanoCategorias(static_cast<int>(categorias.size()));
    // The height comes from the number of categories, and the products get what is left: in a
    // panel 800 pixels high, categories of 200 leave 600. The limit of 0 below avoids a negative
    // height when the categories are taller than the panel.
    m_categorias->setGeometry(0, 0, width(), Twips::aPixeles(t.alto));
    m_categorias->setFilas(t.filas);
    m_categorias->setNumeroElementos(static_cast<int>(categorias.size()));
    m_categorias->Distribuir();
    for (int i = 0; i < categorias.size(); ++i)
        m_categorias->setCaption(i, categorias[i]);
    m_productos->setGeometry(0, m_categorias->height(), width(),
                             std::max(0, height() - m_categorias->height()));
}

void PanelProductos::CargarProductosCategoria(const QString& categoria)
{
    // On a false return the product matrix is hidden, so the buttons of the category before cannot
    // be touched.
    if (!m_entrada.CargarProductosCategoria(categoria)) {
        m_productos->hide();
        return;
    }
    // The two lists run in parallel: place i is the same product in both. The code below relies on
    // a true return meaning at least one product, and on no fewer products than buttons.
    const auto& productos = m_entrada.ProductosCategoria();
    const auto& botones = m_entrada.botones();
    const int n = static_cast<int>(botones.size());
    m_productos->setFilas(0);
    m_productos->setNumeroElementos(n);
    m_productos->setEscalaImagen(0.9);
    m_productos->Distribuir();
    for (int i = 0; i < n; ++i) {
        m_productos->setCaption(i, botones[i].caption);
        m_productos->setEnabled(i, botones[i].habilitado);
        if (productos[i].TieneImagen)
            m_productos->setPicture(i, QPixmap::fromImage(productos[i].Imagen));
    }
    // Done after Distribuir so the filter reaches the buttons now in the matrix. A button kept
    // from an earlier load has its filter removed first, so it is registered once.
    for (QAbstractButton* b : m_productos->findChildren<QAbstractButton*>()) {
        b->removeEventFilter(this);
        b->installEventFilter(this);
    }
    if (productos.first().TieneImagen)
        m_productos->setPicture(n, QPixmap::fromImage(productos.first().Imagen));
    m_productos->show();
}

void PanelProductos::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    // A resize changes the width of the categories but keeps the height set by CargarCategorias;
    // the products take up the difference. Nothing is read again.
    m_categorias->setGeometry(0, 0, width(), m_categorias->height());
    m_productos->setGeometry(0, m_categorias->height(), width(),
                             std::max(0, height() - m_categorias->height()));
}

bool PanelProductos::eventFilter(QObject* objeto, QEvent* e)
{
    // A disabled button (a blocked or sold-out product) takes no clicks of its own: its right click
    // still opens the product's notes.
    auto* boton = qobject_cast<QAbstractButton*>(objeto);
    // Enabled buttons must pass through here untouched: their right click already arrives as
    // ClickRight, and taking it here too would open the editor twice. The parent test limits this
    // to buttons lying directly in the product matrix.
    if (boton && !boton->isEnabled() && boton->parentWidget() == m_productos &&
        e->type() == QEvent::MouseButtonPress && static_cast<QMouseEvent*>(e)->button() == Qt::RightButton &&
        abrirPreferencias) {
        // The text on the button serves as the product name, just as Caption(i) does for an
        // enabled one. Returning true then ends the event here.
        abrirPreferencias(boton->text(), m_entrada.CategoriaActual());
        return true;
    }
    return QWidget::eventFilter(objeto, e);
}
