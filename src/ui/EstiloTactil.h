#pragma once

#include <QString>

class QAbstractButton;
class QWidget;

// The look shared by the touch dialogs and keys: large, plainly bordered buttons that darken while
// pressed (nothing depends on a hovering pointer).
namespace EstiloTactil {

QString hojaBoton();
// Gives a button the touch look and keeps it from taking the focus, so that touching it does not
// take the caret or the selection away from the box being typed in.
void tecla(QAbstractButton* boton);
// The window icon the dialogs show: the main window's, else the application's.
void iconoPrincipal(QWidget* ventana);

} // namespace EstiloTactil
