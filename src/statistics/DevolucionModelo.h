#pragma once

#include <QString>

// The widget-free side of "Devoluciones": a customer returns a product sold on an invoice. Money
// goes back as the customer paid it: the invoice's lines of the product after the bill's discount,
// shared over their units, so that no return gives back more units or more money of a product than
// its invoice sold of it, counting the returns recorded before (the product known by its code).
// Recording puts the units back in stock under the product's code (its recipe's ingredients too,
// each in the unit it is kept in, when the sale took those) and logs a numbered return voucher,
// together or not at all.
class DevolucionModelo
{
public:
    // What "Aceptar" would record, as the boxes show it.
    struct Entrada {
        QString producto;
        QString cantidad;
        QString valor;
        QString factura;
    };
    enum class Campo { Ninguno, Producto, Cantidad, Valor, Factura };
    // A refused entry: the message and the box that gets the focus.
    struct Rechazo {
        QString mensaje;
        Campo campo = Campo::Ninguno;
        explicit operator bool() const { return campo != Campo::Ninguno; }
    };
    // The boxes' texts after a product is chosen.
    struct Propuesta {
        QString producto;
        QString cantidad;
        QString valor;
        QString factura;
    };

    // Takes the product of that code as the one returned.
    Propuesta elegirProducto(const QString& codigo, const QString& nombre);
    double precioUnidad() const { return m_precio; }

    // The amount proposed for a typed quantity (a quantity that is not a number counts as 0): what
    // the customer paid for those units on the invoice when it sold the product, else the units at
    // the product's price.
    QString valorPara(const QString& cantidad, const QString& factura = QString()) const;
    // The amount check made when the amount box is left: a valid amount of pesos, not negative, and
    // not above what the invoice's customer paid for those units.
    Rechazo revisarValor(const Entrada& e) const;
    // Every check of "Aceptar", in order; the last ones read the invoice: it must exist (in the open
    // day or a closed one) and have sold the product, at least the quantity returned and what was
    // paid for it (counting the returns already recorded against it).
    Rechazo revisar(const Entrada& e) const;

    // Checks the entry again and records it, in one transaction that holds the invoice's returns
    // until it ends and takes turns with a day close (which moves the invoice into the history), and
    // answers the voucher number given to it. A refused entry answers 0 (with the reason in
    // `rechazo`) and writes nothing. Database errors reach the caller with nothing written.
    qint64 registrar(const Entrada& e, Rechazo* rechazo = nullptr);

    // The invoice number as stored: its digits, without the grouping the box shows.
    static QString facturaSinFormato(const QString& factura);

private:
    // What an invoice sold of the product and what came back of it already.
    struct Venta {
        bool existe = false;
        double vendida = 0.0;  // units
        double pagado = 0.0;   // what the customer paid for them
        double devuelta = 0.0; // units returned before
        double devuelto = 0.0; // money given back before
    };
    Venta leerVenta(const QString& factura) const;
    // registrar's work, inside its transaction.
    qint64 grabar(const Entrada& e, Rechazo* rechazo);
    // The money a return of `cantidad` units gives back at most: their share of what was paid,
    // after the units returned before, so that returns of every unit give back what was paid.
    static double tope(const Venta& v, double cantidad);
    Rechazo revisarFactura(const Entrada& e) const;
    Rechazo revisarMonto(const Entrada& e, const Venta& v, const QString& factura) const;

    double m_precio = 0.0;
    QString m_codigo;
    QString m_nombre;
};
