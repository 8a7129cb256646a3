/*
 * Prices one unit of an item with a single query, falling back on the purchase history when the
 * item has no portion rows.
 */
#include "inventory/panel/DAO_Prociones.h"

#include "foundation/base/ModuleMsg.h"
#include "foundation/db/DatabaseError.h"
#include "foundation/db/clsConnAdmin.h"
#include "history/Dao_ConGen.h"
#include "inventory/BaseInventario.h"

using namespace BaseInventario;

double DAO_Prociones::CostoInsumo(const QString& nombre)
{
    try {
        // A portion cost of 5000 for 10 units of weight 250 gives 5000 / 2500 = 2. NULLIF turns a
        // zero divisor into NULL.
        Recordset rs =
            bd().Query(QStringLiteral("SELECT \"costo porcion\" / NULLIF(cantidad * pesounidad, 0) AS costo "
                                      "FROM porciones WHERE UPPER(nombre) = UPPER(?) ORDER BY fecha DESC "
                                      "LIMIT 1"),
                       {texto(nombre)});
        if (rs.Eof())
            return Dao_ConGen().CostoInsumo(nombre);
        return numeroO(rs.Fields(0));
    } catch (const DatabaseError& e) {
        ModuleMsg::MensajeAdvertencia(e.text(), QStringLiteral("Error Porciones costo Insumos"));
        return 0.0;
    }
}
