#pragma once

#include <QDateTime>

// The program's one clock. Everything that asks "what time is it" asks here, so that tests can
// pin the moment and the business rules that depend on the hour can be checked.
namespace Reloj {
QDateTime ahora();
QDate hoy();
// Pins the clock at the given moment; an invalid moment returns to the system clock.
void fijar(const QDateTime& momento);
} // namespace Reloj
