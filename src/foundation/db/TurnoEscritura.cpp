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

// The kernel's wait on a word of the file's page, across processes. A page cut off the file
// answers at once with an error: the caller reads the file again.
void dormirSiIgual(const void* palabra, std::uint32_t visto, std::chrono::nanoseconds maximo)
{
    const auto s = std::chrono::duration_cast<std::chrono::seconds>(maximo);
    timespec espera{static_cast<time_t>(s.count()), static_cast<long>((maximo - s).count())};
    syscall(SYS_futex, palabra, FUTEX_WAIT, visto, &espera, nullptr, 0);
}

void despertarTodos(const void* palabra)
{
    syscall(SYS_futex, palabra, FUTEX_WAKE, INT_MAX, nullptr, nullptr, 0);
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

TurnoEscritura::TurnoEscritura(const QString& baseDatos) : m_ruta(QFile::encodeName(archivoDe(baseDatos)))
{
    struct stat base = {};
    if (::stat(QFile::encodeName(baseDatos).constData(), &base) == 0) {
        m_permisos = base.st_mode;
        m_grupo = base.st_gid;
    } else {
        m_grupo = getegid();
    }
    asegurarArchivo();
}

TurnoEscritura::~TurnoEscritura()
{
    soltar();
    soltarArchivo();
}

void TurnoEscritura::soltarArchivo()
{
    if (m_pagina)
        munmap(m_pagina, sizeof(Numeros));
    if (m_fd >= 0)
        ::close(m_fd);
    m_pagina = nullptr;
    m_fd = -1;
}

bool TurnoEscritura::asegurarArchivo()
{
    struct stat enRuta = {};
    struct stat tenido = {};
    if (m_fd >= 0 && ::stat(m_ruta.constData(), &enRuta) == 0 && fstat(m_fd, &tenido) == 0 &&
        enRuta.st_dev == tenido.st_dev && enRuta.st_ino == tenido.st_ino)
        return true;
    // Deleted or replaced since (or never had): the one at the path now, made if there is none. A
    // number taken in the old one is done in the old one, which nobody waits on any more.
    soltarArchivo();
    struct stat base = {};
    base.st_mode = m_permisos;
    base.st_gid = m_grupo;
    const int fd = abrirOrden(m_ruta, base, sizeof(Numeros));
    void* pagina = fd >= 0 ? mmap(nullptr, sizeof(Numeros), PROT_READ, MAP_SHARED, fd, 0) : MAP_FAILED;
    const int error = errno;
    if (pagina == MAP_FAILED) {
        if (fd >= 0)
            ::close(fd);
        if (!m_avisado)
            avisarSinOrden(QFile::decodeName(m_ruta), error);
        m_avisado = true;
        return false;
    }
    m_fd = fd;
    m_pagina = pagina;
    m_avisado = false;
    return true;
}

template <class Cambio> bool TurnoEscritura::conNumeros(bool escribir, Cambio cambio)
{
    struct flock cerrojo = {};
    cerrojo.l_type = escribir ? F_WRLCK : F_RDLCK;
    cerrojo.l_whence = SEEK_SET;
    cerrojo.l_len = sizeof(Numeros);
    // The lock belongs to this opening of the file: another connection of the same program waits too.
    int rc = 0;
    while ((rc = fcntl(m_fd, F_OFD_SETLKW, &cerrojo)) != 0 && errno == EINTR) {
    }
    if (rc != 0)
        return false;
    Numeros leidos;
    const ssize_t n = pread(m_fd, &leidos, sizeof leidos, 0);
    if (n >= 0 && n < static_cast<ssize_t>(sizeof leidos))
        std::memset(reinterpret_cast<char*>(&leidos) + n, 0, sizeof leidos - n);
    Numeros numeros = leidos;
    // A look at a file cut short finds nothing to wait for; a change makes it whole.
    bool bien = escribir ? n >= 0 : n == static_cast<ssize_t>(sizeof leidos);
    if (bien) {
        cambio(numeros);
        // Written whole, so that a file cut short is its size again.
        if (escribir && (numeros.siguiente != leidos.siguiente || numeros.atendido != leidos.atendido ||
                         n < static_cast<ssize_t>(sizeof leidos)))
            bien = pwrite(m_fd, &numeros, sizeof numeros, 0) == static_cast<ssize_t>(sizeof numeros);
    }
    cerrojo.l_type = F_UNLCK;
    fcntl(m_fd, F_OFD_SETLK, &cerrojo);
    return bien;
}

void TurnoEscritura::pedir()
{
    soltar(); // one number at a time
    if (!asegurarArchivo())
        return;
    std::uint32_t numero = 0;
    std::uint32_t visto = 0;
    const bool tomado = conNumeros(true, [&](Numeros& n) {
        numero = n.siguiente++;
        // Done past the number just taken never happens; from a damaged file, the order starts again here.
        if (delante(numero, n.atendido) < 0)
            n.atendido = numero;
        visto = n.atendido;
    });
    if (!tomado)
        return;
    m_numero = numero;
    const void* palabra = &static_cast<const Numeros*>(m_pagina)->atendido;
    auto limite = std::chrono::steady_clock::now() + kEsperaSinAvance;
    // Its turn, or a number later than its own already done (the ones before stopped moving).
    while (delante(numero, visto) > 0) {
        const auto ahora = std::chrono::steady_clock::now();
        if (ahora >= limite)
            return;
        dormirSiIgual(palabra, visto, limite - ahora);
        std::uint32_t nuevo = visto;
        if (!conNumeros(false, [&](Numeros& n) { nuevo = n.atendido; }))
            return;
        if (nuevo != visto) {
            visto = nuevo;
            limite = std::chrono::steady_clock::now() + kEsperaSinAvance;
        }
    }
}

void TurnoEscritura::soltar()
{
    if (m_fd < 0 || !m_numero)
        return;
    const std::uint32_t hecho = *m_numero + 1;
    m_numero.reset();
    // Never back: a station that stopped waiting may finish after a later one.
    conNumeros(true, [hecho](Numeros& n) {
        if (delante(hecho, n.atendido) > 0)
            n.atendido = hecho;
    });
    despertarTodos(&static_cast<const Numeros*>(m_pagina)->atendido);
}
