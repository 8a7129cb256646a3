// "RELACION DE FACTURAS": the settled invoices with their totals (bases and taxes under the common
// regime), grouped by sales class or walked number by number, then the discounts granted.
#include "foundation/base/ModuleMsg.h"
#include "foundation/base/NumeroTexto.h"
#include "foundation/base/Reparto.h"
#include "foundation/base/Utilidades.h"
#include "foundation/db/Recordset.h"
#include "history/Dao_ConGen.h"
#include "orders/DAO_Comandas.h"
#include "printing/ObjetoImpresora.h"
#include "printing/imprimir.h"
#include "reports/FormatosReporte.h"
#include "reports/MarcoReporte.h"
#include "reports/RelacionFacturas.h"
#include "settings/VariablesGlobales.h"

#include <optional>

namespace
{
struct FilaFactura {
    qint64 numero = 0;
    QVariant idFactura; // as the data gives it
    double total = 0;
    double base = 0;
    double impuesto = 0;
    QString clase;
};

// The sums of the rows as they print (FormatoReporte::M3), so that the page adds up to its totals.
struct Sumas {
    double total = 0;
    double base = 0;
    double impuesto = 0;

    void sumar(const FilaFactura& f)
    {
        total += Reparto::redondearDinero(f.total);
        base += Reparto::redondearDinero(f.base);
        impuesto += Reparto::redondearDinero(f.impuesto);
    }
};

// An amount as the query gives it: a number, or a grouped text (the history's common-regime
// total), read the stations' way; an empty text is 0.
double monto(const QVariant& valor)
{
    if (valor.isNull())
        return 0;
    if (valor.typeId() == QMetaType::QString)
        return NumeroTexto::leer(valor.toString());
    return valor.toDouble();
}

// The rows of invoice 0 (sale lines without an invoice) are not invoices: they are left out.
QList<FilaFactura> filasFactura(Recordset rs)
{
    QList<FilaFactura> filas;
    for (; !rs.Eof(); rs.MoveNext()) {
        FilaFactura f;
        f.idFactura = rs.Fields(QStringLiteral("IDFACTURA"));
        f.numero = f.idFactura.toLongLong();
        if (f.numero == 0)
            continue;
        f.total = monto(rs.Fields(QStringLiteral("TOTAL")));
        if (rs.indiceCampo(QStringLiteral("BASE")) >= 0) {
            f.base = monto(rs.Fields(QStringLiteral("BASE")));
            f.impuesto = monto(rs.Fields(QStringLiteral("IMPUESTO")));
        }
        f.clase = rs.texto(QStringLiteral("MESA"));
        filas.append(f);
    }
    return filas;
}

class RelacionFacturas
{
public:
    RelacionFacturas(MarcoReporte& marco, bool comun) : m_marco(marco), m_comun(comun) {}

    void encabezadoColumnas()
    {
        m_marco.regla();
        ObjetoImpresora& objeto = m_marco.impresora();
        objeto.texto(QStringLiteral("FACT. Nro"));
        if (m_comun) {
            m_marco.alDerecha(QStringLiteral("BASE"), 18);
            m_marco.alDerecha(QStringLiteral("V.IMP"), 28);
        }
        m_marco.alDerecha(QStringLiteral("TOTAL"), 38);
        objeto.finLinea();
        m_marco.regla();
    }

    void agrupado(const QList<FilaFactura>& filas)
    {
        QString clase = filas.first().clase;
        double subtotal = 0;
        encabezadoClase(clase);
        for (const FilaFactura& f : filas) {
            if (f.clase != clase) {
                totalClase(clase, subtotal);
                clase = f.clase;
                subtotal = 0;
                m_marco.regla();
                encabezadoClase(clase);
            }
            // Under the common regime the grouped listing prints the bare number.
            fila(f, !m_comun);
            m_sumas.sumar(f);
            subtotal += Reparto::redondearDinero(f.total);
        }
        totalClase(clase, subtotal);
    }

    // Every number of [primero, fin): an invoice's rows make one line with their amounts summed;
    // a number without a settled invoice prints a zero line, and the walk ends at the first such
    // number after the last invoice.
    void recorrido(const QList<FilaFactura>& filas, qint64 primero, qint64 fin)
    {
        qsizetype i = 0;
        for (qint64 n = primero; n < fin; ++n) {
            if (i >= filas.size()) {
                lineaCero(n);
                return;
            }
            if (filas[i].numero != n) {
                lineaCero(n);
                continue;
            }
            FilaFactura factura = filas[i];
            factura.idFactura = n;
            for (++i; i < filas.size() && filas[i].numero == n; ++i) {
                factura.total += filas[i].total;
                factura.base += filas[i].base;
                factura.impuesto += filas[i].impuesto;
            }
            fila(factura, true);
            m_sumas.sumar(factura);
        }
    }

    void totales()
    {
        m_marco.linea();
        m_marco.regla();
        m_marco.impresora().texto(QStringLiteral("TOTAL"));
        if (m_comun) {
            m_marco.alDerecha(FormatoReporte::M3(m_sumas.base), 18);
            m_marco.alDerecha(FormatoReporte::M3(m_sumas.impuesto), 27);
        }
        m_marco.alDerecha(FormatoReporte::M3(m_sumas.total));
        m_marco.impresora().finLinea();
    }

    void descuentos(Recordset rs)
    {
        m_marco.regla();
        m_marco.linea();
        m_marco.linea(QStringLiteral("DESCUENTOS"));
        m_marco.regla();
        m_marco.impresora().texto(QStringLiteral("FACT. Nro"));
        m_marco.alDerecha(QStringLiteral("DESCUENTO"));
        m_marco.impresora().finLinea();
        m_marco.regla();
        double suma = 0;
        for (; !rs.Eof(); rs.MoveNext()) {
            const double descuento = monto(rs.Fields(QStringLiteral("DESCUENTO")));
            if (descuento <= 0)
                continue;
            numeroFactura(rs.Fields(QStringLiteral("IDFACTURA")), true);
            m_marco.alDerecha(FormatoReporte::M3(descuento));
            m_marco.impresora().finLinea();
            suma += Reparto::redondearDinero(descuento);
        }
        m_marco.linea();
        m_marco.regla();
        // The rule that closes the section is the first line of the report's closing.
        m_marco.monto(QStringLiteral("TOTAL DESCUENTOS"), FormatoReporte::M3(suma));
    }

private:
    // With a prefix "FV-123"; without one the number as the data gives it (a number prints with a
    // blank on each side).
    void numeroFactura(const QVariant& id, bool conPrefijo)
    {
        ObjetoImpresora& objeto = m_marco.impresora();
        if (conPrefijo && !FacturaPrefijo.isEmpty())
            objeto.texto(FacturaPrefijo + QLatin1Char('-') + QString::number(id.toLongLong()));
        else if (id.typeId() == QMetaType::QString)
            objeto.texto(id.toString());
        else
            objeto.numero(id.toDouble());
    }

    void fila(const FilaFactura& f, bool conPrefijo)
    {
        numeroFactura(f.idFactura, conPrefijo);
        if (m_comun) {
            m_marco.alDerecha(FormatoReporte::M3(f.base), 17);
            m_marco.alDerecha(FormatoReporte::M3(f.impuesto), 28);
        }
        m_marco.alDerecha(FormatoReporte::M3(f.total));
        m_marco.impresora().finLinea();
    }

    void lineaCero(qint64 n)
    {
        numeroFactura(n, true);
        const QString cero = QStringLiteral("0");
        if (m_comun) {
            m_marco.alDerecha(cero, 17);
            m_marco.alDerecha(cero, 29);
        }
        m_marco.alDerecha(cero);
        m_marco.impresora().finLinea();
    }

    void encabezadoClase(const QString& clase)
    {
        ObjetoImpresora& objeto = m_marco.impresora();
        objeto.setTamano(14);
        objeto.setNegrita(true);
        objeto.linea(clase);
        objeto.setNegrita(false);
        objeto.setTamano(10);
        m_marco.regla();
    }

    void totalClase(const QString& clase, double subtotal)
    {
        m_marco.linea();
        m_marco.monto(QStringLiteral("Total ") + clase, FormatoReporte::M3(subtotal));
    }

    MarcoReporte& m_marco;
    bool m_comun;
    Sumas m_sumas;
};

// The listing, its totals and the discounts, between the report's opening and closing.
void imprimirRelacion(MarcoReporte& marco, bool agrupa, const QList<FilaFactura>& filas, Recordset descuentos,
                      qint64 primero, qint64 fin, const std::function<void()>& lineaFecha)
{
    marco.abrir(lineaFecha);
    marco.blancos(2);
    RelacionFacturas relacion(marco, Regimen == QStringLiteral("Comun"));
    relacion.encabezadoColumnas();
    if (!filas.isEmpty()) {
        if (agrupa)
            relacion.agrupado(filas);
        else
            relacion.recorrido(filas, primero, fin);
    }
    relacion.totales();
    relacion.descuentos(std::move(descuentos));
    marco.cerrar();
}
} // namespace

void imprimir::RelacionFacturas(bool agrupa, const QString& fecha1, const QString& fecha2)
{
    if (!fecha1.isEmpty()) {
        LecturaRelacionHistorico lectura;
        lectura.facturas = [](const QDate& desde, const QDate& hasta, bool porClase) {
            return Dao_ConGen().RelacionFaturas(desde, hasta, porClase);
        };
        lectura.descuentos = [](const QDate& desde, const QDate& hasta) {
            return Dao_ConGen().RelacionFaturasDescuentos(desde, hasta);
        };
        imprimirRelacionFacturasHistorico(*this, agrupa, fecha1, fecha2, lectura);
        return;
    }
    MarcoReporte marco(*this, QStringLiteral("RelacionFacturas"));
    if (!marco.impresoraDisponible())
        return;
    marco.ejecutar([&] {
        DAO_Comandas comandas;
        const QList<FilaFactura> filas = filasFactura(comandas.RelacionFaturas(agrupa));
        Recordset descuentos = comandas.RelacionFaturasDescuentos();
        const QList<qint64> limites = comandas.LimiteFacturas();
        imprimirRelacion(marco, agrupa, filas, std::move(descuentos), limites.value(1), limites.value(0), {});
    });
}

void imprimirRelacionFacturasHistorico(imprimir& impresion, bool agrupa, const QString& fecha1,
                                       const QString& fecha2, const LecturaRelacionHistorico& lectura)
{
    MarcoReporte marco(impresion, QStringLiteral("RelacionFacturas"));
    if (!marco.impresoraDisponible())
        return;
    const QDate desde = Utilidades::LeerFecha(fecha1);
    const QDate hasta = fecha2.trimmed().isEmpty() ? desde : Utilidades::LeerFecha(fecha2);
    if (!desde.isValid() || !hasta.isValid()) {
        ModuleMsg::MensajeAdvertencia(QStringLiteral("Fecha no valida"));
        return;
    }
    marco.ejecutar([&] {
        QList<FilaFactura> filas = filasFactura(lectura.facturas(desde, hasta, agrupa));
        Recordset descuentos = lectura.descuentos(desde, hasta);
        // The walk runs over the invoice numbers the rows hold, first to last.
        qint64 primero = 0;
        qint64 fin = 0;
        if (!filas.isEmpty()) {
            primero = filas.first().numero;
            fin = filas.last().numero + 1;
        }
        const QString formato = QStringLiteral("yyyy/MM/dd");
        imprimirRelacion(marco, agrupa, filas, std::move(descuentos), primero, fin, [&] {
            marco.linea(desde == hasta ? QStringLiteral("Fecha consulta ") + desde.toString(formato)
                                       : QStringLiteral("De la Fecha ") + desde.toString(formato) +
                                             QStringLiteral(" a la Fecha ") + hasta.toString(formato));
        });
    });
}
