#pragma once

#include "screens/catalogue/AdProductoModelo.h"

#include <QDialog>

#include <functional>

class BtnGeneral;
class FlexGrid;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QTableWidget;
class QToolButton;
class TextSearch;

// "Agregar Producto": adds, changes and deletes one product at a time, with its nine level prices
// shown as a price per weekday and for two events (four prices in retail mode), and imports
// products from a workbook or writes the list to one. A thin screen over AdProductoModelo.
class DialogAdProducto : public QDialog
{
    Q_OBJECT
public:
    explicit DialogAdProducto(QWidget* parent = nullptr);

    // Asks for a classification: {code, name}, the code empty when none was chosen. The program shows
    // the classification picker; tests answer directly.
    std::function<QStringList(QWidget*)> elegirClasificacion;

    AdProductoModelo& modelo() { return m_modelo; }
    AdProductoModelo::Entradas entradas() const;

    void tomarFila(const QString& codigo);
    void aceptarNombre();
    void clasificar();
    void elegirImagen();
    void cambioImpuesto(int indice);
    void editarNivel(int fila);
    void aceptarNivel();
    void grabar();
    void modificar();
    void eliminar();
    void exportar();
    void importar();

    TextSearch* txtNombreProducto;
    QGroupBox* FrameRegistro;
    QLineEdit* TextCategoria;
    QLineEdit* TextNombreReg;
    QLineEdit* txtPrecio;
    QComboBox* CboImpuestos;
    QFrame* FrameValorImpuesto;
    QLineEdit* txtValorImpuesto;
    QComboBox* ComboNegocio;
    QComboBox* ComboCategoria;
    QLineEdit* txtCodigoBarras;
    QLabel* Picture1;
    QTableWidget* msgListaPrecios;
    QLineEdit* txtListaPrecio;
    BtnGeneral* cmdModificar;
    BtnGeneral* cmdGrabar;
    BtnGeneral* CommandEliminar;
    BtnGeneral* cmdCerrar;
    QProgressBar* pgbAbreExcel;

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    void reiniciar();
    void mostrar();
    void llenarNiveles(const QStringList& textos);
    // The product's picture in its box, as large as it fits, centred; none clears the box.
    void pintarImagen(const QImage& imagen);

    AdProductoModelo m_modelo;
    QLabel* Label7;
    QLabel* Label8;
    QLabel* cpxActualizando;
    QToolButton* Imagen;
    FlexGrid* TablaImpresion;
    bool m_ocupado = false;
};
