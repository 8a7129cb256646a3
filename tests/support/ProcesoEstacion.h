#pragma once

#include "foundation/db/clsConnAdmin.h"
#include "settings/VariablesGlobales.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#include <cstdio>
#include <gtest/gtest.h>

// Two stations are two processes on one database: the test binary starts itself again as a
// station (a test of its own, skipped unless the environment variable names the database) that
// takes commands on its standard input, one per line, and answers on its standard output.
namespace ProcesoEstacion
{

// The station's side: one answer line.
inline void responder(const QString& texto)
{
    printf("%s\n", texto.toUtf8().constData());
    fflush(stdout);
}

// The station's side: the next command, "fin" when the test closed the channel.
inline QString leerOrden()
{
    char linea[512];
    if (!fgets(linea, sizeof linea, stdin))
        return QStringLiteral("fin");
    return QString::fromUtf8(linea).trimmed();
}

// The station's side: holds until the test says "sigue" (or ends).
inline void esperarSigue()
{
    for (QString o = leerOrden(); o != QLatin1String("sigue") && o != QLatin1String("fin"); o = leerOrden()) {
    }
}

// The station's side: the settings globals at their starting value for customer "C" and branch
// "S", and the station's connection the program's own.
inline void comoEstacion(clsConnAdmin& conexion)
{
    RestablecerVariablesGlobales();
    ClaveCliente = QStringLiteral("C");
    CodigoSucursal = QStringLiteral("S");
    ConexionBD = &conexion;
}

} // namespace ProcesoEstacion

// The test's side: one station process, driven line by line. The station answers "LISTA" once
// started and ends each command's answer with a line starting "HECHO".
class Proceso
{
public:
    // `variable` carries the database to the station test that `filtro` selects.
    Proceso(const QString& destino, const char* variable, const QString& filtro)
    {
        QProcessEnvironment entorno = QProcessEnvironment::systemEnvironment();
        entorno.insert(QString::fromLatin1(variable), destino);
        m_p.setProcessEnvironment(entorno);
        m_p.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--gtest_filter=") + filtro});
        // A sanitized test binary on a loaded machine may take minutes to start.
        esperar(QStringLiteral("LISTA"), 240000);
    }
    ~Proceso()
    {
        m_p.write("fin\n");
        m_p.closeWriteChannel();
        if (!m_p.waitForFinished(30000))
            m_p.kill();
    }
    // Sent at once, so that the station starts on it even while the test does not read.
    void enviar(const QString& orden)
    {
        m_p.write((orden + QLatin1Char('\n')).toUtf8());
        m_p.waitForBytesWritten(30000);
    }
    // Sends the command and gives its answer, up to "HECHO".
    QStringList orden(const QString& orden)
    {
        enviar(orden);
        return esperar(QStringLiteral("HECHO"));
    }
    // Reads lines until one starts with `marca`; the lines before it.
    QStringList esperar(const QString& marca, int ms = 60000)
    {
        QStringList leidas;
        QElapsedTimer reloj;
        reloj.start();
        while (reloj.elapsed() < ms) {
            while (m_p.canReadLine()) {
                const QString linea = QString::fromUtf8(m_p.readLine()).trimmed();
                if (linea.startsWith(marca))
                    return leidas;
                if (!linea.isEmpty() && !linea.startsWith(QLatin1String("Note:")) &&
                    !linea.startsWith(QLatin1String("[")))
                    leidas << linea;
            }
            if (!m_p.waitForReadyRead(200) && m_p.state() == QProcess::NotRunning)
                break;
        }
        ADD_FAILURE() << "la estación no dijo " << marca.toStdString()
                      << "; dijo: " << leidas.join(QLatin1String(" | ")).toStdString();
        return leidas;
    }
    // True when nothing arrived within `ms` (the station is waiting its turn).
    bool callada(int ms) { return !m_p.waitForReadyRead(ms); }
    // On PostgreSQL: true once a station's transaction is seen waiting for a lock that `conexion`'s
    // transaction holds; false when this station answered first, or none was seen within a minute.
    bool esperaA(clsConnAdmin& conexion)
    {
        QElapsedTimer reloj;
        reloj.start();
        while (reloj.elapsed() < 60000) {
            // pg_locks is read live, also inside a transaction.
            if (conexion
                    .Query(QStringLiteral("SELECT COUNT(*) FROM pg_locks WHERE NOT granted AND "
                                          "pg_backend_pid() = ANY(pg_blocking_pids(pid))"))
                    .Fields(0)
                    .toInt() > 0)
                return true;
            if (!callada(20))
                return false;
        }
        return false;
    }

private:
    QProcess m_p;
};
