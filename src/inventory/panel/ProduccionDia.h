#pragma once

#include <QList>
#include <QString>

// The day's production as the production dialog enters it: each row with a code becomes one open
// production entry, which the stock balance counts and the day close posts. Widget-free.
namespace ProduccionDia
{

struct Fila {
    QString codigo;
    QString nombre;
    QString cantidad; // as typed
    QString medida;
    double costo = 0;
};

struct Resultado {
    bool hecho = false;
    QString mensaje;
};

// Registers every row that has a code, all in one transaction. A row with a code and a quantity
// that is empty or not a number refuses the whole save, naming the row; so does a database error.
Resultado guardar(const QList<Fila>& filas);

// The open entries, one per item, with the item's name and unit; one row of quantity "0" and no
// texts when there is none.
QList<Fila> abiertas();

} // namespace ProduccionDia
