#pragma once

#include "foundation/db/Recordset.h"

#include <QString>

// The chart of accounts Puc, as the expense-concept screen browses it.
class DAO_Konta
{
public:
    // Every account whose code begins with `prefijo`, in the text order of the code, so that each
    // class, group and account is followed by its descendants. Columns codigo, nombre.
    Recordset CuentasArbolPuc(const QString& prefijo);
};
