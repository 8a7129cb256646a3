/*
 * Stores, clears and lists the zones of the table map; rewriting them means clearing first and
 * then registering each zone in the order wanted, because the insert leaves Orden to the database
 * and the listing sorts by it.
 */
#include "ordering/DAO_Zonas.h"

#include "foundation/db/Recordset.h"
#include "foundation/db/clsConnAdmin.h"

void DAO_Zonas::LimpiarZonas()
{
    ConexionBD->comando(QStringLiteral("DELETE FROM ZONAS"));
}

void DAO_Zonas::RegistrarZona(const RegistroZona& zona)
{
    ConexionBD->comando(QStringLiteral("INSERT INTO ZONAS (id, nombre) VALUES (?, ?)"), {zona.id, zona.nombre});
}

QList<RegistroZona> DAO_Zonas::getZonas()
{
    QList<RegistroZona> zonas;
    for (Recordset rs = ConexionBD->Query(QStringLiteral("SELECT id, nombre FROM ZONAS ORDER BY Orden"));
         !rs.Eof(); rs.MoveNext()) {
        RegistroZona z;
        z.id = rs.texto(QStringLiteral("id"));
        z.nombre = rs.texto(QStringLiteral("nombre"));
        zonas << z;
    }
    if (zonas.isEmpty())
        zonas << RegistroZona();
    return zonas;
}
