/*
 * Turns a count of buttons into a grid of equal cells and finds where an arrow key leads in it.
 * Calcular is plain arithmetic, and the cell matrix it fills is what Destino walks.
 * DistribuirComponentes and DesplazamientoTeclado apply the two to an array of Qt buttons. The
 * cells hold array indices, so a matrix is valid only with the array it was laid out for.
 */
#include "ui/touch/ModuleComponentes.h"

#include "ui/drawing/Twips.h"

#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

#include <cmath>

namespace ModuleComponentes {

Cuadricula Calcular(int n, int filas, int columnas, double separador, QSizeF area, bool valorAbsoluto,
                    int primerIndice)
{
    Cuadricula g;
    if (n <= 0)
        return g;
    if (filas > 0) {
        g.filas = filas;
        // Division rounded up: 5 buttons in 4 rows need (5 + 3) / 4 = 2 columns. They fill three
        // rows and the fourth stays empty.
        g.columnas = (n + filas - 1) / filas;
    } else if (columnas > 0) {
        g.columnas = columnas;
        g.filas = (n + columnas - 1) / columnas;
    } else {
        // For 8 buttons c stops at 3, since 2 × 2 is too few, giving 3 columns and (8 + 2) / 3 = 3
        // rows.
        int c = 1;
        while (c * c < n)
            ++c;
        g.columnas = c;
        g.filas = (n + c - 1) / c;
    }
    // One gap per column, the last included: 1000 twips, 4 columns and a gap of 100 give buttons
    // 150 wide at 0, 250, 500 and 750, with 100 left at the right edge.
    const double libreAncho = area.width() - g.columnas * separador;
    const double libreAlto = area.height() - g.filas * separador;
    g.ancho = (valorAbsoluto ? std::abs(libreAncho) : libreAncho) / g.columnas;
    g.alto = (valorAbsoluto ? std::abs(libreAlto) : libreAlto) / g.filas;
    // The extra row and column stay 0, so a step past the grid's edge meets an empty cell and
    // wraps.
    g.celdas = MatrizCeldas(g.filas + 1, QList<qint16>(g.columnas + 1, 0));
    for (int k = 0; k < n; ++k) {
        const int fila = k / g.columnas;
        const int columna = k % g.columnas;
        g.posiciones.append(QPointF(columna * (g.ancho + separador), fila * (g.alto + separador)));
        g.celdas[fila][columna] = static_cast<qint16>(primerIndice + k);
    }
    return g;
}

// With 8 buttons in 3 by 3, left from 6 tries the empty last cell and settles on 7, up from 2
// settles on 5, and down from 5 wraps to 2.
int Destino(int tecla, const MatrizCeldas& celdas, int actual)
{
    if (celdas.size() < 2 || celdas[0].size() < 2)
        return -1;
    const int R = celdas.size() - 1;    // grid rows
    const int C = celdas[0].size() - 1; // grid columns
    // An index found in no cell is treated as standing at (0, 0). Empty cells hold 0 too, but the
    // scan meets the first button's cell before them.
    int r = 0;
    int c = 0;
    bool hallado = false;
    for (int i = 0; i <= R && !hallado; ++i)
        for (int j = 0; j <= C && !hallado; ++j)
            if (celdas[i][j] == actual) {
                r = i;
                c = j;
                hallado = true;
            }
    // Cell (0, 0) counts as taken even with value 0, which there is the first button's index.
    auto ocupada = [&](int i, int j) {
        return i >= 0 && j >= 0 && i <= R && j <= C && ((i == 0 && j == 0) || celdas[i][j] != 0);
    };
    int tr = r;
    int tc = c;
    switch (tecla) {
    case 39: tc = ocupada(r, c + 1) ? c + 1 : 0; break;
    case 37:
        tc = c > 0 ? c - 1 : C - 1;
        while (tc > 0 && !ocupada(tr, tc))
            --tc; // an incomplete row: its last button
        break;
    case 40: tr = ocupada(r + 1, c) ? r + 1 : 0; break;
    case 38:
        tr = r > 0 ? r - 1 : R - 1;
        while (tr > 0 && !ocupada(tr, tc))
            --tr; // a short column: its last button
        break;
    default: return actual;
    }
    return celdas[tr][tc];
}

// Signal connections, geometry and checked state are not copied; the caller sees to those it
// needs.
QAbstractButton* CopiarBoton(QAbstractButton* plantilla)
{
    QWidget* padre = plantilla->parentWidget();
    QAbstractButton* b;
    if (qobject_cast<QToolButton*>(plantilla))
        b = new QToolButton(padre);
    else if (qobject_cast<QCheckBox*>(plantilla))
        b = new QCheckBox(padre);
    else if (qobject_cast<QRadioButton*>(plantilla))
        b = new QRadioButton(padre);
    else
        b = new QPushButton(padre);
    b->setText(plantilla->text());
    b->setIcon(plantilla->icon());
    b->setIconSize(plantilla->iconSize());
    b->setFont(plantilla->font());
    b->setPalette(plantilla->palette());
    b->setAutoFillBackground(plantilla->autoFillBackground());
    b->setStyleSheet(plantilla->styleSheet());
    b->setCheckable(plantilla->isCheckable());
    b->setFocusPolicy(plantilla->focusPolicy());
    b->setSizePolicy(plantilla->sizePolicy());
    b->setEnabled(plantilla->isEnabled());
    // The cast holds because a QPushButton matches none of the three classes tested above, so b
    // was made as a QPushButton.
    if (auto* p = qobject_cast<QPushButton*>(plantilla))
        static_cast<QPushButton*>(b)->setAutoDefault(p->autoDefault());
    return b;
}

MatrizCeldas DistribuirComponentes(QList<QAbstractButton*>& arreglo, QWidget* contenedor, int n,
                                   int separador, int& filas, bool cargado, int primerIndice,
                                   const Fabrica& crear)
{
    // The element at primerIndice is the template and has to exist; otherwise nothing is laid out.
    if (n <= 0 || !contenedor || primerIndice < 0 || primerIndice >= arreglo.size() || !arreglo[primerIndice])
        return {};
    const QSizeF area(Twips::dePixeles(contenedor->width()), Twips::dePixeles(contenedor->height()));
    const Cuadricula g = Calcular(n, filas, 0, separador, area, false, primerIndice);
    if (filas <= 0)
        filas = g.filas;

    QAbstractButton* primero = arreglo[primerIndice];
    for (int k = 0; k < n; ++k) {
        const int i = primerIndice + k;
        // The slots added are null, which the next test takes as an element still to be made.
        if (arreglo.size() <= i)
            arreglo.resize(i + 1);
        if (!arreglo[i]) {
            if (cargado)
                continue; // the caller said the elements exist; there is none to place
            arreglo[i] = crear ? crear(primero, i) : CopiarBoton(primero);
            // A factory may have chosen another parent. setParent hides the widget, and setVisible
            // below shows it again.
            if (arreglo[i]->parentWidget() != contenedor)
                arreglo[i]->setParent(contenedor);
        }
        const QPointF& p = g.posiciones[k];
        // Sizes can be negative here, as Calcular was asked for no absolute value; they are cut to
        // 0.
        arreglo[i]->setGeometry(Twips::rect(p.x(), p.y(), std::max(0.0, g.ancho), std::max(0.0, g.alto)));
        arreglo[i]->setVisible(true);
    }
    return g.celdas;
}

int DesplazamientoTeclado(int tecla, const MatrizCeldas& celdas, int& indiceActual,
                          QList<QAbstractButton*>& arreglo)
{
    const int destino = Destino(tecla, celdas, indiceActual);
    if (destino >= 0)
        indiceActual = destino;
    // The last element is the marker, so it cannot itself be the current button.
    if (arreglo.isEmpty() || indiceActual < 0 || indiceActual >= arreglo.size() - 1 || !arreglo[indiceActual])
        return indiceActual;
    QAbstractButton* marcador = arreglo.last();
    QAbstractButton* boton = arreglo[indiceActual];
    if (!marcador)
        return indiceActual;
    marcador->setText(boton->text());
    marcador->move(boton->pos());
    marcador->setIcon(boton->icon());
    marcador->setEnabled(boton->isEnabled());
    // Starts from the button's font, not the marker's, or the marker would grow with each key.
    QFont f = boton->font();
    f.setBold(true);
    // A font sized in pixels reports -1 points and keeps its size.
    if (f.pointSizeF() > 0)
        f.setPointSizeF(f.pointSizeF() + 1);
    marcador->setFont(f);
    marcador->setVisible(true);
    marcador->raise();
    return indiceActual;
}

} // namespace ModuleComponentes
