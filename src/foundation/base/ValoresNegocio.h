#pragma once

#include <QDate>
#include <QString>

// The few business and installation values the ground floor and the shared controls need: the
// settings loaders fill them with the rest of the program-wide settings (settings/VariablesGlobales.h
// includes this header), so nothing below the settings ever reads the settings themselves.
extern QString NombreEstablecimiento;       // "Nombre Establecimiento"; default caption of messages
extern QString ClaveCliente;                // "Clave": the installation's client key
extern QString FechaSistema;                // business date, stored form "yyyy-MM-dd"
extern QDate FechaSistemaDia;               // the same business date as a date
extern QString CodigoSucursal;              // "Codigo Sucursales y Agencias"
extern bool TerminalCliente;                // "Terminal Cliente" = "1"
extern bool ServidorUnoUno;                 // "Servidor Uno Uno" = "1"
extern bool ServidorUnoMuchos;              // "Servidor Uno Muchos" = "1"
extern bool SucursalDependiente;            // "Sucursal Dependiente" = "1"
extern QString CodigoServidor;              // "Codigo Servidor"
extern bool FacturacionDecimales;           // "Facturacion Decimales" = "1"
extern int ModoFuncionamiento;              // "Modo Funcionamiento": 3 stylist screens, 4 retail mode
extern QString NumeroIdentificacion;        // "Numero Identificacion"
extern QString Direccion;                   // "Direccion"
extern QString Telefono1;                   // "Telefono 1"
extern bool RedondearValores;              // "Redondear Valores", off only with "0"
