#include "foundation/db/TurnoEscritura.h"

#include <QDebug>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>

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

QString TurnoEscritura::archivoDe(const QString& baseDatos)
{
    // Beside the file the path leads to, whatever links lead there, as the engine's own log and
    // shared memory are: every station of the file takes its numbers from one order.
    const QString real = QFileInfo(baseDatos).canonicalFilePath();
    return (real.isEmpty() ? baseDatos : real) + QStringLiteral("-turno");
}

namespace
{

// The order's file of a database whose file is `base`, open for reading and writing; -1 and errno
// when it cannot be had. A new one, `tamano` bytes of zeros, is made whole (its size, its group and
// its permissions) under another name and then put in place, so that no station finds it half made:
// whoever may write the database may write it, whatever the umask of the station that made it.
int abrirOrden(const QByteArray& ruta, const struct stat& base, off_t tamano)
{
    const mode_t permisos = (base.st_mode & 0666) | 0600;
    for (int intento = 0; intento < 3; ++intento) {
        const int fd = ::open(ruta.constData(), O_RDWR | O_CLOEXEC);
        if (fd >= 0) {
            // One made by a station that followed its umask: widened by its owner to the database's.
            struct stat datos = {};
            if (fstat(fd, &datos) == 0 && datos.st_uid == geteuid() && (datos.st_mode & permisos) != permisos)
                fchmod(fd, (datos.st_mode & 07777) | permisos);
            return fd;
        }
        if (errno != ENOENT)
            return -1;
        QByteArray nuevo = ruta + ".XXXXXX";
        const int hecho = mkostemp(nuevo.data(), O_CLOEXEC);
        if (hecho < 0)
            return -1;
        // The group of a file made in the folder may not be the database's: its group's stations
        // could not write it. A station outside the database's group leaves the folder's.
        (void)!fchown(hecho, static_cast<uid_t>(-1), base.st_gid);
        const bool listo = ftruncate(hecho, tamano) == 0 && fchmod(hecho, permisos) == 0;
        // Put in place only if no other station did meanwhile; otherwise the next round opens its.
        const bool puesto = listo && ::link(nuevo.constData(), ruta.constData()) == 0;
        const int error = errno;
        ::unlink(nuevo.constData());
        if (puesto)
            return hecho;
        ::close(hecho);
        if (!listo || error != EEXIST) {
            errno = listo ? error : EIO;
            return -1;
        }
    }
    return -1;
}

// Said in the log: the engine's lock still keeps the writes apart, only the order of arrival is lost.
void avisarSinOrden(const QString& archivo, int error)
{
    qWarning().noquote() << QStringLiteral("No se pudo usar el archivo de turnos %1 (%2): esta estación "
                                           "escribe sin esperar su turno")
                                .arg(archivo, QString::fromLocal8Bit(strerror(error)));
}

} // namespace

TurnoEscritura::TurnoEscritura(const QString& baseDatos)
{
    const QString archivo = archivoDe(baseDatos);
    struct stat base = {};
    if (::stat(QFile::encodeName(baseDatos).constData(), &base) != 0) {
        base.st_mode = 0644;
        base.st_gid = getegid();
    }
    const int fd = abrirOrden(QFile::encodeName(archivo), base, sizeof(Compartido));
    if (fd < 0) {
        avisarSinOrden(archivo, errno);
        return;
    }
    struct stat datos = {};
    // A new file reads as zeros: no number taken, none done.
    const bool conTamano =
        fstat(fd, &datos) == 0 &&
        (datos.st_size >= static_cast<off_t>(sizeof(Compartido)) || ftruncate(fd, sizeof(Compartido)) == 0);
    void* memoria =
        conTamano ? mmap(nullptr, sizeof(Compartido), PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0) : MAP_FAILED;
    const int error = errno;
    ::close(fd); // the mapping stays
    if (memoria == MAP_FAILED) {
        avisarSinOrden(archivo, error);
        return;
    }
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
