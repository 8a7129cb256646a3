#pragma once

#include <QString>

// One expense of the open day without supplier or invoice, posted as a line of "Compras y Gastos"
// (queued for the central server with it). Checks what was typed, tells the user through ModuleMsg
// and answers whether a row was written.
class GastoUnico
{
public:
    struct Entrada {
        QString concepto;
        QString codigoCuenta; // the concept's account code
        QString cantidad;     // as typed
        QString valor;        // as typed
        QString detalle;      // empty: becomes "Sin Detalle", written back
        QString especie;      // "Efectivo" or "Tarjeta"
    };

    // True only when the row was written; refusals and database failures keep the entries.
    bool Grabar(Entrada& entrada);

    enum class Falta { Nada, Cantidad, Valor };
    // What the last refusal was about, for the screen to put the focus there.
    Falta falta() const { return m_falta; }

private:
    Falta m_falta = Falta::Nada;
};
