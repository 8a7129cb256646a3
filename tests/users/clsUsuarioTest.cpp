/*
 * Checks the keyed collection that holds rights, and how clsUsuario answers questions about them,
 * purely in memory. The rights tests turn on one rule: FuncionActiva and EntidadActiva consult the
 * global UsuarioActual, whichever object they are called on. Tests that assign that global
 * therefore use the fixture that blanks it afterwards.
 */
#include "users/clsUsuario.h"
#include "users/ColeccionClave.h"

#include <gtest/gtest.h>

namespace
{

// Builds one granted and one refused right of each kind. "Reversar Facturas" keeps the default
// Habilitado, which the tests expect to count as refused.
clsUsuario usuarioConDerechos()
{
    ColeccionClave<clsFuncion> funciones;
    clsFuncion cierre;
    cierre.Funcion = "Cierre";
    cierre.Habilitado = true;
    funciones.Add(cierre, cierre.Funcion);
    clsFuncion reversar;
    reversar.Funcion = "Reversar Facturas";
    funciones.Add(reversar, reversar.Funcion);
    ColeccionClave<bool> entidades;
    entidades.Add(true, "Caja");
    entidades.Add(false, "Comandas");
    clsUsuario u;
    u.setNombre("ANA");
    u.acceso().setFunciones(funciones);
    u.acceso().setEntidades(entidades);
    return u;
}

struct UsuarioActualLimpio : ::testing::Test {
    // Without this reset, a user left logged in would change the answers in later tests.
    void TearDown() override { UsuarioActual = clsUsuario(); }
};

TEST(ColeccionClave, KeepsOrderIgnoresCaseAndRefusesRepeatsAndMissingKeys)
{
    ColeccionClave<int> c;
    c.Add(10, "Caja");
    c.Add(20, "Comandas");
    EXPECT_EQ(c.Count(), 2);
    EXPECT_EQ(c.Item(1), 10);
    EXPECT_EQ(c.Item(2), 20);
    EXPECT_EQ(c.Clave(2), "Comandas");
    EXPECT_EQ(c.Item("CAJA"), 10);
    EXPECT_EQ(c.Item("comandas"), 20);
    // Keys differing only in case collide, so "caja" is refused and the count stays at 2.
    EXPECT_THROW(c.Add(30, "caja"), std::out_of_range);
    EXPECT_THROW(c.Item("Saldos"), std::out_of_range);
    // Positions run from 1 to Count(), so with two elements 0 and 3 are the nearest invalid ones.
    for (int fuera : {0, 3})
        EXPECT_THROW(c.Item(fuera), std::out_of_range);
    // For a missing key buscar returns null where Item throws.
    EXPECT_EQ(c.buscar("Saldos"), nullptr);
    EXPECT_EQ(c.Count(), 2);
}

TEST(clsUsuario, NameTrimmedBothWaysDocumentTrimmedOnReading)
{
    clsUsuario u;
    EXPECT_TRUE(u.nombre().isEmpty());
    EXPECT_EQ(u.id(), 0);
    EXPECT_TRUE(u.Imagen().isNull());
    u.setNombre("  ANA PEREZ  ");
    EXPECT_EQ(u.nombre(), "ANA PEREZ");
    u.setDocumento("  123  ");
    EXPECT_EQ(u.Documento(), "123");
}

TEST_F(UsuarioActualLimpio, RightsAlwaysAnswerForTheCurrentUser)
{
    const clsUsuario otro = usuarioConDerechos();
    // Nobody logged in: nothing is granted, even asked on a user that holds rights of its own.
    for (const clsUsuario* u : {static_cast<const clsUsuario*>(&UsuarioActual), &otro}) {
        EXPECT_FALSE(u->FuncionActiva("Cierre"));
        EXPECT_FALSE(u->EntidadActiva("Caja"));
    }
    EXPECT_TRUE(UsuarioActual.nombre().isEmpty());

    UsuarioActual = usuarioConDerechos();
    // Holds no rights itself, so each true below can only come from UsuarioActual.
    const clsUsuario vacio;
    struct Caso {
        const char* nombre;
        bool funcion;
        bool entidad;
    };
    // Functions and entities are separate sets: "Cierre" is no entity and "Caja" no function.
    // Disabled, unknown and empty names answer false instead of throwing.
    for (const Caso& c :
         {Caso{"Cierre", true, false}, Caso{"cierre", true, false}, Caso{"CIERRE", true, false},
          Caso{"Reversar Facturas", false, false}, Caso{"No Existe", false, false}, Caso{"Caja", false, true},
          Caso{"caja", false, true}, Caso{"Comandas", false, false}, Caso{"", false, false}}) {
        EXPECT_EQ(vacio.FuncionActiva(c.nombre), c.funcion) << c.nombre;
        EXPECT_EQ(vacio.EntidadActiva(c.nombre), c.entidad) << c.nombre;
    }

    // Logging out takes effect at once, even for otro, which still carries its own grants.
    UsuarioActual = clsUsuario();
    EXPECT_FALSE(otro.FuncionActiva("Cierre"));
    EXPECT_FALSE(otro.EntidadActiva("Caja"));
}

} // namespace
