#pragma once

#include "inventory/clsInsumos.h"

#include <QList>
#include <QString>
#include <QStringList>

// The widget-free side of the raw-material cost list: the raw materials with their last-in, average
// and estimated cost, and the estimated cost typed over row after row. Each row keeps its numbers,
// so a confirmed cell never reads an amount back from its currency text.
class CostosEstimados
{
public:
    struct Fila {
        QString codigo;
        QString nombre;
        double costoUEPS = 0.0;
        double costoPromedio = 0.0;
        double costoEstimado = 0.0;
    };

    static QStringList titulos();
    // Keeps the raw materials of a cost list (average cost above 0), in its order.
    void cargar(const QList<clsInsumos>& costos);
    // Reads the cost list of the database. A database error reaches the caller as DatabaseError.
    void leer();

    const QList<Fila>& filas() const { return m_filas; }
    // The grid texts of a row: code, name and the three costs as currency.
    QStringList textos(int fila) const;
    // The text a row's estimated cost shows.
    QString textoEstimado(int fila) const;

    // Confirms the text typed over a row's estimated cost. The text the cell already shows stores
    // the row's number again; another number is stored and kept. An empty text or one that is not a
    // number stores nothing and answers false: the cell should show textoEstimado again.
    bool confirmar(int fila, const QString& texto);

private:
    QList<Fila> m_filas;
};
