/*
 * Checks how DAO_Accesos stores and reads the function grants of a profile, and what they give to
 * a user who logs in with that profile. A test writes its starting grants with otorgar or a direct
 * insert, calls the DAO and reads the outcome back through the DAO. What the DAO reports lands in
 * the fixture's mensajes, so the stored data and the report are checked together. The login tests
 * carry on through Dao_Pw and question the resulting UsuarioActual.
 */
#include "PruebaUsuarios.h"

#include "users/DAO_Accesos.h"
#include "users/Dao_Pw.h"

namespace
{

class Accesos : public PruebaUsuarios
{
protected:
    void SetUp() override
    {
        // The base fixture goes first, then the initial grants are taken away: the tests compare
        // complete lists of grants, which any leftover would spoil.
        PruebaUsuarios::SetUp();
        sinDerechosIniciales();
    }

    DAO_Accesos dao;

    int idDe(const QString& funcion)
    {
        return conn().Query("SELECT ID FROM FUNCIONES WHERE FUNCION = ?", {funcion}).Fields(0).toInt();
    }
    // A catalogue function written directly.
    void funcionCatalogo(int id, const QString& entidad, const QString& funcion, bool activa)
    {
        conn().comando("INSERT INTO FUNCIONES (ID, ENTIDAD, FUNCION, Activa) VALUES (?, ?, ?, ?)",
                       {id, entidad, funcion, activa ? 1 : 0});
    }
    // Fills only the profile and the function id, which is all a test needs to hand registrar a
    // ticked function.
    clsFuncion tilde(const QString& acceso, const QString& funcion)
    {
        clsFuncion f;
        f.acceso = acceso;
        f.id = idDe(funcion);
        return f;
    }
    // Keeps the order of getListaFunciones, entity and then name, so the expected lists do not
    // depend on the order in which the grants were written.
    QStringList concedidas(const QString& acceso)
    {
        QStringList r;
        for (const clsFuncion& f : dao.getListaFunciones(acceso))
            if (f.Habilitado)
                r << f.Funcion;
        return r;
    }
    // Makes every insert of a grant for the function id 999 fail, as a broken disk or a lost
    // connection would half-way through a save.
    void fallarGrant999()
    {
        if (conn().motor() == MotorBD::SQLite) {
            conn().comando(
                "CREATE TRIGGER falla BEFORE INSERT ON \"Acceso-Funcion\" WHEN NEW.IDFUNCION = 999 "
                "BEGIN SELECT RAISE(ABORT, 'disco lleno'); END");
        } else {
            // PostgreSQL takes the trigger body from a function, which has to exist before the
            // trigger names it. RETURN NEW lets the rows of other functions through; a BEFORE
            // trigger that returned null would silently drop them.
            conn().comando(
                "CREATE FUNCTION falla() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN "
                "IF NEW.IDFUNCION = 999 THEN RAISE EXCEPTION 'disco lleno'; END IF; RETURN NEW; END $$");
            conn().comando("CREATE TRIGGER falla BEFORE INSERT ON \"Acceso-Funcion\" FOR EACH ROW "
                           "EXECUTE FUNCTION falla()");
        }
    }
};

TEST_P(Accesos, GrantsAreReplacedAsAWhole)
{
    otorgar("CAJERO", "Cierre");
    otorgar("CAJERO", "Reversar Facturas");
    otorgar("MESERO", "Cerrar Cuentas");
    // The new list drops "Reversar Facturas", repeats "Cierre" and adds one function. The profile
    // argument is in lower case and must still replace CAJERO's grants, leaving MESERO's alone.
    EXPECT_TRUE(
        dao.registrar({tilde("CAJERO", "Consultar Saldo Caja"), tilde("CAJERO", "Cierre")}, "cajero"));
    EXPECT_EQ(concedidas("CAJERO"), QStringList({"Cierre", "Consultar Saldo Caja"}));
    EXPECT_EQ(concedidas("MESERO"), QStringList({"Cerrar Cuentas"}));

    // An empty list is a valid save: it takes every grant away and reports nothing.
    EXPECT_TRUE(dao.registrar({}, "CAJERO"));
    EXPECT_TRUE(concedidas("CAJERO").isEmpty());
    EXPECT_FALSE(dao.tieneFunciones("CAJERO"));
    EXPECT_TRUE(mensajes.mensajes.isEmpty());
}

TEST_P(Accesos, AFailedSaveLeavesTheOldGrants)
{
    otorgar("CAJERO", "Cierre");
    otorgar("CAJERO", "Reversar Facturas");
    fallarGrant999();
    clsFuncion rota;
    rota.acceso = "CAJERO";
    rota.id = 999;
    // The failing id sits between two valid ones, so the save breaks after work has begun. Neither
    // the removal of the old grants nor a new one may survive.
    EXPECT_FALSE(dao.registrar({tilde("CAJERO", "Consultar Saldo Caja"), rota, tilde("CAJERO", "Cortesias")},
                               "CAJERO"));
    EXPECT_EQ(concedidas("CAJERO"), QStringList({"Cierre", "Reversar Facturas"}));
    // ASSERT, because the lines below index the first message.
    ASSERT_EQ(mensajes.mensajes.size(), 1);
    EXPECT_TRUE(mensajes.mensajes[0].texto.startsWith("Error "));
    EXPECT_TRUE(mensajes.mensajes[0].texto.contains("disco lleno"));
    EXPECT_TRUE(
        mensajes.mensajes[0].texto.endsWith(") en procedimiento registrar de Módulo de clase DAO_Accesos"));
    // The connection is usable afterwards, outside any transaction.
    EXPECT_EQ(conn().nivelTransaccion(), 0);
    // The trigger is still in place but only rejects id 999, so this save shows that the
    // connection has recovered from the failure.
    EXPECT_TRUE(dao.registrar({tilde("CAJERO", "Cortesias")}, "CAJERO"));
    EXPECT_EQ(concedidas("CAJERO"), QStringList({"Cortesias"}));
}

TEST_P(Accesos, ProfilesAreStoredInUpperCaseOnce)
{
    const int antes = dao.getAccesos().size();
    EXPECT_TRUE(dao.getAccesos().contains("MAESTRO"));
    dao.crearAcceso("barra");
    dao.crearAcceso("Barra");
    dao.crearAcceso("   ");
    const QStringList despues = dao.getAccesos();
    // Three calls add one profile: "Barra" is the same as "barra" once in upper case, and the
    // blank name creates nothing. Just one of those two refusals gives a warning.
    EXPECT_EQ(despues.size(), antes + 1);
    EXPECT_TRUE(despues.contains("BARRA"));
    ASSERT_EQ(mensajes.mensajes.size(), 1);
    EXPECT_EQ(mensajes.mensajes[0].tipo, "advertencia");

    // A grant written in another letter case belongs to the profile.
    otorgar("Barra", "Cierre");
    EXPECT_EQ(concedidas("BARRA"), QStringList({"Cierre"}));
    EXPECT_TRUE(dao.getListaEntidades("barra").Item("Caja"));
}

TEST_P(Accesos, FunctionsComeByEntityAndNameWithTheirGrant)
{
    otorgar("CAJERO", "Cierre");
    const ColeccionClave<clsFuncion> funciones = dao.getListaFunciones("CAJERO");
    ASSERT_EQ(funciones.Count(), filas("SELECT COUNT(*) FROM FUNCIONES WHERE Activa = 1"));
    // The collection counts from 1, so i = 2 compares items 1 and 2. A pair passes when the entity
    // advances, or when it is the same and the name strictly advances, ignoring letter case.
    for (int i = 2; i <= funciones.Count(); ++i) {
        const clsFuncion& a = funciones.Item(i - 1);
        const clsFuncion& b = funciones.Item(i);
        const int e = QString::compare(a.entidad, b.entidad, Qt::CaseInsensitive);
        EXPECT_TRUE(e < 0 || (e == 0 && QString::compare(a.Funcion, b.Funcion, Qt::CaseInsensitive) < 0))
            << a.Funcion.toStdString() << " / " << b.Funcion.toStdString();
    }
    // The key is found whatever its letter case: "CIERRE" gives the function stored as "Cierre".
    const clsFuncion& cierre = funciones.Item("CIERRE");
    EXPECT_TRUE(cierre.Habilitado);
    EXPECT_EQ(cierre.entidad, "Caja");
    EXPECT_EQ(cierre.acceso, "CAJERO");
    EXPECT_EQ(cierre.id, idDe("Cierre"));

    // An empty profile name: everything, nothing granted.
    const ColeccionClave<clsFuncion> vacia = dao.getListaFunciones("");
    EXPECT_EQ(vacia.Count(), funciones.Count());
    for (const clsFuncion& f : vacia)
        EXPECT_FALSE(f.Habilitado);
    for (bool e : dao.getListaEntidades(""))
        EXPECT_FALSE(e);
}

TEST_P(Accesos, InactiveFunctionsAndUngrantedEntitiesGrantNothing)
{
    funcionCatalogo(900, "Bar", "Servir Cocteles", false);
    funcionCatalogo(901, "Bar", "Cerrar Bar", true);
    funcionCatalogo(902, "Terraza", "Abrir Terraza", true);
    // SOLOBAR's single grant is for function 900, which is inactive. CAJERO's grant below is what
    // makes the entity Caja appear in the list for other profiles.
    otorgar("SOLOBAR", "Servir Cocteles");
    otorgar("CAJERO", "Cierre");

    const ColeccionClave<clsFuncion> funciones = dao.getListaFunciones("SOLOBAR");
    EXPECT_FALSE(funciones.contiene("Servir Cocteles"));
    EXPECT_FALSE(funciones.Item("Cerrar Bar").Habilitado);

    // Only an inactive grant: the profile has grants but no column in the crosstab.
    EXPECT_TRUE(dao.tieneFunciones("SOLOBAR"));
    const ColeccionClave<bool> entidades = dao.getListaEntidades("SOLOBAR");
    EXPECT_FALSE(entidades.contiene("Bar"));     // its only grant is inactive
    EXPECT_FALSE(entidades.contiene("Terraza")); // nobody is granted anything of it
    EXPECT_TRUE(entidades.contiene("Caja"));     // granted to other profiles
    for (bool e : entidades)
        EXPECT_FALSE(e);

    usuario(501, 101, "ANA", "9397", "SOLOBAR");
    // The login key is the employee code followed directly by the password: 101 and 9397 give
    // "1019397".
    UsuarioActual = Dao_Pw().getUsuarioClave("1019397");
    ASSERT_EQ(UsuarioActual.nombre(), "ANA");
    EXPECT_FALSE(UsuarioActual.FuncionActiva("Servir Cocteles"));
    EXPECT_FALSE(UsuarioActual.EntidadActiva("Bar"));
    EXPECT_FALSE(UsuarioActual.EntidadActiva("Terraza"));
}

TEST_P(Accesos, ARepeatedFunctionNameDoesNotStopTheLogin)
{
    // "CIERRE" differs from the catalogue's "Cierre" only in letter case, and "caja" from "Caja"
    // likewise, so they collide wherever names are compared without case.
    funcionCatalogo(900, "Zeta", "CIERRE", true);
    funcionCatalogo(901, "caja", "Contar Monedas", true);
    // Granted by id, because the name alone would not tell the two functions apart.
    conn().comando("INSERT INTO \"Acceso-Funcion\" (ACCESO, IDFUNCION) VALUES ('CAJERO', 900)");
    conn().comando("INSERT INTO \"Acceso-Funcion\" (ACCESO, IDFUNCION) VALUES ('CAJERO', 901)");
    usuario(501, 101, "ANA", "9397", "CAJERO");
    UsuarioActual = Dao_Pw().getUsuarioClave("1019397");
    ASSERT_EQ(UsuarioActual.nombre(), "ANA");
    // The test grants only 900 and 901, yet "Cierre" is active through 900, Caja through the
    // "caja" of 901, and Zeta through 900.
    EXPECT_TRUE(UsuarioActual.FuncionActiva("Cierre"));
    EXPECT_TRUE(UsuarioActual.EntidadActiva("Caja"));
    EXPECT_TRUE(UsuarioActual.EntidadActiva("Zeta"));
}

// Runs every test above once for each database engine, so an expectation has to hold on all of
// them.
INSTANCIAR_POR_MOTOR(Accesos);

} // namespace
