#pragma once

#include "orders/DatosCuenta.h"
#include "orders/clsMesa.h"

#include <QColor>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

// How the order-taking screen chooses and moves accounts, without widgets: the colour of each table
// button, the account behind a counter or delivery entry, and the move of picked lines.
namespace SeleccionCuenta
{
enum class EstadoMesa { Libre, Abierta, Facturada };

// One state per table caption: a caption equal (letter case included) to a pending table's id is
// open, or billed when that bill was printed; every other caption is free.
QList<EstadoMesa> estadosMesas(const QStringList& captions, const QList<clsMesa>& pendientes);
QColor color(EstadoMesa estado);

// The account of a counter button captioned "Mostrador " and its number ("Mostrador 12" → "1012");
// empty for any other caption.
QString cuentaDeBotonMostrador(const QString& caption);
// The account of counter number `numero` (1000 + n) and of delivery number `numero` (2000 + n);
// empty when the number is not a whole number above 0.
QString cuentaMostrador(const QString& numero);
QString cuentaDomicilio(const QString& numero);

// Asks a question and gives the typed text, empty when cancelled.
using Pregunta = std::function<QString(const QString& mensaje, const QString& titulo)>;

// Moves each picked line to `destino`: a line of quantity 1 whole, any other after asking
// "Cantidad a trasladar". An answer that is no number, 0 or less, or more than the line holds skips
// that line with a message. Every answer is taken first, then all the lines move in one transaction:
// a database error on any of them reaches the caller with no line moved. Returns how many lines moved.
int trasladarLineas(const QList<LineaComanda>& lineas, const QString& destino, const Pregunta& preguntar);
} // namespace SeleccionCuenta
