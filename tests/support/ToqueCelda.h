#pragma once

#include "ui/grid/FlexGrid.h"

#include <QHeaderView>
#include <QTableView>
#include <QTest>

// Where a finger meets a cell of a grid: the part of the grid that shows it (the cells, the band of
// the frozen columns or the titles) and the cell's centre in it. No widget when the cell is out of
// sight or something else of the grid shows at its centre.
struct ToqueCelda
{
    QWidget* widget = nullptr;
    QPoint punto;

    static ToqueCelda en(FlexGrid& rejilla, int fila, int col)
    {
        const QRect celda = rejilla.rectCelda(fila, col);
        if (celda.isEmpty() || !rejilla.rect().contains(celda.center()))
            return {};
        QTableView* vista = rejilla.vista();
        const bool filaFija = fila < rejilla.FixedRows();
        const bool colFija = col < rejilla.FixedCols();
        QWidget* muestra = filaFija ? (colFija ? nullptr : vista->horizontalHeader()->viewport())
                                    : (colFija ? vista->verticalHeader()->viewport() : vista->viewport());
        QWidget* hallado = rejilla.childAt(celda.center());
        if (!hallado || (muestra && hallado != muestra))
            return {};
        return {hallado, hallado->mapFrom(&rejilla, celda.center())};
    }

    // One touch on the cell, wherever the grid shows it; false when it is not in sight.
    static bool tocar(FlexGrid& rejilla, int fila, int col)
    {
        const ToqueCelda t = en(rejilla, fila, col);
        if (!t.widget)
            return false;
        QTest::mouseClick(t.widget, Qt::LeftButton, Qt::NoModifier, t.punto);
        return true;
    }
};
