#include "app/AperturaEstacion.h"
#include "app/Arranque.h"
#include "foundation/base/ModuleMsg.h"
#include "foundation/base/OcultarClave.h"
#include "foundation/db/AccionBD.h"
#include "foundation/db/DatabaseError.h"
#include "foundation/db/EsquemaBD.h"
#include "support/MessageRecorder.h"
#include "support/ServidorPgPropio.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMessageBox>
#include <QProcess>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QUrl>

#include <gtest/gtest.h>
#include <locale.h>
#include <memory>

// The program itself, run as a station runs it, on a machine set to Spanish and on one set to C,
// against servers that speak English and Spanish: what it says of each unusable server line, and
// that nothing it shows, prints or logs holds a password.
namespace
{

const QString kEspanol = QStringLiteral("es_CO.UTF-8");
const QStringList kIdiomas = {QStringLiteral("C"), kEspanol};

bool hayIdioma(const QString& nombre)
{
    const locale_t l = newlocale(LC_ALL_MASK, nombre.toUtf8().constData(), locale_t(nullptr));
    if (l)
        freelocale(l);
    return l != locale_t(nullptr);
}

// The program started with these arguments on a machine in `idioma`; `carpeta` as its own folder
// (where it reads `acceso`) and `trabajo` as the folder it runs in, when given.
std::unique_ptr<QProcess> programa(const QStringList& argumentos, const QString& idioma,
                                   const QString& carpeta = QString(), const QString& trabajo = QString())
{
    auto p = std::make_unique<QProcess>();
    QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
    e.insert(QStringLiteral("LC_ALL"), idioma);
    e.insert(QStringLiteral("LANG"), idioma);
    e.remove(QStringLiteral("LANGUAGE"));
    e.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    if (!carpeta.isEmpty())
        e.insert(QStringLiteral("BRIVANTA_HOME"), carpeta);
    p->setProcessEnvironment(e);
    p->setProcessChannelMode(QProcess::MergedChannels);
    if (!trabajo.isEmpty())
        p->setWorkingDirectory(trabajo);
    p->start(QCoreApplication::applicationDirPath() + QStringLiteral("/brivanta"), argumentos);
    return p;
}

// What the program printed (its output and its errors) once it ended; a sanitized program on a
// loaded machine may take minutes.
QString salidaAlTerminar(QProcess& p)
{
    EXPECT_TRUE(p.waitForFinished(300000)) << p.program().toStdString();
    return QString::fromUtf8(p.readAll());
}

// What the program printed until `marca` showed (the start-up's message box then waits for a
// touch nobody gives: the program is ended there).
QString salidaHasta(QProcess& p, const QString& marca)
{
    QString leido;
    QElapsedTimer reloj;
    reloj.start();
    while (!leido.contains(marca) && reloj.elapsed() < 300000) {
        if (!p.waitForReadyRead(500) && p.state() == QProcess::NotRunning)
            break;
        leido += QString::fromUtf8(p.readAll());
    }
    EXPECT_TRUE(leido.contains(marca)) << leido.toStdString();
    p.kill();
    p.waitForFinished(30000);
    return leido;
}

int puertoCerrado()
{
    QTcpServer libre;
    EXPECT_TRUE(libre.listen(QHostAddress::LocalHost));
    return libre.serverPort();
}

class ProgramaConexion : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(QFile::exists(QCoreApplication::applicationDirPath() + QStringLiteral("/brivanta")))
            << "el programa brivanta no está junto a las pruebas";
        // scripts/install-deps.sh generates it on a machine that lacks it.
        ASSERT_TRUE(hayIdioma(kEspanol)) << "falta la configuración regional es_CO.UTF-8: ejecute "
                                            "scripts/install-deps.sh";
    }
};

TEST_F(ProgramaConexion, EachReasonIsToldAlikeWhateverTheLanguageOfTheStationAndOfTheServer)
{
    ServidorPgPropio ingles;
    ServidorPgPropio espanol(kEspanol);
    if (!ingles.disponible() || !espanol.disponible())
        GTEST_SKIP() << "sin los programas de PostgreSQL";
    struct Caso {
        QString que;
        QString destino;
        QString motivo;
    };
    QList<Caso> casos;
    for (const ServidorPgPropio* s : {&ingles, &espanol}) {
        const QString servidor = s == &ingles ? QStringLiteral("inglés") : QStringLiteral("español");
        casos << Caso{"clave rechazada, servidor en " + servidor, s->destino("Otra-clave-4471"),
                      "rechazó al usuario \"brivanta\" o su clave"}
              << Caso{"base que no existe, servidor en " + servidor, s->destino(ServidorPgPropio::kClave, "no_existe"),
                      "no tiene la base de datos \"no_existe\""};
    }
    casos << Caso{"servidor desconocido", "postgresql://brivanta:x@servidor-inexistente.invalid:5432/restaurante",
                  "No se encuentra en la red ningún equipo llamado \"servidor-inexistente.invalid\""};
    const int cerrado = puertoCerrado();
    casos << Caso{"puerto cerrado", QString("postgresql://brivanta:x@127.0.0.1:%1/restaurante").arg(cerrado),
                  QString("no responde en el puerto %1").arg(cerrado)};
    // A server that lets in without a password tells a missing user apart from a wrong password.
    const QUrl compartido(qEnvironmentVariable("BRIVANTA_TEST_PG"));
    if (compartido.isValid() && !compartido.host().isEmpty()) {
        QUrl nadie(compartido);
        nadie.setUserName("nadie");
        casos << Caso{"usuario que no existe", nadie.toString(), "no deja entrar al usuario \"nadie\""};
    }

    QMap<QString, QStringList> dicho; // per machine language, each case's output
    for (const QString& idioma : kIdiomas) {
        std::vector<std::unique_ptr<QProcess>> procesos;
        for (const Caso& c : casos)
            procesos.push_back(programa({"--init-db", c.destino}, idioma));
        for (int i = 0; i < casos.size(); ++i) {
            SCOPED_TRACE((casos[i].que + ", estación en " + idioma).toStdString());
            const QString salida = salidaAlTerminar(*procesos[i]);
            EXPECT_EQ(procesos[i]->exitCode(), 1);
            EXPECT_TRUE(salida.contains(casos[i].motivo)) << salida.toStdString();
            dicho[idioma] << salida;
        }
    }
    // The same reason, word for word: nothing of the client library's or the server's language.
    EXPECT_EQ(dicho["C"], dicho[kEspanol]);
}

QStringList g_registro; // the log's lines while a test listens

void registrar(QtMsgType, const QMessageLogContext&, const QString& texto)
{
    g_registro << texto;
}

// Every form an address holding a password may be typed in: mistyped, without its "@", with blanks in
// or around the password, the password in the query or in key=value pairs, a password that starts
// with "/"; and the valid ones, taken by a real server. Whatever the program does with each
// (--init-db, the start-up, a message of any kind, the log), nothing it shows, prints or logs holds a
// piece of the password, and nothing is created where --init-db was run but the database asked for.
TEST_F(ProgramaConexion, NoFormOfAddressShowsItsPasswordWhereverItIsTold)
{
    ServidorPgPropio servidor;
    const bool conServidor = servidor.disponible() &&
                             servidor.crearUsuario("estacion", "Zx9q Clave2026", "sucursal") &&
                             servidor.crearUsuario("postgres", "/Zx9q-Clave2026", "central");
    const QString puerto = QString::number(conServidor ? servidor.puerto() : puertoCerrado());
    // Every password holds both pieces; "Zx9q" is the part before an "@", a blank or a "/".
    const QStringList partes = {QStringLiteral("Zx9q"), QStringLiteral("Clave2026")};
    const struct {
        const char* forma;
        bool valida; // the server takes it
    } formas[] = {
        // Mistyped schemes and none, with a password holding "@".
        {"postgresql:/estacion:Zx9q@Clave2026@127.0.0.1:PUERTO/restaurante", false},
        {"postgresql//estacion:Zx9q@Clave2026@127.0.0.1:PUERTO/restaurante", false},
        {"postgres:/estacion:Zx9q@Clave2026@127.0.0.1:PUERTO/restaurante", false},
        {"estacion:Zx9q@Clave2026@127.0.0.1:PUERTO/restaurante", false},
        {"postgresql://estacion:Zx9q@Clave2026@127.0.0.1:PUERTO/restaurante", false},
        {"postgresql://estacion:Zx9q@Clave2026@127.0.0.1:PUERTO/", false},
        // A blank before the "@" or after the colon; the "@" forgotten.
        {"postgresql://estacion:Zx9q-Clave2026 @127.0.0.1:PUERTO/sucursal", false},
        {"postgresql://estacion: Zx9q-Clave2026@127.0.0.1:PUERTO/sucursal", false},
        {"postgresql://estacion:Zx9q-Clave2026127.0.0.1:PUERTO/sucursal", false},
        {"postgresql:/estacion:Zx9q-Clave2026127.0.0.1:PUERTO/sucursal", false},
        // The password in the query, and in key=value pairs.
        {"postgresql://estacion@127.0.0.1:PUERTO/sucursal?password=Zx9q-Clave2026", false},
        {"postgresql://estacion@127.0.0.1:PUERTO/sucursal?sslmode=disable&password=Zx9q Clave2026", false},
        {"host=127.0.0.1 port=PUERTO dbname=sucursal user=estacion password=Zx9q-Clave2026", false},
        {"host=127.0.0.1 port=PUERTO dbname=sucursal user=estacion password='Zx9q Clave2026'", false},
        // The user postgres, whose password starts with "/": as typed, and written as an address reads it.
        {"postgresql://postgres:/Zx9q-Clave2026@127.0.0.1:PUERTO/central", false},
        {"postgres:/Zx9q-Clave2026@127.0.0.1:PUERTO/central", false},
        {"postgresql://postgres:%2FZx9q-Clave2026@127.0.0.1:PUERTO/central", true},
        // A password with a blank in it.
        {"postgresql://estacion:Zx9q Clave2026@127.0.0.1:PUERTO/sucursal", true},
    };
    QStringList direcciones;
    for (const auto& f : formas)
        direcciones << QString::fromUtf8(f.forma).replace("PUERTO", puerto);
    QStringList dicho;

    // The command line and the start-up of the program itself, on a machine in either language; the
    // command run in an empty folder.
    QTemporaryDir aqui;
    for (const QString& idioma : kIdiomas) {
        std::vector<std::unique_ptr<QProcess>> initDb;
        for (const QString& d : direcciones)
            initDb.push_back(programa({"--init-db", d}, idioma, QString(), aqui.path()));
        for (size_t i = 0; i < initDb.size(); ++i) {
            SCOPED_TRACE((direcciones[int(i)] + ", estación en " + idioma).toStdString());
            dicho << salidaAlTerminar(*initDb[i]);
            if (formas[i].valida && conServidor) {
                EXPECT_EQ(initDb[i]->exitCode(), 0) << dicho.last().toStdString();
                EXPECT_TRUE(dicho.last().contains("Base de datos lista: postgresql://")) << dicho.last().toStdString();
            } else if (!formas[i].valida) {
                EXPECT_TRUE(dicho.last().startsWith("Error: ")) << dicho.last().toStdString();
            }
        }
        std::vector<std::unique_ptr<QTemporaryDir>> carpetas;
        std::vector<std::unique_ptr<QProcess>> arranques;
        for (int i = 0; i < direcciones.size(); ++i) {
            if (formas[i].valida) // the station opens, with nothing to say
                continue;
            carpetas.push_back(std::make_unique<QTemporaryDir>());
            QFile acceso(AperturaEstacion::rutaAcceso(carpetas.back()->path()));
            ASSERT_TRUE(acceso.open(QIODevice::WriteOnly));
            acceso.write((direcciones[i] + "\nTipoEstacion=MAESTRO\n").toUtf8());
            acceso.close();
            arranques.push_back(programa({}, idioma, carpetas.back()->path()));
        }
        for (auto& p : arranques)
            dicho << salidaHasta(*p, "primera línea del archivo acceso");
    }
    EXPECT_TRUE(QDir(aqui.path()).isEmpty()) << QDir(aqui.path()).entryList().join(", ").toStdString();

    // In the program's own process: the start-up's texts (the file whole, and without its second
    // line), the start-up's box, every kind of message quoting the address, bound to a screen or
    // not, and the log at every level.
    const QtMessageHandler anterior = qInstallMessageHandler(registrar);
    OcultarClave::instalarEnRegistro();
    g_registro.clear();
    ModuleMsg::vincular(nullptr); // before a screen binds its dialogs, messages are logged
    const auto citar = [](const QString& d) { return "No se pudo usar \"" + d + "\" (prueba)"; };
    for (const QString& d : direcciones) {
        ModuleMsg::MensajeAdvertencia(citar(d), d);
        ModuleMsg::MensajeExito(citar(d));
        ModuleMsg::MensajeConfirmacion(citar(d));
        qDebug().noquote() << citar(d);
        qInfo().noquote() << citar(d);
        qWarning().noquote() << citar(d);
        qCritical().noquote() << citar(d);
        dicho << Arranque::cajaAlArrancar(QMessageBox::Critical, citar(d))->text();
    }
    {
        MessageRecorder mensajes;
        QTemporaryDir carpeta;
        for (const QString& d : direcciones) {
            for (const QStringList& lineas : {QStringList{d, "TipoEstacion=MAESTRO"}, QStringList{d}}) {
                const AperturaEstacion a =
                    AperturaEstacion::abrir(ConfiguracionAcceso::desdeLineas(lineas, carpeta.path()), carpeta.path());
                dicho << a.error << a.avisos;
            }
            AccionBD::ejecutar("abrir la base de datos", [&] {
                try {
                    EsquemaBD::abrir(d, true);
                } catch (const DatabaseError& e) {
                    qWarning().noquote() << e.text();
                    throw;
                }
            });
            ModuleMsg::MensajeAdvertencia(citar(d), d);
            ModuleMsg::MensajeExito(citar(d), d);
            ModuleMsg::MensajeConfirmacion(citar(d), d);
            ModuleMsg::MensajeSimple(citar(d), d, IconoMensaje::Critico, BotonesMensaje::SiNo);
            ModuleMsg::PedirNumero(citar(d), d, 1, 0, 0);
            ModuleMsg::PedirTexto(citar(d), d);
        }
        for (const auto& m : mensajes.mensajes)
            dicho << m.texto << m.titulo;
        dicho << mensajes.preguntasTexto;
    }
    qInstallMessageHandler(anterior);
    dicho << g_registro;

    EXPECT_GE(dicho.size(), 10 * direcciones.size());
    for (const QString& texto : dicho)
        for (const QString& parte : partes)
            EXPECT_FALSE(texto.contains(parte)) << texto.toStdString();
    // What is told still names where it looked: the address without its password.
    const QString todo = dicho.join('\n');
    for (const char* visible : {"estacion@127.0.0.1:PUERTO/restaurante", "estacion@127.0.0.1:PUERTO/sucursal",
                                "postgres@127.0.0.1:PUERTO/central", "host=127.0.0.1 port=PUERTO dbname=sucursal"})
        EXPECT_TRUE(todo.contains(QString::fromUtf8(visible).replace("PUERTO", puerto))) << visible;
}

} // namespace
