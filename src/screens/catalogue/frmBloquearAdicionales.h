#pragma once

#include "catalogue/panel/BloqueoAcompanamientosModelo.h"

#include <QDialog>

class BtnGeneral;
class QTableWidget;

// "Bloquear Adicionales": every side dish offered by some recipe, red while blocked; a touch on a row
// toggles it, "Grabar" stores every row and closes, "Cerrar" drops the toggles.
class frmBloquearAdicionales : public QDialog
{
    Q_OBJECT
public:
    explicit frmBloquearAdicionales(QWidget* parent = nullptr);

    const BloqueoAcompanamientosModelo& modelo() const { return m_modelo; }
    void alternar(int fila);
    void grabar();

    QTableWidget* msgAdicionales;
    BtnGeneral* cmdGrabar;
    BtnGeneral* cmdCerrar;

private:
    void pintarFila(int fila);

    BloqueoAcompanamientosModelo m_modelo;
};
