#pragma once

#include "inventory/RegistroInsumo.h"

#include <QList>
#include <QString>
#include <QStringList>

// The ingredient editor without its screen: loading an ingredient into the form's values, the checks
// of a save in their order, creating (the ingredient, its presentations and its relation lines in one
// transaction) and changing, and deleting an ingredient or one presentation. The screen shows what it
// answers and hands it what the user typed.
class EditorInsumo
{
public:
    // A data row of the presentation grid ("Codigo", "Empaque", "Cantidad", "Medida").
    struct FilaPresentacion {
        QString codigo;
        QString empaque;
        QString cantidad;
        QString medida;
    };
    // A data row of the relation grid ("Codigo", "Nombre", "Cantidad", "Relación").
    struct FilaRelacion {
        QString codigo;
        QString nombre;
        QString cantidad;
        QString relacion;
    };
    // What a stock limit left empty is stored as; the form shows it in the empty box, so that the
    // limit read back is the one the screen showed.
    static constexpr double kStockPorOmision = 1;

    // What the form holds when saving. A combo without a selection is -1 (list) or empty (unit, type).
    struct Formulario {
        QString nombreBuscado; // the search box: the name of a new ingredient
        QString nombre;        // the name box of a loaded ingredient
        int lista = -1;        // 0 "NINGUNO", n the n-th list
        QString unidad;
        QString tipo;
        QString stockMinimo;
        QString stockMaximo;
        QString costoEstimado;
        QList<FilaPresentacion> presentaciones;
        QList<FilaRelacion> relaciones;
    };
    // A loaded ingredient as the form shows it.
    struct Carga {
        bool existe = false;
        bool enUso = false; // in use in the open day: no delete, no change of unit
        RegistroInsumo registro;
        int lista = -1;
        QString unidad; // empty when the stored unit is none of the fixed ones
        QString tipo;
        QString categoria; // code, a blank and the name
        QList<FilaPresentacion> presentaciones;
        QList<FilaRelacion> relaciones;
    };
    // The answer of a save or a delete: an empty message when it was done.
    struct Resultado {
        bool hecho = false;
        QString mensaje;
        QString control; // the control the user should look at
    };

    static const QStringList& unidades();
    static const QStringList& tipos();
    // "NINGUNO" and the inventory lists in upper case; empty when there is no list.
    static QStringList listasInventario();
    // The tabs a type shows: presentations, relation lines.
    static bool muestraPresentaciones(const QString& tipo);
    static bool muestraRelaciones(const QString& tipo);

    // Set by a load or a category choice; a reset of the screen keeps them.
    QString ModoEdicion;
    QString CodigoCategoria;
    QString CodigoInsumo;

    // Loads an ingredient by code; a presentation loads its parent. A code that no row has starts a
    // new ingredient.
    Carga cargar(const QString& codigo);
    // The picker's choice: starts a new ingredient under that category; nothing for an empty code.
    bool elegirCategoria(const QString& codigo);
    Resultado guardar(const Formulario& f);
    // Deletes the loaded ingredient and its presentations; refused while it is in use today.
    Resultado eliminar();
    // Deletes one stored presentation at once; a row without a code only leaves the grid.
    Resultado eliminarPresentacion(const QString& codigo);

private:
    RegistroInsumo registroDe(const Formulario& f, RegistroInsumo base) const;
    Resultado crear(const Formulario& f);
    Resultado modificar(const Formulario& f);
};
