#pragma once

#include "closing/EstadoCierre.h"

// The stock steps of the day close: open production posted and closed, the day's sales and
// purchases of the sales history turned into journal movements (the only point where sales reduce
// stock), and in retail mode the day's purchases sent as remission lines to the server site.
//
// Each step runs inside the close's transaction and opens none. A journal writer that answers false,
// or a database error, reaches the close as DatabaseError, so the whole close rolls back. A code
// that is not a whole number posts no movement: the corrections log names it and the step goes on.
namespace InventarioCierre
{

// Every open production entry: the produced item in (and its base item's share for a
// presentation), its fixed recipe out, or the warning "=ojo=Producto sin Receta=ojo=". Then the
// history's "General" rows become "Cierre" and the entries read are closed. Progress 45, then 65.
void CerrarProduccion(const EstadoCierre& cierre);

// The business date's sales of the sales history as "Producto Vendido", finished products and items
// of no inventory list exploded into their recipe; then the date's purchases of eight-character
// codes as "Compra". Progress 65, then 75 and 85.
void SalidasPorVentas(const EstadoCierre& cierre);

// In retail mode with a server code: each purchase line of the open day as a confirmed remission
// line addressed to the server site, at its unit cost. Nothing in any other mode.
void ComprasAInventario(const EstadoCierre& cierre);

} // namespace InventarioCierre
