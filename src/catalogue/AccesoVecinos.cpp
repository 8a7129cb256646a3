#include "catalogue/AccesoVecinos.h"

#include "foundation/Reloj.h"
#include "foundation/RstADO.h"
#include "foundation/clsConnAdmin.h"
#include "settings/VariablesGlobales.h"
#include "users/clsUsuario.h"

namespace AccesoVecinos
{

void registrarCorreccion(const QString& nombre, const QString& accion, const QString& tabla, double cantidad,
                         const QString& idFactura, const QString& idMesa)
{
    ConexionBD->comando(
        QStringLiteral("INSERT INTO Correcciones (Hora, Fecha, Valor, NombreProducto, Cantidad, "
                       "Concepto, responsable, Estado, idFactura, idMesa) "
                       "VALUES (?, ?, 0, ?, ?, ?, ?, ?, ?, ?)"),
        {Reloj::ahora().toString(QStringLiteral("HH:mm:ss")), FechaSistema, nombre, cantidad, accion,
         UsuarioActual.nombre(), tabla, idFactura.toLongLong(), idMesa});
}

QString documentoTercero(int idTercero)
{
    Recordset rs = ConexionBD->Query(QStringLiteral("SELECT IdDocumento FROM TERCEROS WHERE idTercero = ?"),
                                     {idTercero});
    return RstADO::RsVacio(rs) ? QString() : rs.texto(QStringLiteral("IdDocumento"));
}

} // namespace AccesoVecinos
