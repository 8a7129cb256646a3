#pragma once

#include "parties/cuentas/ImpresionCxPg.h"
#include "purchases/ImpresionEgresos.h"

#include <QString>

// The back office's printouts on this station's invoice printer: running-account and supplier
// receipts, reservation slips, purchase receipts and cash-transfer slips. A printer or database
// error is told to the user and never reaches the caller, whose work is already stored by then.
// Bound at start-up; stateless, so one instance serves the whole program.
class ImpresionOficina : public ImpresionCxPg, public ImpresionEgresos
{
public:
    void RegistroCompra(int idComanda, const QString& titulo) override;
    void ReciboCxPgDetalles(const QString& nombre, double valor, const QString& concepto,
                            const QString& especie, const QString& titulo) override;
    void ReciboCxPg(int idComanda, const QString& titulo) override;
    void CuentaTercero(int idTercero, const QString& nombre, const QString& fecha) override;
    void ReciboVentaCredito(const QString& factura, const QString& fecha) override;
    void reserva(int idReserva) override;
    void listaCxPg() override;

    void traslados(const QString& texto, const QString& detalle, double valor) override;
    void ReciboCompra(const QString& idFactura, int idTercero, bool historico) override;
};
