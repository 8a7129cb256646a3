#pragma once

#include <QList>
#include <QString>

// How much of each material one order line used, as the recipe adjustment records it: each
// quantity other than 0 becomes a side-dish row of the line, and the line's adjustment mark is
// cleared with them, in one transaction. Widget-free.
namespace AjusteFormulacion
{

struct Material {
    QString codigo;
    QString referencia;
    QString nombre;
    double costo = 0; // estimated
};
// The materials offered for the product; none when it has no lines.
QList<Material> materiales(const QString& codigoProducto);

struct Cantidad {
    QString codigo;
    QString texto; // as typed; empty or no number counts as 0
};
// Records the quantities and clears the mark even when every quantity is 0; the database error's
// text when it fails, nothing then written.
QString guardar(const QString& idcomanda, const QString& codigoProducto, const QList<Cantidad>& cantidades);

} // namespace AjusteFormulacion
