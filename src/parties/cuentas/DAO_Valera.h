#pragma once

#include <QList>
#include <QStringList>

// Voucher books: which voucher numbers were used on the business date, and at what time (VALERAS).
// The same number may be registered more than once. Not replicated; holds no state.
class DAO_Valera
{
public:
    // Records one use of the number now ("HH:mm") on the business date. Always 0; a failure is shown
    // as a warning with the error's text and nothing is recorded.
    int registrar(int valera);
    // Three rows over the range, one position per number from `primero` to `ultimo`: [0] the number,
    // [1] "1" when it was used on the business date, else "0", [2] the time of its first use that day
    // (empty when unused). Three empty rows when `ultimo` is below `primero`.
    QList<QStringList> ListaValeras(int primero, int ultimo);
};
