#pragma once

#include <QDateTime>

// The program's one clock. Everything that asks "what time is it" asks here, so that tests can
// pin the moment and the business rules that depend on the hour can be checked.
namespace Reloj {
QDateTime ahora();
QDate hoy();
// Pins the clock at the given moment; an invalid moment returns to the system clock.
void fijar(const QDateTime& momento);
// Has the system's time zone read once, at start-up, before any other thread runs. Unless told
// which zone to use, the C library looks at the zone's file again at every conversion to local
// time, and a settlement converts dozens; a restaurant's zone does not change while it works.
void leerZonaUnaVez();
} // namespace Reloj
