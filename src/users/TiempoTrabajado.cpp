/*
 * Turns two clock texts into whole minutes and formats them as hours and minutes; texto leaves the
 * arithmetic to minutos and turns its -1 into an empty text.
 */
#include "users/TiempoTrabajado.h"

#include <QTime>

namespace
{

QTime leerHora(const QString& texto)
{
    const QString t = texto.trimmed();
    QTime hora = QTime::fromString(t, QStringLiteral("H:mm:ss"));
    if (!hora.isValid())
        hora = QTime::fromString(t, QStringLiteral("H:mm"));
    return hora;
}

} // namespace

namespace TiempoTrabajado {

int minutos(const QString& entrada, const QString& salida)
{
    const QTime desde = leerHora(entrada);
    const QTime hasta = leerHora(salida);
    if (!desde.isValid() || !hasta.isValid())
        return -1;
    int segundos = desde.secsTo(hasta);
    // From 22:00 to 06:30 secsTo gives -55800; adding 86400 leaves 30600, which is 510 minutes.
    // Equal times give 0, not a full day.
    if (segundos < 0)
        segundos += 24 * 60 * 60;
    return segundos / 60;
}

QString texto(const QString& entrada, const QString& salida, bool dosDigitos)
{
    const int m = minutos(entrada, salida);
    if (m < 0)
        return QString();
    return QStringLiteral("%1:%2")
        .arg(m / 60, dosDigitos ? 2 : 1, 10, QLatin1Char('0'))
        .arg(m % 60, 2, 10, QLatin1Char('0'));
}

} // namespace TiempoTrabajado
