#pragma once

#include <functional>

class imprimir;

// The reports of the shift handover and the day close, in the order they print.
struct ReportesCaja {
    std::function<void()> CuadreCaja;
    std::function<void()> RelacionFacturas;
    std::function<void()> VentaDiaria;
    std::function<void()> VentaDiariaConAcompanamientos;
};

// Runs, in order, each report whose setting is on: "Imprimir Cuadre Caja", "Imprimir Relacion
// Facturas", "Imprimir Ventas Linea", "Imprimir Venta Acompanamientos". An error stops the sequence.
void imprimirReportesCaja(const ReportesCaja& reportes);
// Whether any of those four settings is on, so that the sequence prints something.
bool hayReportesCaja();
// The real reports of the printing class, as the sequence calls them.
ReportesCaja reportesCajaDe(imprimir& impresion);
