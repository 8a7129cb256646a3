/*
 * Gives a month's length and first column: Qt's Sunday becomes 7 % 7 + 1 = 1 and Saturday 6 % 7 +
 * 1 = 7.
 */
#include "ui/touch/MesCalendario.h"

namespace MesCalendario {

int diasDelMes(int mes, int anio)
{
    switch (mes) {
    case 4:
    case 6:
    case 9:
    case 11:
        return 30;
    case 2:
        return (anio % 4 == 0 && (anio % 100 != 0 || anio % 400 == 0)) ? 29 : 28;
    default:
        return 31;
    }
}

int primeraColumna(int mes, int anio)
{
    // Qt counts Monday 1 to Sunday 7.
    return QDate(anio, mes, 1).dayOfWeek() % 7 + 1;
}

} // namespace MesCalendario
