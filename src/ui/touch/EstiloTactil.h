#pragma once

#include <QString>

class QAbstractButton;
class QColor;
class QFont;
class QLabel;
class QLineEdit;
class QTabWidget;
class QWidget;

// The look shared by the touch dialogs and keys: large, plainly bordered buttons that darken while
// pressed (nothing depends on a hovering pointer).
namespace EstiloTactil {

// The smallest targets a finger hits without missing, in pixels: a key or a button both ways, a
// row of a touch grid or list, a check box's square.
inline constexpr int kLadoMinimo = 48;
inline constexpr int kFilaMinima = kLadoMinimo;
inline constexpr int kCasillaMinima = 24;

// The program's style made for fingers, over the platform's own: check boxes with a large square,
// check boxes and option buttons on a row as tall as a key, list, table and combo rows, boxes and tabs
// as tall as a key, a drop-down list's arrow as wide as one, a spin box's arrows side by side each a
// key's square, scroll bars a finger can drag. The program installs it once after the QApplication
// exists, before any window is built; the tests that look at screens install it too, to see what the
// program shows.
void instalarEstiloDedos();

// The tabs of `pestanas` a key's height as a finger sees them, not only as the bar places them: the
// platform draws a tab not chosen lower than its place and the page's frame covers the foot of every
// tab, so the bar grows by both. For tab controls whose window has those few pixels to spare; the
// others keep tabs placed a key's height.
void pestanasEnteras(QTabWidget* pestanas);

QString hojaBoton();
// Gives a button the touch look and keeps it from taking the focus, so that touching it does not
// take the caret or the selection away from the box being typed in.
void tecla(QAbstractButton* boton);
// The window icon the dialogs show: the main window's, else the application's.
void iconoPrincipal(QWidget* ventana);
// Fills the widget's background with one colour.
void fondo(QWidget* widget, const QColor& color);
// The caption a text box shows while it is empty: a label over the box, in the box's font and the
// given colour (a style sheet colour), aligned left, that lets touches through to the box. The host
// places it and shows or hides it.
QLabel* guia(QLineEdit* caja, QWidget* padre, const QString& color);
// Writes the caption in the box's font, or smaller (down to 7 points) when it is wider than its
// label there, so that a narrow box still shows its caption whole. The host calls it whenever the
// caption or the label's size changes.
void ajustarGuia(QLabel* guia, const QFont& letraCaja);

} // namespace EstiloTactil
