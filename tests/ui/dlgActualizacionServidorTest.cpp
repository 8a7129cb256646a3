/*
 * Runs the server update dialog against a local HTTP server with a prepared reply and checks the
 * request, the console text and the status label. One helper shows the dialog, waits for the
 * exchange to end and returns both texts; most tests only differ in the reply or port they give
 * it. Texts are compared with their CR LF line ends, so a changed break makes a test fail.
 */
#include "ui/shell/dlgActualizacionServidor.h"
#include "foundation/net/IntercambioHttp.h"
#include "support/ServidorHttpFalso.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QTest>
#include <gtest/gtest.h>

namespace
{

// The length 28 counts the body without its closing line break: 11 for "id=getdatos", 1 for the
// ampersand, 6 for "idSyA=" and 10 for client key and branch code joined. It must change with any
// of them.
const QString kPeticion = "POST /winsock/ HTTP/1.0\r\n"
                          "Host: 127.0.0.1\r\n"
                          "Content-Type: application/x-www-form-urlencoded\r\n"
                          "Content-Length: 28\r\n"
                          "\r\n"
                          "id=getdatos&idSyA=CLI01SUC02\r\n";

// This is built from kPeticion, which must stay defined above it because globals in one file are
// initialised in order.
const QString kInicio =
    "Text1Peticion HTTP: \r\n--\r\n" + kPeticion + "--\r\nConectandose al servidor...\r\n";

// Holds copies of the texts, since the dialog is destroyed when the helper returns.
struct Resultado {
    QString consola;
    QString estado;
};

// Shows the dialog against 127.0.0.1:puerto and waits until the exchange has ended.
Resultado intercambiar(quint16 puerto)
{
    ParametrosActualizacion p;
    p.ClaveCliente = "CLI01";
    p.CodigoSucursal = "SUC02";
    p.host = "127.0.0.1";
    p.puerto = puerto;
    dlgActualizacionServidor dlg(p);
    dlg.show();
    // Both objects are looked up by object name, so these strings must match the names set in the
    // dialog.
    auto* estado = dlg.findChild<QLabel*>("lblEstado");
    auto* wsk = dlg.findChild<IntercambioHttp*>("wskConection");
    // The exchange can end in two ways. A failed connection leaves no status text to wait for, so
    // the console is searched for the error line as well; otherwise that case would run into the
    // time limit.
    const bool termino = QTest::qWaitFor(
        [&] {
            const QString e = estado->text();
            return e.startsWith("Sincronizacion") || wsk->consola().contains("Error de conexion");
        },
        10000);
    EXPECT_TRUE(termino) << wsk->consola().toStdString();
    QTest::qWait(50); // nothing more may arrive
    return {wsk->consola(), estado->text()};
}

TEST(dlgActualizacionServidor, DefaultsAreTheLocalServiceOnPort80)
{
    const ParametrosActualizacion p;
    EXPECT_EQ(p.host, "localhost");
    EXPECT_EQ(p.puerto, 80);
}

TEST(dlgActualizacionServidor, ValidReplyEndsTheConsoleWithTheReplyBlock)
{
    const QByteArray respuesta =
        "HTTP/1.0 200 OK\r\nContent-Type: text/plain\r\n\r\ndato={\"sucursal\": \"Centro\"}";
    ServidorHttpFalso servidor(respuesta);
    const Resultado r = intercambiar(servidor.puerto());
    EXPECT_EQ(QString::fromUtf8(servidor.peticion()), kPeticion);
    // The reply is logged with its headers. It has no final line break of its own, so the console
    // adds one before the closing dashes.
    EXPECT_EQ(r.consola, kInicio + "Conectado, enviando datos...\r\nRespuesta: \r\n--\r\n" +
                             QString::fromUtf8(respuesta) + "\r\n--\r\n");
    EXPECT_EQ(r.estado, "Sincronizacion satisfactoria");
}

TEST(dlgActualizacionServidor, AnyOtherReplyShowsFailureAndKeepsTheConsoleLines)
{
    struct Caso {
        QByteArray respuesta;
        QString final; // what the console ends with
    };
    // The status is judged before the body: 404 and 503 end in "Ninguna accion realizada". A 200
    // with an unusable body ends in "Invalid JSON", or in the name of the key when one is
    // repeated.
    const Caso casos[] = {
        {"HTTP/1.0 404 Not Found\r\n\r\nno hay", "no hay\r\n--\r\nNinguna accion realizada\r\n"},
        {"HTTP/1.0 200 OK\r\n\r\ndato=nada", "dato=nada\r\n--\r\nInvalid JSON\r\n"},
        {"HTTP/1.0 200 OK\r\n\r\nsin la clave", "sin la clave\r\n--\r\nInvalid JSON\r\n"},
        {"HTTP/1.0 200 OK\r\n\r\ndato={\"a\":1,\"a\":2}", "--\r\nClave repetida: a\r\n\r\n"},
        // Lines ending in LF alone are shown with CR LF; such a reply has no body to take "dato" from.
        {"HTTP/1.0 200 OK\nA: 1\n\ndato={}",
         "Respuesta: \r\n--\r\nHTTP/1.0 200 OK\r\nA: 1\r\n\r\ndato={}\r\n--\r\nInvalid JSON\r\n"},
        {"HTTP/1.0 503 Ocupado\n\ndato={}",
         "Respuesta: \r\n--\r\nHTTP/1.0 503 Ocupado\r\n\r\ndato={}\r\n--\r\n"
         "Ninguna accion realizada\r\n"},
    };
    for (const Caso& c : casos) {
        // The reply is fixed when the server is built, so each case needs a new one.
        ServidorHttpFalso servidor(c.respuesta);
        const Resultado r = intercambiar(servidor.puerto());
        EXPECT_TRUE(r.consola.startsWith(kInicio + "Conectado, enviando datos...\r\n"))
            << r.consola.toStdString();
        EXPECT_TRUE(r.consola.endsWith(c.final)) << r.consola.toStdString();
        EXPECT_EQ(r.estado, "Sincronizacion fallida") << c.respuesta.toStdString();
    }
}

TEST(dlgActualizacionServidor, NoListenerLogsTheConnectionErrorAndSendsNothing)
{
    const Resultado r = intercambiar(ServidorHttpFalso::puertoSinServidor());
    // 10061 is the Winsock number for a refused connection. The request is already in the console
    // because it is logged before connecting.
    EXPECT_EQ(r.consola, kInicio + "Error de conexion (10061): El servidor rechazó la conexión\r\n");
    EXPECT_EQ(r.estado, "0");
}

TEST(dlgActualizacionServidor, ConsoleShowsTheLines)
{
    ServidorHttpFalso servidor("HTTP/1.0 200 OK\r\n\r\ndato={}");
    ParametrosActualizacion p;
    p.ClaveCliente = "CLI01";
    p.CodigoSucursal = "SUC02";
    p.host = "127.0.0.1";
    p.puerto = servidor.puerto();
    dlgActualizacionServidor dlg(p);
    dlg.show();
    auto* estado = dlg.findChild<QLabel*>("lblEstado");
    // An ASSERT stops the test here, as the console is not worth reading if the exchange did not
    // end.
    ASSERT_TRUE(QTest::qWaitFor([&] { return estado->text().startsWith("Sincronizacion"); }, 10000));
    EXPECT_EQ(dlg.windowTitle(), "Actualizacion servidor");
    // QPlainTextEdit gives back its lines separated by LF alone, so the split leaves no CR at
    // their ends.
    const QStringList lineas = dlg.findChild<QPlainTextEdit*>("txtConsole")->toPlainText().split('\n');
    EXPECT_EQ(lineas.first(), "Text1Peticion HTTP: ");
    EXPECT_TRUE(lineas.contains("Content-Length: 28"));
    EXPECT_TRUE(lineas.contains("Conectado, enviando datos..."));
    // The picture is saved only when the variable holds a folder; no check depends on it.
    if (!qEnvironmentVariableIsEmpty("BRIVANTA_CAPTURAS"))
        dlg.grab().save(qEnvironmentVariable("BRIVANTA_CAPTURAS") + "/dlgActualizacionServidor.png");
}

} // namespace
