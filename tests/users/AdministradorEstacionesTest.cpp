#include "PruebaUsuarios.h"

#include "foundation/db/EsquemaBD.h"
#include "support/ProcesoEstacion.h"
#include "users/Dao_Pw.h"
#include "users/GuardaAdministrador.h"

#include <memory>

// Two stations demote one administrator each at the same moment, with two administrators left:
// the second one waits for the first and is refused, so the business keeps one.
namespace
{

const char* const kDestino = "BRIVANTA_ESTACION_USUARIOS";

using ProcesoEstacion::responder;

void ejecutar(const QStringList& orden)
{
    const QString verbo = orden.value(0);
    try {
        if (verbo == QLatin1String("pausa")) {
            // Once: after the change is written, before the administrators are counted again.
            GuardaAdministrador::puntoDePrueba = [hecha = std::make_shared<bool>(false)] {
                if (*hecha)
                    return;
                *hecha = true;
                responder(QStringLiteral("EN PAUSA"));
                ProcesoEstacion::esperarSigue();
            };
        } else if (verbo == QLatin1String("degradar")) {
            Dao_Pw dao;
            RegistroUsuario r = dao.getPw(orden.value(1).toInt());
            r.acceso = QStringLiteral("MESERO");
            responder(dao.ModificarUsuario(r) ? QStringLiteral("CAMBIADO") : QStringLiteral("SIN CAMBIO"));
        }
    } catch (const UltimoAdministrador&) {
        responder(QStringLiteral("RECHAZADO"));
    } catch (const DatabaseError& x) {
        responder(QStringLiteral("FALLO ") + x.text());
    }
    responder(QStringLiteral("HECHO"));
}

// The station process. Skipped in an ordinary run.
TEST(EstacionDeUsuarios, Atiende)
{
    const QString destino = qEnvironmentVariable(kDestino);
    if (destino.isEmpty())
        GTEST_SKIP();
    RestablecerVariablesGlobales();
    MessageRecorder mensajes;
    auto conexion = EsquemaBD::abrir(destino, false);
    ConexionBD = conexion.get();
    responder(QStringLiteral("LISTA"));
    for (QString orden = ProcesoEstacion::leerOrden(); orden != QLatin1String("fin");
         orden = ProcesoEstacion::leerOrden())
        ejecutar(orden.split(QLatin1Char(' '), Qt::SkipEmptyParts));
    GuardaAdministrador::puntoDePrueba = nullptr;
    ConexionBD = nullptr;
    RestablecerVariablesGlobales();
}

using AdministradorEstaciones = PruebaUsuarios;

TEST_P(AdministradorEstaciones, TwoStationsCannotEachDemoteOneOfTheLastTwo)
{
    usuario(701, 701, "LUZ", "2468", "MAESTRO", "MAESTRO");
    Proceso a(bd().destino(), kDestino, QStringLiteral("EstacionDeUsuarios.*"));
    Proceso b(bd().destino(), kDestino, QStringLiteral("EstacionDeUsuarios.*"));
    a.orden("pausa");
    a.enviar("degradar 3");
    a.esperar("EN PAUSA");
    b.enviar("degradar 701");
    EXPECT_TRUE(b.callada(400)); // B waits behind A's hold on the administrators
    a.enviar("sigue");
    EXPECT_EQ(a.esperar("HECHO"), QStringList{"CAMBIADO"});
    EXPECT_EQ(b.esperar("HECHO"), QStringList{"RECHAZADO"});
    EXPECT_EQ(GuardaAdministrador::administradores(), QStringList{"LUZ"});
}

INSTANCIAR_POR_MOTOR(AdministradorEstaciones);

} // namespace
