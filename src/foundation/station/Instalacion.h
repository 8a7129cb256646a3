#pragma once

#include <QString>
#include <QStringList>

// Where this station's database is and what role the station plays, read once at start-up from the
// file `acceso` in the program folder.
extern QString RutaBaseDatos;    // the database: a file path or a postgresql:// address
extern QString CarpetaBaseDatos; // the folder of the database file, ending with "/"
extern QString ArchivoBaseDatos; // the file name of the database
extern QString TipoEstacion;     // "MAESTRO", "SOPORTE", "MESERO", "TERMINAL" or empty

// The reading of `acceso`: line 1 the database, line 2 a 13-character prefix followed by the role.
// When either line is missing or empty, the default database beside the program is used and the
// station has no role.
struct ConfiguracionAcceso {
    QString rutaBaseDatos;
    QString carpetaBaseDatos;
    QString archivoBaseDatos;
    QString tipoEstacion;
    bool esPorDefecto = true;
    // The database that line 1 names when the file was set aside for lacking its second line.
    QString rutaSinUsar;
    // The second line as written.
    QString lineaTipo;

    static constexpr const char* kArchivoPorDefecto = "Brivanta.db";

    static ConfiguracionAcceso desdeLineas(const QStringList& lineas, const QString& carpetaPrograma);
    // Sets the program-wide values above.
    void aplicar() const;
    // The Spanish warning for a file `acceso` (at `archivoAcceso`) whose first line was not used;
    // empty when there is nothing to warn about.
    QString aviso(const QString& archivoAcceso) const;
    // The Spanish warning for a second line that names no role the program knows (too short to
    // reach past its 13 characters, or another word); empty when there is nothing to warn about.
    // The station still opens, as a station without those roles.
    QString avisoTipo(const QString& archivoAcceso) const;
    // The Spanish message for a first line that names no database the program can use (an Access
    // file, a server address without server or database); empty when it can be tried.
    QString errorRuta(const QString& archivoAcceso) const;
    static bool esTipoConocido(const QString& tipo);
};

// Helpers on the service day and the event queue.
namespace variables {
// The current time of day as minutes of the service day (05:00 is 300, 04:59 is 1739).
int MinutosJornada();
// Lets the event queue run n + 1 times (not at all for a negative n).
void Pausa(double n);
} // namespace variables
