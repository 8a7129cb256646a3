/*
 * Builds the monthly tables of the sales statistics and turns them into grid texts and chart bars.
 * Each load takes rows of one month, pivots them with Crosstab where they are not yet in columns,
 * and finishes with agregarTotales. From then on the table describes itself: column 0 is the
 * label, columnasConteo names the columns that hold counts, and filasResumen says how many rows at
 * the end are not data. The text and bar functions depend on those marks, so a load must set them
 * before handing the table over. The product view also reads `concepto`, which has to be set
 * first.
 */
#include "statistics/EstadisticasVentasModelo.h"

#include "cash_counts/DAO_Rvent.h"

#include "foundation/base/NumeroTexto.h"
#include "foundation/base/Reparto.h"
#include "foundation/db/Crosstab.h"
#include "foundation/db/clsConnAdmin.h"
#include "inventory/DAO_PUCAB.h"
#include "settings/VariablesGlobales.h"

#include <QHash>
#include <QRegularExpression>
#include <algorithm>
#include <cmath>

namespace
{

// Serves both as the column title and as the name by which barras recognises the column that is
// not divided by a thousand.
const QString Ocupacion = QStringLiteral("OCUPACION");
// Must stay equal to the 'XX' written in the query of CargarMediosPago, or the column would appear
// among the chart options.
const QString ColumnaOtros = QStringLiteral("XX");

// The day cells of a crosstab are whole pesos; a sum that rounds to nothing shows no figure.
bool muestraCifra(const TablaEstadistica& tabla, int columna, const QVariant& v)
{
    if (v.isNull())
        return false;
    // A count shows even when it is 0, so it also takes part in the average. An amount of 0.4
    // rounds to 0 and does not.
    if (tabla.columnasConteo.contains(columna))
        return true;
    return std::llround(v.toDouble()) != 0;
}

QString dia(const QVariant& fecha)
{
    // Characters 9 and 10 of a yyyy-MM-dd date: "2024-03-05" gives "05".
    return fecha.toString().mid(8, 2);
}

// Row labels sort as people read them: without regard to case.
void ordenarPorEtiqueta(QList<QVariantList>& filas)
{
    // The stable sort leaves labels that differ only in case in the order they came.
    std::stable_sort(filas.begin(), filas.end(), [](const QVariantList& a, const QVariantList& b) {
        return a[0].toString().compare(b[0].toString(), Qt::CaseInsensitive) < 0;
    });
}

} // namespace

// "2.024" is read as 2024, while "0999" or "24" is refused. On false `anio` keeps its former
// value.
bool EstadisticasVentasModelo::leerAnio(const QString& texto, int* anio)
{
    QString limpio = texto.trimmed();
    limpio.remove(QLatin1Char('.'));
    static const QRegularExpression cuatroCifras(QStringLiteral("^[1-9][0-9]{3}$"));
    if (!cuatroCifras.match(limpio).hasMatch())
        return false;
    *anio = limpio.toInt();
    return true;
}

QString EstadisticasVentasModelo::NombreMes(int mes)
{
    static const QStringList nombres = {"Enero", "Febrero", "Marzo",     "Abril",   "Mayo",      "Junio",
                                        "Julio", "Agosto",  "Septiembre", "Octubre", "Noviembre", "Diciembre"};
    return mes >= 1 && mes <= 12 ? nombres[mes - 1] : QString();
}

// Spaces and a leading zero are accepted, so " 03" gives "Marzo". Text that is not a number falls
// back to `nombre`.
QString EstadisticasVentasModelo::NombreMes(const QString& numero, const QString& nombre)
{
    bool ok = false;
    const int mes = numero.trimmed().toInt(&ok);
    return ok && mes >= 1 && mes <= 12 ? NombreMes(mes) : nombre;
}

void EstadisticasVentasModelo::periodo(int mes, int anio, QString* desde, QString* hasta)
{
    // `hasta` is the first day after the month and is compared with "<": month 12 of 2023 gives
    // 2023-12-01 and 2024-01-01. A month outside 1 to 12 makes the date invalid and leaves both
    // texts empty.
    const QDate primero(anio, mes, 1);
    *desde = primero.toString(QStringLiteral("yyyy-MM-dd"));
    *hasta = primero.addMonths(1).toString(QStringLiteral("yyyy-MM-dd"));
}

// Two queries over the same filtered rows: one gives the fixed columns per day, the other the
// amounts per medium to be pivoted. They are then joined by date.
TablaEstadistica EstadisticasVentasModelo::CargarMediosPago(int mes, int anio) const
{
    QString desde, hasta;
    periodo(mes, anio, &desde, &hasta);
    // Concepts are compared as the cashiers typed them over the years: without regard to case. The
    // month's rows are read once, each concept put in capitals once.
    const QString filasMes = QStringLiteral(
        "(SELECT Fecha, UPPER(Concepto) AS c, NombreProducto, Valor, Cantidad FROM Rvent "
        "WHERE Fecha >= ? AND Fecha < ?) r WHERE (c LIKE 'VALOR RECIBIDO%' OR c IN ('OCUPACION', "
        "'DESCUENTOS EN VENTAS DIARIO', 'VENTA DIARIA'))");
    // Each SUM picks one concept, and the others add 0, so a single pass over the month fills the
    // five columns. ABS makes the stored sign irrelevant.
    Recordset fijos = ConexionBD->Query(
        QStringLiteral("SELECT Fecha, "
                       "SUM(CASE WHEN c = 'VENTA DIARIA' THEN ABS(Valor) ELSE 0 END) AS bruta, "
                       "SUM(CASE WHEN c = 'VALOR RECIBIDO VENTAS' THEN ABS(Valor) ELSE 0 END) AS neta, "
                       "SUM(CASE WHEN c = 'OCUPACION' THEN COALESCE(Cantidad, 0) ELSE 0 END) AS ocupacion, "
                       "SUM(CASE WHEN c = 'VALOR RECIBIDO PROPINAS' THEN ABS(Valor) ELSE 0 END) AS propinas, "
                       "SUM(CASE WHEN c = 'DESCUENTOS EN VENTAS DIARIO' THEN ABS(Valor) ELSE 0 END) "
                       "AS descuentos FROM ") +
            filasMes + QStringLiteral(" GROUP BY Fecha ORDER BY Fecha"),
        {desde, hasta});
    // Only received sales get a column of their own, named after the medium; the other concepts
    // fall together in 'XX'. COALESCE keeps a row without a medium from turning its whole title
    // into null.
    Recordset medios = ConexionBD->Query(
        QStringLiteral("SELECT Fecha, Medio, SUM(Monto) AS Monto FROM (SELECT Fecha, "
                       "CASE WHEN c = 'VALOR RECIBIDO VENTAS' "
                       "THEN 'Ventas ' || COALESCE(NombreProducto, '') ELSE 'XX' END AS Medio, "
                       "ABS(Valor) AS Monto FROM ") +
            filasMes + QStringLiteral(") t GROUP BY Fecha, Medio ORDER BY Fecha"),
        {desde, hasta});
    const Recordset cruce =
        Crosstab::pivotar(medios, {QStringLiteral("Fecha")}, QStringLiteral("Medio"), QStringLiteral("Monto"));

    TablaEstadistica tabla;
    tabla.titulos = QStringList{"Dia", "Total Venta Bruta", "Total Venta Neta", Ocupacion, "Propinas", "Descuentos"};
    // Index 3 is the occupancy in the titles above. If the fixed columns move, this number and the
    // order of the cells in each row must move with them.
    tabla.columnasConteo.insert(3);
    for (int c = 1; c < cruce.FieldCount(); ++c)
        tabla.titulos << cruce.FieldName(c);
    // Finds the crosstab row by date text, so the join does not depend on both results having the
    // same order.
    QHash<QString, int> filaDeFecha;
    for (int i = 0; i < cruce.filas().size(); ++i)
        filaDeFecha.insert(cruce.filas()[i][0].toString(), i);
    for (const QVariantList& f : fijos.filas()) {
        QVariantList fila{dia(f[0]), f[1].toDouble(), f[2].toDouble(), f[3].toDouble(), f[4].toDouble(),
                          f[5].toDouble()};
        // A date that is not found gives -1, value() then returns an empty list, and the medium
        // cells of that day stay null.
        const QVariantList pivote = cruce.filas().value(filaDeFecha.value(f[0].toString(), -1));
        for (int c = 1; c < cruce.FieldCount(); ++c)
            fila << (pivote.isEmpty() || pivote[c].isNull() ? QVariant() : QVariant(pivote[c].toDouble()));
        tabla.filas << fila;
    }
    agregarTotales(tabla);
    return tabla;
}

TablaEstadistica EstadisticasVentasModelo::CargarProductosMes(int mes, int anio,
                                                              const QStringList& codigosGrupo) const
{
    TablaEstadistica tabla;
    if (codigosGrupo.isEmpty())
        return tabla;
    QString desde, hasta;
    periodo(mes, anio, &desde, &hasta);
    // One "?" per code. The values must follow the order of the markers in the query: concept,
    // both dates, then the codes.
    QStringList marcas;
    QVariantList parametros{concepto, desde, hasta};
    for (const QString& codigo : codigosGrupo) {
        marcas << QStringLiteral("?");
        // Cut to three characters because the query compares only the first three of Codigo; a
        // longer code would never match.
        parametros << codigo.left(3);
    }
    Recordset rs = ConexionBD->Query(
        QStringLiteral("SELECT NombreProducto, Fecha, SUM(ABS(Valor)) AS Monto FROM Rvent "
                       "WHERE UPPER(Concepto) = UPPER(?) AND Fecha >= ? AND Fecha < ? "
                       "AND SUBSTR(Codigo, 1, 3) IN (%1) GROUP BY NombreProducto, Fecha ORDER BY Fecha")
            .arg(marcas.join(QStringLiteral(", "))),
        parametros);
    // One row per product and day: the day's column is its two digits.
    Recordset porDia;
    // The rows are rebuilt with the day in place of the date, so that the crosstab names its
    // columns "01", "02" and so on.
    porDia.abrir({QStringLiteral("NombreProducto"), QStringLiteral("Dia"), QStringLiteral("Monto")});
    for (const QVariantList& f : rs.filas())
        porDia.agregarFila({f[0].isNull() ? QString() : f[0].toString(), dia(f[1]), f[2]});
    const Recordset cruce =
        Crosstab::pivotar(porDia, {QStringLiteral("NombreProducto")}, QStringLiteral("Dia"), QStringLiteral("Monto"));

    tabla.titulos = QStringList{QStringLiteral("NombreProducto"), QStringLiteral("Total Ventas")};
    for (int c = 1; c < cruce.FieldCount(); ++c)
        tabla.titulos << cruce.FieldName(c);
    for (const QVariantList& p : cruce.filas()) {
        // Column 1 is reserved empty and filled after the loop, once the days have been added.
        QVariantList fila{p[0], QVariant()};
        double total = 0;
        for (int c = 1; c < p.size(); ++c) {
            fila << (p[c].isNull() ? QVariant() : QVariant(p[c].toDouble()));
            total += p[c].toDouble();
        }
        fila[1] = total;
        tabla.filas << fila;
    }
    // The sort goes before the totals; afterwards it would mix "Total" and "Promedio" with the
    // products.
    ordenarPorEtiqueta(tabla.filas);
    agregarTotales(tabla);
    return tabla;
}

TablaEstadistica EstadisticasVentasModelo::CargarGastosMes(int mes, int anio) const
{
    // The DAO takes the year first and the month second, the reverse of this method. Its result
    // already comes in columns, so it is copied without a crosstab.
    const Recordset rs = DAO_Rvent().getValorGastosMes(anio, mes, 0, false);
    TablaEstadistica tabla;
    for (int c = 0; c < rs.FieldCount(); ++c)
        tabla.titulos << rs.FieldName(c);
    for (const QVariantList& f : rs.filas()) {
        QVariantList fila{f.value(0).toString()};
        for (int c = 1; c < f.size(); ++c)
            fila << (f[c].isNull() ? QVariant() : QVariant(f[c].toDouble()));
        tabla.filas << fila;
    }
    agregarTotales(tabla);
    return tabla;
}

QList<CodigoNombre> EstadisticasVentasModelo::CargarGrupos() const
{
    QList<CodigoNombre> grupos = DAO_PUCAB().getCodigosNivel(3);
    // A first entry with neither name nor code is taken as "no groups", so the caller gets an
    // empty list and not a blank box.
    if (!grupos.isEmpty() && grupos.first().nombre.isEmpty() && grupos.first().codigo.isEmpty())
        grupos.clear();
    return grupos;
}

// Boxes are stacked from the top with the button right under them. Three boxes sit at 480, 1200
// and 1920, the button at 2640, and the frame is 3480 high.
EstadisticasVentasModelo::DisposicionGrupos EstadisticasVentasModelo::disponerGrupos(int cajas)
{
    DisposicionGrupos d;
    for (int i = 0; i < cajas; ++i)
        d.topes << TopePrimeraCaja + i * AltoCajaGrupo;
    d.topeBoton = TopePrimeraCaja + cajas * AltoCajaGrupo;
    d.altoMarco = d.topeBoton + AltoBotonGrupos + MargenGrupos;
    return d;
}

QString EstadisticasVentasModelo::captionGrupos(bool algunaMarcada)
{
    return algunaMarcada ? QStringLiteral("Generar") : QStringLiteral("Lista Completa");
}

// Expects only data rows and at least one column. A second call on the same table would add the
// earlier summary rows as if they were data.
void EstadisticasVentasModelo::agregarTotales(TablaEstadistica& tabla)
{
    const int n = tabla.columnas();
    QVariantList total(n), promedio(n);
    total[0] = QStringLiteral("Total");
    promedio[0] = QStringLiteral("Promedio");
    for (int c = 1; c < n; ++c) {
        double suma = 0;
        int cuenta = 0;
        for (const QVariantList& fila : tabla.filas) {
            // Cells without a visible figure enter neither the sum nor the count. Amounts of 1000,
            // 0.2 and 2000 give a total of 3000 and an average of 1500, not 1000.
            if (!muestraCifra(tabla, c, fila.value(c)))
                continue;
            // The cell counts as it is shown: a whole number.
            suma += tabla.columnasConteo.contains(c) ? fila[c].toDouble() : Reparto::redondear(fila[c].toDouble());
            ++cuenta;
        }
        // A column without figures leaves both summary cells null, which also avoids a division by
        // zero.
        if (cuenta > 0) {
            total[c] = suma;
            promedio[c] = suma / cuenta;
        }
    }
    tabla.filas << total << promedio;
    tabla.filasResumen = 2;
}

QString EstadisticasVentasModelo::texto(const TablaEstadistica& tabla, int fila, int columna)
{
    // value() at both steps gives a null cell for a row or column out of range, shown as empty
    // text.
    const QVariant v = tabla.filas.value(fila).value(columna);
    if (columna == 0 || v.isNull() || v.typeId() == QMetaType::QString)
        return v.toString();
    // This goes before the test for counts, so the total and average of a count column are written
    // like the other summary cells.
    if (fila >= tabla.filasDatos())
        return NumeroTexto::escribir(v.toDouble(), FacturacionDecimales ? 2 : 0);
    if (tabla.columnasConteo.contains(columna))
        return NumeroTexto::escribirSimple(v.toDouble());
    return muestraCifra(tabla, columna, v) ? NumeroTexto::escribir(v.toDouble(), 0) : QString();
}

QStringList EstadisticasVentasModelo::opcionesGrafico(const TablaEstadistica& tabla)
{
    QStringList opciones;
    for (int c = 1; c < tabla.columnas(); ++c)
        if (tabla.titulos[c] != ColumnaOtros)
            opciones << tabla.titulos[c];
    return opciones;
}

QString EstadisticasVentasModelo::tituloGrafico(const QString& columna)
{
    return QStringLiteral("Comportamiento ") + columna;
}

QList<EstadisticasVentasModelo::Barra> EstadisticasVentasModelo::barras(const TablaEstadistica& tabla,
                                                                       const QString& columna)
{
    QList<Barra> lista;
    // Only a position above 0 is used below. Any other result still gives one bar per day, each
    // with value 0.
    const int c = tabla.columna(columna);
    const bool enMiles = columna.trimmed().compare(Ocupacion, Qt::CaseInsensitive) != 0;
    for (int i = 0; i < tabla.filasDatos(); ++i) {
        const QVariantList& fila = tabla.filas[i];
        double valor = 0;
        if (c > 0 && muestraCifra(tabla, c, fila.value(c)))
            valor = tabla.columnasConteo.contains(c) ? fila[c].toDouble() : Reparto::redondear(fila[c].toDouble());
        if (enMiles)
            valor /= 1000;
        // 12750 becomes 12.75 and is drawn as 12; an amount under a thousand is drawn as 0.
        lista << Barra{fila.value(0).toString(), std::trunc(valor)};
    }
    return lista;
}
