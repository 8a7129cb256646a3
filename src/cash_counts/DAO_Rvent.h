#pragma once

#include "foundation/db/Recordset.h"
#include "orders/RegistroRVent.h"

#include <QList>
#include <QString>

#include <optional>

// The latest stock count of a product by name (RegistroInventario): its name, the counted quantity as
// the text of its number and the count's stored date ("yyyy-MM-dd").
struct ConteoRegistrado {
    QString nombre;
    QString cantidad;
    QString fecha;
};

// The sales history (Rvent): the rows one by one (a summary line of the day close, the costs of the
// day's sales), the day close's set-based summaries of the open day, the copy of the purchases'
// account codes, the month summary (RVMes) and the closing-report query. Stateless.
//
// The writers run inside the caller's transaction and open none: the day close commits or rolls
// back the whole summary. Database errors reach the caller, except in setCierreMes.
class DAO_Rvent
{
public:
    // ---- Rows one by one ----
    // Every row of the history, in the order the database gives; one cleared record when none.
    QList<RegistroRVent> getRegistros();
    RegistroRVent RegistroVacio() const { return RegistroRVent(); }
    // Appends one summary line: its name, value, net value, concept, quantity, code and party (none when
    // empty or 0), dated with the business date and the clock's time, with the given item. The record's id,
    // date, time and cost are not stored. A record without a name writes nothing.
    void setRegistro(const RegistroRVent& registro, double item);
    // Fills the unit costs of the business date's "Ventas" rows whose cost is still 0 from their
    // product's recipe, as one transaction (a savepoint inside the caller's).
    void setCostoVentas();

    // ---- The day close's summaries of the open day (business date) ----
    // "Ventas Hora" rows, then "Ventas Mesa" rows.
    void setVentasHora();
    // "Egresos Terceros": one row per detail, payment kind, date and supplier of the purchases.
    void setComprasProveedor();
    // Sales by preparation area, then by category.
    void setVentasAreaCategoria();
    // Discounts by area, then by category, of every sale line (a line without area or category under
    // "Sin Area" or "Sin Categoria"); a group whose discount is under half a peso writes no row.
    void setDescuentosAreaCategoria();
    // Taxes by area and rate, then by category and rate, of the same lines: each invoice's tax of a
    // rate, as printed, shared over its lines' areas (categories), so both add up to the invoices'.
    void setImpuestosAreaCategoria();
    // Kept for the close's order of steps; it does nothing.
    void setHistoricos() {}
    // Each of the business date's rows named like one of the day's purchases or expenses in the
    // closed-day history takes that name's latest account code.
    void setCodContable();
    // Appends to RVMes the sums of month `mes` of `anio` (0 is December of the year before), dated
    // with the month's last day. A month outside 0..12 or a failing statement is told to the user
    // and writes nothing; false then.
    bool setCierreMes(int mes, int anio);

    // ---- Readers for the stock balances ----
    // Names are matched without regard to case; dates are stored dates or "dd/MM/yyyy".
    // The latest count of the product on or before `fecha` (of any date when empty); `fecha` is left
    // in its stored form. Never counted: the given name, "0" and 1 January of the clock's year.
    ConteoRegistrado RegistroInventario(const QString& nombre, QString& fecha);
    // Units sold or given away ("Ventas", "Inventario Cortesia") on the days after `fecha`.
    double cantidad_vendida_desde(const QString& nombre, const QString& fecha);
    // Units bought (purchase rows with a quantity) on the days after `fecha`.
    double cantidad_comprada_desde(const QString& nombre, const QString& fecha);
    // The same windows: the one day when both dates are the same day, otherwise after `desde` up to
    // and including `hasta` (nothing when `hasta` comes first). An empty `desde` has no lower bound.
    double cantidad_vendida_desde_hasta(const QString& nombre, const QString& desde, const QString& hasta);
    double cantidad_comprada_desde_hasta(const QString& nombre, const QString& desde, const QString& hasta);
    // Units produced or given away ("Produccion", "Inventario Cortesia") from `fecha` on, that day included.
    double CantidadProducidaDesde(const QString& nombre, const QString& fecha);

    // ---- Crosstabs for the statistics ----
    // Sales of a month per product and day: NombreProducto, total, then one column per day with
    // sales, "01".."31" (mes 1..12), or exactly the twelve months "Ene".."Dic" of the year (mes 0 or
    // less). Units are numbers; values are "Standard" texts (two decimals, grouped), or numbers
    // when `enTexto` is false. A non-empty `negocio` keeps the products of that preparation area.
    Recordset UnidadesVendidasProductoMes(int mes, int ano, const QString& negocio);
    Recordset ValorVendidasProductoMes(int mes, int ano, const QString& negocio, bool enTexto = true);
    // Units sold per product and hour of one closed day, from the closed-day history: NombreProducto,
    // total, then one column per hour with sales ("20 Hrs"). `fecha` is left in its stored form.
    Recordset UnidadesVendidasProductoDia(QString& fecha, const QString& negocio);
    // Purchases and expenses ("Compras y Gastos") per item: NombreProducto, [Tipo "Gasto"/"Compra",]
    // total, then the days "01".."31" that have rows (mes 1..12) or exactly the twelve months
    // "Ene".."Dic" of the year (mes 0 or less). A filtro above 0 keeps the items of the inventory
    // lists with that filter number. Merchandise purchases carry the account code 620501001. Values
    // are "Standard" texts, or numbers when `enTexto` is false.
    Recordset getUnidadesGastosMes(int ano, int mes, int filtro);
    Recordset getValorGastosMes(int ano, int mes, int filtro, bool enTexto = true);
    Recordset getUnidadesCompradasMes(int ano, int mes, int filtro);
    Recordset getValorComprasMes(int ano, int mes, int filtro, bool enTexto = true);
    Recordset getUnidadesComprasGastosMes(int ano, int mes, int filtro);
    Recordset getValorCompraGastosMes(int ano, int mes, int filtro, bool enTexto = true);

    // ---- Cost, profit and summaries ----
    // The cost and profit of the sales from `desde` to `hasta` (both included), one row per product
    // (CostoVentaFinal: costed at the final unit cost; CostoVentaEstimado: at the average cost).
    // A text that is not a date throws DatabaseError with a Spanish message.
    Recordset TablaCostoUtilidad(const QString& desde, const QString& hasta, bool = true);
    Recordset TablaCostoUtilidadEstiado(const QString& desde, const QString& hasta);
    // One row per product sold in the month with a value: NOMBREPRODUCTO, CN (units), VAL (value),
    // IMPUESTO (tax) and TOTAL (value without tax), amounts as numbers.
    Recordset ResumenVentas(int mes, int ano);
    // Units given away per product (nombre) and concept (one column each) in a month, of the rows
    // with a numeric code; nothing when the month or year is not a whole number.
    std::optional<Recordset> Cortesias(const QString& mes, const QString& ano);
    // Cost and profit per side dish of one product in a period, amounts as currency texts.
    Recordset TablaCostoUtilidadAcompanamiento(const QString& desde, const QString& hasta,
                                               const QString& nombre);

    // ---- The closing report ----
    // The history of the range as numbered sections (columns NOMBREPRODUCTO, CANT, Concepto, VAL,
    // identificador), ordered by section, concept and name; which optional sections come is decided
    // by the "Imprimir Consolidado Cierre ..." settings. Both dates come back in stored form; an empty
    // last date, or one equal to the first, means the first date. A text that is not a date throws
    // DatabaseError with a Spanish message.
    Recordset DatosCierre(QString& primeraFecha, QString& ultimaFecha);
};
