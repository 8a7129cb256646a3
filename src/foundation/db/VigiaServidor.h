#pragma once

#include <QObject>
#include <QTimer>

#include <functional>
#include <memory>

class clsConnAdmin;

// Brings a lost server session back while nobody touches the station. Every few seconds, while the
// connection's session is lost (or the server closed it under an idle station), it asks on another
// thread whether the server answers, so that the screen never waits for a server that is off the
// network; once it answers, the session is opened again, outside any transaction, and the next touch
// finds the station connected. Quiet: it tells nothing; the actions tell.
class VigiaServidor : public QObject
{
    Q_OBJECT
public:
    // `conexion` gives the connection to watch (nullptr: nothing to watch).
    explicit VigiaServidor(std::function<clsConnAdmin*()> conexion, int intervaloMs = 3000,
                           QObject* padre = nullptr);

    // One look, as each tick takes it: true when the session was opened again.
    bool revisar();

private:
    struct Sondeo;
    std::function<clsConnAdmin*()> m_conexion;
    QTimer m_reloj;
    std::shared_ptr<Sondeo> m_sondeo; // the question to the server under way, if any
};
