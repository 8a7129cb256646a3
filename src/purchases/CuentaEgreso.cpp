/*
 * Pure rules on account codes, without state or database access; ConceptosEgreso applies them when
 * a class is chosen, an account picked and a concept saved.
 */
#include "purchases/CuentaEgreso.h"

namespace CuentaEgreso
{

int ClaseCuenta(const QString& tipo, const QString& codigoGuardado)
{
    int clase = 0;
    if (tipo == QLatin1String("ACTIVOS"))
        clase = 1;
    else if (tipo == QLatin1String("GASTOS"))
        clase = 5;
    else if (tipo == QLatin1String("PATRIMONIO"))
        clase = 3;
    else {
        // A stored "519595001" gives class 5.
        const QString c = codigoGuardado.trimmed();
        if (!c.isEmpty() && c.at(0).isDigit())
            clase = c.at(0).digitValue();
    }
    return clase == 0 ? 9 : clase;
}

bool EsSubcuenta(const QString& codigo)
{
    return codigo.trimmed().size() > 5;
}

QString CodigoAGuardar(qint64 cuenta)
{
    // The digits are counted on the number: 519595 becomes 519595001, while 5195950 already has
    // seven and stays.
    const QString texto = QString::number(cuenta);
    // The code is a number: a fresh screen's account 0 is saved as 1.
    return texto.size() < 7 ? QString::number((texto + QStringLiteral("001")).toLongLong()) : texto;
}

} // namespace CuentaEgreso
