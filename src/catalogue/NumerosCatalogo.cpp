/*
 * Answers small tax and price questions for the catalogue from the global regime setting, one
 * count query and the shared typed-number rule, keeping no state of its own.
 */
#include "catalogue/NumerosCatalogo.h"

#include "catalogue/RegistroProducto.h"
#include "foundation/db/clsConnAdmin.h"
#include "settings/VariablesGlobales.h"

namespace NumerosCatalogo
{

bool regimenComun()
{
    return Regimen == QLatin1String("Comun");
}

double impuestoIncluido(double monto, double tasa)
{
    // An amount of 119 at 19 gives 119 × 19 ÷ 119 = 19, leaving 100 net; a rate of 0 gives 0.
    return monto * tasa / (100 + tasa);
}

QString rechazoSinImpuesto(const RegistroProducto& producto)
{
    if (!regimenComun())
        return QString();
    // Counts the stored product only when no XX0100 row is named 'Impuesto' followed by its ImpX,
    // so a code that is not stored counts 0 and gives no refusal.
    const Recordset rs = ConexionBD->Query(
        QStringLiteral("SELECT COUNT(*) FROM PRODUCTOS AS P WHERE P.CodigoAB = ? AND NOT EXISTS "
                       "(SELECT 1 FROM XX0100 AS X WHERE X.NOMBRE = 'Impuesto' || P.ImpX)"),
        {producto.CodigoAB});
    if (rs.Eof() || rs.Fields(0).toInt() == 0)
        return QString();
    return QStringLiteral("El producto %1 no se puede vender: su impuesto no existe en la configuración. "
                          "Asígnele un impuesto en la ficha del producto.")
        .arg(producto.NombreProducto.trimmed());
}

NumeroTexto::ValorTecleado precioCelda(const QString& texto)
{
    NumeroTexto::ReglaValor regla;
    regla.admiteCero = true;
    regla.dinero = true;
    return NumeroTexto::leerValor(texto.trimmed().isEmpty() ? QStringLiteral("0") : texto, regla);
}

} // namespace NumerosCatalogo
