// What the kitchen and the bar sold in the open day: units and value per product ("VENTAS POR
// LINEA") and units of products and side dishes ("SALIDAS POR VENTAS").
#include "foundation/base/Dinero.h"
#include "orders/DAO_Acompanamientos.h"
#include "orders/DAO_Comandas.h"
#include "printing/LineasImpresion.h"
#include "printing/ObjetoImpresora.h"
#include "printing/imprimir.h"
#include "reports/FormatosReporte.h"
#include "reports/MarcoReporte.h"
#include "settings/VariablesGlobales.h"

#include <cmath>

namespace
{
constexpr int kAnchoNombre = 20;

// Length of a quantity's digits without its sign, so that its last digit can be placed.
int largoCifras(double cantidad)
{
    // The sign and the blanks around the number are left out of the count: both 12 and -12 give 2.
    return static_cast<int>(LineasImpresion::textoNumero(std::fabs(cantidad)).trimmed().size());
}

// A quantity printed as a number whose last digit stands on `columna`.
void cantidadEn(ObjetoImpresora& objeto, double cantidad, int columna)
{
    // For 125 and column 28 the tab goes to 25: one column is left ahead of the digits, which take
    // 26 to 28.
    objeto.tab(columna - largoCifras(cantidad));
    objeto.numero(cantidad);
}

// The whole words of the name that fit its column; the caller prints the rest after the line.
qsizetype corteNombre(const QString& nombre)
{
    // The cut never passes the end of the name, so left() and mid() at this point split it without
    // losing or repeating a character.
    return std::min<qsizetype>(imprimir::LongitudCorte(nombre, kAnchoNombre), nombre.size());
}

void restoNombre(MarcoReporte& marco, const QString& nombre, qsizetype corte)
{
    // A name that fits its column has nothing left over and adds no line.
    if (nombre.size() > corte)
        marco.impresion().imprimeLineas(nombre.mid(corte), kAnchoNombre, 0, 0);
}

// Quantity and value go on the first line, beside the start of the name. The line must be ended
// before the rest of the name is printed, or that rest would run on after the value.
void lineaVenta(MarcoReporte& marco, const LineaComanda& item)
{
    ObjetoImpresora& objeto = marco.impresora();
    const qsizetype corte = corteNombre(item.NombreProducto);
    objeto.texto(item.NombreProducto.left(corte));
    cantidadEn(objeto, item.Cantidad, 28);
    marco.alDerecha(FormatoReporte::M3(item.Valor));
    objeto.finLinea();
    restoNombre(marco, item.NombreProducto, corte);
}

void reglaDerecha(MarcoReporte& marco, int largo)
{
    const QString regla(largo, QLatin1Char('='));
    marco.monto(QString(), regla);
}
} // namespace

void imprimir::VentaDiaria(const QString&)
{
    MarcoReporte marco(*this, QStringLiteral("VentaDiaria"));
    DAO_Comandas comandas;
    // The sales are read outside ejecutar() and before the printer is checked, so an error thrown
    // here leaves this method directly.
    const QList<LineaComanda> ventas = comandas.getVentasProductos(QString());
    if (!marco.impresoraDisponible())
        return;
    marco.ejecutar([&] {
        marco.abrir();
        ObjetoImpresora& objeto = marco.impresora();
        objeto.texto(QStringLiteral("DESCRIPCION"));
        objeto.tab(PosicionDerecha(QStringLiteral("CANT"), 30));
        objeto.texto(QStringLiteral("CANT"));
        objeto.tab(PosicionDerecha(QStringLiteral("TOTAL"), 38));
        objeto.texto(QStringLiteral("TOTAL"));
        objeto.finLinea();

        if (AgrupaVentasLinea) {
            QString categoria;
            double subtotal = 0;
            // Both loops start at record 1 and leave record 0 unprinted; a list of one record or
            // none gives no product lines.
            for (qsizetype i = 1; i < ventas.size(); ++i) {
                const LineaComanda& item = ventas[i];
                // Groups are cut wherever Grupo changes from one item to the next, so the list
                // must come ordered by it: a group that turned up twice would get two headings and
                // two subtotals.
                if (item.Grupo != categoria) {
                    // Before the first heading the subtotal is 0, so no total is printed there. A
                    // group whose values add up to 0 gets no total line either.
                    if (!Dinero::iguales(subtotal, 0)) {
                        marco.regla();
                        marco.linea(QStringLiteral("Total ") + FormatoReporte::M3(subtotal));
                        subtotal = 0;
                    }
                    categoria = item.Grupo;
                    marco.encabezadoGrupo(categoria);
                }
                lineaVenta(marco, item);
                subtotal += item.Valor;
            }
            // No change of group follows the last one, so its subtotal is printed after the loop.
            if (!Dinero::iguales(subtotal, 0)) {
                marco.regla();
                marco.monto(QStringLiteral("Total "), FormatoReporte::M3(subtotal));
            }
        } else {
            marco.regla();
            for (qsizetype i = 1; i < ventas.size(); ++i)
                lineaVenta(marco, ventas[i]);
        }

        marco.blancos(2);
        reglaDerecha(marco, 19);
        // The day's total is asked of comandas, not added up from the lines, so it does not depend
        // on the grouping.
        marco.monto(QString(),
                    QStringLiteral("TOTAL VENTA BRUTA     ") + FormatoReporte::M3(comandas.totalVentas()));
        reglaDerecha(marco, 19);
        marco.blancos(2);
        marco.cerrar();
    });
}

void imprimir::VentaDiariaConAcompanamientos(const QString&)
{
    MarcoReporte marco(*this, QStringLiteral("VentaDiariaConAcompanamientos"));
    QList<LineaComanda> salidas = DAO_Acompanamientos().getVentasConAcompanamientos();
    // The reader stands one empty record for a day without sales: nothing to list.
    if (salidas.size() == 1 && salidas[0].NombreProducto.isEmpty() && salidas[0].CodigoAB == 0 &&
        salidas[0].Cantidad == 0)
        salidas.clear();
    if (!marco.impresoraDisponible())
        return;
    marco.ejecutar([&] {
        marco.abrir();
        ObjetoImpresora& objeto = marco.impresora();
        objeto.texto(QStringLiteral("DESCRIPCION"));
        objeto.tab(PosicionDerecha(QStringLiteral("CANT"), 38));
        objeto.texto(QStringLiteral("CANT"));
        objeto.finLinea();
        marco.regla();
        for (const LineaComanda& salida : salidas) {
            const qsizetype corte = corteNombre(salida.NombreProducto);
            objeto.texto(salida.NombreProducto.left(corte));
            // The last digit stands on the roll's last column, as there is no value to its right
            // in this report.
            cantidadEn(objeto, salida.Cantidad, MarcoReporte::kAncho);
            objeto.finLinea();
            // The rest of a long name follows once the line with its quantity has ended.
            restoNombre(marco, salida.NombreProducto, corte);
        }
        marco.cerrar();
    });
}
