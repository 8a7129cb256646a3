#pragma once

#include "inventory/panel/TrasladoInventario.h"

#include <QWidget>

class BtnGeneral;
class FlexGrid;
class QAbstractButton;
class QButtonGroup;
class QGroupBox;
class QLabel;
class QLineEdit;
class TextSearch;
class TextValidador;

// "Inventarios": posts one manual stock movement at a time (a package opened, goods sent or
// received, a write-off) and lists the day's journal. The postings are TrasladoInventario's; the
// screen takes what is typed and shows the answers.
class FrmMInventarios : public QWidget
{
    Q_OBJECT
public:
    explicit FrmMInventarios(QWidget* parent = nullptr);

    const TrasladoInventario& modelo() const { return m_modelo; }
    void ReiniciarPantalla();

protected:
    bool event(QEvent* e) override;

private:
    void construir();
    void prepararBusqueda();
    void elegirTipo(QAbstractButton* boton);
    void insumoElegido(QStringList& valores);
    void teclaCantidad(int& tecla);
    void aceptar();
    void LimpiarDatos();
    void CargarMovimientosHoy();
    void eliminarFila();
    // A plain message box; the screen is not reset when it closes.
    void avisar(const QString& texto, const QString& titulo, bool error);

    TrasladoInventario m_modelo;
    bool m_avisando = false;
    // The window lost its activation to one of its own messages.
    bool m_volviendoDeAviso = false;

    QButtonGroup* optTraslado = nullptr;
    QWidget* Frame = nullptr;
    TextSearch* txtNombreInsumo = nullptr;
    QGroupBox* FrameDatos = nullptr;
    TextValidador* txtCantidad = nullptr;
    QLabel* LabelMedia = nullptr;
    QLineEdit* TxtDetalle = nullptr;
    BtnGeneral* CmdAceptar = nullptr;
    FlexGrid* ListaMov = nullptr;
};
