#include "orders/ImpuestoFacturas.h"

#include "foundation/base/Reparto.h"

#include <cmath>

namespace ImpuestoFacturas
{

double deTasa(double impuestoLineas)
{
    return Reparto::redondearDinero(impuestoLineas);
}

QString deTasaEnSql(const QString& impuestoLineas, MotorBD motor)
{
    // Reparto's rounding step by step: the magnitude's units, half and a hair up, cut down to the
    // whole unit, the sign put back. A cast to a whole number cuts towards zero on SQLite (the
    // value cut is positive) but rounds on PostgreSQL, which has the floor instead.
    const QString escala = QString::number(static_cast<int>(std::lround(std::pow(10.0, Reparto::decimalesDinero())))) +
                           QStringLiteral(".0");
    const QString entero = motor == MotorBD::SQLite ? QStringLiteral("CAST(%1 AS INTEGER)") : QStringLiteral("FLOOR(%1)");
    const auto unidades = [&](const QString& magnitud) {
        return entero.arg(magnitud + QStringLiteral(" * ") + escala + QStringLiteral(" + 0.5 + 1e-9"));
    };
    const QString v = QLatin1Char('(') + impuestoLineas + QLatin1Char(')');
    return QStringLiteral("(CASE WHEN %1 < 0 THEN -%2 ELSE %3 END / %4)")
        .arg(v, unidades(QStringLiteral("-") + v), unidades(v), escala);
}

QString clave(const Recordset& rs, const QStringList& claves)
{
    QStringList partes;
    partes.reserve(claves.size());
    for (const QString& c : claves)
        partes << rs.texto(c).trimmed();
    return partes.join(QChar(0x1f));
}

QHash<QString, double> porClave(Recordset rs, const QStringList& claves, const QString& iva)
{
    QHash<QString, double> r;
    for (; !rs.Eof(); rs.MoveNext())
        r[clave(rs, claves)] += deTasa(rs.numero(iva));
    return r;
}

QList<QList<double>> repartirEnPagos(const QList<double>& impuestos, const QList<double>& pagos, int decimales)
{
    QList<QList<double>> partes(pagos.size());
    for (const double iva : impuestos) {
        const QList<double> cuotas = Reparto::repartir(iva, pagos, decimales);
        for (qsizetype k = 0; k < pagos.size(); ++k)
            partes[k] << cuotas[k];
    }
    return partes;
}

} // namespace ImpuestoFacturas
