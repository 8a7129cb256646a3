/*
 * Checks the list of one day's pending reservations: what it shows for a date, what a click on a
 * row hands back, and how its columns are sized. Each test registers reservations through the DAO,
 * loads a day given as an ISO date text, and then plays the user by setting the grid's row and
 * emitting its signal. The customer made in SetUp has to exist first, because every reservation is
 * registered in that customer's name.
 */
#include "parties/PruebaTerceros.h"

#include "parties/DAO_Terceros.h"
#include "parties/cuentas/DAO_Reservas.h"
#include "screens/parties/ControlListaReservas.h"
#include "ui/grid/FlexGrid.h"
#include "ui/grid/modTabla.h"
#include "ui/touch/ControlPanelXP.h"

#include <QSignalSpy>

#include <cmath>

namespace
{

// The pending reservations of one day, shown offscreen over the real reservations table.
class ControlListaReservasTest : public PruebaTerceros
{
protected:
    void SetUp() override
    {
        PruebaTerceros::SetUp();
        cliente = DAO_Terceros().getTercero(tercero("LUCIA MENDEZ", "77", "c"));
        lista.resize(900, 500);
    }
    int reservar(double efectivo, const QString& detalles)
    {
        return dao.RegistrarReserva(cliente, QDate(2025, 1, 20), "19:30", 4, "5", detalles, efectivo, 0, 0);
    }
    int ancho(const QString& titulo) const
    {
        return lista.tabla()->ColWidth(modTabla::BuscarColumna(titulo, *lista.tabla()));
    }
    // A click on the grid's data row `fila`.
    void pulsar(int fila)
    {
        // The row goes first: Click is emitted without arguments, so the current row is all that
        // tells which reservation was meant.
        lista.tabla()->setRow(fila);
        emit lista.tabla()->Click();
    }

    DatosTercero cliente;
    DAO_Reservas dao;
    ControlListaReservas lista;
};

TEST_P(ControlListaReservasTest, AClickGivesTheReservationAndItsDepositInWholePesos)
{
    // A half peso goes up, as the deposit's receipt prints it.
    const int conAbono = reservar(1250.50, "Ventana");
    const int cumplida = reservar(0, "Terraza");
    dao.Cumplir(cumplida, 0);
    QSignalSpy clics(&lista, &ControlListaReservas::Click);

    lista.CargarTabla("2025-01-20");
    EXPECT_EQ(lista.panel()->Caption(), "Reservas Fecha 2025-01-20");
    ASSERT_EQ(lista.tabla()->Rows(), 2); // fulfilled reservations are never listed
    // The widget has been neither shown nor resized since loading, so fixed widths are expected
    // here, not the fractions of the grid that the resize test checks.
    EXPECT_EQ(ancho("Detalles"), 4000);
    EXPECT_EQ(ancho("Nombre"), 2000);
    EXPECT_EQ(ancho("idcodigo"), 10);

    pulsar(1);
    EXPECT_EQ(lista.IdReserva(), conAbono);
    // 1250.50 rounds away from zero to 1251; rounding halves to the even number would give 1250.
    EXPECT_EQ(lista.valor(), 1251);
    EXPECT_EQ(clics.count(), 1);
}

TEST_P(ControlListaReservasTest, ADayWithoutPendingReservationsLeavesTheTitleRowAndRaisesNothing)
{
    reservar(0, "Ventana");
    lista.CargarTabla("2025-01-20");
    pulsar(1);
    // Created after the first click, so the count covers only what follows the reload.
    QSignalSpy clics(&lista, &ControlListaReservas::Click);

    lista.CargarTabla("2025-01-21");
    EXPECT_EQ(lista.panel()->Caption(), "Reservas Fecha 2025-01-21");
    EXPECT_EQ(lista.tabla()->Rows(), 1);
    pulsar(0);
    EXPECT_EQ(clics.count(), 0);
    EXPECT_EQ(lista.IdReserva(), 1); // still the one clicked before
    EXPECT_EQ(lista.valor(), 0);
}

TEST_P(ControlListaReservasTest, AfterAResizeTheTextColumnsFollowTheGridsWidth)
{
    reservar(0, "Ventana");
    reservar(0, "Terraza");
    lista.CargarTabla("2025-01-20");
    lista.show();
    lista.resize(1000, 600);

    const int grid = lista.tabla()->width() * FlexGrid::kTwipsPorPixel;
    EXPECT_NEAR(grid, 1000 * FlexGrid::kTwipsPorPixel - 400, FlexGrid::kTwipsPorPixel); // whole pixels
    EXPECT_EQ(ancho("Detalles"), std::lround(grid / 2.0));
    EXPECT_EQ(ancho("Nombre"), std::lround(grid / 3.0));
    EXPECT_EQ(ancho("idcodigo"), 10);
    EXPECT_EQ(lista.tabla()->RowHeightMin(), 720); // rows a finger picks
}

// A TEST_P body runs only once its suite is instantiated; without this line none of the tests
// above would execute.
INSTANCIAR_POR_MOTOR(ControlListaReservasTest);

} // namespace
