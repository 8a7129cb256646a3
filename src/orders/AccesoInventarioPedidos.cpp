/*
 * Reads one ingredient's name and costs from INSUMOS, and posts single movements to the day's
 * stock journal, each stored and queued for the central server in one transaction.
 */
#include "orders/AccesoInventarioPedidos.h"

#include "foundation/DAO_Comunicaciones.h"
#include "foundation/RstADO.h"
#include "foundation/Utilidades.h"
#include "foundation/clsConnAdmin.h"
#include "settings/VariablesGlobales.h"
#include "users/clsUsuario.h"

namespace AccesoInventarioPedidos
{

InsumoLeido leerInsumo(qint64 codigo)
{
    Recordset rs =
        ConexionBD->Query(QStringLiteral("SELECT nombre, Costo, CostoEstimado FROM INSUMOS WHERE codigo = ?"),
                          {QString::number(codigo)});
    InsumoLeido r;
    if (RstADO::RsVacio(rs))
        return r;
    r.nombre = rs.texto(QStringLiteral("nombre"));
    r.Costo = rs.numero(QStringLiteral("Costo"));
    bool ok = false;
    // Read as text first so that `ok` tells a number from anything else: an empty value or "abc"
    // gives 0.0.
    const double estimado = rs.texto(QStringLiteral("CostoEstimado")).toDouble(&ok);
    r.CostoEstimado = ok ? estimado : 0.0;
    return r;
}

void registrarMovimiento(const QString& codigo, const QString& nombre, const QString& concepto, int item,
                         double cantidad, const QString& detalle, const QString& usuario)
{
    // The journal row and its queue entry commit together: an error in either step leaves neither
    // behind.
    Transaccion tr(*ConexionBD);
    const QVariant id =
        ConexionBD
            ->Query(QStringLiteral(
                        "INSERT INTO MOVINVHOY (Codigo, Nombre, Concepto, Item, Hora, Fecha, Cantidad, "
                        "Detalle, Usuario, Unidad, IdTercero, COSTO) "
                        "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, 'Unidad', '', 0) RETURNING ID"),
                    {codigo, nombre, concepto, item, Utilidades::Ahora(), FechaSistema, cantidad, detalle,
                     usuario.isEmpty() ? UsuarioActual.nombre() : usuario})
            .Fields(0);
    // Read back by the key that RETURNING gave, so the queue gets this movement even when another
    // station inserts one at the same moment.
    Recordset fila = ConexionBD->Query(QStringLiteral("SELECT * FROM MOVINVHOY WHERE ID = ?"), {id});
    DAO_Comunicaciones().setComunicacion(fila, 8, QStringLiteral("A"), DAO_Comunicaciones::kServidorCentral);
    tr.commit();
}

} // namespace AccesoInventarioPedidos
