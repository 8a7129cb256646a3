#include "foundation/base/OcultarClave.h"

#include <gtest/gtest.h>

namespace
{

// Whatever way an address holding a password was written, and wherever in a text it stands, the
// password goes and the rest stays as written.
TEST(OcultarClave, ThePasswordOfEveryUserAndPasswordShapeGoesAndTheRestStays)
{
    const struct {
        const char* texto;
        const char* visible;
    } casos[] = {
        {"postgresql://ana:Secreta@caja:5432/brivanta", "postgresql://ana@caja:5432/brivanta"},
        {"Base de datos lista: postgres://ana:Secreta@caja/brivanta\n", "Base de datos lista: postgres://ana@caja/brivanta\n"},
        // Mistyped schemes, no scheme at all, and the path a file name made of one.
        {"postgresql:/ana:Secreta@caja:5432/brivanta", "postgresql:/ana@caja:5432/brivanta"},
        {"postgresql//ana:Secreta@caja:5432/brivanta", "postgresql//ana@caja:5432/brivanta"},
        {"PostgreSQL:ana:Secreta@caja/brivanta", "PostgreSQL@caja/brivanta"},
        {"No existe la carpeta \"/opt/caja/postgresql:/ana:Secreta@caja:5432\"",
         "No existe la carpeta \"/opt/caja/postgresql:/ana@caja:5432\""},
        {"acceso (ana:Secreta@caja:5432/brivanta).", "acceso (ana@caja:5432/brivanta)."},
        // A password holding "@", ":" or "/"; one starting with "/" after a user not named as a scheme.
        {"postgresql://ana:Se@cr:e/ta@caja/brivanta", "postgresql://ana@caja/brivanta"},
        {"ana:/Secreta@caja", "ana@caja"},
        // Two addresses on two lines.
        {"a:Uno1@x\nb:Dos2@y", "a@x\nb@y"},
        // Nothing shaped like a password.
        {"postgresql://ana@caja:5432/brivanta", "postgresql://ana@caja:5432/brivanta"},
        {"Escriba a soporte@brivanta.co a las 10:30", "Escriba a soporte@brivanta.co a las 10:30"},
        {"C:\\datos\\copia@2024.db", "C:\\datos\\copia@2024.db"},
    };
    for (const auto& c : casos)
        EXPECT_EQ(OcultarClave::enTexto(QString::fromUtf8(c.texto)), QString::fromUtf8(c.visible)) << c.texto;
}

} // namespace
