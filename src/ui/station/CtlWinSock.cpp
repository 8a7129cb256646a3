/*
 * A console widget that sends POST requests and shows the exchange as it goes. pos() builds the
 * request and starts it; the reply comes back later by signal and is parsed by the same m_http.
 * Only a reply with status 200 is passed on through RespuestaHttp.
 */
#include "ui/station/CtlWinSock.h"

#include "foundation/net/IntercambioHttp.h"

#include <QPlainTextEdit>
#include <QScrollBar>
#include <QVBoxLayout>

CtlWinSock::CtlWinSock(QWidget* parent)
    : QWidget(parent), txtConsole(new QPlainTextEdit(this)), wskConection(new IntercambioHttp(this))
{
    setObjectName(QStringLiteral("CtlWinSock"));
    // Twips at 15 to the pixel: 560 by 369 pixels.
    resize(8400 / 15, 5535 / 15);
    txtConsole->setObjectName(QStringLiteral("txtConsole"));
    txtConsole->setReadOnly(true);
    txtConsole->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    wskConection->setObjectName(QStringLiteral("wskConection"));

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(120 / 15, 120 / 15, 120 / 15, 120 / 15);
    layout->addWidget(txtConsole);

    connect(wskConection, &IntercambioHttp::consolaCambiada, this, [this](const QString& texto) {
        // The replacement works on a copy, since the signal's text is const.
        txtConsole->setPlainText(QString(texto).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
        txtConsole->moveCursor(QTextCursor::End);
        txtConsole->verticalScrollBar()->setValue(txtConsole->verticalScrollBar()->maximum());
    });
    connect(wskConection, &IntercambioHttp::respuestaRecibida, this, &CtlWinSock::manejarRespuesta);
}

void CtlWinSock::pos(const QString& host, const QString& path, const QList<QPair<QString, QString>>& param)
{
    // Starts from an empty request, so parameters of an earlier call are not sent again.
    m_http = clsHTTP();
    m_http.metodo(QStringLiteral("POST"));
    m_http.host(host);
    // The path is given without its outer slashes: "datos" becomes "/datos/".
    m_http.uri(u'/' + path + u'/');
    for (const auto& [nombre, valor] : param)
        m_http.addParam(nombre, valor, QStringLiteral("POST"));
    wskConection->enviar(m_http.generarPeticion(), m_http.host(), m_puerto);
}

QString CtlWinSock::consola() const
{
    return wskConection->consola();
}

void CtlWinSock::manejarRespuesta(const QString& respuesta)
{
    m_http.convertirRespuesta(respuesta);
    QString primeraLinea = m_http.getBodyData(QString());
    // With any other status no signal is emitted; the outcome appears only in the console, so a
    // listener must not count on an answer to each pos().
    if (m_http.getResponseCode() == 200)
        emit RespuestaHttp(primeraLinea);
    else
        wskConection->registrar(QStringLiteral("Ninguna accion realizada"));
}
