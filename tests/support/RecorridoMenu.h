#pragma once

#include <QString>
#include <QStringList>

#include <functional>

class Frmmesero;
class QAbstractButton;
class QWidget;

// What a person reaches from the start screen with a finger: every screen the logged-in user's
// menu opens, and every window a touch on one of their buttons opens over them, found by touching
// the buttons one by one (nothing here lists screens or dialogs by hand). Messages, number requests
// and file choices are answered by the test's own stand-ins; every window found is closed again.
namespace RecorridoMenu
{

// One window reached: the way there ("Vender / «Descuento» / Descuento"), the name of the menu's
// screen it belongs to, and how many touches it lies beyond that screen (0: the screen itself).
struct Paso {
    QString camino;
    QString pantalla;
    QWidget* ventana = nullptr;
    int nivel = 0;
};
using Mirar = std::function<void(const Paso&)>;

// The room a screen maximised at 1024x768 really gets: a window manager takes height for its title
// bar and frame (a desktop's task bar too), which a test window shown without them does not. Screens
// are walked at this size so that what fits only in the bare 768 px is caught.
constexpr int kAnchoPantalla = 1024;
constexpr int kAltoPantalla = 768 - 80;

// Opens each screen of the menu in turn at the size a maximised window gives it at 1024x768, lets `mirar` see
// it and closes it. With `niveles` above 0, before closing it every button of the screen is touched
// and each window that opens is seen, and the buttons of those windows too, `niveles` deep.
// The names of the screens seen.
QStringList recorrer(Frmmesero& inicio, const Mirar& mirar, int niveles = 2);

// Touches each button of `desde.ventana` (a close button, a key of a keypad or keyboard and a check
// box excepted) and shows `mirar` every window that opens at that touch, a modal one included, then
// closes it. `niveles` is how many touches deep it goes. The number of windows seen.
int dialogos(const Paso& desde, const Mirar& mirar, int niveles = 1);

// A button whose touch closes its window: a standard close button or one captioned for it.
bool esBotonCierre(const QAbstractButton* boton);

} // namespace RecorridoMenu
