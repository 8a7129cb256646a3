#pragma once

#include "purchases/ConceptosEgreso.h"

#include <QDialog>

class BtnGeneral;
class FlexGrid;
class QComboBox;
class QFrame;
class QLabel;
class TextSearch;

// "Registro de Egresos": creates and changes the expense concepts, each with the class of the chart
// of accounts it belongs to and its account there. A name is typed or picked; a new one is
// created, a stored one shown with its account path; the account is picked from the tree of the
// class chosen.
class DialogEgresos : public QDialog
{
    Q_OBJECT
public:
    explicit DialogEgresos(QWidget* parent = nullptr);

private:
    void Reiniciar();
    void Buscar();
    void elegirClase();
    void elegirCuenta();
    void ButtonGrabar_Click();

    QLabel* Label3;
    TextSearch* txtNombre;
    BtnGeneral* ButtonAceptar;
    QLabel* LabelCinsumoSelec;
    QFrame* Frame;
    QLabel* LabelCTipo;
    QComboBox* ComboTipoGasto;
    FlexGrid* listaCodigoContable;
    QLabel* LabelTip2;
    BtnGeneral* ButtonGrabar;
    BtnGeneral* ButtonSalir;

    ConceptosEgreso m_conceptos;
};
