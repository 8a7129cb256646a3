#include "catalogue/CatalogoVenta.h"

QList<RegistroProducto> ListaProductosVenta;
int CantidadListasPrecio = 0;
