#pragma once

#include <QString>

// Program-wide settings, filled by the settings loaders at start-up and after every change, and read
// by every subsystem.
extern QString NombreEstablecimiento;
// "Redondear Valores": amounts are rounded to the fifty below.
extern bool RedondearValores;
// "Facturacion Decimales": amounts are shown and billed with two decimals.
extern bool FacturacionDecimales;
// The installation's codes: client key, this branch, and the installation's server.
extern QString ClaveCliente;
extern QString CodigoSucursal;
extern QString CodigoServidor;
// The installation's role towards the central server.
extern bool TerminalCliente;
extern bool ServidorUnoUno;
extern bool ServidorUnoMuchos;
extern bool SucursalDependiente;
// The business date, stored form "yyyy-MM-dd", from the control row of the order table.
extern QString FechaSistema;
