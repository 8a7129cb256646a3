#pragma once

#include <QString>
#include <optional>

// Numbers kept as text in the settings table. Values are typed in Colombian Spanish ("2.500,5": ","
// decimal, "." thousands); a plain "2.5" that is not valid in that form is read with "." as decimal.
// Blanks around the number are ignored; anything else that is not a number gives no value.
namespace NumeroConfiguracion
{

std::optional<double> leer(const QString& texto);

// The number rounded to the nearest whole number, halves to the even neighbour (2,5 gives 2 and
// 3,5 gives 4); no value when the text is not a number or does not fit a whole number.
std::optional<int> leerEntero(const QString& texto);

} // namespace NumeroConfiguracion
