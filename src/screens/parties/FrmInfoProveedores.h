#pragma once

#include <QDialog>

class BtnGeneral;
class FlexGridReport;

// "Informacion Proveedores": every party with the supplier role in a report grid, in a window of
// nine tenths of the screen, and the way into "Proveedor" for a new supplier or for the one
// touched. The list is read again whenever the dialog closes. It stays open beside the
// other screens (shown, not run modally).
class FrmInfoProveedores : public QDialog
{
    Q_OBJECT
public:
    explicit FrmInfoProveedores(QWidget* parent = nullptr);

    void CargarProveedores();
    FlexGridReport* grid() const { return m_grid; }

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    void abrirProveedor(int idCliente);

    FlexGridReport* m_grid;
    BtnGeneral* BntNuevoCliente;
    BtnGeneral* ButtonSalir;
};
