#pragma once

#include "foundation/db/MotorBD.h"

#include <QString>
#include <QVariantList>

// A parameter in the "name::value" form: only the value part is bound. Plain texts are always bound
// exactly as given, so that a text that happens to hold "::" (a note, an address) is never cut.
struct ParametroNombrado {
    QString texto;
};
Q_DECLARE_METATYPE(ParametroNombrado)

// A statement ready for the engine: every marker turned into "?" and one value per marker.
struct SentenciaSql {
    QString sql;
    QVariantList valores;

    // Binds the caller's values to the markers of the text. "?" markers take values in order; a named
    // marker ("@NOMBRE") takes the next value at its first appearance and the same value every time it
    // appears again. A ParametroNombrado ("name::value") binds only its value part. Dates and times
    // are bound in their stored ISO forms, Booleans as 1 and 0, a null value as NULL. Function names
    // that the engine's parser treats as keywords are renamed to their registered stand-ins.
    // Throws DatabaseError when the number of values and markers differ, or when a text value holds
    // a character that cannot be stored (see tieneCaracterNoAdmitido).
    static SentenciaSql preparar(const QString& sql, const QVariantList& valores, MotorBD motor);

    // The value a parameter element stands for (the rules above, one element).
    static QVariant valorParametro(const QVariant& elemento);

    // A null value, or a null text or byte string, as Qt's drivers bind them: callers pass QString()
    // to mean "no value" (a date with no value arrives as a null text).
    static bool esNulo(const QVariant& valor);

    // The element for a "name::value" parameter.
    static QVariant nombrado(const QString& nombreYValor);

    // True when the text holds a character neither engine stores alike: NUL and the other control
    // characters below 0x20 except tab, line feed and carriage return. preparar refuses such texts.
    static bool tieneCaracterNoAdmitido(const QString& texto);
};
