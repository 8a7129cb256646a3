/*
 * Computes the amounts of a purchase invoice from grid cells held as text. An edited line enters
 * through LineaDesdeBase or LineaDesdeTotal, depending on which amount is given, and comes back as
 * formatted cells. CalcularTotales then gathers the rows into tax groups, withholdings and a net
 * amount, and filasResumen turns those groups into summary rows. Inside a line, a formatted amount
 * is read back before it is used further, so the figures derive from what is shown. The settings
 * FacturacionDecimales and Regimen also shape the results.
 */
#include "purchases/CalculoFacturaCompra.h"

#include "foundation/base/NumeroTexto.h"
#include "foundation/base/Reparto.h"
#include "parties/DatosTercero.h"
#include "settings/VariablesGlobales.h"

#include <QStringList>
#include <cmath>

namespace
{

// The setting is consulted at each call, so a change applies from the next calculation.
// formatoMoneda does not follow it and uses two decimals throughout.
int decimalesMonto()
{
    return FacturacionDecimales ? 2 : 0;
}

} // namespace

// A text that cannot be read counts as 0, so callers need no error path for empty or half-typed
// cells.
double CalculoFacturaCompra::leerNumero(const QString& texto)
{
    bool ok = false;
    const double n = NumeroTexto::leer(texto, &ok);
    return ok ? n : 0.0;
}

// "19%" and "19" both give 19, a percentage and not a fraction. The same cell may hold a fixed tax
// amount; the porcentaje flag of the functions below decides how the number is applied.
double CalculoFacturaCompra::leerTasa(const QString& vrImp)
{
    QString t = vrImp.trimmed();
    if (t.endsWith(QLatin1Char('%')))
        t.chop(1);
    return leerNumero(t);
}

// A base of 100000 with r 19 gives 119000 as a percentage, and 100019 as a fixed amount.
double CalculoFacturaCompra::totalDesdeBase(double base, double r, bool porcentaje)
{
    return porcentaje ? base * (100.0 + r) / 100.0 : base + r;
}

// Inverse of totalDesdeBase: 119000 at 19 percent is 119000 * 100 / 119, which is 100000.
double CalculoFacturaCompra::baseDesdeTotal(double total, double r, bool porcentaje)
{
    return porcentaje ? total * 100.0 / (100.0 + r) : total - r;
}

// A quantity of zero gives 0 instead of a division by zero.
double CalculoFacturaCompra::valorUnitario(double base, double cantidad)
{
    return cantidad == 0.0 ? 0.0 : base / cantidad;
}

QString CalculoFacturaCompra::formatoMonto(double valor, int decimales)
{
    return NumeroTexto::escribir(valor, decimales);
}

QString CalculoFacturaCompra::formatoMoneda(double valor)
{
    return QStringLiteral("$ ") + NumeroTexto::escribir(valor, 2);
}

// Total and unit value come from the base as rounded by its formatting, so leerNumero must be able
// to read the "$ " text that formatoMoneda writes. Base 1000 with "19%", "True" and quantity 4
// gives total 1190 and unit value 250. Only the exact text "True" means a percentage; with
// anything else the total would be 1019.
CalculoFacturaCompra::CeldasLinea CalculoFacturaCompra::LineaDesdeBase(const QString& base,
                                                                       const QString& vrImp,
                                                                       const QString& impX,
                                                                       const QString& cantidad)
{
    CeldasLinea c;
    c.base = formatoMoneda(leerNumero(base));
    const double b = leerNumero(c.base);
    c.total = formatoMoneda(totalDesdeBase(b, leerTasa(vrImp), impX == QLatin1String("True")));
    c.valorUnitario = formatoMonto(valorUnitario(b, leerNumero(cantidad)), decimalesMonto());
    return c;
}

// The given total is kept and the base absorbs the rounding. Without decimals, a total of 1000 at
// 19 percent gives 840.34, shown as 840, and a quantity of 2 then gives 420 from that rounded
// base.
CalculoFacturaCompra::CeldasLinea CalculoFacturaCompra::LineaDesdeTotal(const QString& total,
                                                                        const QString& vrImp,
                                                                        const QString& impX,
                                                                        const QString& cantidad)
{
    const int d = decimalesMonto();
    CeldasLinea c;
    c.total = formatoMonto(leerNumero(total), d);
    const double base = baseDesdeTotal(leerNumero(c.total), leerTasa(vrImp), impX == QLatin1String("True"));
    c.base = formatoMonto(base, d);
    c.valorUnitario = formatoMonto(valorUnitario(leerNumero(c.base), leerNumero(cantidad)), d);
    return c;
}

CalculoFacturaCompra::Totales
CalculoFacturaCompra::CalcularTotales(const QList<FilaGrid>& filas, const DatosTercero& proveedor,
                                      double tasaRteFte, const QString& reteFuente, const QString& reteIca,
                                      RetencionesDadas dadas)
{
    Totales t;
    for (const FilaGrid& f : filas) {
        // The first row without a name ends the reading; rows after it are not counted even if
        // they hold amounts.
        if (f.nombre.isEmpty())
            break;
        // An amount cleared after the line was completed counts as 0 until it is entered again.
        const double b = leerNumero(f.base);
        const double total = leerNumero(f.total);
        // Groups keep the order in which their taxes first appear. The pointer leads into the list
        // and a later append may move its elements, so it is looked up anew for each row and not
        // kept.
        GrupoImpuesto* grupo = nullptr;
        for (GrupoImpuesto& g : t.grupos)
            if (g.nombre == f.impuesto)
                grupo = &g;
        if (!grupo) {
            t.grupos.append({f.impuesto, 0.0, 0.0});
            grupo = &t.grupos.last();
        }
        grupo->base += b;
        // The tax is the difference between the two cells, not a rate applied again. Rows of 100
        // to 119 and 200 to 238 under one tax give base 300, tax 57 and an invoice sum of 357.
        grupo->impuesto += total - b;
        t.sumaFactura += total;
    }
    for (const GrupoImpuesto& g : t.grupos)
        t.baseTotal += g.base;
    // An invoice without rows still gets one nameless group of zeros, so the summary has at least
    // one row.
    if (t.grupos.isEmpty())
        t.grupos.append({QString(), 0.0, 0.0});

    // Under another regime the typed withholdings are not even read and nothing is proposed.
    t.regimenComun = Regimen.toUpper() == QLatin1String("COMUN");
    if (t.regimenComun) {
        t.retencionFuente = leerNumero(reteFuente);
        t.retencionIca = leerNumero(reteIca);
        // Only a supplier with a rate gets a proposal, so a typed withholding is never replaced by 0.
        const bool conBase =
            proveedor.regimen.toUpper() == QLatin1String("COMUN") && t.baseTotal >= kBaseMinimaRetencion;
        // tasaRteFte is a fraction while IcaP below is per thousand: on a base of 1000000, a rate
        // of 0.025 proposes 25000 and an IcaP of 10 proposes 10000. The base must reach
        // kBaseMinimaRetencion, that amount included. A withholding marked in dadas keeps the
        // value read above, each of the two on its own.
        if (conBase && tasaRteFte > 0.0 && !dadas.fuente) {
            t.retencionPropuesta = true;
            t.retencionFuente = Reparto::redondear(t.baseTotal * tasaRteFte);
        }
        if (conBase && proveedor.IcaP > 0.0 && !dadas.ica) {
            t.icaPropuesta = true;
            t.retencionIca = Reparto::redondear(t.baseTotal * proveedor.IcaP / 1000.0);
        }
    }
    t.neto = t.sumaFactura - t.retencionFuente - t.retencionIca;
    const int d = decimalesMonto();
    // Sangre is applied as a fraction and only to the text: with 0.004 and a net of 100000 the
    // label shows 0.4 percent and the amount 99600, while t.neto stays at 100000.
    if (proveedor.Sangre != 0.0) {
        t.textoTotal = QStringLiteral("CREE ") + NumeroTexto::escribirSimple(proveedor.Sangre * 100.0) +
                       QStringLiteral("%\r\n") + formatoMonto(t.neto * (1.0 - proveedor.Sangre), d);
    } else {
        t.textoTotal = formatoMonto(t.neto, d);
    }
    return t;
}

QStringList CalculoFacturaCompra::filasResumen(const Totales& totales)
{
    const int d = decimalesMonto();
    QStringList filas;
    // Each row is tab-separated: name, base, tax. The three texts go into one arg call, which
    // fills all the places in a single pass, so a percent sign followed by a digit inside a tax
    // name is not taken for a place.
    for (const GrupoImpuesto& g : totales.grupos)
        filas << QStringLiteral("Total %1\t%2\t%3")
                     .arg(g.nombre, formatoMonto(g.base, d), formatoMonto(g.impuesto, d));
    return filas;
}
