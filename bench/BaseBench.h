#pragma once

#include "foundation/db/EsquemaBD.h"
#include "foundation/db/clsConnAdmin.h"

#include <QCoreApplication>
#include <QString>
#include <QTemporaryDir>
#include <QUrl>

// The PostgreSQL server the benchmarks measure on too, when BRIVANTA_TEST_PG names one
// (postgresql://user@host:port/dbname); empty otherwise.
inline QString servidorPg()
{
    return qEnvironmentVariable("BRIVANTA_TEST_PG");
}

// A fresh database of one engine for one benchmark: a file in a temporary folder, or a schema of
// its own on the server (dropped afterwards). With `esquemaCompleto` it holds the program's whole
// schema; otherwise the benchmark creates its own tables.
class BaseBench
{
public:
    explicit BaseBench(bool postgres, bool esquemaCompleto = false)
    {
        static int serie = 0;
        if (postgres) {
            m_esquema = QStringLiteral("bench_%1_%2").arg(QCoreApplication::applicationPid()).arg(serie++);
            clsConnAdmin admin(servidorPg());
            admin.comando(QStringLiteral("DROP SCHEMA IF EXISTS %1 CASCADE").arg(m_esquema));
            admin.comando(QStringLiteral("CREATE SCHEMA %1").arg(m_esquema));
            QUrl url(servidorPg());
            url.setQuery(QStringLiteral("schema=") + m_esquema);
            destino = url.toString();
        } else {
            destino = m_carpeta.filePath(QStringLiteral("bench.db"));
        }
        if (esquemaCompleto)
            EsquemaBD::abrir(destino, true);
    }
    ~BaseBench()
    {
        if (m_esquema.isEmpty())
            return;
        clsConnAdmin admin(servidorPg());
        admin.comando(QStringLiteral("DROP SCHEMA IF EXISTS %1 CASCADE").arg(m_esquema));
    }
    BaseBench(const BaseBench&) = delete;
    BaseBench& operator=(const BaseBench&) = delete;

    QString destino;

private:
    QTemporaryDir m_carpeta;
    QString m_esquema;
};
