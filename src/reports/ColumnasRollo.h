#pragma once

#include "reports/MarcoReporte.h"

#include <QList>
#include <QStringList>

class ObjetoImpresora;

// The columns of a roll report laid out so that no figure, date or code is cut at the paper's edge
// nor runs into its neighbour. The report measures every row it will print (titles, rows, totals),
// then prints them. While every text fits the room its column has between the report's usual stops
// (one blank before the next stop, the last column up to the line's end), the rows print at those
// stops as they always have. Otherwise each column is as wide as its widest text, the figures
// right-aligned and ending where the line's amounts end (column `ancho` − 1), one blank between
// columns; when the columns together do not fit the line, the first text (a number, a name) goes
// alone on its line and the figures on the line below it, or each on its own line when even they do
// not fit together.
class ColumnasRollo
{
public:
    // `paradas`: the column (from 1) each text starts at in the usual layout.
    explicit ColumnasRollo(QList<int> paradas, int ancho = MarcoReporte::kAncho);

    void medir(const QStringList& textos);
    void fila(ObjetoImpresora& objeto, const QStringList& textos) const;

private:
    bool enParadas() const;
    int anchoCifras() const;

    QList<int> m_paradas;
    QList<int> m_anchos;
    int m_ancho;
};
