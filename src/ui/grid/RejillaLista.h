#pragma once

#include <QColor>
#include <QList>
#include <QStringList>

// The rows a list operation puts in a plain data grid and the look it gives the grid, kept apart
// from the grid widget so that it can be checked without a screen. Row 0 is the grid's header row.
// Sizes are in twips; -1 and invalid colours leave the grid's own setting.
struct RejillaLista {
    QList<QStringList> filas{QStringList()}; // an emptied grid keeps one (empty) row
    // Filled from a recordset: column widths fitted to the texts (widest text + 240).
    bool anchosAjustados = false;
    // The grid helpers' standard look, with this font size (0: not applied).
    int formatoEstandar = 0;
    int columnasFijas = 0;
    QColor fondoFijas;
    QColor colorLineas;
    bool encabezadoOculto = false;   // header row 0 high
    bool lineasFijasOcultas = false; // no lines around the fixed cells
    bool seleccionPorFilas = false;
    bool columnasRedimensionables = false;
    int ancho = -1;
    QList<int> anchosColumnas;

    int filasDatos() const { return int(filas.size()) - 1; }
};
