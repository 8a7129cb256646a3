#pragma once

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

class ConsolidadoEgresos;

// What the outflow day view does without widgets: which rows a click on an invoice summary opens or
// closes, the deletion of a record by a double click, and the lines of the printed list.
namespace FrmCCyGGModelo
{

// A cell of the grid by grid row (data from 1) and column title.
using Celda = std::function<QString(int fila, const QString& columna)>;

// The lines below a clicked invoice summary row (its "Detalle" "Factura N° ..."), up to the first row
// whose "IdFactura" is empty: those whose "Detalle" is the summary's "Producto" and whose "IdFactura"
// is the summary's invoice number. Nothing for a row that is no summary.
QList<int> lineasDeFactura(int fila, int filas, const Celda& celda);

// What a double click on a row of the day view may delete, decided from the row itself.
enum class Clase {
    Linea,        // a purchase or expense line of an invoice (shown once its summary was opened)
    Traslado,     // a cash transfer
    Subtotal,     // "Total Compras y Gastos" or "Valor Neto Traslados Efectivo"
    NoEliminable, // summaries, credit lines, discounts, payments, their subtotals, empty rows
};
// `celdas` are the row's cells in the day layout ("Cant" first).
Clase claseDe(const QStringList& celdas, ConsolidadoEgresos& modelo);

enum class Resultado {
    Ignorado,     // not the open day's view, or the user may not delete: nothing at all happened
    Rechazado,    // "No es posible eliminar este registro"
    NoConfirmado, // the user answered No or Cancel
    Subtotal,     // a subtotal: nothing to delete
    Eliminado,
    YaNoExiste, // another station deleted it meanwhile: nothing queued or logged
    Fallo,      // a statement failed: everything rolled back, the error shown
};
// The double click on a row of the day view. Asks, deletes in one transaction (the "E" outbox row of
// the outflow row itself, the corrections-log row, the delete) and says what happened through
// ModuleMsg. Every result but Ignorado wants the day rebuilt.
Resultado eliminar(ConsolidadoEgresos& modelo, const QStringList& celdas);

// One line of the printed list: the quantity from column 1, the first 18 characters of the product
// from column 6 and the value ending at column 42 (columns from 1).
QString lineaRelacion(const QString& cantidad, const QString& producto, const QString& valor);
// The whole list "Relacion de Egresos" up to the closing block: `filas` hold "Cant", "Producto" and
// "Valor" of every grid row, hidden ones included.
QStringList lineasRelacion(const QDate& calendario, const QDateTime& ahora, const QList<QStringList>& filas);

} // namespace FrmCCyGGModelo
