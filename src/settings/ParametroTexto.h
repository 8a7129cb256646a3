#pragma once

#include <QString>
#include <QVariantList>

// A text bound as a statement parameter so that it reaches the database exactly as given.
// The connection reads a text parameter holding "::" as "name::value" and binds only the value;
// settings values are free text (invoice footers, addresses) and may hold "::", so such a text is
// passed as several parameters joined in SQL, none of which holds "::". A null text is bound as an
// empty text, never as NULL.
struct ParametroTexto {
    QString expresion;    // "?" or "(CAST(? AS TEXT) || CAST(? AS TEXT) ...)", to stand in the statement
    QVariantList valores; // the values of its markers, in order

    static ParametroTexto de(const QString& texto);
};
