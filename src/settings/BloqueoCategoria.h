#pragma once

#include <QString>

// One product category blocked for sale between two hours. Hours 0 to 4 are given as 24 to 28:
// they belong to the business day that began the evening before.
struct BloqueoCategoria {
    QString Categoria;
    QString HoraInicial;
    QString HoraFinal;
};
