#pragma once

#include <QObject>

class FlexGrid;
class ModeloConvenios;
class QComboBox;
class QListWidget;
class QWidget;
class TextValidador;

// The agreements sub-tab: the list of agreements, their weekday and category grids and the three
// buttons that write at once.
class VistaConvenios : public QObject
{
    Q_OBJECT
public:
    VistaConvenios(QWidget* pagina, ModeloConvenios& modelo);

    void mostrar();
    void seleccionar(const QString& nombre);
    void agregar();
    void modificar();
    void eliminar();
    // A click on a weekday cell: the editor over the discount, the picker over an hour.
    void pulsarDia(int fila, int columna);
    void elegirHora(int indice);
    // The discount editor's text changed.
    void cambiarDescuento();
    void pulsarCategoria(int fila);

private:
    void mostrarNombres();
    void mostrarGrillas();

    ModeloConvenios& m_modelo;
    QListWidget* m_nombres;
    FlexGrid* m_dias;
    QComboBox* m_hora;
    TextValidador* m_editor;
    FlexGrid* m_categorias;
    bool m_reponiendo = false;
};
