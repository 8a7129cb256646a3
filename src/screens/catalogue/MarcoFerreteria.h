#pragma once

#include "catalogue/EditorProducto.h"

#include <QGroupBox>

class QComboBox;
class QLabel;
class QLineEdit;

// "Ferreteria": the fields of a shop article in retail mode, with the ratio of its cost to each
// selling price beside the price.
class MarcoFerreteria : public QGroupBox
{
    Q_OBJECT
public:
    explicit MarcoFerreteria(QWidget* parent = nullptr);

    void llenarCombos();
    void mostrar(const EditorProducto::CamposFerreteria& c);
    EditorProducto::CamposFerreteria leer() const;
    // Recomputes the ratio beside price `indice` (0..2) at the selected tax's rate.
    void calcularRazon(int indice);

    QLineEdit* txtPrecioFerreteria;
    QComboBox* cboProveedor;
    QLineEdit* txtReferencia;
    QLineEdit* txtUnidadMedida;
    QComboBox* cboImpuestoFerreteria;
    QLabel* lblImpuestoFerreteria;
    QLineEdit* txtMarginal[3];
    QLabel* lblMarginal[3];

private:
    QList<double> m_tasas;
};
