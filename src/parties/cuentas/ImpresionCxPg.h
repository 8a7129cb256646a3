#pragma once

#include <QString>

// The printouts that settling running accounts, the supplier accounts and the reservations ask for.
// The printing subsystem binds its own implementation at start-up; while none is bound, nothing is
// printed. Tests bind a recorder.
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

    // The voucher of one running-account row (CXPG.IdComanda); an empty title prints the row's
    // NombreProducto as title.
    virtual void ReciboCxPg(int idComanda, const QString& titulo) = 0;
    // The statement of a party's pending rows, up to `fecha` when it is not empty.
    virtual void CuentaTercero(int idTercero, const QString& nombre, const QString& fecha) = 0;
    // The receipt of a credit sale paid in cash: the invoice of that number and day.
    virtual void ReciboVentaCredito(const QString& factura, const QString& fecha) = 0;
    // The slip of one reservation (RESERVAS.IdCodigo).
    virtual void reserva(int idReserva) = 0;
    // The list of open payables; prints nothing until a destination provides it.
    virtual void listaCxPg() {}

    // Binds the destination of the printouts; nullptr prints nothing.
    static void vincular(ImpresionCxPg* destino);
    static ImpresionCxPg* destino();
};
