#pragma once

#include "parties/DatosTercero.h"

#include <QString>

// The one withholding a sale to a customer books: the source withholding when the customer's rate
// is above 0, otherwise the municipal one. Both the order-taking screen's totals and the settlement
// ask here, so that the total the screen shows is the total the invoice charges.
struct RetencionVenta {
    static constexpr double kBaseMinima = 803331.0;

    QString nombre;         // "Retencion Fuente" or "Retencion ICA"; empty when nothing is withheld
    double valor = 0.0;     // the amount withheld, positive
    QString cuentaContable; // ledger account of the entry

    bool aplica() const { return !nombre.isEmpty(); }
    bool esFuente() const { return nombre == QStringLiteral("Retencion Fuente"); }

    // Only under the common regime (the establishment's and the customer's, any letter case for the
    // customer) and from a taxable base of kBaseMinima on. Rates are fractions (0.035 is 3.5 %).
    static RetencionVenta calcular(const DatosTercero& cliente, double base);
};
