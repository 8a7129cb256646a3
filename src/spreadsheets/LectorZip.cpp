/*
 * Opens a zip archive held wholly in memory through libzip and hands out its entries by name. Both
 * ways in, a path or a byte array, fill m_datos and then call abrir, which opens the archive over
 * that buffer and lists the names. leer finds an entry by its position in that list. Failures
 * leave a message in m_error, so a caller checks abierto() after construction and error() after
 * each read.
 */
#include "spreadsheets/LectorZip.h"

#include <QFile>

#include <zip.h>

namespace
{

QString noEsLibro()
{
    return QStringLiteral("El archivo no es un libro de hoja de cálculo");
}

QString danado(const QString& nombre)
{
    return QStringLiteral("%1 está dañado").arg(nombre);
}

// Closes a file of the archive on every way out of a read.
struct ArchivoAbierto {
    zip_file_t* f;
    ~ArchivoAbierto()
    {
        if (f)
            zip_fclose(f);
    }
};

} // namespace

void LectorZip::Cierre::operator()(zip* z) const
{
    zip_discard(z); // opened read-only: nothing to write back
}

LectorZip::LectorZip(qint64 limiteEntrada)
    : m_limite(limiteEntrada)
{
}

LectorZip::LectorZip(const QString& ruta, qint64 limiteEntrada)
    : m_limite(limiteEntrada)
{
    QFile archivo(ruta);
    if (!archivo.open(QIODevice::ReadOnly)) {
        m_error = QStringLiteral("No se pudo abrir el archivo %1").arg(ruta);
        return;
    }
    // The size is checked before readAll, so an oversized file is not loaded. deBytes has no such
    // check, as its bytes are already in memory.
    if (archivo.size() > kLimiteArchivo) {
        m_error = QStringLiteral("El archivo %1 es demasiado grande para leerlo").arg(ruta);
        return;
    }
    m_datos = archivo.readAll();
    abrir();
}

LectorZip LectorZip::deBytes(QByteArray datos, qint64 limiteEntrada)
{
    LectorZip lector(limiteEntrada);
    lector.m_datos = std::move(datos);
    lector.abrir();
    return lector;
}

// A moved byte array keeps its heap block, so the address libzip holds stays valid. The archive
// handle is declared after the buffer and is therefore destroyed before it.
LectorZip::LectorZip(LectorZip&&) noexcept = default;
LectorZip& LectorZip::operator=(LectorZip&&) noexcept = default;
LectorZip::~LectorZip() = default;

void LectorZip::abrir()
{
    if (m_datos.isEmpty()) {
        m_error = noEsLibro();
        return;
    }
    zip_error_t error;
    zip_error_init(&error);
    // The 0 leaves ownership of the buffer with m_datos: libzip only points to it, so m_datos must
    // not change while the archive is open.
    zip_source_t* fuente = zip_source_buffer_create(m_datos.constData(), zip_uint64_t(m_datos.size()), 0, &error);
    if (!fuente) {
        zip_error_fini(&error);
        m_error = noEsLibro();
        return;
    }
    zip_t* z = zip_open_from_source(fuente, ZIP_RDONLY | ZIP_CHECKCONS, &error);
    const int codigo = zip_error_code_zip(&error);
    zip_error_fini(&error);
    if (!z) {
        // libzip takes over the source only when the open succeeds; after a failure it has to be
        // freed here.
        zip_source_free(fuente);
        m_error = codigo == ZIP_ER_NOZIP ? noEsLibro() : QStringLiteral("El índice del archivo está dañado");
        return;
    }
    m_zip.reset(z);
    const zip_int64_t total = zip_get_num_entries(z, 0);
    for (zip_int64_t i = 0; i < total; ++i) {
        const char* nombre = zip_get_name(z, zip_uint64_t(i), ZIP_FL_ENC_GUESS);
        if (!nombre) {
            // A missing name gives up the whole archive instead of being skipped: leer uses
            // positions in m_orden as libzip indexes, and a gap would shift them.
            m_zip.reset();
            m_orden.clear();
            m_error = QStringLiteral("El índice del archivo está dañado");
            return;
        }
        m_orden << QString::fromUtf8(nombre);
    }
}

// An empty entry also gives no bytes, so only error() tells it from a failure. Of several entries
// with the same name, the first is read.
QByteArray LectorZip::leer(const QString& nombre)
{
    m_error.clear();
    const qsizetype indice = m_orden.indexOf(nombre);
    if (!m_zip || indice < 0) {
        m_error = QStringLiteral("El archivo no contiene %1").arg(nombre);
        return {};
    }
    zip_stat_t datos;
    zip_stat_init(&datos);
    if (zip_stat_index(m_zip.get(), zip_uint64_t(indice), 0, &datos) != 0) {
        m_error = danado(nombre);
        return {};
    }
    if ((datos.valid & ZIP_STAT_ENCRYPTION_METHOD) && datos.encryption_method != ZIP_EM_NONE) {
        m_error = QStringLiteral("%1 está cifrado").arg(nombre);
        return {};
    }
    if ((datos.valid & ZIP_STAT_COMP_METHOD) && !zip_compression_method_supported(datos.comp_method, 0)) {
        m_error = QStringLiteral("%1 usa una compresión que no se puede leer").arg(nombre);
        return {};
    }
    const auto demasiadoGrande = [&] {
        return QStringLiteral("%1 es demasiado grande para leerlo (más de %2 MB)")
            .arg(nombre)
            .arg(m_limite / (1024 * 1024));
    };
    // A declared size over the limit is refused before inflating anything; a size of exactly the
    // limit passes.
    if ((datos.valid & ZIP_STAT_SIZE) && datos.size > zip_uint64_t(m_limite)) {
        m_error = demasiadoGrande();
        return {};
    }
    ArchivoAbierto archivo{zip_fopen_index(m_zip.get(), zip_uint64_t(indice), 0)};
    if (!archivo.f) {
        m_error = danado(nombre);
        return {};
    }
    // Read in pieces and never past the limit, whatever size the index claims.
    QByteArray salida;
    char bloque[64 * 1024];
    for (;;) {
        const zip_int64_t leidos = zip_fread(archivo.f, bloque, sizeof bloque);
        if (leidos < 0) {
            m_error = danado(nombre);
            return {};
        }
        if (leidos == 0)
            break;
        // Checked before appending, so salida never grows past m_limite.
        if (salida.size() + leidos > m_limite) {
            m_error = demasiadoGrande();
            return {};
        }
        salida.append(bloque, qsizetype(leidos));
    }
    // A byte count that differs from the declared size is treated as damage, even if every read
    // succeeded.
    if ((datos.valid & ZIP_STAT_SIZE) && zip_uint64_t(salida.size()) != datos.size) {
        m_error = danado(nombre);
        return {};
    }
    return salida;
}
