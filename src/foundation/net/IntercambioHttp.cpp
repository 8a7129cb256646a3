/*
 * Runs one request and its reply at a time over a single reused TCP socket and reports by signals.
 * enviar stores the request and starts connecting, alConectar writes it, the readyRead handler
 * gathers the bytes, and alFallar or alCerrar ends the exchange. m_activo marks an exchange in
 * progress, and the socket handlers do nothing while it is false. m_establecido separates a
 * failure to connect from the close that ends a reply.
 */
#include "foundation/net/IntercambioHttp.h"

namespace
{

const QString kCrLf = QStringLiteral("\r\n");

struct ErrorSocket {
    int numero;
    QString descripcion;
};

// The numbers are those of the usual socket errors, so that a technician recognises them.
ErrorSocket describir(QAbstractSocket::SocketError error, const QString& textoQt)
{
    switch (error) {
    case QAbstractSocket::ConnectionRefusedError:
        return {10061, QStringLiteral("El servidor rechazó la conexión")};
    case QAbstractSocket::HostNotFoundError:
        return {11001, QStringLiteral("No se encontró el servidor")};
    case QAbstractSocket::SocketTimeoutError:
        return {10060, QStringLiteral("Se agotó el tiempo de espera de la conexión")};
    case QAbstractSocket::RemoteHostClosedError:
        return {10054, QStringLiteral("El servidor cerró la conexión")};
    case QAbstractSocket::NetworkError:
        return {10050, QStringLiteral("La red no está disponible")};
    default:
        // Other errors get number 0 and Qt's own text, so the console line still says what
        // happened.
        return {0, textoQt};
    }
}

} // namespace

IntercambioHttp::IntercambioHttp(QObject* parent) : QObject(parent)
{
    connect(&m_socket, &QTcpSocket::connected, this, &IntercambioHttp::alConectar);
    connect(&m_socket, &QTcpSocket::errorOccurred, this, &IntercambioHttp::alFallar);
    connect(&m_socket, &QTcpSocket::disconnected, this, &IntercambioHttp::alCerrar);
    connect(&m_socket, &QTcpSocket::readyRead, this, [this] {
        if (m_activo)
            m_respuesta += m_socket.readAll();
    });
    connect(&m_socket, &QTcpSocket::stateChanged, this, [this] {
        if (m_activo && !m_establecido)
            emit esperando(estado());
    });
}

void IntercambioHttp::setConsola(const QString& texto)
{
    m_consola = texto;
    emit consolaCambiada(m_consola);
}

void IntercambioHttp::registrar(const QString& linea)
{
    m_consola += linea + kCrLf;
    emit consolaCambiada(m_consola);
}

void IntercambioHttp::enviar(const QString& peticion, const QString& host, quint16 puerto)
{
    m_activo = false; // what the old socket still reports is no longer ours
    m_socket.abort();
    m_peticion = peticion.toUtf8();
    m_respuesta.clear();
    m_establecido = false;

    registrar(QStringLiteral("Peticion HTTP: ") + kCrLf + QStringLiteral("--"));
    registrar(peticion + QStringLiteral("--"));
    registrar(QStringLiteral("Conectandose al servidor..."));
    // Set before connectToHost because the socket can change state during that call, and the
    // stateChanged handler emits esperando only while m_activo is true.
    m_activo = true;
    m_socket.connectToHost(host, puerto);
}

int IntercambioHttp::estado() const
{
    switch (m_socket.state()) {
    case QAbstractSocket::UnconnectedState:
        return 0;
    case QAbstractSocket::BoundState:
        return 1;
    case QAbstractSocket::ListeningState:
        return 2;
    case QAbstractSocket::HostLookupState:
        return 4;
    case QAbstractSocket::ConnectingState:
        return 6;
    case QAbstractSocket::ConnectedState:
        return 7;
    case QAbstractSocket::ClosingState:
        return 8;
    }
    return 0;
}

QString IntercambioHttp::saltosUniformes(const QString& texto)
{
    QString r;
    r.reserve(texto.size() + texto.size() / 16);
    for (qsizetype i = 0; i < texto.size(); ++i) {
        const QChar c = texto.at(i);
        // A CR takes a following LF with it, so a pair gives one break and not two: "a\r\nb\rc"
        // becomes "a\r\nb\r\nc".
        if (c == u'\r') {
            r += kCrLf;
            if (i + 1 < texto.size() && texto.at(i + 1) == u'\n')
                ++i;
        } else if (c == u'\n') {
            r += kCrLf;
        } else {
            r += c;
        }
    }
    return r;
}

void IntercambioHttp::alConectar()
{
    if (!m_activo)
        return;
    m_establecido = true;
    emit conectado();
    registrar(QStringLiteral("Conectado, enviando datos..."));
    m_socket.write(m_peticion);
}

// The early return for a remote close leaves m_activo set, so the disconnected signal that follows
// still reaches alCerrar, which delivers the reply. Any other error, even after connecting,
// discards the bytes received so far.
void IntercambioHttp::alFallar(QAbstractSocket::SocketError error)
{
    if (!m_activo)
        return;
    // The server closing after its reply is the normal end of an HTTP/1.0 exchange.
    if (m_establecido && error == QAbstractSocket::RemoteHostClosedError)
        return;
    // Cleared before the abort below, whose disconnected signal would otherwise make alCerrar
    // report a second ending.
    m_activo = false;
    const ErrorSocket e = describir(error, m_socket.errorString());
    registrar(QStringLiteral("Error de conexion (") + QString::number(e.numero) + QStringLiteral("): ") +
              e.descripcion);
    m_socket.abort();
    m_respuesta.clear();
    emit fallo();
}

void IntercambioHttp::alCerrar()
{
    if (!m_activo)
        return;
    m_activo = false;
    // Takes what is still in the socket's buffer before abort discards it.
    m_respuesta += m_socket.readAll();
    // Decoded only once the reply is whole: a UTF-8 character split between two reads would be
    // spoilt if each piece were decoded alone.
    const QString respuesta = QString::fromUtf8(m_respuesta);
    m_respuesta.clear();
    m_socket.abort();
    if (respuesta.isEmpty()) {
        emit cerradoSinRespuesta();
        return;
    }
    registrar(QStringLiteral("Respuesta: ") + kCrLf + QStringLiteral("--") + kCrLf +
              saltosUniformes(respuesta) + kCrLf + QStringLiteral("--"));
    // Emitted last, with the state already reset, so a receiver may call enviar again from its
    // slot.
    emit respuestaRecibida(respuesta);
}
