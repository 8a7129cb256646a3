/*
 * Copies one month of Rvent into the monthly table RVMes, and builds and runs the closing report
 * over a range of days. The report is a single SQL text: small helpers each write a SELECT with
 * the same five columns, a list collects those the print settings ask for, and UNION joins them.
 * DatosCierre turns the caller's dates into stored form and binds them to that text. The monthly
 * copy shows a database error and returns false, while the report lets it reach the caller.
 */
#include "cash_counts/DAO_Rvent.h"

#include "foundation/base/Errores.h"
#include "foundation/base/ModuleMsg.h"
#include "foundation/base/Utilidades.h"
#include "foundation/db/DatabaseError.h"
#include "foundation/db/clsConnAdmin.h"
#include "settings/VariablesGlobales.h"

#include <QDate>
#include <QStringList>

// Groups the month's rows by concept, product and both codes, and stamps the summary rows with the
// month's last day. For mes 2 of 2024, 1 January plus two months is 1 March, and one day back
// gives 29 February, so leap years need no case of their own.
bool DAO_Rvent::setCierreMes(int mes, int anio)
{
    if (mes < 0 || mes > 12) {
        ModuleMsg::MensajeAdvertencia(
            QStringLiteral("El mes %1 no existe: el resumen mensual no se registró").arg(mes),
            QStringLiteral("Cierre de mes"));
        return false;
    }
    // The day before the first of the following month: month 0 is December of the year before.
    const QDate fin = QDate(anio, 1, 1).addMonths(mes).addDays(-1);
    const QDate inicio(fin.year(), fin.month(), 1);
    try {
        ConexionBD->comando(
            QStringLiteral(
                "INSERT INTO RVMes (Concepto, NombreProducto, Cantidad, Valor, Fecha, Codigo, CodigoC) "
                "SELECT Concepto, NombreProducto, SUM(Cantidad), SUM(Valor), ?, Codigo, CodigoC "
                "FROM Rvent WHERE Fecha >= ? AND Fecha <= ? "
                "GROUP BY Concepto, NombreProducto, Codigo, CodigoC ORDER BY Concepto"),
            {Utilidades::FechaSql(fin), Utilidades::FechaSql(inicio), Utilidades::FechaSql(fin)});
    } catch (const DatabaseError& e) {
        Errores::mostrar(e.code(), e.text(), QStringLiteral("setCierreMes"),
                         QStringLiteral("Módulo de clase"), QStringLiteral("DAO_Rvent"));
        return false;
    }
    return true;
}

// ---- The closing report ----
//
// One statement of selects joined by UNION, each a numbered section; @DESDE and @HASTA are the range.

namespace
{

// The text arguments are SQL, not data: a fixed label must bring its own quotes, as in 'Efectivo'.
// The columns keep one order in each section, as UNION matches them by position.
QString seccion(int identificador, const QString& nombre, const QString& cantidad, const QString& concepto,
                const QString& valor, const QString& filtro, bool agrupado = true)
{
    // One arg call with several strings replaces the markers in a single pass, so a percent sign
    // inside filtro, as in LIKE 'COMPRASGASTOS%', is left alone. Chained calls would scan the
    // inserted text again.
    QString s = QStringLiteral(
                    "SELECT %1 AS NOMBREPRODUCTO, %2 AS CANT, %3 AS Concepto, %4 AS VAL, %5 AS identificador "
                    "FROM Rvent WHERE %6")
                    .arg(nombre, cantidad, concepto, valor, QString::number(identificador), filtro);
    // The balance sections pass false: they pick one row by id and read its Valor without a sum.
    if (agrupado)
        s += QStringLiteral(" GROUP BY NombreProducto, Concepto");
    return s;
}

const QString kEnRango = QStringLiteral("Fecha >= @DESDE AND Fecha <= @HASTA");

// The filter is joined with a bare AND, so one with an OR at its top level would need its own
// parentheses to stay inside the range.
QString enRango(const QString& filtro)
{
    return kEnRango + QStringLiteral(" AND ") + filtro;
}

// A plain section: name, units, concept and value of the rows of one concept.
QString simple(int identificador, const QString& concepto, const QString& otroFiltro = QString())
{
    QString filtro = QStringLiteral("Concepto = '%1'").arg(concepto);
    if (!otroFiltro.isEmpty())
        filtro += QStringLiteral(" AND ") + otroFiltro;
    return seccion(identificador, QStringLiteral("NombreProducto"), QStringLiteral("SUM(Cantidad)"),
                   QStringLiteral("Concepto"), QStringLiteral("SUM(Valor)"), enRango(filtro));
}

// Sections 3 (categories) and 4 (areas): the plain sales, or the tax and discount detail instead.
void agregarDetalle(QStringList& s, int identificador, bool activa, bool descuentos, bool impuestos,
                    const QString& conceptoVentas, const QString& prefijoImpuesto,
                    const QString& blancoEtiqueta, const QString& conceptoDescuento)
{
    if (!activa)
        return;
    // Tax and discount detail take the place of the plain sales: with either flag on, the sales
    // section is not added, and with both on the two details appear together.
    if (!descuentos && !impuestos) {
        s << simple(identificador, conceptoVentas);
        return;
    }
    if (impuestos) {
        // MID counts from 1, so the label keeps what follows the prefix. 'Impuesto por Categoria'
        // has 22 characters; from position 23 a concept 'Impuesto por Categoria 19' leaves ' 19',
        // and the label becomes '-BASE 19'. The blank in it comes from the concept itself.
        const QString tasa = QStringLiteral("MID(Concepto, %1)").arg(prefijoImpuesto.size() + 1);
        const QString filtro = enRango(QStringLiteral("Concepto LIKE '%1 %'").arg(prefijoImpuesto));
        // NombreProducto goes out as Concepto here, so the rows of one category or area sort
        // together and a reader that groups by Concepto gives each its own group.
        s << seccion(identificador, QStringLiteral("'-BASE%1' || %2").arg(blancoEtiqueta, tasa),
                     QStringLiteral("SUM(Cantidad)"), QStringLiteral("NombreProducto"),
                     QStringLiteral("SUM(SubTotal)"), filtro)
          << seccion(identificador, QStringLiteral("'-VALOR%1' || %2").arg(blancoEtiqueta, tasa),
                     QStringLiteral("SUM(Cantidad)"), QStringLiteral("NombreProducto"),
                     QStringLiteral("SUM(Valor)"), filtro);
    }
    if (descuentos)
        s << seccion(identificador, QStringLiteral("'Descuento'"), QStringLiteral("SUM(Cantidad)"),
                     QStringLiteral("NombreProducto"), QStringLiteral("SUM(Valor)"),
                     enRango(QStringLiteral("Concepto = '%1'").arg(conceptoDescuento)));
}

// A day with a shift handover holds the opening and the new balance of each close: the report
// opens with the first day's first opening and ends with the last day's last new balance.
QString sentenciaDatosCierre()
{
    QStringList s;
    const QString sinNombreEfectivo = QStringLiteral("NombreProducto <> 'Efectivo'");
    // These sections go in whatever the settings say. The number, not the place in this list, sets
    // the order of the result, so the opening balance, 12, comes after the cash movements, 11.
    // Section 11 leaves out both balance names because 12 and 13 bring them as single rows; summed
    // here too, they would count twice.
    s << seccion(0, QStringLiteral("NombreProducto"), QStringLiteral("SUM(Cantidad)"),
                 QStringLiteral("'Cortesias'"), QStringLiteral("0"),
                 enRango(QStringLiteral("Valor = 0 AND LEN(Codigo) > 0 AND Item = 0")))
      << seccion(0, QStringLiteral("NombreProducto"), QStringLiteral("SUM(Cantidad)"),
                 QStringLiteral("'Remision'"), QStringLiteral("0"),
                 enRango(QStringLiteral("Valor = 0 AND LEN(Codigo) > 0 AND Concepto = 'Remision'")))
      << seccion(12, QStringLiteral("NombreProducto"), QStringLiteral("1"), QStringLiteral("'Efectivo'"),
                 QStringLiteral("Valor"),
                 QStringLiteral("Fecha = @DESDE AND NombreProducto = 'Saldo Inicial' AND id = (SELECT MIN(id) "
                                "FROM Rvent WHERE Fecha = @DESDE AND NombreProducto = 'Saldo Inicial')"),
                 false)
      << seccion(7,
                 QStringLiteral(
                     "CASE WHEN UPPER(NombreProducto) = 'TARJETA' THEN 'Tarjeta' ELSE NombreProducto END"),
                 QStringLiteral("SUM(Cantidad)"), QStringLiteral("Concepto"), QStringLiteral("SUM(Valor)"),
                 enRango(QStringLiteral("Concepto = 'Descuentos en Ventas' AND NombreProducto <> Concepto")))
      << simple(10, QStringLiteral("Impuestos Recibidos"))
      << seccion(11, QStringLiteral("NombreProducto"), QStringLiteral("SUM(Cantidad)"),
                 QStringLiteral("'Efectivo'"), QStringLiteral("SUM(Valor)"),
                 enRango(QStringLiteral("Concepto IN ('Efectivo', 'Ocupacion') "
                                        "AND NombreProducto NOT IN ('Saldo Inicial', 'Nuevo Saldo')")));
    if (ImprimirConsolidadoCierreProductos)
        s << simple(1, QStringLiteral("Ventas"), sinNombreEfectivo);
    if (ImprimirConsolidadoCierreMesa)
        s << simple(2, QStringLiteral("Clasificacion Ventas"));
    agregarDetalle(s, 3, ImprimirConsolidadoCierreCategorias, ImprimirConsolidadoCierreCategoriasDescuentos,
                   ImprimirConsolidadoCierreCategoriasImpuestos, QStringLiteral("Ventas por Categoria"),
                   QStringLiteral("Impuesto por Categoria"), QString(),
                   QStringLiteral("Descuento por Categoria"));
    agregarDetalle(s, 4, ImprimirConsolidadoCierreNegocio, ImprimirConsolidadoCierreNegocioDescuentos,
                   ImprimirConsolidadoCierreNegocioImpuestos,
                   QStringLiteral("Ventas por Area de Preparacion"), QStringLiteral("Impuestos por Area"),
                   QStringLiteral(" "), QStringLiteral("Descuento por Area"));
    if (ImprimirConsolidadoCierreCompras)
        s << simple(5, QStringLiteral("Compras y Gastos"),
                    QStringLiteral("UPPER(NombreProducto) NOT LIKE 'COMPRASGASTOS%' "
                                   "AND NombreProducto <> 'Descuentos en Ventas' AND LEN(Codigo) > 0"));
    // Shares number 5 with the purchases above, so the second sort key, Concepto, puts one after
    // the other.
    if (ImprimirConsolidadoComprasProveedores)
        s << simple(5, QStringLiteral("Egresos Terceros"));
    if (ImprimirConsolidadoCierreTraslados)
        s << simple(6, QStringLiteral("Traslado Efectivo"), sinNombreEfectivo);
    if (ImprimirConsolidadoCierreTerceros)
        s << seccion(8, QStringLiteral("NombreProducto"), QStringLiteral("SUM(Cantidad)"),
                     QStringLiteral("'Movimiento Terceros'"), QStringLiteral("SUM(Valor)"),
                     enRango(QStringLiteral("Concepto = 'Pago Proveedores' AND ") + sinNombreEfectivo));
    // ABS works on each row before the sum, so amounts of opposite sign add up instead of
    // cancelling: -100 and 40 give 140.
    if (ImprimirConsolidadoCierreMedios)
        // The writers do not always use the same capitals for these concepts.
        s << seccion(
            9, QStringLiteral("NombreProducto"), QStringLiteral("SUM(Cantidad)"), QStringLiteral("Concepto"),
            QStringLiteral("SUM(ABS(Valor))"),
            enRango(QStringLiteral("UPPER(Concepto) IN ('VALOR RECIBIDO VENTAS', 'VALOR RECIBIDO PROPINAS', "
                                   "'VALOR RECIBIDO DOMICILIO')")));
    // When the last day has no 'Nuevo Saldo' row, MAX(id) is null, the comparison matches nothing
    // and the report lacks this line.
    s << seccion(13, QStringLiteral("'Saldo al Cierre'"), QStringLiteral("1"), QStringLiteral("'Efectivo'"),
                 QStringLiteral("Valor"),
                 QStringLiteral("Fecha = @HASTA AND NombreProducto = 'Nuevo Saldo' AND id = (SELECT MAX(id) "
                                "FROM Rvent WHERE Fecha = @HASTA AND NombreProducto = 'Nuevo Saldo')"),
                 false);
    // UNION drops rows that are equal in all five columns; identificador keeps equal rows of
    // different sections apart.
    return s.join(QStringLiteral(" UNION ")) +
           QStringLiteral(" ORDER BY identificador, Concepto, NOMBREPRODUCTO");
}

} // namespace

// Both arguments are in and out: after a successful call they hold the stored form of the dates.
// An empty last date means the first day alone.
Recordset DAO_Rvent::DatosCierre(QString& primeraFecha, QString& ultimaFecha)
{
    const bool unDia = ultimaFecha.isEmpty() || ultimaFecha == primeraFecha;
    const QString desde = Utilidades::FechaSql(primeraFecha);
    const QString hasta = unDia ? desde : Utilidades::FechaSql(ultimaFecha);
    // Checked before the arguments are overwritten, so the message can quote the date as it was
    // given and a failed call leaves both unchanged.
    if (desde.isEmpty() || hasta.isEmpty())
        throw DatabaseError(
            0,
            QStringLiteral("La fecha \"%1\" no es válida").arg(desde.isEmpty() ? primeraFecha : ultimaFecha));
    primeraFecha = desde;
    ultimaFecha = hasta;
    return ConexionBD->Query(sentenciaDatosCierre(), {desde, hasta});
}
