#include "app/AperturaEstacion.h"
#include "foundation/db/clsConnAdmin.h"
#include "foundation/station/InstanciaUnica.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSqlDatabase>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <unistd.h>

namespace {

// What a station starting in a program folder gets to see.
struct Arranque {
    QString instancia; // why it may not run, or empty
    QString error;     // why the database did not open, or empty
    QStringList avisos;
};

Arranque arrancarAqui(const QString& carpeta)
{
    Arranque r;
    r.instancia = InstanciaUnica(carpeta).motivoRechazo();
    const AperturaEstacion a = AperturaEstacion::abrir(AperturaEstacion::leerAcceso(carpeta), carpeta);
    r.error = a.error;
    r.avisos = a.avisos;
    return r;
}

const char* const kVariable = "BRIVANTA_ARRANQUE_CARPETA";

// Permissions mean nothing to the superuser: a test run as root starts the station as "nobody",
// in a copy of this test program.
Arranque arrancarSinPrivilegios(const QString& carpeta)
{
    if (geteuid() != 0)
        return arrancarAqui(carpeta);
    QProcess hijo;
    QProcessEnvironment entorno = QProcessEnvironment::systemEnvironment();
    entorno.insert(kVariable, carpeta);
    hijo.setProcessEnvironment(entorno);
    hijo.setChildProcessModifier([] {
        if (setgid(65534) != 0 || setuid(65534) != 0)
            _exit(3);
    });
    hijo.start(QCoreApplication::applicationFilePath(), {"--gtest_filter=ArranqueSinPrivilegios.*"});
    EXPECT_TRUE(hijo.waitForFinished(60000));
    Arranque r;
    const QList<QByteArray> lineas = hijo.readAllStandardOutput().split('\n');
    for (const QByteArray& linea : lineas) {
        const auto valor = [&](const char* clave) { return QString::fromUtf8(QByteArray::fromBase64(linea.mid(int(strlen(clave))))); };
        if (linea.startsWith("INSTANCIA:"))
            r.instancia = valor("INSTANCIA:");
        else if (linea.startsWith("ERROR:"))
            r.error = valor("ERROR:");
        else if (linea.startsWith("AVISO:"))
            r.avisos << valor("AVISO:");
    }
    return r;
}

// The station started by arrancarSinPrivilegios; skipped in an ordinary run.
TEST(ArranqueSinPrivilegios, Informa)
{
    const QString carpeta = qEnvironmentVariable(kVariable);
    if (carpeta.isEmpty())
        GTEST_SKIP();
    const Arranque r = arrancarAqui(carpeta);
    printf("\nINSTANCIA:%s\nERROR:%s\n", r.instancia.toUtf8().toBase64().constData(),
           r.error.toUtf8().toBase64().constData());
    for (const QString& a : r.avisos)
        printf("AVISO:%s\n", a.toUtf8().toBase64().constData());
    fflush(stdout);
}

void escribir(const QString& ruta, const QByteArray& contenido)
{
    QFile f(ruta);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(contenido);
}

void permisos(const QString& ruta, QFile::Permissions p)
{
    ASSERT_TRUE(QFile::setPermissions(ruta, p));
}

constexpr QFile::Permissions kSoloLectura = QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther;
constexpr QFile::Permissions kCarpetaSoloLectura =
    kSoloLectura | QFile::ExeOwner | QFile::ExeGroup | QFile::ExeOther;
constexpr QFile::Permissions kTodos = kCarpetaSoloLectura | QFile::WriteOwner | QFile::WriteGroup | QFile::WriteOther;

QString consejoCopia(const QString& carpeta)
{
    return "Cierre BrivantaPOS en todas las estaciones y reemplace el archivo por la última copia que guardó la "
           "compactación (el archivo .db más reciente con nombre de fecha, AAAAMMDDHH.db, en la carpeta \"" +
           carpeta + "\"), o pida ayuda a soporte.";
}

// The line that tells a station its database named in `acceso` cannot be used, before what is wrong.
QString desdeAcceso(const QString& programa, const QString& destino)
{
    return "No se pudo abrir la base de datos que indica la primera línea del archivo acceso \"" + programa +
           "/acceso\" (" + destino + ").\n";
}

TEST(ArranqueDeEstacion, EveryUnusableDatabaseGetsItsOwnMessage)
{
    QTemporaryDir raiz;
    permisos(raiz.path(), kTodos); // reachable by the unprivileged station
    int serie = 0;
    // A program folder with its `acceso` lines ("DATOS" stands for the data folder beside it).
    auto preparar = [&](const QStringList& acceso, QString& datos) {
        const QString programa = raiz.filePath(QString("programa%1").arg(serie));
        datos = raiz.filePath(QString("datos%1").arg(serie++));
        QDir().mkpath(programa);
        QDir().mkpath(datos);
        permisos(programa, kTodos);
        permisos(datos, kTodos);
        if (!acceso.isEmpty())
            escribir(programa + "/acceso", acceso.join('\n').replace("DATOS", datos).toUtf8() + '\n');
        return programa;
    };
    auto baseValida = [](const QString& ruta) {
        { clsConnAdmin c(ruta, true); c.comando("CREATE TABLE t (x TEXT)"); }
        permisos(ruta, kTodos);
    };
    const int conexiones = QSqlDatabase::connectionNames().size();
    QString datos;

    {   // A file named like the database that is a picture.
        const QString programa = preparar({}, datos);
        escribir(programa + "/Brivanta.db", QByteArray("\x89PNG\r\n\x1a\n", 8) + QByteArray(4096, '\x7f'));
        const QString ruta = programa + "/Brivanta.db";
        EXPECT_EQ(arrancarAqui(programa).error,
                  "El archivo \"" + ruta + "\" no es una base de datos de BrivantaPOS.\n" + consejoCopia(programa));
    }
    {   // A database whose first page was overwritten.
        const QString programa = preparar({}, datos);
        const QString ruta = programa + "/Brivanta.db";
        baseValida(ruta);
        QFile f(ruta);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        f.seek(100);
        f.write(QByteArray(400, '\xff'));
        f.close();
        EXPECT_EQ(arrancarAqui(programa).error,
                  "La base de datos \"" + ruta + "\" está dañada.\n" + consejoCopia(programa));
    }
    {   // A named database that is read-only.
        const QString programa = preparar({"DATOS/caja.db", "TipoEstacion:MAESTRO"}, datos);
        baseValida(datos + "/caja.db");
        permisos(datos + "/caja.db", kSoloLectura);
        EXPECT_EQ(arrancarSinPrivilegios(programa).error,
                  desdeAcceso(programa, datos + "/caja.db") + "La base de datos \"" + datos + "/caja.db\" es de solo lectura y BrivantaPOS necesita escribir en "
                  "ella.\nQuite la marca de solo lectura del archivo o pida al administrador del equipo permiso de "
                  "escritura.");
    }
    {   // A named database in a folder that is read-only.
        const QString programa = preparar({"DATOS/caja.db", "TipoEstacion:MAESTRO"}, datos);
        baseValida(datos + "/caja.db");
        permisos(datos, kCarpetaSoloLectura);
        EXPECT_EQ(arrancarSinPrivilegios(programa).error,
                  desdeAcceso(programa, datos + "/caja.db") + "La carpeta \"" + datos + "\" de la base de datos \"" + datos + "/caja.db\" no permite escribir, "
                  "y BrivantaPOS crea allí los archivos de trabajo de la base de datos.\nPida al administrador del "
                  "equipo permiso de escritura en esa carpeta.");
        permisos(datos, kTodos);
    }
    {   // A named database that is not there: nothing is created in its place.
        const QString programa = preparar({"DATOS/otra/caja.db", "TipoEstacion:MAESTRO"}, datos);
        EXPECT_EQ(arrancarAqui(programa).error,
                  desdeAcceso(programa, datos + "/otra/caja.db") + "No se encontró la base de datos \"" + datos +
                      "/otra/caja.db\".\nRevise la ruta escrita en la "
                  "primera línea del archivo acceso y que la carpeta esté disponible en esta estación.");
        EXPECT_FALSE(QFile::exists(programa + "/Brivanta.db"));
    }
    {   // A server that does not answer: the line of `acceso`, then what is wrong in Spanish.
        const QString programa = preparar({"postgresql://caja@127.0.0.1:1/restaurante", "TipoEstacion:MAESTRO"}, datos);
        EXPECT_EQ(arrancarAqui(programa).error,
                  desdeAcceso(programa, "postgresql://caja@127.0.0.1:1/restaurante") +
                      "El servidor de base de datos 127.0.0.1 no responde en el puerto 1.\nRevise que el servidor "
                      "esté encendido, que el puerto sea el correcto y que esta estación llegue a él por la red.");
    }
    {   // `acceso` with only its first line: the default database opens, and the station says so.
        const QString programa = preparar({"DATOS/compartida.db"}, datos);
        const Arranque r = arrancarAqui(programa);
        EXPECT_EQ(r.error, "");
        EXPECT_EQ(r.avisos, QStringList{"El archivo acceso \"" + programa + "/acceso\" indica la base de datos \"" +
                                        datos + "/compartida.db\", pero le falta la segunda línea (el tipo de "
                                        "estación) y por eso no se usa.\nSe abrió la base de datos \"" + programa +
                                        "/Brivanta.db\". Si esta estación debe trabajar en la base de datos "
                                        "compartida, complete el archivo acceso y vuelva a abrir BrivantaPOS."});
        EXPECT_TRUE(QFile::exists(programa + "/Brivanta.db"));
    }
    {   // A program folder where the lock file cannot be written is not "already running".
        const QString programa = preparar({}, datos);
        permisos(programa, kCarpetaSoloLectura);
        EXPECT_EQ(arrancarSinPrivilegios(programa).instancia,
                  "No se puede escribir en la carpeta del programa \"" + programa + "\": BrivantaPOS necesita crear "
                  "allí su archivo de bloqueo (brivanta.lock).\nPida al administrador del equipo permiso de "
                  "escritura en esa carpeta.");
        permisos(programa, kTodos);
        InstanciaUnica primera(programa);
        EXPECT_EQ(InstanciaUnica(programa).motivoRechazo(), "La Aplicación ya esta en ejecución");
    }
    EXPECT_EQ(QSqlDatabase::connectionNames().size(), conexiones);
}

// A file `acceso` the station cannot use as written: the message names the line at fault. A first
// line that names no usable database stops the station; a second line that names no known role
// lets it open without one, and says so.
TEST(ArranqueDeEstacion, AnAccesoFileTheStationCannotUseNamesTheLineAtFault)
{
    QTemporaryDir raiz;
    const QString forma =
        "la segunda línea lleva 13 caracteres cualesquiera y luego el tipo de estación: MAESTRO, "
        "SOPORTE, MESERO o TERMINAL (por ejemplo \"TipoEstacion=MAESTRO\")";
    const struct {
        QStringList lineas;
        QString error; // "ACCESO" stands for the file's path
        QString aviso;
    } casos[] = {
        {{"postgresql:///restaurante", "TipoEstacion=MAESTRO"},
         "La primera línea del archivo acceso \"ACCESO\" no indica una base de datos que BrivantaPOS pueda "
         "usar.\n"
         "La dirección del servidor \"postgresql:///restaurante\" no es válida; la forma es "
         "postgresql://usuario@servidor:puerto/base",
         ""},
        {{"postgresql://caja@servidor", "TipoEstacion=MAESTRO"},
         "La primera línea del archivo acceso \"ACCESO\" no indica una base de datos que BrivantaPOS pueda "
         "usar.\n"
         "La dirección del servidor \"postgresql://caja@servidor\" no es válida; la forma es "
         "postgresql://usuario@servidor:puerto/base",
         ""},
        // An address in another form is not taken for a file's name, and is quoted without its
        // password, or not at all when the password's end cannot be told.
        {{"host=caja port=5432 dbname=b user=ana password=Secreta", "TipoEstacion=MAESTRO"},
         "La primera línea del archivo acceso \"ACCESO\" no indica una base de datos que BrivantaPOS pueda "
         "usar.\n"
         "La dirección del servidor \"host=caja port=5432 dbname=b user=ana\" no es válida; la forma es "
         "postgresql://usuario@servidor:puerto/base",
         ""},
        {{"postgresql:/ana:Secreta@caja/b", "TipoEstacion=MAESTRO"},
         "La primera línea del archivo acceso \"ACCESO\" no indica una base de datos que BrivantaPOS pueda "
         "usar.\n"
         "La dirección del servidor \"postgresql:/ana@caja/b\" no es válida; la forma es "
         "postgresql://usuario@servidor:puerto/base",
         ""},
        {{"postgresql://ana:Secreta127.0.0.1:5432/b", "TipoEstacion=MAESTRO"},
         "La primera línea del archivo acceso \"ACCESO\" no indica una base de datos que BrivantaPOS pueda "
         "usar.\n"
         "La dirección del servidor no es válida; la forma es postgresql://usuario@servidor:puerto/base",
         ""},
        {{"postgresql://postgres:/Secreta@caja:5432/b", "TipoEstacion=MAESTRO"},
         "La primera línea del archivo acceso \"ACCESO\" no indica una base de datos que BrivantaPOS pueda "
         "usar.\n"
         "La dirección del servidor \"postgresql://postgres@caja:5432/b\" no es válida; la forma es "
         "postgresql://usuario@servidor:puerto/base. Si la clave lleva \"/\", \"?\", \"#\" o \"@\", escríbalos "
         "como %2F, %3F, %23 y %40",
         ""},
        {{"/datos/Brivanta.accdb", "TipoEstacion=MAESTRO"},
         "La primera línea del archivo acceso \"ACCESO\" no indica una base de datos que BrivantaPOS pueda "
         "usar.\n"
         "La base de datos \"/datos/Brivanta.accdb\" es un archivo de Access. BrivantaPOS no lee archivos de "
         "Access: indique un archivo SQLite (.db) o un servidor PostgreSQL "
         "(postgresql://usuario@servidor/base).",
         ""},
        {{"DATOS/caja.db", "MAESTRO"},
         "",
         "La segunda línea del archivo acceso \"ACCESO\", \"MAESTRO\", es demasiado corta para indicar el "
         "tipo de "
         "estación: " +
             forma + ".\nEsta estación abrió sin tipo de estación."},
        {{"DATOS/caja.db", "TipoEstacion=CAJA"},
         "",
         "La segunda línea del archivo acceso \"ACCESO\" indica el tipo de estación \"CAJA\", que "
         "BrivantaPOS no "
         "conoce: " +
             forma + ".\nEsta estación abrió sin ninguno de esos tipos."},
        {{"DATOS/caja.db", "TipoEstacion="}, "", ""},         // 13 characters: no role, on purpose
        {{"DATOS/caja.db", "TipoEstacion= soporte"}, "", ""}, // upper case, trimmed
    };
    int serie = 0;
    for (const auto& c : casos) {
        const QString programa = raiz.filePath(QString("programa%1").arg(serie++));
        const QString datos = programa + "/datos";
        QDir().mkpath(datos);
        {
            clsConnAdmin base(datos + "/caja.db", true);
        }
        QFile f(programa + "/acceso");
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(c.lineas.join('\n').replace("DATOS", datos).toUtf8() + '\n');
        f.close();
        const QString acceso = programa + "/acceso";
        const Arranque r = arrancarAqui(programa);
        const QString caso = c.lineas.join(" | ");
        EXPECT_EQ(r.error, QString(c.error).replace("ACCESO", acceso)) << caso.toStdString();
        EXPECT_EQ(r.avisos,
                  c.aviso.isEmpty() ? QStringList() : QStringList{QString(c.aviso).replace("ACCESO", acceso)})
            << caso.toStdString();
    }
}

} // namespace
