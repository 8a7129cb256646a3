/*
 * Builds an unsaved order line from a catalogue product, copying price and tax both as unit bases
 * and as line totals, which agree because the quantity starts at 1.
 */
#include "ordering/LineaPedido.h"

#include "catalogue/RegistroProducto.h"

LineaPedido LineaPedido::deProducto(const RegistroProducto& p)
{
    LineaPedido l;
    l.codigo = p.CodigoAB;
    l.nombre = p.NombreProducto;
    l.precioBase = p.PrecioVenta;
    l.impuestoBase = p.ImpVr;
    l.valor = p.PrecioVenta;
    l.impuestoValor = p.ImpVr;
    l.impuestoNombre = p.NombreImpuesto;
    l.area = p.Negocio;
    l.categoria = p.Categoria;
    l.precios = p.Precios;
    l.impuestos = p.ImpuestosPrecios;
    return l;
}
