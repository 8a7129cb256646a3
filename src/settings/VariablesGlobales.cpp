#include "settings/VariablesGlobales.h"

QString NombreEstablecimiento;
