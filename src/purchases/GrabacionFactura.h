#pragma once

#include <QString>

struct FacturaCompra;

// Saving a supplier invoice: whatever was stored before under its number for its supplier is
// replaced by its lines, its withholdings and, on credit, its payable, all in one transaction with
// the supplier's update and the outbox rows. Refusals and failures are told through ModuleMsg and
// change nothing.
class GrabacionFactura
{
public:
    enum class Resultado {
        SinNumero,        // nothing to save under
        LineasInvalidas,  // a named line without a quantity above 0, or a base or total not a number
        FacturaCancelada, // this supplier's invoice of that number is already settled
        Fallido,          // the database refused it
        Grabado
    };

    Resultado GrabarFactura(const FacturaCompra& factura);
    // The lines less the withholdings of the last save.
    double neto() const { return m_neto; }

    // The account of the withholding at source, by the supplier's rate.
    static QString CuentaRetencion(double tasaRteFte);

private:
    double m_neto = 0.0;
};
