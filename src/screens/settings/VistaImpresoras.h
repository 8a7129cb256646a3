#pragma once

#include <QObject>

class FlexGrid;
class QComboBox;
class QPushButton;
class QWidget;
class TemaImpresoras;

// The kitchen-printer grid: one row per preparation area with its primary and backup printer,
// chosen with a picker laid over the cell; "Reiniciar Lista Impresoras" rebuilds the rows at once.
class VistaImpresoras : public QObject
{
    Q_OBJECT
public:
    VistaImpresoras(QWidget* pagina, TemaImpresoras& tema);

    void mostrar();
    // A click on a cell: the picker over a printer cell of an area row, hidden anywhere else.
    void pulsar(int fila, int columna);
    // The picker's entry chosen for the current cell.
    void elegir(int indice);
    void reiniciar();

private:
    TemaImpresoras& m_tema;
    FlexGrid* m_grid;
    QComboBox* m_selector;
    QPushButton* m_reiniciar;
};
