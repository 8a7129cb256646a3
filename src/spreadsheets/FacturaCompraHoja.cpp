/*
 * Lays out a supplier invoice with the sheet pieces of FacturaCarta, as a purchase invoice or as a
 * remission depending on the global Regimen. documento walks the lines once, giving each item a
 * row and setting the withholdings aside, then writes the taxes from resumenImpuestos, the total
 * and the closing block. Rows follow one another with a running counter, without the blocks of ten
 * of the sales invoice. The order of the lines matters, because the tax summary compares
 * neighbours only.
 */
#include "spreadsheets/FacturaCompraHoja.h"

#include "foundation/base/NumeroTexto.h"
#include "orders/DatosCuenta.h"
#include "settings/VariablesGlobales.h"
#include "spreadsheets/FacturaCarta.h"

#include <cmath>

namespace
{

using Formato = SheetDocument::Formato;
using H = SheetDocument::Horizontal;

constexpr int A = 1, B = 2, C = 3, D = 4, E = 5, F = 6;

enum class Retencion { Ninguna, Fuente, Ica };

// Withholdings arrive among the ordinary lines and are told apart by their exact name, ignoring
// case; a name with extra words or spaces counts as an item.
Retencion retencion(const LineaCyG& l)
{
    const QString nombre = l.NombreProducto.toUpper();
    if (nombre == QLatin1String("RETENCION FUENTE"))
        return Retencion::Fuente;
    if (nombre == QLatin1String("RETENCION ICA"))
        return Retencion::Ica;
    return Retencion::Ninguna;
}

Formato& formato(SheetDocument& d, int fila, int columna, H h, bool contable = false)
{
    Formato& f = d.celda(fila, columna).formato;
    f.horizontal = h;
    if (contable)
        f.formatoNumero = SheetDocument::formatoContable();
    return f;
}

// The row of one item in the layout of the document's kind.
void item(SheetDocument& d, int fila, const LineaCyG& l, bool compra)
{
    // Signs are dropped, so the row shows positive amounts. A purchase puts quantity, unit value
    // and tax in C, D and E; a remission leaves C empty and puts quantity in D and unit value in
    // E, matching the headings chosen in documento. A total of 30000 for 12 units gives a unit
    // value of 2500.
    const double total = std::fabs(l.Valor);
    const double cantidad = std::fabs(l.Cantidad);
    d.escribir(fila, A, l.CodigoAB);
    formato(d, fila, A, H::Izquierda);
    d.escribir(fila, B, l.NombreProducto);
    Formato& nombre = formato(d, fila, B, H::Izquierda);
    nombre.vertical = SheetDocument::Vertical::Centro;
    nombre.ajustar = compra;
    // A line without quantity has no unit value: its cell stays empty.
    const int columnaUnitario = compra ? D : E;
    if (cantidad != 0)
        d.escribir(fila, columnaUnitario, total / cantidad);
    formato(d, fila, columnaUnitario, H::Centro, true);
    if (compra) {
        d.escribir(fila, C, NumeroTexto::escribirSimple(cantidad));
        formato(d, fila, C, H::Centro, true);
        d.escribir(fila, E, l.NombreImpuesto);
        formato(d, fila, E, H::Centro);
    } else {
        d.escribir(fila, D, cantidad);
        formato(d, fila, D, H::Centro, true);
    }
    d.escribir(fila, F, total);
    formato(d, fila, F, H::Derecha, true);
}

// One summary per run of lines of the same tax type; the lines come ordered by it.
QList<ImpuestoCuenta> resumenImpuestos(const QList<LineaCyG>& lineas)
{
    // Seeded with the first line's tax type, so the list is never empty and last() and first()
    // have an element even without lines.
    QList<ImpuestoCuenta> resumen{ImpuestoCuenta{lineas.value(0).ImpX}};
    for (const LineaCyG& l : lineas) {
        if (retencion(l) != Retencion::Ninguna)
            continue;
        // Only the latest summary is compared: types A, A, B give two summaries, but A, B, A would
        // give three.
        if (l.ImpX != resumen.last().Impuesto)
            resumen.append(ImpuestoCuenta{l.ImpX});
        // Valor includes the tax: 11900 with a base of 10000 adds 1900 of tax.
        resumen.last().Valor += l.Valor - l.Base;
        resumen.last().Base += l.Base;
    }
    return resumen;
}

} // namespace

bool FacturaCompraHoja::esCompra()
{
    // The file name and the sheet both take the kind from here, which keeps them in agreement.
    return Regimen.toUpper() == QLatin1String("COMUN");
}

QString FacturaCompraHoja::prefijoArchivo()
{
    return esCompra() ? QStringLiteral("Factura de compra ") : QStringLiteral("Remision ");
}

SheetDocument FacturaCompraHoja::documento(const QList<LineaCyG>& lineas, const DatosTercero& proveedor)
{
    const bool compra = esCompra();
    SheetDocument d = FacturaCarta::hoja();

    FacturaCarta::encabezado(d, compra ? QStringLiteral("FACTURA DE COMPRA") : QStringLiteral("REMISION"),
                             lineas.value(0).IdFactura);
    const bool conProveedor = !proveedor.nombre.isEmpty();
    if (conProveedor)
        FacturaCarta::bloqueTercero(d, proveedor, proveedor.nombre);
    // Row 10 leaves room for the party block in rows 7 and 8; these are the rows
    // FacturaCarta::filaTitulos gives.
    const int h = conProveedor ? 10 : 7;
    d.pagina.filasTitulo = h;
    FacturaCarta::titulos(d, h,
                          compra
                              ? QStringList{QStringLiteral("COD. REF"), QStringLiteral("DESCRIPCIÓN"),
                                            QStringLiteral("CANTIDAD"), QStringLiteral("VLR. UNITARIO"),
                                            QStringLiteral("IMPUESTO"), QStringLiteral("TOTAL")}
                              : QStringList{QStringLiteral("COD. REF"), QStringLiteral("DESCRIPCIÓN"),
                                            QString(), QStringLiteral("CANTIDAD"),
                                            QStringLiteral("VLR. UNITARIO"), QStringLiteral("VALOR TOTAL")});

    int fila = h + 1;
    double totalItems = 0, fuente = 0, ica = 0;
    for (const LineaCyG& l : lineas) {
        switch (retencion(l)) {
        case Retencion::Fuente:
            // A withholding takes no item row. Each kind keeps one amount, with its sign as read,
            // so a second line of the same kind replaces the first.
            fuente = l.Valor;
            break;
        case Retencion::Ica:
            ica = l.Valor;
            break;
        case Retencion::Ninguna:
            item(d, fila++, l, compra);
            totalItems += std::fabs(l.Valor);
            break;
        }
    }

    fila += 1; // one empty row under the items
    // With headings in row 10 and 3 items in rows 11 to 13, row 14 stays empty and this line tops
    // row 15, the first of the totals.
    d.formatear(fila, A, F, [](Formato& f) { f.arriba = SheetDocument::Borde::Continuo; });
    const QList<ImpuestoCuenta> impuestos = resumenImpuestos(lineas);
    if (compra && proveedor.regimen.toUpper() == QLatin1String("COMUN") &&
        !impuestos.first().Impuesto.isEmpty()) {
        for (const ImpuestoCuenta& i : impuestos) {
            FacturaCarta::renglonTotal(d, fila++, QStringLiteral("Base ") + i.Impuesto, i.Base);
            FacturaCarta::renglonTotal(d, fila++, i.Impuesto, i.Valor);
        }
        if (ica != 0)
            FacturaCarta::renglonTotal(d, fila++, QStringLiteral("Rte. ICA"), -ica);
        if (fuente != 0)
            FacturaCarta::renglonTotal(d, fila++, QStringLiteral("Rte. Fuente"), -fuente);
    }
    // The withholdings are taken off whether or not their rows are shown.
    FacturaCarta::renglonTotal(d, fila, QStringLiteral("TOTAL "), totalItems - ica - fuente, true);
    // Writing the total did not advance fila, so cierre receives the total's own row, as it
    // expects.
    if (compra)
        FacturaCarta::cierre(d, fila, PieFactura, true);
    else
        FacturaCarta::cierre(d, fila, QStringLiteral("MERCANCIA EN CONSIGNACIÓN"), false);
    return d;
}
