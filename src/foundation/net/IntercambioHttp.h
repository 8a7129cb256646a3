#pragma once

#include <QObject>
#include <QString>
#include <QTcpSocket>

// One request to a web server and its reply, over a TCP connection, written step by step into a
// console text: the request, "Conectandose al servidor...", the connection error or
// "Conectado, enviando datos...", and the reply once the server has closed the connection.
// The server update dialog and the request control both run their exchange through it.
//
// Nothing here blocks: the socket's events arrive through the event loop.
class IntercambioHttp : public QObject
{
    Q_OBJECT
public:
    explicit IntercambioHttp(QObject* parent = nullptr);

    QString consola() const { return m_consola; }
    void setConsola(const QString& texto);
    // The console becomes its old text, the line and CR LF.
    void registrar(const QString& linea);

    // Logs the request and connects to host:puerto; once connected, sends the request. A request
    // still pending is dropped.
    void enviar(const QString& peticion, const QString& host, quint16 puerto);

    // The socket's state in the numbering users of the console know: 0 closed, 1 open, 2 listening,
    // 4 resolving the host, 6 connecting, 7 connected, 8 closing.
    int estado() const;

    // Every lone CR and every lone LF becomes CR LF; CR LF pairs stay as they are.
    static QString saltosUniformes(const QString& texto);

signals:
    void consolaCambiada(const QString& texto);
    // While the connection is not yet settled, each change of the socket's state.
    void esperando(int estado);
    void conectado();
    // The connection failed; its error line is already in the console.
    void fallo();
    // The server closed the connection after sending `respuesta`; the reply block is already in the
    // console.
    void respuestaRecibida(const QString& respuesta);
    // The server closed the connection without sending anything.
    void cerradoSinRespuesta();

private:
    void alConectar();
    void alFallar(QAbstractSocket::SocketError error);
    void alCerrar();

    QTcpSocket m_socket;
    QString m_consola;
    QByteArray m_peticion;
    QByteArray m_respuesta;
    bool m_activo = false;
    bool m_establecido = false;
};
