#pragma once

#include "ordering/DialogosPago.h"
#include "ordering/VinculoDialogos.h"

// The payment flows' dialogs on screen: the courtesy concepts of this folder. The customer,
// staff and quota choices belong to other subsystems; the program binds a derived class that opens
// them. Until it does they choose nobody, so those flows end with "Registro no realizado".
class DialogosPagoPantalla : public DialogosPago, public VinculoDialogos<DialogosPago, DialogosPagoPantalla>
{
public:
    explicit DialogosPagoPantalla(QWidget* dueno = nullptr) : m_dueno(dueno) {}

    qint64 clienteCredito(QString& fechaPago) override;
    qint64 empleado(const QString& accesos) override;
    qint64 prePago(double valorVenta, QString& fechaPago, QString& cuentaPrePago) override;
    QString conceptoCortesia() override;

protected:
    QWidget* dueno() const { return m_dueno; }

private:
    QWidget* m_dueno;
};
