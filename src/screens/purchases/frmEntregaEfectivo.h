#pragma once

#include <QDialog>

class QFrame;
class QPushButton;
class TextValidador;

// "Traslado Efectivo": one cash transfer into ("Recibir Efectivo") or out of ("Entregar Efectivo")
// the drawer, with a value and a detail. The inputs sit in a frame that appears under the kind
// touched; the window closes after every recording that got past the checks.
class frmEntregaEfectivo : public QDialog
{
    Q_OBJECT
public:
    explicit frmEntregaEfectivo(QWidget* parent = nullptr);

private:
    void tipoClick(QPushButton* pulsado, QPushButton* otro);
    void CommandGrabarEntrega_Click();

    QPushButton* CheckRecibir;
    QPushButton* CheckEntregar;
    QFrame* FrameDatosTraslado;
    TextValidador* txtValorTraslado;
    TextValidador* txtDetalleTraslado;
    QPushButton* CommandGrabarEntrega;
};
