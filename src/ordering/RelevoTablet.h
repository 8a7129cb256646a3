#pragma once

#include <QString>

// The work of the tablet relay of a main station: what "TERMINAL" stations and the tablets' web
// service leave in the shared database becomes stored order lines and printouts here. Widget-free;
// the hidden window FrmPDA runs one cycle per tick of its timer, tests call ciclo() directly.
// Every kind of work is claimed through the order store's claiming statements, so two main stations
// running the relay never print one request twice.
class RelevoTablet
{
public:
    // Whether this station runs the relay: a "MAESTRO" or "SOPORTE" station with "Comanda Tablet" on.
    static bool correEnEstaEstacion();

    // One cycle, in this order: the remote orders and their kitchen tickets, the bills asked for
    // delivery accounts, the kitchen tickets asked again (lines marked "C"), and the lines marked "E"
    // for deletion. A tick that arrives while a cycle runs (a printer message is open) does nothing
    // and answers false. A failing step is reported once, however many cycles it keeps failing, and
    // the other steps and the next cycles run all the same.
    bool ciclo();
    bool enProceso() const { return m_enProceso; }

private:
    template <typename Paso> void ejecutar(const QString& procedimiento, Paso paso);
    void pedidosRemotos();
    void cuentasDomicilio();
    void reimpresiones();
    void eliminaciones();

    bool m_enProceso = false;
    bool m_fallaAvisada = false; // the failure going on has been reported
    bool m_fallaEnCiclo = false;
};
