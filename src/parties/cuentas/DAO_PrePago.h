#pragma once

#include <QString>

// The log of prepaid-account movements (PrePago). The balance of a prepaid account lives in the
// running-account ledger; this table only records each movement. Not replicated; holds no state.
class DAO_PrePago
{
public:
    // Appends one movement: account number (enlace), amount, account type ("01" wristband, "02"
    // loyalty card) and payment kind, on the business date, by the logged-in user.
    void setPrePago(const QString& enlace, double valor, const QString& tipo, const QString& especie);
};
