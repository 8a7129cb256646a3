/*
 * Clicks the close buttons of a cash register screen on a seeded day, then checks the messages
 * recorded, the widgets shown, the rows left in the database and whether the program was asked to
 * end. Each test opens the screen and queues its answers before the click, because the close runs
 * inside that click. Ending the program is replaced by a counter, so no end, one end and a
 * repeated end can be told apart. The hooks are static and outlive a test, so teardown resets
 * them.
 */
#include "app/CierreCaja.h"

#include "../cash/PruebaCaja.h"
#include "closing/CierreDiario.h"
#include "foundation/db/DatabaseError.h"
#include "screens/cash/FrmCaja.h"
#include "support/Capturas.h"
#include "ui/shell/FinPrograma.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>

#include <memory>

namespace
{

// The close buttons of the cash register screen, bound as the program binds them, on the one-day
// fixture made to balance (no pending line; invoice 103 paid net of its discount).
class CierreCajaTest : public PruebaCaja
{
protected:
    void SetUp() override
    {
        PruebaCaja::SetUp();
        sembrarDia();
        conn().comando("DELETE FROM Comandas WHERE Estado = 'Pendiente'");
        conn().comando("UPDATE Comandas SET Valor = -15700 WHERE idFactura = 103 AND Especie = 'Tarjeta' "
                       "AND NombreProducto = 'Valor recibido ventas'");
        CierreParcial = true;
        // The callback holds this fixture's address, so TearDown has to replace it before the
        // fixture is destroyed.
        FinPrograma::vincular([this] { ++fin; });
        FrmCaja::setPausaDespedida(10);
        CierreCaja::vincular();
    }
    void TearDown() override
    {
        // The screen goes first, while the hooks and the database it was opened with are still in
        // place.
        caja.reset();
        FrmCaja::setAccionCierre({});
        FrmCaja::setPausaDespedida(6000);
        CierreDiario::setFallaPrueba({});
        FinPrograma::vincular({});
        PruebaCaja::TearDown();
    }
    FrmCaja& abrir()
    {
        caja = std::make_unique<FrmCaja>();
        caja->resize(1024, 700);
        // Qt reports a child as visible only when its ancestors are shown too; without this the
        // isVisible checks would find every button hidden.
        caja->show();
        caja->activar();
        return *caja;
    }
    // The name is matched letter for letter: cmdCierreParcial and CmdCierre differ in the case of
    // their first letter.
    QPushButton* boton(const char* nombre) { return caja->findChild<QPushButton*>(nombre); }
    QString aviso() { return caja->findChild<QLabel*>("Label13")->text(); }
    int filas(const QString& tabla)
    {
        return conn().Query("SELECT COUNT(*) FROM " + tabla).Fields(0).toInt();
    }

    std::unique_ptr<FrmCaja> caja;
    MessageRecorder mensajes;
    int fin = 0;
    Capturas capturas{GetParam() == "sqlite"};
};

TEST_P(CierreCajaTest, ThePartialCloseAsksRunsSaysGoodbyeAndEndsTheProgram)
{
    abrir();
    ASSERT_TRUE(boton("cmdCierreParcial")->isVisible());
    mensajes.respuestas = {true};
    QList<int> vistos;
    // Called with the step number while the close runs; at step 17 it only looks and throws
    // nothing, so the close goes on to its end.
    CierreDiario::setFallaPrueba([&](int paso) {
        // Just before the progress reaches 45: the bar as the user sees it meanwhile.
        if (paso == 17) {
            vistos << caja->findChild<QProgressBar*>("HScroll1")->value();
            capturas.guardar(caja.get(), "cierre_progreso");
        }
    });
    QTest::mouseClick(boton("cmdCierreParcial"), Qt::LeftButton);

    ASSERT_FALSE(mensajes.mensajes.isEmpty());
    const MessageRecorder::Mensaje pregunta = mensajes.mensajes.first();
    EXPECT_EQ(pregunta.titulo, "Confirmacion Cierre Diario");
    EXPECT_EQ(pregunta.texto, "¿Esta seguro de Hacer Cierre Final?\n15/03/2024" + QString(20, ' '));
    EXPECT_EQ(pregunta.botones, BotonesMensaje::SiNo);
    EXPECT_EQ(vistos, QList<int>{45});
    EXPECT_EQ(aviso(), "Hasta Mañana y Muchas Gracias!");
    EXPECT_FALSE(boton("cmdCierreParcial")->isVisible());
    EXPECT_EQ(filas("Comandas"), 1);
    capturas.guardar(caja.get(), "cierre_despedida");
    // The end comes from the event loop after the 10 ms pause, so it is polled for and not read at
    // once.
    QTRY_COMPARE(fin, 1);
}

// The farewell is drawn and stays: the program ends after the pause, or at once when the screen is
// touched, and the touch presses nothing beneath.
TEST_P(CierreCajaTest, TheFarewellStaysToBeReadUntilTouched)
{
    // An hour, 3,600,000 ms, replaces the 10 ms of SetUp: an end seen within the test can then
    // come only from the touch.
    FrmCaja::setPausaDespedida(60 * 60 * 1000);
    abrir();
    mensajes.respuestas = {true};
    QTest::mouseClick(boton("cmdCierreParcial"), Qt::LeftButton);
    auto* despedida = caja->findChild<QLabel*>("Label13");
    EXPECT_EQ(despedida->text(), "Hasta Mañana y Muchas Gracias!");
    EXPECT_TRUE(despedida->isVisible());
    QCoreApplication::processEvents();
    EXPECT_EQ(fin, 0);

    const int antes = static_cast<int>(mensajes.mensajes.size());
    QTest::mouseClick(despedida, Qt::LeftButton);
    EXPECT_EQ(fin, 1);
    QTest::mouseClick(caja.get(), Qt::LeftButton);
    EXPECT_EQ(fin, 1);
    EXPECT_EQ(mensajes.mensajes.size(), antes);
}

TEST_P(CierreCajaTest, NoToTheQuestionWritesNothingAndTheScreenGoesOn)
{
    abrir();
    const int antes = filas("Comandas");
    mensajes.respuestas = {false};
    QTest::mouseClick(boton("CmdCierre"), Qt::LeftButton);
    EXPECT_EQ(filas("Comandas"), antes);
    EXPECT_EQ(filas("CONGEN"), 0);
    EXPECT_TRUE(boton("CmdCierre")->isVisible());
    // Five times the 10 ms pause of SetUp: an end scheduled in spite of the refusal would have
    // been counted by now.
    QTest::qWait(50);
    EXPECT_EQ(fin, 0);
}

TEST_P(CierreCajaTest, AFailedCloseShowsTheErrorBringsThePanelBackAndWritesNothing)
{
    abrir();
    const int antes = filas("Comandas");
    // The failure comes after the yes, with the close under way, so the unchanged row counts below
    // show that a close broken midway adds and removes nothing in either table.
    CierreDiario::setFallaPrueba([](int paso) {
        if (paso == 20)
            throw DatabaseError(0, "falla de prueba");
    });
    mensajes.respuestas = {true};
    QTest::mouseClick(boton("CmdCierre"), Qt::LeftButton);
    EXPECT_TRUE(mensajes.textos().contains("falla de prueba"));
    EXPECT_EQ(filas("Comandas"), antes);
    EXPECT_EQ(filas("CONGEN"), 0);
    EXPECT_TRUE(boton("CmdCierre")->isVisible());
    EXPECT_FALSE(caja->findChild<QProgressBar*>("HScroll1")->isVisible());
    QTest::qWait(50);
    EXPECT_EQ(fin, 0);
}

TEST_P(CierreCajaTest, TheFinalCloseFirstAsksForTheStaffAttendanceWhenTheProfileKeepsIt)
{
    ColeccionClave<bool> entidades;
    entidades.Add(true, "Asistencia");
    // This is a copy: the profile changes only once setAcceso hands it back to the global user.
    clsAccesoUsuario acceso = UsuarioActual.acceso();
    acceso.setEntidades(entidades);
    UsuarioActual.setAcceso(acceso);
    abrir();
    QTest::mouseClick(boton("CmdCierre"), Qt::LeftButton);
    // One step: the list shows with the reason over it, no message to dismiss first.
    EXPECT_TRUE(mensajes.mensajes.isEmpty());
    EXPECT_TRUE(caja->findChild<QWidget*>("panelAsistencia")->isVisible());
    EXPECT_TRUE(caja->findChild<QLabel*>("Label14")->isVisible());
    EXPECT_TRUE(caja->findChild<QLabel*>("Label14")->text().startsWith(
        "Antes de hacer Cierre debe Confirmar asistencia del personal"));
    EXPECT_TRUE(boton("CmdCierre")->isVisible());
    EXPECT_EQ(filas("CONGEN"), 0);
}

INSTANCIAR_POR_MOTOR(CierreCajaTest);

} // namespace
