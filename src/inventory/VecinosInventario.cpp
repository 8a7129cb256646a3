/*
 * Looks up what an item cost at its last purchase, with one query on CONGEN that ignores the case
 * of the name.
 */
#include "inventory/VecinosInventario.h"

#include "foundation/db/clsConnAdmin.h"
#include "inventory/BaseInventario.h"

using namespace BaseInventario;

namespace VecinosInventario
{

double conGenCostoInsumo(const QString& nombre)
{
    Recordset rs =
        bd().Query(QStringLiteral("SELECT (Valor - COALESCE(ImpVr, 0)) / Cantidad AS costo FROM CONGEN "
                                  "WHERE UPPER(NombreProducto) = UPPER(?) AND "
                                  "Concepto = 'Compras y Gastos' AND Cantidad <> 0 "
                                  "ORDER BY Fecha DESC, IDCOMANDA DESC LIMIT 1"),
                   {texto(nombre)});
    // A row with Valor 1190, ImpVr 190 and Cantidad 10 gives 100.
    return rs.Eof() ? 0.0 : numeroO(rs.Fields(0));
}

} // namespace VecinosInventario
