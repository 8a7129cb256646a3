#pragma once

#include "inventory/LineaReceta.h"
#include "inventory/RegistroInsumo.h"

#include <QList>
#include <QString>
#include <QStringList>

// The side-dish choices of a combo product as an editor holds them before saving: one row per
// ingredient the customer may choose, each in a named group, and the group order the rows make.
// Widget-free, shared by the product editor and the side-dish setup. Nothing is written until the
// editor saves the lines it answers.
class PanelAcompanamientos
{
public:
    struct Fila {
        QString codigo; // empty while the row was added and never written
        QString nombre;
        double cantidad = 0;
        QString medida;
        QString grupo;
    };
    // Why a row could not be written; the screen says it and focuses the field at fault.
    enum class Falta { Nada, Insumo, Cantidad, Grupo };
    static QString mensaje(Falta falta);

    // A new empty row at the end, made the one the panel writes.
    void agregarFila();
    // The ingredient chosen in the search; it replaces the row's own on the next write.
    void elegir(const RegistroInsumo& insumo);
    // The row to edit: the panel writes it next, keeping its code and unit unless another ingredient
    // is chosen meanwhile.
    void editar(int indice);
    // Writes the current row from the panel: the name shown (stored without the blanks the search
    // adds), the quantity text and the group (stored in upper case).
    Falta escribir(const QString& nombre, const QString& textoCantidad, const QString& grupo);
    // The panel closes: a row added and never written is dropped.
    void cerrarPanel();
    void quitar(int indice);
    // The stored "VARIABLE" lines; a blank first line means none.
    void cargar(const QList<LineaReceta>& variables);

    const QList<Fila>& filas() const { return m_filas; }
    int actual() const { return m_actual; }
    // The groups, each once, in the order of the rows (the group combo).
    QStringList grupos() const;
    // One entry per run of equal groups, in row order ("Orden Acompañamientos").
    QStringList ordenGrupos() const;
    // Moves the entry of the order list one place up: its rows change places with those of the
    // entry above, so that the group is numbered before it.
    void subirGrupo(int entrada);

    // The "VARIABLE n" lines to store: groups numbered by their last place in the order list, rows
    // sorted by it, n counting the groups in that order. No written row gives one blank line, so the
    // save only deletes the stored ones.
    QList<LineaReceta> lineas(QList<LineaReceta> inicio, int idProducto, const QString& nombreProducto) const;

private:
    QList<Fila> m_filas;
    int m_actual = -1;
    RegistroInsumo m_eleccion;
    bool m_hayEleccion = false;
};
