#pragma once

#include "foundation/db/CachePorUso.h"

#include <QByteArray>
#include <QString>
#include <QVariantList>
#include <memory>

class Recordset;
struct pg_conn;

// Statements run straight on a PostgreSQL connection through the server's client library, as
// SentenciasSqlite does on SQLite. A text with values is prepared once on the server and kept (the
// least recently used leaves when full, and is let go on the server too); each run then sends only
// the values, apart from the text, and reads the whole result at once. Through Qt's driver each run
// was a statement of its own for the server to parse, its values written into it, and its result
// read a row at a time: on a busy night that was a third of each account's time.
// Values and results keep the forms Qt's driver gives them: a null of the column's kind, whole
// numbers of 32 bits as int and of 64 as a signed or unsigned long long, decimals as double.
class SentenciasPostgres
{
public:
    struct Resultado {
        bool ok = true;
        QString codigo; // the server's five-character code of a failure
        QString texto;  // the server's text of a failure
        int afectadas = 0; // rows changed by an INSERT, UPDATE or DELETE
    };

    SentenciasPostgres() = default;
    SentenciasPostgres(const SentenciasPostgres&) = delete;
    SentenciasPostgres& operator=(const SentenciasPostgres&) = delete;
    ~SentenciasPostgres();

    // The connection's handle; statements of another handle are forgotten (not let go on a server
    // they no longer belong to). nullptr before the connection closes.
    void usar(pg_conn* conexion);

    // Runs `sql` once with `valores` (one per "?"). With `filas`, the result's rows go there.
    // `guardar` false runs a statement without keeping it prepared (one that changes tables).
    Resultado ejecutar(const QString& sql, const QVariantList& valores, Recordset* filas, bool guardar);

    // The text with its "?" markers numbered as the server expects ($1, $2, ...); those inside
    // quotes are left alone.
    static QByteArray numerarMarcas(const QString& sql);

    // Lets every kept statement go, on the server too.
    void vaciar();
    int preparadas() const { return m_preparadas; }
    bool enUso() const { return m_conexion != nullptr; }
    pg_conn* conexion() const { return m_conexion; }

private:
    struct Preparada;
    std::shared_ptr<Preparada> preparar(const QString& sql, Resultado& error);

    pg_conn* m_conexion = nullptr; // declared before the statements: they let themselves go through it
    CachePorUso<std::shared_ptr<Preparada>> m_sentencias{kSentenciasGuardadas};
    int m_preparadas = 0;
    int m_serie = 0;
};
