#include "foundation/db/clsConnAdmin.h"

#include "foundation/base/ModuleMsg.h"
#include "foundation/db/DatabaseError.h"
#include "foundation/db/EsperaBloqueo.h"
#include "foundation/db/EsperaOcupada.h"
#include "foundation/db/FalloDisco.h"
#include "foundation/db/HilosLectores.h"
#include "foundation/db/MensajesBD.h"
#include "foundation/db/OyenteSentencias.h"
#include "foundation/db/SentenciaSql.h"
#include "foundation/db/TurnoEscritura.h"
#include "foundation/db/VolcadoWal.h"

#include <QClipboard>
#include <QDateTime>
#include <QGuiApplication>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSqlDriver>
#include <QSqlQuery>
#include <QUrl>

#include <libpq-fe.h>
#include <sqlite3.h>

clsConnAdmin* ConexionBD = nullptr;

namespace {

bool empiezaCon(QStringView sql, const char* palabra)
{
    return sql.trimmed().startsWith(QLatin1String(palabra), Qt::CaseInsensitive);
}

// Statements after which prepared statements may describe tables that changed or moved.
bool cambiaLasTablas(const QString& sql)
{
    return empiezaCon(sql, "CREATE") || empiezaCon(sql, "ALTER") || empiezaCon(sql, "DROP") ||
           empiezaCon(sql, "SET ");
}

OyenteSentencias& oyente()
{
    static OyenteSentencias o;
    return o;
}

// A statement that changes nothing stored: after the server's session was lost under it, it can
// simply run again on a new one.
bool sinEfecto(const QString& sql)
{
    return empiezaCon(sql, "SELECT") || empiezaCon(sql, "BEGIN") || empiezaCon(sql, "SET ") ||
           empiezaCon(sql, "SHOW ");
}

} // namespace

void escucharSentencias(OyenteSentencias nuevo)
{
    oyente() = std::move(nuevo);
}

// Asked of every statement run: a statement stops at its first space, with no copy of its text.
bool clsConnAdmin::esIdentificadorSimple(QStringView s)
{
    if (s.isEmpty())
        return false;
    for (qsizetype i = 0; i < s.size(); ++i) {
        const char16_t c = s[i].unicode();
        const bool letra = (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || c == u'_';
        if (!letra && (i == 0 || c < u'0' || c > u'9'))
            return false;
    }
    return true;
}

QSqlDatabase clsConnAdmin::baseDatos() const
{
    return QSqlDatabase::database(m_nombreConexion, false);
}

bool clsConnAdmin::estaAbierta() const
{
    // The statements run on the engine's handle, given to them once the connection opened and taken
    // back when it closes; asked before every statement, so not looked up by name.
    return m_motor == MotorBD::SQLite ? m_sentenciasSqlite.enUso() : m_sentenciasPostgres.enUso();
}

bool clsConnAdmin::esFalloPorOcupada(const QString& codigo) const
{
    if (m_motor == MotorBD::SQLite)
        return codigo == QLatin1String("5") || codigo == QLatin1String("6"); // SQLITE_BUSY, SQLITE_LOCKED
    // serialization_failure, deadlock_detected, lock_not_available
    return codigo == QLatin1String("40001") || codigo == QLatin1String("40P01") || codigo == QLatin1String("55P03");
}

bool clsConnAdmin::sePuedeRepetir(const QString& sql) const
{
    // A statement on its own failed as a whole and can run again. Inside a transaction only
    // SQLite's COMMIT can: any other failure there leaves the transaction to the caller to undo.
    if (m_nivel == 0)
        return true;
    return m_motor == MotorBD::SQLite && empiezaCon(sql, "COMMIT");
}

clsConnAdmin::Intento clsConnAdmin::intentar(const QString& sql, const QVariantList& valores, Recordset* filas)
{
    // A statement that changes tables runs once. SQLite's kept statements follow the change by
    // themselves; the server's are let go, as their results may no longer have the same columns.
    const bool cambia = cambiaLasTablas(sql);
    Intento r;
    if (m_motor != MotorBD::SQLite) {
        if (cambia)
            m_sentenciasPostgres.vaciar();
        const auto hecho = m_sentenciasPostgres.ejecutar(sql, valores, filas, !cambia);
        r.ok = hecho.ok;
        r.codigo = hecho.codigo;
        r.texto = hecho.texto;
        r.afectadas = hecho.afectadas;
        return r;
    }
    const auto hecho = m_sentenciasSqlite.ejecutar(sql, valores, filas, !cambia);
    r.ok = hecho.ok;
    r.codigo = hecho.ok || hecho.codigo == 0 ? QString() : QString::number(hecho.codigo);
    r.texto = hecho.texto;
    r.afectadas = hecho.afectadas;
    return r;
}

bool clsConnAdmin::servidorPerdido()
{
    if (m_motor != MotorBD::PostgreSQL)
        return false;
    if (m_sinServidor)
        return true;
    pg_conn* c = m_sentenciasPostgres.conexion();
    if (!c)
        return false;
    if (PQstatus(c) == CONNECTION_OK) {
        // A server that stops sends the session its farewell and closes the socket: reading what
        // already arrived (never waiting for more) takes the farewell, then the close.
        if (PQconsumeInput(c)) {
            PQisBusy(c);
            PQconsumeInput(c);
        }
    }
    m_sinServidor = PQstatus(c) == CONNECTION_BAD;
    return m_sinServidor;
}

DatabaseError clsConnAdmin::faltaServidor(const QString& sql, bool incierto) const
{
    const QUrl url(m_destino);
    return DatabaseError::sinServidor(
        MensajesBD::servidorPerdido(url.host(), url.port(5432), url.path().mid(1), incierto), sql);
}

void clsConnAdmin::asegurarServidor(const QString& sql)
{
    if (!servidorPerdido())
        return;
    if (m_nivel == 0 && reconectar())
        return;
    throw faltaServidor(sql, false);
}

void clsConnAdmin::notarFalloDisco()
{
    if (!m_volcado)
        return;
    if (const auto fallo = m_volcado->tomarFalloAsiento()) {
        m_discoFallido = true;
        m_codigoDisco = fallo->codigo & 0xff;
        ++m_commitsSinDisco;
        FalloDisco::marcar(m_baseReal, {QDateTime::currentDateTime(), fallo->sal, fallo->cuadros});
        dejarDeCopiar();
    }
}

bool clsConnAdmin::discoFallido() const
{
    return m_discoFallido || (m_abierta && FalloDisco::marcada(m_baseReal));
}

void clsConnAdmin::dejarDeCopiar()
{
    const QSqlDatabase db = baseDatos();
    if (m_motor != MotorBD::SQLite || !db.isOpen())
        return;
    if (m_volcado)
        m_volcado->detener();
    auto* handle = *static_cast<sqlite3**>(db.driver()->handle().data());
    sqlite3_wal_autocheckpoint(handle, 0);
    sqlite3_db_config(handle, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
}

void clsConnAdmin::exigirDisco(const QString& sql)
{
    notarFalloDisco();
    if (!discoFallido())
        return;
    // A later flush that succeeds proves nothing: what the failed one held may never reach the disk.
    dejarDeCopiar();
    throw DatabaseError::sinDisco(m_codigoDisco ? m_codigoDisco : SQLITE_IOERR, MensajesBD::sinDisco(), sql);
}

int clsConnAdmin::ejecutar(const QString& sql, const QVariantList& parametros, Recordset* filas)
{
    if (m_motor == MotorBD::PostgreSQL && (m_sinServidor || m_sentenciasPostgres.enUso())) {
        // A transaction that went with a lost session has nothing left to undo.
        if (m_nivel == 0 && empiezaCon(sql, "ROLLBACK") && servidorPerdido())
            return 0;
        asegurarServidor(sql);
    }
    if (!estaAbierta())
        throw DatabaseError(0, QStringLiteral("La conexión con la base de datos está cerrada"), sql);
    const SentenciaSql s = SentenciaSql::preparar(sql, parametros, m_motor);
    if (oyente())
        oyente()(*this, s.sql, s.valores);
    if (m_motor == MotorBD::SQLite) {
        notarFalloDisco();
        // A statement of its own that writes (a transaction's are held at its start and its commit).
        if (m_nivel == 0 && discoFallido() && !m_sentenciasSqlite.soloLectura(s.sql))
            exigirDisco(sql);
    }
    EsperaOcupada espera;
    bool preparadaDeNuevo = false;
    bool reconectada = false;
    for (;;) {
        const Intento r = intentar(s.sql, s.valores, filas);
        // A commit in the statement is made whatever its flush gave.
        if (m_motor == MotorBD::SQLite)
            notarFalloDisco();
        if (r.ok)
            return r.afectadas;
        if (m_motor == MotorBD::PostgreSQL && PQstatus(m_sentenciasPostgres.conexion()) == CONNECTION_BAD) {
            // The session was lost under the statement. One that changes nothing runs again on a new
            // session; a change on its own or a commit may have been carried out before the loss, and
            // is never sent twice. Inside a transaction everything before it went with the session.
            m_sinServidor = true;
            const bool inocua = sinEfecto(s.sql);
            if (m_nivel == 0 && inocua && !reconectada && reconectar()) {
                reconectada = true;
                continue;
            }
            throw faltaServidor(sql, !inocua && (m_nivel == 0 || empiezaCon(s.sql, "COMMIT")));
        }
        // Another station changed a table under this connection's prepared statements (SQLite
        // prepares them again by itself; the server refuses): prepare them afresh, once.
        if (r.codigo == QLatin1String("0A000") && m_nivel == 0 && !preparadaDeNuevo) {
            m_sentenciasPostgres.vaciar();
            preparadaDeNuevo = true;
            continue;
        }
        bool esNumero = false;
        const int codigo = r.codigo.toInt(&esNumero);
        if (!esFalloPorOcupada(r.codigo))
            throw DatabaseError(esNumero ? codigo : 0, r.texto, sql);
        if (!sePuedeRepetir(s.sql) || !espera.esperar())
            throw DatabaseError::ocupada(esNumero ? codigo : 0, MensajesBD::ocupada(), sql);
    }
}

void clsConnAdmin::ejecutarDirecto(const QString& sql)
{
    ejecutar(sql, {}, nullptr);
}

Recordset clsConnAdmin::Query(const QString& sql, const QVariantList& parametros)
{
    const QStringView texto = QStringView(sql).trimmed();
    // A bare table or view name reads every row of it.
    const QString sentencia =
        esIdentificadorSimple(texto) ? QStringLiteral("SELECT * FROM %1").arg(texto) : sql;
    Recordset rs;
    ejecutar(sentencia, parametros, &rs);
    return rs;
}

QString clsConnAdmin::tablaDeConsulta(const QString& sql) const
{
    const QString texto = sql.trimmed();
    if (esIdentificadorSimple(texto))
        return texto;
    static const QRegularExpression re(QStringLiteral("\\bFROM\\s+([A-Za-z_][A-Za-z0-9_]*)"),
                                       QRegularExpression::CaseInsensitiveOption);
    const auto m = re.match(texto);
    if (!m.hasMatch())
        throw DatabaseError(0, QStringLiteral("No se reconoce la tabla de la consulta para actualizar"), sql);
    return m.captured(1);
}

QString clsConnAdmin::claveDeTabla(const QString& tabla)
{
    Recordset rs;
    if (m_motor == MotorBD::SQLite) {
        rs = Query(QStringLiteral("SELECT name FROM pragma_table_info(?) WHERE pk = 1"), {tabla});
    } else {
        rs = Query(QStringLiteral("SELECT k.column_name FROM information_schema.table_constraints c "
                                  "JOIN information_schema.key_column_usage k ON k.constraint_name = "
                                  "c.constraint_name AND k.table_schema = c.table_schema "
                                  "WHERE c.constraint_type = 'PRIMARY KEY' AND c.table_schema = current_schema() "
                                  "AND lower(c.table_name) = lower(?)"),
                   {tabla});
    }
    if (rs.RecordCount() != 1)
        throw DatabaseError(0, QStringLiteral("La tabla \"%1\" no tiene una clave simple; no se puede "
                                              "actualizar por registro")
                                   .arg(tabla));
    return rs.Fields(0).toString();
}

Recordset clsConnAdmin::QueryUpdate(const QString& sqlOTabla)
{
    const QString tabla = tablaDeConsulta(sqlOTabla);
    const QString clave = claveDeTabla(tabla);
    Recordset rs = Query(sqlOTabla);
    rs.hacerActualizable(this, tabla, clave);
    return rs;
}

void clsConnAdmin::QueryProgres(const QString& sql, Recordset& destino, const QVariantList& parametros)
{
    destino = Query(sql, parametros);
}

int clsConnAdmin::comando(const QString& sql, const QVariantList& parametros)
{
    return ejecutar(sql, parametros, nullptr);
}

qint64 clsConnAdmin::Insert(const QString& sql, const QVariantList& parametros)
{
    try {
        comando(sql, parametros);
        Recordset rs = Query(m_motor == MotorBD::SQLite ? QStringLiteral("SELECT last_insert_rowid() AS ClientID")
                                                        : QStringLiteral("SELECT lastval() AS ClientID"));
        if (rs.Eof())
            return -1;
        return rs.Fields(0).toLongLong();
    } catch (const DatabaseError& e) {
        // The failing text goes to the clipboard so that support can see exactly what was run.
        if (qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
            QClipboard* portapapeles = QGuiApplication::clipboard();
            portapapeles->clear();
            portapapeles->setText(sql);
        }
        ModuleMsg::MensajeAdvertencia(QString::number(e.code()));
        ModuleMsg::MensajeAdvertencia(QStringLiteral("Error %1 Error en el insert ejecutado").arg(e.code()));
        return 0;
    }
}

QString clsConnAdmin::ValidarSql(const QVariant& valor)
{
    QString texto = valor.isNull() ? QString() : valor.toString();
    return texto.replace(QLatin1Char('\''), QLatin1String("''"));
}

bool clsConnAdmin::TableExists(const QString& tabla)
{
    const QString sql = m_motor == MotorBD::SQLite
                            ? QStringLiteral("SELECT 1 FROM sqlite_master WHERE type IN ('table', 'view') "
                                             "AND lower(name) = lower(?)")
                            : QStringLiteral("SELECT 1 FROM information_schema.tables WHERE table_schema = "
                                             "current_schema() AND lower(table_name) = lower(?)");
    return !Query(sql, {tabla}).Eof();
}

void clsConnAdmin::Cerrar()
{
    HilosLectores::cerrarDe(*this); // the part connections close with the connection they read for
    if (!QSqlDatabase::contains(m_nombreConexion))
        return;
    m_sentenciasPostgres.usar(nullptr); // the server lets a session's statements go with it
    m_sentenciasSqlite.usar(nullptr);   // every statement let go before the engine closes
    const bool sinDisco = discoFallido();
    if (sinDisco)
        dejarDeCopiar();
    if (m_volcado)
        m_volcado->detener();
    {
        QSqlDatabase db = baseDatos();
        if (db.isOpen() && m_nivel > 0) {
            QSqlQuery q(db);
            q.exec(QStringLiteral("ROLLBACK"));
        } else if (db.isOpen() && m_motor == MotorBD::SQLite && !sinDisco) {
            // The engine refreshes the planner's statistics of the tables that grew, as it
            // recommends on closing. Best effort: a file busy with another station's writing is not waited for long, and a
            // failure leaves the statistics as they were.
            QSqlQuery q(db);
            q.exec(QStringLiteral("PRAGMA busy_timeout = 100"));
            q.exec(QStringLiteral("PRAGMA analysis_limit = 400"));
            q.exec(QStringLiteral("PRAGMA optimize"));
        }
        db.close();
    }
    m_turno.reset(); // a transaction left open ended with the connection
    if (!m_baseReal.isEmpty())
        FalloDisco::cerrada(m_baseReal);
    m_baseReal.clear();
    m_abierta = false;
    m_nivel = 0;
    m_sinServidor = false;
    QSqlDatabase::removeDatabase(m_nombreConexion);
}

std::optional<std::uint32_t> clsConnAdmin::turnoTomado() const
{
    return m_turno ? m_turno->numero() : std::nullopt;
}

void clsConnAdmin::BeginTrans()
{
    if (m_nivel == 0 && m_motor == MotorBD::SQLite)
        exigirDisco(QStringLiteral("BEGIN IMMEDIATE"));
    if (m_nivel == 0 && m_turno) {
        m_turno->pedir();
        try {
            ejecutarDirecto(QStringLiteral("BEGIN IMMEDIATE"));
        } catch (...) {
            m_turno->soltar();
            throw;
        }
    } else if (m_nivel == 0) {
        ejecutarDirecto(m_motor == MotorBD::SQLite ? QStringLiteral("BEGIN IMMEDIATE") : QStringLiteral("BEGIN"));
    } else {
        ejecutarDirecto(QStringLiteral("SAVEPOINT nivel%1").arg(m_nivel));
    }
    ++m_nivel;
}

namespace
{

void estadisticasSiCrecio(const QSqlDatabase& db)
{
    // A new restaurant's database has no planner statistics until its first close, and a station
    // may stay open all night while the day's tables grow from a few rows to thousands. The engine
    // measures again (on bounded samples) only the tables this connection has read that were never
    // measured or have grown 25 times since: once in a while, and nothing at all most times.
    // Best effort: a database busy with another station's writing is not waited for (the next
    // commit tries again), and a failure leaves the statistics as they were.
    // The commits are counted per thread: a station writes through one connection per thread.
    constexpr int kCommitsEntreRevisiones = 200;
    thread_local int commits = 0;
    if (++commits < kCommitsEntreRevisiones)
        return;
    auto* handle = *static_cast<sqlite3**>(db.driver()->handle().data());
    QSqlQuery q(db);
    EsperaBloqueo::quitar(handle);
    q.exec(QStringLiteral("PRAGMA analysis_limit = 400"));
    if (q.exec(QStringLiteral("PRAGMA optimize")))
        commits = 0;
    EsperaBloqueo::instalar(handle);
}

} // namespace

void clsConnAdmin::CommitTrans()
{
    if (m_nivel == 0)
        throw DatabaseError(0, QStringLiteral("No hay una transacción abierta para confirmar"));
    // A transaction begun before the disk failed another commit commits after the hole.
    if (m_nivel == 1 && m_motor == MotorBD::SQLite)
        exigirDisco(QStringLiteral("COMMIT"));
    if (m_nivel == 1)
        ejecutarDirecto(QStringLiteral("COMMIT"));
    else
        ejecutarDirecto(QStringLiteral("RELEASE SAVEPOINT nivel%1").arg(m_nivel - 1));
    --m_nivel;
    if (m_nivel == 0 && m_turno)
        m_turno->soltar();
    if (m_nivel == 0 && m_motor == MotorBD::SQLite && !discoFallido())
        estadisticasSiCrecio(baseDatos());
}

void clsConnAdmin::RollbackTrans()
{
    if (m_nivel == 0)
        return;
    --m_nivel;
    if (m_nivel == 0) {
        // The next station's turn also when the engine had already ended the transaction.
        const auto turno = qScopeGuard([this] {
            if (m_turno)
                m_turno->soltar();
        });
        ejecutarDirecto(QStringLiteral("ROLLBACK"));
    } else {
        ejecutarDirecto(QStringLiteral("ROLLBACK TO SAVEPOINT nivel%1").arg(m_nivel));
        ejecutarDirecto(QStringLiteral("RELEASE SAVEPOINT nivel%1").arg(m_nivel));
    }
}

void clsConnAdmin::enTransaccion(const std::function<void()>& trabajo)
{
    if (m_nivel > 0) {
        Transaccion t(*this);
        trabajo();
        t.commit();
        return;
    }
    EsperaOcupada espera;
    for (;;) {
        try {
            Transaccion t(*this);
            trabajo();
            t.commit();
            return;
        } catch (const DatabaseError& e) {
            // The whole transaction was rolled back by Transaccion: it can simply run again.
            if (!e.esOcupada() || !espera.esperar())
                throw;
        }
    }
}

Transaccion::Transaccion(clsConnAdmin& conexion) : m_conexion(conexion)
{
    m_conexion.BeginTrans();
}

Transaccion::~Transaccion()
{
    if (m_terminada)
        return;
    try {
        m_conexion.RollbackTrans();
    } catch (...) {
        // The connection already failed; nothing more can be undone from here.
    }
}

void Transaccion::commit()
{
    m_conexion.CommitTrans();
    m_terminada = true;
}
