#pragma once

#include <QString>

#include <functional>

// Digits that name something (a document, a code, an invoice number) asked on the keypad and given
// back as typed: "0012" stays "0012", with no thousands marks. The program binds the touch number
// box; until then, and in tests that bind nothing, they are asked as ModuleMsg's number of the
// identifier kind and written plainly, leading zeros lost.
namespace PeticionDigitos
{

// `actual` is what the box holds; a request closed without digits gives it back.
QString pedir(const QString& etiqueta, const QString& titulo, const QString& actual);
// Binds who asks; an empty function returns to ModuleMsg's number.
void vincular(std::function<QString(const QString& etiqueta, const QString& titulo, const QString& actual)> destino);

} // namespace PeticionDigitos
