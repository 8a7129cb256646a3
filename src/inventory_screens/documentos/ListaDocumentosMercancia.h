#pragma once

#include <QDate>

class FlexGridReport;
class QString;

// The goods documents of a range into a report grid; a database failure is told to the user and
// leaves the grid empty. `formulario` names the screen in the error text.
void cargarDocumentosMercancia(FlexGridReport& grid, const QDate& desde, const QDate& hasta,
                               const QString& formulario);
