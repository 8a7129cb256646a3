/*
 * Defines the program-wide values once for every includer; until a loader assigns them, flags are
 * false, texts empty and the date invalid.
 */
#include "foundation/base/ValoresNegocio.h"

QString NombreEstablecimiento;
QString ClaveCliente;
QString FechaSistema;
QDate FechaSistemaDia;
QString CodigoSucursal;
bool TerminalCliente;
bool ServidorUnoUno;
bool ServidorUnoMuchos;
bool SucursalDependiente;
QString CodigoServidor;
bool FacturacionDecimales;
int ModoFuncionamiento;
QString NumeroIdentificacion;
QString Direccion;
QString Telefono1;
bool RedondearValores;
