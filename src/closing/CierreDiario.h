#pragma once

#include "closing/EstadoCierre.h"

#include <QString>

#include <functional>

// The day close as one transaction, without a screen: the printouts, the commissions, the copy of
// the day into the history, the summary, the cash audit and the roll of the control row, the
// emptying of the day's tables, and the stock, cost and replication steps, partial or final.
//
// At its start the transaction stops every other station from writing the day's tables (SQLite's
// immediate transaction holds the write lock; PostgreSQL locks Comandas, COMANCYG and
// Acompanamientos), checks again for the whole day that nothing is pending and that the paid
// invoicing balances, and takes the ids of the rows it will copy and delete. A failure at any step
// rolls everything back: the tables are exactly as before and the close can simply be run again.
class CierreDiario
{
public:
    struct Resultado {
        bool exito = false;
        // The Spanish reason when the close was refused or failed; nothing was written then.
        QString error;
    };

    // The printouts: the configured cash reports, before the first write, and the consolidated
    // daily close of a date, after the commit. A failure of either is told to the user; the close
    // goes on.
    struct Impresion {
        std::function<void()> reportesCaja;
        std::function<void(const QString& fecha)> consolidado;
    };
    // Through the program's printers.
    static Impresion impresionReal();

    CierreDiario(bool final, ProgresoCierre progreso, Impresion impresion = impresionReal());

    // Runs the close for the logged-in user on the business date. Never throws.
    Resultado ejecutar();

    // For tests: called with the number of each step (0 for the commissions and the message purge,
    // then 1 to 33) before the step runs, inside the transaction; whatever it throws fails the close.
    static void setFallaPrueba(std::function<void(int paso)> falla);

private:
    void correr(EstadoCierre& e);
    void paso(int numero);
    bool consolidadoPermitido() const;

    bool m_final;
    ProgresoCierre m_progreso;
    Impresion m_impresion;
};
