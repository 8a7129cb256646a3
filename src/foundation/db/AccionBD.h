#pragma once

#include <QString>

#include <functional>

class DatabaseError;

// A screen's action that writes through a store. A database error that reached the event loop
// would end the program; here the store's transaction has already rolled back as the error left
// it, so the user is told in Spanish what was not done and why, and the screen goes on from what
// is stored.
namespace AccionBD
{

// Runs `accion`; on a database error tells "No se pudo <queHacia>." with the store's own text and
// gives false. A write it made that the disk then failed to take is told made, and the disk failed.
bool ejecutar(const QString& queHacia, const std::function<void()>& accion);

// The text told for a database error in `queHacia`.
QString aviso(const QString& queHacia, const QString& error);

// Tells a database error that the screen met as ejecutar does, once: during a user's action
// (a touch, a key) only the first error of that action is shown, however many of its reads meet
// it afterwards; outside one (a timer, a repaint) a lost server is told once for the whole outage
// (until the program's connection is opened again). What is not shown goes to the log. True when
// it was shown.
bool avisarUnaVez(const QString& queHacia, const DatabaseError& e);

// A touch or a key of the user, answered while this lives (nested ones, such as the touch that
// closes a message shown meanwhile, count on their own).
class AccionDelUsuario
{
public:
    AccionDelUsuario();
    ~AccionDelUsuario();
    AccionDelUsuario(const AccionDelUsuario&) = delete;
    AccionDelUsuario& operator=(const AccionDelUsuario&) = delete;

private:
    bool m_enAccion;
    bool m_avisada;
};

} // namespace AccionBD
