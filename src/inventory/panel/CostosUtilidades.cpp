/*
 * Works out the opening date range and turns the cost tables of DAO_Rvent into display texts. Both
 * table functions write their dates as SQL text, run their query and pass the result through
 * comoTextos, which picks the format by column name.
 */
#include "inventory/panel/CostosUtilidades.h"

#include "cash_counts/DAO_Rvent.h"
#include "foundation/base/NumeroTexto.h"
#include "foundation/base/Utilidades.h"

namespace CostosUtilidades
{

namespace
{

// Numbers stay numbers in the readers; here they become the texts of the grid.
Recordset comoTextos(const Recordset& rs)
{
    Recordset r;
    r.abrir(rs.columnas());
    for (const QVariantList& f : rs.filas()) {
        QVariantList fila;
        for (int c = 0; c < f.size(); ++c) {
            const QString columna = rs.FieldName(c);
            // The first column and null cells pass through unformatted, so a null does not show up
            // as an amount of 0.
            if (c == 0 || f[c].isNull())
                fila << f[c];
            else if (columna == QLatin1String("Cantidad"))
                fila << Utilidades::FormatoCantidad(f[c]);
            else if (columna.startsWith(QLatin1Char('%')))
                fila << NumeroTexto::escribir(f[c].toDouble(), 2, true);
            else
                fila << Utilidades::FormatoMoneda(f[c]);
        }
        r.agregarFila(fila);
    }
    return r;
}

QString texto(const QDate& fecha)
{
    return Utilidades::FechaSql(fecha);
}

} // namespace

QPair<QDate, QDate> rangoInicial(const QDate& negocio)
{
    // Any day in March gives 1 March and 1 April; addMonths carries December into January of the
    // next year.
    const QDate inicio(negocio.year(), negocio.month(), 1);
    return {inicio, inicio.addMonths(1)};
}

Recordset costoEstimado(const QDate& desde, const QDate& hasta)
{
    return comoTextos(DAO_Rvent().TablaCostoUtilidadEstiado(texto(desde), texto(hasta)));
}

Recordset costoCalculado(const QDate& desde, const QDate& hasta)
{
    return comoTextos(DAO_Rvent().TablaCostoUtilidad(texto(desde), texto(hasta), true));
}

} // namespace CostosUtilidades
