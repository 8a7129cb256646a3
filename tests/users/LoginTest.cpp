/*
 * Runs the login and user lookups of Dao_Pw against a database that the fixture fills with a few
 * users, each chosen for one edge case of the key. A key is the employee code followed directly by
 * the password, so 1019397 means code 101 with password 9397. Some tests store the resulting
 * clsUsuario in the shared UsuarioActual and then ask it for rights, while others check the
 * returned records directly. The remaining tests cover quotes in names, the fallback picture and
 * the catalogue of entities and functions held by the administrator.
 */
#include "PruebaUsuarios.h"

#include "foundation/base/Utilidades.h"
#include "users/DAO_Accesos.h"
#include "users/Dao_Pw.h"

#include <QTemporaryDir>

namespace
{

class Login : public PruebaUsuarios
{
protected:
    void SetUp() override
    {
        // The base fixture must be ready before users and grants are added on top of it.
        PruebaUsuarios::SetUp();
        sinDerechosIniciales();
        // The first number is the id and the second the employee code: 501 is reached with keys
        // that start with 101. Users 501, 502, 505 and 506 share the password 9397, so only the
        // code can tell them apart.
        usuario(501, 101, "ANA PEREZ", "9397", "CAJERO", "CAJERO");
        usuario(502, 102, "BETO", "9397");
        usuario(503, 103, "CARLA", "abc");
        // A password with letters, stored in lower case so that the key 103ABC can show that case
        // does not matter.
        usuario(504, 104, "DIANA", QVariant());
        // A null password, as opposed to the empty one of 507. The two lookups treat null
        // differently: getUsuarioClave accepts the bare code 104, getUsuarioCodigoClave does not.
        usuario(505, 105, "CLIENTE UNO", "9397", "CLIENTE", "CLIENTE");
        // Has a correct code and password, so a refusal of 1059397 can only come from being a
        // customer.
        usuario(506, 1000, "EVA", "9397");
        // A four-digit code, which shows that the key cannot be cut at a fixed third character:
        // 10009397 is 1000 plus 9397.
        usuario(507, 106, "O'BRIEN", "");
        otorgar("CAJERO", "Cierre");
    }
    Dao_Pw dao;
};

TEST_P(Login, KeyFillsTheUserAndItsRightsUntilLogout)
{
    UsuarioActual = dao.getUsuarioClave("1019397");
    EXPECT_EQ(UsuarioActual.nombre(), "ANA PEREZ");
    // The expected nick is the first four characters of the name, so the space after ANA stays in
    // it.
    EXPECT_EQ(UsuarioActual.nick(), "ANA ");
    EXPECT_EQ(UsuarioActual.id(), 501);
    EXPECT_EQ(UsuarioActual.labor(), "CAJERO");
    EXPECT_EQ(UsuarioActual.Documento(), "D501");
    // The lookup fills the code (the start of the key) and leaves password, address and telephone.
    EXPECT_EQ(UsuarioActual.IdEmpleado(), 101);
    EXPECT_TRUE(UsuarioActual.pw().isEmpty());
    EXPECT_TRUE(UsuarioActual.Telefono().isEmpty());

    // The grant was made as "Cierre", so asking in lower case shows that the name is matched
    // without regard to case.
    EXPECT_TRUE(UsuarioActual.FuncionActiva("cierre"));
    EXPECT_FALSE(UsuarioActual.FuncionActiva("Reversar Facturas")); // in the catalogue, not granted
    EXPECT_FALSE(UsuarioActual.FuncionActiva("Funcion Inventada"));
    EXPECT_TRUE(UsuarioActual.EntidadActiva("Caja"));
    EXPECT_FALSE(UsuarioActual.EntidadActiva("Comandas")); // granted to MAESTRO only
    EXPECT_FALSE(UsuarioActual.EntidadActiva("Entidad Inventada"));
    // Every active function has an entry, granted or not.
    EXPECT_EQ(UsuarioActual.acceso().Funciones().Count(),
              filas("SELECT COUNT(*) FROM FUNCIONES WHERE Activa = 1"));
    EXPECT_FALSE(UsuarioActual.acceso().Funciones().Item("Reversar Facturas").Habilitado);

    // Assigning a default-constructed user is the logout: name, functions and entities must all go
    // with it.
    UsuarioActual = clsUsuario();
    EXPECT_TRUE(UsuarioActual.nombre().isEmpty());
    EXPECT_FALSE(UsuarioActual.FuncionActiva("Cierre"));
    EXPECT_FALSE(UsuarioActual.EntidadActiva("Caja"));
}

TEST_P(Login, WhoEachKeyLogsIn)
{
    struct Caso {
        const char* clave;
        // An empty name stands for a key that logs nobody in.
        const char* nombre;
    };
    for (const Caso& c : {Caso{"1029397", "BETO"}, // same password as 101: the code decides
                          Caso{"1019397", "ANA PEREZ"}, Caso{"103ABC", "CARLA"}, // letter case ignored
                          Caso{"104", "DIANA"}, // no password: the code alone
                          Caso{"10009397", "EVA"}, Caso{"0011234", "ADMINISTRADOR"},
                          Caso{"1059397", ""}, // a delivery customer never logs in
                          Caso{"11234", ""},   // the administrator's code has three digits
                          Caso{"1019398", ""}, Caso{"101' OR '1'='1", ""}, Caso{"' OR ''='", ""},
                          Caso{"106'", ""}, Caso{"", ""}}) {
        const clsUsuario u = dao.getUsuarioClave(c.clave);
        EXPECT_EQ(u.nombre(), QString(c.nombre)) << c.clave;
    }
    // The empty password of 507 adds nothing to the key, so the bare code is the whole key.
    EXPECT_EQ(dao.getUsuarioClave("106").nombre(), "O'BRIEN");
}

TEST_P(Login, ApprovalKeySplitsCodeAndPassword)
{
    // Unlike getUsuarioClave, this lookup returns a plain record that includes the password,
    // address and telephone, but leaves idTercero at 0 and Documento empty.
    const RegistroUsuario ana = dao.getUsuarioCodigoClave("1019397");
    EXPECT_EQ(ana.IdEmpleado, 101);
    EXPECT_EQ(ana.nombre, "ANA PEREZ");
    EXPECT_EQ(ana.pw, "9397");
    EXPECT_EQ(ana.labor, "CAJERO");
    EXPECT_EQ(ana.acceso, "CAJERO");
    EXPECT_EQ(ana.lugar, "COLOMBIA");
    EXPECT_EQ(ana.Fecha, "2026-01-01");
    EXPECT_EQ(ana.Telefono, "300");
    EXPECT_EQ(ana.Direccion, "CALLE 1");
    EXPECT_EQ(ana.idTercero, 0);
    EXPECT_TRUE(ana.Documento.isEmpty());

    struct Caso {
        const char* clave;
        const char* nombre;
    };
    for (const Caso& c :
         {Caso{"103ABC", "CARLA"}, Caso{"106", "O'BRIEN"}, // empty password matches a bare code
          Caso{"104", ""},                                 // a missing password never matches
          Caso{"1059397", ""}, Caso{"abc9397", ""}, Caso{"10", ""}, Caso{"", ""}, Caso{"101' OR '1'='1", ""},
          Caso{"1019397' OR '1'='1", ""}}) {
        EXPECT_EQ(dao.getUsuarioCodigoClave(c.clave).nombre, QString(c.nombre)) << c.clave;
    }
}

TEST_P(Login, NamesWithQuotesNeitherFailNorWiden)
{
    // The name is found although it is stored in upper case. An idTercero of 0 means that no user
    // matched.
    EXPECT_EQ(dao.getPwNombre("o'brien").idTercero, 507);
    EXPECT_EQ(dao.getPwNombre("x' OR '1'='1").idTercero, 0);
    EXPECT_EQ(dao.ListaUsuarios("'", "").size(), 1);
    EXPECT_EQ(dao.ListaUsuarios("'", "").first().nombre, "O'BRIEN");
    // Without a match the list still holds one record with id 0, so calling first() is valid here.
    EXPECT_EQ(dao.ListaUsuarios("' OR '1'='1", "").first().idTercero, 0);
    // The list of names begins with an empty entry, ahead of the matches.
    EXPECT_EQ(dao.ListaTerceros("'", ""), QStringList({"", "O'BRIEN"}));
    Recordset filtro = dao.UsuariosFiltro("'");
    EXPECT_EQ(filtro.RecordCount(), 1);
    // None of the lookups above may have reported a message, so an empty result cannot hide a
    // failed query.
    EXPECT_TRUE(mensajes.mensajes.isEmpty());
}

TEST_P(Login, UserWithoutGrantsGetsEveryFunctionUngranted)
{
    usuario(508, 107, "NADIA", "5555", "NEGADO", "MESERO");
    UsuarioActual = dao.getUsuarioClave("1075555");
    ASSERT_EQ(UsuarioActual.nombre(), "NADIA");
    const auto& funciones = UsuarioActual.acceso().Funciones();
    EXPECT_EQ(funciones.Count(), filas("SELECT COUNT(*) FROM FUNCIONES WHERE Activa = 1"));
    for (const clsFuncion& f : funciones)
        EXPECT_FALSE(f.Habilitado) << f.Funcion.toStdString();
    // Without this check the loop below would pass on an empty collection.
    EXPECT_GT(UsuarioActual.acceso().Entidades().Count(), 0);
    for (bool e : UsuarioActual.acceso().Entidades())
        EXPECT_FALSE(e);
}

TEST_P(Login, PhotoOrTheDefaultPicture)
{
    QTemporaryDir programa;
    // qgetenv returns a null array when the variable is unset and an empty one when it is set to
    // nothing. The isNull test at the end relies on that difference to restore the environment
    // exactly.
    const QByteArray anterior = qgetenv("BRIVANTA_HOME");
    qputenv("BRIVANTA_HOME", programa.path().toUtf8());
    // QImage::save does not create folders, so the path has to exist first.
    QDir(programa.path()).mkpath("imagenes/imgt0");
    // The default picture is 4x4 and the photo 7x5, so the size alone tells which one came back.
    // JPEG compression may change pixels but not dimensions.
    QImage porDefecto(4, 4, QImage::Format_RGB32);
    porDefecto.fill(Qt::blue);
    ASSERT_TRUE(porDefecto.save(programa.path() + "/imagenes/imgt0/1.jpg"));

    EXPECT_EQ(dao.getUsuarioClave("1019397").Imagen().size(), QSize(4, 4));

    // No password is set here, yet the key 1109397 must find this user, so the test also depends
    // on the record or the DAO supplying 9397.
    RegistroUsuario nuevo;
    nuevo.IdEmpleado = 110;
    nuevo.nombre = "foto";
    nuevo.acceso = nuevo.labor = "MESERO";
    QImage foto(7, 5, QImage::Format_RGB32);
    foto.fill(Qt::red);
    dao.RegistrarUsuario(nuevo, &foto);
    EXPECT_EQ(dao.getUsuarioClave("1109397").Imagen().size(), QSize(7, 5));
    // The id is read from the same record after registration, so RegistrarUsuario has to write the
    // new id back into it.
    EXPECT_EQ(dao.getPw(nuevo.idTercero).Imagen.size(), QSize(7, 5));
    QImage leida;
    dao.getImagenUsuario("FOTO", leida);
    EXPECT_EQ(leida.size(), QSize(7, 5));
    // leida still holds the 7x5 photo, so a 4x4 result proves that an unknown name overwrites it
    // with the default picture.
    dao.getImagenUsuario("NADIE", leida);
    EXPECT_EQ(leida.size(), QSize(4, 4));

    if (anterior.isNull())
        qunsetenv("BRIVANTA_HOME");
    else
        qputenv("BRIVANTA_HOME", anterior);
}

// Every entity and function name that the program's screens and menus ask for must be in the
// catalogue, active, under the entity its screens belong to, and granted to the administrator.
TEST_P(Login, AdministratorHoldsTheWholeCatalogue)
{
    // This user is not added in SetUp and must already be in the database. The leading zeros
    // belong to the code: 001 plus 1234.
    UsuarioActual = dao.getUsuarioClave("0011234");
    ASSERT_EQ(UsuarioActual.nombre(), "ADMINISTRADOR");
    EXPECT_EQ(UsuarioActual.id(), 3);
    EXPECT_EQ(UsuarioActual.labor(), "MAESTRO");

    // An entity with an empty list has only its own activation checked. A function added to the
    // catalogue but not listed here is still covered by the last loop, which requires it to be
    // granted.
    const QList<std::pair<QString, QStringList>> catalogo{
        {"Asistencia", {"Consultar Asistencia"}},
        {"Caja",
         {"Cierre", "Consultar Saldo Caja", "Consultar Valor Propinas", "Reversar Facturas",
          "Registrar Cortesias"}},
        {"Clientes", {}},
        {"Comandas",
         {"Cerrar Cuentas", "Eliminar Comandas Despachadas", "Eliminar Comandas No Despachadas",
          "Registrar Descuento", "Trasladar Productos Comandas"}},
        {"Compras y Gastos", {"Eliminar Compras y Gastos", "Modificar Compras y Gastos"}},
        {"Configuracion",
         {"Eliminar Accesos", "Modificar Accesos", "Modificar Configuracion", "Modificar Empleados",
          "Registrar Accesos"}},
        {"Cuentas por Pagar", {"Consultar Cuentas por Pagar", "Registrar Cuentas por Pagar"}},
        {"Domicilios", {}},
        {"Egresos", {"Eliminar Egresos", "Modificar Egresos", "Registrar Egresos"}},
        {"Entrega Efectivo", {"Consultar Entrega Efectivo"}},
        {"Estadisticas",
         {"Cortesias", "Costo de Venta", "Historico de Facturas", "Movimiento Mensual Productos Cantidad",
          "Movimiento Mensual Productos Valor", "Rendimiento Mesero", "Resumen de Ventas",
          "Ventas por medio de Pago"}},
        {"Inventarios",
         {"Consultar Consumo", "Consultar Costos", "Consultar Inconsistencias", "Consultar Kardex",
          "Consultar Movimiento", "Eliminar Traslados", "Trasladar Productos Insumos"}},
        {"Productos", {}},
        {"Proveedores", {"Consultar Cuentas por Pagar Proveedores", "Registrar Proveedores"}},
        {"Recetas", {}},
        {"Saldos",
         {"Consultar Saldo Insumos", "Registrar Saldo Insumos",
          "Registrar Saldo despues de la primera venta"}},
    };
    const auto& funciones = UsuarioActual.acceso().Funciones();
    for (const auto& [entidad, nombres] : catalogo) {
        EXPECT_TRUE(UsuarioActual.EntidadActiva(entidad)) << entidad.toStdString();
        for (const QString& nombre : nombres) {
            EXPECT_TRUE(UsuarioActual.FuncionActiva(nombre)) << nombre.toStdString();
            const clsFuncion* f = funciones.buscar(nombre);
            // Stops the test before the null pointer would be dereferenced on the next line.
            ASSERT_NE(f, nullptr) << nombre.toStdString();
            EXPECT_EQ(f->entidad, entidad) << nombre.toStdString();
        }
    }
    // The administrator's profile is granted every function of the catalogue.
    for (const clsFuncion& f : funciones)
        EXPECT_TRUE(f.Habilitado) << f.Funcion.toStdString();
}

// TEST_P bodies run only once their suite is instantiated with parameters, so the tests above
// depend on this line.
INSTANCIAR_POR_MOTOR(Login);

} // namespace
