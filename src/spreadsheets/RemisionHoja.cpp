/*
 * Lays out a goods remission or reception as a sheet of five columns, with the establishment, the
 * other party, one row per line and two places to sign. documento runs the pieces from top to
 * bottom. The party block varies in height, and filaTitulos picks the heading row to suit what
 * bloqueTercero writes, so the two must change together. Both look up the chosen branch through
 * sucursalElegida.
 */
#include "spreadsheets/RemisionHoja.h"

#include "foundation/base/NumeroTexto.h"
#include "settings/VariablesGlobales.h"

#include <cmath>

namespace
{

using Formato = SheetDocument::Formato;
using H = SheetDocument::Horizontal;

constexpr int A = 1, B = 2, C = 3, D = 4, E = 5;
const QString kFirma(36, QLatin1Char('_'));

// The pointer refers into t.Sucursales and lasts no longer than that list. It is null when no
// branch carries the selected id, a case both callers handle.
const DatosSucursal* sucursalElegida(const DatosTercero& t)
{
    for (const DatosSucursal& s : t.Sucursales)
        if (s.idSyA == t.IdSyASeleccionado)
            return &s;
    return nullptr;
}

// The date and the receipt number are taken from the first line alone; without lines, documento
// passes a default record.
void encabezado(SheetDocument& d, const QString& numero, const MovimientoInventario& primera, bool recepcion)
{
    Formato& titulo = d.celda(1, B).formato;
    titulo.puntos = 14;
    titulo.negrita = true;
    titulo.horizontal = H::Centro;
    d.escribir(1, B,
               recepcion ? QStringLiteral("RECEPCION DE INSUMOS Y/O PRODUCTOS")
                         : QStringLiteral("REMISION DE INSUMOS Y/O PRODUCTOS"));
    d.escribir(3, A, NombreEstablecimiento.toUpper());
    d.escribir(4, A, (QStringLiteral("NIT: ") + NumeroIdentificacion).toUpper());
    d.escribir(5, A, Direccion.toUpper());
    d.escribir(6, A, (QStringLiteral("Telefono: ") + Telefono1).toUpper());
    d.escribir(3, C, (QStringLiteral("Fecha: ") + primera.Fecha).toUpper());
    d.escribir(4, C, (QStringLiteral("Remision #: ") + numero).toUpper());
    if (recepcion)
        d.escribir(5, C, (QStringLiteral("Recibo De Mercancia #: ") + primera.NumeroRR).toUpper());
}

void bloqueTercero(SheetDocument& d, const DatosTercero& t)
{
    const auto escribir = [&](int fila, int columna, const QString& texto) {
        d.escribir(fila, columna, texto.toUpper());
    };
    if (t.idTercero == 0)
        return;
    const QString documento = QStringLiteral("Nit/Cedula: ") + t.IdDocumento;
    // Without a branch the party's own data fill rows 8 to 10. With one, the branch's name,
    // address and telephone go into rows 8 and 9, and no client number is shown.
    if (t.IdSyASeleccionado.isEmpty()) {
        escribir(8, A, t.nombre);
        escribir(8, C, documento);
        escribir(9, A, QStringLiteral("Dirección: ") + t.Direccion);
        escribir(9, C, QStringLiteral("Cliente: ") + QString::number(t.idTercero));
        escribir(10, C, QStringLiteral("Telefono: ") + t.Telefono1);
        return;
    }
    const DatosSucursal* sede = sucursalElegida(t);
    // A selected id that matches no branch writes nothing, and filaTitulos has a separate row for
    // that case.
    if (!sede)
        return;
    escribir(8, A, t.nombre + QStringLiteral(" - ") + sede->nombre);
    escribir(8, C, documento);
    escribir(9, A, QStringLiteral("Dirección: ") + sede->Direccion);
    escribir(9, C, QStringLiteral("Telefono: ") + sede->Telefono);
}

void titulos(SheetDocument& d, int h)
{
    const QStringList textos{QStringLiteral("COD. REF"), QStringLiteral("DESCRIPCIÓN"),
                             QStringLiteral("CANTIDAD"), QStringLiteral("UNIDAD"), QStringLiteral("STANDAR")};
    // Runs parallel to textos: both are read at c - 1, so a new column needs an entry in each.
    const H alineacion[] = {H::Izquierda, H::Centro, H::Centro, H::Derecha, H::Derecha};
    d.formatear(h, A, E, [](Formato& f) {
        f.fuente = QStringLiteral("Calibri");
        f.negrita = true;
        f.cursiva = true;
        f.arriba = SheetDocument::Borde::Doble;
        f.abajo = SheetDocument::Borde::Doble;
    });
    for (int c = A; c <= E; ++c) {
        d.escribir(h, c, textos[c - 1]);
        d.celda(h, c).formato.horizontal = alineacion[c - 1];
    }
    d.setAnchoColumna(A, 8);
    d.setAnchoColumna(B, 35);
    d.setAnchoColumna(C, 10);
    d.setAnchoColumna(D, 10);
}

// The standard as shown: a number times the line's quantity, any other text as it is.
QVariant estandar(const QString& texto, double cantidad)
{
    // A standard of 2 on a line of 3 units gives 6, while an empty text, words and values that are
    // not finite come back unchanged.
    bool numero = false;
    const double valor = NumeroTexto::leer(texto.trimmed(), &numero);
    if (numero && !texto.trimmed().isEmpty() && std::isfinite(valor))
        return valor * cantidad;
    return texto;
}

void item(SheetDocument& d, int fila, const MovimientoInventario& l, const QString& standar)
{
    d.escribir(fila, A, static_cast<double>(l.Codigo));
    d.celda(fila, A).formato.horizontal = H::Izquierda;
    d.escribir(fila, B, l.Nombre);
    Formato& nombre = d.celda(fila, B).formato;
    nombre.horizontal = H::Izquierda;
    nombre.vertical = SheetDocument::Vertical::Centro;
    nombre.ajustar = true;
    d.escribir(fila, C, NumeroTexto::escribirSimple(std::fabs(l.Cantidad)));
    d.celda(fila, C).formato.horizontal = H::Centro;
    d.escribir(fila, D, l.Unidad);
    d.celda(fila, D).formato.horizontal = H::Derecha;
    // The standard is scaled by the same unsigned quantity that column C shows.
    d.escribir(fila, E, estandar(standar, std::fabs(l.Cantidad)));
}

} // namespace

int RemisionHoja::filaTitulos(const DatosTercero& t)
{
    // The headings go to row 8 without a party, to 12 below the three rows of a party without a
    // branch, to 11 below the two rows of a branch, and to 10 when the selected branch is not
    // found.
    if (t.idTercero == 0)
        return 8;
    if (t.IdSyASeleccionado.isEmpty())
        return 12;
    return sucursalElegida(t) ? 11 : 10;
}

SheetDocument RemisionHoja::documento(const QString& numero, const QList<MovimientoInventario>& lineas,
                                      const QStringList& estandares, const DatosTercero& tercero,
                                      bool recepcion)
{
    SheetDocument d;
    d.formatoBase.puntos = 9;
    // Portrait letter with margins of 0.7, 0.75 and 0.3 inches: the page's defaults.
    d.pagina.encabezadoDerecho = QStringLiteral("Pagina &P/&#");

    encabezado(d, numero, lineas.value(0), recepcion);
    bloqueTercero(d, tercero);
    const int h = filaTitulos(tercero);
    d.pagina.filasTitulo = h;
    titulos(d, h);
    int fila = h + 1;
    // value(i) gives an empty standard if that list is shorter than the lines, so the item is
    // still written.
    for (int i = 0; i < lineas.size(); ++i)
        item(d, fila++, lineas[i], estandares.value(i));

    // One empty row, then the double line under it.
    d.formatear(fila, A, E, [](Formato& f) { f.abajo = SheetDocument::Borde::Doble; });
    // fila is now the empty row after the last item: with headings in row 12 and 3 lines it is 16,
    // so the signature lines stand in row 21 and their captions in 22.
    d.escribir(fila + 5, A, kFirma);
    d.escribir(fila + 5, C, kFirma);
    d.escribir(fila + 6, A, QStringLiteral("FIRMA Y SELLO ALMACEN"));
    d.escribir(fila + 6, C, QStringLiteral("ACEPTADA POR"));
    return d;
}
