#pragma once

#include "ordering/DialogosPago.h"

class QWidget;

// The payment flows' dialogs on screen: the courtesy concepts of this folder. The customer,
// staff and quota choices belong to other subsystems; until the program binds them (by deriving
// from this class) they choose nobody, so those flows end with "Registro no realizado".
class DialogosPagoPantalla : public DialogosPago
{
public:
    explicit DialogosPagoPantalla(QWidget* dueno = nullptr) : m_dueno(dueno) {}
    qint64 clienteCredito(QString& fechaPago) override;
    qint64 empleado(const QString& accesos) override;
    qint64 prePago(double valorVenta, QString& fechaPago) override;
    QString conceptoCortesia() override;

protected:
    QWidget* dueno() const { return m_dueno; }

private:
    QWidget* m_dueno;
};
