/*
 * Builds the rows of the outflow report by walking a recordset once per section, keeping the rows
 * that meet the section's rule and closing it with a total row and an empty one. The day report
 * reads through DAO_ComanCyG, the month report queries CONGEN and Rvent itself. Both leave their
 * rows in m_rs and their kind in m_modo, so each load replaces what the previous one kept. The
 * month report takes its year from m_fecha, which the day report sets. Failed reads are reported
 * and still yield the section totals.
 */
#include "purchases/ConsolidadoEgresos.h"

#include "foundation/base/NumeroTexto.h"
#include "foundation/base/Utilidades.h"
#include "foundation/db/DatabaseError.h"
#include "foundation/db/clsConnAdmin.h"
#include "purchases/DAO_ComanCyG.h"
#include "purchases/MensajesCompras.h"
#include "settings/VariablesGlobales.h"

#include <cmath>
#include <functional>

namespace
{

const QColor kVerde(0, 255, 0);
const QColor kCian(0, 255, 255);
const QColor kMagenta(255, 0, 255);
const QColor kAmarillo(255, 255, 0);
const QColor kRojo(255, 0, 0);
const QColor kRojoClaro(255, 128, 128);

QString cantidad(double c)
{
    return NumeroTexto::escribirSimple(c);
}

// Appends the total row of a section and the empty row after it.
void cerrarSeccion(QList<ConsolidadoEgresos::Fila>& filas, int columnas, double cant, double valor,
                   const QString& etiqueta, const QColor& color)
{
    // Sized up front so that cells 0 to 2 can be assigned by index; `columnas` must therefore be
    // at least 3. The remaining cells stay empty but keep the row as wide as the grid.
    QStringList celdas(columnas);
    celdas[0] = cantidad(cant);
    celdas[1] = etiqueta;
    celdas[2] = ConsolidadoEgresos::formatoEntero(valor);
    filas.append({celdas, color, false});
    filas.append({QStringList(columnas), QColor(), false});
}

// Describes one section of the day report: which rows belong to it, whether the product column
// shows the MESERO field instead of the product name, the Cpg cell, the row colour, whether the
// last cell reads "Imprimir", and the label of its total.
struct SeccionDia {
    std::function<bool(const Recordset&)> regla;
    bool nombreEsMesero;
    QString cpg;
    QColor color;
    bool imprimir;
    QString etiqueta;
};

} // namespace

const QList<ConsolidadoEgresos::Columna>& ConsolidadoEgresos::columnasDia()
{
    // CargarConsolidadoDia fills its cells by position in this order and passes the count, 11, to
    // cerrarSeccion, so a column added or moved here has to be changed there too. The zero-width
    // columns still carry values, such as the IdComanda under "Control".
    static const QList<Columna> c{{QStringLiteral("Cant"), 450},     {QStringLiteral("Producto"), 3000},
                                  {QStringLiteral("Valor"), 1000},   {QStringLiteral("Hora"), 700},
                                  {QStringLiteral("Detalle"), 2200}, {QStringLiteral("Superv"), 700},
                                  {QStringLiteral("Control"), 0},    {QStringLiteral("Cpg"), 0},
                                  {QStringLiteral("Mesero"), 2500},  {QStringLiteral("IdFactura"), 0},
                                  {QStringLiteral("Imprimir"), 800}};
    return c;
}

const QList<ConsolidadoEgresos::Columna>& ConsolidadoEgresos::columnasMes()
{
    // The same bond holds with the cells and the count of 9 in CargarConsolidadoMes. Up to
    // "Mesero" the positions match the day's columns, with the date in place of the hour.
    static const QList<Columna> c{
        {QStringLiteral("Cant"), 450},  {QStringLiteral("Producto"), 3000}, {QStringLiteral("Valor"), 1000},
        {QStringLiteral("Fecha"), 700}, {QStringLiteral("Detalle"), 2200},  {QStringLiteral("Superv"), 700},
        {QStringLiteral("Control"), 0}, {QStringLiteral("Cpg"), 0},         {QStringLiteral("Mesero"), 2500}};
    return c;
}

QString ConsolidadoEgresos::tituloExportacion()
{
    return QStringLiteral("Compras, gastos y egresos ") + FechaSistema;
}

QString ConsolidadoEgresos::formatoEntero(double valor)
{
    // The rounded value is tested, so 0.4 and -0.4 also give an empty text instead of a zero. The
    // total of a section without rows is blank for the same reason.
    if (std::llround(valor) == 0)
        return QString();
    return NumeroTexto::escribir(valor, 0);
}

QList<ConsolidadoEgresos::Fila> ConsolidadoEgresos::CargarConsolidadoDia(const QString& fecha)
{
    // Kept even when the read below fails, so fechaMostrada names the day asked for and the month
    // report takes its year from it.
    m_fecha = fecha.isEmpty() ? FechaSistema : fecha;
    try {
        m_rs = DAO_ComanCyG().getConsultaCCyGGRs(m_fecha);
    } catch (const DatabaseError& e) {
        // Rows read before belong to another day: showing them, or deleting from them, under this
        // date would be wrong. The sections stay empty.
        m_rs = Recordset();
        MensajesCompras::error(e, QStringLiteral("CargarConsolidadoDia"), QStringLiteral("FrmCCyGG"));
    }
    const QDate dia = Utilidades::LeerFecha(m_fecha);
    const int d = FacturacionDecimales ? 2 : 0;
    // Reads the current row of m_rs. The section rules go through it and ignore their argument, so
    // they hold only while the loop below moves m_rs itself and not a copy.
    auto texto = [this](const char* c) { return m_rs.texto(QString::fromLatin1(c)); };

    // The position matters: index 0 is treated apart below, with its own number format, hidden
    // lines and a total coloured differently from its rows.
    const QList<SeccionDia> secciones{
        {[&](const Recordset&) {
             // The three names left out have their place in the later sections. Without the
             // exclusion, a row "Cuenta Por Pagar" under this concept would be listed and summed
             // here and again in the section that tests the first ten letters.
             const QString n = texto("NOMBREPRODUCTO");
             return texto("CONCEPTO") == QLatin1String("Compras y Gastos") &&
                    n != QLatin1String("Descuentos en Ventas") && n != QLatin1String("Cuenta Por Cobrar") &&
                    n != QLatin1String("Cuenta Por Pagar");
         },
         false, QStringLiteral("1"), QColor(), false, QStringLiteral("Total Compras y Gastos")},
        {[&](const Recordset&) {
             return texto("CONCEPTO") == QLatin1String("Descuentos en Ventas") &&
                    texto("NOMBREPRODUCTO") == QLatin1String("Descuentos en Ventas");
         },
         false, QStringLiteral("2"), kCian, false, QStringLiteral("Valor Neto Descuentos")},
        {[&](const Recordset&) { return texto("CONCEPTO") == QLatin1String("Traslado Efectivo"); }, false,
         QStringLiteral("2"), kMagenta, false, QStringLiteral("Valor Neto Traslados Efectivo")},
        {[&](const Recordset&) { return texto("NOMBREPRODUCTO") == QLatin1String("Pago Proveedores"); }, true,
         QStringLiteral("3"), kAmarillo, true, QStringLiteral("Valor Neto Pago Proveedores  ")},
        {[&](const Recordset&) { return texto("NOMBREPRODUCTO").left(10) == QLatin1String("Cuenta Por"); },
         true, QStringLiteral("4"), kRojo, true, QStringLiteral("Valor Neto Pagos Terceros  ")},
    };

    QList<Fila> filas;
    for (int s = 0; s < secciones.size(); ++s) {
        const SeccionDia& sec = secciones[s];
        double sumaCant = 0.0;
        double sumaValor = 0.0;
        if (m_rs.isOpen()) {
            for (m_rs.MoveFirst(); !m_rs.Eof(); m_rs.MoveNext()) {
                // Both sides are parsed to dates, so the comparison does not depend on how the
                // field's text is written.
                if (Utilidades::LeerFecha(m_rs.Fields(QStringLiteral("FECHA"))) != dia || !sec.regla(m_rs))
                    continue;
                const double valor = m_rs.numero(QStringLiteral("VALOR"));
                const double cant = m_rs.numero(QStringLiteral("CANTIDAD"));
                Fila f;
                f.celdas = QStringList{texto("CANTIDAD"),
                                       sec.nombreEsMesero ? texto("MESERO") : texto("NOMBREPRODUCTO"),
                                       s == 0 ? NumeroTexto::escribir(valor, d) : formatoEntero(valor),
                                       texto("HORA"),
                                       texto("DETALLE"),
                                       texto("ESPECIE"),
                                       texto("IDCOMANDA"),
                                       sec.cpg,
                                       texto("MESERO"),
                                       texto("idfactura"),
                                       sec.imprimir ? QStringLiteral("Imprimir") : QString()};
                if (s == 0) {
                    // An invoice summary row stays visible and out of the sums; its lines hide below it.
                    if (texto("DETALLE").startsWith(QStringLiteral("Factura N°"))) {
                        filas.append(f);
                        continue;
                    }
                    f.oculta = true;
                } else {
                    f.color = sec.color;
                }
                // Sums use the field values, not the formatted cells, so the rounding of single
                // rows does not add up in the total.
                sumaCant += cant;
                sumaValor += valor;
                filas.append(f);
            }
            m_rs.MoveFirst();
        }
        // sec.color is invalid for the first section, which leaves its lines uncoloured; its total
        // gets green here instead.
        cerrarSeccion(filas, 11, sumaCant, sumaValor, sec.etiqueta, s == 0 ? kVerde : sec.color);
    }
    // Set after a failed read as well: the grid then holds a day report with empty sections.
    m_modo = 1;
    return filas;
}

QList<ConsolidadoEgresos::Fila> ConsolidadoEgresos::CargarConsolidadoMes(int mes)
{
    // The year comes from the day shown last, or from the business date when no day has been
    // loaded.
    const int anio = Utilidades::LeerFecha(m_fecha.isEmpty() ? FechaSistema : m_fecha).year();
    // The zero padding matters because dates are matched as text: month 3 of 2024 gives
    // "2024-03-%", while an unpadded "2024-3-%" would miss "2024-03-15".
    const QString patron =
        QStringLiteral("%1-%2-%").arg(anio, 4, 10, QLatin1Char('0')).arg(mes, 2, 10, QLatin1Char('0'));
    QList<Fila> filas;
    // `regla` receives no row: it looks at the recordset it captured, so `rs` must be that same
    // object, whose cursor this loop moves. Rows of all sections, the first included, take the
    // section colour and none is hidden.
    auto agregar = [&](Recordset& rs, const std::function<bool()>& regla, const QString& cpg,
                       const QColor& color, bool deVentas, const QString& etiqueta) {
        double sumaCant = 0.0;
        double sumaValor = 0.0;
        if (rs.isOpen()) {
            for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext()) {
                if (!regla())
                    continue;
                const QString nombre = rs.texto(QStringLiteral("NombreProducto"));
                // With `deVentas` the product name also fills the detail cell, and the cells for
                // Especie, IdComanda and Mesero stay empty.
                QStringList celdas{rs.texto(QStringLiteral("Cantidad")),
                                   nombre,
                                   formatoEntero(rs.numero(QStringLiteral("Valor"))),
                                   rs.texto(QStringLiteral("Fecha")),
                                   deVentas ? nombre : rs.texto(QStringLiteral("Detalle")),
                                   deVentas ? QString() : rs.texto(QStringLiteral("Especie")),
                                   deVentas ? QString() : rs.texto(QStringLiteral("IdComanda")),
                                   cpg,
                                   deVentas ? QString() : rs.texto(QStringLiteral("Mesero"))};
                filas.append({celdas, color, false});
                sumaCant += rs.numero(QStringLiteral("Cantidad"));
                sumaValor += rs.numero(QStringLiteral("Valor"));
            }
            rs.MoveFirst();
        }
        cerrarSeccion(filas, 9, sumaCant, sumaValor, etiqueta, color);
    };

    bool avisado = false;
    // Two queries can fail in one load; the flag keeps the user from seeing the same kind of
    // message twice.
    auto avisar = [&avisado](const DatabaseError& e) {
        if (!avisado)
            MensajesCompras::error(e, QStringLiteral("CargarConsolidadoMes"), QStringLiteral("FrmCCyGG"));
        avisado = true;
    };
    Recordset congen;
    try {
        congen = ConexionBD->Query(
            QStringLiteral("SELECT * FROM CONGEN WHERE Fecha LIKE ? "
                           "AND NOT (UPPER(Concepto) = 'VENTAS' OR UPPER(Concepto) = 'CAJA RECIBIDO') "
                           "ORDER BY IdComanda"),
            {patron});
    } catch (const DatabaseError& e) {
        // A month that cannot be read shows its sections empty.
        avisar(e);
    }
    // Kept before the second query, so these rows remain in m_rs if reading Rvent fails. After a
    // failed first query this clears what an earlier load left.
    m_rs = congen;
    auto campo = [&congen](const char* c) { return congen.texto(QString::fromLatin1(c)); };
    agregar(
        congen, [&] { return campo("Concepto") == QLatin1String("Compras y Gastos"); }, QStringLiteral("1"),
        kVerde, false, QStringLiteral("Total Compras y Gastos"));
    agregar(
        congen, [&] { return campo("NombreProducto") == QLatin1String("Descuentos en Ventas"); },
        QStringLiteral("2"), kCian, false, QStringLiteral("Valor Neto Descuentos"));
    agregar(
        congen, [&] { return campo("Concepto") == QLatin1String("Traslado Efectivo"); }, QStringLiteral("2"),
        kAmarillo, false, QStringLiteral("Valor Neto Traslados Efectivo"));

    // Only the supplier payments of that month are read, not the whole sales history.
    Recordset rvent;
    try {
        rvent = ConexionBD->Query(QStringLiteral("SELECT * FROM Rvent WHERE Concepto = 'Pago Proveedores' "
                                                 "AND Fecha LIKE ? ORDER BY id"),
                                  {patron});
        // On success the supplier payments replace the CONGEN rows as the rows kept; `congen`
        // itself has already been walked by then.
        m_rs = rvent;
    } catch (const DatabaseError& e) {
        avisar(e);
    }
    // The query has already chosen by concept and month, so the rule accepts each row.
    agregar(
        rvent, [] { return true; }, QString(), kRojoClaro, true,
        QStringLiteral("Valor Neto Pago Proveedores "));
    m_modo = 0;
    return filas;
}
