#pragma once

#include "users/frmConfigAccesosModelo.h"

#include <QDialog>

class BtnGeneral;
class FlexGrid;
class QComboBox;
class QLabel;

// "Configuracion de Accesos": the rights catalogue grouped by entity with one "Si"/"No" mark per
// function, loaded from a profile, toggled by touch (a function, or every function of an entity
// through its heading), saved as the profile's grants or as a new profile. The logic is
// frmConfigAccesosModelo's.
class frmConfigAccesos : public QDialog
{
    Q_OBJECT
public:
    explicit frmConfigAccesos(QWidget* parent = nullptr);

    const frmConfigAccesosModelo& modelo() const { return m_modelo; }

private:
    void construir();
    void CargarFunciones();
    void CargarAccesos();
    // Writes every row's mark and colour from the model; the rows stay where they are.
    void pintarMarcas();

    void cmdCargar_Click();
    void msgFunciones_Click();
    void cmdModificar_Click();
    void cmdGuardar_Click();

    frmConfigAccesosModelo m_modelo;

    QComboBox* cmbAccesos;
    BtnGeneral* cmdCargar;
    FlexGrid* msgFunciones;
    BtnGeneral* cmdModificar;
    BtnGeneral* cmdGuardar;
    BtnGeneral* cmdEliminar;
    BtnGeneral* cmdCerrar;
};
