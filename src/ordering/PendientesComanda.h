#pragma once

#include <QColor>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// What the kitchen pending monitor shows and does, without widgets: the day's pending lines with
// their preparation state (from the kitchen's and the waiter's dispatch marks) and the minutes they
// have waited, and a touch that marks a line taken to the table.
namespace PendientesComanda
{

struct Estado {
    QString texto; // "Procesando", "Preparado", "En la Mesa"
    QColor color;
};
// The state of a line from its waiter's (`desp`) and kitchen's (`despCoc`) marks; nothing for a pair
// that is not listed (a line dispatched on both marks is done).
std::optional<Estado> estado(const QString& desp, const QString& despCoc);

struct Fila {
    QString mesa;
    double cantidad = 0; // units, positive
    QString producto;
    int minutos = 0; // waited since the order
    qint64 id = 0;
    QString nick;
    Estado estado;
};

struct Lista {
    QList<Fila> filas;          // the listed lines, the longest wait first
    QStringList inconsistentes; // accounts of pending lines worth 0 or less, listed or not, in order
    bool hayPendientes = false; // any pending line came back, listed or not
};
// Every pending line of the day, whoever took it; `minutoActual` is the minute of the service day.
Lista cargar(int minutoActual);

// " Ojo hay un Pedido Inconsistente.  revise ! " and the account on the next line.
QString avisoInconsistente(const QString& mesa);

// A touch on a listed line: only its own waiter marks it unless "Despachar Comandas Sin Validacion"
// is on. A line already taken stays as it was. False (nothing changed) for another waiter's line.
bool tocar(const Fila& fila, const QString& nickUsuario);
inline constexpr char kOtroUsuario[] = "no se puede afectar un producto de otro usuario";

// A line awaiting its recipe adjustment (operating mode 3).
struct Ajuste {
    qint64 id = 0;
    QString producto;
    QString estilista;
    QString hora;
    QString codigo;
};
QList<Ajuste> ajustesPendientes();

} // namespace PendientesComanda
