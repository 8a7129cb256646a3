#pragma once

#include <QDate>

class FlexGridReport;
class QDateEdit;
class QHBoxLayout;
class QString;
class QWidget;

// The goods documents of a range into a report grid; a database failure is told to the user and
// leaves the grid empty. `formulario` names the screen in the error text.
void cargarDocumentosMercancia(FlexGridReport& grid, const QDate& desde, const QDate& hasta,
                               const QString& formulario);

// The range bar of the two lists: "Fecha Inicial" and "Fecha Final" with their pickers, both at the
// business date, and the query button at the right.
QHBoxLayout* barraFechas(QWidget* padre, QDateEdit** desde, QDateEdit** hasta, QWidget* boton);
