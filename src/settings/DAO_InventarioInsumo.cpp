/*
 * Lists the ingredients whose trimmed code has eight characters and sets their inventory list
 * number, working directly on INSUMOS over the shared connection.
 */
#include "settings/DAO_InventarioInsumo.h"

#include "foundation/db/DatabaseError.h"
#include "foundation/db/clsConnAdmin.h"

namespace
{

clsConnAdmin& conexion()
{
    if (!ConexionBD)
        throw DatabaseError(0, QStringLiteral("No hay conexión con la base de datos"));
    return *ConexionBD;
}

} // namespace

QList<DAO_InventarioInsumo::Insumo> DAO_InventarioInsumo::insumosItem()
{
    QList<Insumo> r;
    Recordset rs = conexion().Query(QStringLiteral(
        "SELECT codigo, nombre FROM INSUMOS WHERE LEN(TRIM(codigo)) = 8 ORDER BY nombre, codigo"));
    for (; !rs.Eof(); rs.MoveNext())
        r << Insumo{rs.texto(QStringLiteral("codigo")), rs.texto(QStringLiteral("nombre"))};
    return r;
}

// The length condition repeats insumosItem's filter, so a code of another length changes no row
// and gives false.
bool DAO_InventarioInsumo::asignarInventario(const QString& codigo, int inventario)
{
    return conexion().comando(QStringLiteral("UPDATE INSUMOS SET Inventario = ? WHERE codigo = ? "
                                             "AND LEN(TRIM(codigo)) = 8"),
                              {inventario, codigo}) > 0;
}
