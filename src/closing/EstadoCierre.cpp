/*
 * Derives the voucher number from the business date once, at construction, so the close's steps
 * share one value; progress percentages are clamped to 0..100 before the callback sees them.
 */
#include "closing/EstadoCierre.h"

#include "accounting/NumeroComprobante.h"

#include <algorithm>

EstadoCierre::EstadoCierre(const QDate& fechaNegocio, const QString& usuario, bool cierreFinal)
    : FechaNegocio(fechaNegocio), Usuario(usuario), Final(cierreFinal),
      NumeroComp(NumeroComprobante::diario(fechaNegocio))
{
}

QString EstadoCierre::fechaTexto() const
{
    return FechaNegocio.toString(QStringLiteral("dd/MM/yyyy"));
}

void EstadoCierre::AvanzarProgreso(int porcentaje) const
{
    if (Progreso)
        Progreso(std::clamp(porcentaje, 0, 100));
}
