#pragma once

// Enter in a dialog's edit box or grid cell belongs to that box: the box takes it (a line edit
// reports it as returnPressed, a cell's editor commits) and the dialog's default button is never
// pressed by it. Without this a price typed into a grid cell and confirmed with Enter would also
// press the dialog's "Aceptar" and wipe the form the user was filling. Qt's own dialogs (file
// picker, input dialog) keep their usual Enter. Installed once for the whole program, after the
// QApplication exists; calling it again changes nothing.
namespace EnterEnCajas {

void instalar();

} // namespace EnterEnCajas
