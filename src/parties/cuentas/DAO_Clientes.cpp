/*
 * Registers delivery customers and looks them up by telephone, name, document or id. A customer is
 * a PW row joined to a Clientes row, so a user without a Clientes row is found only where a method
 * also searches PW by itself. Single-record searches take the Clientes row with the lowest id and
 * return an empty record when nothing matches. Some readers turn a database error into a warning
 * and an empty result, while the others let it reach the caller.
 */
#include "parties/cuentas/DAO_Clientes.h"

#include "foundation/base/ModuleMsg.h"
#include "foundation/db/DatabaseError.h"
#include "foundation/db/RstADO.h"
#include "foundation/db/clsConnAdmin.h"
#include "parties/AccesoFilas.h"
#include "users/Dao_Pw.h"
#include "users/RegistroUsuario.h"

#include <functional>

namespace
{

const QString kTituloLista = QStringLiteral("Error CLientes Lista Telefonos");

// Runs `lector` and, if it throws a DatabaseError, shows the message under `titulo` and returns an
// empty Recordset. The caller therefore cannot tell a failed query from one without rows by the
// result alone.
Recordset protegido(const QString& titulo, const std::function<Recordset()>& lector)
{
    try {
        return lector();
    } catch (const DatabaseError& e) {
        ModuleMsg::MensajeAdvertencia(e.text(), titulo);
        return Recordset();
    }
}

// The inner join leaves out users without a Clientes row, and a user with several such rows
// appears once for each. Queries built on it must use the aliases C and P.
const QString kClientes = QStringLiteral("FROM Clientes C INNER JOIN PW P ON P.idTercero = C.idTercero ");

} // namespace

Recordset DAO_Clientes::ListaTelefonoNombre()
{
    return protegido(kTituloLista, [] {
        return ConexionBD->Query(
            QStringLiteral("SELECT P.idTercero AS \"idtercero\", C.Telefono AS \"telefono\", "
                           "P.nombre AS \"nombre\", C.Direccion AS \"direccion\" ") +
            kClientes + QStringLiteral("ORDER BY P.nombre, C.id"));
    });
}

// Creates the user if `idTercero` is 0, then adds the delivery row if the party has none. Both
// steps share one transaction, so a user is not committed without the delivery data. Existing
// delivery data is left as it is: calling this with a new address for a registered customer does
// not update it.
int DAO_Clientes::RegistrarCliente(DatosCliente& cliente)
{
    Transaccion tr(*ConexionBD);
    int id = cliente.idTercero;
    if (id == 0) {
        Dao_Pw pw;
        RegistroUsuario u;
        u.IdEmpleado = pw.NuevoIdempleado();
        u.nombre = cliente.nombre;
        // The name also serves as nick; access and job are both CLIENTE.
        u.nick = cliente.nombre;
        u.Documento = cliente.Documento;
        u.acceso = QStringLiteral("CLIENTE");
        u.labor = QStringLiteral("CLIENTE");
        u.Base = 0;
        id = static_cast<int>(pw.RegistrarUsuario(u));
    }
    DatosCliente buscado;
    buscado.idTercero = id;
    // The search must not fall back to PW: the user just created would be found there by name, and
    // the Clientes row would never be inserted.
    if (getCliente(buscado, false).nombre.isEmpty()) {
        // The address is cut to 100 characters, and the blank added to the comments means that
        // column never receives an empty text.
        AccesoFilas::insertar(QStringLiteral("Clientes"),
                              {{QStringLiteral("idTercero"), id},
                               {QStringLiteral("Comentarios"), cliente.Comentarios + QLatin1Char(' ')},
                               {QStringLiteral("Direccion"), cliente.Direccion.left(100)},
                               {QStringLiteral("Telefono"), cliente.Telefono}});
    }
    tr.commit();
    // The caller's record gets its id only after the commit, so a failed registration leaves it at
    // 0 and a new attempt starts again from the user.
    cliente.idTercero = id;
    return id;
}

Recordset DAO_Clientes::ConsultarClientes(const QString& telefono)
{
    // The telephone must match exactly, and several customers may share it; each is returned with
    // its Clientes id.
    return protegido(kTituloLista, [&] {
        return ConexionBD->Query(QStringLiteral("SELECT P.nombre AS \"nombre\", C.id AS \"id\" ") +
                                     kClientes + QStringLiteral("WHERE C.Telefono = ? ORDER BY C.id"),
                                 {telefono});
    });
}

// Looks the party up by `idTercero` alone; the other fields of `cliente` are ignored. With
// `usarUsuarios`, a party that has no Clientes row is taken from PW, with Direccion and Telefono
// left empty.
DatosCliente DAO_Clientes::getCliente(const DatosCliente& cliente, bool usarUsuarios)
{
    DatosCliente d;
    Recordset rs =
        ConexionBD->Query(QStringLiteral("SELECT P.nombre, C.Direccion, C.Telefono, P.Documento, "
                                         "C.idTercero, P.Imagen ") +
                              kClientes + QStringLiteral("WHERE P.idTercero = ? ORDER BY C.id LIMIT 1"),
                          {cliente.idTercero});
    if (!rs.Eof()) {
        d.idTercero = rs.Fields(QStringLiteral("idTercero")).toInt();
        d.nombre = rs.texto(QStringLiteral("nombre"));
        d.Direccion = rs.texto(QStringLiteral("Direccion"));
        d.Telefono = rs.texto(QStringLiteral("Telefono"));
        const QVariant documento = rs.Fields(QStringLiteral("Documento"));
        // A NULL document reads as "0" here, unlike in the PW fallback below, which takes the text
        // as it comes.
        d.Documento = documento.isNull() ? QStringLiteral("0") : documento.toString();
        d.Imagen = RstADO::CargarImagenCampo(rs.Fields(QStringLiteral("Imagen")));
        return d;
    }
    if (!usarUsuarios)
        return d;
    Recordset pw = ConexionBD->Query(
        QStringLiteral("SELECT nombre, Documento, Imagen FROM PW WHERE idTercero = ?"), {cliente.idTercero});
    // Returning `d` before anything is filled keeps `idTercero` at 0, the sign that the party was
    // not found, even though an id was asked for.
    if (pw.Eof())
        return d;
    d.idTercero = cliente.idTercero;
    d.nombre = pw.texto(QStringLiteral("nombre"));
    d.Documento = pw.texto(QStringLiteral("Documento"));
    d.Imagen = RstADO::CargarImagenCampo(pw.Fields(QStringLiteral("Imagen")));
    return d;
}

Recordset DAO_Clientes::getPreferenciasClienteRs(const QString& telefono, const QString& nombre)
{
    // Gives one row per product with the quantities added as absolute values and the amounts with
    // their sign. Telephone and name must both match, the name without regard to case.
    return protegido(kTituloLista, [&] {
        return ConexionBD->Query(
            QStringLiteral(
                "SELECT SUM(ABS(Cantidad)) AS \"CANT\", Producto AS \"Producto\", SUM(Valor) AS \"VAL\" "
                "FROM preferenciasClientes WHERE telefono = ? AND UPPER(nombre) = UPPER(?) "
                "GROUP BY Producto ORDER BY Producto"),
            {telefono, nombre});
    });
}

// Finds a customer by document, ignoring case. Neither the id nor the photograph is read, so
// `idTercero` stays 0 even on a match and `nombre` tells whether there was one.
DatosCliente DAO_Clientes::getClienteDocumento(const QString& documento)
{
    DatosCliente d;
    try {
        Recordset rs = ConexionBD->Query(
            QStringLiteral("SELECT P.nombre, C.Direccion, C.Telefono, P.Documento ") + kClientes +
                QStringLiteral("WHERE UPPER(P.Documento) = UPPER(?) ORDER BY C.id LIMIT 1"),
            {documento});
        if (!rs.Eof()) {
            d.nombre = rs.texto(QStringLiteral("nombre"));
            d.Direccion = rs.texto(QStringLiteral("Direccion"));
            d.Telefono = rs.texto(QStringLiteral("Telefono"));
            d.Documento = rs.texto(QStringLiteral("Documento"));
        }
    } catch (const DatabaseError& e) {
        ModuleMsg::MensajeAdvertencia(e.text(), QStringLiteral("Error CLientes Lista nombre documento"));
        // A fresh record is returned so that a failure halfway through reading does not hand over
        // a partly filled one.
        return DatosCliente();
    }
    return d;
}

// The whole name must match, ignoring case; among namesakes the lowest Clientes id wins. Database
// errors are not caught here, unlike in getClienteDocumento.
DatosCliente DAO_Clientes::getClienteNombre(const QString& nombre)
{
    DatosCliente d;
    Recordset rs = ConexionBD->Query(
        QStringLiteral("SELECT P.idTercero, P.nombre, C.Direccion, C.Telefono, P.Documento ") + kClientes +
            QStringLiteral("WHERE UPPER(P.nombre) = UPPER(?) ORDER BY C.id LIMIT 1"),
        {nombre});
    if (rs.Eof())
        return d;
    d.idTercero = rs.Fields(QStringLiteral("idTercero")).toInt();
    d.nombre = rs.texto(QStringLiteral("nombre"));
    d.Direccion = rs.texto(QStringLiteral("Direccion"));
    d.Telefono = rs.texto(QStringLiteral("Telefono"));
    d.Documento = rs.texto(QStringLiteral("Documento"));
    return d;
}

Recordset DAO_Clientes::ConsultarClientesNombreDocumento(const QString& texto)
{
    // INSTR looks for the text literally, so a typed "%" is not a wildcard. Name and document are
    // joined without a separator: "Ana" with document "123" is found by "ana", by "123" and also
    // by "a12". COALESCE keeps a user whose document is NULL searchable by name.
    const QString coincide =
        QStringLiteral("INSTR(UPPER(COALESCE(P.nombre, '') || COALESCE(P.Documento, '')), UPPER(?)) > 0 ");
    Recordset clientes = ConexionBD->Query(
        QStringLiteral(
            "SELECT P.idTercero AS \"IDTERCERO\", P.nombre AS \"nombre\", P.Documento AS \"documento\", "
            "P.idTercero AS \"IDTERCERO\", 'CLIENTE' AS \"ACCION\" ") +
            kClientes + QStringLiteral("WHERE ") + coincide +
            QStringLiteral("ORDER BY P.nombre, C.id LIMIT 5"),
        {texto});
    // PW as a whole is searched only when no customer matches, so the two kinds never mix in one
    // result. Both queries return the same columns in the same order, and ACCION tells them apart.
    if (!clientes.Eof())
        return clientes;
    return ConexionBD->Query(
        QStringLiteral(
            "SELECT P.idTercero AS \"IDTERCERO\", P.nombre AS \"nombre\", P.Documento AS \"documento\", "
            "P.idTercero AS \"IDTERCERO\", 'OTROS' AS \"ACCION\" FROM PW P WHERE ") +
            coincide + QStringLiteral("ORDER BY P.nombre, P.idTercero LIMIT 5"),
        {texto});
}
