#pragma once

#include "inventory/LineaReceta.h"
#include "inventory/RegistroInsumo.h"

#include <QList>
#include <QString>

// The fixed recipe of an item as an editor holds it before saving: one row per ingredient consumed
// by one unit, each with its line cost, and the total ("Costo Calculado"). Widget-free, so that the
// product editor and the recipe editor share it. Nothing is written until the editor saves the
// lines it answers.
class PanelReceta
{
public:
    struct Fila {
        QString codigo;
        QString nombre;
        double cantidad = 0;
        QString medida;
        double costo = 0; // quantity × the ingredient's cost, to the cent
        double costoEstimado = 0; // quantity × the ingredient's estimated cost, to the cent
    };

    // The ingredient chosen in the search; it stays until a line is accepted.
    void elegir(const RegistroInsumo& insumo) { m_eleccion = insumo; }
    const RegistroInsumo& eleccion() const { return m_eleccion; }

    // Adds the chosen ingredient with the typed quantity; false, adding nothing, when nothing is
    // chosen or the quantity is not a number. The choice is spent either way only on success.
    bool aceptar(const QString& textoCantidad);
    void quitar(int indice);
    // The row's ingredient, quantity and costs from the ingredient as read now.
    void cambiar(int indice, const RegistroInsumo& insumo, double cantidad);
    // The stored fixed lines (their costs already line costs); a blank first line means none.
    void cargar(const QList<LineaReceta>& fijas);
    void limpiar();

    const QList<Fila>& filas() const { return m_filas; }
    double total() const;
    double totalEstimado() const;
    // True when the code is the item's own or stands in a row other than `excepto`: an ingredient
    // enters a recipe once.
    bool registrado(const QString& codigo, const QString& codigoItem, int excepto = -1) const;

    // The "FIJO" lines to store for the item: `inicio` (the stored lines, or none for a new item)
    // resized in place; no row gives one blank line, so the save only deletes the stored ones.
    QList<LineaReceta> lineas(QList<LineaReceta> inicio, int idProducto, const QString& nombreProducto) const;

private:
    QList<Fila> m_filas;
    RegistroInsumo m_eleccion;
};
