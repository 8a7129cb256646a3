#pragma once

#include "foundation/base/Printer.h"

#include <QString>

// Roll documents are written as print lines over a page printer: items placed from a current column
// (columns count from 1 and are one character of the current monospaced font wide), line ends that
// move down one line of the current font, and a new page once a line would pass the page's foot.
//
// The device fonts "Courier 14 CPI" and "Courier 17 CPI" are drawn in Liberation Mono, scaled so
// that a size-10 "Courier 14 CPI" line holds 40 columns and a size-12 "Courier 17 CPI" line the
// 43 characters of the tickets' item separator, on the page width (never wider than the fonts'
// nominal pitch on wide paper); other sizes in proportion. Any other font name is used as it is.
class LineasImpresion
{
public:
    explicit LineasImpresion(Printer& impresora);

    void setFuente(const QString& nombre, double puntos, bool negrita = false);

    // A text item: its characters as they are, from the current column. An item is never split: the
    // documents lay their columns so that their texts fit the paper.
    void texto(const QString& texto);
    // A number item: a blank (a "-" when negative) before the number in its plain form, a blank after.
    void numero(double valor);
    // Moves to column n of this line; to column n of the next line when already past it; below 1
    // means column 1.
    void tab(int columna);
    // Ends the line; an empty line only advances the paper.
    void finLinea();
    // A whole print line of one text.
    void linea(const QString& texto = QString());
    // Moves the print position to (x, y) in twips from the top-left of the roll: the next items
    // start there, and the next line end goes on at the line below y, from column 1. A place past
    // the page's foot starts the next page there.
    void irA(int x, int y);
    // Width of a text, in twips, in the current font.
    int anchoTexto(const QString& texto) const;

    int columna() const { return m_columna; }
    // Whether a text from column n would run into the text before it on this line: the line is
    // already past n, or its last item ends just before n with no blank after it.
    bool juntoA(int columna) const { return m_columna > columna || (m_columna == columna && m_pegado); }
    // Width of one column in twips, in the current font.
    double anchoColumna() const { return m_anchoColumna; }

    // The text a number item prints.
    static QString textoNumero(double valor);

private:
    Printer& m_impresora;
    int m_columna = 1;
    bool m_pegado = false; // the last item of the line ends without a blank
    double m_x = -1; // the place of the next item when it was set in twips; -1 when it is a column
    int m_y = 0;
    int m_origenPagina = 0; // the place, in twips of the whole roll, where the page begins
    int m_altoLinea = 0;    // tallest font used on the current line
    double m_anchoColumna = 0;
};
