/*
 * Exercises an HTTP helper as plain text processing, with no connection opened. One half sets
 * method, host, address and parameters and compares the request that generarPeticion builds; the
 * other feeds reply text to convertirRespuesta and reads back status, headers and body values.
 * Parameters and headers accumulate in the object, so limpiarParams has to come between
 * independent requests.
 */
#include "foundation/net/clsHTTP.h"

#include <gtest/gtest.h>

namespace
{

TEST(clsHTTP, PostRequestTextWithEncodedBodyAndItsByteLength)
{
    clsHTTP http;
    http.metodo("post");
    http.host("localhost");
    http.uri("/winsock/");
    http.limpiarParams();
    http.addParam("id", "getdatos", "POST");
    // The kind of parameter is matched without regard to letter case. The "ñ" becomes its two
    // UTF-8 bytes, %C3%B1.
    http.addParam("idSyA", "CLI01SUC 2&x=ñ", "post");
    EXPECT_EQ(http.metodo(), "POST");
    const QString cuerpo = "id=getdatos&idSyA=CLI01SUC%202%26x%3D%C3%B1";
    // The encoded body is pure ASCII, so its character count equals its byte count. The line break
    // after the body is not part of Content-Length.
    EXPECT_EQ(http.generarPeticion(), "POST /winsock/ HTTP/1.0\r\n"
                                      "Host: localhost\r\n"
                                      "Content-Type: application/x-www-form-urlencoded\r\n"
                                      "Content-Length: " +
                                          QString::number(cuerpo.size()) + "\r\n\r\n" + cuerpo + "\r\n");

    // Without limpiarParams, a second request repeats the headers.
    const QString segunda = http.generarPeticion();
    EXPECT_EQ(segunda.count("Host: localhost"), 2);
    EXPECT_EQ(segunda.count("Content-Length: "), 2);

    clsHTTP simple;
    simple.metodo("POST");
    simple.addParam("id", "getdatos", "POST");
    // "id=getdatos" is 3 + 8 = 11 characters.
    EXPECT_TRUE(simple.generarPeticion().contains("\r\nContent-Length: 11\r\n"));
}

TEST(clsHTTP, QueryHeadersAndCommand)
{
    clsHTTP http;
    http.metodo("get");
    http.host("srv");
    http.uri("/a");
    // With no body the closing line break still follows the blank line, which is why the text ends
    // in three line breaks.
    EXPECT_EQ(http.generarPeticion(), "GET /a HTTP/1.0\r\nHost: srv\r\n\r\n\r\n");

    http.limpiarParams();
    QString consulta = "a b\t./x";
    QString cuerpo = "a b";
    http.addParam("q", consulta, "GET");
    http.addParam("c", cuerpo, "HEADER");
    EXPECT_EQ(consulta, "a%20b%09%2E%2Fx"); // the caller's variable holds the encoded value
    EXPECT_EQ(cuerpo, "a b");
    // Drops the parameters added above, so the next request holds just those that follow. Headers
    // given by the caller come before Host, and a parameter of an unknown kind is left out.
    http.limpiarParams();
    http.addParam("q", "a b\t./x", "GET");
    http.addParam("n", "Abc123", "GET");
    http.addParam("X-Uno", "1", "HEADER");
    http.addParam("nada", "1", "OTRO");
    EXPECT_EQ(http.generarPeticion(),
              "GET /a?q=a%20b%09%2E%2Fx&n=Abc123 HTTP/1.0\r\nX-Uno: 1\r\nHost: srv\r\n\r\n\r\n");

    clsHTTP cmd;
    cmd.metodo("POST");
    cmd.comando("servicio/fechavenc");
    EXPECT_EQ(cmd.comando(), "servicio/fechavenc");
    // The command travels in the body as the parameter "r", with its slash encoded, while
    // comando() still returns it unencoded.
    EXPECT_TRUE(cmd.generarPeticion().endsWith("\r\n\r\nr=servicio%2Ffechavenc\r\n"));
}

TEST(clsHTTP, ReplyIsSplitIntoStatusHeadersAndBody)
{
    clsHTTP http;
    http.convertirRespuesta("HTTP/1.1 200 OK\r\nA: 1\r\nServer: x\r\n\r\ndato={}\r\nsegunda");
    EXPECT_EQ(http.getResponseCode(), 200);
    EXPECT_EQ(http.lineaEstado(), "HTTP/1.1 200 OK");
    EXPECT_EQ(http.cabeceras(), "A: 1\r\nServer: x");
    EXPECT_EQ(http.getHeaderData("A"), "1");
    EXPECT_EQ(http.getHeaderData("Server"), "x");
    EXPECT_EQ(http.getHeaderData("Nada"), QString());
    EXPECT_EQ(http.getBodyData("dato"), "{}");
    // An empty name returns the first body line whole, name included. A line without "=", such as
    // "segunda", gives no value when asked for by name.
    EXPECT_EQ(http.getBodyData(QString()), "dato={}");
    EXPECT_EQ(http.getBodyData("segunda"), QString());
    EXPECT_EQ(http.getBodyData("otra"), QString());

    http.convertirRespuesta("HTTP/1.0 404 Not Found\r\n\r\ndato={}");
    EXPECT_EQ(http.getResponseCode(), 404);
    EXPECT_EQ(http.cabeceras(), QString());
    // With a status of 404 the body value is not returned, although "dato" is present; the caller
    // gets an error text carrying the code.
    EXPECT_EQ(http.getBodyData("dato"), "Error HTTP: 404");

    // Positions beyond 16 bits.
    const QString relleno(40000, u'x');
    // The 40000 filler characters push the body past 32767, the largest signed 16-bit value.
    http.convertirRespuesta("HTTP/1.0 200 OK\r\nX: " + relleno + "\r\n\r\ndato=[1]");
    EXPECT_EQ(http.getBodyData("dato"), "[1]");
    EXPECT_EQ(http.getHeaderData("X").size(), 40000);
}

TEST(clsHTTP, RepliesThatCannotBeSplitGiveNoCode)
{
    // The last entry does have a body with "dato", but without a code in its status line the
    // result is still the error text with 0.
    const char* malas[] = {"", "basura", "HTTP/1.0 abc OK\r\n\r\n", "HTTP/1.0\r\n\r\ndato=1"};
    for (const char* r : malas) {
        clsHTTP http;
        http.convertirRespuesta(r);
        EXPECT_EQ(http.getResponseCode(), 0) << r;
        EXPECT_EQ(http.getBodyData("dato"), "Error HTTP: 0") << r;
    }
    clsHTTP sinCuerpo;
    // A status line without a reason phrase still gives its code, and a missing blank line means
    // that everything after the status line counts as headers.
    sinCuerpo.convertirRespuesta("HTTP/1.0 200\r\nA: 1\r\n");
    EXPECT_EQ(sinCuerpo.getResponseCode(), 200);
    EXPECT_EQ(sinCuerpo.cabeceras(), "A: 1");
    EXPECT_EQ(sinCuerpo.cuerpo(), QString());
}

} // namespace
