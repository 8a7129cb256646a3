/*
 * Turns a date into the two voucher numbers, one with slashes between its parts and one without.
 */
#include "accounting/NumeroComprobante.h"

namespace NumeroComprobante
{

QString diario(const QDate& fechaNegocio)
{
    return QStringLiteral("Aut") + fechaNegocio.toString(QStringLiteral("dd/MM/yyyy"));
}

QString automatico(const QDate& fecha)
{
    return QStringLiteral("Aut") + fecha.toString(QStringLiteral("ddMMyyyy"));
}

} // namespace NumeroComprobante
