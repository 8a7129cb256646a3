#pragma once

#include <QDateTime>
#include <QString>

// Makes an SQLite database file small again: the compacted copy "copia.db" is written beside it, the
// old file is kept under the date and hour ("yyyyMMddHH.db") and the copy takes its place. When any
// step fails the database stays usable at its path. Nothing may hold the file open meanwhile.
class CompactadorBD
{
public:
    struct Resultado {
        bool exito = false;
        QString error; // the description of the failure, empty on success
    };

    static constexpr const char* kNombreCopia = "copia.db";

    // True when the file is larger than 600 MB (bytes / 1,000,000 rounded, halves to even, above 600).
    static bool superaLimite(qint64 bytes);
    static QString nombreGuardado(const QDateTime& momento);
    static Resultado compactar(const QString& rutaBaseDatos, const QDateTime& momento);
};
