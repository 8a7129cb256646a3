#include "inventory/DAO_Produccion.h"

#include "foundation/db/clsConnAdmin.h"
#include "inventory/BaseInventario.h"

using namespace BaseInventario;

QList<RegistroProduccion> DAO_Produccion::getProduccionAbierta()
{
    // The roll-up covers presentations only: a base item's own entries are already in the first
    // part, and counting them again there would double them.
    Recordset rs = bd().Query(
        QStringLiteral("SELECT IdProducto, SUM(ABS(Cantidad)) AS numero FROM PRODUCCION "
                       "WHERE Concepto = 'Produccion' AND Estado = 'Abierto' GROUP BY IdProducto, Nombre "
                       "UNION ALL SELECT I.Padre, SUM(ABS(I.cantidad * P.Cantidad)) FROM PRODUCCION P "
                       "INNER JOIN INSUMOS I ON I.codigo = P.IdProducto WHERE P.Concepto = 'Produccion' AND "
                       "P.Estado = 'Abierto' AND I.Padre <> I.codigo AND I.Padre <> '' GROUP BY I.Padre "
                       "ORDER BY 1"));
    QList<RegistroProduccion> lista;
    for (; !rs.Eof(); rs.MoveNext()) {
        RegistroProduccion r;
        r.IdProducto = rs.texto(QStringLiteral("IdProducto"));
        r.Cantidad = numeroO(rs.Fields(QStringLiteral("numero")));
        lista << r;
    }
    if (lista.isEmpty())
        lista << RegistroProduccion();
    return lista;
}
