#pragma once

#include <QString>

// What the order store needs of the inventory layer before its own access classes exist: an
// ingredient's name and costs, and posting one movement into the day's stock journal (queued for
// the central server). Kept small so that the inventory classes can take its place.
namespace AccesoInventarioPedidos
{

struct InsumoLeido {
    QString nombre;
    double Costo = 0.0;
    double CostoEstimado = 0.0; // 0 when the column does not hold a number
};

// The ingredient whose code is the number's plain text; an empty record when there is none.
InsumoLeido leerInsumo(qint64 codigo);

// One movement of the day's journal: the time now, the business date, the given user or else the
// current one, unit "Unidad", cost 0. Queued with table code 8, action "A".
void registrarMovimiento(const QString& codigo, const QString& nombre, const QString& concepto, int item,
                         double cantidad, const QString& detalle, const QString& usuario = QString());

} // namespace AccesoInventarioPedidos
