#pragma once

#include "catalogue/ProductoMercadoModelo.h"

#include <QDialog>
#include <QList>

class BtnGeneral;
class QAbstractButton;
class QGroupBox;
class QLineEdit;

// "REGISTRO DE PRODUCTO": the short registration of a shop product: its name, one touch on its
// top-level classification group, its price and, optionally, its barcode.
class frmAdProductoMercado : public QDialog
{
    Q_OBJECT
public:
    explicit frmAdProductoMercado(QWidget* parent = nullptr);

    ProductoMercadoModelo& modelo() { return m_modelo; }
    void LimpiarFormulario();
    void grabar();

    QLineEdit* txtNombreProducto;
    QGroupBox* frmCodigo;
    QList<QAbstractButton*> chkCodigoAB;
    QLineEdit* txtPrecio;
    QLineEdit* txtCodigoBarras;
    BtnGeneral* cmdGrabar;
    BtnGeneral* cmdCerrar;

protected:
    bool event(QEvent* e) override;

private:
    ProductoMercadoModelo m_modelo;
    bool m_botonesCreados = false;
};
