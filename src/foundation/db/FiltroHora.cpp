/*
 * Builds an SQL condition that keeps the rows of later minutes, with the time passed as a bound
 * value instead of written into the text.
 */
#include "foundation/db/FiltroHora.h"

#include <QTime>

#include <stdexcept>

QString FiltroHora::posteriorA(const QString& hora, QVariantList& valores)
{
    if (hora.trimmed().isEmpty())
        return QString();
    QTime t = QTime::fromString(hora.trimmed(), QStringLiteral("H:mm:ss"));
    if (!t.isValid())
        t = QTime::fromString(hora.trimmed(), QStringLiteral("H:mm"));
    if (!t.isValid())
        throw std::invalid_argument(QStringLiteral("La hora \"%1\" no es válida").arg(hora).toStdString());
    // "21:30:45" is minute 1290, so the next one, 1291, is bound as "21:31:00".
    const int siguiente = t.hour() * 60 + t.minute() + 1;
    if (siguiente >= 24 * 60)
        return QStringLiteral(" AND 1 = 0");
    valores << QTime(siguiente / 60, siguiente % 60).toString(QStringLiteral("HH:mm:ss"));
    return QStringLiteral(" AND Hora >= ?");
}
