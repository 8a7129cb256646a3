#pragma once

#include <QString>

// The printouts that the outflow screens ask for. The printing subsystem binds its own
// implementation at start-up; while none is bound, nothing is printed. Tests bind a recorder.
class ImpresionEgresos
{
public:
    virtual ~ImpresionEgresos() = default;

    // The cash-transfer receipt: the transfer text, its detail and its value.
    virtual void traslados(const QString& texto, const QString& detalle, double valor) = 0;
    // The purchase receipt of the rows stored for a supplier invoice (nothing when there are none);
    // `historico` reads them from the history of closed days.
    virtual void ReciboCompra(const QString& idFactura, int idTercero, bool historico) = 0;

    // Binds the destination of the printouts; nullptr prints nothing.
    static void vincular(ImpresionEgresos* destino);
    static ImpresionEgresos* destino();
};
