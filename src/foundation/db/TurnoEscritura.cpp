#include "foundation/db/TurnoEscritura.h"

#include <QFile>

#include <climits>

#include <fcntl.h>
#include <linux/futex.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace
{

static_assert(sizeof(std::atomic<std::uint32_t>) == sizeof(std::uint32_t) &&
                  std::atomic<std::uint32_t>::is_always_lock_free,
              "the shared numbers are plain words every process reads alike");

// The kernel's wait on a word of shared memory, across processes.
void dormirSiIgual(std::atomic<std::uint32_t>& palabra, std::uint32_t visto, std::chrono::nanoseconds maximo)
{
    const auto s = std::chrono::duration_cast<std::chrono::seconds>(maximo);
    timespec espera{static_cast<time_t>(s.count()), static_cast<long>((maximo - s).count())};
    syscall(SYS_futex, reinterpret_cast<std::uint32_t*>(&palabra), FUTEX_WAIT, visto, &espera, nullptr, 0);
}

void despertarTodos(std::atomic<std::uint32_t>& palabra)
{
    syscall(SYS_futex, reinterpret_cast<std::uint32_t*>(&palabra), FUTEX_WAKE, INT_MAX, nullptr, nullptr, 0);
}

// How far `numero` is from `atendido`, across the wrap of the count.
std::int32_t delante(std::uint32_t numero, std::uint32_t atendido)
{
    return static_cast<std::int32_t>(numero - atendido);
}

} // namespace

TurnoEscritura::TurnoEscritura(const QString& baseDatos)
{
    const QByteArray ruta = QFile::encodeName(baseDatos + QStringLiteral("-turno"));
    const int fd = ::open(ruta.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
    if (fd < 0)
        return;
    struct stat datos = {};
    // A new file reads as zeros: no number taken, none done.
    const bool conTamano =
        fstat(fd, &datos) == 0 &&
        (datos.st_size >= static_cast<off_t>(sizeof(Compartido)) || ftruncate(fd, sizeof(Compartido)) == 0);
    void* memoria =
        conTamano ? mmap(nullptr, sizeof(Compartido), PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0) : MAP_FAILED;
    ::close(fd); // the mapping stays
    if (memoria != MAP_FAILED)
        m_compartido = static_cast<Compartido*>(memoria);
}

TurnoEscritura::~TurnoEscritura()
{
    soltar();
    if (m_compartido)
        munmap(m_compartido, sizeof(Compartido));
}

void TurnoEscritura::pedir()
{
    if (!m_compartido)
        return;
    soltar(); // one number at a time
    const std::uint32_t numero = m_compartido->siguiente.fetch_add(1);
    m_numero = numero;
    std::uint32_t visto = m_compartido->atendido.load();
    // Done past the number just taken never happens; from a damaged file, the order starts again here.
    if (delante(numero, visto) < 0 && m_compartido->atendido.compare_exchange_strong(visto, numero))
        visto = numero;
    auto limite = std::chrono::steady_clock::now() + kEsperaSinAvance;
    // Its turn, or a number later than its own already done (the ones before stopped moving).
    while (delante(numero, visto) > 0) {
        const auto ahora = std::chrono::steady_clock::now();
        if (ahora >= limite)
            return;
        dormirSiIgual(m_compartido->atendido, visto, limite - ahora);
        const std::uint32_t nuevo = m_compartido->atendido.load();
        if (nuevo != visto) {
            visto = nuevo;
            limite = std::chrono::steady_clock::now() + kEsperaSinAvance;
        }
    }
}

void TurnoEscritura::soltar()
{
    if (!m_compartido || !m_numero)
        return;
    const std::uint32_t hecho = *m_numero + 1;
    m_numero.reset();
    // Never back: a station that stopped waiting may finish after a later one.
    std::uint32_t actual = m_compartido->atendido.load();
    while (delante(hecho, actual) > 0 && !m_compartido->atendido.compare_exchange_weak(actual, hecho)) {
    }
    despertarTodos(m_compartido->atendido);
}
