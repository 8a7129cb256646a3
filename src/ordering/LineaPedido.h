#pragma once

#include <QString>
#include <QStringList>
#include <array>

struct RegistroProducto;

// One line of the account being taken, as numbers. A stored line (loaded from the order store)
// carries its IdComanda, time, order minute and waiter; a line added on screen has IdComanda 0.
struct LineaPedido {
    QString codigo;
    double cantidad = 1.0; // always positive on screen; the store keeps it negative
    QString nombre;
    double valor = 0.0; // line value with tax; a loaded line keeps the sign of its stored value
    qint64 idComanda = 0;
    double impuestoValor = 0.0; // tax of the whole line
    QString impuestoNombre;
    QString mesero;
    QString detalle; // the note, its lines joined by CR LF
    QStringList acompanamientos; // of a stored line: its side dishes as the order store writes them
    int fila = 0;    // the key tying side dishes to the line; never repeats while the screen lives
    QString area;    // preparation area
    QString descuento;
    QString categoria;
    double precioBase = 0.0;   // unit price behind the value
    double impuestoBase = 0.0; // unit tax behind the tax value
    std::array<double, 9> precios{};
    std::array<double, 9> impuestos{};
    // False for a product no longer in the catalogue: its level prices are unknown.
    bool conNiveles = true;
    QString hora;
    int minutoPedido = 0;
    // Of a new line: the catalogue's change mark when its price was read (-1: unknown, the price
    // stands) and the party whose agreement price was asked for (0: the catalogue's own).
    qint64 marcaCatalogo = -1;
    int terceroPrecio = 0;

    bool guardada() const { return idComanda > 0; }

    // A new line of one unit of the product at its effective price (the reader's unit price,
    // agreement price included).
    static LineaPedido deProducto(const RegistroProducto& p);
};
