#pragma once

#include "catalogue/BloqueoProductosModelo.h"

#include <QDialog>

class BtnGeneral;
class FlexGrid;
class QComboBox;
class QPushButton;
class QTabWidget;

// "Bloquear Productos": takes products off sale and puts them back, one by one, for a category or for
// the whole list, and keeps a blocking window of hours for each category. The marks live on the
// screen until a save; "Cerrar" drops those not saved.
class frmBloquearProductos : public QDialog
{
    Q_OBJECT
public:
    explicit frmBloquearProductos(QWidget* parent = nullptr);

    const BloqueoProductosModelo& modelo() const { return m_modelo; }

    // The boxes the flag column shows: blocked, on sale.
    static QString marcaBloqueado();
    static QString marcaDisponible();

protected:
    void resizeEvent(QResizeEvent* evento) override;

private:
    void ajustarAnchos();
    void CargarDatos();
    void mostrarProductos();
    void mostrarCategorias();
    void pintarProducto(int fila, bool tocada);
    void pintarCategoria(int fila);
    void clickProducto();
    void clickCategoria();
    void elegirHora(int indice);
    void clickTodo();
    void elegirCategoria(int indice);
    void aceptar();

    BloqueoProductosModelo m_modelo;
    QTabWidget* stbProductosCategorias;
    FlexGrid* TablaBloqueoProductos;
    FlexGrid* msgBloqueoCategorias;
    QComboBox* cboHoraBloqueo;
    QComboBox* cboBloqueo;
    QPushButton* cmdTodo;
    BtnGeneral* cmdAceptar;
    BtnGeneral* cmdCerrar;
    int m_filaHora = -1;
    int m_colHora = -1;
};
