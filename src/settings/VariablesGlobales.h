#pragma once

#include <QString>

// Program-wide settings, filled by the settings loaders at start-up and after every change, and read
// by every subsystem.
extern QString NombreEstablecimiento;
// "Redondear Valores": amounts are rounded to the fifty below.
extern bool RedondearValores;
// "Facturacion Decimales": amounts are shown and billed with two decimals.
extern bool FacturacionDecimales;
