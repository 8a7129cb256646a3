#pragma once

#include "inventory/CodigoNombre.h"

#include <QList>
#include <QString>

// Lookups in the item classification tree PUAB (groups, sub-groups, categories), which the
// program only reads. A node's code begins with its parent's code; its length is its level.
class DAO_PUCAB
{
public:
    // The category of an item code: the node whose code equals, as a number, the first
    // "LongitudPrefijoInventario" characters of the item code, as its code, " | " and its name;
    // the empty text when there is none (or the prefix is not a number).
    QString getCodigoPadre(const QString& codigo);
    // The nodes whose code has that length; one empty node when there is none.
    QList<CodigoNombre> getCodigosNivel(int largo);
    // The nodes of one level below a code: codes of `largo` characters beginning with `prefijo`
    // (every code of that length for an empty prefix, but the placeholder "0"), in code order; an
    // empty list when there is none.
    QList<CodigoNombre> getHijos(const QString& prefijo, int largo);
};
