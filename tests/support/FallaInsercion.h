#pragma once

#include "foundation/db/clsConnAdmin.h"

#include <QString>

// Makes every insert into the table fail for rows that meet the condition (written on NEW), as a full
// disk or a lost connection would half-way through a save. Test-only SQL: the names are the test's own.
inline void provocarFallaInsercion(clsConnAdmin& conn, const QString& tabla, const QString& condicion)
{
    if (conn.motor() == MotorBD::SQLite) {
        conn.comando(QString("CREATE TRIGGER falla BEFORE INSERT ON %1 WHEN %2 "
                             "BEGIN SELECT RAISE(ABORT, 'disco lleno'); END")
                         .arg(tabla, condicion));
        return;
    }
    conn.comando(QString("CREATE FUNCTION falla() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN "
                         "IF %1 THEN RAISE EXCEPTION 'disco lleno'; END IF; RETURN NEW; END $$")
                     .arg(condicion));
    conn.comando(QString("CREATE TRIGGER falla BEFORE INSERT ON %1 FOR EACH ROW EXECUTE FUNCTION falla()").arg(tabla));
}
