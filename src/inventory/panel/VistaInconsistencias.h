#pragma once

#include <QColor>
#include <QDate>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include "inventory/clsInsumos.h"

class Recordset;

// The widget-free content of the inventory inconsistencies screen: the rows of the differences view
// (with a group row before each classification group), the cells and colours of the traceability
// views, which selected rows are differences, and where the recalculation starts.
namespace VistaInconsistencias {

struct FilaDiferencia {
    QString codigo, fecha, nombre, concepto, cantidad;
    bool grupo = false; // a group row: its name is painted bold
};

QStringList titulosDiferencias();
QList<FilaDiferencia> filasDiferencias(Recordset& rs);

struct FilaTrazabilidad {
    QString codigo, nombre, categoria;
    QMap<QString, QColor> colores; // by column title, "Compras" to "Componente"
};

QStringList titulosTrazabilidad();
// "Materia Prima", "Producto en Proceso" or "Producto Terminado".
QList<FilaTrazabilidad> filasTrazabilidad(const QList<clsInsumos>& insumos, const QString& categoria);
QColor colorTrazabilidad(const QString& categoria, const QString& columna, bool marcado);

// A row of the differences view that names one ingredient (never a group or traceability row).
bool esFilaDiferencia(const QString& codigo, const QString& fecha);

// The first day of the month two months before the business date's.
QDate inicioRecalculo(const QDate& fechaNegocio);

} // namespace VistaInconsistencias
