/*
 * Prints the shift handover's and day close's reports by pairing four global settings with four
 * callables in a fixed order. The member function binds the callables to its own printing object
 * and hands them to the runner, which reads the settings at that moment.
 */
#include "reports/SecuenciaReportesCaja.h"

#include "printing/imprimir.h"
#include "settings/VariablesGlobales.h"

void imprimirReportesCaja(const ReportesCaja& reportes)
{
    const struct {
        bool activo;
        const std::function<void()>& reporte;
    } secuencia[] = {
        {ImprimirCuadreCaja, reportes.CuadreCaja},
        {ImprimirRelacionFacturas, reportes.RelacionFacturas},
        {ImprimirVentasLinea, reportes.VentaDiaria},
        {ImprimirVentaAcompanamientos, reportes.VentaDiariaConAcompanamientos},
    };
    for (const auto& paso : secuencia) {
        // An empty std::function is skipped, since calling one would throw std::bad_function_call.
        if (paso.activo && paso.reporte)
            paso.reporte();
    }
}

bool hayReportesCaja()
{
    return ImprimirCuadreCaja || ImprimirRelacionFacturas || ImprimirVentasLinea || ImprimirVentaAcompanamientos;
}

ReportesCaja reportesCajaDe(imprimir& impresion)
{
    // The lambdas hold impresion by reference, so they must not outlive it.
    return {
        [&impresion] { impresion.CuadreCaja(); },
        [&impresion] { impresion.RelacionFacturas(AgrupacionReporteFacturasMesa, QString(), QString()); },
        [&impresion] { impresion.VentaDiaria(QString()); },
        [&impresion] { impresion.VentaDiariaConAcompanamientos(QString()); },
    };
}

void imprimir::ImprimirReportesCaja()
{
    imprimirReportesCaja(reportesCajaDe(*this));
}
