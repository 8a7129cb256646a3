#pragma once

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStringList>
#include <QTcpServer>
#include <QTemporaryDir>

#include <unistd.h>

// A PostgreSQL server of the test's own, in a temporary folder, that the test may stop and start
// again (the shared test server must never be). Its user "brivanta" logs in over TCP with the
// password kClave. `disponible()` is false when the server's programs are not installed: the test
// then skips. `idioma` is the locale of the server's messages ("es_CO.UTF-8"); C by default.
class ServidorPgPropio
{
public:
    static constexpr const char* kClave = "Zq-clave-secreta-9137";

    explicit ServidorPgPropio(const QString& idioma = QStringLiteral("C")) : m_idioma(idioma)
    {
        const QStringList versiones =
            QDir(QStringLiteral("/usr/lib/postgresql")).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
        for (const QString& v : versiones)
            if (QFile::exists(QStringLiteral("/usr/lib/postgresql/%1/bin/pg_ctl").arg(v)))
                m_bin = QStringLiteral("/usr/lib/postgresql/%1/bin/").arg(v);
        if (m_bin.isEmpty() || !m_carpeta.isValid())
            return;
        QTcpServer libre;
        if (!libre.listen(QHostAddress::LocalHost))
            return;
        m_puerto = libre.serverPort();
        libre.close();
        const QString claves = m_carpeta.filePath(QStringLiteral("clave"));
        QFile f(claves);
        if (!f.open(QIODevice::WriteOnly))
            return;
        f.write(kClave);
        f.close();
        if (geteuid() == 0)
            QProcess::execute(QStringLiteral("chown"), {QStringLiteral("-R"), QStringLiteral("postgres"), m_carpeta.path()});
        m_listo = correr(QStringLiteral("initdb"),
                         {QStringLiteral("-D"), datos(), QStringLiteral("-U"), QStringLiteral("brivanta"),
                          QStringLiteral("--pwfile=") + claves, QStringLiteral("--auth-host=scram-sha-256"),
                          QStringLiteral("--auth-local=trust"), QStringLiteral("-E"), QStringLiteral("UTF8"),
                          QStringLiteral("--locale=C.UTF-8"), QStringLiteral("-N")}) &&
                  arrancar() &&
                  correr(QStringLiteral("psql"), {QStringLiteral("-h"), m_carpeta.path(), QStringLiteral("-p"),
                                                  QString::number(m_puerto), QStringLiteral("-U"),
                                                  QStringLiteral("brivanta"), QStringLiteral("-d"),
                                                  QStringLiteral("postgres"), QStringLiteral("-qc"),
                                                  QStringLiteral("CREATE DATABASE restaurante")});
    }
    ~ServidorPgPropio()
    {
        if (m_listo)
            correr(QStringLiteral("pg_ctl"),
                   {QStringLiteral("-D"), datos(), QStringLiteral("-m"), QStringLiteral("immediate"),
                    QStringLiteral("stop")});
    }

    bool disponible() const { return m_listo; }
    int puerto() const { return m_puerto; }
    // The address of database `base` with the password `clave`.
    QString destino(const QString& clave = QString::fromLatin1(kClave),
                    const QString& base = QStringLiteral("restaurante")) const
    {
        return QStringLiteral("postgresql://brivanta:%1@127.0.0.1:%2/%3").arg(clave).arg(m_puerto).arg(base);
    }

    // A user of the server who logs in with `clave` and owns a new database `base`.
    bool crearUsuario(const QString& usuario, const QString& clave, const QString& base)
    {
        const QString rol = QStringLiteral("\"%1\"").arg(usuario);
        return correr(QStringLiteral("psql"),
                      {QStringLiteral("-h"), m_carpeta.path(), QStringLiteral("-p"), QString::number(m_puerto),
                       QStringLiteral("-U"), QStringLiteral("brivanta"), QStringLiteral("-d"), QStringLiteral("postgres"),
                       QStringLiteral("-v"), QStringLiteral("ON_ERROR_STOP=1"), QStringLiteral("-qc"),
                       QStringLiteral("CREATE ROLE %1 LOGIN PASSWORD '%2'")
                           .arg(rol, QString(clave).replace(QLatin1Char('\''), QStringLiteral("''"))),
                       QStringLiteral("-qc"), QStringLiteral("CREATE DATABASE %1 OWNER %2").arg(base, rol)});
    }

    // Stops the server as its administrator would (the sessions are told and closed), waiting until
    // it is down; and starts it again, waiting until it takes connections.
    bool detener()
    {
        return correr(QStringLiteral("pg_ctl"), {QStringLiteral("-D"), datos(), QStringLiteral("-m"),
                                                 QStringLiteral("fast"), QStringLiteral("-w"), QStringLiteral("stop")});
    }
    bool arrancar()
    {
        return correr(QStringLiteral("pg_ctl"),
                      {QStringLiteral("-D"), datos(), QStringLiteral("-l"), m_carpeta.filePath(QStringLiteral("log")),
                       QStringLiteral("-w"), QStringLiteral("-o"),
                       QStringLiteral("-p %1 -k %2 -c listen_addresses=127.0.0.1 -c fsync=off -c lc_messages=%3")
                           .arg(m_puerto)
                           .arg(m_carpeta.path(), m_idioma),
                       QStringLiteral("start")});
    }

private:
    QString datos() const { return m_carpeta.filePath(QStringLiteral("datos")); }
    // Runs one of the server's programs, as the user postgres when the test runs as root.
    bool correr(const QString& programa, const QStringList& argumentos) const
    {
        QProcess p;
        p.setProcessChannelMode(QProcess::MergedChannels);
        if (geteuid() == 0)
            p.start(QStringLiteral("runuser"),
                    QStringList{QStringLiteral("-u"), QStringLiteral("postgres"), QStringLiteral("--"), m_bin + programa} +
                        argumentos);
        else
            p.start(m_bin + programa, argumentos);
        return p.waitForFinished(120000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
    }

    QString m_idioma;
    QTemporaryDir m_carpeta;
    QString m_bin;
    int m_puerto = 0;
    bool m_listo = false;
};
