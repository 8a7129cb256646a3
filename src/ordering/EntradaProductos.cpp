/*
 * Turns a touched or searched product into an order line. The category and product lists are
 * refreshed from the shared selling catalogue, and each list remembers the change mark it was read
 * at. Touches use the loaded list and its mark, while a search reads the product afresh with the
 * customer's id. Both ways end in AgregarProducto, which checks price and tax before it appends
 * the line and then offers side dishes and a note.
 */
#include "ordering/EntradaProductos.h"

#include "catalogue/CatalogoVenta.h"
#include "catalogue/DAO_PreferenciasX.h"
#include "catalogue/DAO_Productos.h"
#include "catalogue/NumerosCatalogo.h"
#include "foundation/base/ModuleMsg.h"
#include "foundation/base/NumeroTexto.h"
#include "foundation/db/DatabaseError.h"
#include "ordering/PedidoModelo.h"
#include "settings/VariablesGlobales.h"

#include <QSet>

EntradaProductos::EntradaProductos(PedidoModelo& pedido, QObject* padre) : QObject(padre), m_pedido(pedido)
{
}

EntradaProductos::TamanoMatriz EntradaProductos::tamanoCategorias(int categorias)
{
    // The limits are tested from the highest down, so the first match wins: 31 categories give 5
    // rows, 13 give 4, 12 give 3 and 4 give 1.
    if (categorias > 30)
        return {4000, 5};
    if (categorias > 12)
        return {3000, 4};
    if (categorias > 4)
        return {2000, 3};
    return {1000, 1};
}

QList<RegistroProducto> EntradaProductos::ProductosDeCategoria(const QString& categoria)
{
    QList<RegistroProducto> r;
    const QString buscada = categoria.toUpper();
    for (const RegistroProducto& p : ListaProductosVenta) {
        if (p.Categoria.toUpper() == buscada)
            r.append(p);
    }
    // The list is never empty, so callers may use first() and recognise the placeholder by its
    // empty CodigoAB.
    if (r.isEmpty())
        r.append(RegistroProducto());
    return r;
}

QStringList EntradaProductos::Categorias()
{
    DAO_Productos productos;
    productos.ActualizarListaProductosVenta();
    // The refresh above may move MarcaProductosVenta, so the comparison comes after it. The test
    // below 0 forces the first read even if the catalogue's own mark is still -1.
    if (m_marcaCategorias < 0 || m_marcaCategorias != MarcaProductosVenta) {
        m_categorias = productos.getCategorias(QString());
        m_marcaCategorias = MarcaProductosVenta;
    }
    return m_categorias;
}

bool EntradaProductos::CargarProductosCategoria(const QString& categoria)
{
    // A price, product or block changed at any station since the catalogue was loaded shows, and
    // sells, from here on: one row read per category shown, never one per touch.
    DAO_Productos().ActualizarListaProductosVenta();
    // Kept with the list, because a later refresh can move the global mark while these records
    // stay as they were read.
    m_marcaProductos = MarcaProductosVenta;
    m_categoria = categoria;
    m_productos = ProductosDeCategoria(categoria);
    m_botones.clear();
    // The buttons are already cleared here, so tocarProducto refuses a touch on the placeholder
    // record.
    if (m_productos.first().CodigoAB.isEmpty())
        return false;
    QSet<QString> agotados;
    if (NoComandaInventarioNegativo) {
        for (const QString& c : DAO_Productos().getProductosAgotados()) {
            if (!c.isEmpty())
                agotados.insert(c.trimmed());
        }
    }
    // One button is added per product, in the same order, so a button's index is also its
    // product's index. A blocked product that is also sold out shows as blocked.
    for (const RegistroProducto& p : m_productos) {
        if (p.Bloquear)
            m_botones.append({p.NombreProducto + QStringLiteral(" BLOQUEADO"), false});
        else if (agotados.contains(p.CodigoAB.trimmed()))
            m_botones.append({p.NombreProducto + QStringLiteral(" AGOTADO"), false});
        else
            m_botones.append({p.NombreProducto, true});
    }
    return true;
}

bool EntradaProductos::AgregarProducto(const RegistroProducto& producto, qint64 marca, int tercero)
{
    if (producto.PrecioUnidad == 0.0) {
        ModuleMsg::MensajeAdvertencia(QStringLiteral("El valor del producto ") + producto.NombreProducto +
                                      QStringLiteral(" es cero, revise"));
        emit focoBusqueda();
        return false;
    }
    QString sinImpuesto;
    try {
        sinImpuesto = NumerosCatalogo::rechazoSinImpuesto(producto);
    } catch (const DatabaseError& e) {
        // A failed tax read becomes a refusal text, so the product is not added while its tax is
        // unknown.
        sinImpuesto = QStringLiteral("No se pudo leer el impuesto del producto ") + producto.NombreProducto +
                      QStringLiteral(": ") + e.text();
    }
    if (!sinImpuesto.isEmpty()) {
        ModuleMsg::MensajeAdvertencia(sinImpuesto);
        emit focoBusqueda();
        return false;
    }
    LineaPedido linea = LineaPedido::deProducto(producto);
    linea.marcaCatalogo = marca;
    linea.terceroPrecio = tercero;
    // The line must exist before side dishes and note are handled, since both refer to it by this
    // index. A negative index means the order did not take it.
    const int indice = m_pedido.agregarLinea(linea);
    if (indice < 0) {
        emit focoBusqueda();
        return false;
    }
    m_pedido.AbrirAcompanamientos(indice, producto);
    bool conNotas = false;
    try {
        conNotas = DAO_PreferenciasX().TienePreferencias(producto.Categoria, producto.NombreProducto);
    } catch (const DatabaseError& e) {
        // The line stands; only the note is not offered.
        ModuleMsg::MensajeAdvertencia(QStringLiteral("No se pudieron leer las notas del producto: ") +
                                      e.text());
    }
    // An empty note or a host without a note dialog leaves the line without one, and the product
    // still counts as added.
    if (conNotas && pedirNota) {
        const QString nota = pedirNota(producto.NombreProducto, producto.Categoria);
        if (!nota.isEmpty())
            m_pedido.ComprometerNota(indice, nota);
    }
    return true;
}

bool EntradaProductos::tocarProducto(int indice)
{
    if (indice < 0 || indice >= m_productos.size() || indice >= m_botones.size() ||
        !m_botones[indice].habilitado)
        return false;
    // Party 0 is passed because the matrix records were not read for a particular customer.
    return AgregarProducto(m_productos[indice], m_marcaProductos, 0);
}

bool EntradaProductos::elegirEnBusqueda(const QString& codigo)
{
    if (m_pedido.cliente().idTercero == 0 && asignarCliente)
        asignarCliente();
    DAO_Productos productos;
    // Read before the product, so that a change made meanwhile is caught by the save.
    const qint64 marca = productos.getMarcaCatalogo();
    // Read after the question above, which may have just set the customer. If none was chosen it
    // stays 0 and the product is still looked up.
    const int tercero = m_pedido.cliente().idTercero;
    const RegistroProducto p = productos.getProducto(codigo, tercero);
    if (p.CodigoAB == QStringLiteral("0"))
        return false; // the product is gone from the catalogue
    if (p.Bloquear) {
        ModuleMsg::MensajeAdvertencia(p.NombreProducto + QStringLiteral(" está bloqueado: no se puede vender."));
        emit focoBusqueda();
        return false;
    }
    return AgregarProducto(p, marca, tercero);
}

bool EntradaProductos::cantidadEscrita(const QString& texto)
{
    // An empty box leaves the quantity the line has.
    if (!texto.trimmed().isEmpty() && m_pedido.cantidadLineas() > 0 &&
        !m_pedido.CambiarCantidadTecleada(texto, m_pedido.cantidadLineas() - 1))
        return false;
    emit focoBusqueda();
    return true;
}
