#pragma once

#include <functional>

class QDialog;

// How the party screens show a dialog modally. The program runs it in its own event loop; a test
// binds a function that works the dialog's controls and closes it, so that nothing waits on a
// person.
namespace AperturaDialogo
{

void mostrar(QDialog& dialogo);
// nullptr or an empty function returns to the dialog's own loop.
void vincular(std::function<void(QDialog&)> apertura);

} // namespace AperturaDialogo
