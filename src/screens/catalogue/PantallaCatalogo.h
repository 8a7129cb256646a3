#pragma once

#include "catalogue/ImportacionProductos.h"

#include <QDialog>

#include <functional>

class BtnGeneral;
class FlexGridReport;
class QFrame;
class Recordset;

// The whole catalogue in one report grid, in a window of nine tenths of the screen: "Nuevo Producto"
// and a double click open the product editor, the grid goes to a workbook and products come in bulk
// from one. The selling catalogue is loaded again after a new product, after an import and when the
// screen closes, so that the order screens see the new names and prices at once. The two catalogue
// screens differ only in their caption and in the list they show.
class PantallaCatalogo : public QDialog
{
    Q_OBJECT
public:
    // Opens the product editor modally on the code (empty: a new product). The program shows the
    // editor; tests answer directly.
    std::function<void(QWidget*, const QString&)> abrirProducto;

    FlexGridReport* grid() const { return fgrListaPrecios; }

    void CargarProductos();
    void nuevoProducto();
    void editarFila(int fila);
    void exportar();
    void importar();
    // An import is running: the screen is inert.
    bool importando() const { return !isEnabled(); }

protected:
    PantallaCatalogo(const QString& nombre, const QString& caption, std::function<Recordset()> lista,
                     QWidget* parent);
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    std::function<Recordset()> m_lista;
    bool m_cargada = false;
    FlexGridReport* fgrListaPrecios;
    QFrame* frmBotones;
    BtnGeneral* cmdNuevoProducto;
    BtnGeneral* cmdExportarExcel;
    BtnGeneral* cmdImportarExcel;
    BtnGeneral* cmdCerrar;
};

// "Crear, Modificar o Eliminar un Producto": the catalogue grid of the products.
class dlgProductos : public PantallaCatalogo
{
    Q_OBJECT
public:
    explicit dlgProductos(QWidget* parent = nullptr);
};

// The product list: products and the ingredients that are no product, with what the business does
// with each.
class frmInsumos : public PantallaCatalogo
{
    Q_OBJECT
public:
    explicit frmInsumos(QWidget* parent = nullptr);

    // The side-dish blocking screen and the price-list screen, modally.
    void AbrirBloqueoAcompanamientos();
    void AbrirListaPrecios();
};
