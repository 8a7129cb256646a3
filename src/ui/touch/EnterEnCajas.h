#pragma once

class QDialog;

// Enter in a dialog's edit box or grid cell belongs to that box: the box takes it (a line edit
// reports it as returnPressed, a cell's editor commits) and the dialog's default button is never
// pressed by it. Without this a price typed into a grid cell and confirmed with Enter would also
// press the dialog's "Aceptar" and wipe the form the user was filling. Qt's own dialogs (file
// picker, input dialog) keep their usual Enter.
namespace EnterEnCajas {

// For one dialog, called by the dialog itself when it is built, so that it is safe wherever it is
// opened from. Calling it again for the same dialog changes nothing.
void proteger(QDialog* dialogo);

// For every dialog of the program, installed once after the QApplication exists: a net under the
// dialogs that do not protect themselves. Calling it again changes nothing.
void instalar();

} // namespace EnterEnCajas
