#pragma once

#include <QDate>
#include <QString>

// One day of one employee's attendance as the month view reads it: the stored row's name, date,
// entry and exit times ("HH:mm:ss", empty when missing) and logins. `Dia` holds the Spanish weekday
// of the date, not the row's open or closed state. The other fields stay empty or zero.
class clsAsistencia
{
public:
    QString nombre;
    QDate Fecha;
    QString Funcion;
    QString Entrada;
    QString Salida;
    QString Detalle;
    QString Dia;
    double Comision = 0.0;
    int Acumula = 0;
    int Accesos = 0;
    QString DiaSemana;
};
