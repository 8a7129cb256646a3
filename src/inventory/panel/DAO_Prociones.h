#pragma once

#include <QString>

// Portion costs of named items (table porciones, which the program only reads).
class DAO_Prociones
{
public:
    // The unit cost of the newest portion row of the item ("costo porcion" over quantity times unit
    // weight); without rows, the cost of its newest purchase in the closed-day history. On a database
    // error it warns the user ("Error Porciones costo Insumos") and answers 0.
    double CostoInsumo(const QString& nombre);
};
