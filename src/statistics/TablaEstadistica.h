#pragma once

#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVariant>

// One statistics view as numbers: titles, then rows whose column 0 is the row's label and whose other
// cells are numbers or null (no figure). The last `filasResumen` rows are the "Total" and "Promedio"
// rows. How a cell is written for people is the model's business (EstadisticasVentasModelo::texto).
struct TablaEstadistica {
    QStringList titulos;
    QList<QVariantList> filas;
    int filasResumen = 0;
    // Columns that hold a plain count rather than an amount (occupancy).
    QSet<int> columnasConteo;
    // Rows taken from the open day rather than the history (the daily view paints them).
    QSet<int> filasDiaAbierto;

    int columnas() const { return static_cast<int>(titulos.size()); }
    int filasDatos() const { return static_cast<int>(filas.size()) - filasResumen; }
    // A column by its title, without regard to case or blanks around; -1 when none has it.
    int columna(const QString& titulo) const
    {
        for (int c = 0; c < titulos.size(); ++c)
            if (titulos[c].trimmed().compare(titulo.trimmed(), Qt::CaseInsensitive) == 0)
                return c;
        return -1;
    }
};
