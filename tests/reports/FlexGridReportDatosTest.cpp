/*
 * Loads a parameterized SQL query into a FlexGridReport and checks the grid's texts, then runs a
 * failing query on the same report. The fixture creates and fills a small table, so that the first
 * load gives known rows and the second can show that the grid keeps them.
 */
#include "foundation/db/DatabaseError.h"
#include "support/BaseDatosPrueba.h"
#include "support/MessageRecorder.h"
#include "ui/grid/FlexGrid.h"
#include "ui/grid/FlexGridReport.h"

#include <gtest/gtest.h>

namespace
{

class ReporteDatos : public PruebaPorMotor
{
protected:
    void SetUp() override
    {
        // The base SetUp comes first because the statements below already use conn().
        PruebaPorMotor::SetUp();
        conn().comando("CREATE TABLE prueba_reporte (codigo TEXT, nombre TEXT, precio DOUBLE PRECISION, "
                       "existencias INTEGER)");
        const QList<QVariantList> filas = {
            {"A1", "Arroz", 4500.0, 12}, {"A2", "Azúcar", 3900.5, QVariant()}, {"L1", "Leche", 900.0, 40}};
        for (const QVariantList& f : filas)
            conn().comando("INSERT INTO prueba_reporte VALUES (?, ?, ?, ?)", f);
    }

    MessageRecorder mensajes;
};

TEST_P(ReporteDatos, LoadsAQueryWithItsParameters)
{
    // The price filter of 1000 leaves out Leche at 900, so the three rows are the heading and two
    // products. The quoted aliases keep their capitals on engines that fold unquoted names.
    FlexGridReport reporte;
    reporte.CargarTablaSql(
        "SELECT codigo AS \"Codigo\", nombre AS \"Nombre\", precio AS \"Precio\", "
        "existencias AS \"Existencias\" FROM prueba_reporte WHERE precio > ? ORDER BY codigo",
        {1000});
    const FlexGrid& grid = *reporte.TablaConsulta();
    ASSERT_EQ(grid.Rows(), 3);
    // Columns are found by heading without regard to capitals: "existencias" reaches
    // "Existencias". Prices use a decimal comma and no thousands separator, and a NULL becomes an
    // empty text.
    EXPECT_EQ(reporte.TextMatrix(0, "existencias"), "Existencias");
    EXPECT_EQ(reporte.TextMatrix(1, "Nombre"), "Arroz");
    EXPECT_EQ(reporte.TextMatrix(2, "Nombre"), "Azúcar");
    EXPECT_EQ(reporte.TextMatrix(2, "Precio"), "3900,5");
    EXPECT_EQ(reporte.TextMatrix(1, "Precio"), "4500");
    EXPECT_EQ(reporte.TextMatrix(2, "Existencias"), "");
    EXPECT_EQ(reporte.RowsAux(), 3);
    EXPECT_TRUE(grid.Redraw());

    // A failing query reaches the caller and leaves the grid drawing.
    EXPECT_THROW(reporte.CargarTablaSql("SELECT nada FROM no_existe"), DatabaseError);
    EXPECT_TRUE(grid.Redraw());
    // The rows of the last good load survive the failure.
    EXPECT_EQ(grid.Rows(), 3);
}

INSTANCIAR_POR_MOTOR(ReporteDatos);

} // namespace
