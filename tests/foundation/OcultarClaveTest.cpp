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
        // Blanks before the "@", after the colon and inside the password, when a scheme starts the address.
        {"Falla \"postgresql://ana:Secreta @caja/brivanta\".", "Falla \"postgresql://ana@caja/brivanta\"."},
        {"postgresql://ana: Secreta@caja/brivanta", "postgresql://ana@caja/brivanta"},
        {"Error: postgres://ana:Mi Se@creta@caja:5432/brivanta no abre", "Error: postgres://ana@caja:5432/brivanta no abre"},
        {"ana:Secreta @caja", "ana@caja"},
        // The "@" forgotten: all of the word after the user's colon goes.
        {"Falla postgresql://ana:Secreta127.0.0.1:5432/brivanta hoy", "Falla postgresql://ana hoy"},
        {"postgresql:/ana: Secreta127.0.0.1/brivanta", "postgresql:/ana"},
        // The password named in a query or in key=value pairs, quoted or not, with blanks.
        {"postgresql://ana@caja/brivanta?password=Secreta", "postgresql://ana@caja/brivanta"},
        {"postgresql://ana@caja/b?sslmode=disable&password=Mi Secreta", "postgresql://ana@caja/b?sslmode=disable"},
        {"postgresql://ana@caja/b?password=Secreta&schema=x", "postgresql://ana@caja/b?schema=x"},
        {"host=caja user=ana password=Secreta dbname=b", "host=caja user=ana dbname=b"},
        {"host=caja password = 'Mi \\'Secreta' user=ana", "host=caja user=ana"},
        {"PGPASSWORD=Secreta psql", " psql"},
        // The user postgres, whose password starts with "/", after a scheme or alone.
        {"postgresql://postgres:/Secreta@caja/brivanta", "postgresql://postgres@caja/brivanta"},
        {"postgres:/Secreta@caja/brivanta", "postgres@caja/brivanta"},
        // Nothing shaped like a password.
        {"postgresql://ana@caja:5432/brivanta", "postgresql://ana@caja:5432/brivanta"},
        {"Escriba a soporte@brivanta.co a las 10:30", "Escriba a soporte@brivanta.co a las 10:30"},
        {"C:\\datos\\copia@2024.db", "C:\\datos\\copia@2024.db"},
        {"postgresql://caja:5432/brivanta no responde; escriba a soporte@brivanta.co",
         "postgresql://caja:5432/brivanta no responde; escriba a soporte@brivanta.co"},
        {"postgresql://[::1]:5432/brivanta", "postgresql://[::1]:5432/brivanta"},
        {"WHERE Fecha >= @DESDE AND nombre LIKE UPPER(@Item)", "WHERE Fecha >= @DESDE AND nombre LIKE UPPER(@Item)"},
        {"Correo: ana@brivanta.co", "Correo: ana@brivanta.co"},
    };
    for (const auto& c : casos) {
        EXPECT_EQ(OcultarClave::enTexto(QString::fromUtf8(c.texto)), QString::fromUtf8(c.visible)) << c.texto;
        // A text masked once and shown again through another path loses nothing more.
        EXPECT_EQ(OcultarClave::enTexto(QString::fromUtf8(c.visible)), QString::fromUtf8(c.visible)) << c.visible;
    }
}

// A destination is quoted rebuilt from its parts without the password, or not at all when the
// password's end cannot be told; one that reads as a server's address in any form is told apart
// from a file's path.
TEST(OcultarClave, ADestinationIsQuotedWithoutItsPasswordOrNotAtAll)
{
    const struct {
        const char* destino;
        const char* visible; // "" when not quoted
        bool direccion;
    } casos[] = {
        {"postgresql://ana:Mi Clave@caja:5432/brivanta", "postgresql://ana@caja:5432/brivanta", true},
        {" postgres://ana:Se@cr/e:ta @caja/brivanta?password=x&schema=s ", "postgres://ana@caja/brivanta?schema=s", true},
        {"postgresql://ana@caja/brivanta?password=Mi&Clave", "postgresql://ana@caja/brivanta", true},
        {"postgresql:///brivanta", "postgresql:///brivanta", true},
        {"postgresql://[::1]:5432/brivanta", "postgresql://[::1]:5432/brivanta", true},
        // Without "@": a colon that is no port's may start a password.
        {"postgresql://ana:Clave127.0.0.1:5432/brivanta", "", true},
        {"postgresql://ana:Mi Clave127.0.0.1/brivanta", "", true},
        {"postgresql:/ana:Clave127.0.0.1/brivanta", "", true},
        {"ana:Clave127.0.0.1:5432/brivanta", "", true},
        // Key=value pairs: rebuilt without the password, or not quoted when a quote never closes.
        {"host=caja port=5432 user=ana password='Mi Clave' dbname=b", "host=caja port=5432 user=ana dbname=b", true},
        {"host=caja password='Mi Clave", "", true},
        // Mistyped schemes, none at all, and the user postgres with a password starting with "/".
        {"postgresql:/ana:Mi Clave@caja/brivanta", "postgresql:/ana@caja/brivanta", true},
        {"ana:Mi Clave@caja/brivanta", "ana@caja/brivanta", true},
        {"postgres:/Mi Clave@caja/brivanta", "postgres@caja/brivanta", true},
        {"PostgreSQL:ana:Clave@caja/brivanta", "PostgreSQL@caja/brivanta", true},
        // Files.
        {"/datos/Brivanta.db", "/datos/Brivanta.db", false},
        {"D:/datos/caja.db", "D:/datos/caja.db", false},
        {"C:\\datos\\copia@2024.db", "C:\\datos\\copia@2024.db", false},
        {"postgres/caja.db", "postgres/caja.db", false},
    };
    for (const auto& c : casos) {
        const QString destino = QString::fromUtf8(c.destino);
        EXPECT_EQ(OcultarClave::direccion(destino), QString::fromUtf8(c.visible)) << c.destino;
        EXPECT_EQ(OcultarClave::pareceDireccion(destino), c.direccion) << c.destino;
    }
}

} // namespace
