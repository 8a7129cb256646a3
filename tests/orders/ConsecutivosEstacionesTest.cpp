#include "foundation/db/DatabaseError.h"
#include "foundation/db/EsquemaBD.h"
#include "foundation/db/clsConnAdmin.h"
#include "orders/DAO_Comandas.h"
#include "support/BaseDatosPrueba.h"

#include <QCoreApplication>
#include <QProcess>
#include <QSet>

#include <cstdio>
#include <memory>
#include <vector>

namespace {

const char* const kDestino = "BRIVANTA_ESTACION_DESTINO";
const char* const kTomas = "BRIVANTA_ESTACION_TOMAS";

// One station of ConsecutivosEstaciones, in a process of its own: opens the database as a station
// does and takes order counters one after the other. Skipped in an ordinary run.
TEST(EstacionQueTomaConsecutivos, Toma)
{
    const QString destino = qEnvironmentVariable(kDestino);
    if (destino.isEmpty())
        GTEST_SKIP();
    const int tomas = qEnvironmentVariableIntValue(kTomas);
    try {
        auto conexion = EsquemaBD::abrir(destino, false);
        ConexionBD = conexion.get();
        for (int i = 0; i < tomas; ++i)
            printf("\nNUMERO %d\n", DAO_Comandas().consecutivo());
        ConexionBD = nullptr;
    } catch (const DatabaseError& e) {
        printf("\nFALLO %s\n", e.text().toUtf8().constData());
    }
    fflush(stdout);
}

class ConsecutivosEstaciones : public PruebaPorMotor
{
protected:
    bool usaEsquemaCompleto() const override { return true; }
};

// Four stations take counters at once: each number goes to exactly one station, none is lost, and
// no station fails, neither while opening nor while taking.
TEST_P(ConsecutivosEstaciones, FourStationsShareOneCounter)
{
    constexpr int kEstaciones = 4;
    constexpr int kTomasPorEstacion = 100;
    const int inicial = DAO_Comandas().consecutivo();
    conn().Cerrar();

    std::vector<std::unique_ptr<QProcess>> estaciones;
    for (int i = 0; i < kEstaciones; ++i) {
        auto p = std::make_unique<QProcess>();
        QProcessEnvironment entorno = QProcessEnvironment::systemEnvironment();
        entorno.insert(kDestino, bd().destino());
        entorno.insert(kTomas, QString::number(kTomasPorEstacion));
        p->setProcessEnvironment(entorno);
        p->start(QCoreApplication::applicationFilePath(), {"--gtest_filter=EstacionQueTomaConsecutivos.*"});
        estaciones.push_back(std::move(p));
    }
    QSet<int> numeros;
    int tomados = 0;
    for (auto& p : estaciones) {
        ASSERT_TRUE(p->waitForFinished(120000));
        for (const QByteArray& linea : p->readAllStandardOutput().split('\n')) {
            EXPECT_FALSE(linea.startsWith("FALLO")) << linea.constData();
            if (linea.startsWith("NUMERO ")) {
                numeros.insert(linea.mid(7).toInt());
                ++tomados;
            }
        }
    }
    EXPECT_EQ(tomados, kEstaciones * kTomasPorEstacion);
    EXPECT_EQ(numeros.size(), tomados); // no number twice
    for (int n = inicial + 1; n <= inicial + kEstaciones * kTomasPorEstacion; ++n)
        EXPECT_TRUE(numeros.contains(n)) << n;
}

INSTANCIAR_POR_MOTOR(ConsecutivosEstaciones);

} // namespace
