#pragma once

struct EstadoCierre;

// The sections of the day close's summary, in the close's order: sales, payments received,
// purchases and expenses, discounts, supplier payments, cash transfers and every outflow by concept
// and kind of payment. Each reads the open day's tables, adds its lines and total to the close's
// grid, posts them to the voucher and writes them to the sales history under the running line
// number. Everything runs inside the close's transaction and opens none; database errors reach the
// caller.
namespace SeccionesCierre
{

// The three product-level sections; each answers false, having written nothing, when the day has
// none of its rows. The close consolidates the side dishes when the sales section has rows.
bool Ventas(EstadoCierre& estado);
bool ComprasGastos(EstadoCierre& estado);
bool Descuentos(EstadoCierre& estado);

// Payments received ("Caja Recibido") by name and detail, posted on cash or banks by kind of
// payment, what a customer's advance paid on the advances; reports progress 10 once it has rows.
void PagosRecibidos(EstadoCierre& estado);
// Supplier payments by supplier, then their total line "Total Pagos Proveedores", also on a day
// without any.
void PagosProveedores(EstadoCierre& estado);
// Prepaid deposits (and refunds) by kind of payment, "Abono Pre-Pago", then reservation deposits and
// refunds (and the card outflows that applied deposits to their bills in a database of before),
// "Abono Reserva": the drawer or the bank against the
// customers' advances, never among the supplier payments or the outflows. A reservation deposit kept
// on cancelling ("Abono Reserva" "Retenido") leaves the advances for income.
void AbonosPrePago(EstadoCierre& estado);
// Cash transfers by name, then their total line "Total Traslados Efectivo", also on a day without
// any.
void TrasladosEfectivo(EstadoCierre& estado);
// Every outflow row by concept and kind of payment, each group posted on the accounts its concept
// and kind give.
void EgresosPorEspecie(EstadoCierre& estado);

} // namespace SeccionesCierre
