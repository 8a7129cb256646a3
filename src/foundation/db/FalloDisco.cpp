#include "foundation/db/FalloDisco.h"

#include "foundation/db/DatabaseError.h"
#include "foundation/db/MensajesBD.h"

#include <QDebug>
#include <QFile>
#include <QHash>

#include <sqlite3.h>

#include <atomic>
#include <mutex>

#include <unistd.h>

namespace FalloDisco
{

namespace
{

struct Estado {
    int abiertas = 0;
    std::optional<Marca> marca;
};

std::mutex g_cerrojo;
QHash<QString, Estado> g_bases;
std::atomic<int> g_marcas{0}; // asked before every write: none, most of the time

// The mark as the file beside the database keeps it: its time, the log's salt and its frames, a line each.
QByteArray enTexto(const Marca& m)
{
    return m.cuando.toString(Qt::ISODateWithMs).toLatin1() + '\n' + m.sal.toHex() + '\n' +
           QByteArray::number(m.cuadros) + '\n';
}

std::optional<Marca> leerArchivo(const QString& base)
{
    QFile f(archivoDe(base));
    if (!f.open(QIODevice::ReadOnly))
        return std::nullopt;
    // A file that cannot be read whole still says a check is due; only what was lost stays untold.
    const QList<QByteArray> lineas = f.readAll().split('\n');
    Marca m;
    m.cuando = QDateTime::fromString(QString::fromLatin1(lineas.value(0)), Qt::ISODateWithMs);
    m.sal = QByteArray::fromHex(lineas.value(1));
    m.cuadros = lineas.value(2).toInt();
    if (m.sal.size() != 8 || m.cuadros <= 0)
        m.sal.clear();
    return m;
}

QByteArray salDelLog(const QString& base)
{
    QFile log(base + QStringLiteral("-wal"));
    if (!log.open(QIODevice::ReadOnly) || !log.seek(16))
        return {};
    const QByteArray sal = log.read(8);
    return sal.size() == 8 ? sal : QByteArray();
}

} // namespace

QString archivoDe(const QString& base)
{
    return base + QStringLiteral("-revisar");
}

bool abierta(const QString& base)
{
    std::lock_guard<std::mutex> cierre(g_cerrojo);
    return ++g_bases[base].abiertas == 1;
}

void cerrada(const QString& base)
{
    std::lock_guard<std::mutex> cierre(g_cerrojo);
    const auto e = g_bases.find(base);
    if (e != g_bases.end() && --e->abiertas <= 0 && !e->marca)
        g_bases.erase(e);
}

void marcar(const QString& base, const Marca& marca)
{
    {
        std::lock_guard<std::mutex> cierre(g_cerrojo);
        Estado& e = g_bases[base];
        if (e.marca)
            return; // the first failure is where the hole may begin
        e.marca = marca;
        ++g_marcas;
    }
    qWarning().noquote() << QStringLiteral("El disco de la base de datos %1 falló al asentar su registro: no se "
                                           "escribe más en ella hasta que se abra de nuevo")
                                .arg(base);
    // Flushed as well, the disk permitting: a failing disk may lose it, and then only the program
    // that saw the failure knows of it until it ends.
    QFile f(archivoDe(base));
    if (!f.exists() && f.open(QIODevice::WriteOnly) && f.write(enTexto(marca)) > 0)
        f.flush();
    if (f.isOpen()) {
        ::fsync(f.handle());
        f.close();
    }
}

bool marcada(const QString& base)
{
    if (g_marcas.load() == 0)
        return false;
    std::lock_guard<std::mutex> cierre(g_cerrojo);
    const auto e = g_bases.constFind(base);
    return e != g_bases.constEnd() && e->marca.has_value();
}

QString revisar(sqlite3* conexion, const QString& base)
{
    std::optional<Marca> marca;
    {
        std::lock_guard<std::mutex> cierre(g_cerrojo);
        marca = g_bases.value(base).marca;
    }
    if (!marca)
        marca = leerArchivo(base);
    if (!marca)
        return {};
    sqlite3_stmt* s = nullptr;
    QString resultado;
    if (sqlite3_prepare_v2(conexion, "PRAGMA integrity_check", -1, &s, nullptr) == SQLITE_OK)
        while (sqlite3_step(s) == SQLITE_ROW)
            resultado += QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(s, 0))) + '\n';
    const int rc = sqlite3_finalize(s);
    if (rc != SQLITE_OK || resultado.trimmed() != QLatin1String("ok")) {
        qWarning().noquote() << QStringLiteral("La revisión de %1 tras el fallo del disco encontró: %2")
                                    .arg(base, rc != SQLITE_OK ? QString::fromUtf8(sqlite3_errmsg(conexion))
                                                               : resultado.trimmed());
        throw DatabaseError(SQLITE_CORRUPT, MensajesBD::danada(base), QStringLiteral("PRAGMA integrity_check"));
    }
    // The recovery kept the log's frames up to the first one the disk did not hold: fewer than the
    // failed commit left in the same log are the commits lost, that one and every later one. What
    // it kept is copied into the file now and the file flushed: pages the kernel holds but failed
    // to write reach the disk through it, and a disk that still fails keeps the mark.
    int cuadros = -1;
    int copiados = -1;
    const QByteArray sal = salDelLog(base);
    const int copia = sqlite3_wal_checkpoint_v2(conexion, "main", SQLITE_CHECKPOINT_FULL, &cuadros, &copiados);
    if ((copia & 0xff) == SQLITE_IOERR || (copia & 0xff) == SQLITE_FULL)
        throw DatabaseError::sinDisco(copia, MensajesBD::sinDisco(), QStringLiteral("PRAGMA wal_checkpoint"));
    const bool perdido = !marca->sal.isEmpty() && sal == marca->sal && cuadros >= 0 && cuadros < marca->cuadros;
    {
        std::lock_guard<std::mutex> cierre(g_cerrojo);
        if (g_bases[base].marca) {
            g_bases[base].marca.reset();
            --g_marcas;
        }
    }
    QFile::remove(archivoDe(base));
    if (!perdido)
        return {};
    const QString texto = MensajesBD::perdidoTrasFallo(marca->cuando);
    qWarning().noquote() << base + QStringLiteral(": ") + texto;
    return texto;
}

} // namespace FalloDisco
