/*
 * Exercises the cash count from the keyboard to the stored rows. The plain TEST cases drive
 * ConteoEfectivo alone: pick a denomination, register its quantity, read the lines and the total.
 * The TEST_P cases call registrar on a count and then look at EntrEfectivo, at the outbox table
 * COMUNICACIONES and at the opening balance, which must all change together or not at all. A count
 * of one denomination gives 17 rows, one line and sixteen of summary, a figure many checks rely
 * on.
 */
#include "PruebaEntregas.h"

#include "cash_counts/DAO_EntrEfectivo.h"
#include "foundation/db/DatabaseError.h"
#include "foundation/db/RstADO.h"
#include "orders/DAO_Comandas.h"
#include "support/FallaInsercion.h"

#include <QTime>

namespace
{

// ---- The count itself, without a database ----

TEST(ConteoEfectivoTeclas, ArrowsFollowTheThreeRowsOfPictures)
{
    using F = ConteoEfectivo::Flecha;
    // Positions 0 to 8 form three rows of three, and 9 stands to the left of 0. Up and down move
    // by three and wrap within the column, so 6 goes down to 0 and 2 goes up to 8; from 9 they act
    // as from 0, giving 3 and 6.
    const struct {
        int desde;
        F flecha;
        int hasta;
    } casos[] = {
        {9, F::Derecha, 0}, {9, F::Abajo, 3},   {9, F::Arriba, 6},    {0, F::Izquierda, 9},
        {0, F::Arriba, 6},  {0, F::Derecha, 1}, {5, F::Abajo, 8},     {6, F::Abajo, 0},
        {2, F::Arriba, 8},  {3, F::Arriba, 0},  {4, F::Izquierda, 3}, {7, F::Abajo, 1},
    };
    for (const auto& c : casos)
        EXPECT_EQ(ConteoEfectivo::destino(c.desde, c.flecha), c.hasta) << c.desde;
}

TEST(ConteoEfectivoTeclas, TheQuantityTakesDigitsAndOneDecimalComma)
{
    // The key is judged against the text already typed: a comma passes after "2" but not after
    // "2,5", which has one.
    const struct {
        const char* texto;
        QChar tecla;
        bool pasa;
    } casos[] = {
        {"", '5', true},  {"2", ',', true}, {"2,", '5', true}, {"2,5", ',', false},
        {"", 'a', false}, {"", '.', false}, {"", '-', false},  {"", ' ', false},
        // The thousands mark follows a digit; where it groups nothing the count is refused on Enter.
        {"20", '.', true}, {"1.500", '.', true}, {"1.500.", '0', true}, {"20.", '.', false},
    };
    for (const auto& c : casos)
        EXPECT_EQ(ConteoEfectivo::teclaAceptada(c.texto, c.tecla), c.pasa)
            << c.texto << " + " << c.tecla.toLatin1();
}

TEST(ConteoEfectivoCantidades, OneLinePerDenominationHighestFirstAndTheTotal)
{
    // These cases have no fixture, so the recorder is declared here and must exist before the
    // first message.
    MessageRecorder mensajes;
    ConteoEfectivo c;
    c.seleccionar(1);
    EXPECT_EQ(c.registrarCantidad("3"), ConteoEfectivo::Cantidad::Agregada);
    EXPECT_EQ(c.seleccion(), 0); // back to the 50.000 bill
    // A second quantity for the same bill takes the place of the first: 2 x 20,000 = 40,000, where
    // adding them would give 5 bills and 100,000.
    c.seleccionar(1);
    EXPECT_EQ(c.registrarCantidad("2"), ConteoEfectivo::Cantidad::Reemplazada);
    ASSERT_EQ(mensajes.mensajes.size(), 1);
    EXPECT_EQ(mensajes.mensajes[0].texto,
              "Este registro reemplazara el existente!\r\nsiempre mantenga ordenado el dinero");
    ASSERT_EQ(c.lineas().size(), 1);
    EXPECT_EQ(c.lineas()[0].cantidadTexto, "2");
    EXPECT_EQ(c.lineas()[0].valor, 40000.0);
    EXPECT_EQ(c.textoTotal(), "$ 40.000");

    // Coins first, then a bill: the bill is listed first.
    ConteoEfectivo orden = ConteoEfectivo();
    // Position 8 is the 100 coin and 0 the 50,000 bill: 5 x 100 + 50,000 = 50,500. The lines
    // follow the denominations, not the order of entry.
    orden.seleccionar(8);
    orden.registrarCantidad("5");
    orden.seleccionar(0);
    orden.registrarCantidad("1");
    ASSERT_EQ(orden.lineas().size(), 2);
    EXPECT_EQ(orden.lineas()[0].pesos, 50000);
    EXPECT_EQ(orden.lineas()[1].pesos, 100);
    EXPECT_EQ(orden.textoTotal(), "$ 50.500");

    // A blank quantity is a line of 0 that adds nothing; bills are counted whole; a lone comma is no
    // number.
    ConteoEfectivo otros;
    // A total of zero is written as nothing after the sign, and the question to the cashier leaves
    // the same gap.
    EXPECT_EQ(otros.textoTotal(), "$ ");
    EXPECT_EQ(otros.preguntaPrimerConteo(), "Esta Seguro que desea aprobar el valor de $ en caja");
    otros.seleccionar(4);
    otros.registrarCantidad("  ");
    ASSERT_EQ(otros.lineas().size(), 1);
    EXPECT_EQ(otros.lineas()[0].cantidadTexto, "0");
    EXPECT_EQ(ConteoEfectivo::formato(otros.lineas()[0].valor), "");
    EXPECT_EQ(otros.total(), 0.0);
    otros.seleccionar(1);
    EXPECT_EQ(otros.registrarCantidad("2,5"), ConteoEfectivo::Cantidad::Rechazada);
    EXPECT_EQ(mensajes.textos().last(), QString::fromUtf8("Escriba un número entero, sin decimales"));
    // Needs no new seleccionar: a refused quantity leaves the 20.000 bill selected, so this 2
    // lands on it and gives 40.000.
    otros.registrarCantidad("2");
    EXPECT_EQ(otros.textoTotal(), "$ 40.000");
    otros.seleccionar(2);
    EXPECT_EQ(otros.registrarCantidad(","), ConteoEfectivo::Cantidad::Rechazada);
    EXPECT_EQ(otros.seleccion(), 2);
    // The two lines are the blank one, kept as 0, and the 20.000 bill; the refused comma added
    // none.
    EXPECT_EQ(otros.lineas().size(), 2);
}

// ---- Storing counts ----

class EntregaEfectivo : public PruebaEntregas
{
};

TEST_P(EntregaEfectivo, AFirstCountStoresItsRowsTheSummaryAndTheirOutboxRows)
{
    // Counts all ten denominations, the last with quantity 0, which still gets its row.
    ConteoEfectivo c = conteoCompleto();
    EXPECT_EQ(c.total(), 128000.0);
    EXPECT_FALSE(ConteoEfectivo::fechaTieneConteo());
    // The blanks around the notes are there to be trimmed: the last row expected below has none.
    EXPECT_EQ(c.registrar(ConteoEfectivo::Tipo::PrimerConteo, QString(), "  Cuadre sin novedad "),
              ConteoEfectivo::Registro::Registrado);
    EXPECT_TRUE(ConteoEfectivo::fechaTieneConteo());

    // S = 84.800 + 100.000 - 74.250 - 30.000 - 40.000 + 7.000
    const QStringList esperado{"50.000|1|50000|",
                               "20.000|2|40000|",
                               "10.000|1|10000|",
                               "5.000|3|15000|",
                               "2.000|2|4000|",
                               "1.000|5|5000|",
                               "500|4|2000|",
                               "200|5|1000|",
                               "100|10|1000|",
                               "50|0|0|",
                               "Saldo Inicial|0|100000|",
                               "Total Ventas Efectivo|0|84800|",
                               "Total Ventas Tarjeta|0|52900|",
                               "Ventas por Facturar|0|7200|",
                               "Propinas Efectivo|0|7000|",
                               "Propinas Tarjeta|0|3000|",
                               "Compras y Gastos Efectivo|0|74250|",
                               "Compras y Gastos Tarjeta|0|25500|",
                               "Total Compras y Gastos|0|99750|",
                               "Total Traslados|0|-30000|",
                               "Pago Proveedores Efectivo|0|-40000|",
                               "Pago Proveedores Tarjeta|0|0|",
                               "Saldo Registrado|0|128000|",
                               "Saldo actual|0|47550|",
                               "Diferencia|0|80450|",
                               "Observaciones|0|0|Cuadre sin novedad"};
    // Ten denominations, then sixteen summary rows in fixed order. Card amounts are listed but
    // stay out of the expected cash, and the difference is what was counted less what was
    // expected: 128,000 - 47,550 = 80,450.
    EXPECT_EQ(entregas(), esperado);
    // All the rows of a count share date, hour and cashier. The stored hour has a dot before the
    // seconds, so a search by hour must use that form.
    EXPECT_EQ(
        filas("EntrEfectivo", "Fecha = '2024-03-15' AND Hora = '22:00.00' AND Responsable = 'ANA CAJERA'"),
        26);

    // Every row went to the central server as it was stored, field by field in column order.
    Recordset salida = conn().Query(
        "SELECT c.Destino, c.Funcion, c.Campo1, c.Campo2, c.Campo3, c.Campo4, c.Campo5, c.Campo6, c.Campo7, "
        "c.Campo8, e.id FROM COMUNICACIONES c LEFT JOIN EntrEfectivo e ON CAST(e.id AS TEXT) = c.Campo1 "
        "WHERE c.Tabla = 18 AND c.Servicio = 2 ORDER BY c.id");
    ASSERT_EQ(salida.RecordCount(), 26);
    QStringList conceptos;
    for (; !salida.Eof(); salida.MoveNext()) {
        // The LEFT JOIN keeps an outbox row even when its id matches no stored row; a null here
        // would mean that the wrong id was sent.
        EXPECT_FALSE(salida.Fields(10).isNull());
        EXPECT_EQ(salida.texto("Destino"), "000000000000000");
        EXPECT_EQ(salida.texto("Funcion"), "A");
        conceptos << salida.texto("Campo2");
    }
    // The loop above ran to the end, so the cursor goes back before the first row is read field by
    // field.
    salida.MoveFirst();
    EXPECT_EQ(QStringList({salida.texto("Campo2"), salida.texto("Campo3"), salida.texto("Campo4"),
                           salida.texto("Campo5"), salida.texto("Campo6"), salida.texto("Campo7"),
                           salida.texto("Campo8")}),
              QStringList({"50.000", "1", "50000", "2024-03-15", "22:00.00", "ANA CAJERA", ""}));
    QStringList enOrden;
    for (const QString& fila : esperado)
        enOrden << fila.section('|', 0, 0);
    // Compares the order as well: the outbox must list the rows in the sequence in which they were
    // stored.
    EXPECT_EQ(conceptos, enOrden);
    // This test does not turn EmailEntregaCaja on, so the notes alone must not cause an e-mail.
    EXPECT_EQ(correos(), 0);
    EXPECT_EQ(saldoInicial(), 100000.0); // "Actualizar Saldo Entrega" off
}

TEST_P(EntregaEfectivo, AplicaMakesTheCountTheOpeningBalanceAfterTheSummary)
{
    for (const bool aplica : {true, false}) {
        SCOPED_TRACE(aplica);
        // Both resets are needed for the second pass: a count left on this date would make the
        // first count be refused, and the opening balance may already be 150,000.
        conn().comando("DELETE FROM EntrEfectivo");
        conn().comando("UPDATE Comandas SET Valor = 100000 WHERE NombreProducto = 'Registro de Control'");
        ActualizarSaldoEntrega = aplica;
        // Three bills of 50,000 make 150,000, clearly apart from the 100,000 the day opened with.
        contar({{0, "3"}}).registrar(ConteoEfectivo::Tipo::PrimerConteo, QString(), QString());
        EXPECT_EQ(saldoInicial(), aplica ? 150000.0 : 100000.0);
        // The summary shows 100,000 even when the count becomes the new opening balance, so the
        // update has to come after the summary is read. Done earlier, the expected cash would
        // start from the wrong figure.
        EXPECT_EQ(entregas().value(1), "Saldo Inicial|0|100000|");
    }
    // A handover and a final count never change it.
    ActualizarSaldoEntrega = true;
    contar({{0, "1"}}).registrar(ConteoEfectivo::Tipo::Entrega, "CARLOS CAJERO", QString());
    contar({{0, "2"}}).registrar(ConteoEfectivo::Tipo::Final, "ANA CAJERA", QString());
    EXPECT_EQ(saldoInicial(), 100000.0);
}

TEST_P(EntregaEfectivo, TheEmailCarriesTheWholeNotesAndLeavesTheCashTipsOut)
{
    EmailEntregaCaja = true;
    // Leading blanks, an apostrophe and more than 200 characters: the stored row trims and cuts
    // this at 149, while the e-mail takes it as typed.
    const QString notas = "   O'Brien entrega la caja " + QString(200, 'x');
    contar({{0, "1"}}).registrar(ConteoEfectivo::Tipo::Entrega, "CARLOS CAJERO", notas);
    const QStringList filasGuardadas = entregas();
    ASSERT_EQ(filasGuardadas.size(), 17);
    EXPECT_EQ(filasGuardadas.last(), "Observaciones|0|0|" + notas.trimmed().left(149));
    // In a handover the last field holds the person who receives the cash; the notes row uses that
    // field for the notes.
    EXPECT_EQ(filasGuardadas[1], "Saldo Inicial|0|100000|CARLOS CAJERO");
    // Counts the rows of the delivery only; the e-mail is a separate outbox entry with Servicio 4.
    EXPECT_EQ(salidasEntrega(), 17);
    // Its difference follows from its own expected cash, without tips: 50,000 - 40,550 = 9,450.
    ASSERT_EQ(correos(), 1);
    Recordset correo =
        conn().Query("SELECT Campo1, Campo2, Campo3, Campo4, Campo5, Campo6, Destino FROM COMUNICACIONES "
                     "WHERE Tabla = 18 AND Servicio = 4");
    // The expected cash without the 7.000 of cash tips: 40.550.
    EXPECT_EQ(QStringList({correo.texto("Campo1"), correo.texto("Campo2"), correo.texto("Campo3"),
                           correo.texto("Campo4"), correo.texto("Campo5"), correo.texto("Campo6"),
                           correo.texto("Destino")}),
              QStringList({"40550", "50000", "9450", notas, "ANA CAJERA", "", "000000000000000"}));
}

TEST_P(EntregaEfectivo, MoneyOfTheDaysFirstMinuteCounts)
{
    diaVacio(100000);
    // Writes a payment thirty seconds after midnight, which a filter that starts at 00:01 or
    // compares only from the first full minute would lose.
    const auto pagoDe = [this](const QString& nombre, double valor, const QString& especie) {
        conn().comando("INSERT INTO Comandas (NombreProducto, Valor, Fecha, Hora, Estado, Concepto, Especie) "
                       "VALUES (?, ?, ?, '00:00:30', 'Cancelado', 'Caja Recibido', ?)",
                       {nombre, -valor, dia(), especie});
    };
    pagoDe("Valor recibido ventas", 10000, "Efectivo");
    pagoDe("Valor recibido ventas", 6000, "Tarjeta");
    pagoDe("Valor recibido propinas", 1000, "Efectivo");
    conn().comando(
        "INSERT INTO COMANCYG (NombreProducto, Concepto, Valor, Especie, Estado, Fecha, Hora) VALUES "
        "('Hielo', 'Compras y Gastos', 2000, 'Efectivo', 'Cancelado', ?, '00:00:30'), "
        "('Base', 'Traslado Efectivo', 3000, 'Efectivo', 'Cancelado', ?, '00:00:30')",
        {dia(), dia()});
    contar({{0, "2"}}).registrar(ConteoEfectivo::Tipo::PrimerConteo, QString(), QString());
    const QStringList r = entregas();
    // Position 0 is the single denomination and 1 the opening balance, so the summary rows can be
    // checked below by fixed index. ASSERT stops here rather than read past the end.
    ASSERT_EQ(r.size(), 17);
    EXPECT_EQ(r[2], "Total Ventas Efectivo|0|10000|");
    EXPECT_EQ(r[3], "Total Ventas Tarjeta|0|6000|");
    EXPECT_EQ(r[5], "Propinas Efectivo|0|1000|");
    EXPECT_EQ(r[7], "Compras y Gastos Efectivo|0|2000|");
    EXPECT_EQ(r[10], "Total Traslados|0|3000|");
    // 100,000 + 10,000 of sales + 1,000 of tips - 2,000 of purchases + 3,000 transferred in =
    // 112,000; the 6,000 by card is not cash.
    EXPECT_EQ(r[14], "Saldo actual|0|112000|");
}

TEST_P(EntregaEfectivo, OfTwoStationsRegisteringTheFirstCountOnlyOneStores)
{
    // Both screens found the date without a count; the other station stores first.
    ConteoEfectivo nuestro = contar({{0, "1"}});
    EXPECT_FALSE(ConteoEfectivo::fechaTieneConteo());
    auto otra = bd().otraConexion();
    // ConexionBD is the global connection the count works through. Pointing it at a second one
    // plays the other station, and it must be put back before otra, which owns that connection, is
    // destroyed.
    clsConnAdmin* propia = ConexionBD;
    ConexionBD = otra.get();
    EXPECT_EQ(contar({{1, "1"}}).registrar(ConteoEfectivo::Tipo::PrimerConteo, QString(), QString()),
              ConteoEfectivo::Registro::Registrado);
    ConexionBD = propia;
    // Turned on so that a refused count which still touched the opening balance would be noticed
    // below.
    ActualizarSaldoEntrega = true;
    // The earlier check of the date is out of date by now, so registrar has to look again when it
    // stores and answer with its own result instead of adding a second first count.
    EXPECT_EQ(nuestro.registrar(ConteoEfectivo::Tipo::PrimerConteo, QString(), QString()),
              ConteoEfectivo::Registro::PrimeroYaRegistrado);
    EXPECT_EQ(filas("EntrEfectivo"), 17);
    // The 50.000 bill is only in our count and the 20.000 one only in the other, which shows whose
    // rows were kept.
    EXPECT_EQ(filas("EntrEfectivo", "Concepto = '50.000'"), 0);
    EXPECT_EQ(salidasEntrega(), 17);
    EXPECT_EQ(saldoInicial(), 100000.0);
}

TEST_P(EntregaEfectivo, AFailureHalfWayLeavesNothingStored)
{
    // With both settings on, the rows, the outbox, the e-mail and the opening balance are all part
    // of what must be undone.
    ActualizarSaldoEntrega = true;
    EmailEntregaCaja = true;
    // The failures fall at three depths: among the denominations, among the summary rows and at
    // the e-mail, when all the count's rows have already been written.
    const struct {
        const char* tabla;
        const char* condicion;
    } fallas[] = {
        {"EntrEfectivo", "NEW.Concepto = '2.000'"},                  // the fifth denomination
        {"EntrEfectivo", "NEW.Concepto = 'Total Compras y Gastos'"}, // the ninth summary row
        {"COMUNICACIONES", "NEW.Servicio = 4"},                      // the e-mail
    };
    for (const auto& f : fallas) {
        SCOPED_TRACE(f.condicion);
        provocarFallaInsercion(conn(), f.tabla, f.condicion);
        // A full count is needed, or the trigger on '2.000' would never meet its row.
        ConteoEfectivo c = conteoCompleto();
        EXPECT_THROW(c.registrar(ConteoEfectivo::Tipo::PrimerConteo, QString(), "notas"), DatabaseError);
        // Rows inserted before the failure must be gone too, so the whole registration has to be a
        // single transaction.
        EXPECT_EQ(filas("EntrEfectivo"), 0);
        EXPECT_EQ(filas("COMUNICACIONES", "Tabla = 18"), 0);
        EXPECT_EQ(saldoInicial(), 100000.0);
        // The trigger has the same name at each pass and must go before the next one. SQLite drops
        // it by name alone; the other engine needs the table and keeps the function apart.
        if (conn().motor() == MotorBD::SQLite) {
            conn().comando("DROP TRIGGER falla");
        } else {
            conn().comando(QString("DROP TRIGGER falla ON %1").arg(f.tabla));
            conn().comando("DROP FUNCTION falla()");
        }
    }
}

TEST_P(EntregaEfectivo, TheStoresReaders)
{
    DAO_EntrEfectivo dao;
    EXPECT_TRUE(RstADO::RsVacio(dao.historialEntregas("15/03/2024")));
    // With no count stored the last hour is midnight, and the balance at that hour falls back to
    // the opening one.
    EXPECT_EQ(dao.UltimaHora(), "00:00:00");
    EXPECT_EQ(dao.saldoHora(dao.UltimaHora()), 100000.0); // the opening balance
    EXPECT_EQ(dao.saldoEntrega(), 0.0);
    EXPECT_THROW(dao.historialEntregas("no es fecha"), DatabaseError);

    contar({{0, "1"}}).registrar(ConteoEfectivo::Tipo::PrimerConteo, QString(), QString());
    // The clock moves on so the second count gets an hour of its own; the balances are looked up
    // by hour, and a shared one would mix both counts.
    Reloj::fijar(QDateTime(QDate(2024, 3, 15), QTime(23, 5, 9)));
    contar({{1, "1"}}).registrar(ConteoEfectivo::Tipo::Entrega, "CARLOS CAJERO", QString());
    EXPECT_EQ(dao.UltimaHora(), "23:05.09");
    EXPECT_EQ(dao.saldoHora(dao.UltimaHora()), 20000.0);
    // The earlier count can still be read by its hour after a later one: 50,000 against 20,000.
    EXPECT_EQ(dao.saldoHora("22:00.00"), 50000.0);
    // The same date is accepted here as year-month-day and above as day-first, while a text that
    // is no date throws.
    Recordset dia = dao.historialEntregas("2024-03-15");
    EXPECT_EQ(dia.RecordCount(), 34); // two counts of one line and sixteen summary rows each
    EXPECT_EQ(dia.texto("Concepto"), "50.000");
    EXPECT_EQ(dia.texto("Hora"), "22:00.00");

    // Halves go away from zero, as documents print amounts.
    dao.registrarEntrega("2.000", 2.5, 2.5, QString());
    // 2.5 becoming 3 is what tells this rounding from the one to the nearest even number, which
    // would give 2; 3.5 gives 4 either way.
    dao.registrarEntrega("2.000", 3.5, 3.5, QString());
    // Skips the 34 rows of the two counts to reach the ones just written.
    EXPECT_EQ(entregas().mid(34), QStringList({"2.000|3|3|", "2.000|4|4|"}));

    conn().comando("INSERT INTO EntrEfectivo (Concepto, Valor) VALUES ('Saldo En Caja', 1500), "
                   "('Saldo En Caja', 2500)");
    // Takes one of the two rows, 2,500, and not their sum of 4,000.
    EXPECT_EQ(dao.saldoEntrega(), 2500.0);
    // The readers report trouble by throwing, so none of the calls above may have shown a message.
    EXPECT_TRUE(mensajes.mensajes.isEmpty());
}

INSTANCIAR_POR_MOTOR(EntregaEfectivo);

// The count names the last invoice issued, never one the counter has not handed out: on a database
// as a new installation makes it the counter stands at its first number and no invoice exists.
class UltimaFacturaConteo : public PruebaPorMotor
{
protected:
    // Asks the base for the complete schema, so the invoice counter stands as in a new
    // installation and no test rows move it.
    bool usaEsquemaCompleto() const override { return true; }
};

TEST_P(UltimaFacturaConteo, ANewDatabaseNamesNoInvoiceAndTheFirstNumberTakenIsNamed)
{
    EXPECT_EQ(ConteoEfectivo::textoUltimaFactura(), "Ninguna Factura Emitida");
    // Taking the number is what moves the counter on, so the text goes from no invoice to number
    // 1. ASSERT, because the next check means nothing if another number came back.
    ASSERT_EQ(DAO_Comandas().IdFacturaCuenta("5", -1), 1); // table 5 is paid: the first number is taken
    EXPECT_EQ(ConteoEfectivo::textoUltimaFactura(), "Ultima Factura Emitida Nº 1");
}

INSTANCIAR_POR_MOTOR(UltimaFacturaConteo);

} // namespace
