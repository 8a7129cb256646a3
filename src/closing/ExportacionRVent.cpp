#include "closing/ExportacionRVent.h"

#include "foundation/base/Utilidades.h"
#include "foundation/db/clsConnAdmin.h"
#include "foundation/sync/DAO_Comunicaciones.h"
#include "settings/VariablesGlobales.h"

namespace ExportacionRVent
{

void ExportarRVent(const EstadoCierre& cierre)
{
    const QString fecha = Utilidades::FechaSql(cierre.FechaNegocio);
    // The columns in the order the central server reads them; the row's Fecha is the business date
    // itself, since only that date's rows are read.
    Recordset filas = ConexionBD->Query(
        QStringLiteral("SELECT id, Concepto, NombreProducto, Cantidad, Valor, Hora, Fecha, Item, Costo, "
                       "SubTotal, Codigo, Tercero FROM Rvent WHERE Fecha = ? ORDER BY Item, id"),
        {fecha});
    // Each row for the central server and, from a terminal, for its own server too.
    QStringList destinos{QString::fromLatin1(DAO_Comunicaciones::kServidorCentral)};
    if (TerminalCliente)
        destinos << ClaveCliente + CodigoServidor;
    DAO_Comunicaciones().insertarComunicaciones(filas, 7, QStringLiteral("A"),
                                                [&destinos](const Recordset&) { return destinos; });
}

} // namespace ExportacionRVent
