/*
 * Checks what the inconsistencies view shows: where a recalculation starts, how traceability rows
 * are coloured and merged, and how a day's differences are laid out under their groups. The first
 * three tests call plain functions on values built in place. The last writes history rows to a
 * database, reads them through the DAO and turns the Recordset into rows, once per engine.
 */
#include "PruebaInventario.h"

#include "inventory/panel/VistaInconsistencias.h"

namespace
{
using namespace VistaInconsistencias;

TEST(VistaInconsistencias, RecalculationStartsOnTheFirstDayTwoMonthsBack)
{
    // The day of the month is ignored: 20 January goes back over the year's end to 1 November, and
    // 31 March gives 1 January.
    const QPair<QDate, QDate> casos[] = {{QDate(2026, 1, 20), QDate(2025, 11, 1)},
                                         {QDate(2026, 2, 28), QDate(2025, 12, 1)},
                                         {QDate(2026, 3, 31), QDate(2026, 1, 1)}};
    for (const auto& c : casos)
        EXPECT_EQ(inicioRecalculo(c.first), c.second) << c.first.toString().toStdString();
}

TEST(VistaInconsistencias, TraceabilityColoursAndSharedNames)
{
    clsInsumos nuncaComprado;
    nuncaComprado.codigo = "10010001";
    nuncaComprado.nombre = "HARINA";
    auto fm = filasTrazabilidad({nuncaComprado}, "Materia Prima");
    ASSERT_EQ(fm.size(), 1);
    EXPECT_EQ(fm[0].colores.value("Compras"), QColor(255, 0, 0));
    EXPECT_EQ(fm[0].colores.size(), 7);

    // The same untouched item under other categories: which column is flagged, and in red or
    // yellow, depends on the category passed.
    clsInsumos nuncaVendido = nuncaComprado;
    EXPECT_EQ(filasTrazabilidad({nuncaVendido}, "Producto Terminado")[0].colores.value("Venta"), QColor(255, 0, 0));
    EXPECT_EQ(filasTrazabilidad({nuncaVendido}, "Producto en Proceso")[0].colores.value("Inventario"),
              QColor(255, 255, 0));

    // Two consecutive items of one name: one row, painted by the later.
    clsInsumos comprado = nuncaComprado;
    comprado.codigo = "10010002";
    comprado.trazabilidadCompras = true;
    clsInsumos otro;
    otro.codigo = "10010003";
    otro.nombre = "SAL";
    auto filas = filasTrazabilidad({nuncaComprado, comprado, otro}, "Materia Prima");
    ASSERT_EQ(filas.size(), 2);
    // The merged row keeps the first item's code although its colours come from the second, whose
    // purchase flag turns Compras white.
    EXPECT_EQ(filas[0].codigo, "10010001");
    EXPECT_EQ(filas[0].colores.value("Compras"), QColor(255, 255, 255));
    EXPECT_EQ(filas[0].categoria, "Materia Prima");
}

TEST(VistaInconsistencias, OnlyDatedIngredientRowsAreDifferences)
{
    EXPECT_TRUE(esFilaDiferencia("10010001", "2026-03-13"));
    EXPECT_FALSE(esFilaDiferencia("100", "")) << "group row";
    EXPECT_FALSE(esFilaDiferencia("10010001", "HARINA")) << "traceability row";
    // A date is not enough: a four-digit code is too short to be an ingredient's.
    EXPECT_FALSE(esFilaDiferencia("1001", "2026-03-13"));
}

class DiferenciasDelDia : public PruebaInventario
{
};

TEST_P(DiferenciasDelDia, EachGroupRowPrecedesItsIngredientsInCodeOrder)
{
    conn().comando("INSERT INTO PUAB (Codigo, Nombre) VALUES ('100', 'VERDURAS')");
    conn().comando("INSERT INTO PUAB (Codigo, Nombre) VALUES ('200', 'CARNES')");
    // Inserted out of code order on purpose, so the order expected below cannot come from
    // insertion. The row of 12 March must drop out by its date.
    historia("20010001", "2026-03-13", "Sobrante", 1.5);
    historia("10010002", "2026-03-13", "Faltante", -2);
    historia("10010001", "2026-03-13", "Faltante", -1);
    historia("10010003", "2026-03-12", "Faltante", -9);
    Recordset rs = DAO_Inventar().getInconsistencias(0, 0, "2026-03-13");
    const QList<FilaDiferencia> filas = filasDiferencias(rs);
    QStringList vistas;
    // Group rows are marked with a star so that one list shows both kinds and their order. Group
    // 100 heads the codes beginning with 100.
    for (const FilaDiferencia& f : filas)
        vistas << (f.grupo ? "*" + f.nombre : f.codigo + " " + f.concepto);
    EXPECT_EQ(vistas, QStringList({"*VERDURAS", "10010001 Faltante", "10010002 Faltante", "*CARNES",
                                   "20010001 Sobrante"}));
    EXPECT_EQ(filas[0].codigo, "100");
    EXPECT_TRUE(filas[0].fecha.isEmpty());
    EXPECT_EQ(filas[1].fecha, "2026-03-13");

    // A day without differences gives no group rows either, though both groups exist.
    Recordset vacio = DAO_Inventar().getInconsistencias(0, 0, "2026-03-01");
    EXPECT_TRUE(filasDiferencias(vacio).isEmpty());
}

INSTANCIAR_POR_MOTOR(DiferenciasDelDia);

} // namespace
