// The body every sales document shares: the item lines, the totals with the tip and tax block, and
// the fiscal footer. The documents choose the printer, print the header and end the document.
#include "printing/imprimir.h"

#include "foundation/base/NumeroTexto.h"
#include "foundation/base/Utilidades.h"
#include "printing/ObjetoImpresora.h"
#include "settings/DAO_XX0100.h"
#include "settings/VariablesGlobales.h"

#include <cmath>

namespace
{
const QString kDocumento = QStringLiteral("Courier 14 CPI");
// Right edge of the amounts: each column tab is this width less the length of the text.
constexpr int kAncho = 40;
// Amount added to the tip for each coupon in CntGroupones.
constexpr qint64 kPropinaCupon = 9000;

QString regla()
{
    return imprimir::Regla(QLatin1Char('='), 35);
}

QString moneda(double monto)
{
    return Utilidades::FormatoMoneda(monto);
}

QString cantidadTexto(double cantidad)
{
    return NumeroTexto::escribirSimple(cantidad);
}

// Where the first part of a name ends in a column of that width (its whole length when it fits).
qsizetype corteDe(const QString& nombre, int ancho)
{
    // Clamped to the length of the name, so a cut equal to that length tells LineasCuenta that
    // nothing is left for a second row.
    const int corte = imprimir::LongitudCorte(nombre, ancho);
    return std::min<qsizetype>(corte, nombre.size());
}
} // namespace

// Aligns the amount to the right: a text of 6 characters starts at tab 34, whatever the label. The
// label has to end before that position.
void imprimir::LineaValor(const QString& etiqueta, double monto)
{
    const QString texto = moneda(monto);
    ObjetoImpresora& objeto = impresora();
    objeto.texto(etiqueta);
    objeto.tab(kAncho - static_cast<int>(texto.size()));
    objeto.texto(texto);
    objeto.finLinea();
}

// Prints the item table in one of three layouts; vale wins over the "Compuesto" setting. The
// header branch also fixes ancho, the width of the name column, and columnaResto, the indent of
// what does not fit, so header and rows must change together.
void imprimir::LineasCuenta(const QList<LineaComanda>& lineas, bool vale)
{
    ObjetoImpresora& objeto = impresora();
    objeto.setNombreFuente(kDocumento);
    objeto.linea(regla());
    const bool compuesto = PresentacionProductosCuenta == QStringLiteral("Compuesto");
    int ancho = 0;
    int columnaResto = 0;
    if (vale) {
        objeto.texto(QStringLiteral("PRODUCTO"));
        objeto.tab(31);
        objeto.texto(QStringLiteral("CANT"));
        objeto.finLinea();
        ancho = 25;
    } else if (!compuesto) {
        objeto.texto(QStringLiteral("CANT"));
        objeto.tab(9);
        objeto.texto(QStringLiteral("PRODUCTO"));
        objeto.tab(35);
        objeto.texto(QStringLiteral("TOTAL"));
        objeto.finLinea();
        objeto.linea();
        ancho = 18;
        columnaResto = 5;
    } else {
        objeto.texto(QStringLiteral("PRODUCTO"));
        objeto.tab(16);
        objeto.texto(QStringLiteral("CANT"));
        objeto.tab(25);
        objeto.texto(QStringLiteral("V.UNI"));
        objeto.tab(35);
        objeto.texto(QStringLiteral("TOTAL"));
        objeto.finLinea();
        objeto.linea();
        ancho = 13;
    }

    // Entry 0 is not an item, as in the kitchen lists.
    for (qsizetype i = 1; i < lineas.size(); ++i) {
        const LineaComanda& linea = lineas[i];
        // Lines worth zero or less are left out of the document, whatever their quantity.
        if (!(linea.Valor > 0.0))
            continue;
        const qsizetype corte = corteDe(linea.NombreProducto, ancho);
        const QString parte = linea.NombreProducto.left(corte);
        const double cantidad = std::fabs(linea.Cantidad);
        const QString total = moneda(linea.Valor);
        if (vale) {
            objeto.texto(parte);
            // The width is measured on cantidadTexto while numero writes the figure, so the column
            // lines up only as long as both give the same number of characters.
            objeto.tab(kAncho - static_cast<int>(cantidadTexto(cantidad).size()));
            objeto.numero(cantidad);
        } else if (!compuesto) {
            objeto.numero(cantidad);
            objeto.tab(7);
            objeto.texto(parte);
            objeto.tab(kAncho - static_cast<int>(total.size()));
            objeto.texto(total);
        } else {
            // Sold quantities are stored negative; a line without a quantity shows its value as the unit.
            const QString unidad = moneda(linea.Cantidad != 0.0 ? linea.Valor / -linea.Cantidad : linea.Valor);
            objeto.texto(parte);
            // Right edges of this layout are 20 for the quantity, 30 for the unit price and 40 for
            // the total; a one-digit quantity goes to tab 19.
            objeto.tab(20 - static_cast<int>(cantidadTexto(cantidad).size()));
            objeto.numero(cantidad);
            objeto.tab(30 - static_cast<int>(unidad.size()));
            objeto.texto(unidad);
            objeto.tab(kAncho - static_cast<int>(total.size()));
            objeto.texto(total);
        }
        objeto.finLinea();
        // The rest of the name goes out after the row is finished, so the figures stay beside its
        // first part. A name of 25 characters cut at 18 leaves 7 for the next row.
        if (corte < linea.NombreProducto.size())
            imprimeLineas(linea.NombreProducto.mid(corte), ancho, 0, columnaResto);
    }
    objeto.linea(regla());
}

// Prints subtotal, tip or delivery charge, total and taxes. The account is taken by reference
// because an unpaid delivery changes its PropinaSugerida, which the total below then uses and the
// caller sees afterwards.
void imprimir::BloqueTotales(DatosCuenta& cuenta)
{
    ObjetoImpresora& objeto = impresora();
    // The tip block needs a suggested amount and also both settings; if one is missing only the
    // plain total is printed.
    const bool conPropina = cuenta.PropinaSugerida > 0.0 && Propina && Servicio > 0;
    const bool domicilio = Utilidades::ClasificarMesa(cuenta.Mesa).tipo == 2;
    // Three coupons make 27000. The product is taken in 64-bit integers before it becomes a
    // double.
    const double cupones = static_cast<double>(static_cast<qint64>(cuenta.CntGroupones) * kPropinaCupon);

    if (conPropina && cuenta.ConPagos) {
        // Paid beyond the sale (after any discount): the tip or the delivery charge has its line.
        if (cuenta.PagadoPropina > 0.0 && cuenta.PagadoVentas + cuenta.PagadoPropina - cuenta.Total > 0.0) {
            LineaValor(QStringLiteral("SUB TOTAL"), cuenta.Total);
            LineaValor(domicilio ? ConceptoDomicilio.toUpper() : QStringLiteral("PROPINA"),
                       cuenta.PagadoPropina);
        }
    } else if (conPropina) {
        LineaValor(QStringLiteral("SUB TOTAL"), cuenta.Total);
        if (domicilio) {
            LineaValor(ConceptoDomicilio.toUpper() + QLatin1Char(' '), ValorDomicilio);
            // Replaces the suggested tip by the delivery charge, so that the total adds the same
            // amount that was just printed.
            cuenta.PropinaSugerida = ValorDomicilio;
        } else if (OpcionPropina5y10) {
            LineaValor(QStringLiteral("__ APRUEBA PROPINA 10% "), cuenta.PropinaSugerida);
            // The second choice is half of the suggested tip, so the labels hold when that tip is
            // 10% of the sale: 8000 suggested gives 4000 here.
            LineaValor(QStringLiteral("__ APRUEBA PROPINA 5% "), cuenta.PropinaSugerida / 2.0);
            const QString raya(13, QLatin1Char('_'));
            objeto.texto(QStringLiteral("__ OTRO VALOR "));
            objeto.tab(PosicionDerecha(raya, kAncho));
            objeto.texto(raya);
            objeto.finLinea();
        } else {
            LineaValor(QStringLiteral("PROPINA SUGERIDA "), cuenta.PropinaSugerida);
            if (cuenta.CntGroupones >= 1)
                LineaValor(QStringLiteral("PROPINA GROUPON "), cupones);
        }
    }

    // Puts size 10 and normal weight back after the highlighted total, since the tax table and the
    // closing rule do not set their own.
    const auto resaltado = [&](const QString& inicio, double total) {
        objeto.setTamano(15);
        objeto.setNegrita(true);
        objeto.linea(inicio + moneda(total) + QStringLiteral(" **"));
        objeto.setTamano(10);
        objeto.setNegrita(false);
    };
    if (conPropina) {
        // An unpaid account of 50000 with a suggested tip of 5000 and one coupon adds up to 64000.
        // Once there are payments, the tip actually paid replaces the suggestion and the coupons
        // are not added.
        const double total = cuenta.Total + (cuenta.ConPagos ? cuenta.PagadoPropina : cuenta.PropinaSugerida) +
                             (cuenta.ConPagos ? 0.0 : cupones);
        if (!OpcionPropina5y10) {
            if (ResaltarTotalCuenta)
                resaltado(QStringLiteral("** TOTAL "), total);
            else
                LineaValor(QStringLiteral("TOTAL"), total);
        }
    } else if (ResaltarTotalCuenta) {
        resaltado(QStringLiteral(" ** TOTAL "), cuenta.Total);
    } else {
        LineaValor(QStringLiteral("TOTAL "), cuenta.Total);
    }

    // The tax table is only for the "Comun" regime. A first entry without a name means there are
    // no taxes to show, and would otherwise print a header over an empty row.
    if (Regimen == QStringLiteral("Comun") && !cuenta.Impuestos.isEmpty() &&
        !cuenta.Impuestos.first().Impuesto.isEmpty()) {
        objeto.linea(QStringLiteral(" "));
        objeto.linea(regla());
        objeto.texto(QStringLiteral("IMPUESTO"));
        objeto.tab(21);
        objeto.texto(QStringLiteral("BASE"));
        objeto.tab(35);
        objeto.texto(QStringLiteral("VALOR"));
        objeto.finLinea();
        // Runs over every entry, the first included, unlike the item lists. Bases align to the
        // right at 25 and values at the full width.
        for (const ImpuestoCuenta& impuesto : cuenta.Impuestos) {
            const QString base = moneda(impuesto.Base);
            const QString valor = moneda(impuesto.Valor);
            objeto.texto(impuesto.Impuesto.toUpper());
            objeto.tab(PosicionDerecha(base, 25));
            objeto.texto(base);
            objeto.tab(PosicionDerecha(valor, kAncho));
            objeto.texto(valor);
            objeto.finLinea();
        }
    }
    objeto.linea(regla());
}

void imprimir::PieFiscal()
{
    impresora().linea(regla());
    // As in the header, a line whose datum is not filled in yet is left out.
    const struct {
        // Name under which the settings are asked whether the line is visible.
        QString clave;
        QString texto;
        // What decides whether the line is filled in, apart from its text, which is never blank
        // because of the fixed words. For the invoice range it joins both numbers, so one of them
        // is enough to print the line.
        QString dato;
    } lineas[] = {
        {QStringLiteral("Regimen"), QStringLiteral("Regimen ") + Regimen, Regimen},
        {QStringLiteral("Resolucion Dian Facturacion"), QStringLiteral("Resolucion DIAN ") + ResolucionDianFacturacion,
         ResolucionDianFacturacion},
        {QStringLiteral("Resolucion Dian Fecha"), QStringLiteral(" Del ") + ResolucionDianFecha, ResolucionDianFecha},
        {QStringLiteral("Factura Inicial"),
         QStringLiteral("Desde ") + FacturaInicial + QStringLiteral(" Hasta ") + FacturaFinal,
         FacturaInicial + FacturaFinal},
    };
    DAO_XX0100 ajustes;
    for (const auto& linea : lineas) {
        // The datum is tested first, so the visibility of a blank line is not even asked for.
        if (!linea.dato.trimmed().isEmpty() && ajustes.EsVisible(linea.clave))
            imprimeLineas(linea.texto, kAncho, 2, 0);
    }
}

void imprimir::LeyendaPropina()
{
    // Broken by hand to at most 40 characters per row, because linea is used here and not
    // imprimeLineas; any new wording must be split the same way. The 10% is fixed text and does
    // not follow the Servicio setting.
    const QString lineas[] = {
        QStringLiteral("Por disposición de la Superintendencia "), QStringLiteral("de Industria y Comercio, se informa que"),
        QStringLiteral("en este establecimiento la propina es"),   QStringLiteral("sugerida al consumidor y corresponde "),
        QStringLiteral("al 10% del total de la factura, el cual"), QStringLiteral("puede ser aceptado, modificado o "),
        QStringLiteral("rechazado por usted de acuerdo con "),     QStringLiteral("valoración del servicio prestado, si no "),
        QStringLiteral("desea cancelar este valor, haga caso "),   QStringLiteral("omiso del mismo."),
    };
    for (const QString& linea : lineas)
        impresora().linea(linea);
}

// Prints the third party's data, each field under its own setting; empleado picks the employee's
// settings over the customer's.
void imprimir::DatosTerceroFactura(const DatosTercero& tercero, bool empleado)
{
    const struct {
        bool visible;
        QString etiqueta;
        QString valor;
    } datos[] = {
        {empleado ? DatoFacturaEmpleadoNombre : DatoFacturaClienteNombre, QStringLiteral("Nombre: "), tercero.nombre},
        {empleado ? DatoFacturaEmpleadoDireccion : DatoFacturaClienteDireccion,
         empleado ? QStringLiteral("Direccion: ") : QStringLiteral("Dirección: "), tercero.Direccion},
        {empleado ? DatoFacturaEmpleadoTelefono : DatoFacturaClienteTelefono, QStringLiteral("Telefono: "),
         tercero.Telefono1},
        {empleado ? DatoFacturaEmpleadoCedula : DatoFacturaClienteCedula, QStringLiteral("Documento: "),
         tercero.IdDocumento},
    };
    for (const auto& dato : datos) {
        // Only the setting counts here: a visible field without a value still prints its label,
        // unlike the lines of PieFiscal.
        if (dato.visible)
            impresora().linea(dato.etiqueta + dato.valor.toUpper());
    }
}
