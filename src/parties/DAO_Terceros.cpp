/*
 * Reads and writes parties and their branches, and keeps the outbox for the central server in
 * step. The queued writes follow one pattern: open a Transaccion, change the row, let AccesoFilas
 * copy it as stored, then commit, so leaving early by a return or an exception skips the commit.
 * Lookups by name, telephone or document find only a key and let getTercero load the full record.
 * Branches hang on the party's document text rather than on its key, and a generated branch code
 * begins with its municipality's code.
 */
#include "parties/DAO_Terceros.h"

#include "foundation/db/DatabaseError.h"
#include "foundation/base/Reloj.h"
#include "foundation/base/Utilidades.h"
#include "foundation/db/clsConnAdmin.h"
#include "parties/AccesoFilas.h"

namespace
{

constexpr int kTablaTerceros = 12;
constexpr int kTablaSucursales = 13;
// The widest sequence codigoSucursal can pad to five digits: 100000 would make an eleven-character
// code, which the LENGTH(IdSyA) = 10 test in RegistrarSucursal would pass over.
constexpr int kMaximoSecuencia = 99999;

const QString kNoDefinido = QStringLiteral("No Definido");

bool enBlanco(const QString& texto)
{
    return texto.trimmed().isEmpty();
}

// Replaces only a text of length zero. A text of blanks is kept as it is, whereas siBlanco swaps
// it for the default and trims what it keeps.
QString siVacio(const QString& texto, const QString& defecto)
{
    return texto.isEmpty() ? defecto : texto;
}

QString siBlanco(const QString& texto, const QString& defecto)
{
    return enBlanco(texto) ? defecto : texto.trimmed();
}

// An invalid date is written as the zero date, and fechaLeida turns an unreadable one into the
// same value, so a missing date survives a save and a load unchanged.
QString fechaGuardada(const QDate& fecha)
{
    return (fecha.isValid() ? fecha : DatosTercero::fechaCero()).toString(QStringLiteral("yyyy-MM-dd"));
}

QDate fechaLeida(const QVariant& valor)
{
    const QDate fecha = Utilidades::LeerFecha(valor);
    return fecha.isValid() ? fecha : DatosTercero::fechaCero();
}

// Only the first 19 characters are parsed, so a fraction of a second is dropped: "2024-03-05
// 14:30:00.123" gives 14:30:00. A text that does not fit the pattern falls back to its day at
// midnight, or to the zero date when no day can be read.
QDateTime momentoLeido(const QVariant& valor)
{
    const QString texto = valor.isNull() ? QString() : valor.toString().trimmed();
    QDateTime momento = QDateTime::fromString(texto.left(19), QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    if (!momento.isValid())
        momento = QDateTime(fechaLeida(valor), QTime(0, 0));
    return momento;
}

bool marca(const Recordset& rs, const QString& columna)
{
    const QVariant v = rs.Fields(columna);
    return !v.isNull() && v.toInt() != 0;
}

// A Null or a text that is not a number counts 0.
double numeroOCero(const Recordset& rs, const QString& columna)
{
    bool ok = false;
    const double v = rs.Fields(columna).toDouble(&ok);
    return ok ? v : 0.0;
}

QString textoO(const Recordset& rs, const QString& columna, const QString& siNulo)
{
    const QVariant v = rs.Fields(columna);
    return v.isNull() ? siNulo : v.toString();
}

// Pads the sequence with zeros to five digits: "05001" and 7 give "0500100007". The fixed width
// makes text order equal number order, which MAX(IdSyA) in RegistrarSucursal relies on.
QString codigoSucursal(const QString& municipio, int secuencia)
{
    return municipio + QStringLiteral("%1").arg(secuencia, 5, 10, QLatin1Char('0'));
}

} // namespace

// ---------------------------------------------------------------- parties

int DAO_Terceros::Registrar(const DatosTercero& t)
{
    // The defaults are really stored, so later reads return them as ordinary text. An empty
    // address becomes a single blank instead. SyA is not among the columns: a new party has the
    // table's own value for it until Modificar writes the flag.
    AccesoFilas::Campos campos{
        {QStringLiteral("IdDocumento"), t.IdDocumento.toUpper()},
        {QStringLiteral("nombre"), t.nombre.trimmed().toUpper()},
        {QStringLiteral("representante"),
         enBlanco(t.representante) ? kNoDefinido : t.representante.left(50).trimmed().toUpper()},
        {QStringLiteral("TipoDocumento"), siBlanco(t.TipoDocumento, kNoDefinido)},
        {QStringLiteral("Persona"), siVacio(t.Persona, QStringLiteral("No definido"))},
        {QStringLiteral("GranContribuyente"), t.GranContribuyente},
        {QStringLiteral("Autorretenedor"), t.Autorretenedor},
        {QStringLiteral("regimen"), siVacio(t.regimen, kNoDefinido)},
        {QStringLiteral("Direccion"), t.Direccion.toUpper() + QLatin1Char(' ')},
        {QStringLiteral("Ciudad"), siVacio(t.Ciudad, kNoDefinido)},
        {QStringLiteral("Telefono1"), siBlanco(t.Telefono1, QStringLiteral("No Definifo"))},
        {QStringLiteral("Telefono2"), siBlanco(t.Telefono2, QStringLiteral("No Definifo"))},
        {QStringLiteral("Mail"), siVacio(t.Mail, kNoDefinido)},
        {QStringLiteral("Sangre"), t.Sangre},
        {QStringLiteral("Comentarios"), siVacio(t.Comentarios, kNoDefinido)},
        {QStringLiteral("idCliente"), t.idCliente.isNull() ? QStringLiteral("") : t.idCliente},
        {QStringLiteral("Cupo"), t.Cupo},
        {QStringLiteral("FNacimiento"), fechaGuardada(t.FNacimiento)},
        {QStringLiteral("FIngreso"), Reloj::ahora().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"))},
        {QStringLiteral("FRetiro"), fechaGuardada(t.FRetiro)},
        {QStringLiteral("proveedor"), t.proveedor},
        {QStringLiteral("cliente"), t.cliente},
        {QStringLiteral("empleado"), t.empleado},
        {QStringLiteral("SOCIO"), t.socio},
        {QStringLiteral("OTRO"), t.otro},
    };
    if (t.idTercero > 0)
        campos.prepend({QStringLiteral("idTercero"), t.idTercero});

    Transaccion tr(*ConexionBD);
    // The key comes back from the insert itself, so it is this call's row even when another station
    // inserts a party at the same moment or the key given lies below the highest one.
    const int id =
        AccesoFilas::insertar(QStringLiteral("TERCEROS"), campos, QStringLiteral("idTercero")).toInt();
    if (t.idTercero > 0 && ConexionBD->motor() == MotorBD::PostgreSQL) {
        // A key given by hand does not move the identity; keep later numbering past it.
        ConexionBD->Query(QStringLiteral("SELECT setval(pg_get_serial_sequence('terceros', 'idtercero'), "
                                         "(SELECT MAX(idTercero) FROM TERCEROS))"));
    }
    // Queued after the insert because the copy is read from the table: it then carries the
    // generated key and any column the database filled itself.
    AccesoFilas::encolar(QStringLiteral("TERCEROS"), QStringLiteral("idTercero"), id, kTablaTerceros,
                         QStringLiteral("A"));
    tr.commit();
    return id;
}

// Builds the SET list from the texts that are filled, so an empty text means keep what is stored
// and cannot clear a column: an empty Telefono2 leaves the old number in place.
bool DAO_Terceros::Modificar(const DatosTercero& t)
{
    QStringList asignaciones;
    QVariantList valores;
    const auto poner = [&](const QString& columna, const QVariant& valor) {
        asignaciones << columna + QStringLiteral(" = ?");
        valores << valor;
    };
    const auto ponerNoBlanco = [&](const QString& columna, const QString& valor) {
        if (!enBlanco(valor))
            poner(columna, valor.trimmed());
    };
    const auto ponerNoVacio = [&](const QString& columna, const QString& valor) {
        if (!valor.isEmpty())
            poner(columna, valor);
    };
    ponerNoBlanco(QStringLiteral("IdDocumento"), t.IdDocumento);
    ponerNoBlanco(QStringLiteral("nombre"), t.nombre);
    ponerNoVacio(QStringLiteral("representante"), t.representante);
    ponerNoVacio(QStringLiteral("TipoDocumento"), t.TipoDocumento);
    ponerNoVacio(QStringLiteral("Persona"), t.Persona);
    ponerNoVacio(QStringLiteral("regimen"), t.regimen);
    ponerNoVacio(QStringLiteral("Direccion"), t.Direccion);
    ponerNoVacio(QStringLiteral("Ciudad"), t.Ciudad);
    ponerNoBlanco(QStringLiteral("Telefono1"), t.Telefono1);
    ponerNoBlanco(QStringLiteral("Telefono2"), t.Telefono2);
    ponerNoVacio(QStringLiteral("Mail"), t.Mail);
    // Direct calls to poner write whatever the record holds, because 0 and false are real values
    // that cannot mean keep. The record should therefore come complete, as from getTercero; one
    // filled only in part overwrites the stored credit limit, birth date and roles.
    poner(QStringLiteral("Sangre"), t.Sangre);
    ponerNoVacio(QStringLiteral("Comentarios"), t.Comentarios);
    poner(QStringLiteral("idCliente"), t.idCliente.isNull() ? QStringLiteral("") : t.idCliente);
    poner(QStringLiteral("Cupo"), t.Cupo);
    poner(QStringLiteral("FNacimiento"), fechaGuardada(t.FNacimiento));
    poner(QStringLiteral("proveedor"), t.proveedor);
    poner(QStringLiteral("cliente"), t.cliente);
    poner(QStringLiteral("empleado"), t.empleado);
    poner(QStringLiteral("SOCIO"), t.socio);
    poner(QStringLiteral("OTRO"), t.otro);
    poner(QStringLiteral("SyA"), t.SyA);
    // The key goes in last, since values are bound by position and the WHERE marker follows those
    // of the SET list.
    valores << t.idTercero;

    Transaccion tr(*ConexionBD);
    // A party deleted at another station has no row to change: nothing is written or queued, and
    // the caller hears that the change did not happen.
    if (ConexionBD->comando(QStringLiteral("UPDATE TERCEROS SET %1 WHERE idTercero = ?")
                                .arg(asignaciones.join(QStringLiteral(", "))),
                            valores) == 0)
        return false;
    AccesoFilas::encolar(QStringLiteral("TERCEROS"), QStringLiteral("idTercero"), t.idTercero, kTablaTerceros,
                         QStringLiteral("A"));
    tr.commit();
    return true;
}

// Both checks run before the delete, and the first that finds a row ends the method, so a party
// caught by both hears only of the pending accounts. A key that is already gone also yields the
// empty text.
QString DAO_Terceros::Eliminar(int idTercero)
{
    Transaccion tr(*ConexionBD);
    // A party with money still owed either way, or that logs in as a user, would leave those rows
    // pointing at nobody.
    if (!ConexionBD
             ->Query(
                 QStringLiteral("SELECT 1 FROM CXPG WHERE IdEmpleado = ? AND Estado = 'Pendiente' LIMIT 1"),
                 {idTercero})
             .Eof())
        return QStringLiteral("El tercero tiene cuentas pendientes y no se puede eliminar");
    if (!ConexionBD->Query(QStringLiteral("SELECT 1 FROM PW WHERE idTercero = ? LIMIT 1"), {idTercero}).Eof())
        return QStringLiteral("El tercero es usuario del sistema y no se puede eliminar");
    ConexionBD->comando(QStringLiteral("DELETE FROM TERCEROS WHERE idTercero = ?"), {idTercero});
    tr.commit();
    return QString();
}

// All five flags are overwritten, so to grant one role the record must carry the other four as
// they are stored. With an unknown key nothing is queued, and the caller gets no sign of it.
void DAO_Terceros::setRolesTercero(const DatosTercero& t)
{
    Transaccion tr(*ConexionBD);
    // The central server learns of a role just granted (a supplier that became a customer) with the
    // row itself.
    if (ConexionBD->comando(
            QStringLiteral("UPDATE TERCEROS SET proveedor = ?, cliente = ?, empleado = ?, SOCIO = ?, "
                           "OTRO = ? WHERE idTercero = ?"),
            {t.proveedor, t.cliente, t.empleado, t.socio, t.otro, t.idTercero}) > 0)
        AccesoFilas::encolar(QStringLiteral("TERCEROS"), QStringLiteral("idTercero"), t.idTercero,
                             kTablaTerceros, QStringLiteral("A"));
    tr.commit();
}

bool DAO_Terceros::setMarcasTributarias(int idTercero, bool granContribuyente, bool autorretenedor)
{
    Transaccion tr(*ConexionBD);
    if (ConexionBD->comando(
            QStringLiteral(
                "UPDATE TERCEROS SET GranContribuyente = ?, Autorretenedor = ? WHERE idTercero = ?"),
            {granContribuyente, autorretenedor, idTercero}) == 0)
        return false;
    AccesoFilas::encolar(QStringLiteral("TERCEROS"), QStringLiteral("idTercero"), idTercero, kTablaTerceros,
                         QStringLiteral("A"));
    tr.commit();
    return true;
}

// Deleting first lets one path serve both a first entry and a change. Between the two statements
// the party has no rates, so the caller's transaction is what brings the old ones back if the
// insert fails.
void DAO_Terceros::setTasas(int idTercero, double icaP, double rteFteP)
{
    ConexionBD->comando(QStringLiteral("DELETE FROM TasasTercero WHERE idTercero = ?"), {idTercero});
    ConexionBD->comando(QStringLiteral("INSERT INTO TasasTercero (idTercero, IcaP, RteFteP) VALUES (?, ?, ?)"),
                        {idTercero, icaP, rteFteP});
}

void DAO_Terceros::leerTasas(DatosTercero& tercero)
{
    Recordset rs = ConexionBD->Query(QStringLiteral("SELECT IcaP, RteFteP FROM TasasTercero WHERE idTercero = ?"),
                                     {tercero.idTercero});
    tercero.IcaP = rs.Eof() ? 0.0 : rs.numero(QStringLiteral("IcaP"));
    tercero.RteFteP = rs.Eof() ? 0.0 : rs.numero(QStringLiteral("RteFteP"));
}

// Loads the party row, then its branches when SyA is set. For an unknown key it returns before any
// field is filled, so the record keeps its initial values.
DatosTercero DAO_Terceros::getTercero(int idTercero)
{
    DatosTercero t;
    Recordset rs =
        ConexionBD->Query(QStringLiteral("SELECT * FROM TERCEROS WHERE idTercero = ?"), {idTercero});
    if (rs.Eof())
        return t;

    t.idTercero = idTercero;
    t.IdDocumento = rs.texto(QStringLiteral("IdDocumento"));
    t.nombre = rs.texto(QStringLiteral("nombre"));
    t.representante = rs.texto(QStringLiteral("representante"));
    t.TipoDocumento = rs.texto(QStringLiteral("TipoDocumento"));
    t.Persona = rs.texto(QStringLiteral("Persona"));
    t.GranContribuyente = marca(rs, QStringLiteral("GranContribuyente"));
    t.Autorretenedor = marca(rs, QStringLiteral("Autorretenedor"));
    t.regimen = rs.texto(QStringLiteral("regimen"));
    t.Direccion = textoO(rs, QStringLiteral("Direccion"), kNoDefinido);
    t.Ciudad = rs.texto(QStringLiteral("Ciudad"));
    t.Telefono1 = textoO(rs, QStringLiteral("Telefono1"), kNoDefinido);
    t.Telefono2 = textoO(rs, QStringLiteral("Telefono2"), kNoDefinido);
    t.Mail = rs.texto(QStringLiteral("Mail"));
    t.Sangre = numeroOCero(rs, QStringLiteral("Sangre"));
    t.Comentarios = rs.texto(QStringLiteral("Comentarios"));
    t.FNacimiento = fechaLeida(rs.Fields(QStringLiteral("FNacimiento")));
    t.FIngreso = momentoLeido(rs.Fields(QStringLiteral("FIngreso")));
    t.FRetiro = fechaLeida(rs.Fields(QStringLiteral("FRetiro")));
    t.SyA = marca(rs, QStringLiteral("SyA"));
    t.idCliente = rs.texto(QStringLiteral("idCliente"));
    t.Cupo = numeroOCero(rs, QStringLiteral("Cupo"));
    t.proveedor = marca(rs, QStringLiteral("proveedor"));
    t.cliente = marca(rs, QStringLiteral("cliente"));
    t.empleado = marca(rs, QStringLiteral("empleado"));
    t.socio = marca(rs, QStringLiteral("SOCIO"));
    t.otro = marca(rs, QStringLiteral("OTRO"));

    if (t.SyA) {
        // The first five characters of the branch code find the municipality: "0500100007" joins
        // codigo "05001". Being an inner join, it leaves out a branch whose prefix is not in
        // PSYAG.
        Recordset s = ConexionBD->Query(
            QStringLiteral("SELECT S.idtercero, S.Tercero, S.IdSyA, S.Nombre, S.Direccion, S.Telefono, "
                           "PA.NombreMunicipio, PA.NombreDpto, PA.codigo "
                           "FROM SUCYAGEN S INNER JOIN PSYAG PA ON SUBSTR(S.IdSyA, 1, 5) = PA.codigo "
                           "WHERE S.Tercero = ? ORDER BY S.ID"),
            {t.IdDocumento});
        for (; !s.Eof(); s.MoveNext()) {
            DatosSucursal d;
            d.idTercero = s.Fields(QStringLiteral("idtercero")).toInt();
            d.tercero = s.texto(QStringLiteral("Tercero"));
            d.idSyA = s.texto(QStringLiteral("IdSyA"));
            d.nombre = s.texto(QStringLiteral("Nombre"));
            d.Direccion = s.texto(QStringLiteral("Direccion"));
            d.Telefono = s.texto(QStringLiteral("Telefono"));
            d.NombreMunicipio = s.texto(QStringLiteral("NombreMunicipio"));
            d.NombreDpto = s.texto(QStringLiteral("NombreDpto"));
            d.codigo = s.texto(QStringLiteral("codigo"));
            t.Sucursales << d;
        }
    }
    // A party that was found has at least one entry, so the first can be read without a test. One
    // entry therefore does not prove that a branch exists: it may be the blank one.
    if (t.Sucursales.isEmpty())
        t.Sucursales << DatosSucursal();
    return t;
}

// Shared end of the three lookups below. The SQL must take one marker and return the party key in
// its first column.
DatosTercero DAO_Terceros::terceroDeConsulta(const QString& sql, const QVariant& valor)
{
    Recordset rs = ConexionBD->Query(sql, {valor});
    return rs.Eof() ? DatosTercero() : getTercero(rs.Fields(0).toInt());
}

DatosTercero DAO_Terceros::getTerceroNombre(const QString& nombre)
{
    return terceroDeConsulta(
        QStringLiteral(
            "SELECT idTercero FROM TERCEROS WHERE UPPER(nombre) = UPPER(?) ORDER BY idTercero LIMIT 1"),
        nombre);
}

DatosTercero DAO_Terceros::getTerceroTelefono(const QString& telefono)
{
    return terceroDeConsulta(
        QStringLiteral("SELECT idTercero FROM TERCEROS WHERE Telefono1 = ? ORDER BY idTercero LIMIT 1"),
        telefono);
}

DatosTercero DAO_Terceros::getTerceroDocumento(const QString& documento)
{
    return terceroDeConsulta(
        QStringLiteral("SELECT idTercero FROM TERCEROS WHERE UPPER(IdDocumento) = UPPER(?) "
                       "ORDER BY idTercero LIMIT 1"),
        documento);
}

// The first matching role decides, so a party that is both employee and supplier is listed once,
// as INTERNO. The ORDER BY repeats the same tests with 1, 2 and 3, and a change to one must be
// made in the other. The quoted aliases keep their capitals on PostgreSQL, which folds unquoted
// names to lower case.
Recordset DAO_Terceros::listaNombres()
{
    return ConexionBD->Query(QStringLiteral(
        "SELECT idTercero AS \"IDTERCERO\", IdDocumento AS \"IDDOCUMENTO\", nombre AS \"NOMBRE\", "
        "IIF(empleado = 1 OR SOCIO = 1, 'INTERNO', IIF(proveedor = 1, 'EXTERNO', 'CLIENTE')) AS \"TIPO\" "
        "FROM TERCEROS "
        "ORDER BY IIF(empleado = 1 OR SOCIO = 1, 1, IIF(proveedor = 1, 2, 3)), nombre, idTercero"));
}

// Leaves the fields it does not select at their initial values. Load the party again through
// getTercero before a Modificar, which would otherwise write the unfilled credit limit and roles
// over the stored ones.
QList<DatosTercero> DAO_Terceros::ListaClientes()
{
    QList<DatosTercero> lista;
    Recordset rs = ConexionBD->Query(
        QStringLiteral("SELECT idTercero, nombre, Direccion, Telefono1, Telefono2, IdDocumento FROM TERCEROS "
                       "WHERE cliente = 1 ORDER BY idTercero"));
    for (; !rs.Eof(); rs.MoveNext()) {
        DatosTercero t;
        t.idTercero = rs.Fields(QStringLiteral("idTercero")).toInt();
        t.nombre = rs.texto(QStringLiteral("nombre"));
        t.Direccion = rs.texto(QStringLiteral("Direccion"));
        t.Telefono1 = rs.texto(QStringLiteral("Telefono1"));
        t.Telefono2 = rs.texto(QStringLiteral("Telefono2"));
        t.IdDocumento = rs.texto(QStringLiteral("IdDocumento"));
        lista << t;
    }
    if (lista.isEmpty())
        lista << DatosTercero();
    return lista;
}

// ---------------------------------------------------------------- branches

bool DAO_Terceros::ExisteSucursal(const DatosSucursal& sucursal)
{
    // Needs the municipality's code in codigo; NombreMunicipio is not used. RegistrarSucursal does
    // not repeat this test, so a caller that wants names kept apart asks first.
    return !ConexionBD
                ->Query(QStringLiteral("SELECT 1 FROM SUCYAGEN WHERE UPPER(Nombre) = UPPER(?) "
                                       "AND SUBSTR(IdSyA, 1, 5) = ? LIMIT 1"),
                        {sucursal.nombre, sucursal.codigo})
                .Eof();
}

// Settles the code, checks that the party does not have it yet, inserts and queues. IdDocumento is
// stored as given, and getTercero matches it against the stored document, so the record should
// come from the store: Registrar turns "ab12" into "AB12", and a branch must be saved under that
// same text.
void DAO_Terceros::RegistrarSucursal(const DatosTercero& tercero, const DatosSucursal& sucursal)
{
    Transaccion tr(*ConexionBD);
    QString codigo = sucursal.idSyA;
    if (codigo.isEmpty()) {
        // Letter case is ignored, and the ordering settles which code is taken when several
        // municipalities share the name.
        Recordset municipio = ConexionBD->Query(
            QStringLiteral("SELECT codigo FROM PSYAG WHERE UPPER(NombreMunicipio) = UPPER(?) "
                           "ORDER BY NombreMunicipio, codigo LIMIT 1"),
            {sucursal.NombreMunicipio});
        // A branch must be found by its municipality: one without a code would be listed nowhere.
        if (municipio.Eof())
            throw DatabaseError(0, QStringLiteral("El municipio «%1» no está en la lista de municipios; la "
                                                  "sucursal no se registró")
                                       .arg(sucursal.NombreMunicipio));
        const QString mun = municipio.texto(QStringLiteral("codigo"));
        // The sequence is the last five digits of the party's highest ten-digit code there, so
        // it never runs into the next municipality's codes.
        Recordset ultimo = ConexionBD->Query(
            QStringLiteral("SELECT MAX(IdSyA) AS ultimo FROM SUCYAGEN WHERE Tercero = ? "
                           "AND SUBSTR(IdSyA, 1, 5) = ? AND LENGTH(IdSyA) = 10"),
            {tercero.IdDocumento, mun});
        const QString anterior = ultimo.texto(QStringLiteral("ultimo"));
        // With "0500100041" as the highest code, the last five digits give 41 and the new code is
        // "0500100042". When there is none yet, MAX gives a Null, read as empty, and numbering
        // starts at 1. Gaps below the highest code are not filled.
        const int secuencia = anterior.isEmpty() ? 1 : anterior.right(5).toInt() + 1;
        if (secuencia > kMaximoSecuencia)
            throw DatabaseError(
                0, QStringLiteral("%1 ya tiene %2 sucursales en %3; no se pueden registrar más")
                       .arg(tercero.nombre.trimmed())
                       .arg(kMaximoSecuencia)
                       .arg(sucursal.NombreMunicipio));
        codigo = codigoSucursal(mun, secuencia);
    }
    // A code is the party's once: a code given twice is refused here, and the unique index on
    // (Tercero, IdSyA) makes the second of two stations taking the same new code fail below.
    if (!codigo.isEmpty() &&
        !ConexionBD
             ->Query(QStringLiteral("SELECT 1 FROM SUCYAGEN WHERE Tercero = ? AND IdSyA = ? LIMIT 1"),
                     {tercero.IdDocumento, codigo})
             .Eof())
        throw DatabaseError(0, QStringLiteral("El código de sucursal %1 ya está registrado para %2")
                                   .arg(codigo, tercero.nombre.trimmed()));
    QVariant id;
    // Only the insert is inside the try, so a failure of the lookups above is not taken for a
    // clash between stations.
    try {
        id = AccesoFilas::insertar(QStringLiteral("SUCYAGEN"),
                                   {{QStringLiteral("idtercero"), tercero.idTercero},
                                    {QStringLiteral("Tercero"), tercero.IdDocumento},
                                    {QStringLiteral("IdSyA"), codigo.isNull() ? QStringLiteral("") : codigo},
                                    {QStringLiteral("Nombre"), sucursal.nombre},
                                    {QStringLiteral("Direccion"), sucursal.Direccion},
                                    {QStringLiteral("Telefono"), sucursal.Telefono},
                                    {QStringLiteral("idCliente"), sucursal.idCliente}},
                                   QStringLiteral("ID"));
    } catch (const DatabaseError& e) {
        const QString texto = e.text();
        // SQLite words a broken unique index with UNIQUE and PostgreSQL with "duplicate key";
        // 23505 is PostgreSQL's SQLSTATE for the same error, which does not depend on the language
        // of the message.
        const bool repetido = texto.contains(QLatin1String("UNIQUE"), Qt::CaseInsensitive) ||
                              texto.contains(QLatin1String("duplicate key"), Qt::CaseInsensitive) ||
                              texto.contains(QLatin1String("23505"));
        if (!repetido)
            throw;
        // Swaps only the message; the code and SQL of the original error stay available to whoever
        // catches it.
        throw DatabaseError(e.code(),
                            QStringLiteral("Otra estación registró al mismo tiempo una sucursal de %1 en ese "
                                           "municipio; intente de nuevo")
                                .arg(tercero.nombre.trimmed()),
                            e.sql());
    }
    AccesoFilas::encolar(QStringLiteral("SUCYAGEN"), QStringLiteral("ID"), id, kTablaSucursales,
                         QStringLiteral("A"));
    tr.commit();
}

// Unlike the other writes here, a database error becomes false instead of reaching the caller. The
// transaction lives inside the try, so it has already ended when the catch runs.
bool DAO_Terceros::ModificarSucursal(const DatosSucursal& sucursal)
{
    try {
        Transaccion tr(*ConexionBD);
        ConexionBD->comando(
            QStringLiteral("UPDATE SUCYAGEN SET Direccion = ?, Telefono = ?, Nombre = ? "
                           "WHERE IdSyA = ? AND Tercero = ?"),
            {sucursal.Direccion, sucursal.Telefono, sucursal.nombre, sucursal.idSyA, sucursal.tercero});
        // Read after the update so that the copies carry the new values. When no branch matches,
        // the recordset is empty and nothing is queued.
        Recordset filas = ConexionBD->Query(
            QStringLiteral("SELECT * FROM SUCYAGEN WHERE IdSyA = ? AND Tercero = ? ORDER BY ID"),
            {sucursal.idSyA, sucursal.tercero});
        AccesoFilas::encolarFilas(filas, kTablaSucursales, QStringLiteral("A"));
        tr.commit();
        return true;
    } catch (const DatabaseError&) {
        return false;
    }
}

// Reads SUCYAGEN alone, so the municipality fields stay unfilled, codigo among them, and so does
// idTercero. The branches loaded by getTercero do carry them.
DatosSucursal DAO_Terceros::getSucursal(const QString& idSyA, const QString& documentoTercero)
{
    DatosSucursal d;
    Recordset rs = ConexionBD->Query(
        QStringLiteral("SELECT * FROM SUCYAGEN WHERE Tercero = ? AND IdSyA = ? ORDER BY ID LIMIT 1"),
        {documentoTercero, idSyA});
    if (rs.Eof())
        return d;
    d.tercero = rs.texto(QStringLiteral("Tercero"));
    d.idSyA = rs.texto(QStringLiteral("IdSyA"));
    d.nombre = rs.texto(QStringLiteral("Nombre"));
    d.Direccion = rs.texto(QStringLiteral("Direccion"));
    d.Telefono = rs.texto(QStringLiteral("Telefono"));
    return d;
}

// The codigo listed here is the prefix that ExisteSucursal compares and that new branch codes
// begin with.
Recordset DAO_Terceros::ListaPSyAGRs()
{
    return ConexionBD->Query(QStringLiteral("SELECT codigo AS \"CODIGO\", NombreMunicipio AS "
                                            "\"NOMBREMUNICIPIO\" FROM PSYAG ORDER BY NombreMunicipio"));
}
