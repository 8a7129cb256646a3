#pragma once

#include <QString>

#include <functional>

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

} // namespace AccionBD
