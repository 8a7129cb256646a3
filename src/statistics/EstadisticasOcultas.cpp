// The views of the sales statistics model that the screen does not offer by default.
#include "statistics/EstadisticasVentasModelo.h"

#include "foundation/base/ModuleMsg.h"
#include "foundation/base/Reparto.h"
#include "foundation/base/Utilidades.h"
#include "foundation/db/Crosstab.h"
#include "foundation/db/clsConnAdmin.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QMap>
#include <cmath>

namespace
{

// Text of this shape sorts in date order, so the half-open ranges of the queries below can compare
// it as it is.
QString iso(const QDate& fecha)
{
    return fecha.toString(QStringLiteral("yyyy-MM-dd"));
}

// Keeps the first ten characters only, so a time after the date does no harm. Text that is not a
// date gives an invalid QDate, whose day() is 0.
QDate leerFecha(const QVariant& valor)
{
    return QDate::fromString(valor.toString().left(10), QStringLiteral("yyyy-MM-dd"));
}

QString nombreDia(const QDate& fecha)
{
    // Tuesday has always been written in lower case on this view.
    static const QStringList nombres = {"Lunes", "martes", "Miercoles", "Jueves", "Viernes", "Sabado", "Domingo"};
    // dayOfWeek() runs from 1 (Monday) to 7, hence the minus one. An invalid date asks for index
    // -1, and value() answers that with an empty name instead of failing.
    return nombres.value(fecha.dayOfWeek() - 1);
}

void sumar(QVariant& celda, double valor)
{
    // A null cell reads as 0, so the first amount turns an empty cell into a number. Cells that
    // receive nothing stay null, which is how the tables tell "no figure" from 0.
    celda = celda.toDouble() + valor;
}

bool igual(const QString& a, const QString& b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// What the day close writes for the day's purchases; older databases hold the first spelling.
bool esCompraDiaria(const QString& concepto)
{
    return igual(concepto, QStringLiteral("Compra y Gastos Diaria")) ||
           igual(concepto, QStringLiteral("Compras y Gastos Diario"));
}

} // namespace

// The inner SELECT cuts each time to its two-digit hour, the outer one adds by hour and date, and
// the crosstab turns the dates into columns. A sale at 13:45 on the 5th ends in row "13 Horas"
// under the column of the 5th.
TablaEstadistica EstadisticasVentasModelo::CargarVentasHora(const QDate& fecha) const
{
    // The first day of the month is the lower bound and the first of the next month the excluded
    // upper one. December rolls into January without a special case.
    const QDate primero(fecha.year(), fecha.month(), 1);
    Recordset rs = ConexionBD->Query(
        QStringLiteral("SELECT DHora, Fecha, SUM(Valor) AS Total FROM (SELECT SUBSTR(Hora, 1, 2) AS DHora, "
                       "Fecha, COALESCE(Valor, 0) AS Valor FROM CONGEN WHERE UPPER(Concepto) = 'VENTAS' "
                       "AND Fecha >= ? AND Fecha < ?) t GROUP BY DHora, Fecha ORDER BY DHora"),
        {iso(primero), iso(primero.addMonths(1))});
    const Recordset cruce =
        Crosstab::pivotar(rs, {QStringLiteral("DHora")}, QStringLiteral("Fecha"), QStringLiteral("Total"));

    TablaEstadistica tabla;
    tabla.titulos << QStringLiteral("HORA");
    // Column 0 of the crosstab is the hour. From 1 on, the field names are the dates themselves,
    // read back here to build a title of two lines: date and weekday.
    for (int c = 1; c < cruce.FieldCount(); ++c) {
        const QDate dia = leerFecha(cruce.FieldName(c));
        tabla.titulos << dia.toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral(" \r\n") + nombreDia(dia);
    }
    QVariantList total(tabla.columnas());
    total[0] = QStringLiteral("TOTAL:");
    for (const QVariantList& f : cruce.filas()) {
        QVariantList fila{f[0].toString() + QStringLiteral(" Horas")};
        for (int c = 1; c < f.size(); ++c) {
            fila << (f[c].isNull() ? QVariant() : QVariant(f[c].toDouble()));
            // The total adds each figure already rounded, while the cell above keeps the amount as
            // it came. A null hour adds 0, so it never spoils the sum.
            sumar(total[c], Reparto::redondear(f[c].toDouble()));
        }
        tabla.filas << fila;
    }
    // Every hour that has sales gets its row; the total follows the last of them.
    tabla.filas << total;
    tabla.filasResumen = 1;
    return tabla;
}

// Two sources feed the same rows: Rvent for the closed days up to `fecha`, then Comandas for the
// open ones. Purchases and tips change sign on the way in, so a stored -50000 shows as 50000 and
// the totals row follows the same rule.
TablaEstadistica EstadisticasVentasModelo::CargarComportamientoDiario(const QDate& fecha) const
{
    const QDate primero(fecha.year(), fecha.month(), 1);
    TablaEstadistica tabla;
    tabla.titulos = QStringList{"Fecha", "Ventas", "Compras y Gastos", "Propinas"};
    // The map keeps the days in order, and filling it beforehand gives a row to days without
    // movements. Its rows have four cells, one per title.
    QMap<int, QVariantList> dias;
    for (int d = 1; d <= fecha.day(); ++d)
        dias.insert(d, QVariantList(4));
    double ventas = 0, compras = 0, propinas = 0;

    Recordset historia = ConexionBD->Query(
        QStringLiteral("SELECT Fecha, Concepto, Valor FROM Rvent WHERE Fecha >= ? AND Fecha < ? "
                       "AND (UPPER(Concepto) IN ('COMPRA Y GASTOS DIARIA', 'COMPRAS Y GASTOS DIARIO', "
                       "'VENTA DIARIA') OR UPPER(SUBSTR(Concepto, 1, 8)) = 'PROPINAS') ORDER BY Fecha"),
        {iso(primero), iso(fecha.addDays(1))});
    for (; !historia.Eof(); historia.MoveNext()) {
        const QDate dia = leerFecha(historia.Fields(0));
        const QString concepto = historia.texto(QStringLiteral("Concepto"));
        const double valor = historia.numero(QStringLiteral("Valor"));
        // operator[] creates an empty list for a day that was not prepared, so the row must get
        // its four cells before any of them is written.
        QVariantList& fila = dias[dia.day()];
        if (fila.isEmpty())
            fila = QVariantList(4);
        fila[0] = dia.toString(QStringLiteral("dd/MM"));
        if (igual(concepto, QStringLiteral("Venta Diaria"))) {
            ventas += valor;
            sumar(fila[1], Reparto::redondear(valor));
        } else if (esCompraDiaria(concepto)) {
            compras -= valor;
            sumar(fila[2], -valor);
        } else {
            // The query lets through only sales, purchases and concepts starting with "Propinas",
            // so whatever reaches this branch is a tip. A concept added to the query needs its own
            // branch before this one.
            propinas -= valor;
            sumar(fila[3], -valor);
        }
    }

    // The open day: its sales so far, painted apart.
    Recordset abierto = ConexionBD->Query(
        QStringLiteral("SELECT Fecha, Concepto, Valor FROM Comandas WHERE Fecha >= ? AND Fecha < ? "
                       "AND (UPPER(Concepto) IN ('COMPRA Y GASTOS DIARIA', 'COMPRAS Y GASTOS DIARIO', 'VENTAS') "
                       "OR UPPER(SUBSTR(Concepto, 1, 8)) = 'PROPINAS') ORDER BY Fecha"),
        {iso(primero), iso(primero.addMonths(1))});
    // Only a sales row marks its day as open; purchases or tips alone do not.
    QSet<int> diasAbiertos;
    for (; !abierto.Eof(); abierto.MoveNext()) {
        const QDate dia = leerFecha(abierto.Fields(0));
        const QString concepto = abierto.texto(QStringLiteral("Concepto"));
        const double valor = abierto.numero(QStringLiteral("Valor"));
        QVariantList& fila = dias[dia.day()];
        if (fila.isEmpty())
            fila = QVariantList(4);
        if (igual(concepto, QStringLiteral("Ventas"))) {
            ventas += valor;
            sumar(fila[1], valor);
            // The day number is kept here, not the row, because the row positions are known only
            // once the map is complete.
            diasAbiertos.insert(dia.day());
        } else if (esCompraDiaria(concepto)) {
            compras -= valor;
            sumar(fila[2], -valor);
        } else {
            propinas -= valor;
            sumar(fila[3], -valor);
        }
    }
    for (auto it = dias.cbegin(); it != dias.cend(); ++it) {
        // Before the append, the size of the list is the index the next row will take. With days 1
        // to 5 in the map, day 5 is recorded as row 4.
        if (diasAbiertos.contains(it.key()))
            tabla.filasDiaAbierto.insert(static_cast<int>(tabla.filas.size()));
        tabla.filas << it.value();
    }
    tabla.filas << QVariantList{QStringLiteral("Totales "), ventas, compras, propinas};
    tabla.filasResumen = 1;
    return tabla;
}

// Goes over the same rows twice: first to learn the payment media and the last day, which fix the
// size of the table, then to put each amount in its cell. The summary rows come last, once signs
// are settled.
TablaEstadistica EstadisticasVentasModelo::CargarConceptosMes(const QDate& fecha) const
{
    const QDate primero(fecha.year(), fecha.month(), 1);
    Recordset rs = ConexionBD->Query(
        QStringLiteral("SELECT Fecha, Concepto, NombreProducto, COALESCE(Valor, 0) AS Valor, "
                       "COALESCE(Cantidad, 0) AS Cantidad FROM Rvent WHERE Fecha >= ? AND Fecha < ? "
                       "AND (UPPER(Concepto) IN ('VENTA DIARIA', 'IMPUESTOS RECIBIDOS', 'VALOR RECIBIDO VENTAS', "
                       "'VALOR RECIBIDO PROPINAS', 'OCUPACION') OR UPPER(NombreProducto) = 'DESCUENTOS EN VENTAS') "
                       "ORDER BY Fecha"),
        {iso(primero), iso(primero.addMonths(1))});

    QStringList medios;
    int ultimoDia = 0;
    for (const QVariantList& f : rs.filas()) {
        ultimoDia = std::max(ultimoDia, leerFecha(f[0]).day());
        if (igual(f[1].toString(), QStringLiteral("Valor Recibido Ventas")) && !medios.contains(f[2].toString()))
            medios << f[2].toString();
    }
    // The order must be final before the titles are built, since the position of a medium in this
    // list also gives its column.
    std::sort(medios.begin(), medios.end());

    TablaEstadistica tabla;
    tabla.titulos = QStringList{"Dia", "Ventas", "Impuestos"} + medios +
                    QStringList{"Propinas", "Descuentos en Ventas", "Ocupacion"};
    // The last three titles are fixed, so their columns are counted from the end. With two media
    // there are 8 titles, the media take columns 3 and 4, and tips fall in column 5.
    const int cPropinas = static_cast<int>(tabla.titulos.size()) - 3;
    // Every day up to the last gets a row, even an empty one, so that day d is at index d - 1 when
    // the amounts are placed.
    for (int d = 1; d <= ultimoDia; ++d) {
        QVariantList fila(tabla.columnas());
        fila[0] = QString::number(d).rightJustified(2, QLatin1Char('0'));
        tabla.filas << fila;
    }
    double ventaDiaria = 0;
    QVariantList total(tabla.columnas());
    for (const QVariantList& f : rs.filas()) {
        QVariantList& fila = tabla.filas[leerFecha(f[0]).day() - 1];
        const QString concepto = f[1].toString();
        const double valor = f[3].toDouble();
        // Stays at -1 when no branch recognises the row, and the row is then left out.
        int c = -1;
        double cifra = 0;
        // This test looks at the product name and not at the concept, so it goes first: a row with
        // that name counts as a discount whatever its concept is.
        if (igual(f[2].toString(), QStringLiteral("Descuentos En Ventas"))) {
            c = cPropinas + 1;
            cifra = valor;
        } else if (igual(concepto, QStringLiteral("Venta Diaria"))) {
            ventaDiaria += valor;
            c = 1;
            cifra = valor;
        } else if (igual(concepto, QStringLiteral("Impuestos Recibidos"))) {
            c = 2;
            cifra = valor;
        } else if (igual(concepto, QStringLiteral("Valor Recibido Ventas"))) {
            // Media start at column 3, after day, sales and taxes; the second one in the sorted
            // list lands in column 4.
            c = 3 + static_cast<int>(medios.indexOf(f[2].toString()));
            cifra = std::abs(valor);
        } else if (igual(concepto, QStringLiteral("Valor Recibido Propinas"))) {
            c = cPropinas;
            cifra = -valor;
        } else if (igual(concepto, QStringLiteral("Ocupacion"))) {
            c = cPropinas + 2;
            // Occupancy is the only figure taken from Cantidad instead of Valor.
            cifra = f[4].toDouble();
        }
        if (c > 0)
            sumar(fila[c], cifra);
    }
    // Discounts and occupancy are shown as sizes, whatever their sign.
    for (QVariantList& fila : tabla.filas)
        for (int c : {cPropinas + 1, cPropinas + 2})
            if (!fila[c].isNull())
                fila[c] = std::abs(fila[c].toDouble());
    // Starts at column 2 because the sales total is worked out apart below, and that needs the tax
    // total to be ready.
    for (const QVariantList& fila : tabla.filas)
        for (int c = 2; c < tabla.columnas(); ++c)
            if (!fila[c].isNull())
                sumar(total[c], fila[c].toDouble());
    // The sales total is net of the taxes received; the taxes keep their own column.
    if (ultimoDia > 0)
        total[1] = ventaDiaria - total[2].toDouble();
    // The average divides by the calendar days up to the last one with rows, empty days included:
    // a total of 100000 with last day 20 gives 5000. Without rows nothing is divided.
    QVariantList promedio(tabla.columnas());
    for (int c = 1; c < tabla.columnas(); ++c)
        if (!total[c].isNull() && ultimoDia > 0)
            promedio[c] = total[c].toDouble() / ultimoDia;
    total[0] = QStringLiteral("Total");
    promedio[0] = QStringLiteral("Promedio");
    tabla.filas << total << promedio;
    tabla.filasResumen = 2;
    return tabla;
}

// Joins in memory the list of items with their monthly rows, matching names without regard to
// case. The item list sets the order of the rows, and items without history are skipped.
TablaEstadistica EstadisticasVentasModelo::CargarHistoricoProductos(const QDate& fecha,
                                                                    const QString& conceptoHistorico) const
{
    const bool ventas = igual(conceptoHistorico, QStringLiteral("Ventas"));
    Recordset lista = ConexionBD->Query(
        ventas ? QStringLiteral("SELECT NombreProducto, CodigoAB FROM PRODUCTOS WHERE NombreProducto <> '*' "
                                "ORDER BY NombreProducto")
               : QStringLiteral("SELECT nombre, codigo FROM INSUMOS ORDER BY nombre"));
    // This range only limits what is read. It has no upper end, so rows of the month of `fecha`
    // can arrive too; the loop below decides which ones have a column.
    Recordset meses = ConexionBD->Query(
        QStringLiteral("SELECT NombreProducto, Fecha, COALESCE(Valor, 0) AS Valor FROM RVMes "
                       "WHERE UPPER(Concepto) = UPPER(?) AND Fecha > ? ORDER BY NombreProducto, Fecha"),
        {conceptoHistorico, iso(fecha.addDays(-370))});
    QHash<QString, QList<QVariantList>> porNombre;
    for (const QVariantList& f : meses.filas())
        porNombre[f[0].toString().toUpper()] << f;

    TablaEstadistica tabla;
    tabla.titulos << QStringLiteral("Producto");
    const QDate mesActual(fecha.year(), fecha.month(), 1);
    for (int k = 12; k >= 1; --k) {
        const QDate mes = mesActual.addMonths(-k);
        tabla.titulos << NombreMes(mes.month()) + QLatin1Char(' ') + QString::number(mes.year());
    }
    tabla.titulos << QStringLiteral("Total") << QStringLiteral("Codigo");
    // Year and month on a single scale, so that a subtraction counts months across years. January
    // 2024 is 24289 and November 2023 is 24287: two months back, which is column 11.
    const int mesesNegocio = fecha.year() * 12 + fecha.month();
    for (; !lista.Eof(); lista.MoveNext()) {
        const QString nombre = lista.Fields(0).toString();
        const auto filas = porNombre.value(nombre.toUpper());
        if (nombre.isEmpty() || filas.isEmpty())
            continue;
        QVariantList fila(tabla.columnas());
        fila[0] = nombre;
        fila[14] = lista.Fields(1).toString();
        double suma = 0;
        for (const QVariantList& f : filas) {
            const QDate dia = leerFecha(f[1]);
            const int atras = mesesNegocio - (dia.year() * 12 + dia.month());
            // Only the twelve months before the business month have a column.
            if (atras < 1 || atras > 12)
                continue;
            // Several rows of the same month add up in one cell. Column 13 holds the sum and 14
            // the code, so the months must stay within 1 to 12.
            sumar(fila[13 - atras], f[2].toDouble());
            suma += f[2].toDouble();
        }
        fila[13] = suma;
        tabla.filas << fila;
    }
    return tabla;
}

QList<int> EstadisticasVentasModelo::AlternarColumnas(QList<int> anchos, const QStringList& totales,
                                                      int columnaActual)
{
    if (columnaActual != 0 && columnaActual != 1)
        return anchos;
    // Each column is decided by its own width, so a mixed state is swapped and not levelled. A
    // total of six characters opens its column at 900 twips; one of two or fewer leaves it hidden.
    for (int c = 3; c <= 14 && c < anchos.size(); ++c) {
        const QString total = totales.value(c).trimmed();
        if (anchos[c] != 0)
            anchos[c] = 0;
        else if (total.size() > 2)
            anchos[c] = 300 + 100 * static_cast<int>(total.size());
    }
    return anchos;
}

QString EstadisticasVentasModelo::rutaExportacion(const QDate& fechaSistema) const
{
    // Uses the `concepto` of the screen state, which must be set before. "Ventas" in March gives
    // "Ventas 3.xlsx": the month has no leading zero and the year is not part of the name.
    return Utilidades::RutaAplicacion() + QStringLiteral("/exportaciones/") + concepto + QLatin1Char(' ') +
           QString::number(fechaSistema.month()) + QStringLiteral(".xlsx");
}
