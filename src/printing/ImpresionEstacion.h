#pragma once

#include "orders/ImpresionComandas.h"

#include <QString>

struct OrigenComandas;

// The order store's printouts on this station's printers: the kitchen and cancellation tickets over
// the order store, the bill, the remission document and the vouchers over the sales documents.
// Bound at start-up; stateless, so one instance serves the whole program.
class ImpresionEstacion : public ImpresionComandas
{
public:
    void ComandaFactura(const QString& idMesa, const QString& mesero, qint64 idFactura, bool remoto) override;
    std::function<void()> EliminaComandaFactura(const QString& idMesa, const QString& mesero, qint64 idFactura,
                                                bool remoto) override;
    void PreFactura(const QString& idMesa, double descuento, qint64 idCliente, bool domicilio, bool propina,
                    const QString& medioPago, bool cortesia, int cupones, int listaPrecio) override;
    void FacturaRemision(const QString& idMesa, double descuento, qint64 idCliente, bool domicilio,
                         bool propina, const QString& medioPago, bool cortesia, int cupones,
                         int listaPrecio) override;
    void ValeCortesia(const QString& idMesa, const QString& concepto) override;
    void valeAnulacion(double cantidad, const QString& producto, const QString& idMesa, const QString& mesero,
                       const QString& horaPedido, const QString& area) override;

    // What the kitchen tickets of one account (or invoice, when its number is not 0) read and claim in
    // the order store; remote orders are those marked "C".
    static OrigenComandas origenDe(const QString& idMesa, qint64 idFactura, bool remoto);
};
