/*
 * Watches a lost server connection from a timer and reconnects once the server answers. The
 * question runs on a thread of its own, so a slow answer never holds up the timer's thread; the
 * two share only an atomic state, which later calls look at.
 */
#include "foundation/db/VigiaServidor.h"

#include "foundation/db/clsConnAdmin.h"

#include <atomic>
#include <thread>

struct VigiaServidor::Sondeo {
    enum Estado { EnCurso, Responde, NoResponde };
    std::atomic<int> estado{EnCurso};
};

VigiaServidor::VigiaServidor(std::function<clsConnAdmin*()> conexion, int intervaloMs, QObject* padre)
    : QObject(padre), m_conexion(std::move(conexion))
{
    m_reloj.setInterval(intervaloMs);
    connect(&m_reloj, &QTimer::timeout, this, [this] { revisar(); });
    m_reloj.start();
}

// One call starts the question and a later one collects the answer. True only when this call
// reconnected.
bool VigiaServidor::revisar()
{
    clsConnAdmin* conexion = m_conexion ? m_conexion() : nullptr;
    if (!conexion || conexion->nivelTransaccion() > 0 || !conexion->servidorPerdido())
        return false;
    if (!m_sondeo) {
        // The question holds only copies, never this object: it may outlive it.
        auto sondeo = std::make_shared<Sondeo>();
        std::thread([sondeo, pregunta = conexion->sondeoServidor()] {
            sondeo->estado = pregunta() ? Sondeo::Responde : Sondeo::NoResponde;
        }).detach();
        m_sondeo = sondeo;
        return false;
    }
    const int estado = m_sondeo->estado;
    if (estado == Sondeo::EnCurso)
        return false;
    // Dropped whatever the answer, so after a refusal the next call asks again.
    m_sondeo.reset();
    return estado == Sondeo::Responde && conexion->reconectar();
}
