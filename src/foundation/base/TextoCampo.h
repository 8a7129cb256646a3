#pragma once

#include <QString>
#include <QVariant>

// The text form of a value copied into the outbox, the same on both engines: null, empty and binary
// values give the empty text; numbers are written as the stations write them (Colombian Spanish,
// "," for decimals, no grouping); dates in their stored ISO form; Booleans "Verdadero" / "Falso".
namespace TextoCampo {
QString valor(const QVariant& v);
}
