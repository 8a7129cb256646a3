#pragma once

#include "orders/DatosCuenta.h"

// How a settled account's stored payments read as its figures: the tip (or, on a delivery, the
// delivery charge) apart from what paid the sale, and the cash tendered, which is the cash payments
// plus the change given back. The open day's account and a closed day's invoice read their payments
// through this one rule, so that a copy of an invoice prints the figures the original printed.
namespace PagosCuenta
{

// Fills the record's tips, sales payments, change and cash tendered from its payments; nothing
// changes when the record has no payment.
void repartir(DatosCuenta& cuenta, double cambio);

} // namespace PagosCuenta
