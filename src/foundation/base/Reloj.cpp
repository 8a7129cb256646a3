#include "foundation/base/Reloj.h"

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
} // namespace Reloj
