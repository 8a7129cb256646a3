#pragma once

#include <QString>

// The widget-free side of "Devoluciones": a customer returns a product sold on an invoice. The
// product's unit price proposes the amount, which may be raised but never lowered below quantity
// times price; recording posts a "Devolucion" stock movement and logs a numbered return voucher,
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

    // The amount proposed for a typed quantity (a quantity that is not a number counts as 0).
    QString valorPara(const QString& cantidad) const;
    // The amount check made when the amount box is left and again on "Aceptar".
    Rechazo revisarValor(const QString& cantidad, const QString& valor) const;
    // Every check of "Aceptar", in order; the last ones read the invoice: it must exist (in the open
    // day or a closed one) and have sold the product, at least the quantity returned (counting the
    // returns already recorded against it) and at least the amount.
    Rechazo revisar(const Entrada& e) const;

    // Records a checked entry in one transaction and answers the voucher number given to it.
    // Database errors reach the caller with nothing written.
    qint64 registrar(const Entrada& e);

    // The invoice number as stored: its digits, without the grouping the box shows.
    static QString facturaSinFormato(const QString& factura);

private:
    Rechazo revisarFactura(const Entrada& e) const;

    double m_precio = 0.0;
    QString m_codigo;
};
