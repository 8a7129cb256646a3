/*
 * Records the SQL texts and bound values that a connection sends while a piece of work runs, then
 * sends them again straight through sqlite3 or libpq on a connection's native handle. Recording
 * fills one list, and every replay walks that list in order, so the work must be recorded before
 * it can be replayed. Prepared statements are cached by SQL text for a single handle at a time,
 * and a replay on another handle empties the cache first. Times add up by text over all replays
 * and recordings, and the destructor can print them. Statements cached for SQLite must be released
 * while their connection is still open.
 */
#pragma once

#include "foundation/db/OyenteSentencias.h"
#include "foundation/db/SentenciasPostgres.h"
#include "foundation/db/clsConnAdmin.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QHash>
#include <QList>
#include <QSqlDriver>
#include <QVariant>
#include <benchmark/benchmark.h>
#include <libpq-fe.h>
#include <sqlite3.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

// The statements a piece of the program sends, recorded on its connection, and the very same
// statements sent again through the engine's own client library (SQLite's C interface, libpq) on
// the handle of a connection: what the work costs without the program around it. Each text is
// prepared once per connection and reused, as the program does, and every cell of every row read.
class SentenciasGrabadas
{
public:
    // Copying is disabled because the object owns the SQLite statements in its cache: a copy would
    // finalise the same pointers a second time.
    SentenciasGrabadas() = default;
    SentenciasGrabadas(const SentenciasGrabadas&) = delete;
    SentenciasGrabadas& operator=(const SentenciasGrabadas&) = delete;
    ~SentenciasGrabadas()
    {
        // Does nothing more if the cache was already emptied. Otherwise the SQLite connection must
        // still be open here, so this object has to be destroyed before it.
        olvidarPreparadas();
        mostrarLasMasCostosas();
    }

    // Runs `trabajo` with the statements of `conexion` recorded (those recorded before are dropped).
    void grabar(clsConnAdmin& conexion, const std::function<void()>& trabajo)
    {
        m_sentencias.clear();
        escucharSentencias(
            [this, &conexion](const clsConnAdmin& de, const QString& sql, const QVariantList& valores) {
                // The listener is told which connection sent each statement; comparing addresses
                // keeps statements of other connections out of the recording.
                if (&de == &conexion)
                    m_sentencias.push_back({sql, valores});
            });
        try {
            trabajo();
        } catch (...) {
            // The listener holds `this` and a reference to `conexion`, so it is replaced on the
            // failure path too; left in place, it could be called after either had gone. The
            // statements sent before the exception stay recorded.
            escucharSentencias({});
            throw;
        }
        escucharSentencias({});
    }

    int cantidad() const { return static_cast<int>(m_sentencias.size()); }

    // Sends every recorded statement again on `conexion`'s handle; empty when all ran, otherwise
    // the first failure (the statement and the engine's message), the rest not sent.
    QString reproducir(clsConnAdmin& conexion)
    {
        // Qt's handle is a QVariant that holds the native pointer, so data() gives the address of
        // that pointer; hence the double pointers below.
        QVariant handle = conexion.baseDatos().driver()->handle();
        const bool sqlite = conexion.motor() == MotorBD::SQLite;
        // A prepared statement belongs to the connection it was prepared on, so a different handle
        // invalidates the whole cache. Finalising happens here, which means the earlier SQLite
        // connection must not have been closed yet.
        if (sqlite && *static_cast<sqlite3**>(handle.data()) != m_dbSqlite) {
            olvidarPreparadas();
            m_dbSqlite = *static_cast<sqlite3**>(handle.data());
        } else if (!sqlite && *static_cast<PGconn**>(handle.data()) != m_dbPg) {
            olvidarPreparadas();
            m_dbPg = *static_cast<PGconn**>(handle.data());
        }
        for (const Sentencia& s : m_sentencias) {
            QElapsedTimer reloj;
            // The time taken covers preparing (on the first use of a text), binding, running and
            // reading the rows. A failing statement is counted as well, before the replay stops.
            reloj.start();
            const QString error = sqlite ? unaSqlite(m_dbSqlite, s) : unaPg(m_dbPg, s);
            Costo& c = m_costos[s.sql];
            c.ms += static_cast<double>(reloj.nsecsElapsed()) / 1e6;
            ++c.veces;
            if (!error.isEmpty())
                return error;
        }
        return {};
    }

    // Finalises the statements prepared on a SQLite handle: call before its connection closes.
    void olvidarPreparadas()
    {
        for (sqlite3_stmt* s : m_sqlite)
            sqlite3_finalize(s);
        m_sqlite.clear();
        // Only the names are forgotten: the server keeps its prepared statements until its session
        // ends, which is why names come from a counter that doesn't restart here.
        m_pg.clear();
        m_dbSqlite = nullptr;
        m_dbPg = nullptr;
    }

private:
    struct Sentencia {
        QString sql;
        QVariantList valores;
    };

    // Total time and number of runs of one SQL text, whatever values it was sent with.
    struct Costo {
        double ms = 0;
        int veces = 0;
    };

    // With BRIVANTA_SENTENCIAS_LENTAS=N, the N texts that took longest over every replay, to find
    // what to mend.
    void mostrarLasMasCostosas() const
    {
        const QHash<QString, Costo>& costos = m_costos;
        // Gives 0 when the variable is unset or isn't a number, so nothing is printed by default.
        const int n = qEnvironmentVariableIntValue("BRIVANTA_SENTENCIAS_LENTAS");
        if (n <= 0)
            return;
        QList<QPair<double, QString>> lista;
        for (auto it = costos.begin(); it != costos.end(); ++it)
            lista.append(
                {it.value().ms, QStringLiteral("%1× %2").arg(it.value().veces).arg(it.key().left(150))});
        std::sort(lista.begin(), lista.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
        for (int i = 0; i < qMin(n, static_cast<int>(lista.size())); ++i)
            std::fprintf(stderr, "%9.2f ms  %s\n", lista[i].first, qPrintable(lista[i].second));
    }

    // Copies the engine's message into a QString, because the library may overwrite its buffer on
    // the next call on that connection.
    static QString fallo(const QString& sql, const char* mensaje)
    {
        return sql.left(300) + QStringLiteral(": ") + QString::fromUtf8(mensaje);
    }

    // Runs one statement to its end and returns an empty string on success. A text with values
    // keeps its prepared statement for the next run; a text without values is prepared and
    // finalised every time.
    QString unaSqlite(sqlite3* db, const Sentencia& s)
    {
        sqlite3_stmt* st = m_sqlite.value(s.sql);
        if (!st) {
            const QByteArray texto = s.sql.toUtf8();
            if (sqlite3_prepare_v2(db, texto.constData(), -1, &st, nullptr) != SQLITE_OK)
                return fallo(s.sql, sqlite3_errmsg(db));
            if (!s.valores.isEmpty())
                m_sqlite.insert(s.sql, st);
        }
        // SQLITE_STATIC makes SQLite read these buffers in place instead of copying them, so they
        // must live until the last step.
        std::vector<QByteArray> textos;
        textos.reserve(s.valores.size());
        for (int i = 0; i < s.valores.size(); ++i) {
            const QVariant& v = s.valores[i];
            // Null is tested before the type, since a null QVariant can still carry a type such as
            // Int and would otherwise be bound as 0 or as empty text.
            switch (v.isNull() ? QMetaType::UnknownType : v.typeId()) {
            case QMetaType::UnknownType:
                sqlite3_bind_null(st, i + 1);
                break;
            case QMetaType::Int:
            case QMetaType::UInt:
            case QMetaType::LongLong:
            case QMetaType::ULongLong:
            case QMetaType::Bool:
                sqlite3_bind_int64(st, i + 1, v.toLongLong());
                break;
            case QMetaType::Double:
                sqlite3_bind_double(st, i + 1, v.toDouble());
                break;
            case QMetaType::QByteArray:
                textos.push_back(v.toByteArray());
                sqlite3_bind_blob(st, i + 1, textos.back().constData(),
                                  static_cast<int>(textos.back().size()), SQLITE_STATIC);
                break;
            default:
                textos.push_back(v.toString().toUtf8());
                sqlite3_bind_text(st, i + 1, textos.back().constData(), -1, SQLITE_STATIC);
            }
        }
        int r;
        // Asking for each cell as text makes SQLite decode it, and DoNotOptimize keeps the
        // compiler from dropping a read whose result is unused.
        while ((r = sqlite3_step(st)) == SQLITE_ROW)
            for (int c = 0; c < sqlite3_column_count(st); ++c)
                benchmark::DoNotOptimize(sqlite3_column_text(st, c));
        // The loop ends on any code but SQLITE_ROW, and only SQLITE_DONE means success. The
        // message is taken before the reset or finalise below can change it.
        const QString error = r == SQLITE_DONE ? QString() : fallo(s.sql, sqlite3_errmsg(db));
        if (s.valores.isEmpty()) {
            sqlite3_finalize(st);
        } else {
            sqlite3_reset(st);
            // A reset alone keeps the bindings, which would leave the cached statement pointing
            // into `textos` after this method returns.
            sqlite3_clear_bindings(st);
        }
        return error;
    }

    // Writes a value as the text libpq sends. A whole double loses its fraction, so 12000.0 gives
    // "12000"; others get 17 significant digits, enough to read back the same double, so 0.1 gives
    // "0.10000000000000001".
    static QByteArray textoPg(const QVariant& v)
    {
        if (v.typeId() == QMetaType::Double) {
            const double d = v.toDouble();
            if (d == static_cast<double>(static_cast<qint64>(d)))
                return QByteArray::number(static_cast<qint64>(d));
            return QByteArray::number(d, 'g', 17);
        }
        return v.toString().toUtf8();
    }

    QString unaPg(PGconn* pg, const Sentencia& s)
    {
        PGresult* r = nullptr;
        if (s.valores.isEmpty()) {
            r = PQexec(pg, s.sql.toUtf8().constData());
        } else {
            QByteArray nombre = m_pg.value(s.sql);
            if (nombre.isEmpty()) {
                // Named across every recording: a server connection keeps its statements.
                static int serie = 0;
                nombre = "crudo" + QByteArray::number(++serie);
                // With no parameter types given, the server infers each one from the statement, so
                // all values can travel as text.
                PGresult* p = PQprepare(pg, nombre.constData(), SentenciasPostgres::numerarMarcas(s.sql).constData(), 0, nullptr);
                const bool ok = PQresultStatus(p) == PGRES_COMMAND_OK;
                const QString error = ok ? QString() : fallo(s.sql, PQerrorMessage(pg));
                PQclear(p);
                if (!ok)
                    return error;
                // Stored only once the server has accepted the statement, so a failed preparation
                // leaves no name behind.
                m_pg.insert(s.sql, nombre);
            }
            std::vector<QByteArray> textos;
            std::vector<const char*> valores;
            textos.reserve(s.valores.size());
            for (const QVariant& v : s.valores) {
                textos.push_back(v.isNull() ? QByteArray() : textoPg(v));
                // A null pointer is how libpq receives SQL NULL; an empty string still has a valid
                // pointer and is sent as empty text. `textos` owns the bytes these pointers refer
                // to until the call returns.
                valores.push_back(v.isNull() ? nullptr : textos.back().constData());
            }
            r = PQexecPrepared(pg, nombre.constData(), static_cast<int>(valores.size()), valores.data(),
                               nullptr, nullptr, 0);
        }
        const ExecStatusType estado = PQresultStatus(r);
        if (estado == PGRES_TUPLES_OK)
            for (int f = 0; f < PQntuples(r); ++f)
                for (int c = 0; c < PQnfields(r); ++c)
                    benchmark::DoNotOptimize(PQgetvalue(r, f, c));
        // Statements that return rows end in PGRES_TUPLES_OK and those that return none in
        // PGRES_COMMAND_OK; any other status is a failure.
        const bool ok = estado == PGRES_TUPLES_OK || estado == PGRES_COMMAND_OK;
        const QString error = ok ? QString() : fallo(s.sql, PQerrorMessage(pg));
        PQclear(r);
        return error;
    }

    std::vector<Sentencia> m_sentencias;
    QHash<QString, sqlite3_stmt*> m_sqlite;
    QHash<QString, QByteArray> m_pg;
    QHash<QString, Costo> m_costos;
    // The handle the caches belong to. At most one of these two pointers is set, since changing
    // handle clears both first.
    sqlite3* m_dbSqlite = nullptr;
    PGconn* m_dbPg = nullptr;
};
