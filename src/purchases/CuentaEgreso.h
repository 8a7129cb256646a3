#pragma once

#include <QString>

// The account rules of the expense-concept screen: the class of a concept's type, which rows of
// the account tree can be picked, and the nine-digit code a concept is saved with.
namespace CuentaEgreso
{

// 1 "ACTIVOS", 5 "GASTOS", 3 "PATRIMONIO"; any other type takes the first digit of the concept's
// stored code, and a class 0 (no digit, or a code 0) becomes 9.
int ClaseCuenta(const QString& tipo, const QString& codigoGuardado);
// Only sub-accounts and auxiliary accounts (codes of more than 5 characters) can be picked.
bool EsSubcuenta(const QString& codigo);
// A code shorter than 7 digits gets "001" appended (a 6-digit sub-account becomes its first
// auxiliary account); a longer one is saved as it is.
QString CodigoAGuardar(qint64 cuenta);

} // namespace CuentaEgreso
