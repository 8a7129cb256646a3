#pragma once

#include <QString>

// Weekdays as the settings store them: 1 Sunday to 7 Saturday (happy hours, agreement discounts).
// Qt numbers them 1 Monday to 7 Sunday; these two functions are the only crossing between both.
namespace DiaSemana {

constexpr int desdeQt(int diaQt)
{
    return diaQt % 7 + 1;
}

constexpr int aQt(int dia)
{
    return (dia + 5) % 7 + 1;
}

// "Domingo" for 1 ... "Sabado" for 7, as the weekday grids show them.
inline QString nombre(int dia)
{
    static const char* const kNombres[] = {"Domingo", "Lunes",   "Martes", "Miercoles",
                                           "Jueves",  "Viernes", "Sabado"};
    return dia >= 1 && dia <= 7 ? QString::fromLatin1(kNombres[dia - 1]) : QString();
}

} // namespace DiaSemana
