#pragma once

#include <QPixmap>
#include <QSize>

// The pictures of the start screen, drawn in code so that they scale cleanly and need no files:
// the menu icons by their number, the three top-bar pictures, the key beside the key box, the logo,
// the background and the photo of a user who has none. An establishment may put its own logo and
// background into the program folder's imagenes/ ("logo.png", "fondo.png").
namespace Pictogramas
{

// Menu icons: 4 cash, 5 customers, 6 stock, 7 credit, 8 settings, 9 password, 10 statistics,
// 12 lists, 15 suppliers, 19 users, 20 selling, 21 attendance, 22 exit, 23 products. Another number
// gives a plain round mark.
QPixmap icono(int numero, int lado = 48);
// Top-bar pictures: 0 tablet network, 1 support message, 2 remote support.
QPixmap barra(int indice, int lado = 32);
QPixmap llave(QSize tamano);
QPixmap logo(QSize tamano);
QPixmap fondo(QSize tamano);
QPixmap fotoVacia(QSize tamano);

} // namespace Pictogramas
