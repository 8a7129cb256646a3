#pragma once

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariant>

// General helpers used by nearly every screen and data-access class: stored date texts, the service
// day, amounts and quantities as the cash desk shows them, key filters of number boxes, table labels,
// files and the desktop.
namespace Utilidades {

// The stored text of a date ("yyyy-MM-dd"), or the empty text when the value is not a date.
QString FechaSql(const QVariant& valor);
// A date from a value: a QDate/QDateTime, or a text "yyyy-MM-dd[ HH:mm:ss]" or "dd/MM/yyyy".
QDate LeerFecha(const QVariant& valor);
// The current time "HH:mm:ss" (program clock).
QString Ahora();
// Minutes of the service day, which runs from 05:00 (300) to 04:59 of the next day (1739).
double MinutosJornadaDbl();
QStringList NombresMeses();

// An amount with thousands grouping, with two decimals only when "Facturacion Decimales" is on.
QString FormatoMoneda(const QVariant& monto, bool noUsado = true);
// A quantity: four decimals strictly between -1 and 1, two when it has a fraction, none when whole.
QString FormatoCantidad(const QVariant& cantidad);
// With "Redondear Valores" on, down to the hundred plus 50 when the rest reaches 50 (20 with
// `umbralVeinte`); off, to whole units as documents print them (Reparto::redondear).
double Redondear(double monto, bool umbralVeinte = false);

// Key filter of number boxes. Without sign: digits, backspace, "," and "." pass, each as typed: "."
// is the thousands mark a person writes ("20.000"), never a decimal comma. With sign: digits,
// backspace and "-" pass. A refused key becomes 0 and the answer is false; a "-" refused is told
// ("El valor no puede ser negativo"), never dropped unseen.
bool ValidarTeclaNumerica(int& codigoTecla, bool conSigno);
// A number, or two numbers joined by one "-" (123-456).
bool ValidarNumeroDocumento(const QVariant& valor);

// What an account id stands for. Every range test of the system asks here, so that one id never
// gets two answers.
struct ClaseMesa {
    int tipo = 1;        // 1 dining table, 0 counter account, 2 delivery account
    qint64 numero = 0;   // number within its range: the id less 1000 or 2000; a table's own number
    QString etiqueta;    // " Mesa <id>", "Mostrador <n>" or " Domicilio <n>"
};
// Blanks around the id are ignored. A whole number written in plain digits from 1000 to 1999 is a
// counter account, from 2000 on a delivery account; anything else (below 1000, a name, the empty
// text, a sign, an exponent, decimals or grouping, more digits than 64 bits hold) is a dining
// table, labelled with the id as given.
ClaseMesa ClasificarMesa(const QString& mesa);
// The label of ClasificarMesa.
QString EtiquetaNombreMesa(const QString& mesa);
// The kind of ClasificarMesa: 1 dining table, 0 counter, 2 delivery.
int TipoMesa(const QString& mesa);

bool ExisteArchivo(const QString& ruta);
QString CarpetaTemporal();
// Hand a file to the desktop to print or open; a failure is told to the user. A workbook is
// printed through the rendering saved beside it (RutaImpresion.h); without one nothing is printed.
void ImprimirArchivo(const QString& ruta);
void AbrirArchivo(const QString& ruta);

// Spreadsheet column name of a 0-based index: A..Z, AA..AZ, BA..BZ, CA..CZ; 104 gives the empty
// text; outside 0..104 throws std::out_of_range.
QString LetraColumna(int indice);
// Characters from position `inicio` (from 1) up to, not including, `fin`; a `fin` of 0 is the length.
QString SubCadena(const QString& texto, int inicio, int fin);

// The program folder (BRIVANTA_HOME when set, otherwise the executable's), made the current folder;
// returned without a trailing separator.
QString RutaAplicacion();
// The lines of a text file followed by one empty entry; three empty entries when it cannot be read.
QStringList LeerLineasArchivo(const QString& ruta);

} // namespace Utilidades
