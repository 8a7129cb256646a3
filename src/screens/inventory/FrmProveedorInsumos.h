#pragma once

#include "inventory/RegistroInsumo.h"

#include <QWidget>

class BtnGeneral;
class FlexGridReport;
class QDateEdit;
class QTabWidget;
class TextSearch;

// "Relación Proveedor Insumos": the layout of a query of ingredients by supplier over a date range.
// Only the ingredient search works: choosing an ingredient reads it and keeps it; the queries
// themselves are not built yet.
class FrmProveedorInsumos : public QWidget
{
    Q_OBJECT
public:
    explicit FrmProveedorInsumos(QWidget* parent = nullptr);

    const RegistroInsumo& insumoSeleccionado() const { return InsumoSeleccionado; }

private:
    QWidget* pestana(const QString& sufijo, TextSearch*& busqueda, QDateEdit*& inicial, QDateEdit*& final,
                     BtnGeneral*& consultar, FlexGridReport*& rejilla);
    void insumoElegido(QStringList& valores);

    RegistroInsumo InsumoSeleccionado;
    QTabWidget* tabBusqueda;
    TextSearch* txtInsumo;
    TextSearch* txtProveedor;
    QDateEdit* dtpInicialInusmo;
    QDateEdit* dtpFinaiInusmo;
    QDateEdit* dtpInicialProveedor;
    QDateEdit* dtpFinalProveedor;
    BtnGeneral* cmdBuscarInusmo;
    BtnGeneral* cmdBuscarProveedor;
    FlexGridReport* fgrListaInsumos;
    FlexGridReport* fgrListaProveedor;
};
