/*
 * Chooses a field's text by the type the value holds, so Booleans, reals and dates get a fixed
 * form and only the remaining types rely on QVariant's own conversion.
 */
#include "foundation/base/TextoCampo.h"

#include <QDate>
#include <QDateTime>
#include <QLocale>
#include <cmath>

namespace TextoCampo {

QString valor(const QVariant& v)
{
    if (v.isNull() || !v.isValid())
        return QString();
    switch (v.typeId()) {
    case QMetaType::QByteArray:
        return QString();
    case QMetaType::Bool:
        return v.toBool() ? QStringLiteral("Verdadero") : QStringLiteral("Falso");
    case QMetaType::Double:
    case QMetaType::Float: {
        const double d = v.toDouble();
        // Whole numbers are written without decimals or exponent: 3.0 gives "3", while 2.5 gives
        // "2,5". Below 1e15 a double holds every whole number exactly and the cast cannot
        // overflow.
        if (d == std::trunc(d) && std::fabs(d) < 1e15)
            return QString::number(static_cast<qlonglong>(d));
        return QString::number(d, 'g', QLocale::FloatingPointShortest).replace(QLatin1Char('.'), QLatin1Char(','));
    }
    case QMetaType::QDate:
        return v.toDate().toString(QStringLiteral("yyyy-MM-dd"));
    case QMetaType::QDateTime:
        return v.toDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    default:
        return v.toString();
    }
}

} // namespace TextoCampo
