#pragma once

#include <QHostAddress>
#include <QList>

// The network addresses of this machine, in the order the system lists its interfaces (only the
// interfaces that are up). The program asks the system; tests give their own list.
class DireccionesRed
{
public:
    virtual ~DireccionesRed() = default;
    virtual QList<QHostAddress> direcciones() const = 0;

    // The address other machines on the local network reach this one by: the first IPv4 address that
    // is not a loopback one; a null address when there is none.
    QHostAddress direccionLocal() const;

    static const DireccionesRed& sistema();
};
