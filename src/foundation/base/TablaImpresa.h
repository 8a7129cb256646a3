#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class Printer;

// A table printed whole on a page of any width: no figure, date, code or title is ever cut. Each
// column is as wide as its widest text; when the columns do not fit the page, the columns of words
// wrap at their blanks, and when even that is not enough the columns that do not fit go on to the
// pages after, under the same title and headers. A word wider than a whole page breaks across
// lines rather than losing its end. Figures stand to the right of their column.
namespace TablaImpresa
{

// `filas[0]` holds the column titles; every row holds one text per column. `titulo`, when given,
// heads the first page, wrapped when it is wider than the page. False when the printer could not
// start or finish the document.
bool imprimir(Printer& impresora, const QString& titulo, const QList<QStringList>& filas);

// The lines `texto` takes in a column `ancho` wide under the current font: broken at its blanks,
// and a word wider than the column broken where it must.
QStringList partir(const Printer& impresora, const QString& texto, int ancho);

} // namespace TablaImpresa
