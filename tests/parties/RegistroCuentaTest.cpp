/*
 * Checks the model behind the account entry panel in two halves. The first tests call its rules on
 * plain values: time present, grouping of settled payments, attendance rows and concept clicks.
 * The rest work on stored rows for one party: they choose the party, choose side and form, click a
 * concept where needed and save, then read CXPG back as text. The business name, the current user
 * and the recorded messages with their queued answers are shared state, so they are set or cleared
 * before the step that depends on them.
 */
#include "PruebaTerceros.h"

#include "parties/cuentas/DAO_CxPg.h"
#include "parties/panel/RegistroCuentaModelo.h"
#include "users/clsAsistencia.h"

#include <gtest/gtest.h>

namespace
{

using Modelo = RegistroCuentaModelo;

// An exit earlier than the entry belongs to the next day: 22:30 to 02:15 is 1:30 up to midnight
// plus 2:15, so 3:45. Hours come out unpadded and minutes with two digits, an entry with a
// one-digit hour is accepted, and an empty exit or a blank entry gives "---" instead of a time.
TEST(RegistroCuentaReglas, TimePresentCountsOnlyAnEarlierExitAsTheNextDay)
{
    struct Caso {
        const char* entrada;
        const char* salida;
        const char* esperado;
    };
    const QList<Caso> casos{{"22:30:00", "02:15:00", "3:45"}, {"08:05:00", "17:05:00", "9:00"},
                            {"05:30:00", "14:00:00", "8:30"}, {"8:05:00", "17:10:00", "9:05"},
                            {"08:50:00", "09:05:00", "0:15"}, {"08:00:00", "", "---"},
                            {" ", "17:00:00", "---"}};
    for (const Caso& c : casos)
        EXPECT_EQ(Modelo::tiempoPresente(c.entrada, c.salida), c.esperado) << c.entrada << " " << c.salida;
}

// Rows go in oldest first and come out latest first, grouped by payment date, with a total row
// closing each group. r3 stands alone with 30, while r2 and r1 share 05/01/2025 and add up to 150.
// The colour changes from one group to the next and total rows carry none.
TEST(RegistroCuentaReglas, SettledPaymentsRunFromTheLatestInAlternatingColouredGroups)
{
    auto fila = [](const char* fecha, const char* concepto, double valor, const char* pago) {
        Modelo::FilaPago f;
        f.fecha = fecha;
        f.concepto = concepto;
        f.valor = valor;
        f.fechaPago = pago;
        return f;
    };
    const QList<Modelo::FilaPago> r = Modelo::agruparPagos({fila("02/01/2025", "r1", 100, "05/01/2025"),
                                                            fila("03/01/2025", "r2", 50, "05/01/2025"),
                                                            fila("07/01/2025", "r3", 30, "09/01/2025")},
                                                           "11/01/2025");
    QStringList vistas;
    // Each row is flattened to one string so that a single comparison covers six fields and the
    // order of the rows; the total flag prints as 1 or 0.
    for (const auto& f : r)
        vistas << QString("%1|%2|%3|%4|%5|%6")
                      .arg(f.fecha, f.concepto)
                      .arg(f.valor)
                      .arg(f.fechaPago)
                      .arg(f.total)
                      .arg(static_cast<int>(f.color));
    // The colours are spliced in by their enum values, so renumbering the enum does not break the
    // expected text.
    const int verde = static_cast<int>(Modelo::Color::Verde);
    const int plata = static_cast<int>(Modelo::Color::Plata);
    const int ninguno = static_cast<int>(Modelo::Color::Ninguno);
    // Payment rows show day and month only. The total between two groups carries the date of the
    // row after it, 03/01, and the last total the full payment date of its group; both have the
    // date passed in as fechaPago.
    EXPECT_EQ(vistas, (QStringList{QString("07/01|r3|30|09/01/2025|0|%1").arg(verde),
                                   QString("03/01|Valor Total  |30|11/01/2025|1|%1").arg(ninguno),
                                   QString("03/01|r2|50|05/01/2025|0|%1").arg(plata),
                                   QString("02/01|r1|100|05/01/2025|0|%1").arg(plata),
                                   QString("05/01/2025|Valor Total  |150|11/01/2025|1|%1").arg(ninguno)}));
    // No payments means no rows at all, not a lone total of zero.
    EXPECT_TRUE(Modelo::agruparPagos({}, "11/01/2025").isEmpty());
}

// The records go in as the 6th, 5th and 7th, so the expected order can only come from sorting. The
// night shift of the 5th also shows that permanencia follows the same next-day rule as
// tiempoPresente.
TEST(RegistroCuentaReglas, AttendanceIsSortedByDateWithSundaysMarked)
{
    auto registro = [](QDate d, const char* dia, const char* entrada, const char* salida) {
        clsAsistencia a;
        a.Fecha = d;
        a.Dia = dia;
        a.Entrada = entrada;
        a.Salida = salida;
        a.Accesos = 2;
        return a;
    };
    const auto filas =
        Modelo::filasAsistencia({registro(QDate(2025, 1, 6), "Lunes", "08:00:00", "16:30:00"),
                                 registro(QDate(2025, 1, 5), "Domingo", "22:30:00", "02:15:00"),
                                 registro(QDate(2025, 1, 7), "Martes", "08:00:00", "")});
    // Stops the test here on a wrong size, since the indexing below would run past the end of the
    // list.
    ASSERT_EQ(filas.size(), 3);
    EXPECT_EQ(filas[0].fecha, "05/01/2025");
    EXPECT_TRUE(filas[0].domingo);
    EXPECT_EQ(filas[0].permanencia, "3:45");
    EXPECT_EQ(filas[0].numero, 2);
    EXPECT_FALSE(filas[1].domingo);
    EXPECT_EQ(filas[1].permanencia, "8:30");
    EXPECT_EQ(filas[2].permanencia, "---");
}

// The row number is looked up in the list of the chosen side, so elegirSigno must come before
// clicConcepto. Each valid click puts its concept and two spaces before the text, keeping what
// earlier clicks added, but the code is replaced: after rows 0 and 1 it is that of row 1 alone.
TEST(RegistroCuentaReglas, ConceptClicksPrependTheConceptAndTakeItsCode)
{
    Modelo m;
    m.elegirSigno(Modelo::Signo::PorPagar);
    QString concepto = m.clicConcepto(0, "quincena");
    EXPECT_EQ(concepto, "Honorarios  quincena");
    EXPECT_EQ(m.codigo(), 511095001);
    concepto = m.clicConcepto(1, concepto);
    EXPECT_EQ(concepto, "Propinas  Honorarios  quincena");
    EXPECT_EQ(m.codigo(), 237095001);
    EXPECT_EQ(m.clicConcepto(7, concepto), concepto) << "a row outside the list changes nothing";

    // Changing side swaps the list: row 1 was Propinas and is now Consumo Restaurante, with
    // another code.
    m.elegirSigno(Modelo::Signo::PorCobrar);
    EXPECT_EQ(Modelo::captionNota(Modelo::Signo::PorCobrar), "Nota Debito");
    EXPECT_EQ(m.clicConcepto(1, ""), "Consumo Restaurante  ");
    EXPECT_EQ(m.codigo(), 429506001);
}

// Gives each test a stored party, a business name that serves as message title, and a current user
// whose id a test can try to choose as the party.
class RegistroCuenta : public PruebaTerceros
{
protected:
    void SetUp() override
    {
        PruebaTerceros::SetUp();
        NombreEstablecimiento = "EL FOGON";
        UsuarioActual.setId(900);
        juan = tercero("JUAN MESERO", "1010", "e");
    }
    void TearDown() override
    {
        // The name is a global, so it is emptied here to keep it from reaching tests of other
        // suites.
        NombreEstablecimiento.clear();
        PruebaTerceros::TearDown();
    }
    // The party's pending rows as "Valor IdProducto Codigo Concepto".
    QStringList libro(int id)
    {
        QStringList r;
        // Ordering by IdComanda keeps earlier rows in front, which lets a caller cut them off by
        // count. Codigo is printed in fixed notation because the default format keeps six
        // significant digits and would turn 511095001 into an exponent.
        for (Recordset rs = conn().Query("SELECT * FROM CXPG WHERE IdEmpleado = ? ORDER BY IdComanda", {id});
             !rs.Eof(); rs.MoveNext())
            r << QString("%1 %2 %3 %4")
                     .arg(rs.numero("Valor"))
                     .arg(rs.texto("IdProducto"))
                     .arg(rs.numero("Codigo"), 0, 'f', 0)
                     .arg(rs.texto("Concepto"));
        return r;
    }
    int juan = 0;
};

TEST_P(RegistroCuenta, ChoosingOneselfIsRefusedAndLeavesNothingChosen)
{
    Modelo m;
    // 900 is the id given to UsuarioActual in SetUp; the comparison is by id, and the refusal must
    // leave idTercero at 0.
    EXPECT_FALSE(m.elegirTercero(900, "ANA CAJERA"));
    EXPECT_EQ(mensajes.textos(), QStringList{"No se puede anotar una cuenta a si mismo"});
    EXPECT_EQ(mensajes.mensajes[0].titulo, "EL FOGON");
    EXPECT_EQ(m.idTercero(), 0);
}

// Each case runs one save from a known balance and compares the result, the messages and the rows
// added. Amounts on the PorPagar side are stored negative and those on the PorCobrar side
// positive. A concept that is too short is reported before a zero value, as the case with "0" and
// "abc" shows.
TEST_P(RegistroCuenta, SaveChecksInOrderThenPostsOnTheChosenSide)
{
    using S = Modelo::Signo;
    using F = Modelo::Forma;
    struct Caso {
        const char* nombre;
        double saldoPrevio; // posted before the party is chosen (positive: owes the business)
        S signo;
        F forma;
        int fila; // concept row clicked, -1 none
        const char* valor;
        const char* concepto;
        // Answers for the yes-or-no question; left empty where none is expected.
        QList<bool> respuestas;
        QStringList mensajes;
        // Declining the question still ends as Terminado, with no row written; Rejected input ends
        // as Rechazado.
        Modelo::Fin fin;
        QStringList libroNuevo; // rows added by the save
    };
    // Compared character by character, so the runs of spaces and the line breaks are part of the
    // expected text.
    const QString pregunta = "       El Saldo de este tercero sera CERO despues de esta accion       \n"
                             "       Oprima Si  y conservara  todos los registros  historicos? \n"
                             "De lo contrario realice esta operacion por consulta de Terceros Gracias ";
    // The question appears when the new balance would be exactly zero, from either side: 150 - 150
    // and -150 + 150 ask, 150 - 149 leaves 1 and does not. "2.500" is read as 2500, the dot being
    // a thousands separator, and a concept typed without a click is stored with code 0.
    const QList<Caso> casos{
        {"nota por pagar",
         0,
         S::PorPagar,
         F::Nota,
         0,
         "200",
         "quincena",
         {},
         {},
         Modelo::Fin::Terminado,
         {"-200 NC 511095001 Honorarios  quincena"}},
        {"efectivo por cobrar",
         0,
         S::PorCobrar,
         F::Efectivo,
         -1,
         "2.500",
         "prestamo",
         {},
         {},
         Modelo::Fin::Terminado,
         {"2500 Efectivo 0 prestamo"}},
        {"valor no numerico",
         0,
         S::PorCobrar,
         F::Efectivo,
         -1,
         "abc",
         "prestamo",
         {},
         {"Debe escribir un valor valido"},
         Modelo::Fin::Rechazado,
         {}},
        {"concepto corto",
         0,
         S::PorCobrar,
         F::Efectivo,
         -1,
         "0",
         "abc",
         {},
         {"Debe escribir un concepto valido"},
         Modelo::Fin::Rechazado,
         {}},
        {"valor cero",
         0,
         S::PorCobrar,
         F::Efectivo,
         -1,
         "0",
         "prestamo",
         {},
         {"Debe Agregar un valor de registro"},
         Modelo::Fin::Rechazado,
         {}},
        {"saldo a cero, no",
         150,
         S::PorPagar,
         F::Tarjeta,
         -1,
         "150",
         "abono total",
         {false},
         {pregunta},
         Modelo::Fin::Terminado,
         {}},
        {"saldo a cero, si",
         150,
         S::PorPagar,
         F::Nota,
         -1,
         "150",
         "abono total",
         {true},
         {pregunta},
         Modelo::Fin::Terminado,
         {"-150 NC 0 abono total"}},
        {"saldo negativo a cero",
         -150,
         S::PorCobrar,
         F::Nota,
         -1,
         "150",
         "abono total",
         {false},
         {pregunta},
         Modelo::Fin::Terminado,
         {}},
        {"saldo que no llega a cero",
         150,
         S::PorPagar,
         F::Nota,
         -1,
         "149",
         "abono parcial",
         {},
         {},
         Modelo::Fin::Terminado,
         {"-149 NC 0 abono parcial"}},
    };
    DAO_CxPg dao;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        // Without this the rows of the previous case would add to the balance and shift when the
        // question appears.
        conn().comando("DELETE FROM CXPG");
        // The sign of saldoPrevio picks the call, and the credit takes the amount without its
        // sign.
        if (c.saldoPrevio > 0)
            dao.RegistrarDebito(juan, "X", c.saldoPrevio, "previo", "ND", QString(), 0, QString());
        else if (c.saldoPrevio < 0)
            dao.RegistrarCredito(juan, "X", -c.saldoPrevio, "previo", "NC", QString(), 0, QString());
        const QStringList antes = libro(juan);
        mensajes.mensajes.clear();
        mensajes.respuestas = c.respuestas;

        Modelo m;
        // The party is chosen after the earlier balance is posted, so that saldo() already
        // includes it.
        ASSERT_TRUE(m.elegirTercero(juan, "JUAN MESERO"));
        EXPECT_DOUBLE_EQ(m.saldo(), c.saldoPrevio);
        m.elegirSigno(c.signo);
        m.elegirForma(c.forma);
        QString concepto = c.concepto;
        if (c.fila >= 0)
            concepto = m.clicConcepto(c.fila, concepto);
        EXPECT_EQ(m.grabar(c.valor, concepto), c.fin);
        EXPECT_EQ(mensajes.textos(), c.mensajes);
        EXPECT_EQ(libro(juan).mid(antes.size()), c.libroNuevo);
    }
}

// 100 lent less 250 in fees gives -150, which the business owes: the label says so and the colour
// is red. A further debit of 150 brings the balance to zero, where both label and colour
// disappear.
TEST_P(RegistroCuenta, TheStatementShowsThePendingRowsTheirBalanceAndSide)
{
    DAO_CxPg dao;
    dao.RegistrarDebito(juan, "X", 100, "prestamo", "ND", QString(), 0, QString());
    dao.RegistrarCredito(juan, "X", 250, "honorarios", "NC", QString(), 0, QString());
    Modelo m;
    ASSERT_TRUE(m.elegirTercero(juan, "JUAN MESERO"));
    ASSERT_EQ(m.estado().size(), 2);
    EXPECT_EQ(m.estado()[0].fecha, "11/01/2025");
    EXPECT_DOUBLE_EQ(m.saldo(), -150);
    EXPECT_EQ(m.etiquetaSaldo(), "Valor a Pagar es ");
    EXPECT_EQ(m.colorEstado(), Modelo::Color::Rojo);

    dao.RegistrarDebito(juan, "X", 150, "ajuste", "ND", QString(), 0, QString());
    // The party is cleared and chosen again so that the statement is read with the third posting
    // in it.
    m.limpiar();
    ASSERT_TRUE(m.elegirTercero(juan, "JUAN MESERO"));
    EXPECT_EQ(m.etiquetaSaldo(), "");
    EXPECT_EQ(m.colorEstado(), Modelo::Color::Ninguno);
    EXPECT_EQ(m.nombreExportacion("JUAN MESERO"), "Estado de Cuenta JUAN MESERO");
}

// Closing the account turns the pending row into a settled one, which pagos() returns in the shape
// agruparPagos gives: the payment, then its total, dated with the full payment date because it
// closes the last group.
TEST_P(RegistroCuenta, SettledPaymentsAreReadAsNumbersWithTheirPaymentDates)
{
    DAO_CxPg dao;
    dao.RegistrarDebito(juan, "X", 1500, "prestamo", "ND", QString(), 0, QString());
    ASSERT_TRUE(dao.cerrarCuenta(juan, "Efectivo", QString()));
    Modelo m;
    ASSERT_TRUE(m.elegirTercero(juan, "JUAN MESERO"));
    const auto pagos = m.pagos("11/01/2025");
    ASSERT_EQ(pagos.size(), 2);
    EXPECT_EQ(pagos[0].concepto, "prestamo");
    EXPECT_DOUBLE_EQ(pagos[0].valor, 1500);
    EXPECT_EQ(pagos[1].fecha, "11/01/2025");
    EXPECT_DOUBLE_EQ(pagos[1].valor, 1500);
}

// TEST_P only defines the bodies; they run for the parameters supplied here.
INSTANCIAR_POR_MOTOR(RegistroCuenta);

} // namespace
