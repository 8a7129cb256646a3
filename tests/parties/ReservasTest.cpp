/*
 * Follows a reservation's deposit through the tables that DAO_Reservas keeps in step. RESERVAS
 * holds the total, its kind and the state; CXPG holds a negative posting for each part paid;
 * COMANCYG holds till rows for the cash and card parts. Tests register a reservation, then change,
 * fulfil, settle, cancel or reverse it, and read the tables back as short strings in insertion
 * order. The business date set by fecha() decides which postings a change may replace, and
 * COMUNICACIONES is emptied just before a step whose notices are to be checked.
 */
#include "PruebaTerceros.h"

#include "foundation/db/DatabaseError.h"
#include "parties/DAO_Terceros.h"
#include "parties/cuentas/DAO_Reservas.h"
#include "parties/panel/ReservasModelo.h"

namespace
{

// Holds one stored client and the DAO under test, with helpers that register or change a
// reservation using fixed details, so that a test spells out just the amounts and dates it is
// about.
class Reservas : public PruebaTerceros
{
protected:
    void SetUp() override
    {
        PruebaTerceros::SetUp();
        cliente = DAO_Terceros().getTercero(tercero("LUCIA MENDEZ", "77", "c"));
    }

    // With no arguments the reservation has no deposit and falls on 20 January 2025, nine days
    // after the starting business date. Returns the new id.
    int reservar(double efectivo = 0, double tarjeta = 0, double consignacion = 0,
                 const QDate& dia = QDate(2025, 1, 20), const QString& hora = "19:30")
    {
        return dao.RegistrarReserva(cliente, dia, hora, 4, "MESA 5", "Cumpleaños", efectivo, tarjeta,
                                    consignacion);
    }
    // Moves the reservation to the 21st, 20:00, six people and MESA 6 as well as touching the
    // deposit, so one call shows both effects. With agregar true the amounts are added to the
    // deposit; with false they replace it.
    void cambiar(int id, bool agregar, double efectivo, double tarjeta = 0, double consignacion = 0)
    {
        dao.ModificarReserva(id, cliente, QDate(2025, 1, 21), "20:00", 6, "MESA 6", "Aniversario", agregar,
                             efectivo, tarjeta, consignacion);
    }
    // Deposit postings of a reservation as "Valor IdProducto Estado".
    QStringList abonos(int id)
    {
        QStringList r;
        // IdFactura holds the reservation id as text, hence the conversion, and IdEmpleado 1 is
        // the party that deposits are posted under.
        for (Recordset rs =
                 conn().Query("SELECT * FROM CXPG WHERE IdFactura = ? AND IdEmpleado = 1 ORDER BY IdComanda",
                              {QString::number(id)});
             !rs.Eof(); rs.MoveNext())
            r << QString("%1 %2 %3").arg(rs.numero("Valor")).arg(rs.texto("IdProducto"), rs.texto("Estado"));
        return r;
    }
    QVariant columna(int id, const QString& c)
    {
        // A column name cannot be a bound parameter, so it is spliced into the statement; a name
        // with a space must arrive already quoted, as "Fecha Reserva" does.
        return valor(QString("SELECT %1 FROM RESERVAS WHERE IdCodigo = ?").arg(c), {id});
    }
    // The reservation's outflow rows as "Valor Especie Mesero Detalle".
    QStringList caja(int id)
    {
        QStringList r;
        for (Recordset rs = conn().Query("SELECT * FROM COMANCYG WHERE IdFactura = ? ORDER BY IdComanda",
                                         {QString::number(id)});
             !rs.Eof(); rs.MoveNext())
            r << QString("%1 %2 %3 %4")
                     .arg(rs.numero("Valor"))
                     .arg(rs.texto("Especie"), rs.texto("Mesero"), rs.texto("Detalle"));
        return r;
    }

    DatosTercero cliente;
    DAO_Reservas dao;
};

TEST_P(Reservas, RegisteringStoresTheDepositAndPostsItsParts)
{
    // On an empty table the next id is 1, and the registration that follows gets that same number.
    EXPECT_EQ(dao.NuevoIdReserva(), 1);
    EXPECT_EQ(reservar(), 1);
    // Without a deposit the kind is "Ninguno", the total is 0 and nothing is posted.
    EXPECT_EQ(columna(1, "Abono").toDouble(), 0.0);
    EXPECT_EQ(columna(1, "Especie").toString(), "Ninguno");
    // The hour is given as 19:30 and stored with seconds. Fecha is the business date of
    // registration, while "Fecha Reserva" is the day booked.
    EXPECT_EQ(columna(1, "Hora").toString(), "19:30:00");
    EXPECT_EQ(columna(1, "Fecha").toString(), "2025-01-11");
    EXPECT_EQ(columna(1, "\"Fecha Reserva\"").toString(), "2025-01-20");
    EXPECT_EQ(columna(1, "IdTercero").toInt(), cliente.idTercero);
    EXPECT_TRUE(abonos(1).isEmpty());

    struct Caso {
        double efectivo, tarjeta, consignacion;
        const char* especie;
        QStringList postings;
    };
    // A part of zero posts nothing. One part gives the deposit its own kind, and more than one
    // makes it Mixto: 500 in cash and 200 by transfer store 700 with two postings.
    const QList<Caso> casos{
        {500, 0, 200, "Mixto", {"-500 Efectivo Pendiente", "-200 Consignacion Pendiente"}},
        {0, 0, 300, "Consignacion", {"-300 Consignacion Pendiente"}},
        {0, 300, 0, "Tarjeta", {"-300 Tarjeta Pendiente"}},
        {300, 0, 0, "Efectivo", {"-300 Efectivo Pendiente"}}};
    for (const Caso& c : casos) {
        const int id = reservar(c.efectivo, c.tarjeta, c.consignacion);
        EXPECT_EQ(columna(id, "Especie").toString(), c.especie);
        EXPECT_EQ(columna(id, "Abono").toDouble(), c.efectivo + c.tarjeta + c.consignacion);
        EXPECT_EQ(abonos(id), c.postings) << c.especie;
    }
    // Reservation 2 is the first of the cases above, as number 1 had no deposit.
    EXPECT_EQ(valor("SELECT Concepto FROM CXPG WHERE IdFactura = '2' ORDER BY IdComanda").toString(),
              "Abono Reserva 20/01/2025");
    // Cash and card parts move the till under the reservation-deposit party's name.
    EXPECT_EQ(valor("SELECT Mesero FROM COMANCYG WHERE IdFactura = '2'").toString(), "CENTRAL RESERVAS 1");
    // Three rows come from five reservations: the cash of number 2, the card of number 4 and the
    // cash of number 5. Transfers do not pass through the till.
    EXPECT_EQ(valor("SELECT COUNT(*) FROM COMANCYG WHERE Mesero = 'CENTRAL RESERVAS 1'").toInt(), 3);

    // The parts come back as positive amounts although their postings are negative.
    const clsReserva r = dao.getReserva(2);
    EXPECT_EQ(r.idCodigo, 2);
    EXPECT_EQ(r.nombre, "LUCIA MENDEZ");
    EXPECT_EQ(r.Telefono, "300");
    EXPECT_EQ(r.AbonoEfectivo, 500);
    EXPECT_EQ(r.AbonoConsignacion, 200);
    EXPECT_EQ(r.AbonoTarjeta, 0);
    EXPECT_EQ(r.Personas, 4);
    EXPECT_EQ(r.FechaReserva, QDate(2025, 1, 20));
    // An unknown id is reported by idCodigo 0 and not by an exception.
    EXPECT_EQ(dao.getReserva(99).idCodigo, 0);
}

TEST_P(Reservas, AFailedPostingLeavesNoReservation)
{
    const int id = reservar(100);
    // With the till table renamed, the till write fails after other tables may already have been
    // written, which is what makes a rollback visible. The first reservation is made before this,
    // so the counts below must stay at that one reservation and its one posting.
    conn().comando("ALTER TABLE COMANCYG RENAME TO COMANCYG_APARTE");
    EXPECT_THROW(reservar(10, 0, 50), DatabaseError);
    // The log row, the change and the removal of the day's postings go back with the failed posting.
    EXPECT_THROW(cambiar(id, false, 70), DatabaseError);
    EXPECT_EQ(valor("SELECT COUNT(*) FROM RESERVAS").toInt(), 1);
    EXPECT_EQ(valor("SELECT COUNT(*) FROM CXPG").toInt(), 1);
    EXPECT_EQ(valor("SELECT COUNT(*) FROM Correcciones").toInt(), 0);
    EXPECT_EQ(columna(id, "Abono").toDouble(), 100);
}

// Starts from a cash deposit, no deposit and a card deposit, because the resulting kind depends on
// what was there before.
TEST_P(Reservas, AddingToTheDepositMixesItsKind)
{
    const int efectivo = reservar(300);
    const int ninguno = reservar();
    const int igual = reservar(0, 100);

    // 300 in cash plus 200 by card gives 500 and Mixto. The cash posting stays as it was and the
    // card part gets its own, whose concept names the new reservation date.
    cambiar(efectivo, true, 0, 200);
    EXPECT_EQ(columna(efectivo, "Especie").toString(), "Mixto");
    EXPECT_EQ(columna(efectivo, "Abono").toDouble(), 500);
    EXPECT_EQ(abonos(efectivo), (QStringList{"-300 Efectivo Pendiente", "-200 Tarjeta Pendiente"}));
    EXPECT_EQ(valor("SELECT Concepto FROM CXPG WHERE IdFactura = ? ORDER BY IdComanda DESC",
                    {QString::number(efectivo)})
                  .toString(),
              "Abono Reserva 21/01/2025");

    // Mixing needs two different kinds: an addition to Ninguno takes the kind of the part added,
    // and card on top of card stays Tarjeta with 100 + 100 = 200.
    cambiar(ninguno, true, 0, 0, 50);
    EXPECT_EQ(columna(ninguno, "Especie").toString(), "Consignacion");
    cambiar(igual, true, 0, 100);
    EXPECT_EQ(columna(igual, "Especie").toString(), "Tarjeta");
    EXPECT_EQ(columna(igual, "Abono").toDouble(), 200);

    cambiar(igual, true, 0); // no new parts: deposit and kind stay
    EXPECT_EQ(columna(igual, "Especie").toString(), "Tarjeta");
    EXPECT_EQ(columna(igual, "Abono").toDouble(), 200);
    EXPECT_EQ(columna(igual, "Hora").toString(), "20:00:00");
    EXPECT_EQ(columna(igual, "Personas").toInt(), 6);
    EXPECT_EQ(columna(igual, "IdTercero").toInt(), 1);
}

TEST_P(Reservas, ReplacingTheDepositDropsOnlyTheBusinessDatesPostings)
{
    const int id = reservar(300);
    // The 300 in cash is posted on the 11th and the 200 by card on the 12th, so that replacing on
    // the 12th has one posting to remove and one to leave.
    fecha(QDate(2025, 1, 12));
    cambiar(id, true, 0, 200);
    // Set by hand to show that a change puts the reservation back to Pendiente.
    conn().comando("UPDATE RESERVAS SET Estado = 'Cumplida' WHERE IdCodigo = ?", {id});
    conn().comando("DELETE FROM COMUNICACIONES");

    cambiar(id, false, 0);
    // With no new parts the total falls to 0 but the kind keeps its last value, Mixto.
    EXPECT_EQ(columna(id, "Abono").toDouble(), 0.0);
    EXPECT_EQ(columna(id, "Especie").toString(), "Mixto");
    EXPECT_EQ(columna(id, "Estado").toString(), "Pendiente");
    EXPECT_EQ(abonos(id), QStringList{"-300 Efectivo Pendiente"});
    EXPECT_EQ(caja(id), QStringList{"300 Efectivo CENTRAL RESERVAS 1 Abono Reserva 20/01/2025"});
    // The parts are worked out from the postings left and not from the Abono column, which is 0 at
    // this point.
    EXPECT_EQ(dao.getReserva(id).AbonoEfectivo, 300); // an earlier day's posting still counts
    EXPECT_EQ(dao.getReserva(id).AbonoTarjeta, 0);
    // The central server is told of the removed posting and its cash-side row.
    EXPECT_EQ(cola(0), (QStringList{"11 E", "9 E"}));

    // Once a new part is given the kind follows it, and Abono holds just the 80, without the 300
    // posted on the earlier day.
    cambiar(id, false, 0, 0, 80);
    EXPECT_EQ(columna(id, "Especie").toString(), "Consignacion");
    EXPECT_EQ(columna(id, "Abono").toDouble(), 80);
}

TEST_P(Reservas, ReplacingTheDepositKeepsTheDaysApplicationToAnInvoice)
{
    const int id = reservar(500);
    // Leaves two till rows of the same date for this reservation: 500 coming in and -500 applied
    // to invoice 99. Replacing the deposit must tell them apart, since the date alone does not.
    dao.Cumplir(id, 99); // applied the same day it was paid
    conn().comando("DELETE FROM COMUNICACIONES");

    cambiar(id, false, 0);
    EXPECT_EQ(caja(id), QStringList{"-500 Tarjeta CENTRAL RESERVAS 1 99"});
    // Only the deposit's own cash row is removed and told to the central server.
    EXPECT_EQ(cola(0), (QStringList{"11 E", "9 E"}));
}

TEST_P(Reservas, EveryChangeIsLoggedWithTheOldValues)
{
    const int id = reservar(300);
    cambiar(id, true, 0);
    cambiar(id, true, 0);
    // Each log row holds the hour from before its change, so ordering by Hora puts the first
    // change, 19:30, ahead of the second, 20:00.
    Recordset log = conn().Query("SELECT * FROM Correcciones ORDER BY Hora");
    ASSERT_EQ(log.RecordCount(), 2);
    EXPECT_EQ(log.Fields("idgenerado").toInt(), id);
    EXPECT_EQ(log.Fields("idcomanda").toInt(), id);
    EXPECT_EQ(log.texto("NombreProducto"), QString("LUCIA MENDEZ - %1").arg(id));
    // The logged value, hour, kind and date are the old ones; horacorrec and Fecha tell when the
    // change was made.
    EXPECT_EQ(log.numero("Valor"), 300);
    EXPECT_EQ(log.texto("Hora"), "19:30:00");
    EXPECT_EQ(log.texto("especie"), "Efectivo");
    EXPECT_EQ(log.texto("Estado"), "Cambio Reserva - 20/01/2025");
    EXPECT_EQ(log.texto("Concepto"), "Cambio Reserva - 20/01/2025");
    EXPECT_EQ(log.texto("mesero"), "ANA CAJERA");
    EXPECT_EQ(log.texto("responsable"), "ANA CAJERA");
    EXPECT_EQ(log.texto("horacorrec"), "14:05:33");
    EXPECT_EQ(log.texto("Fecha"), "2025-01-11");

    // Changing an unknown id fails and leaves neither a log row nor a posting. The one posting
    // counted is the original 300, as the two changes added no amounts.
    EXPECT_THROW(cambiar(99, true, 100), DatabaseError);
    EXPECT_EQ(valor("SELECT COUNT(*) FROM Correcciones").toInt(), 2);
    EXPECT_EQ(valor("SELECT COUNT(*) FROM CXPG").toInt(), 1);
}

TEST_P(Reservas, DaysMonthsAndCounts)
{
    // A month with no reservations yields a list holding one empty string, so isEmpty() is no test
    // for it.
    EXPECT_EQ(dao.ListaResevas(1, 2025), QStringList{""});
    reservar(0, 0, 0, QDate(2025, 1, 20));
    reservar(0, 0, 0, QDate(2025, 1, 20));
    reservar(0, 0, 0, QDate(2025, 1, 5));
    reservar(0, 0, 0, QDate(2025, 2, 1));
    // Two reservations on the 20th give a single entry, and the days come sorted even though the
    // 5th was registered later.
    EXPECT_EQ(dao.ListaResevas(1, 2025), (QStringList{"2025/01/05", "2025/01/20"}));
    EXPECT_EQ(dao.ListaResevas(1, 2024), QStringList{""});

    // Registered today for next week: in today's registrations, not in that later day's.
    EXPECT_EQ(dao.RegistroDia("2025-01-11").size(), 4);
    EXPECT_EQ(dao.RegistroDia("2025-01-20").size(), 0);

    // The answer is 1 with two reservations on the 20th and 0 with none on the 21st, so it works
    // as a yes or no. Both date formats are accepted, and a day whose reservation is fulfilled
    // gives 0.
    EXPECT_EQ(dao.ContadorReservasDia("20/01/2025"), 1);
    EXPECT_EQ(dao.ContadorReservasDia("2025-01-21"), 0);
    conn().comando("UPDATE RESERVAS SET Estado = 'Cumplida' WHERE \"Fecha Reserva\" = '2025-01-05'");
    EXPECT_EQ(dao.ContadorReservasDia("2025-01-05"), 0);

    EXPECT_EQ(dao.ConsultarDia("2025-01-20", true).columnas(),
              (QStringList{"idcodigo", "Nombre", "Pago", "Detalles", "Mesa", "Fecha Registro"}));
    // With true the fulfilled reservation of the 5th is left out; with false it is listed with its
    // state.
    EXPECT_EQ(dao.ConsultarDia("2025-01-05", true).RecordCount(), 0);
    Recordset todas = dao.ConsultarDia("2025-01-05", false);
    ASSERT_EQ(todas.RecordCount(), 1);
    EXPECT_EQ(todas.texto("Estado"), "Cumplida");
    EXPECT_EQ(todas.texto("Pago"), "$ 0,00");

    // Today's reservations from now on (14:05:33), fulfilled ones too.
    reservar(0, 0, 0, QDate(2025, 1, 11), "14:00");
    // Falls exactly on the current time and still counts, whereas 14:00 has already passed; with
    // the fulfilled one at 20:00 that makes two.
    reservar(0, 0, 0, QDate(2025, 1, 11), "14:05:33");
    const int cumplida = reservar(0, 0, 0, QDate(2025, 1, 11), "20:00");
    dao.Cumplir(cumplida, 0);
    EXPECT_EQ(dao.getNumReservasHoy(), 2);
}

TEST_P(Reservas, FulfilmentAppliesTheDepositOnce)
{
    // Nothing was paid, so invoice 0 is accepted and no till row is written.
    const int sin = reservar();
    dao.Cumplir(sin, 0);
    EXPECT_EQ(columna(sin, "Estado").toString(), "Cumplida");
    EXPECT_TRUE(caja(sin).isEmpty());

    const int id = reservar(500, 0, 200);
    // Moves the business date on, so the payment date written to the postings differs from the day
    // the deposit was received.
    fecha(QDate(2025, 1, 20));
    conn().comando("DELETE FROM COMUNICACIONES");
    // Without an invoice the deposit has nowhere to go: refused, as stored, whatever a screen shows.
    try {
        // A try block is used because the text of the error is checked too; reaching the next line
        // means nothing was thrown.
        dao.Cumplir(id, 0);
        ADD_FAILURE() << "a reservation with a deposit was fulfilled without an invoice";
    } catch (const DatabaseError& e) {
        EXPECT_EQ(e.text(), "No puede cumplir una reserva con abono hasta que el cliente la haga efectiva");
    }
    // The panel's own call, which takes just the id, meets the same refusal.
    EXPECT_THROW(ReservasModelo::cumplir(id), DatabaseError);
    EXPECT_EQ(columna(id, "Estado").toString(), "Pendiente");
    EXPECT_EQ(caja(id), QStringList{"500 Efectivo CENTRAL RESERVAS 1 Abono Reserva 20/01/2025"});
    EXPECT_EQ(cola(0), QStringList());
    dao.Cumplir(id, 99);
    // Fulfilling settles both postings with the business date as payment date, and adds one till
    // row for the whole deposit, -(500 + 200) = -700, with the invoice number as its detail.
    EXPECT_EQ(abonos(id), (QStringList{"-500 Efectivo Cancelado", "-200 Consignacion Cancelado"}));
    EXPECT_EQ(
        valor("SELECT COUNT(*) FROM CXPG WHERE Especie = 'Tarjeta' AND FechaPago = '2025-01-20'").toInt(), 2);
    EXPECT_EQ(caja(id), (QStringList{"500 Efectivo CENTRAL RESERVAS 1 Abono Reserva 20/01/2025",
                                     "-700 Tarjeta CENTRAL RESERVAS 1 99"}));
    EXPECT_EQ(valor("SELECT IdMesa FROM COMANCYG WHERE Detalle = '99'").toString(), "88");
    // Two notices for the two settled postings and one for the new till row; the refused attempts
    // before this queued none.
    EXPECT_EQ(cola(0), (QStringList{"11 A", "11 A", "9 A"}));

    dao.Cumplir(id, 99); // already fulfilled: nothing more
    EXPECT_EQ(caja(id).size(), 2);
    EXPECT_THROW(dao.Cumplir(999, 1), DatabaseError);
}

// A settlement finds the deposit of the table's reservation of the day and applies it once: a
// reservation no longer pending, or whose deposit changed since the panel read it, is refused with
// nothing written; a deposit larger than the bill gives the rest back in cash.
TEST_P(Reservas, ASettlementAppliesTheTablesDepositOnceAndRefundsTheRest)
{
    const QDate hoy(2025, 1, 11);
    // Earliest of the day at table 2, but without a deposit, so the search must pass over it.
    const int sinAbono = dao.RegistrarReserva(cliente, hoy, "12:00", 2, "Mesa 2", "", 0, 0, 0);
    // Has a deposit at the same table but falls on the next day, so it must not be found today.
    const int manana = dao.RegistrarReserva(cliente, hoy.addDays(1), "12:00", 2, "2", "", 9000, 0, 0);
    const int cena = dao.RegistrarReserva(cliente, hoy, "20:00", 2, "mesas 2 y 3", "", 15000, 0, 0);
    const int almuerzo = dao.RegistrarReserva(cliente, hoy, "13:00", 2, "Mesa 2", "", 20000, 0, 0);
    // Table 2 appears in both lunch and dinner, and the earlier hour wins although dinner was
    // registered first. The number must match whole, with or without the word before it: "12" does
    // not find table 2, and an empty table finds nothing.
    const struct {
        const char* mesa;
        int reserva;
    } casos[] = {{"2", almuerzo}, {"Mesa 2", almuerzo}, {"3", cena}, {"12", 0}, {"1", 0}, {"", 0}};
    for (const auto& c : casos)
        EXPECT_EQ(dao.abonoParaMesa(c.mesa).idCodigo, c.reserva) << c.mesa;
    (void)sinAbono;
    (void)manana;

    // The arguments are the reservation, the invoice, the deposit as the caller read it and the
    // amount to apply. 25000 differs from the stored 20000, so nothing is written.
    EXPECT_THROW(dao.AplicarAbono(almuerzo, 41, 25000, 20000), DatabaseError) << "the deposit read was another";
    EXPECT_EQ(columna(almuerzo, "Estado").toString(), "Pendiente");
    EXPECT_EQ(caja(almuerzo).size(), 1);

    // The invoice's payment row is the advance spent: the postings are settled by that invoice and
    // the drawer's rows stay those of the money that moved.
    dao.AplicarAbono(almuerzo, 41, 20000, 20000);
    EXPECT_EQ(columna(almuerzo, "Estado").toString(), "Cumplida");
    EXPECT_EQ(abonos(almuerzo), QStringList{"-20000 Efectivo Cancelado"});
    // The settled posting records the invoice number in Codigo and is marked "Aplicado", where
    // Cumplir marks it "Tarjeta".
    EXPECT_EQ(valor("SELECT Especie || ' ' || Codigo FROM CXPG WHERE IdFactura = ?", {QString::number(almuerzo)})
                  .toString(),
              "Aplicado 41");
    EXPECT_EQ(caja(almuerzo), QStringList{"20000 Efectivo CENTRAL RESERVAS 1 Abono Reserva 11/01/2025"});
    EXPECT_THROW(dao.AplicarAbono(almuerzo, 42, 20000, 20000), DatabaseError) << "applied once only";
    EXPECT_EQ(caja(almuerzo).size(), 1);
    EXPECT_EQ(dao.abonoParaMesa("2").idCodigo, cena) << "the next reservation of the table";

    // The bill takes 12000 of the 15000, so 3000 goes back: a positive posting on the account and
    // a negative cash row in the till. The account then sums to -15000 + 3000 = -12000, the part
    // actually spent.
    dao.AplicarAbono(cena, 43, 15000, 12000);
    EXPECT_EQ(abonos(cena), (QStringList{"-15000 Efectivo Cancelado", "3000 Efectivo Cancelado"}));
    EXPECT_EQ(caja(cena), (QStringList{"15000 Efectivo CENTRAL RESERVAS 1 Abono Reserva 11/01/2025",
                                       "-3000 Efectivo CENTRAL RESERVAS 1 Devolucion Abono Reserva 11/01/2025"}));
    EXPECT_EQ(valor("SELECT SUM(Valor) FROM CXPG WHERE IdEmpleado = 1 AND IdFactura = ?", {QString::number(cena)})
                  .toDouble(),
              -12000);
}

// A reservation not kept is cancelled with its deposit refunded, part by part as it was paid, or
// kept by the business; either way nothing of it stays pending and the choice is logged.
TEST_P(Reservas, AReservationNotKeptIsCancelledWithItsDepositRefundedOrKept)
{
    const int devuelta = reservar(500, 0, 200);
    const int retenida = reservar(800);
    // The day after the booked one, when the reservation has not been kept.
    fecha(QDate(2025, 1, 21));
    // The second argument chooses between giving the deposit back and keeping it.
    dao.Anular(devuelta, true);
    dao.Anular(retenida, false);

    EXPECT_EQ(columna(devuelta, "Estado").toString(), "Anulada");
    // The refund adds an opposite posting for each part and settles the old ones too, so the
    // account nets to zero: -500 - 200 + 500 + 200.
    EXPECT_EQ(abonos(devuelta), (QStringList{"-500 Efectivo Cancelado", "-200 Consignacion Cancelado",
                                             "500 Efectivo Cancelado", "200 Consignacion Cancelado"}));
    EXPECT_EQ(caja(devuelta), (QStringList{"500 Efectivo CENTRAL RESERVAS 1 Abono Reserva 20/01/2025",
                                           "-500 Efectivo CENTRAL RESERVAS 1 Devolucion Abono Reserva 20/01/2025"}))
        << "the cash part leaves the drawer; the transfer goes back by the bank";
    EXPECT_EQ(columna(retenida, "Estado").toString(), "Anulada");
    // Keeping the deposit adds no posting; the existing one is just settled.
    EXPECT_EQ(abonos(retenida), QStringList{"-800 Efectivo Cancelado"});
    EXPECT_EQ(caja(retenida).size(), 1) << "a kept deposit stays in the drawer it came into";
    EXPECT_EQ(valor("SELECT COUNT(*) FROM CXPG WHERE IdEmpleado = 1 AND Estado = 'Pendiente'").toInt(), 0);
    EXPECT_EQ(valor("SELECT COUNT(*) FROM Correcciones WHERE Concepto LIKE 'Anulacion Reserva - %'").toInt(), 2);
    EXPECT_EQ(valor("SELECT Concepto FROM Correcciones WHERE idgenerado = ? AND Concepto LIKE 'Anulacion%'",
                    {retenida})
                  .toString(),
              "Anulacion Reserva - Abono Retenido");

    EXPECT_THROW(dao.Anular(devuelta, true), DatabaseError) << "refunded once only";
    EXPECT_EQ(abonos(devuelta).size(), 4);
    // Unlike a second Anular, this does not throw, even with an invoice given; it simply writes no
    // till row.
    dao.Cumplir(retenida, 7);
    EXPECT_EQ(caja(retenida).size(), 1) << "a cancelled reservation has no deposit left to apply";
    EXPECT_EQ(dao.SinCumplir().size(), 0);
}

TEST_P(Reservas, ReversingTheInvoicePutsEveryAppliedDepositBack)
{
    // Two deposits go to invoice 99 and a third to 98, to show that a reversal covers every
    // reservation of its invoice and none of another.
    const int a = reservar(500);
    const int b = reservar(0, 100);
    const int otra = reservar(40);
    dao.Cumplir(a, 99);
    dao.Cumplir(b, 99);
    dao.Cumplir(otra, 98);

    dao.ReversarReserva(77); // no deposit was applied to it
    EXPECT_EQ(columna(a, "Estado").toString(), "Cumplida");

    // The reversal goes by invoice number: it removes the negative till row that Cumplir added and
    // returns both postings and reservations to Pendiente.
    dao.ReversarReserva(99);
    for (int id : {a, b}) {
        EXPECT_EQ(columna(id, "Estado").toString(), "Pendiente");
        EXPECT_EQ(caja(id).size(), 1) << id; // only the deposit's own cash-side row is left
    }
    EXPECT_EQ(abonos(a), QStringList{"-500 Efectivo Pendiente"});
    // The payment date and kind written when the deposit was applied are blanked again, so no
    // trace of the settlement stays on the posting.
    EXPECT_EQ(valor("SELECT COUNT(*) FROM CXPG WHERE IdFactura = ? AND FechaPago = '' AND Especie = ''",
                    {QString::number(a)})
                  .toInt(),
              1);
    EXPECT_EQ(columna(otra, "Estado").toString(), "Cumplida");
    EXPECT_EQ(caja(otra).size(), 2);

    // A reversed deposit can be applied again, here to another invoice, and gives a single new
    // application row.
    dao.Cumplir(a, 100);
    EXPECT_EQ(caja(a).last(), "-500 Tarjeta CENTRAL RESERVAS 1 100");
    EXPECT_EQ(caja(a).size(), 2);
}

TEST_P(Reservas, PendingListAndTodaysReminder)
{
    // 17 older pending reservations: the 15 latest registered, and those registered on the same day as
    // the fifteenth.
    for (int i = 0; i < 17; ++i) {
        // The first three share 1 December and the other fourteen fall one a day from the 4th to
        // the 17th. The fifteenth latest is therefore one of the three, and its two companions
        // bring the list to 17.
        fecha(QDate(2024, 12, 1).addDays(i < 3 ? 0 : i));
        reservar(0, 0, 0, QDate(2025, 2, 1));
    }
    fecha(QDate(2025, 1, 11));
    reservar(); // registered today: not listed
    const QList<clsReserva> pendientes = dao.SinCumplir();
    ASSERT_EQ(pendientes.size(), 17);
    EXPECT_EQ(pendientes.first().Fecha, QDate(2024, 12, 17));
    EXPECT_EQ(pendientes.first().FechaReserva, QDate(2025, 2, 1));
    EXPECT_EQ(pendientes.first().Mesa, "MESA 5");
    // Moves two of those three to an older day, so the fifteenth no longer shares its date and the
    // list stops at 15.
    conn().comando("UPDATE RESERVAS SET Fecha = '2024-11-01' WHERE IdCodigo IN (1, 2)");
    EXPECT_EQ(dao.SinCumplir().size(), 15);

    // With nothing booked for today the text is the heading alone.
    EXPECT_EQ(dao.getDetalleHoy(), "Las Reservas para hoy son :\r\n");
    // Long enough to be cut: the reminder shows the first ten characters, "MARIA FERN", of the
    // name given at registration.
    cliente.nombre = "MARIA FERNANDA LOPEZ";
    // Seventy characters of detail, of which the reminder keeps sixty.
    dao.RegistrarReserva(cliente, QDate(2025, 1, 11), "21:00", 8, "M1", QString("d").repeated(70), 0, 0, 0);
    const int cumplida =
        dao.RegistrarReserva(cliente, QDate(2025, 1, 11), "12:00", 2, "M2", "Terraza", 0, 0, 0);
    dao.Cumplir(cumplida, 0);
    // Lines are ordered by hour, so the noon reservation comes first although registered second,
    // and it is listed even though it is already fulfilled.
    EXPECT_EQ(dao.getDetalleHoy(), "Las Reservas para hoy son :\r\n"
                                   "\r\n12:00:00   MARIA FERN     2 Personas  Terraza"
                                   "\r\n21:00:00   MARIA FERN     8 Personas  " +
                                       QString("d").repeated(60));
}

// Supplies the parameters that the TEST_P bodies above run with.
INSTANCIAR_POR_MOTOR(Reservas);

} // namespace
