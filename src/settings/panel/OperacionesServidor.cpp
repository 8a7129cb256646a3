/*
 * Queues requests and catalogue rows for the central server through DAO_Comunicaciones, and
 * registers the establishment's branches through DAO_Terceros. Database errors do not leave these
 * functions: they are caught and shown as a warning, and the functions with a result return false.
 * Nothing here waits for an answer from the central server.
 */
#include "settings/panel/OperacionesServidor.h"

#include "foundation/base/ModuleMsg.h"
#include "foundation/db/DatabaseError.h"
#include "foundation/db/clsConnAdmin.h"
#include "foundation/sync/DAO_Comunicaciones.h"
#include "parties/DAO_Terceros.h"
#include "settings/VariablesGlobales.h"

namespace
{

constexpr int kInsumos = 1;
constexpr int kProductos = 2;
constexpr int kRecetas = 3;
constexpr int kSucursales = 13;

QString central()
{
    return QString::fromLatin1(DAO_Comunicaciones::kServidorCentral);
}

void informar(const QString& texto)
{
    ModuleMsg::MensajeSimple(texto, NombreEstablecimiento, IconoMensaje::Informacion);
}

void advertir(const QString& texto)
{
    ModuleMsg::MensajeSimple(texto, NombreEstablecimiento, IconoMensaje::Exclamacion);
}

// Turns a missing connection into a DatabaseError, so it reaches the user through the same catch
// as a failed write.
clsConnAdmin& conexion()
{
    if (!ConexionBD)
        throw DatabaseError(0, QStringLiteral("No hay conexión con la base de datos"));
    return *ConexionBD;
}

} // namespace

namespace OperacionesServidor
{

void SolicitarSucursales()
{
    try {
        DAO_Comunicaciones().setSolicitud(kSucursales, QStringLiteral("A"), central());
    } catch (const DatabaseError& e) {
        advertir(e.text());
    }
}

bool SubirCatalogo(const std::function<void()>& antesDelMensaje)
{
    // The callback is optional, and calling an empty std::function would throw, hence the check.
    const auto terminar = [&] {
        if (antesDelMensaje)
            antesDelMensaje();
    };
    try {
        conexion().enTransaccion([] {
            DAO_Comunicaciones outbox;
            // The requests to drop the tables are queued before the rows that refill them; keep
            // this order. The shared transaction means a failure in any list leaves neither
            // requests nor rows queued.
            for (int tabla : {kInsumos, kProductos, kRecetas})
                outbox.setSolicitud(tabla, QStringLiteral("E"), central());
            outbox.setListaInusmos();
            outbox.setListaProductos();
            outbox.setListaRzs();
        });
    } catch (const DatabaseError& e) {
        // Runs before the message on failure as on success, so the screen's busy cursor is gone
        // while the user reads it.
        terminar();
        advertir(e.text());
        return false;
    }
    terminar();
    informar(QStringLiteral("Datos Subidos Correctamente"));
    return true;
}

bool RegistrarAgencia(const DatosAgencia& datos)
{
    if (datos.codigo.trimmed().isEmpty() || datos.nombre.trimmed().isEmpty()) {
        advertir(QStringLiteral("Datos para registro incompletos"));
        return false;
    }
    try {
        DAO_Terceros terceros;
        // A blank document skips the lookup and leaves an empty record, which the check below
        // turns away with the same warning as an unregistered establishment.
        const DatosTercero establecimiento =
            datos.documento.trimmed().isEmpty() ? DatosTercero{} : terceros.getTerceroDocumento(datos.documento);
        // A branch belongs to the establishment's party, which the panel's Apply registers.
        if (establecimiento.idTercero <= 0 || establecimiento.nombre.isEmpty()) {
            advertir(QStringLiteral("El establecimiento aun no esta registrado como tercero. "
                                    "Pulse Guardar en el panel y registre luego la sucursal"));
            return false;
        }
        DatosSucursal sucursal;
        sucursal.idTercero = 0;
        sucursal.tercero = datos.documento;
        sucursal.idSyA = datos.codigo;
        sucursal.nombre = datos.nombre;
        sucursal.Direccion = datos.direccion;
        sucursal.Telefono = datos.telefono;
        // idSyA keeps the whole code while codigo takes its first five characters: "12345-01"
        // gives "12345". A shorter code is taken whole.
        sucursal.codigo = datos.codigo.left(5);
        if (terceros.ExisteSucursal(sucursal)) {
            advertir(QStringLiteral("El nombre de la agencia ya esta registrado"));
            return false;
        }
        sucursal.idCliente = ClaveCliente;
        // The branch is looked up by its code and the establishment's document. An empty name in
        // the result means there is none, so it is inserted; otherwise the user has to agree
        // before it is rewritten.
        const DatosSucursal existente = terceros.getSucursal(datos.codigo, datos.documento);
        if (existente.nombre.isEmpty()) {
            terceros.RegistrarSucursal(establecimiento, sucursal);
        } else {
            const RespuestaMensaje r =
                ModuleMsg::MensajeSimple(QStringLiteral("la sucursal que va registrar ya existe, desea sobreescribirla?"),
                                         NombreEstablecimiento, IconoMensaje::Pregunta, BotonesMensaje::SiNo);
            if (r != RespuestaMensaje::Si)
                return false;
            // A refused update is raised as a DatabaseError so that it ends in the warning below
            // and not in the success message.
            if (!terceros.ModificarSucursal(sucursal))
                throw DatabaseError(0, QStringLiteral("No se pudo modificar la sucursal"));
        }
    } catch (const DatabaseError& e) {
        advertir(e.text());
        return false;
    }
    informar(QStringLiteral("Informacion cargada correctamente"));
    return true;
}

} // namespace OperacionesServidor
