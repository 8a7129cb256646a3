#pragma once

#include <QString>

// One open row of the day table as the table map sees it: its account id, "cuenta" when the bill
// has been printed or "ocumpada" otherwise (spelled so), and the row's Detalle1 when billed.
struct EstadoMesa {
    QString idMesa;
    QString estado;
    QString detalle;
};
