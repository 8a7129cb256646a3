/*
 * Turns a product's recipe lines into a list of materials and writes the quantities typed for an
 * order line. Codes travel as text both ways and become numbers only when guardar hands them to
 * the side-dish store.
 */
#include "inventory/panel/AjusteFormulacion.h"

#include "foundation/base/NumeroTexto.h"
#include "foundation/db/DatabaseError.h"
#include "foundation/db/clsConnAdmin.h"
#include "inventory/DAO_Rzs.h"
#include "orders/DAO_Acompanamientos.h"
#include "orders/DAO_Comandas.h"

namespace AjusteFormulacion
{

QList<Material> materiales(const QString& codigoProducto)
{
    QList<Material> r;
    // Recipe lines without an ingredient name are left out.
    for (const LineaReceta& l : DAO_Rzs().getLineasReceta(codigoProducto, QString()))
        if (!l.insumo.isEmpty())
            r << Material{QString::number(l.IdInsumo), l.Empaque, l.insumo, l.costoEstimado};
    return r;
}

QString guardar(const QString& idcomanda, const QString& codigoProducto, const QList<Cantidad>& cantidades)
{
    try {
        ConexionBD->enTransaccion([&] {
            DAO_Acompanamientos acompanamientos;
            for (const Cantidad& c : cantidades) {
                bool ok = false;
                const double unidades = NumeroTexto::leer(c.texto.trimmed(), &ok);
                // Text that does not parse is skipped like a 0 and does not stop the quantities
                // after it.
                if (ok && unidades != 0)
                    acompanamientos.registrar(idcomanda.toLongLong(), codigoProducto.toLongLong(),
                                              c.codigo.toLongLong(), unidades);
            }
            DAO_Comandas().setDesmarcarModificacionFormula(idcomanda);
        });
    } catch (const DatabaseError& e) {
        return e.text();
    }
    return QString();
}

} // namespace AjusteFormulacion
