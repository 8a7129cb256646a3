#pragma once

#include "inventory/panel/EditorInsumo.h"

#include <QWidget>

class BtnGeneral;
class FlexGrid;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QTabWidget;
class QTableWidget;
class TextSearch;

// "Agregar Inventario": creates, changes and deletes one ingredient with its presentations and its
// relation lines. The work is EditorInsumo's; the screen shows it and hands it what is typed.
class DialogAdInvt : public QWidget
{
    Q_OBJECT
public:
    explicit DialogAdInvt(QWidget* parent = nullptr);

    const EditorInsumo& editor() const { return m_editor; }
    // Back to the empty search; the editing mode and the chosen category stay.
    void LimpiarPantalla();
    void CargarInsumo(const QString& codigo);

protected:
    // Asks the category picker; false when it was closed without a choice.
    virtual bool pedirCategoria(QString& codigo, QString& nombre);

private:
    void construir();
    void CargarListasInventario();
    void MostrarPestanas();
    void agregarNuevo();
    void elegirCategoria();
    void grabar();
    void eliminar();
    void exportarLista();
    void celdaPresentacion(int fila, int columna);
    void insumoElegido(QStringList& valores);
    void materiaElegida(QStringList& valores);
    void asegurarFilaVacia(QTableWidget* tabla);
    EditorInsumo::Formulario formulario() const;
    void mostrarError(const QString& texto);

    EditorInsumo m_editor;
    QLabel* Label3;
    TextSearch* txtNombreProducto;
    QPushButton* BtnVerificar;
    QLabel* LabelCodigo;
    QLabel* LabelNombre;
    QLineEdit* LabelnombreInsumo;
    QLabel* LabelCategoria;
    QLineEdit* TextCategoria;
    QPushButton* Imagen;
    QTabWidget* sstSeleccion;
    QComboBox* cboListaInventario;
    QComboBox* cboUnidadMedidida;
    QComboBox* cboTipo;
    QLineEdit* txtStockMin;
    QLineEdit* txtStockMax;
    QLineEdit* txtCostoEstimado;
    QPlainTextEdit* txtStandarCalidad;
    QTableWidget* msghTablaPresentacion;
    QTableWidget* msgRelaciones;
    TextSearch* txtNombreRelacion;
    BtnGeneral* cmdReiniciar;
    BtnGeneral* btnEliminar;
    BtnGeneral* btnGrabar;
    BtnGeneral* btnSalir;
    BtnGeneral* btnExportarExcel;
    QProgressBar* pgbAbreExcel;
    FlexGrid* msgListaInusmos; // hidden: the list is laid out here to be written as a workbook
};
