/*
 * Opens a TCP connection and reports whichever comes first: connected, socket error or time limit.
 * All three lead to terminar, which releases the socket and timer, shows the message and then
 * emits terminada. A non-null m_socket marks a running test.
 */
#include "settings/panel/PruebaConexionServidor.h"

#include "foundation/base/ModuleMsg.h"
#include "settings/VariablesGlobales.h"

#include <QTcpSocket>
#include <QTimer>

PruebaConexionServidor::PruebaConexionServidor(QObject* parent) : QObject(parent) {}

void PruebaConexionServidor::probar(const QString& host, quint16 puerto)
{
    if (enCurso())
        return;
    m_socket = new QTcpSocket(this);
    m_reloj = new QTimer(this);
    m_reloj->setSingleShot(true);
    connect(m_socket, &QTcpSocket::connected, this, [this] { terminar(true); });
    connect(m_socket, &QTcpSocket::errorOccurred, this, [this] { terminar(false); });
    connect(m_reloj, &QTimer::timeout, this, [this] { terminar(false); });
    m_reloj->start(m_limite);
    m_socket->connectToHost(host, puerto);
}

void PruebaConexionServidor::terminar(bool conectada)
{
    if (!enCurso())
        return;
    QTcpSocket* socket = m_socket;
    // Cleared before the clean-up and the message, so a second outcome returns at the check above.
    m_socket = nullptr;
    m_reloj->stop();
    m_reloj->deleteLater();
    m_reloj = nullptr;
    // Disconnected first so that abort() cannot call back here. deleteLater is needed because this
    // may be running inside a signal of the socket itself.
    socket->disconnect(this);
    socket->abort();
    socket->deleteLater();
    if (conectada)
        ModuleMsg::MensajeSimple(QStringLiteral("Conexion Exitosa"), NombreEstablecimiento, IconoMensaje::Informacion);
    else
        ModuleMsg::MensajeSimple(QStringLiteral("no se puede conextar al servidor"), NombreEstablecimiento,
                                 IconoMensaje::Exclamacion);
    emit terminada(conectada);
}
