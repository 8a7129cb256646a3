/*
 * Defines the shared selling catalogue variables with their values before loading.
 */
#include "catalogue/CatalogoVenta.h"

QList<RegistroProducto> ListaProductosVenta;
int CantidadListasPrecio = 0;
qint64 MarcaProductosVenta = -1;
