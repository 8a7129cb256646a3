/*
 * Checks the list of expenses that ConsolidadoEgresos builds for one day or for a whole month.
 * Rows are seeded in the open table, the history or Rvent, the model is asked to load, and the
 * returned rows are compared in order, including subtotals, separators, hidden lines and colours.
 * Each section ends with a subtotal and a blank row even when it holds nothing, so row indexes can
 * be worked out from the seeded data. The model also keeps state between loads, namely the mode,
 * the date shown and the records read, and the tests check that a new load replaces it.
 */
#include "PruebaCompras.h"

#include "purchases/ConsolidadoEgresos.h"

namespace
{

class Consolidado : public PruebaCompras
{
protected:
    // "Cant|Producto|Valor" of the rows, hidden rows marked with "~".
    static QStringList vista(const QList<ConsolidadoEgresos::Fila>& filas)
    {
        QStringList r;
        for (const auto& f : filas)
            r << (f.oculta ? "~" : "") + f.celdas.mid(0, 3).join("|");
        return r;
    }
    ConsolidadoEgresos modelo;
};

TEST_P(Consolidado, EmptyDayShowsFiveSubtotals)
{
    const QStringList v = vista(modelo.CargarConsolidadoDia(""));
    // Five sections of two rows each. The doubled blanks at the end of the last two labels are
    // part of the text being compared; the month's label ends in a single one.
    EXPECT_EQ(v, (QStringList{"0|Total Compras y Gastos|", "||", "0|Valor Neto Descuentos|", "||",
                              "0|Valor Neto Traslados Efectivo|", "||", "0|Valor Neto Pago Proveedores  |",
                              "||", "0|Valor Neto Pagos Terceros  |", "||"}));
    // An empty date stands for the working date. Mode 1 is the day view and 0 the month view.
    EXPECT_EQ(modelo.fechaMostrada(), FechaSistema);
    EXPECT_EQ(modelo.ModoConsolidado(), 1);
}

TEST_P(Consolidado, DayGroupsPurchasesByInvoiceAndColoursTheOtherSections)
{
    // Gives the purchase rows two decimals; the subtotals and the other sections are still shown
    // without them.
    FacturacionDecimales = true;
    fila("TOMATE", "Compras y Gastos", 1000, "Efectivo", "F-1", "10:00:00", "Mercado");
    fila("PAPA", "Compras y Gastos", 500, "Efectivo", "F-1", "10:00:00", "Mercado");
    fila("RETENCION FUENTE", "Compras y Gastos", -35, "Efectivo", "F-1", "10:00:00", "Mercado");
    fila("Descuentos en Ventas", "Descuentos en Ventas", 2000, "Tarjeta", "9");
    fila("Retencion Fuente", "Descuentos en Ventas", 70, "Tarjeta", "9"); // in no section
    fila("ENTREGAR EFECTIVO", "Traslado Efectivo", -20000);
    fila("Pago Proveedores", "Pago Proveedores", -300);
    fila("Cuenta Por Pagar", "Pago Proveedores", 400);
    // A row from the day before that is still in the open table.
    fila("AYER", "Compras y Gastos", 1, "Efectivo", "F-2", "10:00:00", "", "COMANCYG", "2025-01-10");

    const auto filas = modelo.CargarConsolidadoDia("");
    const QStringList v = vista(filas);
    // The visible row sums up the invoice under its party, 1000 + 500 - 35 = 1465, and its three
    // lines follow hidden. The subtotal counts those 3 lines and not the invoice.
    EXPECT_EQ(v.mid(0, 6),
              (QStringList{"1|Mercado|1.465,00", "~1|TOMATE|1.000,00", "~1|PAPA|500,00",
                           "~1|RETENCION FUENTE|-35,00", "3|Total Compras y Gastos|1.465", "||"}));
    EXPECT_EQ(v.mid(6, 3),
              (QStringList{"1|Descuentos en Ventas|2.000", "1|Valor Neto Descuentos|2.000", "||"}));
    EXPECT_EQ(v[9], "1|ENTREGAR EFECTIVO|-20.000");
    EXPECT_EQ(filas[9].color, QColor(255, 0, 255));
    EXPECT_EQ(filas[9].celdas[7], "2");
    EXPECT_EQ(v[12], "1|X|-300"); // supplier payments show the party
    EXPECT_EQ(filas[12].celdas[10], "Imprimir");
    // Row 15 shares its concept with row 12, but its name, Cuenta Por Pagar, moves it to the
    // third-party section.
    EXPECT_EQ(filas[15].color, QColor(255, 0, 0));
    // Six rows for purchases and three for each of the other four sections. Yesterday's row is in
    // none of them.
    EXPECT_EQ(filas.size(), 18);
    EXPECT_EQ(filas[4].color, QColor(0, 255, 0));
    // The nine seeded rows, the control row and the summaries of F-1 and F-2: yesterday's row is
    // read, but not shown.
    EXPECT_EQ(modelo.RsEgresos().RecordCount(), 12); // with the control row and two summaries
}

TEST_P(Consolidado, MonthListsClosedDaysAndThatMonthsSupplierPayments)
{
    // Seeds a row in the history of closed days, which the month view reads in place of the open
    // table.
    auto historia = [&](const char* nombre, const char* concepto, double v, const char* fecha) {
        fila(nombre, concepto, v, "Efectivo", "F-1", "10:00:00", "", "CONGEN", fecha);
    };
    historia("TOMATE", "Compras y Gastos", 1000, "2025-01-03");
    historia("RETENCION FUENTE", "Compras y Gastos", -35, "2025-01-03");
    historia("TORTA", "Ventas", 5000, "2025-01-03");
    historia("Descuentos en Ventas", "Descuentos en Ventas", 100, "2025-01-04");
    historia("Retencion ICA", "Descuentos en Ventas", 7, "2025-01-04");
    historia("ENTREGAR EFECTIVO", "Traslado Efectivo", -2000, "2025-01-05");
    historia("PAPA", "Compras y Gastos", 9, "2024-01-03");
    // Supplier payments of the month come from Rvent by date; the one from January of the year
    // before must stay out.
    conn().comando("INSERT INTO Rvent (Concepto, NombreProducto, Cantidad, Valor, Fecha) VALUES "
                   "('Pago Proveedores', 'ACME', 1, 800, '2025-01-02'), "
                   "('Pago Proveedores', 'VIEJO', 1, 50, '2024-01-02')");

    // A day is loaded first so that the mode has to change from 1 to 0.
    modelo.CargarConsolidadoDia("04/01/2025");
    const auto filas = modelo.CargarConsolidadoMes(1);
    // The month view lists lines without grouping them by invoice and has four sections, with none
    // for third parties. The sale, the withholding on the discount and the rows of 2024 are
    // absent, so purchases come to 1000 - 35 = 965.
    EXPECT_EQ(vista(filas),
              (QStringList{"1|TOMATE|1.000", "1|RETENCION FUENTE|-35", "2|Total Compras y Gastos|965", "||",
                           "1|Descuentos en Ventas|100", "1|Valor Neto Descuentos|100", "||",
                           "1|ENTREGAR EFECTIVO|-2.000", "1|Valor Neto Traslados Efectivo|-2.000", "||",
                           "1|ACME|800", "1|Valor Neto Pago Proveedores |800", "||"}));
    EXPECT_EQ(filas[10].celdas[4], "ACME");
    EXPECT_EQ(filas[10].celdas[7], "");
    EXPECT_EQ(filas[10].color, QColor(255, 128, 128));
    EXPECT_EQ(modelo.ModoConsolidado(), 0);
    EXPECT_EQ(ConsolidadoEgresos::tituloExportacion(), "Compras, gastos y egresos 2025-01-11");
}

TEST_P(Consolidado, AFailingDayReadShowsEmptySectionsAndKeepsNoRows)
{
    MessageRecorder mensajes;
    fila("ENTREGAR EFECTIVO", "Traslado Efectivo", -20000);
    // A good load comes first, so that rows left over from it would be noticed after the failing
    // one.
    modelo.CargarConsolidadoDia("");
    ASSERT_GT(modelo.RsEgresos().RecordCount(), 0);

    conn().comando("ALTER TABLE COMANCYG RENAME TO COMANCYG_APARTE");
    const QStringList v = vista(modelo.CargarConsolidadoDia(""));
    EXPECT_EQ(v, (QStringList{"0|Total Compras y Gastos|", "||", "0|Valor Neto Descuentos|", "||",
                              "0|Valor Neto Traslados Efectivo|", "||", "0|Valor Neto Pago Proveedores  |",
                              "||", "0|Valor Neto Pagos Terceros  |", "||"}));
    EXPECT_EQ(modelo.RsEgresos().RecordCount(), 0);
    // One message for the whole load, although five sections are left without data.
    EXPECT_EQ(mensajes.mensajes.size(), 1);
    EXPECT_EQ(modelo.ModoConsolidado(), 1);

    // Both reads of a month failing say so once.
    conn().comando("ALTER TABLE CONGEN RENAME TO CONGEN_APARTE");
    conn().comando("ALTER TABLE Rvent RENAME TO Rvent_APARTE");
    // Four empty sections, each a subtotal and a blank row.
    EXPECT_EQ(modelo.CargarConsolidadoMes(1).size(), 8);
    // The message of the failed day plus a single one for the month, although both its tables are
    // gone.
    EXPECT_EQ(mensajes.mensajes.size(), 2);
}

INSTANCIAR_POR_MOTOR(Consolidado);

} // namespace
