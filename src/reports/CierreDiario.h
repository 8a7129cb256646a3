#pragma once

#include "foundation/db/Recordset.h"

#include <QDate>
#include <QString>

#include <functional>

class imprimir;

// The rows of the closing query of the sales history for a first and a last business date: the
// line's name first, then CANT, Concepto, VAL, ordered by section and concept.
using DatosCierreDiario = std::function<Recordset(const QDate& desde, const QDate& hasta)>;

// "COMPROBANTE DE INFORME DIARIO CAJA 1": one group per concept of the rows, each with its lines
// and, but for the last, a total. `fecha` empty is the business date and `fecha1` empty the first
// date; both are texts the user or the day close gives ("dd/MM/yyyy" or "yyyy-MM-dd") and are
// printed as "yyyy/MM/dd". Nothing prints, and nothing is shown, without a printer; a date that is
// not one is told ("Fecha no valida") and prints nothing. The caller's texts are never changed.
void imprimirCierreDiario(imprimir& impresion, const QString& fecha, const QString& fecha1,
                          const DatosCierreDiario& datos);

// The closing rows of the sales history (DAO_Rvent::DatosCierre), the program's DatosCierreDiario.
Recordset datosCierreHistoria(const QDate& desde, const QDate& hasta);
// The first and last dates of the close from the texts given, as above; false, with "Fecha no
// valida" told, when either is not a date.
bool fechasCierre(const QString& fecha, const QString& fecha1, QDate& desde, QDate& hasta);

// The detailed form of the same close, rows laid out one by one by their concept and name, with no
// title and no groups; the dates as above. It prints without asking whether the printer answers.
void imprimirCierreDiario3(imprimir& impresion, const QString& fecha, const QString& fecha1,
                           const DatosCierreDiario& datos);
