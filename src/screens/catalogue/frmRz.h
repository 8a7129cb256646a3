#pragma once

#include "catalogue/EditorRecetas.h"

#include <QDialog>

class BtnGeneral;
class FlexGrid;
class QLabel;
class QLineEdit;
class QProgressBar;
class QTableWidget;
class TextSearch;

// "Registro de Recetas": the fixed recipe of one produced item, priced line by line at the
// ingredients' last-in and estimated costs, saved as a whole; and every recipe line of the database
// written to a workbook. A thin screen over EditorRecetas.
class frmRz : public QDialog
{
    Q_OBJECT
public:
    explicit frmRz(QWidget* parent = nullptr);

    EditorRecetas& editor() { return m_editor; }

    // The item chosen in its search (code).
    void elegirItem(const QString& codigo);
    // A click on a cell of the recipe grid.
    void clicCelda(int fila, int columna);
    // The ingredient chosen in the floating search for the row being edited.
    void elegirInsumo(const QString& codigo);
    // Enter in the quantity box.
    void confirmarCantidad();
    void grabar();
    void reiniciar();
    void exportar();

    TextSearch* txtNombreProducto;
    TextSearch* txtNombreInsumo;
    QLineEdit* txtPivote;
    QTableWidget* TablaReceta;
    QLabel* Lbl1;
    QLabel* LabelMedida;
    QLabel* lblTotalReceta;
    QLabel* lblTotalCostoEstimado;
    BtnGeneral* bntGrabar;

    enum Columna { Codigo, Insumo, Cantidad, Medida, CostoCalculado, CostoEstimado, Eliminar };

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    void mostrarReceta();
    void abrirInsumo(int fila);
    void abrirCantidad(int fila);
    void ocultarEditores();

    EditorRecetas m_editor;
    int m_fila = -1;
    QProgressBar* pgrExportacionExcel;
    FlexGrid* msgTablaTodasRzs;
};
