#pragma once

#include "statistics/DevolucionModelo.h"

#include <QDialog>

class BtnGeneral;
class TextSearch;
class TextValidador;

// "Devoluciones": records a product a customer returned from an invoice, with its amount, as a
// stock movement and a numbered return voucher. The rules live in DevolucionModelo.
class dlgDevoluciones : public QDialog
{
    Q_OBJECT
public:
    explicit dlgDevoluciones(QWidget* parent = nullptr);

    DevolucionModelo& modelo() { return m_modelo; }

    // The touches of the dialog, for the host and the tests.
    void productoElegido(const QStringList& valores);
    void txtCantidad_Enter();
    void txtValor_LostFocus();
    void cmdAceptar_Click();

protected:
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* objeto, QEvent* e) override;

private:
    DevolucionModelo::Entrada entrada() const;
    QWidget* caja(DevolucionModelo::Campo campo) const;
    void avisar(const DevolucionModelo::Rechazo& r);
    // The amount the quantity and the invoice propose, in the amount box.
    void proponerValor();

    DevolucionModelo m_modelo;
    QString m_propuesto; // the amount last proposed, as the box shows it
    TextSearch* txtNombreProducto;
    TextValidador* txtCantidad;
    TextValidador* txtValor;
    TextValidador* txtIdFactura;
    BtnGeneral* cmdAceptar;
    BtnGeneral* cmdCerrar;
};
