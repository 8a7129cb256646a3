#pragma once

#include "ordering/DialogosPago.h"

#include <QString>

#include <utility>

// Payment dialogs that ask nobody: no customer on credit, no employee, no prepaid account, and the
// courtesy's concept given once.
class DialogosPagoFijos : public DialogosPago
{
public:
    explicit DialogosPagoFijos(QString concepto = {}) : m_concepto(std::move(concepto)) {}
    qint64 clienteCredito(QString&) override { return 0; }
    qint64 empleado(const QString&) override { return 0; }
    qint64 prePago(double, QString&, QString&) override { return 0; }
    QString conceptoCortesia() override { return m_concepto; }

private:
    QString m_concepto;
};
