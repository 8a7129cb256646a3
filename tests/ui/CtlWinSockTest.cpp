/*
 * Runs a small HTTP client against a fake server on the local machine that gives a fixed reply.
 * The client works asynchronously: pos() starts a request, and the outcome arrives through the
 * event loop as a signal and as text added to the console. Each test therefore sets the port,
 * connects its listener, calls pos() and waits up to ten seconds before checking.
 */
#include "support/ServidorHttpFalso.h"
#include "ui/station/CtlWinSock.h"

#include <QTest>
#include <gtest/gtest.h>

namespace
{

TEST(CtlWinSock, PostsTheFormAndHandsTheFirstLineOfAGoodReply)
{
    ServidorHttpFalso servidor("HTTP/1.0 200 OK\r\n\r\nprimera\r\nsegunda");
    CtlWinSock ctl;
    ctl.setPuerto(servidor.puerto());
    QStringList respuestas;
    QObject::connect(&ctl, &CtlWinSock::RespuestaHttp, [&](QString& r) { respuestas << r; });
    ctl.pos("127.0.0.1", "winsock", {{"id", "getdatos"}, {"nota", "a&b"}});
    ASSERT_TRUE(QTest::qWaitFor([&] { return !respuestas.isEmpty(); }, 10000)) << ctl.consola().toStdString();
    EXPECT_EQ(respuestas, QStringList({"primera"}));
    EXPECT_EQ(QString::fromUtf8(servidor.peticion()), "POST /winsock/ HTTP/1.0\r\n"
                                                      "Host: 127.0.0.1\r\n"
                                                      "Content-Type: application/x-www-form-urlencoded\r\n"
                                                      "Content-Length: 22\r\n\r\n"
                                                      "id=getdatos&nota=a%26b\r\n");
    // The signal carries just "primera", while the console keeps the whole body and closes it with
    // a "--" line.
    EXPECT_TRUE(ctl.consola().endsWith("primera\r\nsegunda\r\n--\r\n"));
}

TEST(CtlWinSock, OtherStatusesRaiseNothing)
{
    ServidorHttpFalso servidor("HTTP/1.0 500 Error\r\n\r\nfallo");
    CtlWinSock ctl;
    ctl.setPuerto(servidor.puerto());
    int eventos = 0;
    QObject::connect(&ctl, &CtlWinSock::RespuestaHttp, [&](QString&) { ++eventos; });
    ctl.pos("127.0.0.1", "x", {});
    // No signal is expected, so the console's last line is what tells that the reply has been
    // handled.
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return ctl.consola().endsWith("Ninguna accion realizada\r\n"); }, 10000))
        << ctl.consola().toStdString();
    EXPECT_EQ(eventos, 0);
}

TEST(CtlWinSock, NoListenerEndsWithTheErrorLine)
{
    CtlWinSock ctl;
    ctl.setPuerto(ServidorHttpFalso::puertoSinServidor());
    ctl.pos("127.0.0.1", "winsock", {{"id", "1"}});
    ASSERT_TRUE(QTest::qWaitFor([&] { return ctl.consola().contains("Error de conexion"); }, 10000));
    // Leaves time for further lines to arrive, so that endsWith proves the error is the last one.
    // 10061 is the Winsock code for a refused connection.
    QTest::qWait(50);
    EXPECT_TRUE(ctl.consola().endsWith("Conectandose al servidor...\r\n"
                                       "Error de conexion (10061): El servidor rechazó la conexión\r\n"))
        << ctl.consola().toStdString();
}

TEST(CtlWinSock, ASecondRequestReplacesAPendingOne)
{
    ServidorHttpFalso servidor("HTTP/1.0 200 OK\r\n\r\nok");
    CtlWinSock ctl;
    ctl.setPuerto(servidor.puerto());
    QStringList respuestas;
    QObject::connect(&ctl, &CtlWinSock::RespuestaHttp, [&](QString& r) { respuestas << r; });
    ctl.pos("127.0.0.1", "uno", {});
    // Sent before the event loop runs again, so the first request is still pending.
    ctl.pos("127.0.0.1", "dos", {});
    ASSERT_TRUE(QTest::qWaitFor([&] { return !respuestas.isEmpty(); }, 10000));
    // A late answer to the first request would show up here as a second entry.
    QTest::qWait(100);
    EXPECT_EQ(respuestas, QStringList({"ok"}));
    EXPECT_TRUE(servidor.peticion().startsWith("POST /dos/ "));
}

} // namespace
