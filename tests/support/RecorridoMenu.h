#pragma once

#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>

class Frmmesero;
class QAbstractButton;

// What a person reaches from the start screen with a finger: every screen the logged-in user's
// menu opens, and every window a touch on one of their buttons opens over them, found by touching
// the buttons one by one (nothing here lists screens or dialogs by hand). Messages, number requests
// and file choices are answered by the test's own stand-ins; every window found is closed again.
namespace RecorridoMenu
{

// One window reached: the way there ("Vender / «Descuento» / Descuento"), the name of the menu's
// screen it belongs to, and how many touches it lies beyond that screen (0: the screen itself). The
// window is held by a guard: a window that closes itself at a touch may be gone by the next look.
struct Paso {
    QString camino;
    QString pantalla;
    QPointer<QWidget> ventana;
    int nivel = 0;
};
using Mirar = std::function<void(const Paso&)>;

// The room a screen maximised at 1024x768 really gets: a window manager takes height for its title
// bar and frame (a desktop's task bar too), which a test window shown without them does not. Screens
// are walked at this size so that what fits only in the bare 768 px is caught.
constexpr int kAnchoPantalla = 1024;
constexpr int kAltoPantalla = 768 - 80;

// As deep as windows open one another: a walk that finds no new window at a touch ends there.
constexpr int kHastaElFondo = 16;

// What a walk shows `mirar`: each window as it opens, or also each state a touch brings inside a
// window (a frame, a detail view, an editor that appears), with option buttons and check boxes
// touched too, since they are what shows or hides parts of a window.
enum class Alcance { Ventanas, Estados };

// Opens each screen of the menu in turn at the size a maximised window gives it at 1024x768, lets `mirar` see
// it and closes it. With `niveles` above 0, before closing it every button, the cells of the first row
// of every grid and list and the choices of every drop-down list of the screen are touched and each
// window that opens is seen, and those windows are touched too, `niveles` deep. A window met again
// (same kind, same title) is seen again but not touched again, so the walk ends.
// The names of the screens seen.
QStringList recorrer(Frmmesero& inicio, const Mirar& mirar, int niveles = kHastaElFondo,
                     Alcance alcance = Alcance::Ventanas);

// Touches each button of `desde.ventana` (a close button and a key of a keypad or keyboard excepted;
// option buttons and check boxes only when the walk looks at states), then those a touch showed, the cells of the first row of its grids and lists and the choices of its drop-down
// lists, and shows `mirar` every window that opens at that touch, a modal one included, then closes
// it. `niveles` is how many touches deep it goes. The number of windows seen.
int dialogos(const Paso& desde, const Mirar& mirar, int niveles = 1, Alcance alcance = Alcance::Ventanas);

// A button whose touch closes its window: a standard close button or one captioned for it.
bool esBotonCierre(const QAbstractButton* boton);

} // namespace RecorridoMenu
