#pragma once

#include "catalogue/PanelAcompanamientos.h"

#include <QDialog>

class BtnGeneral;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QTableWidget;
class TextSearch;

// "ACOMPANAMIENTOS": the side-dish groups of one sold product: its side dishes with their quantity,
// unit and group, the order of the groups, and the save that numbers them "VARIABLE 1", "VARIABLE
// 2"... The rows are those of the product editor's side-dish panel.
class DialogAcompanamientos : public QDialog
{
    Q_OBJECT
public:
    explicit DialogAcompanamientos(QWidget* parent = nullptr);

    const PanelAcompanamientos& panel() const { return m_panel; }
    QString codigoProducto() const { return m_codigo; }

    // The product chosen in its search.
    void elegirProducto(const QString& codigo, const QString& nombre);
    // "Agregar Nuevo": an empty row and the data panel.
    void agregarNuevo();
    // The side dish picked in the panel's search.
    void elegirInsumo(const QString& codigo);
    // "Guardar" of the panel: the current row from the panel's entries.
    void aceptarPanel();
    // "Cerrar" of the panel.
    void cerrarPanel();
    // A click on the grid ("Editar", "Eliminar") and on the order list ("+").
    void clicTabla(int fila, int columna);
    void clicOrden(int fila, int columna);
    // "Guardar" of the window.
    void grabar();

    TextSearch* TextNombreProducto;
    QTableWidget* msgTablaReceta;
    QTableWidget* msgListaOrden;
    QGroupBox* cpxDatoAcompanamiento;
    TextSearch* txtNombreInsumo;
    QLineEdit* txtCantidad;
    QLabel* LabelMedida;
    QComboBox* cmbGrupo;

    enum Columna { Index, NombreInsumo, Cnt, Unidad, Grupo, Editar, Eliminar, Orden };

private:
    void prepararTablas();
    void mostrarFilas();
    void cargarGrupos();

    PanelAcompanamientos m_panel;
    QString m_codigo;
    QString m_nombre;
};
