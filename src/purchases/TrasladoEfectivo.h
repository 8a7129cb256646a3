#pragma once

#include <QString>

// Recording one cash transfer into or out of the drawer: the checks of what was typed, the row of
// the outflow table with its outbox row and, when the setting asks for it, the e-mail to the
// central server, all in one transaction; then the confirmation and the receipt. Messages go
// through ModuleMsg.
class TrasladoEfectivo
{
public:
    enum class Resultado {
        FaltaValor,   // the value is not a number
        FaltaTipo,    // neither or both kinds chosen
        FaltaDetalle, // the detail is blank
        Registrado,
        Fallido // the database refused it: nothing was written
    };

    static const QString kEntregar; // "ENTREGAR EFECTIVO"
    static const QString kRecibir;  // "RECIBIR EFECTIVO"

    // `valor` and `detalle` as typed; `entregar` and `recibir` the states of the two kinds.
    Resultado Registrar(const QString& valor, bool entregar, bool recibir, const QString& detalle);
};
