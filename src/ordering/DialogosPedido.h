#pragma once

#include <QString>

#include <optional>

// The dialogs the sales screen's account commands (and its pending monitor) open, behind one interface so
// that the commands stay free of widgets and of other subsystems' screens (the screen binds the program's;
// tests bind fakes).
class DialogosPedido
{
public:
    // A party chosen in a dialog, with the texts the account column shows for it.
    struct Tercero {
        qint64 id = 0;
        QString nombre;
        QString telefono;
        QString direccion;
    };
    // What the discount dialog gave: a percent from its buttons, or an amount typed.
    struct Descuento {
        int porcentaje = 0;
        double valor = 0.0;
    };

    virtual ~DialogosPedido() = default;
    // The payment method named before paying; empty when the dialog was closed without a choice.
    virtual QString medioPago() = 0;
    // Nothing when the dialog was closed without a choice.
    virtual std::optional<Descuento> descuento() = 0;
    // The price level (0 the base price).
    virtual int listaPrecio() = 0;
    // The staff member of one of the jobs in `accesos` a sale is assigned to; 0 for none.
    virtual qint64 empleado(const QString& accesos) = 0;
    // The customer, the referrer and the delivery customer of the account; id 0 for none.
    virtual Tercero cliente() = 0;
    virtual Tercero recomendador() = 0;
    virtual Tercero clienteDomicilio() = 0;
    // The recipe adjustment of one order line (operating mode 3), waited for.
    virtual void ajusteFormulacion(const QString& codigoProducto, const QString& idcomanda) = 0;
};
