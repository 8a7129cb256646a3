// The selling catalogue: the sellable products with their prices and taxes, loaded into
// ListaProductosVenta for the order-taking screen.
#include "catalogue/CatalogoVenta.h"
#include "catalogue/DAO_Productos.h"
#include "catalogue/NumerosCatalogo.h"
#include "foundation/db/BloqueoFilas.h"
#include "foundation/db/RstADO.h"
#include "foundation/db/clsConnAdmin.h"
#include "inventory/DAO_Rzs.h"

#include <QHash>

using NumeroTexto::deColumna;

QList<RegistroProducto> DAO_Productos::getProductosVenta()
{
    CantidadListasPrecio = 0;
    const bool comun = NumerosCatalogo::regimenComun();
    const QString precios =
        QStringLiteral("Precio1, Precio2, Precio3, Precio4, Precio5, Precio6, Precio7, Precio8, "
                       "Precio9 ");
    // A product is sellable when its category is neither empty nor "NN", its unit price is above 0
    // and, under the common regime, its tax index names a tax row.
    const QString condicion =
        QStringLiteral("WHERE P.Categoria <> 'NN' AND P.Categoria <> '' AND P.PrecioUnidad > 0 "
                       "ORDER BY P.NombreProducto");
    const QString sql =
        comun ? QStringLiteral("SELECT PrecioUnidad, NombreProducto, CodigoAB, Negocio, Categoria, P.Imagen, "
                               "Bloquear, ImpX, ImpVr, X.VR AS Vr, X.DESCRIPCION AS Descripcion, ") +
                    precios +
                    QStringLiteral(
                        "FROM PRODUCTOS AS P INNER JOIN XX0100 AS X ON X.NOMBRE = 'Impuesto' || P.ImpX ") +
                    condicion
              : QStringLiteral("SELECT PrecioUnidad, NombreProducto, CodigoAB, Negocio, Categoria, P.Imagen, "
                               "Bloquear, ImpX, ") +
                    precios + QStringLiteral("FROM PRODUCTOS AS P ") + condicion;
    Recordset rs = ConexionBD->Query(sql);
    QList<RegistroProducto> lista;
    lista.reserve(rs.RecordCount());
    for (; !rs.Eof(); rs.MoveNext()) {
        RegistroProducto r;
        r.PrecioUnidad = deColumna(rs.Fields(QStringLiteral("PrecioUnidad")));
        r.PrecioVenta = r.PrecioUnidad;
        const QVariant vr = comun ? rs.Fields(QStringLiteral("Vr")) : QVariant();
        const bool conTasa = comun && !vr.isNull() && !vr.toString().trimmed().isEmpty();
        const double tasa = conTasa ? deColumna(vr) : 0;
        for (int i = 0; i < 9; ++i) {
            r.Precios[i] = deColumna(rs.Fields(QStringLiteral("Precio%1").arg(i + 1)));
            if (conTasa)
                r.ImpuestosPrecios[i] = r.Precios[i] - r.Precios[i] / (1 + tasa / 100);
        }
        double impuesto = 0;
        if (comun) {
            impuesto = conTasa ? NumerosCatalogo::impuestoIncluido(r.PrecioVenta, tasa) : 0;
            r.NombreImpuesto = rs.texto(QStringLiteral("Descripcion"));
            r.ImpVr = impuesto;
        }
        r.CodigoAB = rs.texto(QStringLiteral("CodigoAB"));
        r.NombreProducto = rs.texto(QStringLiteral("NombreProducto"));
        r.Negocio = rs.texto(QStringLiteral("Negocio"));
        r.Categoria = rs.texto(QStringLiteral("Categoria"));
        r.IndiceImpuesto = rs.Fields(QStringLiteral("ImpX")).toInt();
        r.ValorImpuesto = impuesto;
        r.Bloquear = rs.Fields(QStringLiteral("Bloquear")).toInt() != 0;
        r.TieneImagen = RstADO::LeerImagenCampo(rs.Fields(QStringLiteral("Imagen")), r.Imagen);
        lista.append(r);
    }
    if (lista.isEmpty())
        lista.append(RegistroProducto());
    return lista;
}

qint64 DAO_Productos::getMarcaCatalogo()
{
    Recordset rs = ConexionBD->Query(QStringLiteral("SELECT Marca FROM MARCA_CATALOGO WHERE Id = 1"));
    return rs.Eof() ? 0 : rs.Fields(0).toLongLong();
}

qint64 DAO_Productos::retenerMarcaCatalogo()
{
    // SQLite's transaction already holds the one write lock of the file.
    Recordset rs = ConexionBD->Query(QStringLiteral("SELECT Marca FROM MARCA_CATALOGO WHERE Id = 1") +
                                     BloqueoFilas::clausulaCompartida(*ConexionBD));
    return rs.Eof() ? 0 : rs.Fields(0).toLongLong();
}

bool DAO_Productos::ActualizarListaProductosVenta()
{
    if (getMarcaCatalogo() == MarcaProductosVenta)
        return false;
    CargarListaProductosVenta();
    return true;
}

void DAO_Productos::CargarListaProductosVenta()
{
    // The mark is read before the catalogue: a change made while it loads is loaded again next time.
    const qint64 marca = getMarcaCatalogo();
    QList<RegistroProducto> lista = getProductosVenta();
    const int niveles = getCuantasListasPrecio();
    const QList<GruposProducto> grupos = DAO_Rzs().getGruposAcompanamiento();
    // The first entry of each product code wins, as a search from the start would find it.
    QHash<QString, const GruposProducto*> porCodigo;
    for (const GruposProducto& g : grupos)
        if (!g.IdProducto.isEmpty() && !porCodigo.contains(g.IdProducto))
            porCodigo.insert(g.IdProducto, &g);
    // The side dishes travel with each item, so that a touch on the product matrix offers them
    // without reading the recipe again.
    const QHash<QString, QList<LineaReceta>> acompanamientos = DAO_Rzs().getInsumosAcompanamientoProductos();
    for (RegistroProducto& r : lista) {
        const auto* g = porCodigo.value(r.CodigoAB, nullptr);
        r.GruposAcompanamiento = g ? g->grupos : QStringList{QString()};
        r.InsumosAcompanamiento = acompanamientos.value(r.CodigoAB, QList<LineaReceta>{LineaReceta()});
    }
    ListaProductosVenta = lista;
    CantidadListasPrecio = niveles;
    MarcaProductosVenta = marca;
}
