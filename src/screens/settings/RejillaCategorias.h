#pragma once

#include "ui/grid/FlexGrid.h"
#include "ui/grid/modTabla.h"

#include <QString>

// The discount tabs' category grid: "Categoria" and "Aplica" ("X" for a marked category), rows
// tall enough for a finger. `Categorias` is any list of items with `nombre` and `marcada`.
template <typename Categorias>
void mostrarCategorias(FlexGrid& rejilla, const Categorias& categorias, int columnasFijas, int seleccion)
{
    rejilla.setCols(2);
    rejilla.setRows(static_cast<int>(categorias.size()) + 1);
    rejilla.setFixedRows(1);
    rejilla.setFixedCols(columnasFijas);
    rejilla.setTextMatrix(0, 0, QStringLiteral("Categoria"));
    rejilla.setTextMatrix(0, 1, QStringLiteral("Aplica"));
    for (int i = 0; i < categorias.size(); ++i) {
        rejilla.setTextMatrix(i + 1, 0, categorias.at(i).nombre);
        rejilla.setTextMatrix(i + 1, 1, categorias.at(i).marcada ? QStringLiteral("X") : QString());
        rejilla.setRowHeight(i + 1, 480);
    }
    modTabla::FormatoGrid(rejilla, 8);
    rejilla.setSelectionMode(seleccion);
    rejilla.setColWidth(0, 2500);
    rejilla.setColWidth(1, 800);
}
