#pragma once

#include <QList>
#include <QString>

// Deleting order lines that should not have been ordered: the audit row, the deletion queued for the
// central server (the line's side dishes and the line), the optional e-mail, then the line itself,
// all in one transaction that is undone when the line was no longer there to delete.
// Widget-free; the line status screen and the tablet relay both delete through it.
namespace EliminacionComandas
{

// One line in one transaction, only while it is still pending on the account given (empty: any):
// a line another station has settled, moved or deleted meanwhile is left alone, with no log row.
// Returns whether it was deleted. Database errors reach the caller with nothing written. A line
// deleted with the key of the waiter who took it (`conClaveMesero`) keeps its id in the log row.
bool EliminarComanda(qint64 idComanda, const QString& idMesa = QString(), bool conClaveMesero = false);

struct LineaMarcada {
    qint64 idComanda = 0;
    QString idMesa;
};

// Carries out the lines marked on the status screen, in the order given. With "Vale Anulacion
// Comandas" the lines still pending on their account are marked for the cancellation vouchers, each
// account's voucher is read (an account once, in the order first met) and the lines are deleted, all
// in one transaction; the vouchers print once it has committed. A database error reaches the caller
// with every line still on its account, unmarked, and nothing printed. Returns how many lines were
// deleted.
int EliminarMarcadas(const QList<LineaMarcada>& lineas);

// Finishes a line marked "E" for deletion (the tablet relay): deleted only while it still carries the
// mark, so that of two main stations only one logs, queues and deletes it; with "Vale Anulacion
// Comandas" its void voucher prints after the commit. False when the line was gone or unmarked.
// Database errors reach the caller with nothing written, and the line stays marked.
bool EliminarComandaMarcada(qint64 idComanda);

} // namespace EliminacionComandas
