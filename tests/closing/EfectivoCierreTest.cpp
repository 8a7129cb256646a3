/*
 * Checks the cash section of the daily close. PosicionEfectivo prints the opening balance,
 * movements and new balance, stores them in Rvent and records in Correcciones how far the close
 * differs from the reconciliation; RodarControl then carries the balance forward in the control
 * row of Comandas. Both work from that row and the shared estado, so the tests prepare these first
 * and afterwards read the grid and the tables.
 */
#include "PruebaCierre.h"

#include "closing/EfectivoCierre.h"
#include "foundation/db/DatabaseError.h"

namespace
{

// The trailing underscore keeps the fixture's name apart from the EfectivoCierre that the tests
// call.
class EfectivoCierre_ : public PruebaCierre
{
protected:
    void SetUp() override
    {
        PruebaCierre::SetUp();
        // The half peso makes rounding visible, and the different idFactura and IdProducto show
        // which of the two a roll copies.
        conn().comando("UPDATE Comandas SET Valor = 2500.5, idFactura = 104, IdProducto = 101, Fecha = ? "
                       "WHERE NombreProducto = 'Registro de Control'",
                       {dia()});
    }

    double auditoria()
    {
        Recordset rs = conn().Query("SELECT Valor, especie FROM Correcciones "
                                    "WHERE NombreProducto = 'Diferencia en Saldos al Cierre'");
        // EXPECT and not ASSERT, since a function that returns a value cannot use ASSERT. The
        // single row is a precondition: callers must clear Correcciones between runs.
        EXPECT_EQ(rs.RecordCount(), 1);
        EXPECT_EQ(rs.texto("especie"), "Efectivo");
        return rs.numero("Valor");
    }
};

TEST_P(EfectivoCierre_, ADayWithoutCashAuditsTheOpeningBalanceRoundedAsPrintedOnlyWhereTheCloseUsesIt)
{
    estado->CantidadLinea = 3; // as the last section left it
    estado->ItemResumen = 20;
    EfectivoCierre::PosicionEfectivo(*estado);

    // Each line is one figure: the section's count of 3 is neither printed nor stored with it.
    EXPECT_EQ(grilla(), QStringList({"Efectivo|Saldo Inicial| 1|2.501", "Efectivo|Ingresos Efectivo| 1|0",
                                     "Efectivo|Egresos Efectivo| 1|0", "Efectivo|Pagos Efectivo| 1|0",
                                     "Efectivo|Nuevo Saldo| 1|2.501"}));
    // Rvent keeps the exact 2500.5 where the grid shows 2.501, and its numbering goes on from
    // ItemResumen, 20 + 1 = 21.
    EXPECT_EQ(rvent(),
              QStringList({"21|Efectivo|Saldo Inicial|1|2500.5|0|", "22|Efectivo|Ingresos Efectivo|1|0|0|",
                           "23|Efectivo|Egresos Efectivo|1|0|0|", "24|Efectivo|Pagos Efectivo|1|0|0|",
                           "25|Efectivo|Nuevo Saldo|1|2500.5|0|"}));
    EXPECT_EQ(estado->CantidadLinea, 3); // left for the sections after it
    EXPECT_EQ(estado->SaldoInicial, 2501); // 2.500,5: halves away from zero, as the grid prints it
    EXPECT_EQ(estado->Caja.FechaCuadre, QDate(2024, 3, 15));
    EXPECT_EQ(auditoria(), static_cast<double>(estado->SaldoInicial - estado->Caja.SaldoCuadreEfectivo));
    // The audit row is written even when there is no difference: 2501 - 2501 = 0.
    EXPECT_EQ(auditoria(), 0.0);
    EXPECT_EQ(konta(), QStringList());
}

TEST_P(EfectivoCierre_, TheAuditIsWhatTheClosesBalanceExceedsTheReconciliationsBy)
{
    // Rows of the day that the history does not hold (the day was not copied): the reconciliation
    // misses them, the close counts them. Both balances count in whole pesos as they print, halves
    // away from zero: the opening 2.500,5 is 2.501 and, less a purchase of 3.000, -499,5 is -500.
    struct Caso {
        QString nombre;
        std::function<void()> movimiento;
        double auditoria;
    };
    // Cash received: 12500.5 rounds to 12501, less 2501 is 10000. Purchase: -500 - 2501 = -3001,
    // one peso more than was paid, because each balance is rounded before subtracting.
    const QList<Caso> casos = {
        {"cash received", [&] { recibido("5", "Valor recibido ventas", 10000, "Efectivo", "12:00:00", 101); },
         10000},
        {"cash purchase",
         [&] {
             egreso("87", "Papa", "Compras y Gastos", 1, 3000, 0, "Efectivo", "F 1", "7", "620501001",
                    "09:00:00");
         },
         -3001},
    };
    for (const Caso& c : casos) {
        // Each case starts from the control row alone; otherwise the audit would find two rows and
        // the first case's cash would count in the second.
        conn().comando("DELETE FROM Correcciones");
        conn().comando("DELETE FROM Rvent");
        conn().comando("DELETE FROM COMANCYG WHERE NombreProducto <> 'Registro de Control'");
        conn().comando("DELETE FROM Comandas WHERE NombreProducto <> 'Registro de Control'");
        c.movimiento();
        nuevoCierre(false);
        EfectivoCierre::PosicionEfectivo(*estado);
        EXPECT_EQ(auditoria(), c.auditoria) << c.nombre.toStdString();
    }
}

TEST_P(EfectivoCierre_, ThePartialRollKeepsTheDateTheFinalMovesItAndQueuesTheControlRow)
{
    recibido("5", "Valor recibido ventas", 10000, "Efectivo", "12:00:00", 101);
    // QString::number keeps six significant digits, just enough for 12500.5; a larger balance
    // would lose its decimals here.
    const auto control = [&] {
        Recordset rs = conn().Query("SELECT Valor, IdProducto, Fecha FROM Comandas "
                                    "WHERE NombreProducto = 'Registro de Control'");
        return QString::number(rs.numero("Valor")) + "|" + QString::number(rs.numero("IdProducto")) + "|" +
               rs.texto("Fecha");
    };
    nuevoCierre(false);
    EfectivoCierre::RodarControl(*estado);
    // The roll stores the unrounded 2500.5 + 10000 and copies idFactura, 104, into IdProducto. A
    // partial close leaves the date and queues nothing.
    EXPECT_EQ(control(), "12500.5|104|2024-03-15");
    EXPECT_EQ(cuenta("SELECT COUNT(*) FROM COMUNICACIONES"), 0);

    // Puts the opening back, or the 10000 would be added twice; the new 110 proves that the second
    // roll copied the number again.
    conn().comando(
        "UPDATE Comandas SET Valor = 2500.5, idFactura = 110 WHERE NombreProducto = 'Registro de Control'");
    nuevoCierre(true);
    EfectivoCierre::RodarControl(*estado);
    EXPECT_EQ(control(), "12500.5|110|2024-03-16");
    Recordset rs = conn().Query("SELECT Tabla, Funcion, Destino, Servicio FROM COMUNICACIONES");
    ASSERT_EQ(rs.RecordCount(), 1);
    EXPECT_EQ(rs.numero("Tabla"), 6);
    EXPECT_EQ(rs.texto("Funcion"), "A");
    EXPECT_EQ(rs.texto("Destino"), "000000000000000");
}

TEST_P(EfectivoCierre_, AMissingControlRowFailsTheStep)
{
    conn().comando("DELETE FROM Comandas WHERE NombreProducto = 'Registro de Control'");
    // Without the control row there is no opening balance: both steps must throw instead of going
    // on from 0.
    EXPECT_THROW(EfectivoCierre::PosicionEfectivo(*estado), DatabaseError);
    EXPECT_THROW(EfectivoCierre::RodarControl(*estado), DatabaseError);
}

INSTANCIAR_POR_MOTOR(EfectivoCierre_);

} // namespace
