#include "app/Arranque.h"
#include "foundation/db/CompactadorBD.h"
#include "foundation/db/EsquemaBD.h"
#include "foundation/station/Instalacion.h"
#include "foundation/station/InstanciaUnica.h"
#include "foundation/base/Procesos.h"
#include "foundation/db/clsConnAdmin.h"
#include "support/ImpresionQt.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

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
    EXPECT_EQ(Arranque::tituloPrincipal("1.0.198", "", ""), "BrivantaPOS / 1.0.198 -  ()");
    EXPECT_FALSE(CompactadorBD::superaLimite(600000000));
    EXPECT_FALSE(CompactadorBD::superaLimite(600500000));
    EXPECT_TRUE(CompactadorBD::superaLimite(600500001));
    EXPECT_EQ(variables::MinutosJornada() >= 300, true);
}

TEST(Arranque, SecondInstanceIsRefused)
{
    QTemporaryDir carpeta;
    auto primera = std::make_unique<InstanciaUnica>(carpeta.path());
    EXPECT_TRUE(primera->esLaPrimera());
    EXPECT_FALSE(InstanciaUnica(carpeta.path()).esLaPrimera());
    EXPECT_TRUE(primera->esLaPrimera());
    primera.reset();
    EXPECT_TRUE(InstanciaUnica(carpeta.path()).esLaPrimera());
}

TEST(Compactacion, ReplacesFileAndKeepsTheOldOne)
{
    QTemporaryDir carpeta;
    const QString ruta = carpeta.filePath("Brivanta.db");
    {
        clsConnAdmin c(ruta, true);
        c.comando("CREATE TABLE t (x TEXT)");
        c.comando("INSERT INTO t VALUES ('conservado')");
    }
    const QDateTime momento(QDate(2026, 12, 12), QTime(9, 15));
    QFile(carpeta.filePath("2026121209.db")).open(QIODevice::WriteOnly); // kept earlier in the same hour
    const auto r = CompactadorBD::compactar(ruta, momento);
    ASSERT_TRUE(r.exito) << r.error.toStdString();
    EXPECT_TRUE(QFile::exists(carpeta.filePath("2026121209.db")));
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
    clsConnAdmin despues(ruta);
    EXPECT_TRUE(despues.TableExists("t"));
}

TEST(Procesos, NamesCompareWithoutCaseOrExtension)
{
    EXPECT_TRUE(Procesos::mismoNombre("SINCRONIZADORBRIVANTA", "sincronizadorbrivanta.exe"));
    EXPECT_TRUE(Procesos::mismoNombre("SincronizadorBrivanta.exe", "SincronizadorBrivanta.exe"));
    EXPECT_FALSE(Procesos::mismoNombre("SincronizadorBrivantaX", "SincronizadorBrivanta.exe"));
    EXPECT_FALSE(Procesos::mismoNombre("Sincronizador", "SincronizadorBrivanta.exe"));
    EXPECT_FALSE(ProcesosSistema().enEjecucion("programa_que_no_corre_nunca.exe"));
}

} // namespace
