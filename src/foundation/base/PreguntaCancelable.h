#pragma once

#include <QString>

#include <functional>

// A question that may also be called off: "Aceptar" goes on doing what was asked, "Cerrar" goes on
// without it, "Cancelar" leaves everything as it was. The program binds the touch dialog; until then,
// and in tests that bind nothing, it is asked as ModuleMsg's two-button question, whose Cerrar is No.
namespace PreguntaCancelable
{

enum class Respuesta { Aceptar, Cerrar, Cancelar };

Respuesta preguntar(const QString& texto, const QString& titulo = QString());
// Binds who asks; an empty function returns to ModuleMsg's question.
void vincular(std::function<Respuesta(const QString& texto, const QString& titulo)> destino);

} // namespace PreguntaCancelable
