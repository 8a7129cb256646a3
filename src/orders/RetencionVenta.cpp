/*
 * Works out the withholding on a sale as a name, an amount and a ledger account; an empty result
 * means none applies.
 */
#include "orders/RetencionVenta.h"

#include "foundation/base/Dinero.h"
#include "foundation/base/Utilidades.h"
#include "settings/VariablesGlobales.h"

RetencionVenta RetencionVenta::calcular(const DatosTercero& cliente, double base)
{
    if (Regimen != QStringLiteral("Comun") || cliente.regimen.toUpper() != QStringLiteral("COMUN") ||
        (cliente.RteFteP <= 0.0 && cliente.IcaP <= 0.0))
        return {};
    if (base < kBaseMinima)
        return {};
    if (cliente.RteFteP > 0.0) {
        QString codigo = QStringLiteral("236540003");
        // The rate picks the account, compared with Dinero::iguales because it is a double:
        // 1000000 at 0.035 withholds 35000 under 236540001, while a rate matching neither case
        // keeps 236540003.
        if (Dinero::iguales(cliente.RteFteP, 0.035))
            codigo = QStringLiteral("236540001");
        else if (Dinero::iguales(cliente.RteFteP, 0.015))
            codigo = QStringLiteral("236540002");
        return {QStringLiteral("Retencion Fuente"), Utilidades::Redondear(base * cliente.RteFteP, false),
                codigo};
    }
    return {QStringLiteral("Retencion ICA"), Utilidades::Redondear(base * cliente.IcaP, false),
            QStringLiteral("236801001")};
}
