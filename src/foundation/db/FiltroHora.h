#pragma once

#include <QString>
#include <QVariantList>

namespace FiltroHora {

// The condition for rows written in a later minute than `hora` (Hora is stored "HH:mm:ss", so the
// text comparison with the start of the next minute says it), its value appended to `valores`. An
// empty `hora` asks for nothing; past 23:59 nothing matches. A text that is not a time throws
// std::invalid_argument, and the callers report it as they report a database error.
QString posteriorA(const QString& hora, QVariantList& valores);

} // namespace FiltroHora
