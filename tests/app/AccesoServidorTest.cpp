#include "app/AperturaEstacion.h"
#include "app/LineaComandos.h"
#include "foundation/db/DatabaseError.h"
#include "foundation/db/EsquemaBD.h"
#include "support/ServidorPgPropio.h"

#include <QDir>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTextStream>

#include <gtest/gtest.h>

// The file `acceso` naming a PostgreSQL server, on a server of the test's own with a password: what
// each unusable first line says, and that nothing the program says or writes shows the password.
namespace
{

QStringList g_registro; // the program's log lines while the test runs

void registrar(QtMsgType, const QMessageLogContext&, const QString& texto)
{
    g_registro << texto;
}

// --init-db as the command line runs it: its standard output and its errors.
QString initDb(const QString& destino)
{
    QString salida;
    QString errores;
    {
        QTextStream s(&salida);
        QTextStream e(&errores);
        int codigo = -1;
        EXPECT_TRUE(LineaComandos::atender({"brivanta", "--init-db", destino}, s, e, codigo));
    }
    return salida + errores;
}

TEST(AccesoServidor, EachUnusableServerLineSaysWhatIsWrongAndNothingShowsThePassword)
{
    ServidorPgPropio servidor;
    if (!servidor.disponible())
        GTEST_SKIP() << "sin los programas de PostgreSQL";
    const QString clave = ServidorPgPropio::kClave;
    const QString otraClave = "Otra-clave-mala-4471";
    QTemporaryDir carpeta;
    const QString archivo = QDir::toNativeSeparators(AperturaEstacion::rutaAcceso(carpeta.path()));
    QTcpServer libre;
    ASSERT_TRUE(libre.listen(QHostAddress::LocalHost));
    const int cerrado = libre.serverPort();
    libre.close();
    const QtMessageHandler anterior = qInstallMessageHandler(registrar);
    g_registro.clear();
    QStringList dicho;

    // --init-db on the new database says it was created, once, and where, without the password;
    // again, that it is current.
    const QString visible = QString("postgresql://brivanta@127.0.0.1:%1/restaurante").arg(servidor.puerto());
    dicho << initDb(servidor.destino());
    EXPECT_EQ(dicho.last(), QString("Base de datos creada (versión %1)\nBase de datos lista: %2\n")
                                .arg(EsquemaBD::kVersionActual)
                                .arg(visible));
    dicho << initDb(servidor.destino());
    EXPECT_EQ(dicho.last(), QString("La base de datos ya está en la versión %1\nBase de datos lista: %2\n")
                                .arg(EsquemaBD::kVersionActual)
                                .arg(visible));
    dicho << initDb(servidor.destino(otraClave));

    const struct {
        const char* que;
        QString destino;
        QString motivo;
    } casos[] = {
        {"clave rechazada", servidor.destino(otraClave), "rechazó al usuario \"brivanta\" o su clave"},
        {"base que no existe", servidor.destino(clave, "no_existe"),
         "no tiene la base de datos \"no_existe\""},
        {"servidor desconocido",
         QString("postgresql://brivanta:%1@servidor-inexistente.invalid:5432/restaurante").arg(clave),
         "No se encuentra en la red ningún equipo llamado \"servidor-inexistente.invalid\""},
        {"puerto cerrado", QString("postgresql://brivanta:%1@127.0.0.1:%2/restaurante").arg(clave).arg(cerrado),
         QString("no responde en el puerto %1").arg(cerrado)},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.que);
        const AperturaEstacion a = AperturaEstacion::abrir(
            ConfiguracionAcceso::desdeLineas({c.destino, "TipoEstacion=MAESTRO"}, carpeta.path()), carpeta.path());
        EXPECT_FALSE(a.conexion);
        EXPECT_TRUE(a.error.contains(QString("la primera línea del archivo acceso \"%1\"").arg(archivo)))
            << a.error.toStdString();
        EXPECT_TRUE(a.error.contains(c.motivo)) << a.error.toStdString();
        dicho << a.error << a.avisos;
    }

    // A first line set aside for the missing second line, and one that names no database.
    dicho << AperturaEstacion::abrir(ConfiguracionAcceso::desdeLineas({servidor.destino()}, carpeta.path()),
                                     carpeta.path())
                 .avisos;
    EXPECT_TRUE(dicho.last().contains(visible)) << dicho.last().toStdString();
    dicho << AperturaEstacion::abrir(
                 ConfiguracionAcceso::desdeLineas({QString("postgresql://brivanta:%1@127.0.0.1/").arg(clave),
                                                   "TipoEstacion=MAESTRO"},
                                                  carpeta.path()),
                 carpeta.path())
                 .error;

    // A station that opened and then lost its server.
    AperturaEstacion abierta = AperturaEstacion::abrir(
        ConfiguracionAcceso::desdeLineas({servidor.destino(), "TipoEstacion=MAESTRO"}, carpeta.path()),
        carpeta.path());
    ASSERT_TRUE(abierta.conexion) << abierta.error.toStdString();
    ASSERT_TRUE(servidor.detener());
    try {
        abierta.conexion->Query("SELECT COUNT(*) FROM PRODUCTOS");
        ADD_FAILURE() << "no falló";
    } catch (const DatabaseError& e) {
        dicho << e.text();
    }
    ASSERT_TRUE(servidor.arrancar());
    abierta.conexion.reset();

    qInstallMessageHandler(anterior);
    for (const QString& texto : dicho + g_registro) {
        EXPECT_FALSE(texto.contains(clave)) << texto.toStdString();
        EXPECT_FALSE(texto.contains(otraClave)) << texto.toStdString();
    }
    EXPECT_GE(dicho.size(), 10);
}

} // namespace
