/*
 * Reads preference notes from PREFERENCIASX, where one column, Categoria, holds either a product
 * name or a category. TienePreferencias reuses the PreferenciasProducto query, so both apply the
 * same match.
 */
#include "catalogue/DAO_PreferenciasX.h"

#include "foundation/db/RstADO.h"
#include "foundation/db/clsConnAdmin.h"

Recordset DAO_PreferenciasX::PreferenciasProducto(const QString& nombreProducto, const QString& categoria)
{
    return ConexionBD->Query(
        QStringLiteral("SELECT Categoria, Preferencia FROM PREFERENCIASX WHERE Categoria = ? "
                       "OR Categoria = ? ORDER BY Preferencia"),
        {nombreProducto, categoria});
}

Recordset DAO_PreferenciasX::RecordSet()
{
    return ConexionBD->Query(QStringLiteral("SELECT * FROM PREFERENCIASX"));
}

bool DAO_PreferenciasX::TienePreferencias(const QString& clave1, const QString& clave2)
{
    // Either key is enough, and their order does not matter.
    return !RstADO::RsVacio(PreferenciasProducto(clave1, clave2));
}
