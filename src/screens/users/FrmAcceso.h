#pragma once

#include "users/FrmAccesoModelo.h"

#include <QDialog>

class BtnGeneral;
class FlexGridReport;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class TextSearch;

// "Administrador de Terceros": the list of the system's users beside the shown user's personal and
// configuration data and photo; registers a person (a party found by document or name, or typed
// by hand) as a new user, saves changes, resets a password and deletes users. The buttons that
// write are shown by the logged-in user's rights. The logic is FrmAccesoModelo's.
class FrmAcceso : public QDialog
{
    Q_OBJECT
public:
    explicit FrmAcceso(QWidget* parent = nullptr);

    // Gives both search boxes an empty query and empties their result lists; the typed texts stay.
    void LimpiarBusquedas();

    const FrmAccesoModelo& modelo() const { return m_modelo; }

private:
    void construir();
    void CargarUsuarios();
    // The grid, the combos and the boxes as the model now holds them.
    void mostrarUsuarios();
    void mostrarCampos();
    void mostrarFoto();
    CamposUsuario leerCampos() const;
    void enfocar(FrmAccesoModelo::Foco foco);
    // The boxes ready for a new person: the searches by document and by name, no user to delete.
    void prepararNuevo();

    void TablaUsuarios_SelectRow();
    void btnAdicionar_Click();
    void TextCedula_SelectOption(QStringList& valores);
    void TextNombre_SelectOption(QStringList& valores);
    void btnModificar_Click();
    void btnEliminar_Click();
    void Command10_Click();
    void cmdAsignarClave_Click();
    void CommandImagen_Click();

    FrmAccesoModelo m_modelo;
    // The boxes as last shown, to tell typed input from what was loaded.
    CamposUsuario m_mostrados;

    FlexGridReport* TablaUsuarios;
    QGroupBox* Frame1;
    TextSearch* TextCedula;
    TextSearch* TextNombre;
    QLineEdit* TextTelefono;
    QLineEdit* TextDireccion;
    QGroupBox* Frame2;
    QComboBox* cmbAcceso;
    QLineEdit* TextNick;
    QComboBox* ComboLabor;
    QLineEdit* TextBase;
    QLineEdit* TextCodigo;
    QLabel* LabelRegistro;
    QLabel* Image1;
    QPushButton* CommandImagen;
    QPushButton* Command10;
    QPushButton* cmdAsignarClave;
    BtnGeneral* btnEliminar;
    BtnGeneral* btnModificar;
    BtnGeneral* btnAdicionar;
    BtnGeneral* ButtonCerrar;
};
