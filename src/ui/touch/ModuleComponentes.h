#pragma once

#include <QList>
#include <QPointF>
#include <QSizeF>

#include <functional>

class QAbstractButton;
class QWidget;

// Lays a run-time list of buttons out as a grid that fills an area, and moves a highlight over the
// grid with the arrow keys. The button matrix uses the same rules for its own buttons; screens
// that keep their own button arrays call the two free functions at the end.
namespace ModuleComponentes {

// The grid's cells, [row][column], one row and one column more than the grid; each cell holds the
// index of the button standing in it, and 0 where none stands (cell (0, 0) holds the first button).
using MatrizCeldas = QList<QList<qint16>>;

struct Cuadricula {
    int filas = 0;
    int columnas = 0;
    double ancho = 0; // of every button, in twips
    double alto = 0;
    QList<QPointF> posiciones; // top-left corner of the k-th button, in twips
    MatrizCeldas celdas;
};

// The grid for n buttons in an area (twips): given rows win and the columns follow; else given
// columns and the rows follow; else a near-square grid (columns: the smallest whole number whose
// square reaches n). Buttons are (area − columns × gap) / columns wide, likewise high, and fill the
// grid row by row with the gap after each one. valorAbsoluto takes the size's absolute value, as the
// button matrix does when its area is smaller than the gaps. Nothing is laid out for n ≤ 0.
Cuadricula Calcular(int n, int filas, int columnas, double separador, QSizeF area, bool valorAbsoluto,
                    int primerIndice = 0);

// The button an arrow key (37 left, 38 up, 39 right, 40 down) leads to from the current one: right
// and down wrap to the start of the row or column when the next cell is empty; left and up wrap to
// the last column or row, and when that cell is empty to the last button of that row or column.
// Other keys keep the current index. Returns -1 when the grid is empty.
int Destino(int tecla, const MatrizCeldas& celdas, int actual);

// Creates a new element of a button array from its first element. Without one, a plain copy of the
// template (same class where it is a standard Qt button) is made.
using Fabrica = std::function<QAbstractButton*(QAbstractButton* plantilla, int indice)>;

// Lays out n elements of the array, from primerIndice on, as a grid filling the container, and
// returns the cell matrix. With filas ≤ 0 the grid is near-square and the rows are written back.
// Unless `cargado`, the elements after the first are created (an element already there is reused).
MatrizCeldas DistribuirComponentes(QList<QAbstractButton*>& arreglo, QWidget* contenedor, int n,
                                   int separador, int& filas, bool cargado, int primerIndice,
                                   const Fabrica& crear = {});

// Moves the current index with an arrow key, then puts the marker (the array's last element) on the
// current button: its caption, place, picture and enabled state, in bold one point larger.
int DesplazamientoTeclado(int tecla, const MatrizCeldas& celdas, int& indiceActual,
                          QList<QAbstractButton*>& arreglo);

// A new button made like the template: text, picture, font, colours and style.
QAbstractButton* CopiarBoton(QAbstractButton* plantilla);

} // namespace ModuleComponentes
