#include "orders/ImpuestoFacturas.h"

#include "foundation/base/Reparto.h"

namespace ImpuestoFacturas
{

double deTasa(double impuestoLineas)
{
    return Reparto::redondearDinero(impuestoLineas);
}

QString clave(const QStringList& valores)
{
    QStringList partes;
    partes.reserve(valores.size());
    for (const QString& v : valores)
        partes << v.trimmed();
    return partes.join(QChar(0x1f));
}

QString clave(const Recordset& rs, const QStringList& claves)
{
    QStringList valores;
    valores.reserve(claves.size());
    for (const QString& c : claves)
        valores << rs.texto(c);
    return clave(valores);
}

QHash<QString, double> porClave(Recordset rs, const QStringList& claves, const QString& iva)
{
    QHash<QString, double> r;
    for (; !rs.Eof(); rs.MoveNext())
        r[clave(rs, claves)] += deTasa(rs.numero(iva));
    return r;
}

} // namespace ImpuestoFacturas
