/*
 * Finds programs by walking /proc and comparing the file name each process was started with, then
 * signals them or starts new ones. Callers go through Procesos::actual(), which gives the bound
 * object or, without one, the shared ProcesosSistema.
 */
#include "foundation/base/Procesos.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QProcess>

#include <csignal>
#include <sys/types.h>

namespace {
ProcesosSistema g_sistema;
Procesos* g_actual = nullptr;

QString sinExe(const QString& nombre)
{
    return nombre.endsWith(QLatin1String(".exe"), Qt::CaseInsensitive) ? nombre.chopped(4) : nombre;
}

// Every process (other than this one) whose program file carries the name.
QList<qint64> buscar(const QString& nombre)
{
    QList<qint64> encontrados;
    const qint64 propio = QCoreApplication::applicationPid();
    const QStringList entradas = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString& entrada : entradas) {
        bool esNumero = false;
        const qint64 pid = entrada.toLongLong(&esNumero);
        // Entries of /proc that are not numbers are not processes. This program skips itself so
        // that terminar cannot stop it.
        if (!esNumero || pid == propio)
            continue;
        QFile linea(QStringLiteral("/proc/%1/cmdline").arg(entrada));
        // A process may end between the listing and this open; it is then passed over.
        if (!linea.open(QIODevice::ReadOnly))
            continue;
        const QByteArray argumentos = linea.readAll();
        // The arguments are separated by NUL bytes and the first names the program. An empty
        // command line gives an empty name, which mismoNombre refuses.
        const QString programa = QFileInfo(QString::fromLocal8Bit(argumentos.left(argumentos.indexOf('\0')))).fileName();
        if (Procesos::mismoNombre(programa, nombre))
            encontrados << pid;
    }
    return encontrados;
}
} // namespace

Procesos& Procesos::actual()
{
    return g_actual ? *g_actual : g_sistema;
}

void Procesos::vincular(Procesos* procesos)
{
    // The pointer is not owned: the object must outlive its binding, and null returns to the
    // system's processes.
    g_actual = procesos;
}

bool Procesos::mismoNombre(const QString& ejecutable, const QString& buscado)
{
    return !ejecutable.isEmpty() && sinExe(ejecutable).compare(sinExe(buscado), Qt::CaseInsensitive) == 0;
}

bool ProcesosSistema::enEjecucion(const QString& nombre)
{
    return !buscar(nombre).isEmpty();
}

bool ProcesosSistema::terminar(const QString& nombre)
{
    const QList<qint64> pids = buscar(nombre);
    // SIGTERM only asks a process to end, so it may still be running when this returns; true means
    // one was found.
    for (qint64 pid : pids)
        ::kill(static_cast<pid_t>(pid), SIGTERM);
    return !pids.isEmpty();
}

bool ProcesosSistema::iniciar(const QString& ruta)
{
    return QProcess::startDetached(ruta, {});
}
