#include "foundation/db/DiagnosticoConexion.h"

#include <QDeadlineTimer>
#include <QHostInfo>
#include <QRegularExpression>
#include <QTcpSocket>

#include <libpq-fe.h>
#include <poll.h>

namespace DiagnosticoConexion
{

using MensajesBD::FalloConexion;

namespace
{

// A session opened the way the driver opens it, but with the client library asked to put the
// server's SQLSTATE in place of its message. Empty when the server sent no code; `sinClave` when the
// server asked for a password that the address does not give.
QString codigoDelServidor(const Servidor& s, bool& sinClave)
{
    const QByteArray valores[] = {s.nombre.toUtf8(), QByteArray::number(s.puerto), s.base.toUtf8(),
                                  s.usuario.toUtf8(), s.clave.toUtf8()};
    const char* claves[] = {"host", "port", "dbname", "user", "password", nullptr};
    const char* datos[] = {valores[0].constData(), valores[1].constData(), valores[2].constData(),
                           valores[3].constData(), valores[4].constData(), nullptr};
    PGconn* c = PQconnectStartParams(claves, datos, 0);
    if (!c)
        return QString();
    PQsetErrorVerbosity(c, PQERRORS_SQLSTATE);
    const QDeadlineTimer plazo(std::chrono::seconds(s.esperaS));
    PostgresPollingStatusType estado = PQstatus(c) == CONNECTION_BAD ? PGRES_POLLING_FAILED : PGRES_POLLING_WRITING;
    while (estado == PGRES_POLLING_READING || estado == PGRES_POLLING_WRITING) {
        pollfd p{PQsocket(c), static_cast<short>(estado == PGRES_POLLING_READING ? POLLIN : POLLOUT), 0};
        const qint64 restante = plazo.remainingTime();
        if (p.fd < 0 || restante <= 0 || ::poll(&p, 1, static_cast<int>(restante)) <= 0)
            break;
        estado = PQconnectPoll(c);
    }
    sinClave = PQconnectionNeedsPassword(c);
    // Each attempt's failure is one line ending in "<severity>:  <SQLSTATE>"; the last one counts.
    static const QRegularExpression codigo(QStringLiteral(":  ([0-9A-Z]{5})$"), QRegularExpression::MultilineOption);
    QString encontrado;
    for (auto it = codigo.globalMatch(QString::fromUtf8(PQerrorMessage(c))); it.hasNext();)
        encontrado = it.next().captured(1);
    PQfinish(c);
    return encontrado;
}

// True when some address of the server takes a connection on its port.
bool puertoAbierto(const QList<QHostAddress>& direcciones, int puerto, int esperaS)
{
    for (const QHostAddress& d : direcciones) {
        QTcpSocket s;
        s.connectToHost(d, static_cast<quint16>(puerto));
        if (s.waitForConnected(esperaS * 1000))
            return true;
    }
    return false;
}

} // namespace

FalloConexion motivoDeCodigo(const QString& sqlstate)
{
    if (sqlstate == QLatin1String("28P01"))
        return FalloConexion::ClaveRechazada;
    // The role does not exist, or the server's access rules let it in from nowhere like here.
    if (sqlstate == QLatin1String("28000"))
        return FalloConexion::UsuarioNoAdmitido;
    if (sqlstate == QLatin1String("3D000"))
        return FalloConexion::SinBase;
    // The server is starting or stopping: it takes no sessions yet.
    if (sqlstate == QLatin1String("57P03"))
        return FalloConexion::SinRespuesta;
    return FalloConexion::Otro;
}

FalloConexion motivo(const Servidor& servidor)
{
    const QHostInfo nombre = QHostInfo::fromName(servidor.nombre);
    if (nombre.error() == QHostInfo::HostNotFound || nombre.addresses().isEmpty())
        return FalloConexion::ServidorDesconocido;
    if (!puertoAbierto(nombre.addresses(), servidor.puerto, servidor.esperaS))
        return FalloConexion::SinRespuesta;
    bool sinClave = false;
    const FalloConexion porCodigo = motivoDeCodigo(codigoDelServidor(servidor, sinClave));
    if (porCodigo == FalloConexion::Otro && sinClave)
        return FalloConexion::ClaveRechazada;
    return porCodigo;
}

} // namespace DiagnosticoConexion
