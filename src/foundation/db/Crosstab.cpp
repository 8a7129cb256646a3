/*
 * Pivots in memory in three steps: resolve the field positions, fix the column list and its
 * titles, then walk the source once, placing each value by row key and column key. Both keys are
 * texts built by claveDeValor, so values with the same text count as the same row or column.
 */
#include "foundation/db/Crosstab.h"

#include "foundation/db/DatabaseError.h"

#include <QHash>
#include <algorithm>

namespace {

int indiceExigido(const Recordset& rs, const QString& nombre)
{
    // A misspelt field stops the pivot here, before its index could be used on a row.
    const int i = rs.indiceCampo(nombre);
    if (i < 0)
        throw DatabaseError(0, QStringLiteral("El campo \"%1\" no existe en el resultado").arg(nombre));
    return i;
}

QString claveDeValor(const QVariant& v)
{
    // The marker starts with a control character so that a null keeps a key apart from the empty
    // text.
    return v.isNull() ? QStringLiteral("\x01null") : v.toString();
}

} // namespace

namespace Crosstab {

Recordset pivotar(const Recordset& origen, const QStringList& camposFila, const QString& campoColumna,
                  const QString& campoValor, const QVariantList& columnas,
                  const std::function<QString(const QVariant&)>& nombreColumna)
{
    QList<int> iFila;
    for (const QString& c : camposFila)
        iFila << indiceExigido(origen, c);
    const int iColumna = indiceExigido(origen, campoColumna);
    const int iValor = indiceExigido(origen, campoValor);

    QVariantList valoresColumna = columnas;
    if (valoresColumna.isEmpty()) {
        QHash<QString, QVariant> vistos;
        for (const QVariantList& fila : origen.filas())
            vistos.insert(claveDeValor(fila[iColumna]), fila[iColumna]);
        valoresColumna = vistos.values();
        std::sort(valoresColumna.begin(), valoresColumna.end(), [](const QVariant& a, const QVariant& b) {
            return QVariant::compare(a, b) == QPartialOrdering::Less;
        });
    }
    QHash<QString, int> posicionColumna;
    QStringList titulos;
    for (const QString& c : camposFila)
        titulos << origen.FieldName(origen.indiceCampo(c));
    for (int k = 0; k < valoresColumna.size(); ++k) {
        // Value columns start after the row fields: with two row fields, the first pivot value
        // lands at index 2.
        posicionColumna.insert(claveDeValor(valoresColumna[k]), static_cast<int>(camposFila.size()) + k);
        titulos << (nombreColumna ? nombreColumna(valoresColumna[k]) : valoresColumna[k].toString());
    }

    // Rows keep the order in which their key first appears in the source.
    QList<QVariantList> filas;
    QHash<QString, int> posicionFila;
    for (const QVariantList& fila : origen.filas()) {
        QString clave;
        // The separator closes each part, so "ab" with "c" and "a" with "bc" give different keys.
        for (int i : iFila)
            clave += claveDeValor(fila[i]) + QChar(0x1f);
        auto it = posicionFila.find(clave);
        if (it == posicionFila.end()) {
            // Every cell starts as an invalid QVariant, which is what stays null where the source
            // has no row.
            QVariantList nueva(titulos.size());
            for (int k = 0; k < iFila.size(); ++k)
                nueva[k] = fila[iFila[k]];
            filas.append(nueva);
            it = posicionFila.insert(clave, static_cast<int>(filas.size()) - 1);
        }
        // The row was already added above, so one whose pivot values are all outside the columns
        // still appears, with null cells. When two source rows meet in one cell, the later value
        // replaces the earlier; nothing is summed.
        const auto col = posicionColumna.find(claveDeValor(fila[iColumna]));
        if (col != posicionColumna.end())
            filas[it.value()][col.value()] = fila[iValor];
    }

    Recordset salida;
    salida.abrir(titulos);
    for (const QVariantList& f : filas)
        salida.agregarFila(f);
    return salida;
}

} // namespace Crosstab
