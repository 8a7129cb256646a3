/*
 * Drives the reservations window through its own calls and its named widgets, then checks the
 * widgets, the recorded messages and the RESERVAS and CXPG tables. Data enters by two roads:
 * reservar() writes straight to the store, while llenar() types into the form for registrar() to
 * save. Order matters in both: the business date is set before a reservation is made, because the
 * lists depend on the day of registration, and answers are queued in mensajes.respuestas before
 * the call that asks. The helpers hijo(), llenar() and fondo() work on the open window, so abrir()
 * comes before them.
 */
#include "parties/PruebaTerceros.h"

#include "parties/DAO_Terceros.h"
#include "parties/cuentas/DAO_Reservas.h"
#include "screens/parties/FrmReservas.h"
#include "support/DedoTactil.h"
#include "support/FallaInsercion.h"
#include "ui/grid/FlexGrid.h"
#include "ui/grid/FlexGridReport.h"
#include "ui/touch/Almanaque.h"
#include "ui/touch/BotonTactil.h"
#include "ui/touch/BtnGeneral.h"
#include "ui/touch/EstiloTactil.h"
#include "ui/touch/TextValidador.h"

#include <QApplication>
#include <QDateEdit>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTimeEdit>

#include <functional>
#include <memory>

namespace
{

// "Registro de Reservas" offscreen over the real reservations store, on the business date Saturday
// 11/01/2025, with the messages and the reservation slips recorded.
class FrmReservasTest : public PruebaTerceros
{
protected:
    // The base fixture is set up before the client is stored. tercero() gives the id of the party,
    // and the full record is read back because RegistrarReserva() takes the record and not the id.
    void SetUp() override
    {
        PruebaTerceros::SetUp();
        NombreEstablecimiento = "La Terraza";
        cliente = DAO_Terceros().getTercero(tercero("LUCIA MENDEZ", "77", "c"));
    }
    // A second call builds the new window first and destroys the old one afterwards, so a test
    // that must not have both alive calls ventana.reset() in between.
    FrmReservas& abrir()
    {
        ventana = std::make_unique<FrmReservas>();
        ventana->resize(1024, 768);
        ventana->show();
        return *ventana;
    }
    // The lookup needs both the object name and the widget type to match, so renaming a widget in
    // the form breaks these tests at run time and not when they are built.
    template <typename T> T* hijo(const char* nombre)
    {
        T* c = ventana->findChild<T*>(QString::fromLatin1(nombre));
        EXPECT_NE(c, nullptr) << nombre;
        return c;
    }
    // Goes round the form, so none of its checks or questions run. The day of registration is the
    // current business date and has nothing to do with dia, the day being booked; the returned id
    // is the one getReserva() takes.
    int reservar(const QDate& dia, double efectivo = 0)
    {
        return DAO_Reservas().RegistrarReserva(cliente, dia, "19:30", 4, "5", "Ventana", efectivo, 0, 0);
    }
    // Fills the first tab with a valid reservation for the given day.
    void llenar(const QDate& dia, const QString& efectivo = QString())
    {
        hijo<QLineEdit>("TextNombreCliente")->setText("Ana Gomez");
        hijo<QLineEdit>("TextTelefono")->setText("3001234567");
        hijo<QDateEdit>("dtpFecha")->setDate(dia);
        hijo<QTimeEdit>("dtpHora")->setTime(QTime(20, 30));
        hijo<QLineEdit>("TextPersonas")->setText("4");
        hijo<QLineEdit>("TextMesa")->setText("7");
        hijo<TextValidador>("txtAbonoEfectivo")->setText(efectivo);
    }
    QStringList textos() const { return mensajes.textos(); }
    // CellBackColor() answers for the grid's current cell, so reading a colour moves the current
    // row and column. Row 0 holds the headings, which makes fila 1 the first reservation.
    QColor fondo(const char* grid, int fila)
    {
        FlexGrid* g = hijo<FlexGridReport>(grid)->TablaConsulta();
        g->setRow(fila);
        g->setCol(1);
        return g->CellBackColor();
    }

    DatosTercero cliente;
    ImpresionCxPgGrabadora impresora;
    // Members are destroyed in reverse order of declaration, so the window goes before the slip
    // recorder above it.
    std::unique_ptr<FrmReservas> ventana;
};

// Two reservations registered on different days tell the lists apart: one made on the 10th for the
// 11th, one made on the 11th for the 17th.
TEST_P(FrmReservasTest, OpeningMarksTheMonthAndLoadsTheThreeLists)
{
    fecha(QDate(2025, 1, 10));
    reservar(QDate(2025, 1, 11)); // registered yesterday, still pending
    fecha(QDate(2025, 1, 11));
    reservar(QDate(2025, 1, 17));
    FacturacionDecimales = true;

    abrir();
    EXPECT_EQ(ventana->windowTitle(), "Registro de Reservas");
    EXPECT_EQ(hijo<QLabel>("LabelFechaConsulta0")->text(), "Fecha Consulta 11/01/2025");
    // Row counts include the headings, so 2 means one reservation. The consulted day shows the one
    // booked for the 11th, the list of today shows the one registered today although it is for the
    // 17th, and the pending list shows the one registered on an earlier day.
    EXPECT_EQ(hijo<FlexGridReport>("fgrConsultaReservas")->rows(), 2);
    EXPECT_EQ(hijo<FlexGridReport>("fgrReservasHoy")->rows(), 2);
    EXPECT_EQ(hijo<FlexGridReport>("fgrReservasHoy")->TextMatrix(1, QString("Fecha")), "17/01/2025");
    EXPECT_EQ(hijo<FlexGridReport>("fgrListaPendientes")->rows(), 2);
    EXPECT_EQ(hijo<FlexGridReport>("fgrListaPendientes")->TextMatrix(1, QString("Cerrar")),
              "Clic para cerrar");
    EXPECT_EQ(hijo<TextValidador>("txtAbonoTarjetaConsulta")->tipo(), TextValidador::Numero);
    EXPECT_EQ(hijo<QLabel>("Label7")->text(), "Sabado ");
    EXPECT_EQ(hijo<QTimeEdit>("dtpHora")->time(), QTime(14, 0));
    EXPECT_TRUE(textos().isEmpty()) << textos().join("|").toStdString();

    // The first window is gone before the global changes, so the box type read next belongs to a
    // window built under the new value: true gave Numero, false gives Entero.
    ventana.reset();
    FacturacionDecimales = false;
    abrir();
    EXPECT_EQ(hijo<TextValidador>("txtAbonoEfectivo")->tipo(), TextValidador::Entero);
}

// The reservations left pending are closed by touching their row or its "Clic para cerrar": each a
// key's size as the list shows it, nothing over it.
TEST_P(FrmReservasTest, ThePendingRowsAndTheirCloseCellAreAKeysSize)
{
    fecha(QDate(2025, 1, 8));
    reservar(QDate(2025, 1, 9));
    reservar(QDate(2025, 1, 10));
    fecha(QDate(2025, 1, 11));
    abrir();
    // Cell rectangles are only worth measuring once the window is on screen and the page holding
    // the grid is the chosen one.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(ventana.get()));
    ASSERT_TRUE(DedoTactil::pestana(hijo<QTabWidget>("SSTab"), "Sin Cumplirr"));
    FlexGrid* g = hijo<FlexGridReport>("fgrListaPendientes")->TablaConsulta();
    ASSERT_EQ(g->Rows(), 3);
    // The column is found by its heading, so the test survives a change in column order; -1 left
    // over means no such heading, and the assertion below stops before it is used as an index.
    int cerrar = -1;
    for (int c = 0; c < g->Cols(); ++c)
        if (g->TextMatrix(0, c) == "Cerrar")
            cerrar = c;
    ASSERT_GE(cerrar, 0);
    // The list of failed measurements is static and outlives a test, so entries left by earlier
    // ones are dropped before measuring.
    DedoTactil::tropiezos().clear();
    for (int f = 1; f < g->Rows(); ++f) {
        const QRect celda = g->rectCelda(f, cerrar);
        DedoTactil::medir(g, celda, QStringLiteral("Clic para cerrar %1").arg(f));
        // The row's target takes its top and height from the cell but runs the full width of the
        // grid, since a touch anywhere along the row counts.
        DedoTactil::medir(g, QRect(0, celda.top(), g->width(), celda.height()), QStringLiteral("fila %1").arg(f));
    }
    EXPECT_TRUE(DedoTactil::tropiezos().isEmpty()) << DedoTactil::tropiezos().join('\n').toStdString();
    EXPECT_LE(ventana->minimumSizeHint().height(), 768);
}

// The three pages are reached by their tabs: each a key's height as a finger sees it, chosen or not,
// in a window that still fits 1024x768.
TEST_P(FrmReservasTest, TheTabsAreAKeyTallAsDrawn)
{
    abrir();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(ventana.get()));
    auto* pestanas = hijo<QTabWidget>("SSTab");
    // Each page is chosen in turn and the whole tab bar is measured again, because a tab may be
    // drawn with another height when chosen. With three pages that makes nine measurements.
    for (int elegida = 0; elegida < pestanas->count(); ++elegida) {
        pestanas->setCurrentIndex(elegida);
        // Gives the event loop time to redraw the tabs before their height is read.
        QTest::qWait(20);
        for (int i = 0; i < pestanas->count(); ++i)
            EXPECT_GE(DedoTactil::altoVisto(pestanas, i), EstiloTactil::kLadoMinimo)
                << pestanas->tabText(i).toStdString() << (i == elegida ? " elegida" : " sin elegir");
    }
    EXPECT_LE(ventana->minimumSizeHint().height(), 768);
}

// Every case starts from a valid form, spoils one thing and expects exactly one message, so a
// failure points at a single check.
TEST_P(FrmReservasTest, EachCheckStopsTheSaveWithItsMessage)
{
    abrir();
    ventana->activateWindow();
    // Without an active window QApplication::focusWidget() would not report the box that took the
    // focus.
    QApplication::setActiveWindow(ventana.get());
    // The change is held as a function because it has to run after llenar() has refilled the form,
    // not when the table is built.
    const struct {
        const char* caso;
        std::function<void()> cambio;
        QString mensaje;
        const char* foco; // the box that takes the focus, if any
    } casos[] = {
        {"no name", [&] { hijo<QLineEdit>("TextNombreCliente")->clear(); },
         "Debe seleccionar un cliente para la reserva", nullptr},
        {"no persons", [&] { hijo<QLineEdit>("TextPersonas")->clear(); }, "Falta el Numero de Personas",
         "TextPersonas"},
        {"too many persons", [&] { hijo<QLineEdit>("TextPersonas")->setText("1000"); },
         "Falta el Numero de Personas", "TextPersonas"},
        {"a fraction of a person", [&] { hijo<QLineEdit>("TextPersonas")->setText("2,5"); },
         "Escriba un número entero, sin decimales", "TextPersonas"},
        {"no table", [&] { hijo<QLineEdit>("TextMesa")->clear(); }, "Falta el Numero de la mesa", "TextMesa"},
        {"yesterday", [&] { hijo<QDateEdit>("dtpFecha")->setDate(QDate(2025, 1, 10)); },
         "Fecha de la reserva no puede ser menor a la fecha del sistema", "dtpFecha"},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.caso);
        mensajes.mensajes.clear();
        // The deposit is typed as "abc" in each case to show that text which is no number ends as
        // "0" and does not raise a message of its own.
        llenar(QDate(2025, 1, 11), "abc");
        caso.cambio();
        ventana->registrar();
        ASSERT_EQ(mensajes.mensajes.size(), 1);
        EXPECT_EQ(mensajes.mensajes[0].texto, caso.mensaje);
        EXPECT_EQ(mensajes.mensajes[0].titulo, "Datos de Registro");
        EXPECT_EQ(hijo<TextValidador>("txtAbonoEfectivo")->Text(), "0");
        if (caso.foco) {
            EXPECT_EQ(QApplication::focusWidget(), hijo<QWidget>(caso.foco));
        }
        // Moves the focus to a box no case expects. Three cases in a row end in TextPersonas, and
        // without this the second and third would pass on the focus left by the one before.
        hijo<QLineEdit>("TextDetalles")->setFocus();
    }
    EXPECT_EQ(valor("SELECT COUNT(*) FROM RESERVAS").toInt(), 0);

    // The consult tab refuses yesterday as well.
    const int id = reservar(QDate(2025, 1, 11));
    hijo<Almanaque>("dtpAlmanaque")->setValue(QDate(2025, 1, 11));
    // Called directly after moving the calendar, in place of the touch on a day. It fills the
    // consult list, from which elegirConsulta(1) then takes the first reservation.
    ventana->elegirDia(QDate(2025, 1, 11));
    ventana->elegirConsulta(1);
    EXPECT_EQ(ventana->modelo().idActual(), id);
    hijo<QDateEdit>("dtpFechaConsulta")->setDate(QDate(2025, 1, 10));
    mensajes.mensajes.clear();
    ventana->modificar();
    EXPECT_EQ(textos(), QStringList{"Fecha de la reserva no puede ser menor a la fecha del sistema"});
}

// The print question comes inside registrar(), after the reservation is stored, so answering no
// loses the slip and not the reservation.
TEST_P(FrmReservasTest, ASaveAsksWhetherToPrintAndListsTheReservationAsPending)
{
    abrir();
    llenar(QDate(2025, 1, 17), "50000");
    mensajes.respuestas = {false};
    ventana->registrar();
    EXPECT_EQ(textos(), QStringList{"Desea Imprimir el Tiquete de Reserva"});
    EXPECT_TRUE(impresora.impresos.isEmpty());
    EXPECT_EQ(valor("SELECT Hora FROM RESERVAS").toString(), "20:30:00");
    EXPECT_EQ(valor("SELECT Abono FROM RESERVAS").toDouble(), 50000);
    EXPECT_EQ(hijo<FlexGridReport>("fgrReservasHoy")->rows(), 2);
    EXPECT_EQ(fondo("fgrReservasHoy", 1), ReservasModelo::kPendiente);
    // The boxes are empty again and nothing is in hand: printing does nothing.
    EXPECT_TRUE(hijo<QLineEdit>("TextNombreCliente")->text().isEmpty());
    ventana->imprimirReserva();
    EXPECT_TRUE(impresora.impresos.isEmpty());

    // The first save emptied the form, so it is filled again. This is the second row in the table,
    // hence "reserva 2" on the slip.
    llenar(QDate(2025, 1, 17));
    mensajes.respuestas = {true};
    ventana->registrar();
    EXPECT_EQ(impresora.impresos, QStringList{"reserva 2"});
}

TEST_P(FrmReservasTest, AFailedRegistrationKeepsWhatWasTypedForASecondPress)
{
    abrir();
    llenar(QDate(2025, 1, 17), "1000");
    // Makes the insert fail inside the database for id 1 only, the id the first reservation of an
    // empty table receives.
    provocarFallaInsercion(conn(), "RESERVAS", "NEW.IdCodigo = 1");
    ventana->registrar();
    ASSERT_EQ(mensajes.mensajes.size(), 1);
    EXPECT_TRUE(mensajes.mensajes[0].texto.contains("BtnRegistrar_Click"))
        << textos().join('|').toStdString();
    EXPECT_EQ(hijo<QLineEdit>("TextNombreCliente")->text(), "Ana Gomez");
    EXPECT_EQ(hijo<TextValidador>("txtAbonoEfectivo")->Text(), "1.000");
    // No ledger entry may remain from the failed attempt, though a deposit of 1000 was typed.
    EXPECT_EQ(valor("SELECT COUNT(*) FROM CXPG").toInt(), 0);

    // The two engines differ in syntax: SQLite drops a trigger by its name alone, the other
    // statement must also name the table.
    conn().comando(conn().motor() == MotorBD::SQLite ? "DROP TRIGGER falla"
                                                     : "DROP TRIGGER falla ON RESERVAS");
    reservar(QDate(2025, 1, 18)); // meanwhile another station takes that id
    mensajes.mensajes.clear();
    mensajes.respuestas = {false};
    // The form is not filled again: the second press saves what stayed in the boxes. Id 1 now
    // belongs to the reservation made in between, so the save must get a new number, 2, and not
    // reuse the one from the failed try.
    ventana->registrar();
    EXPECT_EQ(textos(), QStringList{"Desea Imprimir el Tiquete de Reserva"});
    EXPECT_EQ(valor("SELECT Nombre FROM RESERVAS WHERE IdCodigo = 2").toString(), "Ana Gomez");
}

// The 17th has one reservation and the 18th has two, and the widths differ between them: idcodigo
// shrinks to 10 only on the day with two.
TEST_P(FrmReservasTest, ADayWithTwoReservationsPaintsThemAndNarrowsTheKeyColumns)
{
    reservar(QDate(2025, 1, 17));
    reservar(QDate(2025, 1, 18));
    reservar(QDate(2025, 1, 18));
    abrir();
    auto* grid = hijo<FlexGridReport>("fgrConsultaReservas");
    hijo<Almanaque>("dtpAlmanaque")->setValue(QDate(2025, 1, 17));
    ventana->elegirDia(QDate(2025, 1, 17));
    EXPECT_EQ(grid->rows(), 2);
    EXPECT_NE(grid->ColWidth(QString("idcodigo")), 10);

    hijo<Almanaque>("dtpAlmanaque")->setValue(QDate(2025, 1, 18));
    ventana->elegirDia(QDate(2025, 1, 18));
    EXPECT_EQ(hijo<QLabel>("LabelFechaConsulta0")->text(), "Fecha Consulta 18/01/2025");
    ASSERT_EQ(grid->rows(), 3);
    EXPECT_EQ(grid->ColWidth(QString("idcodigo")), 10);
    EXPECT_EQ(grid->ColWidth(QString("Estado")), 10);
    EXPECT_EQ(fondo("fgrConsultaReservas", 2), ReservasModelo::kPendiente);
}

// The two made on the 10th reach the pending list although they are booked for days still to come;
// the one made on the 11th appears among today's and serves for the state button.
TEST_P(FrmReservasTest, ADepositBlocksTheStateButtonAndItsCloseIsACancellationTheCashierChooses)
{
    fecha(QDate(2025, 1, 10));
    const int conAbono = reservar(QDate(2025, 1, 20), 20000);
    const int sinAbono = reservar(QDate(2025, 1, 21));
    fecha(QDate(2025, 1, 11));
    reservar(QDate(2025, 1, 17), 1000);
    abrir();

    ventana->elegirHoy(1);
    ventana->cambiarEstado();
    EXPECT_EQ(textos(),
              QStringList{"No puede cumplir una reserva con abono hasta que el cliente la haga efectiva"});

    // The pending list: the latest registration first.
    auto* pendientes = hijo<FlexGridReport>("fgrListaPendientes");
    ASSERT_EQ(pendientes->rows(), 3);
    // The deposit's row is looked up by its id, so this step does not depend on how the two rows
    // are ordered.
    const int filaConAbono = pendientes->TextMatrix(1, QString("ID")).toInt() == conAbono ? 1 : 2;
    mensajes.mensajes.clear();
    ventana->elegirPendiente(filaConAbono, "Cliente"); // only the close column acts
    EXPECT_TRUE(textos().isEmpty());
    // No answer is queued here, and the recorder then counts the question as refused, so the
    // reservation stays pending.
    ventana->elegirPendiente(filaConAbono, "Cerrar");
    EXPECT_EQ(textos(), QStringList{"Esta seguro que quiere anular esta reserva"});
    EXPECT_EQ(DAO_Reservas().getReserva(conAbono).estado, "Pendiente") << "answered no";
    mensajes.mensajes.clear();
    // The first yes confirms the cancellation, the second returns the deposit to the client.
    mensajes.respuestas = {true, true};
    ventana->elegirPendiente(filaConAbono, "Cerrar");
    ASSERT_EQ(textos().size(), 2);
    EXPECT_EQ(textos()[1], "La reserva de LUCIA MENDEZ tiene un abono de $ 20.000.\n¿Devolver el abono al cliente?"
                           "\nSí: se le devuelve   No: el negocio lo conserva");
    EXPECT_EQ(DAO_Reservas().getReserva(conAbono).estado, "Anulada");
    EXPECT_EQ(DAO_Reservas().getReserva(conAbono).AbonoEfectivo, 0) << "refunded: the ledger nets to nothing";
    ASSERT_EQ(pendientes->rows(), 2);
    // Cancelling removed one row from the list, so the reservation without deposit is now the
    // first.
    const int filaSinAbono = 1;

    mensajes.mensajes.clear();
    mensajes.respuestas = {true};
    // The same touch has another outcome without a deposit: there is one question, and the
    // reservation ends as "Cumplida" instead of "Anulada".
    ventana->elegirPendiente(filaSinAbono, "Cerrar");
    EXPECT_EQ(textos(), QStringList{"Esta seguro que quiere cerrar esta reserva"});
    EXPECT_EQ(DAO_Reservas().getReserva(sinAbono).estado, "Cumplida");
    EXPECT_EQ(pendientes->rows(), 1);
}

TEST_P(FrmReservasTest, AFulfilledReservationShowsCumplidaAndCannotBeSaved)
{
    const int id = reservar(QDate(2025, 1, 11));
    abrir();
    ventana->elegirHoy(1);
    EXPECT_EQ(hijo<QLineEdit>("TextNombreCliente")->text(), "LUCIA MENDEZ ");
    EXPECT_EQ(hijo<QPushButton>("chkEstado")->text(), "Pendiente");
    mensajes.respuestas = {true};
    // The new state goes to the store at once, with no need to save the form, and from then on the
    // state button and the save button are both locked.
    ventana->cambiarEstado();
    EXPECT_EQ(textos(), QStringList{"Una ves Cumplida la reserva no podra midificarla"});
    EXPECT_EQ(DAO_Reservas().getReserva(id).estado, "Cumplida");
    EXPECT_EQ(hijo<QPushButton>("chkEstado")->text(), "Cumplida");
    EXPECT_FALSE(hijo<QPushButton>("chkEstado")->isEnabled());
    EXPECT_FALSE(hijo<QWidget>("BtnRegistrar")->isEnabled());

    // The same reservation is reached again from the consult tab, which must lock its own button
    // and its frame.
    hijo<Almanaque>("dtpAlmanaque")->setValue(QDate(2025, 1, 11));
    ventana->elegirDia(QDate(2025, 1, 11));
    ventana->elegirConsulta(1);
    EXPECT_FALSE(hijo<QWidget>("cmdModificar")->isEnabled());
    EXPECT_FALSE(hijo<QWidget>("frmConsultaReserva")->isEnabled());
}

// "Anular" on the consult tab cancels a reservation that was not kept; the cashier keeps its deposit
// here, and a cancelled reservation can be neither changed nor cancelled again.
TEST_P(FrmReservasTest, TheConsultTabCancelsAReservationKeepingItsDeposit)
{
    const int id = reservar(QDate(2025, 1, 11), 20000);
    abrir();
    hijo<Almanaque>("dtpAlmanaque")->setValue(QDate(2025, 1, 11));
    ventana->elegirDia(QDate(2025, 1, 11));
    ventana->elegirConsulta(1);
    ASSERT_TRUE(hijo<QWidget>("cmdAnular")->isEnabled());
    // Yes to the cancellation, no to the refund.
    mensajes.respuestas = {true, false};
    // The click goes to the BotonTactil inside the BtnGeneral, the child that receives the mouse,
    // so the wiring from button to cancellation is tested too.
    QTest::mouseClick(hijo<BtnGeneral>("cmdAnular")->findChild<BotonTactil*>(), Qt::LeftButton);
    EXPECT_EQ(textos().size(), 2) << textos().join("|").toStdString();
    const clsReserva r = DAO_Reservas().getReserva(id);
    EXPECT_EQ(r.estado, "Anulada");
    EXPECT_EQ(r.AbonoEfectivo, 20000) << "kept by the business";
    EXPECT_EQ(valor("SELECT COUNT(*) FROM CXPG WHERE IdEmpleado = 1 AND Estado = 'Pendiente'").toInt(), 0);

    // The row is chosen again so that the buttons reflect the stored state of the cancelled
    // reservation.
    ventana->elegirConsulta(1);
    EXPECT_FALSE(hijo<QWidget>("cmdAnular")->isEnabled());
    EXPECT_FALSE(hijo<QWidget>("cmdModificar")->isEnabled());
}

// Writes pictures instead of checking values, so it runs only when a folder is given, and on one
// engine, since the images share fixed names.
TEST_P(FrmReservasTest, CapturesOfEachTab)
{
    const QString carpeta = qEnvironmentVariable("BRIVANTA_CAPTURAS");
    if (carpeta.isEmpty() || GetParam() != "sqlite")
        GTEST_SKIP() << "BRIVANTA_CAPTURAS no está definida";
    QDir().mkpath(carpeta);
    // The reservation made on the 10th fills the pending page, and the two for the 17th fill the
    // other two.
    fecha(QDate(2025, 1, 10));
    reservar(QDate(2025, 1, 12));
    fecha(QDate(2025, 1, 11));
    reservar(QDate(2025, 1, 17), 50000);
    reservar(QDate(2025, 1, 17));
    abrir();
    auto* pestanas = hijo<QTabWidget>("SSTab");
    // In the order of the tabs: the index picks both the page and its file name.
    const char* nombres[] = {"reservas_registro", "reservas_consulta", "reservas_sin_cumplir"};
    for (int i = 0; i < 3; ++i) {
        pestanas->setCurrentIndex(i);
        // The consult page needs a day and a row chosen, or its picture would show no reservation.
        if (i == 1) {
            hijo<Almanaque>("dtpAlmanaque")->setValue(QDate(2025, 1, 17));
            ventana->elegirDia(QDate(2025, 1, 17));
            ventana->elegirConsulta(1);
        }
        QTest::qWait(50);
        EXPECT_TRUE(ventana->grab().save(QDir(carpeta).filePath(QString::fromLatin1(nombres[i]) + ".png")));
    }
}

// A TEST_P suite runs only once it is instantiated; GetParam() then gives the engine name, such as
// "sqlite".
INSTANCIAR_POR_MOTOR(FrmReservasTest);

} // namespace
