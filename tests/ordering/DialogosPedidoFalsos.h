/*
 * Each override appends an entry to one shared list and returns at once, so a test fills the
 * answer fields first and reads the list afterwards.
 */
#pragma once

#include "ordering/DialogosPedido.h"

#include <QStringList>

// The account commands' dialogs, answering what the test says and noting what was opened.
class DialogosPedidoFalsos : public DialogosPedido
{
public:
    QString medioPago() override
    {
        abiertos << "medio";
        return medio;
    }
    std::optional<Descuento> descuento() override
    {
        abiertos << "descuento";
        return eleccionDescuento;
    }
    int listaPrecio() override
    {
        abiertos << "lista";
        return lista;
    }
    qint64 empleado(const QString& accesos) override
    {
        // The argument becomes part of the entry: empleado("x") logs "empleado x".
        abiertos << "empleado " + accesos;
        return idEmpleado;
    }
    Tercero cliente() override
    {
        abiertos << "cliente";
        return tercero;
    }
    Tercero recomendador() override
    {
        // The answer is the same field cliente() and clienteDomicilio() return; only the entry
        // differs.
        abiertos << "recomendador";
        return tercero;
    }
    Tercero clienteDomicilio() override
    {
        abiertos << "domicilio";
        return tercero;
    }
    void ajusteFormulacion(const QString& codigoProducto, const QString& idcomanda) override
    {
        abiertos << "formulacion " + codigoProducto + " " + idcomanda;
    }

    QString medio;
    // Starts empty, so descuento() returns no value until a test sets one.
    std::optional<Descuento> eleccionDescuento;
    int lista = 0;
    qint64 idEmpleado = 0;
    Tercero tercero;
    // Kept in call order and not cleared between calls.
    QStringList abiertos;
};
