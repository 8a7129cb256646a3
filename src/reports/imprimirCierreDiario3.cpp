// The detailed daily close: the closing rows of the sales history laid out one by one.
#include "reports/CierreDiario.h"

#include "printing/LineasImpresion.h"
#include "printing/ObjetoImpresora.h"
#include "printing/imprimir.h"
#include "reports/FormatosReporte.h"
#include "reports/MarcoReporte.h"

#include <cmath>

namespace
{

const QString kFormatoFecha = QStringLiteral("yyyy/MM/dd");
constexpr int kCorte = 16;
constexpr int kCorteLibre = 18;
constexpr int kAnchoCantidad = 30;
constexpr int kAnchoCantidadLibre = 32;

// Splits one row's printing into two calls so that the caller can add its right-hand text to the
// same line between them. nombreCantidad must come first, since continuar relies on the cut it
// stores.
class Fila
{
public:
    Fila(MarcoReporte& marco, const QString& nombre) : m_marco(marco), m_nombre(nombre) {}

    // The first `corte` characters of the name, then the quantity printed as a number ending at
    // column `ancho` − 1; the caller ends the line and then calls continuar.
    void nombreCantidad(int corte, double cantidad, int ancho)
    {
        ObjetoImpresora& objeto = m_marco.impresora();
        objeto.texto(m_nombre.left(corte));
        // A quantity of 12 has two characters, so with an ancho of 30 the tab goes to column 28
        // and the figure ends on 29.
        objeto.tab(ancho - static_cast<int>(LineasImpresion::textoNumero(cantidad).trimmed().size()));
        objeto.numero(cantidad);
        m_corte = corte;
    }
    // What the line left of a long name, alone on the next line.
    void continuar()
    {
        m_marco.impresora().finLinea();
        if (m_nombre.size() > m_corte)
            m_marco.linea(m_nombre.mid(m_corte));
    }

private:
    MarcoReporte& m_marco;
    // Held by reference: the QString passed in must outlive the Fila, as the loop's own nombre
    // does.
    const QString& m_nombre;
    int m_corte = 0;
};

bool filtrada(const QString& concepto, const QString& nombre)
{
    return concepto.startsWith(QLatin1String("Preparacion de ")) ||
           concepto.startsWith(QStringLiteral("Acompañamiento de")) ||
           nombre == QLatin1String("Valor recibido ventas") ||
           nombre == QLatin1String("Valor recibido propinas");
}

} // namespace

void imprimirCierreDiario3(imprimir& impresion, const QString& fecha, const QString& fecha1,
                           const DatosCierreDiario& datos)
{
    MarcoReporte marco(impresion, QStringLiteral("CierreDiario3"));
    QDate desde, hasta;
    // fechasCierre has already told the user about a bad date, and no document has been started
    // yet.
    if (!fechasCierre(fecha, fecha1, desde, hasta))
        return;
    marco.ejecutar([&] {
        Recordset filas = datos(desde, hasta);
        marco.abrir([&] { marco.lineaReloj(desde.toString(kFormatoFecha)); });
        bool ventas = false;
        for (; !filas.Eof(); filas.MoveNext()) {
            const QString concepto = filas.texto(QStringLiteral("concepto"));
            const QString nombre = filas.texto(QStringLiteral("NombreProducto"));
            const double valor = filas.numero(QStringLiteral("val"));
            const double cantidad = filas.numero(QStringLiteral("cant"));
            const double a = std::fabs(valor);
            // Tested before the ventas switch below, so a dropped row cannot turn it on.
            if (filtrada(concepto, nombre))
                continue;
            if (concepto == QLatin1String("Ventas Tarjeta") || concepto == QLatin1String("Ventas Efectivo") ||
                nombre == QLatin1String("Descuentos en Ventas"))
                ventas = true; // from this row on, to the end of the run

            Fila fila(marco, nombre);
            // "Valor recibido " is 15 characters, so "Valor recibido Tarjeta" is labelled
            // "Tarjeta" and then the name. "Efectivo" is shorter than that and leaves only a blank
            // before the name. Rows worth 0 print nothing.
            if (concepto.toUpper().startsWith(QLatin1String("VALOR RECIBIDO")) ||
                concepto == QLatin1String("Efectivo")) {
                if (a > 0)
                    marco.monto(concepto.mid(15) + QLatin1Char(' ') + nombre, FormatoReporte::M4(a));
            } else if (nombre == QLatin1String("Total Ventas") ||
                       nombre == QLatin1String("Compras y Gastos")) {
                marco.regla();
                marco.monto(nombre, FormatoReporte::M4(a));
                marco.regla();
            } else if (concepto == QLatin1String("CONSUMO ADIMINISTRATIVO") ||
                       concepto == QLatin1String("CONSUMO EMPLEADOS") ||
                       concepto == QLatin1String("CORTESIA")) {
                const bool cortesia = concepto == QLatin1String("CORTESIA");
                // Courtesies keep the sign of their quantity.
                fila.nombreCantidad(kCorte, cortesia ? cantidad : std::fabs(cantidad), kAnchoCantidad);
                // The quantity ends on column 29, so the 8 characters of "Cortesia" fit after it,
                // while the 12 of "C. Empleados" would pass column 40 and seguido moves them to
                // the next line.
                marco.seguido(cortesia                                         ? QStringLiteral("Cortesia")
                              : concepto == QLatin1String("CONSUMO EMPLEADOS") ? QStringLiteral("C. Empleados")
                                                                               : QStringLiteral("C. Admin"));
                fila.continuar();
            } else if (concepto.left(6) == QLatin1String("Invent")) {
                // The kind is whatever follows the first 11 characters of the concept: "Inventario
                // Cocina" gives "Cocina".
                if (nombre.startsWith(QLatin1String("Valor recibido")))
                    continue;
                // A stock concept too short to name its kind leaves the kind empty.
                const QString tipo = concepto.mid(11);
                fila.nombreCantidad(kCorte, std::fabs(cantidad), kAnchoCantidad);
                marco.alDerecha(tipo);
                fila.continuar();
            } else if (ventas) {
                // The leading blank is part of the match. This row prints its quantity, not its
                // value.
                if (nombre == QLatin1String(" Comensales Hoy")) {
                    marco.monto(nombre, FormatoReporte::M4(std::fabs(cantidad)));
                } else if (nombre == QLatin1String("Descuentos en Ventas")) {
                    // The discount keeps its sign, while the other amounts print without one. Its
                    // row gets here even when it is the first of the sales rows, because it has
                    // just set ventas itself.
                    marco.monto(nombre, FormatoReporte::M4(valor));
                    marco.regla();
                } else {
                    marco.monto(nombre, FormatoReporte::M4(a));
                }
            } else {
                // Rows ahead of the ventas switch show both quantity and amount. continuar comes
                // last because it ends the line, and the amount has to be on it before the rest of
                // a long name goes below.
                fila.nombreCantidad(kCorteLibre, std::fabs(cantidad), kAnchoCantidadLibre);
                marco.alDerecha(FormatoReporte::M4(a));
                fila.continuar();
            }
        }
        // Reached with an empty recordset too, which prints just the opening and closing lines.
        marco.cerrar();
    });
}

void imprimir::CierreDiario3(const QString& fecha, const QString& fecha1)
{
    imprimirCierreDiario3(*this, fecha, fecha1, datosCierreHistoria);
}
