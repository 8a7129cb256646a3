/*
 * Builds a sales invoice in memory as a SheetDocument. documento drives the work: it takes the
 * sheet from hoja, writes the header and customer, then the items, the totals and the closing
 * block. Rows are computed from the number of lines and from whether there is a customer block, so
 * items and the fila functions must be given the same two facts. Later steps write over cells and
 * row heights set by earlier ones, which fixes their order. FacturaCompraHoja reuses the header,
 * party, heading, totals-row and closing functions.
 */
#include "spreadsheets/FacturaCarta.h"

#include "foundation/base/NumeroTexto.h"
#include "foundation/base/Utilidades.h"
#include "settings/VariablesGlobales.h"

#include <cmath>

namespace
{

using Formato = SheetDocument::Formato;
using H = SheetDocument::Horizontal;

constexpr int A = 1, B = 2, C = 3, D = 4, E = 5, F = 6;
constexpr double kAltoItem = 25.5;
constexpr double kAltoTotales = 12.5;
const QString kFirma(36, QLatin1Char('_'));

void alinear(SheetDocument& d, int fila, int columna, H h)
{
    d.celda(fila, columna).formato.horizontal = h;
}

void items(SheetDocument& d, const DatosCuenta& cuenta, bool conCliente)
{
    // Lineas[0] is not printed: positions run from 1 to n. The count is rounded up to whole blocks
    // of ten, so 11 lines format 20 positions; an empty list gives n = -1 and, by integer
    // division, 0 positions.
    const int n = static_cast<int>(cuenta.Lineas.size()) - 1;
    const int posiciones = (n + 9) / 10 * 10;
    for (int p = 1; p <= posiciones; ++p) {
        const int fila = FacturaCarta::filaPosicion(p, conCliente);
        d.setAltoFila(fila, kAltoItem);
        alinear(d, fila, A, H::Izquierda);
        Formato& nombre = d.celda(fila, B).formato;
        nombre.horizontal = H::Izquierda;
        nombre.ajustar = true;
        for (int c : {C, D, F}) {
            Formato& f = d.celda(fila, c).formato;
            f.horizontal = c == F ? H::Derecha : H::Centro;
            f.formatoNumero = SheetDocument::formatoContable();
        }
        alinear(d, fila, E, H::Centro);
        // Unused positions of the last block keep their height and formats but get no text. When
        // the totals start inside that block, totales and cierre overwrite those rows, so items
        // has to run first.
        if (p > n)
            continue;
        const LineaComanda& l = cuenta.Lineas[p];
        d.escribir(fila, A, l.CodigoTexto);
        d.escribir(fila, B, l.NombreProducto);
        d.escribir(fila, C, NumeroTexto::escribirSimple(std::fabs(l.Cantidad)));
        // The order store keeps sold quantities negative: the unit value is a positive amount.
        if (l.Cantidad != 0)
            d.escribir(fila, D, std::fabs(l.Valor) / std::fabs(l.Cantidad));
        d.escribir(fila, E, l.ImpX);
        d.escribir(fila, F, std::fabs(l.Valor));
    }
}

// Writes the totals from row T down; the row of "TOTAL FACTURA".
int totales(SheetDocument& d, const DatosCuenta& cuenta, int t)
{
    d.formatear(t, A, F, [](Formato& f) { f.arriba = SheetDocument::Borde::Continuo; });
    int fila = t;
    // Each call writes the current row and moves on, so fila stays one past the last row written
    // and the function returns fila - 1. With t = 58, a discount, one tax and no withholding, the
    // rows are 58 to 61 and 61 is returned.
    const auto renglon = [&](const QString& etiqueta, double valor, bool negrita = false) {
        FacturaCarta::renglonTotal(d, fila++, etiqueta, valor, negrita);
    };
    if (cuenta.Descuento > 0)
        renglon(QStringLiteral("Descuento en ventas "), -cuenta.Descuento);
    // Only the common regime, written exactly so, itemises its taxes.
    if (Regimen == QLatin1String("Comun") && !cuenta.Impuestos.value(0).Impuesto.isEmpty()) {
        double bases = 0;
        for (const ImpuestoCuenta& i : cuenta.Impuestos) {
            renglon(QStringLiteral("Base ") + i.Impuesto, i.Base);
            renglon(i.Impuesto, i.Valor);
            bases += i.Base;
        }
        // The 0.005 keeps rounding in the sum of doubles from missing the threshold: bases of
        // 803330.996 still count as 803331. The customer's regime is matched in any case, unlike
        // the establishment's above.
        if (cuenta.Cliente.regimen.toUpper() == QLatin1String("COMUN") &&
            bases + 0.005 >= FacturaCarta::kBaseMinimaRetencion)
            renglon(QStringLiteral("Rte. Fuente"), -cuenta.Retencion);
    }
    // The total is printed as the account carries it; the discount and withholding rows are shown
    // but not subtracted here.
    renglon(QStringLiteral("TOTAL FACTURA"), cuenta.Total, true);
    return fila - 1;
}

} // namespace

SheetDocument FacturaCarta::hoja()
{
    SheetDocument d;
    d.formatoBase.puntos = 9;
    d.formatoBase.vertical = SheetDocument::Vertical::Centro;
    d.altoPredeterminado = 12;
    d.imagen = SheetDocument::Imagen{Utilidades::RutaAplicacion() + QStringLiteral("/imagenes/ico.png"), 0, 0,
                                     100, 50};
    d.pagina.encabezadoDerecho = QStringLiteral("Pagina &P/&#");
    return d;
}

void FacturaCarta::encabezado(SheetDocument& d, const QString& documento, const QString& numero)
{
    const auto rango = [&](int fila, const QString& texto) {
        d.formatear(fila, B, D, [](Formato& f) { f.horizontal = H::Centro; });
        d.combinar(fila, B, fila, D);
        d.escribir(fila, B, texto);
        d.celda(fila, B).formato.puntos = 8;
    };
    rango(2, NombreEstablecimiento.toUpper());
    rango(3, (QStringLiteral("NIT: ") + NumeroIdentificacion).toUpper());
    rango(4, Direccion.toUpper());
    rango(5, (QStringLiteral("Telefono: ") + Telefono1 + QStringLiteral(" - ") + Telefono2).toUpper());

    const auto derecha = [&](int fila, const QString& texto, double puntos, bool negrita) {
        d.escribir(fila, F, texto.toUpper());
        Formato& f = d.celda(fila, F).formato;
        f.puntos = puntos;
        f.negrita = negrita;
        f.horizontal = H::Derecha;
    };
    derecha(2, QStringLiteral("Fecha: ") + FechaSistema, 8, false);
    derecha(3, documento, 8, false);
    derecha(4, numero, 10, true);
}

// Fills rows 7 and 8, which are free only when the headings stand in row 10. Callers use the same
// condition for this block and for that row; with headings in row 7 the two would overwrite each
// other.
void FacturaCarta::bloqueTercero(SheetDocument& d, const DatosTercero& t, const QString& nombre)
{
    d.escribir(7, A, nombre.toUpper());
    d.escribir(7, E, (QStringLiteral("Nit/Cedula: ") + t.IdDocumento).toUpper());
    d.escribir(8, A, (QStringLiteral("Dirección: ") + t.Direccion).toUpper());
    d.escribir(8, C, QStringLiteral("CLIENTE: ") + QString::number(t.idTercero));
    d.escribir(8, E, (QStringLiteral("Telefono: ") + t.Telefono1).toUpper());
}

void FacturaCarta::titulos(SheetDocument& d, int h, const QStringList& textos)
{
    // The whole row is centred first and A and F are realigned afterwards; the reverse order would
    // lose their alignment.
    d.formatear(h, A, F, [](Formato& f) {
        f.fuente = QStringLiteral("Calibri");
        f.negrita = true;
        f.arriba = SheetDocument::Borde::Continuo;
        f.abajo = SheetDocument::Borde::Continuo;
        f.horizontal = H::Centro;
    });
    for (int c = A; c <= F; ++c)
        if (!textos.value(c - 1).isEmpty())
            d.escribir(h, c, textos.value(c - 1));
    alinear(d, h, A, H::Izquierda);
    alinear(d, h, F, H::Derecha);
    d.setAnchoColumna(A, 8);
    d.setAnchoColumna(B, 30);
    for (int c = C; c <= F; ++c)
        d.setAnchoColumna(c, 10);
}

void FacturaCarta::renglonTotal(SheetDocument& d, int fila, const QString& etiqueta, double valor,
                                bool negrita)
{
    d.escribir(fila, E, etiqueta);
    d.escribir(fila, F, valor);
    for (int c : {E, F}) {
        Formato& f = d.celda(fila, c).formato;
        f.horizontal = H::Derecha;
        f.negrita = negrita;
        if (c == F)
            f.formatoNumero = SheetDocument::formatoContable();
    }
    d.setAltoFila(fila, kAltoTotales);
}

void FacturaCarta::cierre(SheetDocument& d, int r, const QString& pie, bool pieCombinado)
{
    // Heights are set again because these rows may fall within the last item block, where items
    // made them 25.5 high. For a total in row 61 the signatures go to row 64, their captions to 65
    // and the closing text to 67, reaching 71 when merged.
    for (int f = r + 1; f <= r + 11; ++f)
        d.setAltoFila(f, kAltoTotales);
    d.escribir(r + 3, A, kFirma);
    d.escribir(r + 3, D, kFirma);
    d.escribir(r + 4, A, QStringLiteral("FIRMA Y SELLO DEL EMISOR"));
    d.escribir(r + 4, D, QStringLiteral("ACEPTADA POR"));
    if (pieCombinado) {
        for (int f = r + 6; f <= r + 10; ++f)
            d.formatear(f, A, F, [](Formato& x) {
                x.horizontal = H::Izquierda;
                x.ajustar = true;
            });
        d.combinar(r + 6, A, r + 10, F);
    }
    d.escribir(r + 6, A, pie);
    d.celda(r + 6, A).formato.puntos = 7;
}

int FacturaCarta::filaTitulos(bool conCliente)
{
    return conCliente ? 10 : 7;
}

int FacturaCarta::filaPosicion(int posicion, bool conCliente)
{
    // Block 1 follows the headings. Block 2 starts at row 57, or 53 without a customer, and each
    // later one 50 or 46 rows further on: block 3 with a customer starts at 57 * 2 - 7 = 107, so
    // position 23, its third, lands in row 109.
    const int bloque = (posicion - 1) / 10 + 1;
    const int inicio =
        bloque == 1 ? filaTitulos(conCliente) + 1 : (conCliente ? 57 : 53) * (bloque - 1) - 7 * (bloque - 2);
    return inicio + (posicion - 1) % 10;
}

int FacturaCarta::filaTotales(int n, bool conCliente)
{
    if (n <= 0)
        return filaTitulos(conCliente) + 1;
    // A full last block has no spare rows, so the totals follow its last line: 10 lines with a
    // customer end in row 20 and the totals start in 21.
    if (n % 10 == 0)
        return filaPosicion(n, conCliente) + 1;
    const int m = n % 10;
    const int q = (n - m) / 10;
    const int bloques = q + 1;
    const int base = conCliente ? 57 : 53;
    // More than 5 lines in the last block, or 7 without a customer, push the totals beyond it: 8
    // lines with a customer end in row 18, but the totals start in 57 * 1 - 0 + 1 = 58.
    if (m > (conCliente ? 5 : 7))
        return base * bloques - (conCliente ? 5 : 7) * (bloques - 1) + 1;
    if (n < 10)
        return filaTitulos(conCliente) + 1 + m;
    return base * q + m + 1;
}

SheetDocument FacturaCarta::documento(qint64 numero, const DatosCuenta& cuenta, bool anulada,
                                      const QString& cliente)
{
    SheetDocument d = hoja();
    // Letter and half-letter invoices print alike, on A4.
    d.pagina.papel = QPageSize::A4;
    d.pagina.codigoPapel = 10;

    // The account's own customer name decides whether the block exists; `cliente` is only the text
    // printed in it.
    const bool conCliente = !cuenta.Cliente.nombre.isEmpty();
    const int h = filaTitulos(conCliente);
    d.pagina.filasTitulo = h;
    if (anulada) {
        d.formatear(1, B, D, [](Formato& f) {
            f.horizontal = H::Centro;
            f.negrita = true;
            f.puntos = 10;
        });
        d.combinar(1, B, 1, D);
        d.escribir(1, B, QStringLiteral("FACTURA ANULADA"));
        d.celda(1, B).formato.puntos = 8;
    }
    encabezado(d, NombreFacturaCerrada,
               (FacturaPrefijo.isEmpty() ? QString() : FacturaPrefijo + QLatin1Char('-')) +
                   QString::number(numero));
    if (conCliente)
        bloqueTercero(d, cuenta.Cliente, cliente);
    titulos(d, h,
            {QStringLiteral("COD. REF"), QStringLiteral("DESCRIPCIÓN"), QStringLiteral("CANTIDAD"),
             QStringLiteral("VLR. UNITARIO"), QStringLiteral("IMPUESTO"), QStringLiteral("TOTAL")});
    items(d, cuenta, conCliente);
    // This must be the count that items derives, or the totals could land among the lines. totales
    // returns the row of the total, and cierre counts its own rows from there.
    const int n = static_cast<int>(cuenta.Lineas.size()) - 1;
    cierre(d, totales(d, cuenta, filaTotales(n, conCliente)), PieFactura, true);
    return d;
}
