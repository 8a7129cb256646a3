/*
 * Defines program-wide variables for the establishment, branch and terminal, starting with empty
 * texts and flags off.
 */
#include "settings/VariablesGlobales.h"

QString NombreEstablecimiento;
bool RedondearValores = false;
bool FacturacionDecimales = false;
QString ClaveCliente;
QString CodigoSucursal;
QString CodigoServidor;
bool TerminalCliente = false;
bool ServidorUnoUno = false;
bool ServidorUnoMuchos = false;
bool SucursalDependiente = false;
QString FechaSistema;
