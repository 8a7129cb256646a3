#pragma once

#include "foundation/db/MotorBD.h"
#include "foundation/db/Recordset.h"
#include "foundation/db/SentenciasPostgres.h"
#include "foundation/db/SentenciasSqlite.h"

#include <QSqlDatabase>
#include <QString>
#include <QVariantList>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

class DatabaseError;
class TurnoEscritura;
class VolcadoWal;

// The one way into the shared database. It owns one Qt SQL connection, to an SQLite file or to a
// PostgreSQL server, and runs every query, statement and transaction of the program.
// Database errors reach the caller as DatabaseError, except in Insert, which reports them and gives 0.
//
// Several stations share the database. A statement or transaction start that finds the database
// busy with another station's writing waits its turn (EsperaOcupada) and is tried again; when the
// wait is used up the caller gets DatabaseError::esOcupada with a Spanish message and, inside a
// transaction, the caller's Transaccion rolls back so nothing is half-written. On SQLite every
// transaction takes the write lock at its start, so that it never fails half-way for a lock.
// Statements are prepared once per connection and reused, straight on each engine's own library:
// on SQLite every statement, on PostgreSQL those with values.
class clsConnAdmin
{
public:
    // `destino` is a file path (SQLite) or a URI "postgresql://user[:password]@host[:port]/dbname[?schema=name]".
    // A missing file is created only when `crearSiNoExiste` is true. Throws DatabaseError with a Spanish
    // message that says what is wrong with the file or server and what to do; nothing stays open.
    explicit clsConnAdmin(const QString& destino, bool crearSiNoExiste = false);
    ~clsConnAdmin();
    clsConnAdmin(const clsConnAdmin&) = delete;
    clsConnAdmin& operator=(const clsConnAdmin&) = delete;

    static MotorBD motorDe(const QString& destino);
    // Throws DatabaseError with a Spanish message when the destination cannot be one of ours.
    static void validarDestino(const QString& destino);

    Recordset Query(const QString& sql, const QVariantList& parametros = {});
    Recordset QueryUpdate(const QString& sqlOTabla);
    void QueryProgres(const QString& sql, Recordset& destino, const QVariantList& parametros = {});
    int comando(const QString& sql, const QVariantList& parametros = {});
    qint64 Insert(const QString& sql, const QVariantList& parametros = {});
    static QString ValidarSql(const QVariant& valor);
    bool TableExists(const QString& tabla);
    void Cerrar();
    bool estaAbierta() const;

    // Transactions nest: an inner BeginTrans opens a savepoint of the outer transaction.
    void BeginTrans();
    void CommitTrans();
    void RollbackTrans();
    int nivelTransaccion() const { return m_nivel; }

    // SQLite: a commit on this database was made, by this connection or another of the program, but
    // the disk failed to take it. Writes are refused from then on (DatabaseError::esSinDisco), reads
    // go on, until the database is opened again with no connection of the program left on it: that
    // opening checks it first (FalloDisco).
    bool discoFallido() const;
    // How many commits of this connection were made with the disk failing them: a change across a
    // write tells its caller that the write was made, and that the disk failed to take it.
    int commitsSinDisco() const { return m_commitsSinDisco; }

    // Runs `trabajo` as one transaction. Outside any other transaction, a failure because the
    // database was busy (or, on PostgreSQL, a serialisation failure or deadlock) rolls back and runs
    // the whole work again after a short wait, until the wait is used up. Inside another transaction
    // it is one savepoint and is not repeated. `trabajo` must therefore only touch the database.
    void enTransaccion(const std::function<void()>& trabajo);

    // SQLite, inside a write transaction: its number in the stations' order of writing, when the
    // connection takes part in it.
    std::optional<std::uint32_t> turnoTomado() const;

    // How many statements this connection has prepared (a repeated statement is prepared once).
    int sentenciasPreparadas() const
    {
        return m_motor == MotorBD::SQLite ? m_sentenciasSqlite.preparadas() : m_sentenciasPostgres.preparadas();
    }

    // PostgreSQL: whether the server's session is lost (the server stopped or restarted, or the
    // network fell). A server that closed the session while the station was idle is noticed here
    // from what already reached the socket, without a round trip. Always false on SQLite.
    bool servidorPerdido();
    // PostgreSQL, outside a transaction: opens the server's session again with this station's
    // settings. False while the server does not answer, or inside a transaction (whose first part
    // went with the lost session and must never be continued on a new one).
    bool reconectar();
    // Whether the server answers, asked without touching this connection: it may run on another
    // thread while the station waits. Always true on SQLite.
    std::function<bool()> sondeoServidor() const;
    // How many times the server's session was opened again: a change tells that an outage ended.
    int reconexiones() const { return m_reconexiones; }

    MotorBD motor() const { return m_motor; }
    const QString& destino() const { return m_destino; }
    QSqlDatabase baseDatos() const;

private:
    // A letter or underscore, then letters, digits and underscores: a table, view or schema name
    // that can be put in a statement as it is.
    static bool esIdentificadorSimple(QStringView s);
    void abrirSqlite(bool crearSiNoExiste);
    void abrirPostgres();
    void prepararSesionPostgres();
    // Before a statement: a lost session is opened again when nothing of a transaction was on it;
    // otherwise DatabaseError::sinServidor.
    void asegurarServidor(const QString& sql);
    DatabaseError faltaServidor(const QString& sql, bool incierto) const;
    DatabaseError explicarFalloSqlite(const DatabaseError& e) const;
    // How one run of a statement went: a failure's engine code and text, or the rows it changed.
    struct Intento {
        bool ok = true;
        QString codigo;
        QString texto;
        int afectadas = 0;
    };
    // Runs a statement, waiting out a database busy with other stations; with `filas`, its result
    // goes there. Gives the rows changed.
    int ejecutar(const QString& sql, const QVariantList& parametros, Recordset* filas);
    void ejecutarDirecto(const QString& sql);
    Intento intentar(const QString& sql, const QVariantList& valores, Recordset* filas);
    bool esFalloPorOcupada(const QString& codigo) const;
    // A commit's flush the disk failed, found since the last look, puts the connection in discoFallido.
    void notarFalloDisco();
    // Throws DatabaseError::sinDisco once the disk failed a commit of the database.
    void exigirDisco(const QString& sql);
    // After the disk failed: no more copies of the log into the file, by the program's copier, the
    // engine's own or its copy on closing; the log stays for the next opening's recovery.
    void dejarDeCopiar();
    bool sePuedeRepetir(const QString& sql) const;
    QString tablaDeConsulta(const QString& sql) const;
    QString claveDeTabla(const QString& tabla);

    QString m_destino;
    QString m_nombreConexion;
    MotorBD m_motor = MotorBD::SQLite;
    int m_nivel = 0;
    bool m_sinServidor = false; // the server's session was lost and not yet opened again
    bool m_reconectando = false;
    int m_reconexiones = 0;
    bool m_discoFallido = false;
    int m_codigoDisco = 0; // the engine's code of the disk's last failure
    QString m_baseReal;    // SQLite: the file's real path, while the connection is counted open on it
    bool m_abierta = false; // SQLite: the opening's own statements are done
    int m_commitsSinDisco = 0;
    SentenciasPostgres m_sentenciasPostgres; // PostgreSQL's statements, straight on the client library
    SentenciasSqlite m_sentenciasSqlite;     // SQLite's, straight on the engine
    std::unique_ptr<VolcadoWal> m_volcado; // SQLite's log copied into the file off the commits
    std::unique_ptr<TurnoEscritura> m_turno; // SQLite's write transactions taken in order of arrival
};

// The program's connection, created at start-up before anything reads the database.
extern clsConnAdmin* ConexionBD;

// Runs a block of writes as one transaction: rolled back unless commit() was called.
class Transaccion
{
public:
    explicit Transaccion(clsConnAdmin& conexion);
    ~Transaccion();
    void commit();
    Transaccion(const Transaccion&) = delete;
    Transaccion& operator=(const Transaccion&) = delete;

private:
    clsConnAdmin& m_conexion;
    bool m_terminada = false;
};

// Watches the program's connection across a write: whether a commit made meanwhile was made with
// the disk failing to take it (so the write is made, and the station must say the disk failed).
class VigiaDisco
{
public:
    VigiaDisco() : m_antes(ConexionBD ? ConexionBD->commitsSinDisco() : 0) {}
    bool fallo() const { return ConexionBD && ConexionBD->commitsSinDisco() != m_antes; }

private:
    int m_antes;
};
