/*
 * Collects the IP addresses of the network interfaces that are both up and running, and picks one
 * of them. direccionLocal looks only at what the virtual direcciones returns, so a substitute list
 * goes through the same choice.
 */
#include "foundation/net/DireccionesRed.h"

#include <QNetworkInterface>

namespace
{

class DireccionesSistema : public DireccionesRed
{
public:
    QList<QHostAddress> direcciones() const override
    {
        QList<QHostAddress> r;
        for (const QNetworkInterface& i : QNetworkInterface::allInterfaces()) {
            if (!i.flags().testFlag(QNetworkInterface::IsUp) ||
                !i.flags().testFlag(QNetworkInterface::IsRunning))
                continue;
            for (const QNetworkAddressEntry& e : i.addressEntries())
                r << e.ip();
        }
        return r;
    }
};

} // namespace

QHostAddress DireccionesRed::direccionLocal() const
{
    for (const QHostAddress& d : direcciones())
        if (d.protocol() == QAbstractSocket::IPv4Protocol && !d.isLoopback())
            return d;
    return QHostAddress();
}

const DireccionesRed& DireccionesRed::sistema()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const DireccionesSistema sistema;
    return sistema;
}
