/*
 * Decides what a sold unit takes from stock by running the recipe expansion of DAO_Rzs and
 * dropping the product's own line from it. The form that takes only a code reads category and list
 * mark from INSUMOS and passes them to the other, which holds the rule.
 */
#include "inventory/InsumosVenta.h"

#include "foundation/db/clsConnAdmin.h"
#include "inventory/BaseInventario.h"
#include "inventory/DAO_Rzs.h"

namespace InsumosVenta
{

QList<InsumoConsumido> deUnidad(const QString& codigo, const QString& categoria, double inventario)
{
    // A finished product is expanded even when it carries an inventory mark; for other categories
    // a mark other than 0 ends the work before any recipe is read.
    const bool terminado = categoria == QLatin1String("Producto Terminado");
    if (!terminado && inventario != 0)
        return {};
    // The expansion names the product itself when it has no recipe: that unit is the product's own.
    const QString propio = BaseInventario::codigoNumerico(codigo.trimmed());
    QList<InsumoConsumido> r;
    for (const InsumoConsumido& insumo : DAO_Rzs().getInsumosProducto(codigo, false, 0, QString()))
        if (BaseInventario::codigoNumerico(insumo.codigo.trimmed()) != propio)
            r << insumo;
    return r;
}

QList<InsumoConsumido> deUnidad(const QString& codigo)
{
    Recordset rs = ConexionBD->Query(QStringLiteral("SELECT Categoria, Inventario FROM INSUMOS WHERE codigo = ?"),
                                     {codigo.trimmed()});
    if (rs.Eof())
        return {};
    return deUnidad(codigo, rs.texto(QStringLiteral("Categoria")), rs.numero(QStringLiteral("Inventario")));
}

QString unidad(const QString& codigo)
{
    const Recordset rs =
        ConexionBD->Query(QStringLiteral("SELECT medida FROM INSUMOS WHERE codigo = ?"), {codigo.trimmed()});
    return rs.Eof() ? QString() : rs.texto(QStringLiteral("medida")).trimmed();
}

} // namespace InsumosVenta
