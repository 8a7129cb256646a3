#include "foundation/base/Reloj.h"

#include <QFileInfo>

namespace {
QDateTime g_fijo;
}

namespace Reloj {
QDateTime ahora()
{
    return g_fijo.isValid() ? g_fijo : QDateTime::currentDateTime();
}

QDate hoy()
{
    return ahora().date();
}

void fijar(const QDateTime& momento)
{
    g_fijo = momento;
}

void leerZonaUnaVez()
{
#if defined(__GLIBC__)
    // Named as the file the library would read anyway, the zone is the same one, read once.
    const QString zona = QStringLiteral("/etc/localtime");
    if (!qEnvironmentVariableIsSet("TZ") && QFileInfo::exists(zona))
        qputenv("TZ", QByteArray(":") + zona.toUtf8());
#endif
}
} // namespace Reloj
