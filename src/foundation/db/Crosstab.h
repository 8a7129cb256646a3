#pragma once

#include "foundation/db/Recordset.h"

#include <QStringList>
#include <functional>

// Turns a grouped result (one row per row key and column value) into a crosstab: one row per row key,
// the row fields first, then one column per distinct value of the pivot field holding the value field.
// Cells with no source row are null. Columns follow `columnas` when given (values outside it are
// dropped), otherwise the pivot values in ascending order. `nombreColumna` names a pivot value's column
// (default: the value's text).
namespace Crosstab {
Recordset pivotar(const Recordset& origen, const QStringList& camposFila, const QString& campoColumna,
                  const QString& campoValor, const QVariantList& columnas = {},
                  const std::function<QString(const QVariant&)>& nombreColumna = {});
} // namespace Crosstab
