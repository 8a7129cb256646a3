/*
 * Writes a user's personal data into TERCEROS and queues the written row for replication. Both
 * writes follow the same path: column names and bound values are gathered in step, one statement
 * is built from them, and encolar reads the row back before the commit, so that the row and its
 * queue entry belong to one transaction. An insert gives a value or a placeholder to every column
 * it lists, while an update touches only the columns it has something for.
 */
#include "users/TerceroUsuario.h"

#include "foundation/DAO_Comunicaciones.h"
#include "foundation/Reloj.h"
#include "foundation/clsConnAdmin.h"

#include <QList>
#include <QStringList>
#include <utility>

namespace
{

const QString kNoDefinido = QStringLiteral("No Definido");
const QString kFechaCero = QStringLiteral("1899-12-30");

// Tests the trimmed text, so a value made only of spaces also gets the default; " 300 " comes back
// as "300".
QString oDefecto(const QString& texto, const QString& defecto)
{
    return texto.trimmed().isEmpty() ? defecto : texto.trimmed();
}

} // namespace

QString TerceroUsuario::nombre(int idTercero)
{
    Recordset rs =
        ConexionBD->Query(QStringLiteral("SELECT nombre FROM TERCEROS WHERE idTercero = ?"), {idTercero});
    return rs.Eof() ? QString() : rs.texto(QStringLiteral("nombre"));
}

int TerceroUsuario::registrar(const Datos& datos)
{
    const QString ahora = Reloj::ahora().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    // Every column gets a value, so that the party reads back without nulls.
    QList<std::pair<QString, QVariant>> campos{
        {QStringLiteral("IdDocumento"), datos.IdDocumento.toUpper()},
        {QStringLiteral("nombre"), datos.nombre.trimmed().toUpper()},
        {QStringLiteral("representante"), kNoDefinido},
        {QStringLiteral("TipoDocumento"), kNoDefinido},
        {QStringLiteral("Persona"), QStringLiteral("No definido")},
        {QStringLiteral("GranContribuyente"), 0},
        {QStringLiteral("Autorretenedor"), 0},
        {QStringLiteral("regimen"), kNoDefinido},
        {QStringLiteral("Direccion"), datos.Direccion.toUpper() + QLatin1Char(' ')},
        {QStringLiteral("Ciudad"), kNoDefinido},
        {QStringLiteral("Telefono1"), oDefecto(datos.Telefono1, QStringLiteral("No Definifo"))},
        {QStringLiteral("Telefono2"), QStringLiteral("No Definifo")},
        {QStringLiteral("Mail"), kNoDefinido},
        {QStringLiteral("Sangre"), 0.0},
        {QStringLiteral("Comentarios"), kNoDefinido},
        {QStringLiteral("idCliente"), QStringLiteral("")},
        {QStringLiteral("Cupo"), 0.0},
        {QStringLiteral("FNacimiento"), kFechaCero},
        {QStringLiteral("FIngreso"), ahora},
        {QStringLiteral("FRetiro"), kFechaCero},
        {QStringLiteral("proveedor"), 0},
        {QStringLiteral("cliente"), 0},
        {QStringLiteral("empleado"), datos.empleado ? 1 : 0},
        {QStringLiteral("SOCIO"), 0},
        {QStringLiteral("OTRO"), 0},
    };
    // With an id of 0 or less the column is left out and the database numbers the row.
    if (datos.idTercero > 0)
        campos.prepend({QStringLiteral("idTercero"), datos.idTercero});
    QStringList columnas;
    QStringList marcas;
    QVariantList valores;
    // The three lists grow together, so the nth column, marker and value belong to each other: two
    // fields give "a, b" and "?, ?" with two values.
    for (const auto& [columna, valor] : campos) {
        columnas << columna;
        marcas << QStringLiteral("?");
        valores << valor;
    }

    Transaccion t(*ConexionBD);
    Recordset nuevo =
        ConexionBD->Query(QStringLiteral("INSERT INTO TERCEROS (%1) VALUES (%2) RETURNING idTercero")
                              .arg(columnas.join(QStringLiteral(", ")), marcas.join(QStringLiteral(", "))),
                          valores);
    const int id = nuevo.Fields(0).toInt();
    // With the highest idTercero at 40, the next generated number becomes 41; without this step a
    // later insert could be given a number already in use.
    if (datos.idTercero > 0 && ConexionBD->motor() == MotorBD::PostgreSQL) {
        // A key given by hand does not move the identity; keep later numbering past it.
        ConexionBD->Query(QStringLiteral("SELECT setval(pg_get_serial_sequence('terceros', 'idtercero'), "
                                         "(SELECT MAX(idTercero) FROM TERCEROS))"));
    }
    // Has to come after the insert, because it reads the row by id, and before the commit, so that
    // both are stored together.
    encolar(id);
    t.commit();
    return id;
}

void TerceroUsuario::modificar(const Datos& datos)
{
    QStringList asignaciones;
    QVariantList valores;
    // Skips blank text, so an emptied field keeps its stored value and this method cannot clear a
    // column. Each accepted text adds one marker and one value, which keeps the two lists aligned.
    const auto poner = [&](const QString& columna, const QString& valor) {
        if (valor.trimmed().isEmpty())
            return;
        asignaciones << columna + QStringLiteral(" = ?");
        valores << valor;
    };
    poner(QStringLiteral("IdDocumento"), datos.IdDocumento.trimmed());
    poner(QStringLiteral("nombre"), datos.nombre.trimmed());
    poner(QStringLiteral("Direccion"), datos.Direccion);
    poner(QStringLiteral("Telefono1"), datos.Telefono1.trimmed());
    // Written as a literal, so it binds no value. When the flag is false nothing is added, and a
    // role already stored stays.
    if (datos.empleado)
        asignaciones << QStringLiteral("empleado = 1");
    if (asignaciones.isEmpty())
        return;
    // Goes last because its marker stands in the WHERE clause, after those of the SET list.
    valores << datos.idTercero;
    Transaccion t(*ConexionBD);
    // A count of 0 means that no party has this id; nothing is queued then.
    if (ConexionBD->comando(QStringLiteral("UPDATE TERCEROS SET %1 WHERE idTercero = ?")
                                .arg(asignaciones.join(QStringLiteral(", "))),
                            valores) > 0)
        encolar(datos.idTercero);
    t.commit();
}

void TerceroUsuario::encolar(int idTercero)
{
    // Takes the whole row as it stands after the write, not just the changed columns.
    Recordset rs =
        ConexionBD->Query(QStringLiteral("SELECT * FROM TERCEROS WHERE idTercero = ?"), {idTercero});
    DAO_Comunicaciones().setComunicacion(rs, 12, QStringLiteral("A"),
                                         QString::fromLatin1(DAO_Comunicaciones::kServidorCentral));
}
