#pragma once

#include "catalogue/EditorProducto.h"

#include <QDialog>

#include <optional>

#include <functional>

class BtnGeneral;
class MarcoFerreteria;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QScrollArea;
class QTableWidget;
class TextSearch;

// "Información de producto": creates, changes or deletes one catalogue item. A thin screen over
// EditorProducto, which holds the flags, the panels, the load and the one-transaction save.
class dlgProducto : public QDialog
{
    Q_OBJECT
public:
    explicit dlgProducto(QWidget* parent = nullptr);

    // The item to edit; empty for a new one, which opens with no classification and takes one
    // with "Clasificación" (or at the save).
    QString codigo;
    // Asks for the classification of a new item; empty when the user chose none. The program shows
    // the category picker; tests answer directly.
    std::function<QString(QWidget*)> elegirCategoria;
    // "Clasificación": the picker; its choice becomes the new item's classification. False, with
    // nothing changed, when it was closed without a choice.
    bool elegirClasificacion();

    EditorProducto& editor() { return m_editor; }

    // Reads the entries, saves and closes; on failure says why and stays open with the entries.
    void grabar();
    void eliminar();
    void elegirImagen();
    void salir();

    // The entries and the frames as shown (tests read and write them).
    QLineEdit* txtNombre;
    QLabel* lblCodigo;
    BtnGeneral* cmdClasificacion;
    QCheckBox* chkVendo;
    QCheckBox* chkCompro;
    QCheckBox* chkCuento;
    QCheckBox* chkPreparo;
    QCheckBox* chkCombo;
    QComboBox* cboUnidadMedidida;
    QLineEdit* txtPrecio;
    QLineEdit* txtPrecioOpcional[3];
    QComboBox* cboCategoria;
    QComboBox* cboArea;
    QComboBox* CboImpuestos;
    QLabel* lblImpuesto;
    QLabel* pctImagen;
    QComboBox* cboListaInventario;
    QLineEdit* txtStockMin;
    QLineEdit* txtStockMax;
    QGroupBox* marcos[EditorProducto::kMarcos];
    QWidget* frmOpciones;
    QScrollArea* frmContenedor;
    // Recipe panel.
    QTableWidget* msgReceta;
    QLabel* lblTotalReceta;
    TextSearch* txtInusmoRz;
    QLineEdit* txtCantidadRz;
    // Side-dish panel.
    QTableWidget* msgAdicionales;
    TextSearch* txtAdicional;
    QComboBox* cmbGrupo;
    QLineEdit* txtCantidadAdicional;
    QLabel* LabelMedida;
    QWidget* cpxDatoAcompanamiento;
    BtnGeneral* cmdAddAdicional;
    QListWidget* msgListaOrden;
    // Retail mode shows this frame instead of the stacked ones.
    MarcoFerreteria* frmFerreteria;

    // Recipe and side-dish actions, as their buttons and grid clicks run them.
    void aceptarReceta();
    void pulsarReceta(int fila, int columna);
    void agregarAcompanamiento();
    void guardarAcompanamiento();
    void cerrarAcompanamiento();
    void pulsarAcompanamiento(int fila, int columna);

    // Escape, the close button and the window's X: with unsaved changes it asks "¿Desea grabar los
    // cambios?" first; yes saves (and stays open when the save fails), no closes unwritten.
    void reject() override;
    // True when the entries differ from what was loaded (or a picture was chosen).
    bool hayCambios() const;

protected:
    void showEvent(QShowEvent* evento) override;

private:
    QWidget* crearMarcoCompra();
    QWidget* crearMarcoVenta();
    QWidget* crearMarcoAdicionales();
    QWidget* crearMarcoInventario();
    QWidget* crearMarcoReceta();
    void llenarCombos();
    bool activar();
    void mostrarCampos(const EditorProducto::Campos& c);
    EditorProducto::Campos leerCampos() const;
    void organizarPaneles();
    void pintarImagen(const QImage& imagen);
    void mostrarReceta();
    void mostrarAcompanamientos();
    void verEntradaAcompanamiento(bool ver);
    void mostrarClasificacion();

    EditorProducto m_editor;
    QString m_rutaImagen;
    bool m_activado = false;
    bool m_marcando = false;
    bool m_ferreteria = false;
    // The entries and flags as loaded, once the item is on screen.
    std::optional<EditorProducto::Campos> m_cargados;
    EditorProducto::Marcas m_marcasCargadas;
};
