#pragma once

#include <QString>

// The discount given to an open account ("Descuento" on the order screen), kept with the account's
// pending order lines so that the table opened again, at this station or another, shows it until
// the account is settled. The account's discount is the highest percent among its pending lines:
// lines saved later keep it, a whole account moved to another table takes it along, and a new
// account on the same table starts without it.
namespace DescuentoCuenta
{

// The percent given to the account's pending lines; 0 when none was given.
double porcentaje(const QString& idMesa);
// Gives the account's pending order lines that percent (0 takes the discount away), in one
// transaction. Returns how many lines now carry it: 0 when the account has no saved line yet.
int dar(const QString& idMesa, double porcentaje);
// The discount leaves the account's pending lines; runs inside the caller's transaction (the
// settlement, which closes those lines).
void quitar(const QString& idMesa);

} // namespace DescuentoCuenta
