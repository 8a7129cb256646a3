#pragma once

#include "foundation/base/Utilidades.h"

#include <QDate>
#include <QString>

// The dates of the closed-day queries: CONGEN keeps the business date as "yyyy-MM-dd" text.
namespace RangoHistoria
{

inline QString guardada(const QDate& fecha)
{
    return fecha.toString(QStringLiteral("yyyy-MM-dd"));
}

// The range in stored form, written back to the caller; an empty or unreadable last date is the
// first.
inline void normalizar(QString& fechaInicial, QString& fechaFinal)
{
    fechaInicial = Utilidades::FechaSql(fechaInicial);
    const QString final = Utilidades::FechaSql(fechaFinal);
    fechaFinal = final.isEmpty() ? fechaInicial : final;
}

} // namespace RangoHistoria
