#pragma once

#include <QObject>
#include <QString>

class QTcpSocket;
class QTimer;

// The panel's connection test: opens a TCP connection to the server-update service and says
// whether it answered ("Conexion Exitosa") or not, then closes it. It waits without blocking the
// screen; a server that neither accepts nor refuses counts as unreachable after the time limit.
class PruebaConexionServidor : public QObject
{
    Q_OBJECT
public:
    explicit PruebaConexionServidor(QObject* parent = nullptr);

    void setTiempoLimite(int milisegundos) { m_limite = milisegundos; }
    bool enCurso() const { return m_socket != nullptr; }
    // Starts the test; a test already running is left to finish.
    void probar(const QString& host, quint16 puerto);

signals:
    void terminada(bool conectada);

private:
    void terminar(bool conectada);

    int m_limite = 5000;
    QTcpSocket* m_socket = nullptr;
    QTimer* m_reloj = nullptr;
};
