#pragma once

#include "foundation/db/CachePorUso.h"

#include <QString>
#include <QVariantList>
#include <memory>

class Recordset;
struct sqlite3;
struct sqlite3_stmt;

// Statements run straight on an SQLite connection, each text prepared once and kept (the least
// recently used leaves when full). Each value is bound and each result cell read once, with nothing
// in between: on SQLite a statement costs the program about as much as the engine's own work.
// A kept statement is prepared again by the engine itself when a table it reads changes, here or at
// another station, and then gives the new table's columns.
class SentenciasSqlite
{
public:
    struct Resultado {
        bool ok = true;
        int codigo = 0; // the engine's code of a failure (its primary code)
        QString texto;  // the engine's text of a failure
        int afectadas = 0; // rows changed by an INSERT, UPDATE or DELETE
    };

    // The connection's handle; statements of another handle are let go.
    void usar(sqlite3* conexion);

    // Runs `sql` once with `valores` (one per "?"). With `filas`, every result row goes there;
    // without, the statement runs as a command, to its first row. `guardar` false leaves a statement
    // that is run once (one that changes tables) out of the kept ones.
    Resultado ejecutar(const QString& sql, const QVariantList& valores, Recordset* filas, bool guardar);

    // Whether `sql` reads only (a transaction's start or end included); one that does not prepare
    // counts as reading, its own failure being told when it runs.
    bool soloLectura(const QString& sql) const;

    void vaciar();
    int preparadas() const { return m_preparadas; }
    bool enUso() const { return m_conexion != nullptr; }

private:
    Resultado fallo(int codigo) const;

    sqlite3* m_conexion = nullptr;
    CachePorUso<std::shared_ptr<sqlite3_stmt>> m_sentencias{kSentenciasGuardadas};
    int m_preparadas = 0;
};
