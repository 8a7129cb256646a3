#pragma once

#include <QDialog>

class BtnGeneral;
class FlexGridReport;

// "Formulacion": how much of each material one order line used. The opener sets the product and
// the line before showing it; a product without lines says so and the dialog closes.
class dlgModificarFormulacion : public QDialog
{
    Q_OBJECT
public:
    explicit dlgModificarFormulacion(QWidget* parent = nullptr);

    QString CodigoProducto;
    QString idcomanda;

    // Fills the grid; false (after the message) when the product has no lines.
    bool cargar();

protected:
    void showEvent(QShowEvent* e) override;

private:
    void grabar();

    FlexGridReport* msgFormulacion = nullptr;
    BtnGeneral* cmdGrabar = nullptr;
    BtnGeneral* cmdCerrar = nullptr;
    bool m_cargado = false;
};
