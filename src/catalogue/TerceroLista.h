#pragma once

#include <QString>

// The party data the price lists hand out: id, document number and name (the field names of the
// party record, so that callers can move to it unchanged).
struct TerceroLista {
    int idTercero = 0;
    QString IdDocumento;
    QString nombre;
};
