#pragma once

#include <QColor>
#include <QList>
#include <QString>
#include <QStringList>

// One row of an ingredient's stock card: its 14 cell texts and the colour of the row (invalid:
// the card's own background).
struct FilaKardex {
    QStringList celdas;
    QColor color;
};

// The stock card of one ingredient as the kardex grid shows it: titles, column widths in twips
// (-1: as loaded), the background, and the rows from the reference count on. Columns 7 and 8 (the
// balance) are white on every row.
struct KardexInsumo {
    static constexpr int kColumnas = 14;
    static constexpr int kAltoTitulo = 650;

    QString fechaReferencia; // "yyyy-MM-dd"
    QStringList titulos;
    QList<int> anchos;
    QColor fondo{192, 255, 192};
    QList<FilaKardex> filas;
};
