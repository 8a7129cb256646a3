#pragma once

#include "foundation/db/Recordset.h"

#include <QList>
#include <QString>
#include <QVariant>
#include <utility>

// Row helpers shared by the party, ledger and reservation stores: an insert from column-value pairs
// with bound values, the outbox copy of stored rows for the central server, and amounts kept to the
// cent. Everything runs on ConexionBD.
namespace AccesoFilas
{

using Campos = QList<std::pair<QString, QVariant>>;

// Inserts one row and returns the value of `clave` for it (a null value when `clave` is empty).
QVariant insertar(const QString& tabla, const Campos& campos, const QString& clave = QString());

// Queues for the central server every row of `tabla` whose `clave` equals `valor`, as it is stored
// now, with the table code and the action ("A" added or changed, "E" deleted).
void encolar(const QString& tabla, const QString& clave, const QVariant& valor, int codigo,
             const QString& accion);
// Queues every row of the recordset (which must be a SELECT * of the replicated table).
void encolarFilas(Recordset& filas, int codigo, const QString& accion);

// An amount rounded to the cent, halves away from zero.
double centavos(double valor);

} // namespace AccesoFilas
