// Opening the connection: the engine from the form of the destination, the checks that give a
// Spanish message for every database that cannot be used, and the session settings of each engine.
#include "foundation/db/clsConnAdmin.h"

#include "foundation/base/FormasDireccion.h"
#include "foundation/base/ModuleMsg.h"
#include "foundation/base/OcultarClave.h"
#include "foundation/db/DatabaseError.h"
#include "foundation/db/DiagnosticoConexion.h"
#include "foundation/db/EsperaBloqueo.h"
#include "foundation/db/FalloDisco.h"
#include "foundation/db/FuncionesAccess.h"
#include "foundation/db/MensajesBD.h"
#include "foundation/db/TurnoEscritura.h"
#include "foundation/db/VolcadoWal.h"

#include <QDir>
#include <QFileInfo>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QUrl>
#include <QUrlQuery>
#include <QScopedValueRollback>

#include <libpq-fe.h>
#include <sqlite3.h>

namespace {

QAtomicInt g_contador;

// Seconds a new connection to the server waits for an answer.
constexpr int kEsperaConexionS = 5;

// The engine counts every block it allocates under one process-wide lock, for figures the program
// never reads; a year's invoice list allocates millions of them. The count is switched off before
// the engine first starts (once it has, the engine refuses the change and nothing else happens).
void sinCuentaDeMemoria()
{
    static const bool hecho = sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0) == SQLITE_OK;
    Q_UNUSED(hecho)
}

QString detalleDe(const QSqlError& e)
{
    const QString texto = e.databaseText().trimmed();
    return texto.isEmpty() ? e.text().trimmed() : texto;
}

int codigoDe(const QSqlError& e)
{
    bool ok = false;
    const int codigo = e.nativeErrorCode().toInt(&ok);
    return ok ? codigo : 0;
}

// Quoted only as the program may show it: without its password, or not at all.
QString direccionNoValida(const QString& d)
{
    const QString visible = OcultarClave::direccion(d);
    const QString forma = QStringLiteral(" no es válida; la forma es postgresql://usuario@servidor:puerto/base");
    return visible.isEmpty() ? QStringLiteral("La dirección del servidor") + forma
                             : QStringLiteral("La dirección del servidor \"%1\"").arg(visible) + forma;
}

// A password holding "/", "?", "#" or "@" as typed ("postgresql://postgres:/Clave@caja/base"): the
// address is read up to the first of them, so the rest would name another server and the rest of
// the password another database.
bool claveSinCodificar(const QString& d)
{
    const QString resto = d.mid(d.indexOf(QLatin1String("://")) + 3);
    return resto.count(QLatin1Char('@')) > 1 ||
           resto.lastIndexOf(QLatin1Char('@')) > FormasDireccion::finDelServidor(resto);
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
    if (motorDe(d) == MotorBD::PostgreSQL) {
        if (!OcultarClave::direccion(d).isEmpty() && claveSinCodificar(d))
            throw DatabaseError(0, direccionNoValida(d) +
                                       QStringLiteral(". Si la clave lleva \"/\", \"?\", \"#\" o \"@\", escríbalos "
                                                      "como %2F, %3F, %23 y %40"));
        const QUrl url(d);
        if (!url.isValid() || url.host().isEmpty() || url.path().mid(1).isEmpty() ||
            OcultarClave::direccion(d).isEmpty())
            throw DatabaseError(0, direccionNoValida(d));
        return;
    }
    // A server's address mistyped (a slash or the scheme missing, key=value pairs) is not a file to
    // create or look for: it is told as the address it is.
    if (OcultarClave::pareceDireccion(d))
        throw DatabaseError(0, direccionNoValida(d));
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
    // A constructor that throws runs no destructor: a half-opened connection is closed here.
    try {
        if (m_motor == MotorBD::SQLite)
            abrirSqlite(crearSiNoExiste);
        else
            abrirPostgres();
    } catch (...) {
        Cerrar();
        throw;
    }
}

clsConnAdmin::~clsConnAdmin()
{
    Cerrar();
}

DatabaseError clsConnAdmin::explicarFalloSqlite(const DatabaseError& e) const
{
    switch (e.code()) {
    case SQLITE_NOTADB:
        return DatabaseError(e.code(), MensajesBD::noEsBaseDatos(m_destino), e.sql());
    case SQLITE_CORRUPT:
        return DatabaseError(e.code(), MensajesBD::danada(m_destino), e.sql());
    case SQLITE_READONLY:
        return DatabaseError(e.code(), MensajesBD::archivoSoloLectura(m_destino), e.sql());
    default:
        return DatabaseError(e.code(), MensajesBD::noSeAbre(m_destino, e.text()), e.sql());
    }
}

void clsConnAdmin::abrirSqlite(bool crearSiNoExiste)
{
    const QFileInfo archivo(m_destino);
    const QFileInfo carpeta(archivo.absolutePath());
    if (!archivo.exists()) {
        if (!crearSiNoExiste)
            throw DatabaseError(0, MensajesBD::noEncontrada(m_destino));
        if (!carpeta.isDir())
            throw DatabaseError(0, QStringLiteral("No existe la carpeta de la base de datos \"%1\"")
                                       .arg(archivo.absolutePath()));
    } else if (!archivo.isFile()) {
        throw DatabaseError(0, MensajesBD::noEsBaseDatos(m_destino));
    } else if (!archivo.isWritable()) {
        throw DatabaseError(0, MensajesBD::archivoSoloLectura(m_destino));
    }
    // The engine keeps its journal and shared-memory files beside the database.
    if (!carpeta.isWritable())
        throw DatabaseError(0, MensajesBD::carpetaSoloLectura(carpeta.absoluteFilePath(), m_destino));

    sinCuentaDeMemoria();
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_nombreConexion);
    db.setDatabaseName(m_destino);
    if (!db.open())
        throw explicarFalloSqlite(DatabaseError(codigoDe(db.lastError()), detalleDe(db.lastError())));
    auto* handle = *static_cast<sqlite3**>(db.driver()->handle().data());
    // A lock held for an instant (another station's write, a reader finishing) is waited for by the
    // engine; longer waits are the connection's own, with random pauses (EsperaOcupada).
    EsperaBloqueo::instalar(handle);
    FuncionesAccess::registrarEnSqlite(handle);
    m_sentenciasSqlite.usar(handle);
    m_baseReal = QFileInfo(m_destino).canonicalFilePath();
    if (m_baseReal.isEmpty())
        m_baseReal = QFileInfo(m_destino).absoluteFilePath();
    const bool unica = FalloDisco::abierta(m_baseReal);
    QString perdido;
    try {
        // The engine reads the file only now: a file that is not a database, or is damaged, shows
        // here. A log left by stations that all ended is recovered now, from what the disk holds.
        ejecutarDirecto(QStringLiteral("SELECT COUNT(*) FROM sqlite_master"));
        if (unica)
            perdido = FalloDisco::revisar(handle, m_baseReal);
        ejecutarDirecto(QStringLiteral("PRAGMA journal_mode=WAL"));
        ejecutarDirecto(QStringLiteral("PRAGMA foreign_keys=ON"));
        ejecutarDirecto(QStringLiteral("PRAGMA case_sensitive_like=ON"));
    } catch (const DatabaseError& e) {
        if (e.esOcupada() || e.esSinDisco())
            throw;
        throw explicarFalloSqlite(e);
    }
    m_volcado = std::make_unique<VolcadoWal>();
    m_abierta = true;
    // Another connection of the program still open on a database whose disk failed: nothing copied.
    if (discoFallido())
        dejarDeCopiar();
    else
        m_volcado->vigilar(handle, m_destino);
    m_turno = std::make_unique<TurnoEscritura>(m_destino);
    m_volcado->alSoltarEscritura([turno = m_turno.get()] { turno->soltar(); });
    if (!perdido.isEmpty())
        ModuleMsg::MensajeAdvertencia(perdido);
}

void clsConnAdmin::abrirPostgres()
{
    // The address's form was checked by validarDestino.
    const QUrl url(m_destino);
    const QString base = url.path().mid(1);
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), m_nombreConexion);
    db.setHostName(url.host());
    db.setPort(url.port(5432));
    db.setDatabaseName(base);
    db.setUserName(url.userName());
    db.setPassword(url.password());
    // A server that is off the network is given up on after a few seconds, not after the minutes
    // the network itself would wait.
    db.setConnectOptions(QStringLiteral("connect_timeout=%1").arg(kEsperaConexionS));
    db.setNumericalPrecisionPolicy(QSql::LowPrecisionDouble);
    if (!db.open()) {
        // The driver's text is in the language of this machine and of the server: the reason is
        // asked again of the network and of the server, by their codes.
        const MensajesBD::FalloConexion motivo = DiagnosticoConexion::motivo(
            {url.host(), url.port(5432), base, url.userName(), url.password(), kEsperaConexionS});
        throw DatabaseError(codigoDe(db.lastError()),
                            MensajesBD::servidorInaccesible(url.host(), url.port(5432), base, url.userName(), motivo,
                                                            detalleDe(db.lastError())));
    }
    m_sentenciasPostgres.usar(*static_cast<pg_conn**>(db.driver()->handle().data()));
    prepararSesionPostgres();
}

void clsConnAdmin::prepararSesionPostgres()
{
    ejecutarDirecto(QStringLiteral("SET client_encoding TO 'UTF8'"));
    ejecutarDirecto(QStringLiteral("SET client_min_messages TO WARNING"));
    // The server's compiler of long queries loads itself on a session's first costly statement and
    // then compiles each one again: a tenth to a quarter of a second on the first report or close of
    // the day, for statements that run in well under a second anyway.
    try {
        ejecutarDirecto(QStringLiteral("SET jit TO off"));
    } catch (const DatabaseError& e) {
        // A server without that compiler has nothing to turn off.
        if (e.esSinServidor())
            throw;
    }
    const QString esquema = QUrlQuery(QUrl(m_destino)).queryItemValue(QStringLiteral("schema"));
    if (!esquema.isEmpty()) {
        if (!esIdentificadorSimple(esquema))
            throw DatabaseError(0, QStringLiteral("El nombre de esquema \"%1\" no es válido").arg(esquema));
        ejecutarDirecto(QStringLiteral("SET search_path TO %1").arg(esquema));
    }
}

bool clsConnAdmin::reconectar()
{
    if (m_motor != MotorBD::PostgreSQL || m_nivel > 0 || m_reconectando ||
        !QSqlDatabase::contains(m_nombreConexion))
        return false;
    const QScopedValueRollback<bool> reconectando(m_reconectando, true);
    // The lost session's statements went with it: forgotten, not let go on the new one.
    m_sentenciasPostgres.usar(nullptr);
    m_sinServidor = true;
    QSqlDatabase db = baseDatos();
    db.close();
    if (!db.open())
        return false;
    m_sentenciasPostgres.usar(*static_cast<pg_conn**>(db.driver()->handle().data()));
    m_sinServidor = false;
    try {
        prepararSesionPostgres();
    } catch (const DatabaseError&) {
        m_sentenciasPostgres.usar(nullptr);
        m_sinServidor = true;
        db.close();
        return false;
    }
    ++m_reconexiones;
    return true;
}

std::function<bool()> clsConnAdmin::sondeoServidor() const
{
    if (m_motor != MotorBD::PostgreSQL)
        return [] { return true; };
    const QUrl url(m_destino);
    const QList<QByteArray> valores{url.host().toUtf8(), QByteArray::number(url.port(5432)),
                                    url.path().mid(1).toUtf8(), url.userName().toUtf8(),
                                    QByteArray::number(kEsperaConexionS)};
    return [valores] {
        const char* claves[] = {"host", "port", "dbname", "user", "connect_timeout", nullptr};
        const char* datos[] = {valores[0].constData(), valores[1].constData(), valores[2].constData(),
                               valores[3].constData(), valores[4].constData(), nullptr};
        return PQpingParams(claves, datos, 0) == PQPING_OK;
    };
}
