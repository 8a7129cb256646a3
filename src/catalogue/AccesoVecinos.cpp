#include "catalogue/AccesoVecinos.h"

#include "foundation/Reloj.h"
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

} // namespace AccesoVecinos
