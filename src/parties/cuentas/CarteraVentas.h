#pragma once

#include <QString>

// Sales charged to a party in the books: a payment medium that charges the sale to someone (a
// customer's credit, or a staff member's account) brings in no money: what it paid is owed by that
// party, a receivable, never the bank's.
namespace CarteraVentas
{

// Customers' receivables: a sale on a customer's credit.
inline const QString kCuentaClientes = QStringLiteral("130505001");
// Staff receivables: a sale charged to a staff member.
inline const QString kCuentaEmpleados = QStringLiteral("136595001");

// The receivable account of the payment medium of that name when it charges the sale to a party,
// as the payment panel decides it (the medium's parties: "CLIENTE" first a customer, any other job a
// staff member); empty for a medium that brings in money.
QString cuentaMedio(const QString& medio);

// The same as SQL "WHEN" clauses over the medium's name in `campo` (" WHEN c.Detalle = 'Credito'
// THEN '130505001'"), to be placed inside a CASE; empty when no medium charges a party.
QString cuandoSql(const QString& campo);

} // namespace CarteraVentas
