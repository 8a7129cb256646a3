/*
 * Checks what a station does as it starts: the lines of `acceso` turned into a database and a
 * role, the window's caption, the refusal of a second instance, and the Spanish of its message
 * boxes. It also covers compaction and the comparison of process names. The tests that need files
 * build them in a temporary folder of their own, so none depends on another. Boxes that block are
 * answered from inside their own event loop.
 */
#include "app/Arranque.h"
#include "ui/touch/DialogosTactiles.h"
#include "ui/touch/dglMsgBox.h"
#include "foundation/db/CompactadorBD.h"
#include "foundation/db/EsquemaBD.h"
#include "foundation/station/Instalacion.h"
#include "foundation/station/InstanciaUnica.h"
#include "foundation/base/Procesos.h"
#include "foundation/db/clsConnAdmin.h"
#include "support/ImpresionQt.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// The role is what follows the 13 characters of "TipoEstacion:", trimmed and in upper case, so "
// maestro " gives MAESTRO. Without a second line the first is ignored: "/datos/Brivanta.db" alone
// falls back to /opt/caja/Brivanta.db. A server address keeps the program's folder as its folder
// and gives its last part, "restaurante", as the file.
TEST(Acceso, ReadsDatabaseAndRole)
{
    const QString programa = "/opt/caja";
    const struct {
        QStringList lineas;
        const char* ruta;
        const char* carpeta;
        const char* archivo;
        const char* rol;
    } casos[] = {
        {{"/datos/Brivanta.db", "TipoEstacion:MAESTRO", ""}, "/datos/Brivanta.db", "/datos/", "Brivanta.db", "MAESTRO"},
        {{"/datos/Brivanta.db", "TipoEstacion:  maestro ", ""}, "/datos/Brivanta.db", "/datos/", "Brivanta.db", "MAESTRO"},
        {{"D:\\datos\\caja.db", "TipoEstacion:mesero", ""}, "D:/datos/caja.db", "D:/datos/", "caja.db", "MESERO"},
        {{"/datos/Brivanta.db", "", ""}, "/opt/caja/Brivanta.db", "/opt/caja/", "Brivanta.db", ""},
        {{"", "", ""}, "/opt/caja/Brivanta.db", "/opt/caja/", "Brivanta.db", ""},
        {{"postgresql://caja@servidor/restaurante", "TipoEstacion:TERMINAL", ""},
         "postgresql://caja@servidor/restaurante", "/opt/caja/", "restaurante", "TERMINAL"},
    };
    for (const auto& c : casos) {
        const ConfiguracionAcceso a = ConfiguracionAcceso::desdeLineas(c.lineas, programa);
        EXPECT_EQ(a.rutaBaseDatos, c.ruta) << c.lineas.join('|').toStdString();
        EXPECT_EQ(a.carpetaBaseDatos, c.carpeta);
        EXPECT_EQ(a.archivoBaseDatos, c.archivo);
        EXPECT_EQ(a.tipoEstacion, c.rol);
    }
}

TEST(Arranque, CaptionAndSizeRule)
{
    EXPECT_EQ(Arranque::tituloPrincipal("1.0.198", "La Terraza", "MAESTRO"),
              "BrivantaPOS / 1.0.198 - La Terraza (MAESTRO)");
    // Empty name and role leave the separators in place, hence the two spaces before "()".
    EXPECT_EQ(Arranque::tituloPrincipal("1.0.198", "", ""), "BrivantaPOS / 1.0.198 -  ()");
    // The limit itself is still allowed: 600500000 does not exceed it, one byte more does.
    EXPECT_FALSE(CompactadorBD::superaLimite(600000000));
    EXPECT_FALSE(CompactadorBD::superaLimite(600500000));
    EXPECT_TRUE(CompactadorBD::superaLimite(600500001));
    EXPECT_EQ(variables::MinutosJornada() >= 300, true);
}

TEST(Arranque, SecondInstanceIsRefused)
{
    QTemporaryDir carpeta;
    // Held by pointer so that the lock can be released halfway through the test with reset().
    auto primera = std::make_unique<InstanciaUnica>(carpeta.path());
    EXPECT_TRUE(primera->esLaPrimera());
    EXPECT_FALSE(InstanciaUnica(carpeta.path()).esLaPrimera());
    // The refused instance above is already destroyed here; its end must not have released the
    // lock of the first.
    EXPECT_TRUE(primera->esLaPrimera());
    primera.reset();
    EXPECT_TRUE(InstanciaUnica(carpeta.path()).esLaPrimera());
}

TEST(Compactacion, ReplacesFileAndKeepsTheOldOne)
{
    QTemporaryDir carpeta;
    const QString ruta = carpeta.filePath("Brivanta.db");
    {
        // The inner scope closes this connection before the file is compacted and replaced.
        clsConnAdmin c(ruta, true);
        c.comando("CREATE TABLE t (x TEXT)");
        c.comando("INSERT INTO t VALUES ('conservado')");
    }
    const QDateTime momento(QDate(2026, 12, 12), QTime(9, 15));
    // 2026-12-12 at 09:15 gives the name 2026121209.db, so this empty file already holds the name
    // the old database is to be kept under.
    QFile(carpeta.filePath("2026121209.db")).open(QIODevice::WriteOnly); // kept earlier in the same hour
    const auto r = CompactadorBD::compactar(ruta, momento);
    ASSERT_TRUE(r.exito) << r.error.toStdString();
    EXPECT_TRUE(QFile::exists(carpeta.filePath("2026121209.db")));
    // The file was created empty, so a size above zero shows that the old database took its place.
    EXPECT_GT(QFile(carpeta.filePath("2026121209.db")).size(), 0);
    EXPECT_FALSE(QFile::exists(carpeta.filePath("copia.db")));
    clsConnAdmin despues(ruta);
    EXPECT_EQ(despues.Query("SELECT x FROM t").texto("x"), "conservado");
}

TEST(Compactacion, FailedCopyLeavesDatabaseUsable)
{
    QTemporaryDir carpeta;
    const QString ruta = carpeta.filePath("Brivanta.db");
    {
        clsConnAdmin c(ruta, true);
        c.comando("CREATE TABLE t (x TEXT)");
    }
    QFile estorbo(carpeta.filePath("copia.db")); // left by an interrupted run: the copy cannot be written
    ASSERT_TRUE(estorbo.open(QIODevice::WriteOnly));
    estorbo.write("x");
    estorbo.close();
    const auto r = CompactadorBD::compactar(ruta, QDateTime(QDate(2026, 12, 12), QTime(9, 0)));
    EXPECT_FALSE(r.exito);
    EXPECT_FALSE(r.error.isEmpty());
    // Opening the database again and finding its table shows that the failed copy did not touch
    // it.
    clsConnAdmin despues(ruta);
    EXPECT_TRUE(despues.TableExists("t"));
}

TEST(Procesos, NamesCompareWithoutCaseOrExtension)
{
    EXPECT_TRUE(Procesos::mismoNombre("SINCRONIZADORBRIVANTA", "sincronizadorbrivanta.exe"));
    EXPECT_TRUE(Procesos::mismoNombre("SincronizadorBrivanta.exe", "SincronizadorBrivanta.exe"));
    // Whole names are compared: neither a longer name nor a mere beginning of one matches.
    EXPECT_FALSE(Procesos::mismoNombre("SincronizadorBrivantaX", "SincronizadorBrivanta.exe"));
    EXPECT_FALSE(Procesos::mismoNombre("Sincronizador", "SincronizadorBrivanta.exe"));
    EXPECT_FALSE(ProcesosSistema().enEjecucion("programa_que_no_corre_nunca.exe"));
}

// Every box the program answers speaks Spanish on every button, whatever the machine's language:
// the start-up's system box, the touch message box of each kind and the plain box of each set of
// buttons.
TEST(Arranque, EveryMessageBoxSpeaksSpanishOnEveryButton)
{
    const QStringList espanol = {"Aceptar", "Cancelar", "Cerrar", "Sí", "No"};
    // isVisibleTo() tells whether a button would show if its box did, so a box need not be on
    // screen to be read, and buttons a kind of box hides are left out.
    const auto botones = [](QWidget* caja) {
        QStringList textos;
        for (QAbstractButton* b : caja->findChildren<QAbstractButton*>())
            if (b->isVisibleTo(caja))
                textos << b->text();
        EXPECT_FALSE(textos.isEmpty()) << caja->metaObject()->className();
        return textos;
    };
    QStringList vistos = botones(Arranque::cajaAlArrancar(QMessageBox::Critical, "x").get());
    for (int tipo : {dglMsgBox::Pregunta, dglMsgBox::Advertencia, dglMsgBox::Exito, dglMsgBox::Advertencia2}) {
        dglMsgBox caja(tipo);
        if (tipo == dglMsgBox::Pregunta)
            caja.conCancelar();
        vistos << botones(&caja);
    }
    DialogosTactiles dialogos;
    for (BotonesMensaje b : {BotonesMensaje::Aceptar, BotonesMensaje::AceptarCancelar, BotonesMensaje::SiNo,
                             BotonesMensaje::SiNoCancelar}) {
        // MensajeSimple() does not return until its box closes, so the reading is queued first. It
        // runs inside the box's loop, and reject() then lets the call return.
        QTimer::singleShot(0, [&] {
            QWidget* caja = QApplication::activeModalWidget();
            ASSERT_NE(caja, nullptr);
            vistos << botones(caja);
            qobject_cast<QDialog*>(caja)->reject();
        });
        dialogos.MensajeSimple("x", "y", IconoMensaje::Pregunta, b);
    }
    for (const QString& texto : vistos)
        EXPECT_TRUE(espanol.contains(texto)) << texto.toStdString();
    // One button in the system box, 3+1+1+1 in the touch boxes and 1+2+2+3 in the plain ones make
    // 15; a button missing or added fails here even if its text is Spanish.
    EXPECT_EQ(vistos.size(), 1 + (3 + 1 + 1 + 1) + (1 + 2 + 2 + 3));
}

} // namespace
