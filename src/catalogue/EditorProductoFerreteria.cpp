/*
 * Loads and saves a shop article for the retail form, and works out the tax rates and cost ratio
 * shown with it. An article is an ingredient and a product sharing one code: loading merges both
 * records into CamposFerreteria, and saving spreads the fields back over them through copiar.
 * Amounts are checked before the transaction opens, because copiar takes whatever value the
 * reading gives. A code shorter than five characters is a category prefix and leads to a new
 * article, whose number replaces it in codigo after the save.
 */
#include "catalogue/DAO_Productos.h"
#include "catalogue/EditorProducto.h"
#include "catalogue/NumerosCatalogo.h"
#include "foundation/base/NumeroTexto.h"
#include "foundation/db/DatabaseError.h"
#include "foundation/db/clsConnAdmin.h"
#include "inventory/DAO_Inventar.h"
#include "settings/DAO_XX0100.h"

namespace
{

// A price or cost of the form, checked before the save: an emptied box is 0.
double numeroO0(const QString& texto)
{
    // The validity flag can be dropped here because guardarFerreteria has already refused any text
    // that fails this same reading.
    return NumerosCatalogo::precioCelda(texto).valor;
}

// Overwrites just the fields the form owns, so an article read from the database keeps its other
// stored values. Names and codes are left to the caller.
void copiar(const EditorProducto::CamposFerreteria& c, RegistroInsumo& insumo, RegistroProducto& producto)
{
    insumo.Categoria = QStringLiteral("Materia Prima");
    insumo.Inventario = c.lista;
    insumo.medida = c.unidad.trimmed().isEmpty() ? QStringLiteral("Unidad") : c.unidad.trimmed();
    producto.PrecioUnidad = numeroO0(c.costo);
    producto.Negocio = QStringLiteral("Ferreteria");
    producto.Categoria = c.proveedor;
    producto.CodigoBarras = c.referencia;
    for (int i = 0; i < 3; ++i)
        producto.Precios[i] = numeroO0(c.marginales[i]);
    // The form counts taxes from 0 and ImpX counts them from 1, so position 2 is stored as 3. When
    // regimenComun() is false, 0 is stored whatever the form says.
    producto.ImpX = NumerosCatalogo::regimenComun() ? c.indiceImpuesto + 1 : 0;
}

} // namespace

// A cost of 1000 at 19 percent against a price of 1400 gives 1190 / 1400 = 0.85. A price of 0 or
// less is replaced by 1 to avoid the division by zero.
double EditorProducto::razon(double costo, double marginal, double tasa)
{
    return costo * (1 + tasa / 100.0) / (marginal > 0 ? marginal : 1.0);
}

// The list is empty when the recordset did not open, so check its size before indexing it with a
// tax position.
QList<double> EditorProducto::tasasImpuestos()
{
    QList<double> tasas;
    Recordset tipos = DAO_XX0100().lista_Tipos_Impuesto();
    if (!tipos.isOpen())
        return tasas;
    for (; !tipos.Eof(); tipos.MoveNext())
        if (tipos.texto(QStringLiteral("descripcion")) != QLatin1String("Ninguno"))
            tasas << NumeroTexto::deColumna(tipos.Fields(QStringLiteral("Vr")));
    return tasas;
}

EditorProducto::CamposFerreteria EditorProducto::cargarFerreteria()
{
    CamposFerreteria c;
    m_marcas = Marcas();
    m_imagen = QImage();
    const RegistroInsumo insumo = DAO_Inventar().getInsumo(codigo, false);
    const RegistroProducto producto = DAO_Productos().getProducto(codigo, 0);
    m_etiqueta = QStringLiteral("Producto Codigo") + insumo.codigo;
    m_imagen = producto.Imagen;
    c.nombre = insumo.nombre;
    // The product's price is the cost of a shop article; the ingredient's own cost stands in when
    // that price is not above 0.
    c.costo = NumeroTexto::escribirSimple(producto.PrecioUnidad > 0 ? producto.PrecioUnidad : insumo.Costo);
    c.lista = insumo.Inventario;
    c.proveedor = producto.Categoria;
    c.referencia = producto.CodigoBarras;
    c.unidad = insumo.medida;
    for (int i = 0; i < 3; ++i)
        c.marginales[i] = NumeroTexto::escribirSimple(producto.Precios[i]);
    // Undoes the shift made in copiar: a stored 3 becomes position 2. A stored 0 would give -1 and
    // is held at 0.
    c.indiceImpuesto = qMax(0, producto.ImpX - 1);
    return c;
}

EditorProducto::Resultado EditorProducto::guardarFerreteria(const CamposFerreteria& c, const QString& rutaImagen)
{
    Resultado r;
    if (codigo.isEmpty()) {
        r.mensaje = QStringLiteral("Debe elegir una categoria");
        return r;
    }
    // The cost and the prices are pesos: "20,000" is not twenty pesos, and a text that is no value
    // is refused rather than stored as 0.
    const std::pair<const QString*, QString> montos[] = {{&c.costo, QStringLiteral("Costo")},
                                                         {&c.marginales[0], QStringLiteral("Precio 1")},
                                                         {&c.marginales[1], QStringLiteral("Precio 2")},
                                                         {&c.marginales[2], QStringLiteral("Precio 3")}};
    for (const auto& [texto, nombre] : montos) {
        const NumeroTexto::ValorTecleado leido = NumerosCatalogo::precioCelda(*texto);
        if (!leido.valido) {
            r.mensaje = nombre + QStringLiteral(": ") + leido.mensaje;
            return r;
        }
    }
    // The new code waits in a local until the transaction has ended, so a DatabaseError leaves
    // codigo as it was and a retry takes the same branch.
    QString guardado = codigo;
    try {
        ConexionBD->enTransaccion([&] {
            DAO_Inventar inventario;
            DAO_Productos productos;
            if (nuevo()) {
                RegistroInsumo insumo;
                insumo.CodigoCategoria = codigo;
                insumo.nombre = c.nombre.toUpper();
                RegistroProducto producto;
                producto.NombreProducto = c.nombre.toUpper();
                copiar(c, insumo, producto);
                // The ingredient must be registered first: the number it returns becomes the
                // product's code and ties the two records together.
                guardado = QString::number(inventario.RegistrarInsumo(insumo));
                producto.CodigoAB = guardado;
                // Every shop article is sold, also at cost 0.
                productos.RegistrarProducto(producto, rutaImagen);
            } else {
                RegistroInsumo insumo = inventario.getInsumo(codigo, false);
                RegistroProducto producto = productos.getProducto(codigo, 0);
                insumo.nombre = c.nombre;
                producto.NombreProducto = c.nombre;
                copiar(c, insumo, producto);
                inventario.ModificarInsumo(insumo, false);
                if (producto.CodigoAB.size() >= 4) {
                    productos.ModificarProducto(producto, rutaImagen);
                } else {
                    // An article stored without its product row gets one, never a silent no-op.
                    producto.CodigoAB = codigo;
                    productos.RegistrarProducto(producto, rutaImagen);
                }
            }
        });
    } catch (const DatabaseError& e) {
        r.mensaje = e.text();
        return r;
    }
    codigo = guardado;
    DAO_XX0100::RecargarImpresorasArea();
    r.hecho = true;
    r.mensaje = QStringLiteral("Registro Correcto");
    return r;
}
