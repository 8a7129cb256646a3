#pragma once

#include "catalogue/PanelReceta.h"
#include "inventory/RegistroInsumo.h"

#include <QString>

// What "Registro de Recetas" does, without its widgets: the fixed recipe of one produced item, its
// lines priced at the ingredients' last-in and estimated costs, and the save that replaces the
// recipe and stores both totals as the item's costs. The rows are those of the product editor's
// recipe panel; the row after the last one (`filas().size()`) is the entry row of the next
// ingredient. The item's costs are written only from a stored recipe: when it is loaded and when it
// is saved, never from unsaved edits.
class EditorRecetas
{
public:
    // Reads the item and its stored recipe; false when the code names no ingredient row.
    bool elegirItem(const QString& codigo);
    bool hayItem() const { return !m_item.codigo.isEmpty(); }
    const RegistroInsumo& item() const { return m_item; }
    const QList<PanelReceta::Fila>& filas() const { return m_panel.filas(); }
    int filaEntrada() const { return static_cast<int>(m_panel.filas().size()); }

    // The ingredient chosen in the search for the row; it takes the row once a quantity is confirmed.
    // False, changing nothing, when the code names no ingredient, or (after "El insumo ya fue
    // registrado") when it is the item itself or stands in another row.
    bool elegirInsumo(int fila, const QString& codigo);
    // The ingredient waiting for its quantity on that row; empty when none.
    QString insumoPendiente(int fila) const;
    // A quantity confirmed on the row: a positive quantity writes it (and the chosen ingredient) and
    // prices the row; on the entry row it makes a new line. Any other text is refused with its
    // message; false, changing nothing, otherwise.
    bool confirmarCantidad(int fila, const QString& texto);
    void quitar(int fila);

    double totalCalculado() const { return m_panel.total(); }
    double totalEstimado() const { return m_panel.totalEstimado(); }

    // Replaces the item's fixed recipe with the rows and stores both totals as its costs, in one
    // transaction; then the editor starts over. False, after telling why, when nothing is chosen or
    // the database refused.
    bool guardar();
    void reiniciar();

private:
    void guardarCostos();

    RegistroInsumo m_item;
    PanelReceta m_panel;
    RegistroInsumo m_pendiente;
    int m_filaPendiente = -1;
};
