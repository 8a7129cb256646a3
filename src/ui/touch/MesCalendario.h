#pragma once

#include <QDate>

// The arithmetic of the month calendar: how long a month is and where its days fall on a grid of six
// weeks with Sunday in the first column. The calendar shows the years 1899 to 2101.
namespace MesCalendario {

constexpr int PrimerAnio = 1899;
constexpr int UltimoAnio = 2101;
constexpr int Botones = 42;

// 31, 30 for April, June, September and November, and for February 29 in the years divisible by 4
// but not by 100 unless by 400, 28 otherwise.
int diasDelMes(int mes, int anio);
// The weekday of the month's first day, Sunday 1 to Saturday 7.
int primeraColumna(int mes, int anio);
// The button (0 to 41) that shows day `dia` of a month whose first column is `primera`.
inline int botonDelDia(int dia, int primera)
{
    return primera - 2 + dia;
}

} // namespace MesCalendario
