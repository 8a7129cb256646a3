/*
 * Reads discount windows from text, tests whether an hour falls within them, and trims discount
 * amounts.
 */
#include "orders/VentanaHoraria.h"

#include <QStringList>
#include <cmath>

QTime VentanaHoraria::leerHora(const QString& texto)
{
    const QString t = texto.trimmed();
    if (t.isEmpty())
        return {};
    const QStringList partes = t.split(QLatin1Char(':'));
    if (partes.size() > 3)
        return {};
    // Parts left out stay 0, so "9" is 09:00:00 and a window ending at "17" excludes 17:00:01.
    int valores[3] = {0, 0, 0};
    for (int i = 0; i < partes.size(); ++i) {
        bool ok = false;
        valores[i] = partes[i].toInt(&ok);
        if (!ok || partes[i].isEmpty() || partes[i].size() > 2)
            return {};
    }
    return QTime(valores[0], valores[1], valores[2]); // invalid when out of range
}

VentanaHoraria VentanaHoraria::deTexto(const QString& texto)
{
    const int sep = texto.indexOf(QStringLiteral("**"));
    if (sep < 0)
        return {};
    return VentanaHoraria(leerHora(texto.left(sep)), leerHora(texto.mid(sep + 2)));
}

bool VentanaHoraria::contiene(const QString& hora) const
{
    const QTime t = leerHora(hora);
    if (!esValida() || !t.isValid())
        return false;
    if (m_desde <= m_hasta)
        return m_desde <= t && t <= m_hasta;
    // The window crosses midnight, so one side is enough: for 22 to 02, 23:30 passes the first
    // test and 01:15 the second.
    return t >= m_desde || t <= m_hasta;
}

double DescuentoRecortado(double suma, double porcentaje)
{
    const double d = suma * porcentaje / 100.0;
    // Whole hundreds first, then 50 more if the rest reaches it: 1299 splits into 1200 and 99,
    // giving 1250.
    const double cientos = std::trunc(d / 100.0) * 100.0;
    // Half a cent of slack so that a product such as 6,250 × 20 % computed as 1,249.9999… still
    // reaches its 50.
    return d - cientos + 0.005 >= 50.0 ? cientos + 50.0 : cientos;
}
