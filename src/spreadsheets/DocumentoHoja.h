#pragma once

#include "spreadsheets/SheetDocument.h"

#include <QString>

class Printer;

// The two outputs of a SheetDocument: the workbook file, and our own rendering of the same pages
// for the printer, which is what a station prints (no spreadsheet program is needed to print it).
namespace DocumentoHoja
{

// Writes the workbook at `ruta`: first to a temporary file beside it, then renamed over the path,
// so that an earlier file is replaced whole and a failure leaves none. `error` gets the reason.
bool escribirLibro(const SheetDocument& documento, const QString& ruta, QString* error = nullptr);

// Draws the document on a printer whose printable area is the page less the side margins, the
// header margin at the top and the bottom margin: pages cut by the row heights, the title rows
// repeated at the top of each page and the right header ("Pagina 1/3") in the header margin.
// False when the printer could not start the document or finish it.
bool imprimir(const SheetDocument& documento, Printer& impresora);

// The rendering written as a PDF file at `ruta` (through a temporary file, as the workbook).
bool escribirPdf(const SheetDocument& documento, const QString& ruta, QString* error = nullptr);

// The workbook at `rutaLibro` and its rendering beside it (Utilidades::RutaImpresion). False when either
// could not be written; then neither is left behind.
bool guardar(const SheetDocument& documento, const QString& rutaLibro, QString* error = nullptr);

// The text a cell shows: numbers in its format ("1.234", "(1.234)", "-" in the accounting
// format; otherwise as typed, "1234,5"), texts as they are.
QString textoMostrado(const SheetDocument::Celda& celda);

} // namespace DocumentoHoja
