#pragma once

#include <QDate>
#include <QString>
#include <QVariant>

class clsConnAdmin;

// Small helpers shared by the inventory data-access classes: the connection, the business date,
// the stored forms of dates, and the lenient reading of numbers and codes that the stored rows need.
namespace BaseInventario
{

// The program's connection; a clear error when there is none.
clsConnAdmin& bd();

// The business date; the station's date while no business date has been loaded.
QDate diaNegocio();
// The business date in its stored form ("yyyy-MM-dd").
QString fechaNegocio();
// The stored form of a date value or text (ISO or "dd/MM/yyyy"); empty when it is not a date.
QString fechaIso(const QVariant& valor);
// A date as people read it, "dd/MM/yyyy".
QString fechaCorta(const QDate& fecha);
// The current time of the program's clock, "HH:mm:ss".
QString hora();
// The logged-in user's full name.
QString usuario();

// True, with the value in `numero`, when the value is a number or a text holding one.
bool esNumero(const QVariant& valor, double* numero = nullptr);
// The value as a number, or `porDefecto` when it is null or not a number.
double numeroO(const QVariant& valor, double porDefecto = 0.0);
// A quantity typed as text, read as NumeroTexto::leer reads it ("1,5", "0.250" and "1.500" are one and
// a half, a quarter and fifteen hundred); `ok` false when it is not a number.
double leerCantidad(const QString& texto, bool* ok = nullptr);

// True when the text is a non-empty run of decimal digits.
bool sonDigitos(const QString& texto);
// A code as the whole number it denotes, written back as text ("0123" gives "123"); a code that is
// not a number is returned unchanged.
QString codigoNumerico(const QString& codigo);

// The text for a statement value: a null text becomes the empty text.
QVariant texto(const QString& valor);

// Direction of a journal row. Goods-document lines keep their absolute quantity, so their concept
// gives the sign: a remission ("Remision") takes goods out, a receipt ("Recibo") brings them in; any
// other concept is signed as stored. A remission addressed to ourselves (our own identification number
// and the linked server's code) is the retail close's copy of a purchase: goods that came in.
//
// The SQL expression of the signed quantity of a row of MOVINV or MOVINVHOY (`alias` is the row's
// table alias, empty for none). The stock balance view in schema.sql repeats the same rule.
QString sqlCantidadConSigno(const QString& alias = QString());
// The same for one row read into the program, against the loaded settings.
double cantidadConSigno(const QString& concepto, double cantidad, const QString& idTercero,
                        const QString& sya);

} // namespace BaseInventario
