#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>

// Reads the files packed in a zip archive, as a workbook (.xlsx) is: the list of names and the bytes
// of each, stored or deflated, checked against their CRC. Archives of more than 4 GB (zip64) and
// encrypted entries are not read.
class LectorZip
{
public:
    explicit LectorZip(const QString& ruta);

    bool abierto() const { return m_abierto; }
    // Why the archive or the last entry could not be read.
    QString error() const { return m_error; }

    QStringList nombres() const { return m_orden; }
    bool contiene(const QString& nombre) const { return m_entradas.contains(nombre); }
    // The entry's bytes; empty, with error() telling why, when it cannot be read.
    QByteArray leer(const QString& nombre);

private:
    struct Entrada {
        quint16 metodo = 0;
        quint16 banderas = 0;
        quint32 crc = 0;
        quint32 comprimido = 0;
        quint32 tamano = 0;
        quint32 cabecera = 0; // offset of the entry's local header
    };

    bool leerDirectorio();

    QByteArray m_datos;
    QHash<QString, Entrada> m_entradas;
    QStringList m_orden;
    bool m_abierto = false;
    QString m_error;
};
