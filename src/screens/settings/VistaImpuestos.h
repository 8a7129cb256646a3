#pragma once

#include <QObject>

class FlexGrid;
class QPushButton;
class QWidget;
class TemaImpuestos;

// The product side of the tax tab: "Registro Individual Impuestos" fills the product grid, a click
// on a product steps its tax type and "Con click Cambia el Impuesto" steps it again. Shows the
// model's products and forwards the clicks; nothing is written before Apply.
class VistaImpuestos : public QObject
{
    Q_OBJECT
public:
    // The grid, the frame used as a button and the step button are children of `pagina`.
    VistaImpuestos(QWidget* pagina, TemaImpuestos& tema);

    void mostrarProductos();
    void pulsarFila(int fila);
    void pasarOtraVez();

private:
    void pintarFila(int fila);

    TemaImpuestos& m_tema;
    FlexGrid* m_rejilla;
    QPushButton* m_marco;
    QPushButton* m_cambiar;
    int m_filaResaltada = 0;
};
