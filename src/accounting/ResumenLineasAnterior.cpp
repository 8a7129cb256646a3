/*
 * Folds the rows in one pass, comparing each with the first row of the open group. The two lambdas
 * share that group's state through captured locals: `empezar` resets it and `terminar` writes it
 * out as a row. The section's total is summed apart from the raw rows, so grouping cannot change
 * it, and an empty section still yields its total row.
 */
#include "accounting/ResumenLineasAnterior.h"

#include "foundation/base/Reparto.h"

#include "reports/FormatosReporte.h"

#include <cmath>

namespace
{

// A quantity as plain text: the decimal comma, no grouping, only the decimals it has.
QString cantidadTexto(double cantidad)
{
    // Fifteen significant digits drop the binary noise of a sum: 0.1 + 0.2 gives "0,3", not
    // "0,30000000000000004".
    return QString::number(cantidad, 'g', 15).replace(QLatin1Char('.'), QLatin1Char(','));
}

} // namespace

ResumenSeccion ResumenLineasAnterior(const QList<FilaSeccion>& filas, const QString& titulo,
                                     const QString& etiquetaTotal, double numeroLinea,
                                     const std::function<bool(const QString& nombre)>& esInsumo)
{
    ResumenSeccion r;
    r.numeroLinea = numeroLinea;

    // The group being summed.
    const FilaSeccion* primera = nullptr;
    double cantidad = 0;
    double valor = 0;
    QString codigoC;
    bool conCuenta = false;

    // The section's first group keeps its row's account whatever its concept or ingredient check.
    auto empezar = [&](const FilaSeccion& f, bool laPrimera) {
        primera = &f;
        cantidad = f.cantidad;
        valor = f.valor;
        codigoC = laPrimera ? f.codigoC : QString();
        conCuenta = false;
        // Leaving here keeps `codigoC` as set above, empty for a later group, and `conCuenta`
        // false. An empty `esInsumo` means no row counts as an ingredient.
        if (esInsumo && esInsumo(f.nombreProducto)) {
            r.terceroLinea = f.tercero;
            return;
        }
        if (f.concepto != QLatin1String("Ventas"))
            codigoC = f.codigoC;
        conCuenta = f.concepto == QLatin1String("Compras y Gastos") && f.codigoC.trimmed().size() == 9;
    };
    auto terminar = [&] {
        // Rounding at each addition can differ from rounding the sum: two groups of 10.5 give 11,
        // then 21.5, which becomes 22, not 21.
        if (conCuenta)
            r.comprasConCuenta = static_cast<qint32>(Reparto::redondear(double(r.comprasConCuenta) + valor));
        r.filas.append({{primera->concepto, primera->nombreProducto, cantidadTexto(cantidad),
                         FormatoReporte::M3(valor), primera->codigoAB, codigoC, QString()},
                        true});
        r.numeroLinea += 1;
    };

    if (!filas.isEmpty()) {
        r.terceroLinea = filas.first().tercero;
        empezar(filas.first(), true);
        for (qsizetype i = 1; i < filas.size(); ++i) {
            const FilaSeccion& f = filas[i];
            if (f.concepto != primera->concepto || f.nombreProducto != primera->nombreProducto) {
                // Closing comes first, since `empezar` overwrites the sums and `primera` that
                // `terminar` reads.
                terminar();
                empezar(f, false);
            } else {
                cantidad += f.cantidad;
                valor += f.valor;
            }
        }
        // The last group has no following row to close it.
        terminar();
    }
    for (const FilaSeccion& f : filas)
        r.totalSeccion += f.valor;

    r.filas.append(
        {{titulo, etiquetaTotal, QString(), FormatoReporte::M3(r.totalSeccion), QString(),
          titulo == QLatin1String("Compras y Gastos Diario") ? QStringLiteral("620501001") : QString(),
          titulo == QLatin1String("Venta Diaria") ? QStringLiteral("414015001") : QString()},
         false});
    r.numeroLinea += 1;
    return r;
}
