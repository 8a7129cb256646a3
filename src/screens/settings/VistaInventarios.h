#pragma once

#include <QObject>

class FlexGrid;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QWidget;
class TemaInventarios;

// The inventory tab: the list names edited in place, and "Edicion Individual", the ingredient grid
// whose chooser puts one ingredient in a list at once.
class VistaInventarios : public QObject
{
    Q_OBJECT
public:
    VistaInventarios(QWidget* pagina, TemaInventarios& tema);

    void mostrarListas();
    void editarLista();
    void mostrarInsumos();
    // A click on an ingredient row (from 1): the chooser over its list cell.
    void pulsarInsumo(int fila);
    // The chooser's entry `indice` taken for the current ingredient.
    void elegir(int indice);

protected:
    bool eventFilter(QObject* objeto, QEvent* e) override;

private:
    TemaInventarios& m_tema;
    QGroupBox* m_marco;
    FlexGrid* m_listas;
    QLineEdit* m_editor;
    QPushButton* m_individual;
    FlexGrid* m_insumos;
    QComboBox* m_selector;
};
