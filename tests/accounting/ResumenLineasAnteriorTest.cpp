/*
 * Checks how a section's rows become a printed grid: consecutive rows of one product collapse into
 * a hidden line, and a visible total line closes the section. Cases run from a table of input rows
 * and expected cells, joined as text by celdas, along with the line number, the purchases amount
 * and the party carried out. Number format depends on the global FacturacionDecimales, so each
 * test sets it before calling.
 */
#include "accounting/ResumenLineasAnterior.h"
#include "settings/VariablesGlobales.h"

#include <gtest/gtest.h>

namespace
{

// The fifth field is derived from the product, P-A for A, so the grid shows which product's code
// reached each line.
FilaSeccion fila(const QString& concepto, const QString& producto, double cantidad, double valor,
                 const QString& cuenta = QString(), const QString& tercero = QString())
{
    return {concepto, producto, cantidad, valor, QStringLiteral("P-") + producto, cuenta, tercero};
}

// Cells of every grid row, a leading "-" on the hidden ones.
QStringList celdas(const ResumenSeccion& r)
{
    QStringList t;
    for (const FilaResumenSeccion& f : r.filas)
        t << (f.oculta ? QStringLiteral("-") : QString()) + f.celdas.join('|');
    return t;
}

TEST(ResumenLineasAnterior, GroupsRunsOfRowsAndTotalsTheSection)
{
    FacturacionDecimales = false;
    const auto esInsumo = [](const QString& nombre) { return nombre == QLatin1String("Tomate"); };
    // The line number starts at 10 and grows by one per group plus one for the total: 11 when
    // empty, 14 for three groups. The purchases total adds unrounded values, 2.5 + 1000 + 2.5 + 9
    // = 1014, although the printed lines would add to 1015. Account 510595001 is matched despite
    // surrounding spaces, yet printed with them; Tomate, an ingredient, loses its account and is
    // not counted. A party survives later rows that name none.
    const struct {
        const char* caso;
        QList<FilaSeccion> filas;
        QString titulo, etiqueta;
        QStringList grid;
        double numeroLinea;
        qint32 comprasConCuenta;
        QString tercero;
    } casos[] = {
        {"empty",
         {},
         "Venta Diaria",
         "Total Ventas",
         {"Venta Diaria|Total Ventas||0|||414015001"},
         11,
         0,
         ""},
        {"A, B, A are three groups; only the first sale keeps its account",
         {fila("Ventas", "A", 1, 1000, "413501001", "Mesa"), fila("Ventas", "A", 0.5, 500, "413501001"),
          fila("Ventas", "B", 2, 300, "413501001"), fila("Ventas", "A", 1, 1000, "413501001")},
         "Venta Diaria",
         "Total Ventas",
         {"-Ventas|A|1,5|1.500|P-A|413501001|", "-Ventas|B|2|300|P-B||", "-Ventas|A|1|1.000|P-A||",
          "Venta Diaria|Total Ventas||2.800|||414015001"},
         14,
         0,
         "Mesa"},
        {"purchases on their own account count as their rows print, 3 and 3; an ingredient does not",
         {fila("Compras y Gastos", "Jabon", 1, 2.5, "510595001"),
          fila("Compras y Gastos", "Tomate", 3, 1000, "510595001", "Huerta"),
          fila("Compras y Gastos", "Servilletas", 1, 2.5, " 510595001 "),
          fila("Compras y Gastos", "Gas", 1, 9, "5105")},
         "Compras y Gastos Diario",
         "Compras y Gastos",
         {"-Compras y Gastos|Jabon|1|3|P-Jabon|510595001|", "-Compras y Gastos|Tomate|3|1.000|P-Tomate||",
          "-Compras y Gastos|Servilletas|1|3|P-Servilletas| 510595001 |",
          "-Compras y Gastos|Gas|1|9|P-Gas|5105|",
          "Compras y Gastos Diario|Compras y Gastos||1.014||620501001|"},
         15,
         6,
         "Huerta"},
    };
    for (const auto& c : casos) {
        const ResumenSeccion r = ResumenLineasAnterior(c.filas, c.titulo, c.etiqueta, 10, esInsumo);
        EXPECT_EQ(celdas(r), c.grid) << c.caso;
        EXPECT_DOUBLE_EQ(r.numeroLinea, c.numeroLinea) << c.caso;
        EXPECT_EQ(r.comprasConCuenta, c.comprasConCuenta) << c.caso;
        EXPECT_EQ(r.terceroLinea, c.tercero) << c.caso;
    }
}

TEST(ResumenLineasAnterior, ValuesShowDecimalsOnlyWhenInvoicingUsesThem)
{
    FacturacionDecimales = true;
    const ResumenSeccion r =
        ResumenLineasAnterior({fila("Ventas", "A", 1, 1234.5)}, "Venta Diaria", "Total Ventas", 0, {});
    // Put back before the checks, since the cells already hold formatted text and other tests
    // share this global.
    FacturacionDecimales = false;
    // value(3) yields an empty string if the row is too short, so the check fails instead of
    // reading out of range.
    EXPECT_EQ(r.filas.first().celdas.value(3), "1.234,50");
    EXPECT_EQ(r.filas.last().celdas.value(3), "1.234,50");
}

} // namespace
