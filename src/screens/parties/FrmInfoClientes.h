#pragma once

#include <QWidget>

class BtnGeneral;
class FlexGridReport;

// "Informacion de Clientes": every party with the customer role in a report grid that searches,
// exports and prints, and the way into "Registro Cliente" for a new customer or for the one
// double-clicked. The list is read again whenever the dialog closes.
class FrmInfoClientes : public QWidget
{
    Q_OBJECT
public:
    explicit FrmInfoClientes(QWidget* parent = nullptr);

    void CargarClientes();
    FlexGridReport* grid() const { return m_grid; }

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    void anchos();
    void abrirRegistro(int idCliente);

    FlexGridReport* m_grid;
    BtnGeneral* BntNuevoCliente;
    BtnGeneral* ButtonSalir;
};
