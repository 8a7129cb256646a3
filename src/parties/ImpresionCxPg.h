#pragma once

#include <QString>

// The printouts that settling running accounts asks for. The printing subsystem binds its own
// implementation at start-up; while none is bound, nothing is printed. Tests bind a recorder.
class ImpresionCxPg
{
public:
    virtual ~ImpresionCxPg() = default;

    // The voucher of one outflow row (COMANCYG.IdComanda); an empty title prints the row's
    // NombreProducto as title.
    virtual void RegistroCompra(int idComanda, const QString& titulo) = 0;
    // A payment receipt: party, amount, concept, payment kind and title.
    virtual void ReciboCxPgDetalles(const QString& nombre, double valor, const QString& concepto,
                                    const QString& especie, const QString& titulo) = 0;

    // Binds the destination of the printouts; nullptr prints nothing.
    static void vincular(ImpresionCxPg* destino);
    static ImpresionCxPg* destino();
};
