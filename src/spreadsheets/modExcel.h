#pragma once

#include <QString>
#include <QVariant>

struct DatosTercero;

// Workbooks written from the program's documents (.xlsx, written directly; no spreadsheet program
// is needed to make them). Workbooks of a grid are LibroRejilla's.
namespace modExcel
{

// Writes the letter-size sales invoice `numero` as "<NombreFacturaCerrada> <numero>.xlsx" in the
// program folder, with its rendering beside it, and answers the workbook's path. The account comes
// from the open day (the corrections log when it was voided), or with `historia` from the closed
// days, of `fecha` when given. Empty when nothing could be written; the caller tells the user.
// "carta" and "media carta" print alike.
QString FacturaExcel(qint64 numero, bool historia, const QString& cliente, bool carta,
                     const QString& fecha = QString());

// Writes the document of supplier invoice `numero` of supplier `idProveedor`, as the purchase entry
// recorded it in the open day: a purchase invoice "Factura de compra <numero>.xlsx" under the common
// regime, otherwise a remission "Remision <numero>.xlsx", in the program folder with its rendering
// beside it (the number made safe for a file name; an earlier file of that name is replaced).
// Answers the workbook's path, ready for Utilidades::ImprimirArchivo; empty when nothing could be
// written, with `error` saying why in words for the user, and then no file is left. `sinLineas`
// writes the document without item rows.
QString FacturaCompraExcel(const QString& numero, int idProveedor, QString* error = nullptr,
                           bool sinLineas = false);

// Writes the goods remission `numero` (or, with `recepcion`, the reception of that remission) sent
// to `tercero` and its chosen branch, from the open day's journal, as "<numero>.xlsx" in the program
// folder with its rendering beside it, as FacturaCompraExcel does. Each line shows its ingredient's
// standard. The letter flag is kept for the callers: letter paper is also the default.
QString RemisionExcel(const QString& numero, const DatosTercero& tercero, bool recepcion, bool carta = true,
                      QString* error = nullptr);

} // namespace modExcel
