#include "foundation/db/clsConnAdmin.h"

#include "foundation/base/ModuleMsg.h"
#include "foundation/db/DatabaseError.h"
#include "foundation/db/EsperaOcupada.h"
#include "foundation/db/MensajesBD.h"
#include "foundation/db/OyenteSentencias.h"
#include "foundation/db/SentenciaSql.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

clsConnAdmin* ConexionBD = nullptr;

namespace {

DatabaseError errorDe(const QSqlError& e, const QString& sql)
{
    bool ok = false;
    const int codigo = e.nativeErrorCode().toInt(&ok);
    QString texto = e.databaseText().trimmed();
    if (texto.isEmpty())
        texto = e.text().trimmed();
    return DatabaseError(ok ? codigo : 0, texto, sql);
}

bool esIdentificadorSimple(const QString& s)
{
    static const QRegularExpression re(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    return re.match(s).hasMatch();
}

bool empiezaCon(const QString& sql, const char* palabra)
{
    return sql.trimmed().startsWith(QLatin1String(palabra), Qt::CaseInsensitive);
}

// Statements after which prepared statements may describe tables that changed or moved.
bool cambiaLasTablas(const QString& sql)
{
    return empiezaCon(sql, "CREATE") || empiezaCon(sql, "ALTER") || empiezaCon(sql, "DROP") ||
           empiezaCon(sql, "SET ");
}

// True when the statement's result columns come from a "*" (SELECT *, t.*, RETURNING *): their
// number follows the table. SQLite prepares a statement again by itself when another connection
// changes a table, but Qt's SQLite driver keeps the column count of the first preparation and
// reads past its row, so on SQLite such statements are prepared for every run, on a fresh schema.
bool columnasDeComodin(const QString& sql)
{
    QString anterior; // the previous word or sign, in upper case
    const int n = static_cast<int>(sql.size());
    for (int i = 0; i < n; ++i) {
        const QChar c = sql[i];
        if (c.isSpace())
            continue;
        if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
            int j = i + 1;
            while (j < n && sql[j] != c)
                ++j;
            i = j;
            anterior = QStringLiteral("'");
        } else if (c.isLetterOrNumber() || c == QLatin1Char('_')) {
            int j = i;
            while (j < n && (sql[j].isLetterOrNumber() || sql[j] == QLatin1Char('_')))
                ++j;
            anterior = sql.mid(i, j - i).toUpper();
            i = j - 1;
        } else {
            if (c == QLatin1Char('*') &&
                (anterior == QLatin1String(",") || anterior == QLatin1String(".") || anterior == QLatin1String("SELECT") ||
                 anterior == QLatin1String("DISTINCT") || anterior == QLatin1String("ALL") ||
                 anterior == QLatin1String("RETURNING")))
                return true;
            anterior = QString(c);
        }
    }
    return false;
}

OyenteSentencias& oyente()
{
    static OyenteSentencias o;
    return o;
}

} // namespace

void escucharSentencias(OyenteSentencias nuevo)
{
    oyente() = std::move(nuevo);
}

QSqlDatabase clsConnAdmin::baseDatos() const
{
    return QSqlDatabase::database(m_nombreConexion, false);
}

bool clsConnAdmin::estaAbierta() const
{
    return QSqlDatabase::contains(m_nombreConexion) && baseDatos().isOpen();
}

bool clsConnAdmin::esFalloPorOcupada(const QSqlError& e) const
{
    const QString codigo = e.nativeErrorCode();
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

qint64 clsConnAdmin::leerEsquema()
{
    bool leida = false;
    auto repaso = m_cache.obtener(QStringLiteral("SELECT 1 FROM sqlite_master LIMIT 0"), baseDatos(), leida);
    if (leida)
        repaso->exec();
    repaso->finish();
    auto version = m_cache.obtener(QStringLiteral("PRAGMA schema_version"), baseDatos(), leida);
    const qint64 esquema = leida && version->exec() && version->next() ? version->value(0).toLongLong() : -1;
    version->finish(); // no read transaction left open between statements
    return esquema;
}

std::shared_ptr<QSqlQuery> clsConnAdmin::intentar(const QString& sql, const QVariantList& valores, bool& ok)
{
    if (valores.isEmpty()) {
        if (cambiaLasTablas(sql)) {
            m_cache.vaciar();
            m_esquemaEnTransaccion = -1;
        }
        auto consulta = std::make_shared<QSqlQuery>(baseDatos());
        consulta->setForwardOnly(true);
        ok = consulta->exec(sql);
        return consulta;
    }
    std::shared_ptr<QSqlQuery> consulta;
    if (m_motor == MotorBD::SQLite && columnasDeComodin(sql)) {
        // Kept prepared only for the schema it was prepared on. A read of the schema table makes
        // the engine check its schema and reload one changed by another connection; the schema's
        // version then goes into the text as a trailing comment, so a changed schema finds no
        // prepared statement and this one is prepared on the new tables, not re-prepared while it
        // runs.
        // Inside a transaction the version read once holds: it began with the write lock, so no
        // other connection changes the schema before it ends, and this one's own changes forget it.
        const qint64 esquema =
            m_nivel > 0 && m_esquemaEnTransaccion >= 0 ? m_esquemaEnTransaccion : leerEsquema();
        if (m_nivel > 0)
            m_esquemaEnTransaccion = esquema;
        if (esquema < 0) {
            consulta = std::make_shared<QSqlQuery>(baseDatos());
            consulta->setForwardOnly(true);
            ok = consulta->prepare(sql);
        } else {
            consulta = m_cache.obtener(sql + QStringLiteral("\n-- esquema %1").arg(esquema), baseDatos(), ok);
        }
    } else {
        consulta = m_cache.obtener(sql, baseDatos(), ok);
    }
    if (!ok)
        return consulta;
    for (int i = 0; i < valores.size(); ++i)
        consulta->bindValue(i, valores[i]);
    ok = consulta->exec();
    return consulta;
}

std::shared_ptr<QSqlQuery> clsConnAdmin::ejecutar(const QString& sql, const QVariantList& parametros)
{
    if (!estaAbierta())
        throw DatabaseError(0, QStringLiteral("La conexión con la base de datos está cerrada"), sql);
    const SentenciaSql s = SentenciaSql::preparar(sql, parametros, m_motor);
    if (oyente())
        oyente()(*this, s.sql, s.valores);
    EsperaOcupada espera;
    bool preparadaDeNuevo = false;
    for (;;) {
        bool ok = false;
        auto q = intentar(s.sql, s.valores, ok);
        if (ok)
            return q;
        const QSqlError error = q->lastError();
        q->finish();
        // Another station changed a table under this connection's prepared statements (SQLite
        // prepares them again by itself; the server refuses): prepare them afresh, once.
        if (error.nativeErrorCode() == QLatin1String("0A000") && m_nivel == 0 && !preparadaDeNuevo) {
            m_cache.vaciar();
            preparadaDeNuevo = true;
            continue;
        }
        if (!esFalloPorOcupada(error))
            throw errorDe(error, sql);
        if (!sePuedeRepetir(s.sql) || !espera.esperar())
            throw DatabaseError::ocupada(errorDe(error, sql).code(), MensajesBD::ocupada(), sql);
    }
}

void clsConnAdmin::ejecutarDirecto(const QString& sql)
{
    ejecutar(sql, {})->finish();
}

Recordset clsConnAdmin::leer(QSqlQuery& consulta)
{
    Recordset rs;
    const QSqlRecord registro = consulta.record();
    QStringList columnas;
    columnas.reserve(registro.count());
    for (int i = 0; i < registro.count(); ++i)
        columnas << registro.fieldName(i);
    rs.abrir(columnas);
    const int n = static_cast<int>(columnas.size());
    while (consulta.next()) {
        QVariantList fila;
        fila.reserve(n);
        for (int i = 0; i < n; ++i)
            fila.append(consulta.value(i));
        rs.agregarFila(fila);
    }
    return rs;
}

Recordset clsConnAdmin::Query(const QString& sql, const QVariantList& parametros)
{
    const QString texto = sql.trimmed();
    // A bare table or view name reads every row of it.
    const QString sentencia =
        esIdentificadorSimple(texto) ? QStringLiteral("SELECT * FROM %1").arg(texto) : sql;
    auto q = ejecutar(sentencia, parametros);
    Recordset rs = leer(*q);
    q->finish();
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
    auto q = ejecutar(sql, parametros);
    const int filas = q->isSelect() ? 0 : q->numRowsAffected();
    q->finish();
    return filas;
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
    if (!QSqlDatabase::contains(m_nombreConexion))
        return;
    m_cache.vaciar();
    {
        QSqlDatabase db = baseDatos();
        if (db.isOpen() && m_nivel > 0) {
            QSqlQuery q(db);
            q.exec(QStringLiteral("ROLLBACK"));
        } else if (db.isOpen() && m_motor == MotorBD::SQLite) {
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
    m_nivel = 0;
    m_esquemaEnTransaccion = -1;
    QSqlDatabase::removeDatabase(m_nombreConexion);
}

void clsConnAdmin::BeginTrans()
{
    if (m_nivel == 0) {
        m_esquemaEnTransaccion = -1;
        ejecutarDirecto(m_motor == MotorBD::SQLite ? QStringLiteral("BEGIN IMMEDIATE") : QStringLiteral("BEGIN"));
    } else {
        ejecutarDirecto(QStringLiteral("SAVEPOINT nivel%1").arg(m_nivel));
    }
    ++m_nivel;
}

void clsConnAdmin::CommitTrans()
{
    if (m_nivel == 0)
        throw DatabaseError(0, QStringLiteral("No hay una transacción abierta para confirmar"));
    if (m_nivel == 1)
        ejecutarDirecto(QStringLiteral("COMMIT"));
    else
        ejecutarDirecto(QStringLiteral("RELEASE SAVEPOINT nivel%1").arg(m_nivel - 1));
    --m_nivel;
    if (m_nivel == 0)
        m_esquemaEnTransaccion = -1;
}

void clsConnAdmin::RollbackTrans()
{
    if (m_nivel == 0)
        return;
    --m_nivel;
    m_esquemaEnTransaccion = -1; // a change of the schema undone here is forgotten with it
    if (m_nivel == 0) {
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
