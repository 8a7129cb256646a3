#pragma once

#include "parties/panel/RegistroClienteModelo.h"

#include <QDialog>

class BtnGeneral;
class QLineEdit;
class TextSearch;
class TextValidador;

// "Registro Cliente": registers a new customer, or changes or deletes the party of `idCliente`, which
// the opener sets before showing it (0 for a new customer). The party is read again every time the
// dialog shows; the rules are the model's.
class dlgRegistroCliente : public QDialog
{
    Q_OBJECT
public:
    explicit dlgRegistroCliente(QWidget* parent = nullptr);

    int idCliente = 0;

    const RegistroClienteModelo& modelo() const { return m_modelo; }

protected:
    void showEvent(QShowEvent* e) override;

private:
    void Form_Load();
    void cmdGrabar_Click();
    void cmdEliminar_Click();

    TextSearch* TextNombre;
    TextSearch* TextDocumento;
    QLineEdit* TextDireccion;
    QLineEdit* TextTelefono1;
    QLineEdit* TextTelefono2;
    QLineEdit* TextMail;
    TextValidador* txtCupo;
    BtnGeneral* cmdEliminar;
    BtnGeneral* cmdGrabar;
    BtnGeneral* cmdSalir;

    RegistroClienteModelo m_modelo;
};
