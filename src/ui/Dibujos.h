#pragma once

#include <QPixmap>
#include <QString>

// The small pictures of the dialogs and controls, drawn in code so that they scale cleanly and
// need no files.
namespace Dibujos {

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
