/*
 * Checks the life of a user record through Dao_Pw: free codes, registration, change, deletion,
 * password and the lists. A write touches the user in PW, its party in TERCEROS and the outbox
 * COMUNICACIONES, so most write tests look at more than one of them. Refused writes must leave
 * these tables as they were. Rights come from DAO_Accesos, and GuardaAdministrador tells who still
 * counts as an administrator. The tests share the fixture's connection, its recorded messages and
 * globals such as UsuarioActual and FechaSistema.
 */
#include "PruebaUsuarios.h"

#include "foundation/db/DatabaseError.h"
#include "users/DAO_Accesos.h"
#include "users/Dao_Pw.h"
#include "users/GuardaAdministrador.h"

namespace
{

class AdministracionUsuarios : public PruebaUsuarios
{
protected:
    Dao_Pw dao;

    // Leaves idTercero unset, which makes RegistrarUsuario create a party; a test that wants an
    // existing party sets it afterwards. The odd values are deliberate probes: a padded document,
    // a base with decimals, and a nick cut from the untrimmed name.
    RegistroUsuario nuevo(int codigo, const QString& nombre, const QString& acceso = "MESERO")
    {
        RegistroUsuario r;
        r.IdEmpleado = codigo;
        r.nombre = nombre;
        r.nick = nombre.left(3);
        r.Documento = "  7788  ";
        r.acceso = acceso;
        r.labor = acceso;
        r.Base = 1500.5;
        r.Direccion = "calle 5";
        r.Telefono = "3001234";
        // Registration ignores this password and stores the standard one, so a test can tell the
        // two apart.
        r.pw = "no se usa";
        return r;
    }
    // Outbox rows of a table code: function, then the fields as queued.
    QList<QStringList> cola(int tabla)
    {
        QList<QStringList> filas;
        // Ordering by id gives the rows in the order they were queued.
        for (Recordset rs = conn().Query("SELECT * FROM COMUNICACIONES WHERE Tabla = ? ORDER BY id", {tabla});
             !rs.Eof(); rs.MoveNext()) {
            // Each entry has 17 texts: index 0 is the function, 1 the destination, and 2 to 16 are
            // Campo1 to Campo15.
            QStringList f{rs.texto("Funcion"), rs.texto("Destino")};
            for (int i = 1; i <= 15; ++i)
                f << rs.texto(QString("Campo%1").arg(i));
            filas << f;
        }
        return filas;
    }
    // Both ends are included. The party id is 1000 plus the code, so code 101 becomes party 1101,
    // away from the ids the tests write by hand. One transaction covers the whole range, which can
    // run to hundreds of users.
    void codigos(int desde, int hasta)
    {
        Transaccion t(conn());
        for (int c = desde; c <= hasta; ++c)
            usuario(1000 + c, c, QString("U%1").arg(c), "9397");
        t.commit();
    }
};

TEST_P(AdministracionUsuarios, NextFreeCode)
{
    // The administrator (code 1) and a "*" row are there from the start and do not count.
    usuario(900, 150, "*", "x");
    // The search starts at 101, whatever lower codes exist.
    EXPECT_EQ(dao.NuevoIdempleado(), 101);
    codigos(101, 102);
    codigos(104, 104);
    // With 101, 102 and 104 taken, the gap at 103 is used before any code past the highest.
    EXPECT_EQ(dao.NuevoIdempleado(), 103);
    codigos(103, 103);
    codigos(105, 105);
    // 101 to 105 are now taken without a gap, so the next one up is given.
    EXPECT_EQ(dao.NuevoIdempleado(), 106);
    codigos(106, 999);
    EXPECT_EQ(dao.NuevoIdempleado(), 1000);
    codigos(1200, 1200);
    // With 101 to 999 and 1200 taken the answer is 0, even though 1000 is unused. Zero means that
    // no code is offered, so a caller must not store it as one.
    EXPECT_EQ(dao.NuevoIdempleado(), 0);
}

TEST_P(AdministracionUsuarios, CodeBelongsToOnePerson)
{
    usuario(501, 101, "ANA", "9397");
    // The first argument is the person's party id, the second the code wanted. A code passes when
    // nobody has it or when its holder is that same person.
    EXPECT_TRUE(dao.ValidaIdEmpleado(502, 150));
    EXPECT_TRUE(dao.ValidaIdEmpleado(501, 101));
    EXPECT_FALSE(dao.ValidaIdEmpleado(502, 101));
}

TEST_P(AdministracionUsuarios, RegisteringANewPersonWritesPartyUserAndOutbox)
{
    RegistroUsuario r = nuevo(101, "  ana maría o'neil ");
    // The new party id comes back twice: as the returned number and in r.idTercero, which the
    // caller's record keeps for later calls.
    const double id = dao.RegistrarUsuario(r);
    ASSERT_GT(id, 0);
    EXPECT_EQ(r.idTercero, static_cast<int>(id));

    Recordset t = conn().Query("SELECT * FROM TERCEROS WHERE idTercero = ?", {r.idTercero});
    ASSERT_FALSE(t.Eof());
    // The name is trimmed and put in upper case, accented letters included, and the apostrophe is
    // stored unchanged.
    EXPECT_EQ(t.texto("nombre"), "ANA MARÍA O'NEIL");
    EXPECT_EQ(t.texto("IdDocumento"), "  7788  ");
    // The party gets the address in upper case while PW keeps it as typed, "calle 5 ". Both carry
    // a trailing space, but for the telephone only PW does.
    EXPECT_EQ(t.texto("Direccion"), "CALLE 5 ");
    EXPECT_EQ(t.texto("Telefono1"), "3001234");
    EXPECT_EQ(t.Fields("empleado").toInt(), 1);
    EXPECT_EQ(t.Fields("cliente").toInt(), 0);

    const RegistroUsuario leido = dao.getPw(r.idTercero);
    EXPECT_EQ(leido.nombre, "ANA MARÍA O'NEIL");
    EXPECT_EQ(leido.IdEmpleado, 101);
    // The standard password, not the "no se usa" that the record carried.
    EXPECT_EQ(leido.pw, "9397");
    EXPECT_EQ(leido.lugar, "COLOMBIA");
    EXPECT_EQ(leido.Fecha, "2026-03-14");
    EXPECT_EQ(leido.Direccion, "calle 5 ");
    EXPECT_EQ(leido.Telefono, "3001234 ");
    EXPECT_EQ(leido.Documento, "  7788  ");
    EXPECT_DOUBLE_EQ(leido.Base, 1500.5);
    EXPECT_TRUE(leido.Imagen.isNull());
    EXPECT_EQ(conn().Query("SELECT Actualiza FROM PW WHERE idTercero = ?", {r.idTercero}).texto("Actualiza"),
              "X");

    // One registration queues one row under code 12 and one under code 25, the user row compared
    // below.
    ASSERT_EQ(cola(12).size(), 1);
    const QList<QStringList> usuarios = cola(25);
    ASSERT_EQ(usuarios.size(), 1);
    // The user row travels field by field in PW's column order, the photo as empty text.
    const QStringList esperado{"A",
                               "000000000000000",
                               "101",
                               QString::number(r.idTercero),
                               "ANA MARÍA O'NEIL",
                               "  a",
                               "  7788  ",
                               "MESERO",
                               "MESERO",
                               "COLOMBIA",
                               "1500,5",
                               "2026-03-14",
                               "3001234 ",
                               "calle 5 ",
                               "9397",
                               "",
                               "X"};
    // The base 1500.5 travels with a decimal comma, "1500,5". The nick is "  a" because it was cut
    // from the name before trimming.
    EXPECT_EQ(usuarios.first(), esperado);

    // The new user logs in with the standard password.
    EXPECT_EQ(dao.getUsuarioClave("1019397").id(), r.idTercero);
}

TEST_P(AdministracionUsuarios, RegisteringAKnownPartyKeepsItAndItsOtherData)
{
    // Gives party 1 a role, a credit value and a second telephone that the user record knows
    // nothing about, so that overwriting the whole row would show.
    conn().comando("UPDATE TERCEROS SET cliente = 1, Cupo = 50000, Telefono2 = '311' WHERE idTercero = 1");
    const int partes = filas("SELECT COUNT(*) FROM TERCEROS");
    RegistroUsuario r = nuevo(101, "central reservas");
    r.idTercero = 1;
    r.Telefono = "";
    // The id of an existing party is reused: the same id comes back and no row is added to
    // TERCEROS.
    EXPECT_EQ(dao.RegistrarUsuario(r), 1.0);
    EXPECT_EQ(r.idTercero, 1);
    EXPECT_EQ(filas("SELECT COUNT(*) FROM TERCEROS"), partes);
    Recordset t = conn().Query("SELECT * FROM TERCEROS WHERE idTercero = 1");
    // The employee role is added to the customer role, not put in its place.
    EXPECT_EQ(t.Fields("cliente").toInt(), 1);
    EXPECT_EQ(t.Fields("empleado").toInt(), 1);
    EXPECT_DOUBLE_EQ(t.numero("Cupo"), 50000);
    EXPECT_EQ(t.texto("Telefono2"), "311");
    EXPECT_EQ(t.texto("Telefono1"), "No Definido"); // a blank telephone does not overwrite the party's
    // On an existing party the document is stored trimmed, whereas a newly created party keeps the
    // padding.
    EXPECT_EQ(t.texto("IdDocumento"), "7788");
}

// A given id with no row in TERCEROS is not an error: the party is created under it. Automatic
// numbering has to move past such an id, or a later registration could run into it.
TEST_P(AdministracionUsuarios, PartyIdGivenForAMissingPartyIsKept)
{
    RegistroUsuario conId = nuevo(101, "ana");
    conId.idTercero = 900;
    EXPECT_EQ(dao.RegistrarUsuario(conId), 900.0);
    EXPECT_EQ(conn().Query("SELECT nombre FROM TERCEROS WHERE idTercero = 900").texto("nombre"), "ANA");
    // Later parties are numbered past it.
    RegistroUsuario sinId = nuevo(102, "beto");
    EXPECT_GT(dao.RegistrarUsuario(sinId), 900.0);
}

TEST_P(AdministracionUsuarios, DeliveryCustomerIsKeptButNotMadeAnEmployee)
{
    // NuevoIdempleado gives 101 here, as no other user has a code in that range; the login key
    // further down relies on it.
    RegistroUsuario r = nuevo(dao.NuevoIdempleado(), "cliente domicilio", "CLIENTE");
    r.Direccion = r.Telefono = "";
    const int id = static_cast<int>(dao.RegistrarUsuario(r));
    EXPECT_EQ(conn().Query("SELECT empleado FROM TERCEROS WHERE idTercero = ?", {id}).Fields(0).toInt(), 0);
    EXPECT_EQ(dao.getPw(id).nombre, "CLIENTE DOMICILIO");
    // The row exists in PW and the key is right, yet the login returns an empty user because the
    // profile is CLIENTE.
    EXPECT_TRUE(dao.getUsuarioClave("1019397").nombre().isEmpty());
}

TEST_P(AdministracionUsuarios, RegistrationRefusedWritesNothing)
{
    usuario(501, 101, "ANA", "9397");
    const int partes = filas("SELECT COUNT(*) FROM TERCEROS");
    struct Caso {
        int codigo;
        int idTercero;
    };
    // Each case breaks one rule only: the first has a taken code and no party, the second a free
    // code and a party that already has a user.
    for (const Caso& c : {Caso{101, 0},    // a code that belongs to somebody else
                          Caso{102, 3}}) { // a person who is already a user (the administrator)
        RegistroUsuario r = nuevo(c.codigo, "BETO");
        r.idTercero = c.idTercero;
        EXPECT_THROW(dao.RegistrarUsuario(r), DatabaseError) << c.codigo;
        // The caller's record must not keep the id of a party whose registration was undone: in
        // the first case it stays 0.
        EXPECT_EQ(r.idTercero, c.idTercero);
    }
    EXPECT_EQ(filas("SELECT COUNT(*) FROM TERCEROS"), partes);
    EXPECT_EQ(filas("SELECT COUNT(*) FROM PW WHERE nombre = 'BETO'"), 0);
    // A queued row would pass on a registration that never took place, so the outbox has to stay
    // empty too.
    EXPECT_EQ(filas("SELECT COUNT(*) FROM COMUNICACIONES"), 0);
}

TEST_P(AdministracionUsuarios, ControlCharactersAreRefusedBeforeTheDatabase)
{
    usuario(501, 101, "ANA", "9397");
    const int partes = filas("SELECT COUNT(*) FROM TERCEROS");
    const QString mensaje = "El texto tiene caracteres de control que no se pueden guardar; corríjalo e intente de nuevo";
    try {
        // The NUL is added as a QChar, since a plain C string literal would end at it.
        RegistroUsuario r = nuevo(102, QString("BE") + QChar(0) + "TO");
        dao.RegistrarUsuario(r);
        // Reached only when nothing was thrown. The try block stands in for EXPECT_THROW because
        // the text of the error is checked as well.
        ADD_FAILURE() << "a name holding NUL was stored";
    } catch (const DatabaseError& e) {
        EXPECT_EQ(e.text(), mensaje);
    }
    try {
        // Reading is covered by the same rule: a key with a NUL is refused with the same message,
        // not treated as an unknown user.
        dao.getUsuarioClave(QString("101") + QChar(0) + "9397");
        ADD_FAILURE() << "a key holding NUL was looked up";
    } catch (const DatabaseError& e) {
        EXPECT_EQ(e.text(), mensaje);
    }
    EXPECT_EQ(filas("SELECT COUNT(*) FROM TERCEROS"), partes);
    EXPECT_EQ(filas("SELECT COUNT(*) FROM PW WHERE IdEmpleado = 102"), 0);
    EXPECT_EQ(filas("SELECT COUNT(*) FROM COMUNICACIONES"), 0);
}

TEST_P(AdministracionUsuarios, ChangingAUserKeepsPasswordPartyAndDate)
{
    RegistroUsuario r = nuevo(101, "ana");
    dao.RegistrarUsuario(r);
    // A password other than the standard one, so that a change which reset it would be noticed.
    conn().comando("UPDATE PW SET pw = 'secreta' WHERE idTercero = ?", {r.idTercero});
    // Empties the outbox so that only what the change queues is counted.
    conn().comando("DELETE FROM COMUNICACIONES");
    // Moves the system date on; the stored date must remain that of the registration.
    FechaSistema = "2026-04-01";

    // The change starts from the stored record, so the fields left alone go back with their
    // present values.
    RegistroUsuario cambio = dao.getPw(r.idTercero);
    cambio.nombre = "  ana lucía ";
    cambio.IdEmpleado = 120;
    cambio.labor = "CAJERO";
    cambio.Documento = " 99 ";
    cambio.Telefono = "315";
    ASSERT_TRUE(dao.ModificarUsuario(cambio));

    const RegistroUsuario leido = dao.getPw(r.idTercero);
    EXPECT_EQ(leido.nombre, "ANA LUCÍA");
    EXPECT_EQ(leido.IdEmpleado, 120);
    EXPECT_EQ(leido.labor, "CAJERO");
    // A change trims the document, which the registration had stored with its padding.
    EXPECT_EQ(leido.Documento, "99");
    EXPECT_EQ(leido.Telefono, "315");
    EXPECT_EQ(leido.pw, "secreta");
    EXPECT_EQ(leido.Fecha, "2026-03-14");
    EXPECT_EQ(conn().Query("SELECT nombre FROM TERCEROS WHERE idTercero = ?", {r.idTercero}).texto("nombre"),
              "ANA LUCÍA");
    const QList<QStringList> usuarios = cola(25);
    ASSERT_EQ(usuarios.size(), 1);
    // A change is queued with "A", just like a registration, and carries the new code 120 and the
    // new name.
    EXPECT_EQ(usuarios.first().mid(0, 5),
              QStringList({"A", "000000000000000", "120", QString::number(r.idTercero), "ANA LUCÍA"}));
    EXPECT_EQ(cola(12).size(), 1);
}

TEST_P(AdministracionUsuarios, ChangingAUserKeepsThePartysOtherDataAndRoles)
{
    RegistroUsuario r = nuevo(101, "ana");
    dao.RegistrarUsuario(r);
    // Sets roles and data that RegistroUsuario has no part in. A change that rebuilt the party
    // from the user record alone would lose them.
    conn().comando(
        "UPDATE TERCEROS SET cliente = 1, proveedor = 1, SOCIO = 1, Cupo = 50000, Sangre = 0.1, "
        "Telefono2 = '311', Mail = 'ana@correo.co', FNacimiento = '1990-05-02' WHERE idTercero = ?",
        {r.idTercero});

    // Now a delivery customer, and the telephone left blank: the party is still an employee and
    // keeps its telephone, its other roles and its data.
    RegistroUsuario cambio = dao.getPw(r.idTercero);
    cambio.acceso = "CLIENTE";
    cambio.Telefono = " ";
    cambio.Direccion = "carrera 9";
    ASSERT_TRUE(dao.ModificarUsuario(cambio));

    Recordset t = conn().Query("SELECT * FROM TERCEROS WHERE idTercero = ?", {r.idTercero});
    // The profile CLIENTE does not take the employee role away from a party that already has it.
    for (const char* rol : {"empleado", "cliente", "proveedor", "SOCIO"})
        EXPECT_EQ(t.Fields(rol).toInt(), 1) << rol;
    EXPECT_EQ(t.Fields("OTRO").toInt(), 0);
    EXPECT_DOUBLE_EQ(t.numero("Cupo"), 50000);
    // 0.1 has no exact binary form, so a pass through single precision would show here.
    EXPECT_DOUBLE_EQ(t.numero("Sangre"), 0.1);
    // The blank telephone left the old number, while the address below was given and is replaced.
    EXPECT_EQ(t.texto("Telefono1"), "3001234");
    EXPECT_EQ(t.texto("Telefono2"), "311");
    EXPECT_EQ(t.texto("Mail"), "ana@correo.co");
    // Only the ten characters of the date are compared, whatever an engine puts after them.
    EXPECT_EQ(t.texto("FNacimiento").left(10), "1990-05-02");
    EXPECT_EQ(t.texto("Direccion"), "carrera 9");
}

TEST_P(AdministracionUsuarios, ChangeFindsByNameOrCodeButNeverLandsOnAnotherUser)
{
    usuario(501, 101, "ANA", "1111");
    usuario(502, 102, "BETO", "2222");

    // Nothing matches: nothing is written.
    RegistroUsuario fantasma = nuevo(150, "NADIE");
    EXPECT_FALSE(dao.ModificarUsuario(fantasma));
    EXPECT_EQ(filas("SELECT COUNT(*) FROM COMUNICACIONES"), 0);

    // Found by code, without a party id.
    RegistroUsuario porCodigo = nuevo(101, "ANA MARIA");
    // The record has no party id and its name is new, so only code 101 can lead to party 501.
    EXPECT_TRUE(dao.ModificarUsuario(porCodigo));
    EXPECT_EQ(dao.getPw(501).nombre, "ANA MARIA");

    // Ana takes Beto's name: the change is Ana's; Beto stays as he was.
    RegistroUsuario ana = dao.getPw(501);
    // The name now matches Beto's row while the party id is Ana's: the id has to win over the
    // name.
    ana.nombre = "BETO";
    ana.labor = "CAJERO";
    EXPECT_TRUE(dao.ModificarUsuario(ana));
    EXPECT_EQ(dao.getPw(501).labor, "CAJERO");
    EXPECT_EQ(dao.getPw(502).labor, "MESERO");
    EXPECT_EQ(dao.getPw(502).pw, "2222");

    // A code that another person has is refused.
    ana.IdEmpleado = 102;
    EXPECT_THROW(dao.ModificarUsuario(ana), DatabaseError);
    // The refused change leaves the code as it was, 101.
    EXPECT_EQ(dao.getPw(501).IdEmpleado, 101);
}

TEST_P(AdministracionUsuarios, DeletionQueuesTheRowsBeforeDeletingThem)
{
    RegistroUsuario r = nuevo(101, "ana");
    dao.RegistrarUsuario(r);
    conn().comando("DELETE FROM COMUNICACIONES");
    // With one argument the user is found by employee code. Only the row in PW goes; the party
    // stays in TERCEROS, where other data may hang from it.
    dao.Eliminar(101);
    EXPECT_EQ(filas("SELECT COUNT(*) FROM PW WHERE IdEmpleado = 101"), 0);
    EXPECT_EQ(filas("SELECT COUNT(*) FROM TERCEROS WHERE idTercero = ?", {r.idTercero}), 1);
    const QList<QStringList> borrados = cola(25);
    ASSERT_EQ(borrados.size(), 1);
    // "E" marks a deletion, and the row still carries code, party and name. Those values can only
    // be read while the user exists, hence the order.
    EXPECT_EQ(borrados.first().mid(0, 5),
              QStringList({"E", "000000000000000", "101", QString::number(r.idTercero), "ANA"}));
}

// Whatever screen asks, no write takes away the last user who can reach the configuration and the
// users again, and a refused write leaves everything (outbox included) as it was.
TEST_P(AdministracionUsuarios, NoWriteLeavesTheBusinessWithoutAnAdministrator)
{
    QList<clsFuncion> sinAccesos; // MAESTRO's grants without "Modificar Accesos"
    // registrar replaces all grants of a profile, so the list has to hold every other grant of
    // MAESTRO for just this one right to be taken away.
    for (const clsFuncion& f : DAO_Accesos().getListaFunciones("MAESTRO"))
        if (f.Habilitado && f.Funcion != "Modificar Accesos")
            sinAccesos << f;
    const int grants = filas("SELECT COUNT(*) FROM \"Acceso-Funcion\" WHERE ACCESO = 'MAESTRO'");
    // Party 3 is the administrator, whose code is 1. The record with the lower profile is kept and
    // tried again once a second administrator exists.
    RegistroUsuario admin = dao.getPw(3);
    admin.acceso = "SUPERVISOR";
    const QString ultimo =
        "No se puede eliminar ni cambiar el perfil de ADMINISTRADOR: es el último usuario con "
        "derechos de configuración y de accesos.";
    try {
        dao.ModificarUsuario(admin);
        ADD_FAILURE() << "demoted";
    } catch (const UltimoAdministrador& e) {
        EXPECT_EQ(e.text(), ultimo);
    }
    // Deletion is tried by code and party id, then by code alone: both forms must go through the
    // same check.
    EXPECT_THROW(dao.Eliminar(1, 3), UltimoAdministrador);
    EXPECT_THROW(dao.Eliminar(1), UltimoAdministrador);
    // Unlike the user writes, registrar does not throw here: it returns false and reports the
    // reason. The lower case name must not get round the check.
    EXPECT_FALSE(DAO_Accesos().registrar(sinAccesos, "maestro"));
    EXPECT_EQ(mensajes.textos(),
              QStringList({"No se pueden quitar al perfil MAESTRO los derechos de configuración y "
                           "de accesos: ADMINISTRADOR es el último usuario que los tiene."}));
    EXPECT_EQ(dao.getPw(3).acceso, "MAESTRO");
    EXPECT_EQ(filas("SELECT COUNT(*) FROM \"Acceso-Funcion\" WHERE ACCESO = 'MAESTRO'"), grants);
    EXPECT_EQ(filas("SELECT COUNT(*) FROM COMUNICACIONES"), 0);

    // Delivery customers never log in: whatever their profile grants, they are no administrators.
    const QStringList derechos{"Modificar Configuracion", "Modificar Accesos", "Modificar Empleados"};
    for (const QString& f : derechos)
        otorgar("CLIENTE", f);
    // This user's profile has the three rights, but the administrator is still the only one who
    // counts, so deleting code 1 is refused.
    usuario(700, 700, "CLIENTE UNO", "1", "CLIENTE");
    EXPECT_THROW(dao.Eliminar(1), UltimoAdministrador);

    // A second administrator, of another profile with the three rights: now either may go.
    DAO_Accesos().crearAcceso("GERENTE");
    for (const QString& f : derechos)
        otorgar("GERENTE", f);
    // From here two users count as administrators, so the two writes refused above go through.
    usuario(701, 701, "LUZ", "2", "GERENTE");
    mensajes.mensajes.clear();
    EXPECT_TRUE(DAO_Accesos().registrar(sinAccesos, "MAESTRO"));
    EXPECT_TRUE(dao.ModificarUsuario(admin));
    // LUZ is the last one again: her profile keeps its rights and she stays.
    EXPECT_FALSE(DAO_Accesos().registrar({}, "GERENTE"));
    EXPECT_THROW(dao.Eliminar(701, 701), UltimoAdministrador);
    // The profile MAESTRO has lost "Modificar Accesos" and ADMINISTRADOR now has another profile,
    // which leaves only LUZ.
    EXPECT_EQ(GuardaAdministrador::administradores(), QStringList{"LUZ"});
}

TEST_P(AdministracionUsuarios, PasswordResetAndChange)
{
    usuario(501, 101, "ANA", "1111");
    EXPECT_TRUE(dao.InicializarClave(501));
    EXPECT_EQ(dao.getPw(501).pw, "9397");
    // No user has party id 999, so nothing is reset and the answer is false, without a message.
    EXPECT_FALSE(dao.InicializarClave(999));

    UsuarioActual = dao.getUsuarioClave("1019397");
    // setPw changes the object in memory; Modificar writes it, and afterwards the key is 101
    // followed by 2468.
    UsuarioActual.setPw("2468");
    EXPECT_TRUE(UsuarioActual.Modificar());
    EXPECT_EQ(dao.getUsuarioClave("1012468").nombre(), "ANA");
    // A user without an id has no row to change, so Modificar returns false.
    clsUsuario sinId;
    sinId.setPw("x");
    EXPECT_FALSE(sinId.Modificar());
    // Neither the reset nor the change is replicated.
    EXPECT_EQ(filas("SELECT COUNT(*) FROM COMUNICACIONES"), 0);
    EXPECT_TRUE(mensajes.mensajes.isEmpty());
}

TEST_P(AdministracionUsuarios, FailuresOfGuardedReadersAreToldAndGiveEmptyResults)
{
    // With the table renamed, every query on PW fails in the database, which reaches the error
    // path of each method.
    conn().comando("ALTER TABLE PW RENAME TO PW_RETIRADA");
    // The caller gets an empty record, recognisable by party id 0, and not an exception.
    EXPECT_EQ(dao.getPw(3).idTercero, 0);
    EXPECT_FALSE(dao.InicializarClave(3));
    EXPECT_FALSE(dao.UsuariosFiltro("A").isOpen());
    // One message per call, in the order of the calls; getPw names its procedure in the text, the
    // other two in the title.
    ASSERT_EQ(mensajes.mensajes.size(), 3);
    EXPECT_TRUE(mensajes.mensajes[0].texto.startsWith("Error ")) << mensajes.mensajes[0].texto.toStdString();
    EXPECT_TRUE(mensajes.mensajes[0].texto.endsWith("in procedure getPw of Módulo de clase Dao_Pw"));
    EXPECT_EQ(mensajes.mensajes[1].titulo, "Error dao_pw InicializarClave");
    EXPECT_EQ(mensajes.mensajes[2].titulo, "Error dao_pw UsuariosFiltro");
}

TEST_P(AdministracionUsuarios, ListsOfUsersAndJobs)
{
    // The codes run against the party ids, Beto 101 and Ana 102, so that the order of the list
    // tells which of the two is used.
    usuario(501, 102, "ANA", "1", "CAJERO", "CAJERO");
    usuario(502, 101, "BETO", "1", "MESERO", "MESERO");
    usuario(503, 103, "CLIENTE UNO", "1", "CLIENTE", "CLIENTE");
    usuario(504, 104, "PROVEEDOR UNO", "1", "PROVEEDOR", "PROVEEDOR");
    usuario(505, 105, "*", "1", "MESERO", "MESERO");
    conn().comando("UPDATE PW SET Telefono = NULL, Direccion = NULL WHERE idTercero = 502");

    const QList<RegistroUsuario> todos = dao.ListaUsuarios("", "");
    QStringList nombres;
    for (const RegistroUsuario& r : todos)
        nombres << r.nombre;
    // Ordered by employee code, which puts BETO before ANA, and without the "*" row.
    EXPECT_EQ(nombres, QStringList({"ADMINISTRADOR", "BETO", "ANA", "CLIENTE UNO", "PROVEEDOR UNO"}));
    // A NULL telephone is read as "Actualizado", a NULL address as empty text.
    EXPECT_EQ(todos[1].Telefono, "Actualizado");
    EXPECT_EQ(todos[1].Direccion, "");
    EXPECT_EQ(todos[2].Telefono, "300");
    EXPECT_EQ(todos[2].labor, "CAJERO");

    // The name filter matches inside the name and both filters ignore letter case: "n" is found in
    // ANA.
    const QList<RegistroUsuario> cajeros = dao.ListaUsuarios("n", "cajero");
    ASSERT_EQ(cajeros.size(), 1);
    EXPECT_EQ(cajeros.first().idTercero, 501);
    const QList<RegistroUsuario> ninguno = dao.ListaUsuarios("ZZZ", "");
    // When nothing matches, the list holds one blank record, so a caller must look at idTercero
    // and not at the size.
    ASSERT_EQ(ninguno.size(), 1);
    EXPECT_EQ(ninguno.first().idTercero, 0);
    // The list of names begins with an empty entry, and the "*" row is left out although its job
    // is MESERO.
    EXPECT_EQ(dao.ListaTerceros("", "MESERO"), QStringList({"", "BETO"}));

    // Each job appears once and in alphabetical order.
    EXPECT_EQ(dao.getLabores(), QStringList({"CAJERO", "CLIENTE", "MAESTRO", "MESERO", "PROVEEDOR"}));

    struct Caso {
        const char* labores;
        QList<int> ids;
    };
    // Jobs are separated by commas, with spaces and letter case ignored. An unknown job gives an
    // empty list, and no job at all gives everybody except the customer, the supplier and the "*"
    // row.
    for (const Caso& c : {Caso{"MESERO, cajero", {501, 502}}, Caso{"CAJERO", {501}}, Caso{"COCINA", {}},
                          Caso{"", {3, 501, 502}}}) {
        QList<int> ids;
        for (const clsUsuario& u : dao.getEmpleadosLabor(c.labores))
            ids << u.id();
        // The order of the result is not part of this check, so it is sorted to match the
        // ascending ids expected.
        std::sort(ids.begin(), ids.end());
        EXPECT_EQ(ids, c.ids) << c.labores;
    }
}

TEST_P(AdministracionUsuarios, ShiftValuesAddTheRunningAccountRowsOfTheDay)
{
    const QString sql =
        "INSERT INTO CXPG (IdEmpleado, Nombre, Concepto, Valor, Fecha, Estado) VALUES (?, ?, ?, ?, ?, "
        "'Pendiente')";
    // Two identical rows: they have to come out as two, which a query that removed duplicates
    // would not do.
    conn().comando(sql, {501, "ANA", "COMISION", -2000.0, "2026-03-14"});
    conn().comando(sql, {501, "ANA", "COMISION", -2000.0, "2026-03-14"});
    conn().comando(sql, {502, "BETO", "ANTICIPO", 500.0, "2026-03-14"});
    conn().comando(sql, {502, "BETO", "COMISION", -900.0, "2026-03-13"});
    Recordset rs = dao.getValorTurnosRs();
    // Two rows of ANA and one of BETO. They are not summed, and BETO's row of the 13th belongs to
    // another day.
    ASSERT_EQ(rs.RecordCount(), 3);
    EXPECT_EQ(rs.texto("MESERO"), "ANA");
    EXPECT_EQ(rs.texto("NOMBREPRODUCTO"), "COMISION");
    // The sign is turned round: -2000 in CXPG is a shift value of 2000, and the advance of 500
    // comes out as -500.
    EXPECT_DOUBLE_EQ(rs.numero("TURNO"), 2000);
    rs.MoveLast();
    EXPECT_EQ(rs.texto("MESERO"), "BETO");
    EXPECT_DOUBLE_EQ(rs.numero("TURNO"), -500);
}

// Repeats every test above on each engine, so neither SQL nor expectations may depend on just one.
INSTANCIAR_POR_MOTOR(AdministracionUsuarios);

} // namespace
