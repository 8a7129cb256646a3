#pragma once

#include <QPixmap>
#include <QSize>
#include <QString>

#include <functional>

class QPainter;

// The small pictures of the dialogs and controls, drawn in code so that they scale cleanly and
// need no files.
namespace Dibujos {

// A transparent picture of `tamano` pixels (at least 1 x 1) that `trazo` draws with antialiasing.
// With a `grid` above 0 the drawing is made on a square of that many units, scaled to fit the
// picture and centred in it; with 0 it is made in pixels. A `densidad` above 1 makes the picture
// that many times finer for dense screens, its size in pixels unchanged.
QPixmap lienzo(QSize tamano, double grid, const std::function<void(QPainter&)>& trazo, double densidad = 1);

enum class Cara {
    Pregunta, // puzzled face with question marks
    Molesta,  // annoyed face
    Gafas,    // grinning face with sunglasses
};
QPixmap cara(Cara cara, int lado = 128);

enum class Icono {
    Papelera,
    Disquete,
    Visto,
    Puerta,
    Consulta,
    Impresora,
    Refrescar,
    HojaCalculo,
    FlechaArriba,
    HojaNueva,
};
QPixmap icono(Icono icono, int lado = 32);

// Indicator lights of the keyboard: "grey", "red", "yellow", "green" and "cyan".
QPixmap led(const QString& nombre, int lado = 12);
// The picture of the backspace key: an arrow pointing left.
QPixmap retroceso(int ancho = 32, int alto = 20);

} // namespace Dibujos
