/*
 * Stores parties and their branches through dao, then checks the tables, what a reading gives back
 * and which change notices are queued. Raw SQL shows a column exactly as stored, while reading
 * through dao applies its own fallbacks for missing values, so the two can differ for one field.
 * Party changes are queued under code 12 and branch changes under code 13; several cases empty
 * COMUNICACIONES halfway so that only later notices are compared. The branch cases extend the
 * party fixture, because a branch is registered against a party already read from the store.
 */
#include "PruebaTerceros.h"

#include "foundation/db/DatabaseError.h"
#include "parties/DAO_Terceros.h"

namespace
{

class Terceros : public PruebaTerceros
{
protected:
    DAO_Terceros dao;

    // The column name is spliced into the SQL because a placeholder can stand only for a value;
    // the key is bound as usual. Pass a plain column name only.
    QVariant columna(int id, const QString& nombre)
    {
        return valor(QString("SELECT %1 FROM TERCEROS WHERE idTercero = ?").arg(nombre), {id});
    }
};

TEST_P(Terceros, RegisteringStoresDefaultsAndQueuesTheRow)
{
    DatosTercero t;
    // The trailing space matters: the document is upper-cased but not trimmed, so "AB-77 " is
    // expected both in the table and in the queued notice.
    t.IdDocumento = "ab-77 ";
    t.nombre = "  juan o'neil  ";
    // The order of the two steps shows in the result: trimming first would leave 52 characters,
    // and the cut would then end in "XY" instead of giving exactly 48 letters.
    t.representante = "  " + QString("r").repeated(48) + "xyzw"; // 54 characters: cut to 50, then trimmed
    t.Direccion = "calle 5";
    t.Telefono1 = "   ";
    t.Ciudad = "   ";
    t.cliente = true;
    t.Cupo = 900;
    const int id = dao.Registrar(t);
    ASSERT_GT(id, 3);

    EXPECT_EQ(columna(id, "IdDocumento").toString(), "AB-77 ");
    EXPECT_EQ(columna(id, "nombre").toString(), "JUAN O'NEIL");
    EXPECT_EQ(columna(id, "representante").toString(), QString("R").repeated(48));
    // The address gets one space added after it. That is also why the empty party further down
    // stores a single space here and not a default text.
    EXPECT_EQ(columna(id, "Direccion").toString(), "CALLE 5 ");
    // A blank telephone and one that was never set both end in this spelling, which differs from
    // the "No Definido" of other columns and from what a reading gives for NULL. The text has to
    // match letter for letter.
    EXPECT_EQ(columna(id, "Telefono1").toString(), "No Definifo");
    EXPECT_EQ(columna(id, "Telefono2").toString(), "No Definifo");
    // A city made only of spaces is stored as it came, unlike the telephone above, so blank text
    // is not treated alike in every column.
    EXPECT_EQ(columna(id, "Ciudad").toString(), "   ");
    EXPECT_EQ(columna(id, "Persona").toString(), "No definido");
    for (const char* c : {"regimen", "Mail", "Comentarios", "TipoDocumento"})
        EXPECT_EQ(columna(id, c).toString(), "No Definido") << c;
    // The party sets no entry date, so the store supplies it; the exact second can be compared
    // because the tests run on a fixed clock.
    EXPECT_EQ(columna(id, "FIngreso").toString(), "2025-01-11 14:05:33");
    EXPECT_EQ(columna(id, "SyA").toInt(), 0);
    // One notice: code 12, the letter A, then the key and the document. The argument of cola sets
    // how many data fields are shown, so cola(1) elsewhere stops at the key.
    EXPECT_EQ(cola(2), QStringList{QString("12 A %1 AB-77 ").arg(id)});

    DatosTercero vacio;
    const int otro = dao.Registrar(vacio);
    EXPECT_EQ(columna(otro, "Direccion").toString(), " ");
    EXPECT_EQ(columna(otro, "representante").toString(), "No Definido");

    // Telephones that went missing read as "No Definido", other missing values as empty or zero.
    conn().comando("UPDATE TERCEROS SET Telefono1 = NULL, Telefono2 = NULL, Cupo = NULL, Mail = NULL, "
                   "FNacimiento = NULL, cliente = NULL WHERE idTercero = ?",
                   {id});
    // The NULLs had to be written with raw SQL: registering replaces empty texts with defaults, so
    // the fallbacks of the reading would not be reached otherwise.
    const DatosTercero leido = dao.getTercero(id);
    EXPECT_EQ(leido.Telefono1, "No Definido");
    EXPECT_EQ(leido.Telefono2, "No Definido");
    EXPECT_EQ(leido.Cupo, 0.0);
    EXPECT_EQ(leido.Mail, "");
    EXPECT_EQ(leido.FNacimiento, DatosTercero::fechaCero());
    EXPECT_FALSE(leido.cliente);
}

TEST_P(Terceros, RegisteringUnderAGivenKeyKeepsLaterNumberingPastIt)
{
    tercero("ALTO", "1", "c", 950);
    DatosTercero t;
    t.nombre = "Dado";
    t.idTercero = 900;
    EXPECT_EQ(dao.Registrar(t), 900);
    EXPECT_EQ(columna(900, "nombre").toString(), "DADO");
    EXPECT_EQ(cola(1), QStringList{"12 A 900"});
    // Zero means that no key is given and the store must choose one. It takes 951, one above
    // ALTO's 950; counting on from the 900 just used would give 901.
    t.idTercero = 0;
    EXPECT_EQ(dao.Registrar(t), 951);
    // A key already in use raises an error instead of overwriting the party, and the count that
    // follows confirms there is still a single row.
    t.idTercero = 900;
    EXPECT_THROW(dao.Registrar(t), DatabaseError);
    EXPECT_EQ(valor("SELECT COUNT(*) FROM TERCEROS WHERE idTercero = 900").toInt(), 1);
}

TEST_P(Terceros, NameWithAControlCharacterIsRefusedAndNothingIsWritten)
{
    const int antes = valor("SELECT COUNT(*) FROM TERCEROS").toInt();
    DatosTercero t;
    // The NUL is joined in as a QChar because a QString built from a plain C literal ends at the
    // first NUL, which would leave just "JUAN" and nothing to refuse.
    t.nombre = QString("JUAN") + QChar(0) + "PEREZ";
    try {
        dao.Registrar(t);
        // Reached only when nothing is thrown. It records the failure and lets the test go on to
        // the row count and the queue.
        ADD_FAILURE() << "a name holding NUL was stored";
    } catch (const DatabaseError& e) {
        EXPECT_EQ(
            e.text(),
            "El texto tiene caracteres de control que no se pueden guardar; corríjalo e intente de nuevo");
    }
    EXPECT_EQ(valor("SELECT COUNT(*) FROM TERCEROS").toInt(), antes);
    EXPECT_TRUE(cola(1).isEmpty());
}

TEST_P(Terceros, ModifyingKeepsBlankTextsAndOverwritesFiguresAndRoles)
{
    DatosTercero t;
    t.nombre = "ana ruiz";
    t.GranContribuyente = true;
    t.proveedor = t.socio = true;
    t.Sangre = 0.1;
    t.Cupo = 500;
    t.idCliente = "C";
    t.Mail = "a@b";
    const int id = dao.Registrar(t);
    conn().comando("DELETE FROM COMUNICACIONES");

    // Shows what a half-filled record does: empty name and mail leave the stored texts alone, but
    // roles and figures are written as they come, so false and zero replace what was there. A
    // caller changing one field should start from a party it has read.
    DatosTercero cambio; // built from scratch: empty texts, no roles, zero figures
    cambio.idTercero = id;
    cambio.Telefono1 = " 555 ";
    EXPECT_TRUE(dao.Modificar(cambio));
    DatosTercero leido = dao.getTercero(id);
    EXPECT_EQ(leido.nombre, "ANA RUIZ");
    EXPECT_EQ(leido.Mail, "a@b");
    EXPECT_EQ(leido.Telefono1, "555");
    // The mark stays set although cambio holds false, because Modificar leaves it alone;
    // setMarcasTributarias is the call that changes it.
    EXPECT_TRUE(leido.GranContribuyente);
    EXPECT_EQ(leido.FIngreso, QDateTime(QDate(2025, 1, 11), QTime(14, 5, 33)));
    EXPECT_FALSE(leido.proveedor || leido.socio || leido.cliente);
    EXPECT_EQ(leido.Sangre, 0.0);
    EXPECT_EQ(leido.Cupo, 0.0);
    // Not every empty text is skipped: here the empty value replaces the stored "C".
    EXPECT_EQ(leido.idCliente, "");
    EXPECT_EQ(cola(1), QStringList{QString("12 A %1").arg(id)});

    cambio.nombre = "  Ana María  ";
    cambio.cliente = true;
    cambio.SyA = true;
    dao.Modificar(cambio);
    leido = dao.getTercero(id);
    // Modifying trims the name but keeps its case, whereas registering turns it to capitals.
    EXPECT_EQ(leido.nombre, "Ana María");
    EXPECT_TRUE(leido.cliente);
    EXPECT_TRUE(leido.SyA);

    conn().comando("DELETE FROM COMUNICACIONES");
    // A key that matches no party gives false and queues nothing, so other stations are not told
    // of a change that did not happen.
    cambio.idTercero = 7777;
    EXPECT_FALSE(dao.Modificar(cambio));
    EXPECT_TRUE(cola().isEmpty());
}

TEST_P(Terceros, RolesDeletionAndReading)
{
    const int id = tercero("ROLES", "55", "pes");
    DatosTercero r;
    r.idTercero = id;
    r.cliente = true;
    // The whole set of roles is replaced, not added to: r has only cliente true, so the roles the
    // party started with must be gone afterwards.
    dao.setRolesTercero(r);
    const DatosTercero leido = dao.getTercero(id);
    EXPECT_TRUE(leido.cliente);
    EXPECT_FALSE(leido.proveedor || leido.empleado || leido.socio || leido.otro);
    // A party with no branches still reads with one entry whose code is empty. A list that is not
    // empty is therefore no proof of a branch; the code has to be checked.
    ASSERT_EQ(leido.Sucursales.size(), 1);
    EXPECT_TRUE(leido.Sucursales[0].idSyA.isEmpty());
    EXPECT_EQ(cola(1), QStringList{QString("12 A %1").arg(id)});
    conn().comando("DELETE FROM COMUNICACIONES");
    r.idTercero = 7777;
    dao.setRolesTercero(r);
    EXPECT_TRUE(cola().isEmpty());

    // A key not found gives a record with key 0 and no branch entries at all, not an error.
    EXPECT_EQ(dao.getTercero(7777).idTercero, 0);
    EXPECT_TRUE(dao.getTercero(7777).Sucursales.isEmpty());

    DatosSucursal s;
    s.NombreMunicipio = "Cali";
    s.nombre = "NORTE";
    dao.RegistrarSucursal(leido, s);
    EXPECT_EQ(dao.Eliminar(id), "");
    EXPECT_EQ(dao.getTercero(id).idTercero, 0);
    // The branch row outlives its party. Branches are tied to the party's document, not its key,
    // so the row is still found under '55'.
    EXPECT_EQ(valor("SELECT COUNT(*) FROM SUCYAGEN WHERE Tercero = '55'").toInt(), 1);
}

TEST_P(Terceros, DeletionKeepsPartiesWithPendingAccountsOrAUserRow)
{
    const int deudor = tercero("DEUDOR", "61");
    const int usuario = tercero("CAJERA", "62", "e");
    const int saldado = tercero("SALDADO", "63");
    // Inserts an account row directly, with the party's key in IdEmpleado. The state is what
    // differs between the party that must stay and the one that may go.
    const auto movimiento = [&](int id, const char* estado) {
        conn().comando(
            "INSERT INTO CXPG (IdEmpleado, Nombre, Valor, Estado, Concepto) VALUES (?, 'X', 100, ?, 'ND')",
            {id, estado});
    };
    movimiento(deudor, "Pendiente");
    movimiento(saldado, "Cancelado");
    conn().comando("INSERT INTO PW (IdEmpleado, idTercero, nombre) VALUES (150, ?, 'CAJERA')", {usuario});
    conn().comando("DELETE FROM COMUNICACIONES");

    // A refusal comes back as a text for the user and not as an exception; an empty string is the
    // sign of success.
    EXPECT_EQ(dao.Eliminar(deudor), "El tercero tiene cuentas pendientes y no se puede eliminar");
    EXPECT_EQ(dao.Eliminar(usuario), "El tercero es usuario del sistema y no se puede eliminar");
    EXPECT_EQ(dao.getTercero(deudor).nombre, "DEUDOR");
    EXPECT_EQ(dao.getTercero(usuario).nombre, "CAJERA");
    EXPECT_EQ(valor("SELECT COUNT(*) FROM CXPG WHERE IdEmpleado = ?", {deudor}).toInt(), 1);

    EXPECT_EQ(dao.Eliminar(saldado), "");
    EXPECT_EQ(dao.getTercero(saldado).idTercero, 0);
    // Neither the two refusals nor the deletion that went through leaves a notice in the queue.
    EXPECT_TRUE(cola().isEmpty());
}

TEST_P(Terceros, TaxMarksAreWrittenAloneAndQueued)
{
    DatosTercero t;
    t.nombre = "PROVEEDORA SA";
    t.IdDocumento = "900";
    t.regimen = "Comun";
    t.GranContribuyente = true;
    t.proveedor = true;
    t.Cupo = 250;
    const int id = dao.Registrar(t);
    conn().comando("DELETE FROM COMUNICACIONES");

    EXPECT_TRUE(dao.setMarcasTributarias(id, false, true));
    const DatosTercero despues = dao.getTercero(id);
    EXPECT_FALSE(despues.GranContribuyente);
    EXPECT_TRUE(despues.Autorretenedor);
    // Gives the row as text without the two tax columns, so a change to any other column shows up
    // as a difference. SELECT * takes in columns added later, and ignoring case makes the filter
    // work however the driver spells the names.
    const auto fila = [&](int clave) {
        Recordset rs = conn().Query("SELECT * FROM TERCEROS WHERE idTercero = ?", {clave});
        QStringList v;
        for (int i = 0; i < rs.FieldCount(); ++i)
            if (rs.FieldName(i).compare("GranContribuyente", Qt::CaseInsensitive) != 0 &&
                rs.FieldName(i).compare("Autorretenedor", Qt::CaseInsensitive) != 0)
                v << rs.Fields(i).toString();
        return v;
    };
    // Taken between the two calls, so the comparison covers what the second one writes.
    const QStringList resto = fila(id);
    EXPECT_TRUE(dao.setMarcasTributarias(id, true, false));
    EXPECT_EQ(fila(id), resto);
    EXPECT_TRUE(dao.getTercero(id).GranContribuyente);
    // Each call queues its own notice, even though the two are identical.
    EXPECT_EQ(cola(1), (QStringList{QString("12 A %1").arg(id), QString("12 A %1").arg(id)}));

    conn().comando("DELETE FROM COMUNICACIONES");
    EXPECT_FALSE(dao.setMarcasTributarias(7777, true, true));
    EXPECT_TRUE(cola().isEmpty());
}

TEST_P(Terceros, LookupsByNameTelephoneAndDocument)
{
    const int primero = tercero("ACME LTDA", "900-1");
    tercero("ACME LTDA", "900-2");
    const int quote = tercero("D'ANGELO", "x'1");
    // Both telephones are filled so that the searches below can show that only the first one is
    // looked at.
    conn().comando("UPDATE TERCEROS SET Telefono1 = '444', Telefono2 = '555' WHERE idTercero = ?", {quote});

    // Names match whatever their case but only in full, so "ACME" finds nothing. When two parties
    // share a name, the one registered first is returned.
    EXPECT_EQ(dao.getTerceroNombre("acme ltda").idTercero, primero);
    EXPECT_EQ(dao.getTerceroNombre("ACME").idTercero, 0);
    EXPECT_EQ(dao.getTerceroNombre("d'angelo").idTercero, quote);
    EXPECT_EQ(dao.getTerceroTelefono("444").idTercero, quote);
    EXPECT_EQ(dao.getTerceroTelefono("555").idTercero, 0);
    // The document is found in a different case from the one given above, and its apostrophe must
    // reach the query as data, not as the end of a text.
    EXPECT_EQ(dao.getTerceroDocumento("X'1").idTercero, quote);
    EXPECT_EQ(dao.getTerceroDocumento("900-2").nombre, "ACME LTDA");
    EXPECT_EQ(dao.getTerceroDocumento("nadie").idTercero, 0);
}

TEST_P(Terceros, ListsOfNamesAndCustomers)
{
    conn().comando("DELETE FROM PW");
    conn().comando("DELETE FROM TERCEROS");
    // With no customers the list holds one blank entry with key 0 instead of being empty. Once
    // there are customers, as further down, that entry is absent.
    ASSERT_EQ(dao.ListaClientes().size(), 1);
    EXPECT_EQ(dao.ListaClientes()[0].idTercero, 0);

    tercero("ZOILA", "1", "c");
    tercero("BETO", "2", "p");
    tercero("CARLOS", "3", "pe");
    tercero("ALBA", "4", "s");
    tercero("ADA", "5", "c");
    QStringList orden;
    // The kind is read by position, so it must remain the fourth column of the query.
    for (Recordset rs = dao.listaNombres(); !rs.Eof(); rs.MoveNext())
        orden << rs.texto("NOMBRE") + ":" + rs.Fields(3).toString();
    // Kinds come in the order INTERNO, EXTERNO, CLIENTE, with names sorted inside each. CARLOS is
    // both "p" and "e" and is listed once, as INTERNO.
    EXPECT_EQ(orden, (QStringList{"ALBA:INTERNO", "CARLOS:INTERNO", "BETO:EXTERNO", "ADA:CLIENTE",
                                  "ZOILA:CLIENTE"}));

    const QList<DatosTercero> clientes = dao.ListaClientes();
    ASSERT_EQ(clientes.size(), 2);
    // Customers come in the order they were registered, not by name: ZOILA is ahead of ADA.
    EXPECT_EQ(clientes[0].nombre, "ZOILA");
    EXPECT_EQ(clientes[0].Telefono2, "301");
    EXPECT_EQ(clientes[1].IdDocumento, "5");
}

class Sucursales : public Terceros
{
protected:
    // Lists a party's codes in the order the rows were added, which is why last() can be used to
    // get the newest one.
    QStringList codigos(const QString& documento)
    {
        QStringList r;
        for (Recordset rs =
                 conn().Query("SELECT IdSyA FROM SUCYAGEN WHERE Tercero = ? ORDER BY ID", {documento});
             !rs.Eof(); rs.MoveNext())
            r << rs.texto("IdSyA");
        return r;
    }
    // Leaving codigo empty asks the store to assign the next code; a code passed in is kept as
    // given.
    void sucursal(const DatosTercero& t, const QString& municipio, const QString& nombre,
                  const QString& codigo = {})
    {
        DatosSucursal s;
        s.NombreMunicipio = municipio;
        s.nombre = nombre;
        s.idSyA = codigo;
        dao.RegistrarSucursal(t, s);
    }
};

TEST_P(Sucursales, CodesFollowTheMunicipalityAndTheSequence)
{
    const DatosTercero t = dao.getTercero(tercero("CADENA", "800"));
    const DatosTercero otra = dao.getTercero(tercero("OTRA", "801"));
    sucursal(t, "medellín", "CENTRO");
    sucursal(t, "Medellín", "NORTE");
    sucursal(otra, "Medellín", "CENTRO");
    sucursal(t, "Cali", "SUR");
    sucursal(t, "Cali", "OESTE");
    // This code takes the last sequence number in Cali and so prepares the refusal tested further
    // down.
    sucursal(t, "Cali", "DADA", "7600199999");
    // A code is five digits for the municipality and five for a sequence: 05001 and 00001 give
    // 0500100001. The sequence runs per party and municipality, so Cali starts again at 1, and so
    // does the other party. "medellín" and "Medellín" share one sequence.
    EXPECT_EQ(codigos("800"),
              (QStringList{"0500100001", "0500100002", "7600100001", "7600100002", "7600199999"}));
    EXPECT_EQ(codigos("801"), QStringList{"0500100001"});

    // After the sequence 9 comes 10; after 99999 nothing more is given in that municipality.
    conn().comando("UPDATE SUCYAGEN SET IdSyA = '0500100009' WHERE IdSyA = '0500100002'");
    // Only two branches exist there, so numbering by count would give 00003; the next code follows
    // the highest one stored.
    sucursal(t, "Medellín", "DIEZ");
    EXPECT_EQ(codigos("800").last(), "0500100010");
    // Numbers 3 to 99998 are free in Cali, but gaps are not filled: the next number is sought
    // above 99999 and would not fit in five digits.
    EXPECT_THROW(sucursal(t, "Cali", "SIN CUPO"), DatabaseError);
    EXPECT_EQ(codigos("800").size(), 6);

    // Each stored branch is queued with code 13 as it was stored.
    const QStringList filas = cola(5);
    // Six branches for the first party and one for the other. The refused branch left no notice,
    // and neither did the parties created by the helper.
    ASSERT_EQ(filas.size(), 7);
    EXPECT_TRUE(filas[0].endsWith(QString(" %1 800 0500100001 CENTRO").arg(t.idTercero)))
        << filas[0].toStdString();
    EXPECT_TRUE(filas[0].startsWith("13 A "));
}

// A branch that no reader could list, or that would share a code, is refused and nothing is kept.
TEST_P(Sucursales, AnUnknownMunicipalityOrARepeatedCodeIsRefused)
{
    const DatosTercero t = dao.getTercero(tercero("CADENA", "800"));
    try {
        sucursal(t, "Atlántida", "PERDIDA");
        ADD_FAILURE() << "an unknown municipality was accepted";
    } catch (const DatabaseError& e) {
        EXPECT_TRUE(e.text().contains("Atlántida")) << e.text().toStdString();
    }
    EXPECT_TRUE(codigos("800").isEmpty());
    EXPECT_TRUE(cola().isEmpty());

    // Two stations adding a branch of the party in one municipality get consecutive codes.
    sucursal(t, "Cali", "SUR");
    auto otra = bd().otraConexion();
    clsConnAdmin* mia = ConexionBD;
    // Swapping the global connection makes the same dao act as a second station. The fixture's
    // pointer must be put back before otra is destroyed, or the global would be left pointing at a
    // dead connection.
    ConexionBD = otra.get();
    sucursal(t, "Cali", "NORTE");
    ConexionBD = mia;
    EXPECT_EQ(codigos("800"), (QStringList{"7600100001", "7600100002"}));
    // The store never keeps one code twice for a party, whoever writes it.
    EXPECT_THROW(sucursal(t, "Cali", "COPIA", "7600100002"), DatabaseError);
    // This insert goes around dao, so the refusal has to come from the table itself.
    EXPECT_THROW(
        otra->comando("INSERT INTO SUCYAGEN (Tercero, IdSyA, Nombre) VALUES ('800', '7600100001', 'X')"),
        DatabaseError);
    EXPECT_EQ(codigos("800").size(), 2);
    // Another party may use the same code.
    sucursal(dao.getTercero(tercero("OTRA", "801")), "Cali", "SUR");
    EXPECT_EQ(codigos("801"), QStringList{"7600100001"});
}

TEST_P(Sucursales, BranchesAreReadWithTheirMunicipality)
{
    DatosTercero t = dao.getTercero(tercero("CADENA", "800"));
    sucursal(t, "Cali", "SUR");
    sucursal(t, "Bogotá, D.C.", "NORTE");
    EXPECT_EQ(dao.getTercero(t.idTercero).Sucursales[0].idSyA, ""); // SyA not set yet
    t.SyA = true;
    // The branches were already stored; setting the party's SyA mark is what makes a reading list
    // them. As t came from a full reading, its roles and figures are written back unchanged.
    dao.Modificar(t);
    const QList<DatosSucursal> s = dao.getTercero(t.idTercero).Sucursales;
    ASSERT_EQ(s.size(), 2);
    EXPECT_EQ(s[0].idSyA, "7600100001");
    EXPECT_EQ(s[0].NombreMunicipio, "Cali");
    EXPECT_EQ(s[0].NombreDpto, "Valle del Cauca");
    EXPECT_EQ(s[1].codigo, "11001");
    EXPECT_EQ(s[1].idTercero, t.idTercero);

    // A code is unique only within one party, so the document is needed too. This reading leaves
    // codigo empty, unlike the list above, which brings the municipality's data.
    const DatosSucursal una = dao.getSucursal("7600100001", "800");
    EXPECT_EQ(una.nombre, "SUR");
    EXPECT_EQ(una.codigo, "");
    EXPECT_EQ(dao.getSucursal("7600100001", "801").idSyA, "");

    Recordset municipios = dao.ListaPSyAGRs();
    EXPECT_GT(municipios.RecordCount(), 40);
    EXPECT_EQ(municipios.FieldName(0), "CODIGO");
}

TEST_P(Sucursales, NamesAreTakenPerMunicipalityAndChangesAreQueued)
{
    const DatosTercero t = dao.getTercero(tercero("CADENA", "800"));
    const DatosTercero otra = dao.getTercero(tercero("OTRA", "801"));
    sucursal(otra, "Cali", "SUR");
    DatosSucursal s;
    s.nombre = "sur";
    s.codigo = "76001";
    // The branch called SUR belongs to another party and s names no party yet, so a name used by
    // anyone in that municipality counts as taken, whatever its case.
    EXPECT_TRUE(dao.ExisteSucursal(s));
    s.codigo = "05001";
    EXPECT_FALSE(dao.ExisteSucursal(s));
    s.nombre = "o'sur";
    EXPECT_FALSE(dao.ExisteSucursal(s));

    conn().comando("DELETE FROM COMUNICACIONES");
    s.idSyA = "7600100009";
    s.tercero = "801";
    // No branch of the party has this code, yet the result is true. True does not prove that a row
    // changed; the empty queue shows that none did.
    EXPECT_TRUE(dao.ModificarSucursal(s));
    EXPECT_TRUE(cola().isEmpty());

    s.idSyA = "7600100001";
    s.Direccion = "CRA 1";
    s.Telefono = "321";
    EXPECT_TRUE(dao.ModificarSucursal(s));
    const DatosSucursal leida = dao.getSucursal("7600100001", "801");
    EXPECT_EQ(leida.nombre, "o'sur");
    EXPECT_EQ(leida.Direccion, "CRA 1");
    EXPECT_EQ(cola(4).size(), 1);
    EXPECT_TRUE(cola(4)[0].startsWith("13 A "));
    (void)t;
}

INSTANCIAR_POR_MOTOR(Terceros);
INSTANCIAR_POR_MOTOR(Sucursales);

} // namespace
