#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

// How the order screen priced its new lines, handed to the save so that each line is stored at the
// catalogue's price and state when the save is made; and what the save changed because of it.
struct CatalogoAlGrabar {
    // A new line's product as it was read: the catalogue's change mark then, the unit price it took
    // and the party whose agreement price was asked for (0: the catalogue's own price).
    struct Lectura {
        qint64 marca = 0;
        double precio = 0.0;
        int idTercero = 0;
    };
    // By the line's idComandServer. A new line not listed keeps the price it was handed with.
    QHash<qint32, Lectura> lecturas;
    // Filled by the save, one Spanish sentence per line it repriced or left out.
    QStringList avisos;
};
