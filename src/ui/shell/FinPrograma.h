#pragma once

#include <functional>

// The one way the program ends on its own, after a password change, a shift handover or the day
// close: the main window closes (which closes the connection) and the program quits, so that the
// next user starts it again and logs in. Tests bind a recorder in place of the real end.
namespace FinPrograma
{

// Ends the program, or calls the bound recorder instead.
void terminar();
// True once terminar() ran; screens that would read the database again on their way out ask it.
bool terminado();
// Binds what terminar() does; an empty function returns to the program's own end. Binding also
// forgets an earlier terminar().
void vincular(std::function<void()> fin);

} // namespace FinPrograma
