#pragma once

#include <QWidget>

class BotonTactil;
class FlexGrid;
class PedidoModelo;
class TextValidador;

// The side-dish choice: one row per side dish of the product just added, a number box placed over
// the quantity cell touched (its keypad opens with the touch), and "Cargar", which hands the
// quantities to the model. It shows itself
// while the model holds an open choice; the host places it over the entry panel in view.
class OpcionesAcompanamiento : public QWidget
{
    Q_OBJECT
public:
    OpcionesAcompanamiento(PedidoModelo& modelo, QWidget* padre = nullptr);

    FlexGrid* mfgOpciones() const { return m_grid; }
    TextValidador* txtCantidadOpciones() const { return m_cantidad; }
    BotonTactil* cmdCargar() const { return m_cargar; }

    // A touch on a row: the number box goes over its quantity.
    void pulsarFila(int fila);
    void cargar();

signals:
    // The choice was loaded or closed: the host gives the search box back its focus.
    void cerrada();

private:
    void mostrar();

    PedidoModelo& m_modelo;
    FlexGrid* m_grid;
    TextValidador* m_cantidad;
    BotonTactil* m_cargar;
};
