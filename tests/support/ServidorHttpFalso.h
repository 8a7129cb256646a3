#pragma once

#include <QByteArray>
#include <QHash>
#include <QHostAddress>
#include <QRegularExpression>
#include <QTcpServer>
#include <QTcpSocket>

// A web server on 127.0.0.1 for tests: it takes one request at a time, keeps it, answers with the
// reply the test gave and closes the connection, as an HTTP/1.0 server does.
class ServidorHttpFalso : public QObject
{
public:
    explicit ServidorHttpFalso(QByteArray respuesta) : m_respuesta(std::move(respuesta))
    {
        m_servidor.listen(QHostAddress::LocalHost, 0);
        connect(&m_servidor, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* s = m_servidor.nextPendingConnection()) {
                connect(s, &QTcpSocket::readyRead, this, [this, s] { leer(s); });
                connect(s, &QTcpSocket::disconnected, s, &QObject::deleteLater);
            }
        });
    }

    quint16 puerto() const { return m_servidor.serverPort(); }
    QByteArray peticion() const { return m_peticion; }
    int peticiones() const { return m_cuenta; }

    // A port on 127.0.0.1 where nobody listens.
    static quint16 puertoSinServidor()
    {
        QTcpServer s;
        s.listen(QHostAddress::LocalHost, 0);
        const quint16 p = s.serverPort();
        s.close();
        return p;
    }

private:
    void leer(QTcpSocket* s)
    {
        QByteArray& buffer = m_buffers[s];
        buffer += s->readAll();
        const qsizetype fin = buffer.indexOf("\r\n\r\n");
        if (fin < 0)
            return;
        const auto m =
            QRegularExpression("Content-Length: (\\d+)").match(QString::fromLatin1(buffer.left(fin)));
        const qsizetype largo = m.hasMatch() ? m.captured(1).toLongLong() : 0;
        // The request ends with a CR LF after the body that the length does not count.
        if (buffer.size() < fin + 4 + largo + 2)
            return;
        m_peticion = buffer;
        m_buffers.remove(s);
        ++m_cuenta;
        s->write(m_respuesta);
        s->disconnectFromHost();
    }

    QTcpServer m_servidor;
    QByteArray m_respuesta;
    QHash<QTcpSocket*, QByteArray> m_buffers;
    QByteArray m_peticion;
    int m_cuenta = 0;
};
