#pragma once

// Totals of one kind of outflow by payment kind; a kind without rows stays 0.
struct TotalesEspecie {
    double Efectivo = 0.0;
    double Tarjeta = 0.0;
    double Credito = 0.0;
};
