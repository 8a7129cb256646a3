#pragma once

#include "foundation/db/Recordset.h"

#include <QDate>
#include <QString>

#include <functional>

class imprimir;

// The closed-day history behind the invoice relation of a range of days: one row per invoice and
// table number (IDFACTURA, TOTAL, under the common regime BASE and IMPUESTO, MESA), by sales class
// then number when grouped, else by number; and the discounts (IDFACTURA, DESCUENTO) by number.
struct LecturaRelacionHistorico {
    std::function<Recordset(const QDate& desde, const QDate& hasta, bool agrupa)> facturas;
    std::function<Recordset(const QDate& desde, const QDate& hasta)> descuentos;
};

// "RELACION DE FACTURAS" of closed days, from `fecha1` to `fecha2` (empty: the same day), with the
// line "Fecha consulta 2024/01/31" or "De la Fecha 2024/01/01 a la Fecha 2024/01/31". The walk goes
// from the first invoice number of the rows to the last; rows of invoice 0 are left out; a total
// given as grouped text is read as a number, an empty one as 0. Nothing prints without a printer;
// a date that is not one is told ("Fecha no valida") and prints nothing.
void imprimirRelacionFacturasHistorico(imprimir& impresion, bool agrupa, const QString& fecha1,
                                       const QString& fecha2, const LecturaRelacionHistorico& lectura);
