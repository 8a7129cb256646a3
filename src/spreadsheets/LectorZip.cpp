#include "spreadsheets/LectorZip.h"

#include <QFile>

#include <zlib.h>

#include <algorithm>

namespace
{

constexpr quint32 kFinDirectorio = 0x06054b50;
constexpr quint32 kEntradaDirectorio = 0x02014b50;
constexpr quint32 kCabeceraLocal = 0x04034b50;
constexpr int kLargoFinDirectorio = 22;

quint16 leer16(const QByteArray& d, qsizetype pos)
{
    const auto* p = reinterpret_cast<const uchar*>(d.constData() + pos);
    return static_cast<quint16>(p[0] | (p[1] << 8));
}

quint32 leer32(const QByteArray& d, qsizetype pos)
{
    const auto* p = reinterpret_cast<const uchar*>(d.constData() + pos);
    return static_cast<quint32>(p[0]) | (static_cast<quint32>(p[1]) << 8) |
           (static_cast<quint32>(p[2]) << 16) | (static_cast<quint32>(p[3]) << 24);
}

} // namespace

LectorZip::LectorZip(const QString& ruta)
{
    QFile archivo(ruta);
    if (!archivo.open(QIODevice::ReadOnly)) {
        m_error = QStringLiteral("No se pudo abrir el archivo %1").arg(ruta);
        return;
    }
    m_datos = archivo.readAll();
    m_abierto = leerDirectorio();
}

bool LectorZip::leerDirectorio()
{
    const qsizetype n = m_datos.size();
    // The end record sits at the very end, after a comment of up to 65535 bytes.
    qsizetype fin = -1;
    for (qsizetype pos = n - kLargoFinDirectorio; pos >= 0 && pos >= n - kLargoFinDirectorio - 65535; --pos) {
        if (leer32(m_datos, pos) == kFinDirectorio) {
            fin = pos;
            break;
        }
    }
    if (fin < 0) {
        m_error = QStringLiteral("El archivo no es un libro de hoja de cálculo");
        return false;
    }
    const quint16 total = leer16(m_datos, fin + 10);
    qsizetype pos = leer32(m_datos, fin + 16);
    for (int i = 0; i < total; ++i) {
        if (pos + 46 > n || leer32(m_datos, pos) != kEntradaDirectorio) {
            m_error = QStringLiteral("El índice del archivo está dañado");
            return false;
        }
        Entrada e;
        e.banderas = leer16(m_datos, pos + 8);
        e.metodo = leer16(m_datos, pos + 10);
        e.crc = leer32(m_datos, pos + 16);
        e.comprimido = leer32(m_datos, pos + 20);
        e.tamano = leer32(m_datos, pos + 24);
        const quint16 largoNombre = leer16(m_datos, pos + 28);
        const quint16 largoExtra = leer16(m_datos, pos + 30);
        const quint16 largoComentario = leer16(m_datos, pos + 32);
        e.cabecera = leer32(m_datos, pos + 42);
        if (pos + 46 + largoNombre > n) {
            m_error = QStringLiteral("El índice del archivo está dañado");
            return false;
        }
        const QString nombre = QString::fromUtf8(m_datos.constData() + pos + 46, largoNombre);
        m_entradas.insert(nombre, e);
        m_orden << nombre;
        pos += 46 + largoNombre + largoExtra + largoComentario;
    }
    return true;
}

QByteArray LectorZip::leer(const QString& nombre)
{
    const auto it = m_entradas.constFind(nombre);
    if (it == m_entradas.constEnd()) {
        m_error = QStringLiteral("El archivo no contiene %1").arg(nombre);
        return {};
    }
    const Entrada& e = *it;
    const qsizetype n = m_datos.size();
    if (e.banderas & 1) {
        m_error = QStringLiteral("%1 está cifrado").arg(nombre);
        return {};
    }
    if (qsizetype(e.cabecera) + 30 > n || leer32(m_datos, e.cabecera) != kCabeceraLocal) {
        m_error = QStringLiteral("%1 está dañado").arg(nombre);
        return {};
    }
    const qsizetype inicio =
        qsizetype(e.cabecera) + 30 + leer16(m_datos, e.cabecera + 26) + leer16(m_datos, e.cabecera + 28);
    if (inicio + qsizetype(e.comprimido) > n) {
        m_error = QStringLiteral("%1 está dañado").arg(nombre);
        return {};
    }

    QByteArray salida;
    if (e.metodo == 0) {
        salida = m_datos.mid(inicio, e.comprimido);
    } else if (e.metodo == 8) {
        salida.resize(e.tamano);
        z_stream z{};
        if (inflateInit2(&z, -MAX_WBITS) != Z_OK) {
            m_error = QStringLiteral("No se pudo leer %1").arg(nombre);
            return {};
        }
        z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(m_datos.constData() + inicio));
        z.avail_in = e.comprimido;
        z.next_out = reinterpret_cast<Bytef*>(salida.data());
        z.avail_out = e.tamano;
        const int r = inflate(&z, Z_FINISH);
        const uLong escritos = z.total_out;
        inflateEnd(&z);
        if (r != Z_STREAM_END || escritos != e.tamano) {
            m_error = QStringLiteral("%1 está dañado").arg(nombre);
            return {};
        }
    } else {
        m_error = QStringLiteral("%1 usa una compresión que no se puede leer").arg(nombre);
        return {};
    }
    const uLong crc = crc32(crc32(0L, Z_NULL, 0), reinterpret_cast<const Bytef*>(salida.constData()),
                            static_cast<uInt>(salida.size()));
    if (crc != e.crc) {
        m_error = QStringLiteral("%1 está dañado").arg(nombre);
        return {};
    }
    return salida;
}
