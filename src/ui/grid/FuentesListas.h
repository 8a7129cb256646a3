#pragma once

#include "foundation/db/Recordset.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

// Where the combo helpers of the screens get their lists: the settings store, the product catalogue,
// the printer list and the business date. The program points each at its owner when it starts; an
// unset source gives the empty answer its owner would give (a list of one empty entry, no recordset).
struct FuentesListas {
    // The business date in its stored form (yyyy-MM-dd).
    std::function<QString()> fechaSistema;
    // The device names of the printers installed, in the platform's order.
    std::function<QStringList()> impresoras;
    // Recipe units that convert to the measure (all units for an empty measure), from position 0.
    std::function<QStringList(const QString& medida)> medidasReceta;
    // Tax types: rows with Nombre, descripcion and Vr; no recordset when the store failed.
    std::function<std::optional<Recordset>()> tiposImpuesto;
    // Inventory-list names, from position 0.
    std::function<QStringList()> categoriasInventario;
    // Preparation areas; position 0 is always empty, the areas start at 1.
    std::function<QStringList()> negocios;
    // Product categories of a group (every group for an empty text), from position 0.
    std::function<QStringList(const QString& grupo)> categorias;
};

// The program's sources. Tests set the members they need and reset them afterwards.
FuentesListas& fuentesListas();
