#include "settings/VariablesGlobales.h"

QString NombreEstablecimiento;
bool RedondearValores = false;
bool FacturacionDecimales = false;
