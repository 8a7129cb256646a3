#include "app/AplicacionEstacion.h"
#include "foundation/db/DatabaseError.h"
#include "support/MessageRecorder.h"

#include <gtest/gtest.h>

namespace
{

bool falla(const char* texto)
{
    throw DatabaseError(19, QString::fromUtf8(texto));
}

// A database error no screen caught is told and the event counts as not handled; one that comes
// again while it is told (a window failing on every repaint under the message) is not told again.
TEST(AplicacionEstacion, ADatabaseErrorNoScreenCaughtIsToldOnceAndTheProgramRunsOn)
{
    struct Repetida : MessageRecorder {
        void MensajeAdvertencia(const QString& texto, const QString& titulo) override
        {
            MessageRecorder::MensajeAdvertencia(texto, titulo);
            EXPECT_FALSE(AplicacionEstacion::entregar([] { return falla("otra vez"); }));
        }
    } mensajes;
    EXPECT_TRUE(AplicacionEstacion::entregar([] { return true; }));
    EXPECT_FALSE(AplicacionEstacion::entregar([] { return falla("disco lleno"); }));
    EXPECT_FALSE(AplicacionEstacion::entregar([] { return falla("sin conexión"); }));
    ASSERT_EQ(mensajes.mensajes.size(), 2);
    EXPECT_EQ(mensajes.mensajes[0].texto, "No se pudo completar la operación.\ndisco lleno");
    EXPECT_EQ(mensajes.mensajes[1].texto, "No se pudo completar la operación.\nsin conexión");
}

} // namespace

namespace
{

// The windows and timers that fail one after another while the server is away (closing the program
// among them) tell the outage once.
TEST(AplicacionEstacion, ALostServerIsToldOnceWhileTheOutageLasts)
{
    MessageRecorder mensajes;
    for (int i = 0; i < 5; ++i)
        EXPECT_FALSE(AplicacionEstacion::entregar([]() -> bool {
            throw DatabaseError::sinServidor(QStringLiteral("Se perdió la conexión con el servidor"), QString());
        }));
    ASSERT_EQ(mensajes.mensajes.size(), 1);
    EXPECT_EQ(mensajes.mensajes[0].texto, "No se pudo completar la operación.\nSe perdió la conexión con el servidor");
}

} // namespace
