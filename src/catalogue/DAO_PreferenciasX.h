#pragma once

#include "foundation/db/Recordset.h"

#include <QString>

// The preference notes as the order-taking side reads them: ready-made texts for the detail of an
// order line, stored under a product's name or under a category (either key offers them). Holds no
// state; a database error reaches the caller as DatabaseError.
class DAO_PreferenciasX
{
public:
    // Key and note of the notes stored under either key, by note.
    Recordset PreferenciasProducto(const QString& nombreProducto, const QString& categoria);
    // Every note.
    Recordset RecordSet();
    // True when a note is stored under either key.
    bool TienePreferencias(const QString& clave1, const QString& clave2);
};
