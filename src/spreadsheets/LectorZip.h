#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <memory>

struct zip;

// Reads the files packed in a zip archive, as a workbook (.xlsx) is: the list of names and the bytes
// of each, checked against their CRC. Workbooks come from elsewhere, so nothing in them is trusted: a
// damaged, truncated or encrypted archive, or an entry that would inflate past the limit (a "zip
// bomb"), gives a message in error() and no bytes, never a crash or an exhausted memory.
class LectorZip
{
public:
    // Largest entry read, inflated; a workbook's sheets stay far below it.
    static constexpr qint64 kLimiteEntrada = 64LL * 1024 * 1024;
    // Largest archive read into memory.
    static constexpr qint64 kLimiteArchivo = 256LL * 1024 * 1024;

    explicit LectorZip(const QString& ruta, qint64 limiteEntrada = kLimiteEntrada);
    // The archive held in memory (what the fuzzing target feeds).
    static LectorZip deBytes(QByteArray datos, qint64 limiteEntrada = kLimiteEntrada);

    LectorZip(LectorZip&&) noexcept;
    LectorZip& operator=(LectorZip&&) noexcept;
    ~LectorZip();

    bool abierto() const { return m_zip != nullptr; }
    // Why the archive or the last entry read could not be read; empty after a good read.
    QString error() const { return m_error; }

    QStringList nombres() const { return m_orden; }
    bool contiene(const QString& nombre) const { return m_orden.contains(nombre); }
    // The entry's bytes; empty, with error() telling why, when it cannot be read.
    QByteArray leer(const QString& nombre);

private:
    explicit LectorZip(qint64 limiteEntrada);
    void abrir();

    struct Cierre {
        void operator()(zip* z) const;
    };

    QByteArray m_datos; // libzip reads the archive from this buffer, which lives as long as the reader
    std::unique_ptr<zip, Cierre> m_zip;
    QStringList m_orden;
    qint64 m_limite;
    QString m_error;
};
