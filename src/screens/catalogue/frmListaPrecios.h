#pragma once

#include <QDialog>

#include <functional>

class BtnGeneral;
class FlexGridReport;
class QFrame;

// "Lista de precios": every agreement price list as one row of a crosstab (its name, its document,
// then one column per product), the way into a party's list by one touch on its row, a new product,
// and the import of lists from a workbook.
class frmListaPrecios : public QDialog
{
    Q_OBJECT
public:
    explicit frmListaPrecios(QWidget* parent = nullptr);

    // Opens the product editor for a new product, and a party's list editor; the program shows the
    // dialogs modally, tests answer directly.
    std::function<void(QWidget*)> abrirProducto;
    std::function<void(QWidget*, int idTercero)> abrirConvenio;

    FlexGridReport* grid() const { return fgrListaPrecios; }
    void CargarListas();
    void nuevoProducto();
    void abrirFila(int fila);
    void importar();

protected:
    void resizeEvent(QResizeEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    void anchos();

    FlexGridReport* fgrListaPrecios;
    QFrame* pctFooter;
    BtnGeneral* cmdImportar;
    BtnGeneral* cmdNuevo;
    BtnGeneral* cmdCerrar;
};
