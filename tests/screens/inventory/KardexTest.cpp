/*
 * Checks how the stock card of an ingredient is computed and how it and the daily consumption are
 * laid out in grids. Movements and counts are seeded, getKardex turns them into rows of formatted
 * text with colours and column widths, and KardexRejilla puts such rows into a grid. Two tests
 * read the computed rows directly and the last one reads the finished grids. Expected amounts
 * follow from the seeded numbers, so a change to the seed changes the balances further down.
 */
#include "inventory/PruebaInventario.h"

#include "screens/inventory/KardexRejilla.h"
#include "ui/grid/FlexGrid.h"
#include "ui/grid/FlexGridReport.h"
#include "ui/grid/modTabla.h"

namespace
{

class Kardex : public PruebaInventario
{
protected:
    RegistroInsumo lomo()
    {
        RegistroInsumo r;
        r.codigo = "10110001";
        r.nombre = "LOMO";
        return r;
    }
    // Columns 0, 2, 3, 5, 7, 8 and 10 of each row: kind, concept, in, out, balance, its value, count.
    static QStringList resumen(const FilaKardex& f)
    {
        return {f.celdas[0], f.celdas[2], f.celdas[3], f.celdas[5], f.celdas[7], f.celdas[8], f.celdas[10]};
    }
};

TEST_P(Kardex, RunningBalanceValuesAndColoursFromTheReferenceCount)
{
    // Not counted on or before the start: the card opens two months before the business date, from 0.
    historia("10110001", "2026-02-01", "Inventario Recibido POS", 10, "LOMO", 500);
    historia("10110001", "2026-02-02", "De Baja", -3, "LOMO", 150);
    historia("10110001", "2026-02-10", "Registro Inventario", 6, "LOMO");
    historia("10110001", "2026-02-10", "Faltante", 1, "LOMO");
    historia("10110001", "2026-02-11", "Inventario Recibido POS", 2, "LOMO");
    historia("10110001", "2025-12-01", "Inventario Recibido POS", 99, "LOMO");
    historia("10110002", "2026-02-03", "Inventario Recibido POS", 99, "RES");
    // Five of the seven movements appear: the one of December lies before the reference date and
    // the last belongs to another code. The start date picks the reference but does not cut the
    // card, as rows after 2026-02-09 are still listed.
    const KardexInsumo k = DAO_Inventar().getKardex(lomo(), "2026-02-09", false);
    EXPECT_EQ(k.fechaReferencia, "2026-01-14");
    ASSERT_EQ(k.filas.size(), 5);
    EXPECT_EQ(resumen(k.filas[0]),
              QStringList({"2", "Inventario Recibido POS", "10", "0", "10,00", "$ 0,00", "0"}));
    // The balance is 10 - 3 = 7, and its value is 7 × 500, with the 500 taken from the reception
    // before it.
    EXPECT_EQ(resumen(k.filas[1]), QStringList({"2", "De Baja", "0", "-3", "7,00", "$ 3.500,00", "0"}));
    EXPECT_EQ(resumen(k.filas[2]),
              QStringList({"3", "Registro Inventario", "0", "0", "0,00000", "$ 0,00", "6"}));
    EXPECT_EQ(resumen(k.filas[3]), QStringList({"3", "Faltante", "-", "-", "-", "$ 150,00", "1"}));
    // The count set the balance to 6 and the shortage row left it alone, so receiving 2 gives 8.
    EXPECT_EQ(resumen(k.filas[4]),
              QStringList({"2", "Inventario Recibido POS", "2", "0", "8,00", "$ 0,00", "0"}));
    EXPECT_EQ(k.filas[0].celdas[1], "01/02/2026");
    EXPECT_EQ(k.filas[1].celdas[9], "$ 150,00");
    EXPECT_EQ(k.filas[1].celdas[13], "-3");
    EXPECT_FALSE(k.filas[0].color.isValid());
    EXPECT_EQ(k.filas[2].color, QColor(255, 255, 255));
    EXPECT_EQ(k.filas[3].color, QColor(255, 128, 128));
    EXPECT_EQ(k.anchos[3], 1100);
    EXPECT_EQ(k.anchos[11], -1);
    EXPECT_EQ(DAO_Inventar().getKardex(lomo(), "2026-03-14", true).anchos[13], 1000);
}

TEST_P(Kardex, TwoCountsBeforeTheStartOpenAtTheOlderOne)
{
    historia("10110001", "2026-03-01", "Registro Inventario", 5, "LOMO");
    historia("10110001", "2026-03-01", "Inventario Recibido POS", 50,
             "LOMO"); // the reference day shows its count only
    historia("10110001", "2026-03-04", "Inventario Recibido POS", 2, "LOMO");
    historia("10110001", "2026-03-10", "Registro Inventario", 7, "LOMO");
    historia("10110001", "2026-03-11", "De Baja", -1, "LOMO");
    // The date is also accepted with the day first. The card opens at the count of the 1st with 5;
    // the reception of 50 on that day is left out, and the 2 of the 4th make 7.
    const KardexInsumo k = DAO_Inventar().getKardex(lomo(), "12/03/2026", false);
    EXPECT_EQ(k.fechaReferencia, "2026-03-01");
    ASSERT_EQ(k.filas.size(), 4);
    EXPECT_EQ(k.filas[0].celdas[0], "1");
    EXPECT_EQ(k.filas[1].celdas[7], "7,00");
    EXPECT_EQ(k.filas[3].celdas[7], "6,00"); // the count of the 10th reset the balance to 7
}

TEST_P(Kardex, GridsShowTheCardAndTheDailyConsumption)
{
    historia("10110001", "2026-02-10", "Registro Inventario", 6, "LOMO");
    historia("10110001", "2026-02-11", "Faltante", 1, "LOMO");
    FlexGridReport grid;
    // With the last argument true, column 3 is hidden and column 13 gets a width of 1000; with
    // false, column 3 is 1100 wide.
    KardexRejilla::LlenarKardex(lomo(), grid, "2026-03-14", true);
    EXPECT_EQ(grid.rows(), 3);
    EXPECT_EQ(grid.Cols(), 14);
    EXPECT_EQ(grid.TextMatrix(0, 7), "Saldo\r\nCantidad");
    EXPECT_EQ(grid.TextMatrix(2, "Concepto"), "Faltante");
    EXPECT_EQ(grid.ColWidth(3), 0);
    EXPECT_EQ(grid.ColWidth(13), 1000);
    // The title row asks for 650 twips; a finger-sized row is the floor.
    EXPECT_EQ(grid.RowHeight(0), std::max(650, modTabla::AltoFilaTactil()));

    conn().comando("INSERT INTO INVENTAR (Codigo, Nombre, Porcion, Medida, CantidadMedida, Filtro) VALUES "
                   "(0, 'CARNE', 'PORCION', 'UNIDAD', 1, 2)");
    // One hamburger uses 2 units of CARNE, so the 3 sold on the 12th need 6 and the 1 sold on the
    // 13th needs 2.
    receta("30120001", "HAMBURGUESA", "", "CARNE", 2, "FIJO", "UNIDAD");
    const QString venta = "INSERT INTO Rvent (NombreProducto, Cantidad, Concepto, Fecha) VALUES "
                          "('HAMBURGUESA', ?, 'Ventas', ?)";
    conn().comando(venta, {3, "2026-03-12"});
    conn().comando(venta, {1, "2026-03-13"});
    FlexGrid plano;
    KardexRejilla::LlenarConsumoDiario(DAO_Inventar().getInventar("CARNE"), "2026-03-12", "2026-03-13",
                                       plano);
    // The title is followed by a sale row and a total row for each day, newest day first. Row 4
    // therefore holds the 6 of the 12th and not the 8 of both days.
    ASSERT_EQ(plano.Rows(), 5);
    EXPECT_EQ(plano.TextMatrix(0, 2), "Cantd");
    EXPECT_EQ(plano.TextMatrix(1, 0), "13/03/2026");
    EXPECT_EQ(plano.TextMatrix(1, 2), "2,00");
    EXPECT_EQ(plano.TextMatrix(2, 1), "Total Venta");
    EXPECT_EQ(plano.TextMatrix(4, 2), "6,00");
    EXPECT_EQ(plano.fondoCelda(4, 1), QColor(0, 255, 255));
}

INSTANCIAR_POR_MOTOR(Kardex);

} // namespace
