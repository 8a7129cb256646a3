#pragma once

#include "orders/DatosCuenta.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>

// The heading of an order on its kitchen tickets: a label and the account's number, printed as a
// number item when it is a number and as it is otherwise.
struct TituloPedido {
    QString etiqueta;
    QVariant valor;
};

// One account's kitchen print: its heading and the person printed on the ticket (the waiter on the
// kitchen tickets, the user on the cancellation tickets).
struct PedidoCocina {
    TituloPedido titulo;
    QString persona;
};

// What the kitchen tickets read and write in the order store for one account, area by area.
struct OrigenComandas {
    // Side dishes made in the area for lines of other areas, from position 0; a first record with an
    // empty name means none. They keep their marks.
    std::function<QList<LineaComanda>(const QString& area)> acompanamientos;
    // The area's lines to print, claimed (their mark cleared) as they are read; from position 1.
    std::function<QList<LineaComanda>(const QString& area)> lineas;
    // The area's lines deleted from the order, claimed the same way; from position 1.
    std::function<QList<LineaComanda>(const QString& area)> anuladas;
    // The next ticket number.
    std::function<int()> consecutivo;
    // Clears a printed line's mark.
    std::function<void(int idComanda)> desmarcar;
    // Puts a mark back on lines whose ticket could not be printed anywhere.
    std::function<void(const QList<int>& idsComanda, const QString& marca)> restaurar;
    // The mark the lines carried before they were claimed ("X", "C" for remote orders, "E" deleted).
    QString marca = QStringLiteral("X");
    // The side dishes chosen for each of the lines, by line id, to print under their dish; unset
    // prints none.
    std::function<QHash<int, QStringList>(const QList<int>& idsComanda)> acompanamientosDe;
};
