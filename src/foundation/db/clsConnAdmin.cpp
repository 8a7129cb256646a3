#include "foundation/db/clsConnAdmin.h"

#include "foundation/db/DatabaseError.h"
#include "foundation/db/FuncionesAccess.h"
#include "foundation/db/SentenciaSql.h"
#include "foundation/base/ModuleMsg.h"

#include <QAtomicInt>
#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QRegularExpression>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QUrl>
#include <QUrlQuery>

#include <sqlite3.h>

clsConnAdmin* ConexionBD = nullptr;

namespace {

QAtomicInt g_contador;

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

} // namespace

MotorBD clsConnAdmin::motorDe(const QString& destino)
{
    const QString d = destino.trimmed();
    if (d.startsWith(QLatin1String("postgresql://"), Qt::CaseInsensitive) ||
        d.startsWith(QLatin1String("postgres://"), Qt::CaseInsensitive))
        return MotorBD::PostgreSQL;
    return MotorBD::SQLite;
}

void clsConnAdmin::validarDestino(const QString& destino)
{
    const QString d = destino.trimmed();
    if (d.isEmpty())
        throw DatabaseError(0, QStringLiteral("No se indicó la base de datos"));
    if (motorDe(d) == MotorBD::PostgreSQL)
        return;
    const QString sufijo = QFileInfo(d).suffix().toLower();
    if (sufijo == QLatin1String("mdb") || sufijo == QLatin1String("accdb"))
        throw DatabaseError(0, QStringLiteral("La base de datos \"%1\" es un archivo de Access. BrivantaPOS no lee "
                                              "archivos de Access: indique un archivo SQLite (.db) o un servidor "
                                              "PostgreSQL (postgresql://usuario@servidor/base).")
                                   .arg(d));
}

clsConnAdmin::clsConnAdmin(const QString& destino, bool crearSiNoExiste)
    : m_destino(destino.trimmed()),
      m_nombreConexion(QStringLiteral("brivanta-%1").arg(g_contador.fetchAndAddOrdered(1))),
      m_motor(motorDe(destino))
{
    validarDestino(m_destino);
    if (m_motor == MotorBD::SQLite)
        abrirSqlite(crearSiNoExiste);
    else
        abrirPostgres();
}

clsConnAdmin::~clsConnAdmin()
{
    Cerrar();
}

void clsConnAdmin::abrirSqlite(bool crearSiNoExiste)
{
    const QFileInfo archivo(m_destino);
    if (!archivo.exists()) {
        if (!crearSiNoExiste)
            throw DatabaseError(0, QStringLiteral("No se encontró la base de datos \"%1\"").arg(m_destino));
        if (!archivo.absoluteDir().exists())
            throw DatabaseError(0, QStringLiteral("No existe la carpeta de la base de datos \"%1\"")
                                       .arg(archivo.absolutePath()));
    }
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_nombreConexion);
    db.setDatabaseName(m_destino);
    db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=8000"));
    if (!db.open()) {
        const DatabaseError e = errorDe(db.lastError(), QString());
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(m_nombreConexion);
        throw DatabaseError(e.code(), QStringLiteral("No se pudo abrir la base de datos \"%1\": %2")
                                          .arg(m_destino, e.text()));
    }
    auto* handle = *static_cast<sqlite3**>(db.driver()->handle().data());
    FuncionesAccess::registrarEnSqlite(handle);
    ejecutarDirecto(QStringLiteral("PRAGMA journal_mode=WAL"));
    ejecutarDirecto(QStringLiteral("PRAGMA foreign_keys=ON"));
    ejecutarDirecto(QStringLiteral("PRAGMA case_sensitive_like=ON"));
}

void clsConnAdmin::abrirPostgres()
{
    const QUrl url(m_destino);
    const QString base = url.path().mid(1);
    if (!url.isValid() || url.host().isEmpty() || base.isEmpty())
        throw DatabaseError(0, QStringLiteral("La dirección del servidor \"%1\" no es válida; la forma es "
                                              "postgresql://usuario@servidor:puerto/base")
                                   .arg(m_destino));
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), m_nombreConexion);
    db.setHostName(url.host());
    db.setPort(url.port(5432));
    db.setDatabaseName(base);
    db.setUserName(url.userName());
    db.setPassword(url.password());
    db.setNumericalPrecisionPolicy(QSql::LowPrecisionDouble);
    if (!db.open()) {
        const DatabaseError e = errorDe(db.lastError(), QString());
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(m_nombreConexion);
        throw DatabaseError(e.code(), QStringLiteral("No se pudo conectar con el servidor de base de datos "
                                                     "\"%1\": %2")
                                          .arg(url.host(), e.text()));
    }
    ejecutarDirecto(QStringLiteral("SET client_encoding TO 'UTF8'"));
    ejecutarDirecto(QStringLiteral("SET client_min_messages TO WARNING"));
    const QString esquema = QUrlQuery(url).queryItemValue(QStringLiteral("schema"));
    if (!esquema.isEmpty()) {
        if (!esIdentificadorSimple(esquema))
            throw DatabaseError(0, QStringLiteral("El nombre de esquema \"%1\" no es válido").arg(esquema));
        ejecutarDirecto(QStringLiteral("SET search_path TO %1").arg(esquema));
    }
}

QSqlDatabase clsConnAdmin::baseDatos() const
{
    return QSqlDatabase::database(m_nombreConexion, false);
}

bool clsConnAdmin::estaAbierta() const
{
    return QSqlDatabase::contains(m_nombreConexion) && baseDatos().isOpen();
}

void clsConnAdmin::ejecutarDirecto(const QString& sql)
{
    QSqlQuery q(baseDatos());
    if (!q.exec(sql))
        throw errorDe(q.lastError(), sql);
}

QSqlQuery clsConnAdmin::ejecutar(const QString& sql, const QVariantList& parametros, bool soloAvance)
{
    if (!estaAbierta())
        throw DatabaseError(0, QStringLiteral("La conexión con la base de datos está cerrada"), sql);
    const SentenciaSql s = SentenciaSql::preparar(sql, parametros, m_motor);
    QSqlQuery q(baseDatos());
    q.setForwardOnly(soloAvance);
    bool ok;
    if (s.valores.isEmpty()) {
        ok = q.exec(s.sql);
    } else {
        ok = q.prepare(s.sql);
        if (ok) {
            for (const QVariant& v : s.valores)
                q.addBindValue(v);
            ok = q.exec();
        }
    }
    if (!ok)
        throw errorDe(q.lastError(), sql);
    return q;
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
    QSqlQuery q = ejecutar(sentencia, parametros, true);
    return leer(q);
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
    QSqlQuery q = ejecutar(sql, parametros, true);
    return q.isSelect() ? 0 : q.numRowsAffected();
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
    {
        QSqlDatabase db = baseDatos();
        if (db.isOpen() && m_nivel > 0) {
            QSqlQuery q(db);
            q.exec(QStringLiteral("ROLLBACK"));
        }
        db.close();
    }
    m_nivel = 0;
    QSqlDatabase::removeDatabase(m_nombreConexion);
}

void clsConnAdmin::BeginTrans()
{
    if (m_nivel == 0)
        ejecutarDirecto(m_motor == MotorBD::SQLite ? QStringLiteral("BEGIN IMMEDIATE") : QStringLiteral("BEGIN"));
    else
        ejecutarDirecto(QStringLiteral("SAVEPOINT nivel%1").arg(m_nivel));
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
}

void clsConnAdmin::RollbackTrans()
{
    if (m_nivel == 0)
        return;
    --m_nivel;
    if (m_nivel == 0) {
        ejecutarDirecto(QStringLiteral("ROLLBACK"));
    } else {
        ejecutarDirecto(QStringLiteral("ROLLBACK TO SAVEPOINT nivel%1").arg(m_nivel));
        ejecutarDirecto(QStringLiteral("RELEASE SAVEPOINT nivel%1").arg(m_nivel));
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
