#pragma once

#include "foundation/db/clsConnAdmin.h"

#include <QString>

// Makes every `evento` ("INSERT", "UPDATE" or "DELETE") on the table fail for rows that meet the
// condition (written on NEW, or on OLD for a delete), as a full disk or a lost connection would
// half-way through a save. Test-only SQL: the names are the test's own. One at a time.
inline void provocarFalla(clsConnAdmin& conn, const QString& evento, const QString& tabla,
                          const QString& condicion)
{
    if (conn.motor() == MotorBD::SQLite) {
        conn.comando(QString("CREATE TRIGGER falla BEFORE %1 ON %2 WHEN %3 "
                             "BEGIN SELECT RAISE(ABORT, 'disco lleno'); END")
                         .arg(evento, tabla, condicion));
        return;
    }
    conn.comando(QString("CREATE FUNCTION falla() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN "
                         "IF %1 THEN RAISE EXCEPTION 'disco lleno'; END IF; "
                         "IF TG_OP = 'DELETE' THEN RETURN OLD; END IF; RETURN NEW; END $$")
                     .arg(condicion));
    conn.comando(QString("CREATE TRIGGER falla BEFORE %1 ON %2 FOR EACH ROW EXECUTE FUNCTION falla()")
                     .arg(evento, tabla));
}

// Lets the table work again.
inline void quitarFalla(clsConnAdmin& conn, const QString& tabla)
{
    if (conn.motor() == MotorBD::SQLite) {
        conn.comando(QStringLiteral("DROP TRIGGER falla"));
        return;
    }
    conn.comando(QString("DROP TRIGGER falla ON %1").arg(tabla));
    conn.comando(QStringLiteral("DROP FUNCTION falla()"));
}

inline void provocarFallaInsercion(clsConnAdmin& conn, const QString& tabla, const QString& condicion)
{
    provocarFalla(conn, QStringLiteral("INSERT"), tabla, condicion);
}
