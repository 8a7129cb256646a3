#pragma once

#include "catalogue/RegistroProducto.h"

#include <QList>

// The selling catalogue the order-taking screen works from, loaded at start-up (not in retail mode)
// and after product maintenance by DAO_Productos::CargarListaProductosVenta; sorted by name. With no
// sellable product it holds one fresh record.
extern QList<RegistroProducto> ListaProductosVenta;
// How many of the price levels 1 to 3 are in use (0 to 3).
extern int CantidadListasPrecio;
// The catalogue's change mark ListaProductosVenta was loaded at; -1 before the first load.
extern qint64 MarcaProductosVenta;
