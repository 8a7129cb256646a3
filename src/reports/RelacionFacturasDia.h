#pragma once

#include "foundation/db/Recordset.h"

#include <QString>

#include <functional>

class imprimir;

// The invoices of one closed day from the closed-day history, one row per number in order
// (idFactura, Base, Impuesto, total); the reader rewrites the date as "yyyy/MM/dd", or empty when
// it is not a date.
using LecturaRelacionDia = std::function<Recordset(QString& fecha)>;

// "VENTAS DIARIAS POR LINEA" of one closed day: each invoice with its base, tax and total, and the
// day's sums (of the rows as printed, in whole pesos). The first form lays its columns out by tab
// stops and writes the number as "prefix-number"; with `posiciones` the columns stand at fixed
// places with the amounts right-aligned and the number follows the prefix with no dash. It prints
// without asking whether the printer answers; `fecha` receives the reader's rewritten date.
void imprimirRelacionFacturasDia(imprimir& impresion, QString& fecha, bool posiciones,
                                 const LecturaRelacionDia& lectura);

// The reader behind imprimir::RelacionFacturasHistorico and RelacionFacturasHistorico2, bound at
// start-up by the owner of the closed-day history; while none is bound those operations tell the
// user and print nothing.
void vincularRelacionFacturasDia(LecturaRelacionDia lectura);
