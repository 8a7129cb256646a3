#pragma once

#include "foundation/base/ModuleMsg.h"

#include <QString>

class DatabaseError;

// The plain message boxes of the purchase screens, titled with the establishment name.
namespace MensajesCompras
{

void aviso(const QString& texto, IconoMensaje icono);
// A question with Yes and No; true on Yes.
bool pregunta(const QString& texto);
// A database failure in the standard form, as a procedure of the named form.
void error(const DatabaseError& e, const QString& procedimiento, const QString& formulario);

} // namespace MensajesCompras
