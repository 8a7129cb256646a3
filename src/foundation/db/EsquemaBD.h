#pragma once

#include "foundation/db/MotorBD.h"

#include <QString>
#include <QStringList>
#include <memory>

class clsConnAdmin;

// Creates and upgrades the database. Every subsystem folder may hold a schema.sql (tables, indexes,
// views) and a seed.sql (the rows a new database needs); they are applied in subsystem order, in
// portable SQL whose two markers become each engine's own: @IDENTITY@ (an automatic whole-number key)
// and @BINARY@ (a binary field). In seeds, @TODAY@ and @NOW@ stand for the current date and moment.
// The version reached is kept in the table brivanta_version; later versions are applied in order,
// each from upgrades/NNN.sql and then, for what the engines write differently, NNN-sqlite.sql or
// NNN-postgresql.sql.
class EsquemaBD
{
public:
    static constexpr int kVersionActual = 30;

    // Subsystem folders in the order their files are applied.
    static const QStringList& subsistemas();

    // Opens the database at `destino` and brings it to the current version. A missing SQLite file
    // is created only when `crearSiNoExiste`. Throws DatabaseError.
    static std::unique_ptr<clsConnAdmin> abrir(const QString& destino, bool crearSiNoExiste,
                                               QStringList* informe = nullptr);

    // Brings an open database to the current version, reading the files under `raiz`
    // (the embedded resources by default). Returns one line per step taken.
    static QStringList actualizar(clsConnAdmin& conexion, const QString& raiz = QStringLiteral(":/schema"));

    static int versionDe(clsConnAdmin& conexion);
    // True when the database needs no step of actualizar (found by reading only).
    static bool estaAlDia(clsConnAdmin& conexion, const QString& raiz = QStringLiteral(":/schema"));

    // Refreshes what the query planner knows of the tables' sizes and values, so that each query
    // gets the index it needs (an open account by table and state, a month's history by date).
    // Call outside a transaction, after work that changed many rows. SQLite measures only the
    // tables that grew or were never measured, on bounded samples; the server measures every
    // table by samples.
    static void actualizarEstadisticas(clsConnAdmin& conexion);
    // The same after a day's work that filled `tablas`: the server measures only those of them
    // never measured or grown to more than twice the size it last took; SQLite chooses as above.
    static void actualizarEstadisticas(clsConnAdmin& conexion, const QStringList& tablas);

    // Creates (or replaces) the query functions on a PostgreSQL connection; nothing on SQLite,
    // where the connection registers them itself.
    static void instalarFunciones(clsConnAdmin& conexion, const QString& raiz = QStringLiteral(":/schema"));

    // Splits a file into statements (";" at the end of a line, outside $$ bodies; "--" lines dropped).
    static QStringList dividir(const QString& texto);
    // Turns the portable markers into the engine's own text.
    static QString traducir(const QString& sentencia, MotorBD motor);

private:
    enum class Parte { Tablas, Vistas, Todo };
    static void aplicarArchivo(clsConnAdmin& conexion, const QString& ruta, bool esSemilla, Parte parte);
    static void crearFuncionesPostgres(clsConnAdmin& conexion, const QString& raiz, QStringList& informe);
    static void optimizarSQLite(clsConnAdmin& conexion);
};
