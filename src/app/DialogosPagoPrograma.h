#pragma once

#include "screens/ordering/DialogosPagoPantalla.h"
#include "screens/ordering/DialogosPedidoPantalla.h"

// The payment flows' dialogs with the staff choice of the users subsystem (a charge to a job's
// staff opens "Empleados" for those jobs), the credit entity and the customer-account payment of the
// parties subsystem.
class DialogosPagoPrograma : public DialogosPagoPantalla
{
public:
    using DialogosPagoPantalla::DialogosPagoPantalla;
    qint64 empleado(const QString& accesos) override;
    qint64 clienteCredito(QString& fechaPago) override;
    qint64 prePago(double valorVenta, QString& fechaPago, QString& cuentaPrePago) override;
};

// The sales screen's dialogs with the same staff choice, the customer chosen as for a credit sale,
// the price-level chooser of the catalogue, the parties' referrer and delivery-customer dialogs and
// the recipe adjustment of the inventory screens.
class DialogosPedidoPrograma : public DialogosPedidoPantalla
{
public:
    using DialogosPedidoPantalla::DialogosPedidoPantalla;
    qint64 empleado(const QString& accesos) override;
    Tercero cliente() override;
    int listaPrecio() override;
    Tercero recomendador() override;
    Tercero clienteDomicilio() override;
    void ajusteFormulacion(const QString& codigoProducto, const QString& idcomanda) override;
};
