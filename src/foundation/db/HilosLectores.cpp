#include "foundation/db/HilosLectores.h"

#include "foundation/db/DatabaseError.h"
#include "foundation/db/clsConnAdmin.h"

#include <algorithm>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <system_error>
#include <thread>
#include <unordered_map>

struct HilosLectores::Lector {
    explicit Lector(QString destinoDado) : destino(std::move(destinoDado)) {}

    // The thread's life: wait for work, run it on the kept connection, tell it done; at the end the
    // connection is closed here, on the thread that opened it.
    void vivir()
    {
        std::unique_ptr<clsConnAdmin> conexion;
        std::unique_lock<std::mutex> llave(mutex);
        for (;;) {
            aviso.wait(llave, [&] { return trabajo != nullptr || salir; });
            if (salir)
                break;
            const std::function<void(clsConnAdmin&)>* pedido = trabajo;
            llave.unlock();
            std::exception_ptr error;
            if (!conexion) {
                try {
                    conexion = std::make_unique<clsConnAdmin>(destino);
                } catch (const DatabaseError&) {
                    // The others read its share; the next read tries to open it again.
                }
            }
            if (conexion) {
                try {
                    (*pedido)(*conexion);
                } catch (...) {
                    error = std::current_exception();
                    // Whatever left the work half-way is not kept: the next read opens afresh.
                    conexion.reset();
                }
            }
            llave.lock();
            fallo = error;
            trabajo = nullptr;
            abierta = conexion != nullptr;
            aviso.notify_all();
        }
        llave.unlock();
        conexion.reset();
    }

    const QString destino;
    std::thread hilo;
    mutable std::mutex mutex;
    std::condition_variable aviso;
    const std::function<void(clsConnAdmin&)>* trabajo = nullptr; // the work asked, until it is done
    std::exception_ptr fallo;
    bool abierta = false;
    bool salir = false;
};

namespace
{

// Each open connection's readers. Never destroyed: a connection still open when the program ends
// leaves its threads to the end of the process, instead of their closing running into this
// table's own destruction.
struct Registro {
    std::mutex mutex;
    std::unordered_map<const clsConnAdmin*, std::unique_ptr<HilosLectores>> de;
};

Registro& registro()
{
    static auto* const unico = new Registro;
    return *unico;
}

} // namespace

HilosLectores& HilosLectores::de(clsConnAdmin& propia)
{
    Registro& r = registro();
    const std::lock_guard<std::mutex> llave(r.mutex);
    std::unique_ptr<HilosLectores>& hilos = r.de[&propia];
    if (!hilos)
        hilos = std::make_unique<HilosLectores>(propia);
    return *hilos;
}

void HilosLectores::cerrarDe(const clsConnAdmin& propia)
{
    std::unique_ptr<HilosLectores> hilos;
    {
        Registro& r = registro();
        const std::lock_guard<std::mutex> llave(r.mutex);
        const auto encontrado = r.de.find(&propia);
        if (encontrado == r.de.end())
            return;
        hilos = std::move(encontrado->second);
        r.de.erase(encontrado);
    }
    // Stopped outside the table's lock: each reader's own connection closes through here too.
}

HilosLectores::HilosLectores(clsConnAdmin& propia) : m_propia(propia) {}

HilosLectores::~HilosLectores()
{
    for (const std::unique_ptr<Lector>& lector : m_lectores) {
        {
            const std::lock_guard<std::mutex> llave(lector->mutex);
            lector->salir = true;
        }
        lector->aviso.notify_all();
    }
    for (const std::unique_ptr<Lector>& lector : m_lectores)
        lector->hilo.join();
}

void HilosLectores::aLaVez(int hilos, const std::function<void(clsConnAdmin&)>& trabajo)
{
    const auto otros = static_cast<size_t>(std::max(hilos, 1) - 1);
    while (m_lectores.size() < otros) {
        auto lector = std::make_unique<Lector>(m_propia.destino());
        try {
            lector->hilo = std::thread(&Lector::vivir, lector.get());
        } catch (const std::system_error&) {
            break; // no thread to be had: fewer hands, the same rows
        }
        m_lectores.push_back(std::move(lector));
    }
    const size_t usados = std::min(otros, m_lectores.size());
    for (size_t k = 0; k < usados; ++k) {
        Lector& lector = *m_lectores[k];
        {
            const std::lock_guard<std::mutex> llave(lector.mutex);
            lector.trabajo = &trabajo;
            lector.fallo = nullptr;
        }
        lector.aviso.notify_all();
    }
    std::exception_ptr primero;
    try {
        trabajo(m_propia);
    } catch (...) {
        primero = std::current_exception();
    }
    // Every thread is waited for, even after a failure here: `trabajo` must outlive their use of it.
    for (size_t k = 0; k < usados; ++k) {
        Lector& lector = *m_lectores[k];
        std::unique_lock<std::mutex> llave(lector.mutex);
        lector.aviso.wait(llave, [&] { return lector.trabajo == nullptr; });
        if (!primero)
            primero = lector.fallo;
        lector.fallo = nullptr;
    }
    if (primero)
        std::rethrow_exception(primero);
}

int HilosLectores::conexionesAbiertas() const
{
    int n = 0;
    for (const std::unique_ptr<Lector>& lector : m_lectores) {
        const std::lock_guard<std::mutex> llave(lector->mutex);
        n += lector->abierta ? 1 : 0;
    }
    return n;
}
