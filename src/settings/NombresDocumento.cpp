/*
 * Picks a sale document's title from its stored name and the regime.
 */
#include "settings/NombresDocumento.h"

namespace NombresDocumento
{

QString propio(Documento documento, bool comun)
{
    if (documento == Documento::Cerrada)
        return comun ? QStringLiteral("Factura") : QStringLiteral("Boleto Fiscal");
    return comun ? QStringLiteral("Pre Factura") : QStringLiteral("Pre Boleto Fiscal");
}

QString titulo(Documento documento, const QString& guardado, bool comun, bool regimenCambiado)
{
    // A stored "Boleto Fiscal" turns into "Factura" under the common regime, while a stored
    // "Factura" under another regime stays until regimenCambiado is true.
    if (guardado.isEmpty() || (guardado == propio(documento, !comun) && (comun || regimenCambiado)))
        return propio(documento, comun);
    return guardado;
}

} // namespace NombresDocumento
