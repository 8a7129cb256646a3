/*
 * Fills a report grid with the goods documents between two dates, turning the dates into SQL text
 * for the journal query.
 */
#include "inventory_screens/documentos/ListaDocumentosMercancia.h"

#include "foundation/base/Errores.h"
#include "foundation/base/Utilidades.h"
#include "foundation/db/DatabaseError.h"
#include "foundation/db/Recordset.h"
#include "inventory/DAO_MovInv.h"
#include "reports/FlexGridReport.h"

void cargarDocumentosMercancia(FlexGridReport& grid, const QDate& desde, const QDate& hasta,
                               const QString& formulario)
{
    try {
        QString inicio = Utilidades::FechaSql(desde);
        QString fin = Utilidades::FechaSql(hasta);
        Recordset rs = DAO_MovInv().getHistoricoRemisionesRs(inicio, fin);
        // Filling stays inside the try so that a database error while rows are being read is also
        // handled.
        grid.CargarTabla(rs);
    } catch (const DatabaseError& e) {
        // Emptied before the message, so no partial list stays behind it.
        grid.Limpiar();
        Errores::mostrar(e.code(), e.text(), QStringLiteral("CargarLista"), QStringLiteral("Formulario"),
                         formulario);
    }
}
