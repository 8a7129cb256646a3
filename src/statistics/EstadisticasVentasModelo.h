#pragma once

#include "inventory/CodigoNombre.h"
#include "statistics/TablaEstadistica.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>


// What the sales statistics screen shows, without the screen: the crosstabs of one month of the
// sales history (by day and payment medium, by product or purchased item and day), their "Total"
// and "Promedio" rows, the bars of one column, and the views no button of the screen offers by
// default (by hour, by day, by concept, twelve months per product). Every query binds its values
// and reads only; a failing query reaches the caller as a DatabaseError.
class EstadisticasVentasModelo
{
public:
    struct Barra {
        QString etiqueta;
        double valor = 0;
    };
    // Places, in twips at the design size, of the group boxes of the product view.
    struct DisposicionGrupos {
        QList<int> topes;
        int topeBoton = 0;
        int altoMarco = 0;
    };

    // Twips: each group's check box and the button under them a finger's height (48 pixels).
    static constexpr int AltoCajaGrupo = 720;
    static constexpr int TopePrimeraCaja = 480;
    static constexpr int AltoBotonGrupos = 720;
    static constexpr int MargenGrupos = 120;

    // ---- screen state
    // "Medios", "Ventas", "Compras" or "Gastos".
    QString modo = QStringLiteral("Medios");
    // The history concept of the product view: "Ventas" or "Compras y Gastos".
    QString concepto;
    int mesSeleccionado = 0;
    QDate fechaTrabajo;

    // The year box read as a year: four digits (thousands dots ignored); false otherwise.
    static bool leerAnio(const QString& texto, int* anio);
    static QString NombreMes(int mes);
    // The month's name for 1 to 12; any other number leaves `nombre` as it was.
    static QString NombreMes(const QString& numero, const QString& nombre);

    // ---- payment-medium view: one row per day, the gross and net sales, the occupancy, the tips, the
    // discounts, one column per payment medium and the hidden "XX" column of everything else.
    TablaEstadistica CargarMediosPago(int mes, int anio) const;
    // ---- product view: one row per product (or item) of the concept within the groups whose codes
    // are given, its month total and one column per day. No codes: no query, an empty table.
    TablaEstadistica CargarProductosMes(int mes, int anio, const QStringList& codigosGrupo) const;
    // ---- expense view ("Gastos"): one row per expense item of the month (purchases of merchandise
    // left out), its month total and one column per day with expenses, with "Total" and "Promedio".
    TablaEstadistica CargarGastosMes(int mes, int anio) const;
    // The groups of the product view: the codes of length 3 of the classification tree (none when the
    // tree has none).
    QList<CodigoNombre> CargarGrupos() const;
    static DisposicionGrupos disponerGrupos(int cajas);
    static QString captionGrupos(bool algunaMarcada);

    // ---- summary rows, texts and chart
    // Appends "Total" and "Promedio", each taken over the cells of its column that show a figure.
    static void agregarTotales(TablaEstadistica& tabla);
    // A cell as the grid shows it: amounts grouped without decimals (empty when they round to 0),
    // counts as they are, the summary rows with 2 decimals when "Facturacion Decimales" is on.
    static QString texto(const TablaEstadistica& tabla, int fila, int columna);
    // The chart options of the payment-medium view: every figure column but the hidden "XX".
    static QStringList opcionesGrafico(const TablaEstadistica& tabla);
    static QString tituloGrafico(const QString& columna);
    // One bar per data row: the value in thousands with the fraction dropped (a count as it is),
    // 0 for a cell without figure; labelled with the row's column 0.
    static QList<Barra> barras(const TablaEstadistica& tabla, const QString& columna);

    // ---- views no button of the screen offers by default
    // Sales per hour group and date of the month of `fecha`, from the closed days; a "TOTAL:" row
    // after the last hour.
    TablaEstadistica CargarVentasHora(const QDate& fecha) const;
    // Sales, purchases and tips per day of the month of `fecha` up to its day, the open day's sales
    // included, and a "Totales " row.
    TablaEstadistica CargarComportamientoDiario(const QDate& fecha) const;
    // One row per day of the month of `fecha` up to its last day with rows: sales, taxes, each
    // payment medium, tips, discounts and occupancy, with "Total" and "Promedio".
    TablaEstadistica CargarConceptosMes(const QDate& fecha) const;
    // Twelve months per product (or item) of the month summary before the month of `fecha`: column 1
    // the month a year before, column 12 the month before; then the sum and the code.
    TablaEstadistica CargarHistoricoProductos(const QDate& fecha, const QString& conceptoHistorico) const;
    // Shows the hidden detail columns 3 to 14 that have a total and hides the shown ones, when the
    // current column is 0 or 1; widths in twips, by grid column.
    static QList<int> AlternarColumnas(QList<int> anchos, const QStringList& totales, int columnaActual);
    // "<concept> <month>.xlsx" in the program folder's "exportaciones".
    QString rutaExportacion(const QDate& fechaSistema) const;

private:
    static void periodo(int mes, int anio, QString* desde, QString* hasta);
};
