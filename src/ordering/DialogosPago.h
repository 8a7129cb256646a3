#pragma once

#include <QString>

// The dialogs the payment flows open, behind one interface so that the panel does not depend on
// the screens of other subsystems (the program binds them at start-up; tests bind fakes).
class DialogosPago
{
public:
    virtual ~DialogosPago() = default;
    // The credit customer an account is charged to, and the agreed payment date; 0 for none.
    virtual qint64 clienteCredito(QString& fechaPago) = 0;
    // The staff member of one of the jobs in `accesos` an account is charged to; 0 for none.
    virtual qint64 empleado(const QString& accesos) = 0;
    // The customer whose credit quota or prepaid balance covers `valorVenta`, and the agreed payment
    // date; 0 or less when none was accepted. When a prepaid account was chosen, `cuentaPrePago`
    // holds its concept ("02 - 52111222"), and it is empty otherwise.
    virtual qint64 prePago(double valorVenta, QString& fechaPago, QString& cuentaPrePago) = 0;
    // The courtesy concept chosen; empty when the dialog was closed without a choice.
    virtual QString conceptoCortesia() = 0;
};
