/*
 * Looks up a party's document number in TERCEROS by its id, giving an empty text when no row
 * matches.
 */
#include "catalogue/AccesoVecinos.h"

#include "foundation/RstADO.h"
#include "foundation/clsConnAdmin.h"

namespace AccesoVecinos
{

QString documentoTercero(int idTercero)
{
    Recordset rs = ConexionBD->Query(QStringLiteral("SELECT IdDocumento FROM TERCEROS WHERE idTercero = ?"),
                                     {idTercero});
    return RstADO::RsVacio(rs) ? QString() : rs.texto(QStringLiteral("IdDocumento"));
}

} // namespace AccesoVecinos
