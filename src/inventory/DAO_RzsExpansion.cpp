// Recipe expansion: which stock items, and how much of each, one unit of a product consumes.
#include "foundation/base/NumeroTexto.h"
#include "foundation/db/DatabaseError.h"
#include "foundation/db/RstADO.h"
#include "foundation/db/clsConnAdmin.h"
#include "inventory/DAO_Inventar.h"
#include "inventory/DAO_Rzs.h"

using NumeroTexto::deColumna;

namespace
{

// An item's own quantity divides recipe quantities; none, or 0, counts as 1 (the quantity an item
// record gives when the column holds no number).
double cantidadPropia(const QVariant& v)
{
    const double n = deColumna(v);
    return n != 0 ? n : 1;
}

// A stored code as a whole number written in decimal (leading zeros dropped); other texts unchanged.
QString codigoNormalizado(const QVariant& valor)
{
    const QString texto = valor.isNull() ? QString() : valor.toString().trimmed();
    bool ok = false;
    const qlonglong n = texto.toLongLong(&ok);
    // For example "0012" becomes "12" and "A12" stays as it is; a NULL code becomes an empty text,
    // which the expansion turns into a blank line.
    return ok ? QString::number(n) : texto;
}

// Counts lines of any type, while the expansion reads only "FIJO" ones, so an item with nothing
// but side-dish lines passes here and then ends in the branch for an empty recipe.
bool tieneLineas(const QString& codigo)
{
    return !RstADO::RsVacio(
        ConexionBD->Query(QStringLiteral("SELECT producto FROM RZS WHERE IdProducto = ? LIMIT 1"), {codigo}));
}

} // namespace

QList<InsumoConsumido> DAO_Rzs::getInsumosProducto(const QString& codigo, bool enReceta, double factor,
                                                         const QString& codigoPadre)
{
    // Each top call starts its own path, so nothing is left over when the expansion throws
    // halfway.
    QStringList camino;
    return expandir(codigo, enReceta, factor, codigoPadre, camino);
}

// Depth-first walk: counted items become result lines, uncounted ones with a recipe are expanded
// by a nested call whose quantities and costs are scaled to this recipe. `camino` holds the codes
// being expanded, outermost first.
QList<InsumoConsumido> DAO_Rzs::expandir(const QString& codigo, bool enReceta, double factor,
                                               const QString& codigoPadre, QStringList& camino)
{
    if (codigoPadre.isEmpty() && !enReceta) {
        const RegistroInsumo item = DAO_Inventar().getInsumo(codigo, false);
        if (item.codigo != codigo && item.Inventario != 0)
            return {{codigo, item.nombre, item.cantidad, 0}};
    }
    // A recipe that lists its own product stops here. The cycle check below lets this case
    // through, so without this return the recursion would not end.
    if (codigoPadre == codigo)
        return {{codigo, QString(), factor, 0}};

    Recordset rs = ConexionBD->Query(
        QStringLiteral("SELECT I.codigo AS CODIGO, R.cantidad AS CANTIDADRECETA, I.Costo AS COSTO, "
                       "I.Inventario AS INVENTARIO, I.cantidad AS CANTIDAD, I.nombre AS NOMBRE "
                       "FROM INSUMOS AS I INNER JOIN RZS AS R ON I.codigo = R.IdInsumo "
                       "WHERE R.IdProducto = ? AND R.tipo = 'FIJO'"),
        {codigo});
    if (RstADO::RsVacio(rs)) {
        const RegistroInsumo item = DAO_Inventar().getInsumo(codigo, false);
        if (item.codigo.isEmpty())
            return {InsumoConsumido()};
        return {{codigo, item.nombre, item.cantidad, 0}};
    }

    // Added only after the early returns, so that each normal exit leaves the path as it was
    // found.
    camino.append(codigo);
    QList<InsumoConsumido> resultado;
    for (; !rs.Eof(); rs.MoveNext()) {
        const QString item = codigoNormalizado(rs.Fields(QStringLiteral("CODIGO")));
        const double propia = cantidadPropia(rs.Fields(QStringLiteral("CANTIDAD")));
        // Share of the item's own quantity that the line uses: 250 from an item of 1000 gives
        // 0.25.
        const double num = deColumna(rs.Fields(QStringLiteral("CANTIDADRECETA"))) / propia;
        const QVariant inventario = rs.Fields(QStringLiteral("INVENTARIO"));
        // A NULL mark counts as stock; only 0 lets the walk look inside the item.
        bool hoja = inventario.isNull() || inventario.toInt() != 0;
        RegistroInsumo presentacion;
        if (!hoja) {
            presentacion = DAO_Inventar().getPresentacion(item);
            // Codes are compared as text from here on, where "007" and "7" would differ.
            presentacion.codigo = codigoNormalizado(presentacion.codigo);
            hoja = !tieneLineas(presentacion.codigo);
        }
        if (hoja) {
            if (item.isEmpty())
                resultado.append(InsumoConsumido());
            else
                resultado.append({item, rs.texto(QStringLiteral("NOMBRE")), propia * num,
                                  propia * num * deColumna(rs.Fields(QStringLiteral("COSTO")))});
            continue;
        }
        if (presentacion.codigo != codigo && camino.contains(presentacion.codigo))
            throw DatabaseError(
                0, QStringLiteral("La receta del código %1 vuelve a usar el código %2, que la "
                                  "contiene: corrija las recetas para que ninguna se use a sí misma.")
                       .arg(codigo, presentacion.codigo));
        // With num 0.5 and a presentation of 2 the scale is 0.25, so a nested line of 40 adds 10.
        const double escala = num / (presentacion.cantidad != 0 ? presentacion.cantidad : 1);
        for (const InsumoConsumido& linea : expandir(presentacion.codigo, true, num, codigo, camino)) {
            if (linea.codigo.isEmpty())
                resultado.append(InsumoConsumido());
            else
                resultado.append({linea.codigo, linea.nombre, linea.cantidad * escala, linea.Costo * escala});
        }
    }
    // Leaving the path lets two sibling lines share one sub-recipe without being taken for a
    // cycle.
    camino.removeLast();
    return resultado;
}
