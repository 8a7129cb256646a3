#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class Recordset;

// The assignment of ingredients to inventory lists, without widgets: one row per ingredient with
// the list it belongs to, one column per list ("NINGUNO" for list 0, then every list by number,
// even one without ingredients), and the click that moves an ingredient to another list.
class AsignacionListas
{
public:
    struct Fila {
        QString codigo;
        QString nombre;
        int lista = 0;
    };
    static constexpr int ColumnasFijas = 2; // "CODIGO", "NOMBRE"

    // The crosstab of DAO_Inventar::getTablaCategorias and the list names in number order.
    void cargar(Recordset& crosstab, const QStringList& nombresListas);

    QStringList titulos() const;
    int filas() const { return static_cast<int>(m_filas.size()); }
    const Fila& fila(int i) const { return m_filas.at(i); }
    // "XXX" under the ingredient's list, empty elsewhere.
    QString celda(int fila, int columna) const;

    // A click on a list cell: writes the ingredient's new list at once (logged and queued by the
    // ingredient store). False for the code or name columns, or when the write failed.
    bool asignar(int fila, int columna);

private:
    QList<Fila> m_filas;
    QStringList m_listas;
};
