#pragma once

#include "foundation/db/Recordset.h"
#include "inventory/GruposProducto.h"
#include "inventory/InsumoConsumido.h"
#include "inventory/LineaReceta.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <array>

// The recipe store: the lines of RZS (fixed ingredients "FIJO", side-dish choices "VARIABLE n",
// relations "RELACION" and composite lines "PRODUCTO"), their replacement, the side-dish groups of
// the selling catalogue, the recipe cost from the cost views, composite products and the copying of
// an intermediate item's recipe into the recipes that use it. Holds no state; every value is bound as
// a parameter. Readers that find nothing return one blank line, never an empty list. Each writer runs
// as one transaction: the old lines, the new ones, their log rows and outbox rows go together.
// Unless noted, a database error reaches the caller as DatabaseError.
class DAO_Rzs
{
public:
    // Every line, by product code.
    Recordset getAllRs();

    // ---- Composite products (lines "PRODUCTO", keyed by names) ----
    // Row 0 empty, then {contained product, quantity} by contained product; a single empty text when
    // there is none; an empty list (after a warning) when reading fails.
    QList<QStringList> lista_producto_compuesto(const QString& producto);
    // False after a warning when the line could not be written (a quantity that is no number included).
    bool registrar_proucto_compuesto(const QString& producto, const QString& insumo, const QString& cantidad);
    // Deletes the first line with both names, of any type; false after "Error en el proceso" when none.
    bool EliminarProductoCompuesto(const QString& producto, const QString& insumo);

    // ---- Costs ----
    // (0) final cost, (1) average cost, (2) 0, (3) 0: the recipe-based figure, or the item's own when
    // the recipe gives 0. A missing cost counts as 0.
    std::array<double, 4> ValorReceta(const QString& codigo);
    // Copies the lines of the item's own recipe (by name) into every recipe that uses the item.
    void correccionInventario(const QString& insumo);

    // ---- Replacing the lines of one product (or, for relations, of one ingredient) ----
    // The product is that of the line at index 0; a single blank line carrying only the code clears.
    void setRecetaFija(const QList<LineaReceta>& lineas);
    void setRelacionInsumo(const QList<LineaReceta>& lineas);
    void setRecetaVariable(const QList<LineaReceta>& lineas);

    // ---- Readers ----
    // The product's fixed lines: as stored (`plano`), or joined with the ingredient master for the
    // current name and the line's costs (lines whose ingredient is missing are left out).
    QList<LineaReceta> getRecetaFija(const QVariant& codigo, bool plano);
    // The fixed lines that use the ingredient.
    QList<LineaReceta> getRecetasInsumo(const QVariant& codigo);
    // The lines the editors show: of the type given ("FIJO"), or every side-dish line for an empty
    // type; the rows followed by one blank line. In operating mode 3 every raw material as a fixed line.
    QList<LineaReceta> getLineasReceta(const QString& codigo, const QString& tipo);
    // The product's own side-dish lines in any operating mode (what the product editor edits), then
    // one blank line.
    QList<LineaReceta> getLineasAcompanamiento(const QString& codigo);
    // Element 0 blank, then one element per product with side-dish lines, then blank elements.
    QList<GruposProducto> getGruposAcompanamiento();
    // The product's distinct side-dish types; one empty text when none.
    QStringList getGruposProducto(const QString& codigo);
    // The product's distinct side-dish ingredients (name and code).
    QList<LineaReceta> getInsumosAcompanamiento(const QString& codigo);
    // The same for every product that has side-dish lines, by product code.
    QHash<QString, QList<LineaReceta>> getInsumosAcompanamientoProductos();

    // ---- Recipe expansion ----
    // The stock items (and quantities) one unit of the product consumes, walking down recipes of
    // items that are counted in no inventory list. Callers at the top pass factor 0 and an empty
    // parent. A recipe that leads back to itself through other items is refused with a DatabaseError.
    QList<InsumoConsumido> getInsumosProducto(const QString& codigo, bool enReceta = false, double factor = 0,
                                              const QString& codigoPadre = QString());

private:
    QList<InsumoConsumido> expandir(const QString& codigo, bool enReceta, double factor,
                                    const QString& codigoPadre, QStringList& camino);
};
