#pragma once

#include "orders/DatosCuenta.h"

#include <QString>

#include <functional>

// What the invoice takes from the closed days and the letter-size workbook, bound by those parts of
// the program at start-up. Unbound, a closed day's invoice prints nothing and a letter-size invoice
// is reported as not printed.
namespace FuentesFactura
{
// The invoice record of a closed day from the history; an empty table id when there is none.
using CuentaHistoria = std::function<DatosCuenta(qint64 numero, const QString& mesa, const QString& fecha)>;
// The workbook of an invoice, "carta" or "media carta", of the closed day `fecha` when it has one;
// its path, empty when it could not be made.
using LibroFactura = std::function<QString(qint64 numero, bool historia, const QString& cliente, bool carta,
                                           const QString& fecha)>;

void vincularHistoria(CuentaHistoria fuente);
void vincularLibro(LibroFactura fuente);
const CuentaHistoria& historia();
const LibroFactura& libro();
} // namespace FuentesFactura
