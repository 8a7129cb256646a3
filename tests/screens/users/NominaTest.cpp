/*
 * Checks how the FrmNomina grid builds a number in a cell from single keys, shortens or clears it,
 * and loses it when the list of users is filled again. Keys are sent by emitting the grid's own
 * signals after the cell is set, so the current row and column decide where they land.
 */
#include "users/PruebaUsuarios.h"

#include "screens/users/FrmNomina.h"
#include "ui/grid/FlexGrid.h"

#include <QFontMetrics>
#include <QTest>

namespace
{

using Nomina = PruebaUsuarios;

// The steps share one cell, so each expected text depends on the keys sent before it.
TEST_P(Nomina, TypedNumbersOnlyAndARefillOnActivation)
{
    usuario(501, 101, "LUIS DIAZ", "1");
    // Lower case on purpose: the name still comes before LUIS DIAZ, so the order ignores case.
    usuario(502, 102, "ana perez", "1");
    FrmNomina pantalla;
    pantalla.show();
    EXPECT_EQ(pantalla.windowTitle(), "Liquidacion de Nomina");
    auto* grid = pantalla.findChild<FlexGrid*>("MSFlexGrid1");
    ASSERT_EQ(grid->Rows(), 4);
    EXPECT_EQ(grid->TextMatrix(0, 0), " Nombre");
    EXPECT_EQ(grid->TextMatrix(0, 7), " Seguro");
    EXPECT_EQ(grid->TextMatrix(1, 0), "ADMINISTRADOR");
    EXPECT_EQ(grid->TextMatrix(2, 0), "ana perez");
    EXPECT_EQ(grid->TextMatrix(3, 0), "LUIS DIAZ");

    // The cell must be current before the signal, which carries just the character code.
    auto teclear = [&](int fila, int col, QChar c) {
        grid->setRow(fila);
        grid->setCol(col);
        int codigo = c.unicode();
        emit grid->KeyPress(codigo);
    };
    teclear(2, 1, '2');
    teclear(2, 1, '6');
    teclear(2, 1, 'x'); // a letter beeps and changes nothing
    teclear(2, 1, ',');
    teclear(2, 1, '5');
    EXPECT_EQ(grid->TextMatrix(2, 1), "26,5");
    teclear(2, 0, '7'); // the name joined with the digit is no number
    EXPECT_EQ(grid->TextMatrix(2, 0), "ana perez");
    teclear(0, 2, '7'); // the title row takes nothing
    EXPECT_EQ(grid->TextMatrix(0, 2), " Honorarios");

    // Code 8 removes the last character, leaving "26," from "26,5"; code 46 empties the cell. On
    // an empty cell backspace does nothing.
    int retroceso = 8;
    grid->setCol(1);
    grid->setRow(2);
    emit grid->KeyUp(retroceso, 0);
    EXPECT_EQ(grid->TextMatrix(2, 1), "26,");
    int suprimir = 46;
    emit grid->KeyUp(suprimir, 0);
    EXPECT_EQ(grid->TextMatrix(2, 1), "");
    emit grid->KeyUp(retroceso, 0);
    EXPECT_EQ(grid->TextMatrix(2, 1), "");

    // Typed on LUIS DIAZ, who moves from row 3 to row 4 once BETO sorts before him; the 9 does not
    // follow him.
    teclear(3, 4, '9');
    usuario(503, 103, "BETO", "1");
    pantalla.llenar(); // what an activation does
    EXPECT_EQ(grid->Rows(), 5);
    EXPECT_EQ(grid->TextMatrix(4, 4), "");
    EXPECT_EQ(grid->TextMatrix(3, 0), "BETO");
}

// At 1024x768 every title reads whole: its column leaves room for the text inside the cell's inset.
TEST_P(Nomina, EveryTitleFitsItsColumn)
{
    FrmNomina pantalla;
    // Sized before it is shown, so the columns are measured at this width.
    pantalla.resize(1024, 768);
    pantalla.show();
    auto* grid = pantalla.findChild<FlexGrid*>("MSFlexGrid1");
    const QFontMetrics medida(grid->font());
    for (int c = 0; c < 8; ++c) {
        const QString titulo = grid->TextMatrix(0, c);
        // Column widths are in twips and are divided into pixels to compare with the text; the 5
        // is the cell's inset.
        EXPECT_LE(medida.horizontalAdvance(titulo) + 5, grid->ColWidth(c) / FlexGrid::kTwipsPorPixel)
            << titulo.toStdString();
    }
}

INSTANCIAR_POR_MOTOR(Nomina);

} // namespace
