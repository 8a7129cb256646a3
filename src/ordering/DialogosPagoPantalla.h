#pragma once

#include "ordering/DialogosPago.h"

#include <functional>
#include <memory>

class QWidget;

// The payment flows' dialogs on screen: the courtesy concepts of this folder. The customer,
// staff and quota choices belong to other subsystems; the program binds a derived class that opens
// them. Until it does they choose nobody, so those flows end with "Registro no realizado".
class DialogosPagoPantalla : public DialogosPago
{
public:
    using Fabrica = std::function<std::unique_ptr<DialogosPago>(QWidget* dueno)>;

    explicit DialogosPagoPantalla(QWidget* dueno = nullptr) : m_dueno(dueno) {}
    // The dialogs every payment panel opens; an empty factory returns to this class.
    static void vincular(Fabrica fabrica);
    static std::unique_ptr<DialogosPago> crear(QWidget* dueno);

    qint64 clienteCredito(QString& fechaPago) override;
    qint64 empleado(const QString& accesos) override;
    qint64 prePago(double valorVenta, QString& fechaPago) override;
    QString conceptoCortesia() override;

protected:
    QWidget* dueno() const { return m_dueno; }

private:
    QWidget* m_dueno;
};
