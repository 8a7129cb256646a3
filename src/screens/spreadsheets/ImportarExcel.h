#pragma once

#include "foundation/db/Recordset.h"

#include <QString>

#include <stdexcept>

class QProgressBar;

namespace modExcel
{

// Why a workbook could not be read, in words for the user.
class ErrorLibro : public std::runtime_error
{
public:
    explicit ErrorLibro(const QString& texto) : std::runtime_error(texto.toStdString()), m_texto(texto) {}
    QString texto() const { return m_texto; }

private:
    QString m_texto;
};

// Reads the first sheet of a workbook (.xlsx) the user chose, in the import layout shared by the
// screens that load products, prices and ingredients from a sheet: the texts of row 7, from column A
// up to the first empty one, are the field names; every row from row 8 on is one record, for as long
// as one of its columns A to D holds something. Every value is the cell's text with the blanks
// around it removed (numbers as the stations write them, "1500,5"; dates as dd/MM/yyyy); an empty
// cell gives the empty text. Nothing in the sheet is checked against what the caller expects.
// The bar, when given, runs from 0 to the number of records and is moved every 50 rows, letting
// the screen repaint. Texts of any length and sheets of any number of rows come through whole. The
// file is only read, never written. ErrorLibro, and no records, for: a file that cannot be read as
// such a workbook (an old binary .xls: "El archivo debe guardarse como libro .xlsx"), a row 7
// without names, a title repeated (without regard to case; the message names both columns), and a
// cell the import reads that holds an error value (the message names the cell).
Recordset ImportarExcel(const QString& ruta, QProgressBar* barra = nullptr);

} // namespace modExcel
