/*
 * Drives the form that creates, edits and deletes an inventory item together with its sellable
 * product, recipe and side dishes. The flags in m_marcas are the shared state: they decide which
 * frames show, which boxes are checked and which fields are copied into the records. cargar
 * derives the flags from the stored data, the setters change them, and guardar checks the entries
 * before writing all records in one transaction. The item is known by codigo, which for a new one
 * holds the category code until the save returns its number.
 */
#include "catalogue/EditorProducto.h"

#include "catalogue/DAO_Productos.h"
#include "catalogue/NumerosCatalogo.h"
#include "foundation/base/NumeroTexto.h"
#include "foundation/db/DatabaseError.h"
#include "foundation/db/clsConnAdmin.h"
#include "inventory/DAO_Inventar.h"
#include "inventory/DAO_Rzs.h"
#include "settings/DAO_XX0100.h"

#include <cmath>
#include <tuple>

namespace
{

// A box left empty or holding no number counts as 0.
double numeroO0(const QString& texto)
{
    bool ok = false;
    const double valor = NumeroTexto::leer(texto.trimmed(), &ok);
    return ok ? valor : 0.0;
}

// The combo's prompt is never a value.
QString elegido(const QString& texto)
{
    return texto.trimmed() == QLatin1String("Seleccione Uno") ? QString() : texto.trimmed();
}

} // namespace

// Keeps the rule that combo is never on without vendo. Turning vendo on again does not bring combo
// back.
void EditorProducto::setVendo(bool valor)
{
    m_marcas.vendo = valor;
    if (!valor)
        m_marcas.combo = false;
}

// compro and preparo exclude each other: turning one on clears the other, here and in setPreparo.
// Turning one off leaves the other alone, so both may be off.
void EditorProducto::setCompro(bool valor)
{
    m_marcas.compro = valor;
    if (valor)
        m_marcas.preparo = false;
}

void EditorProducto::setCuento(bool valor)
{
    m_marcas.cuento = valor;
}

void EditorProducto::setPreparo(bool valor)
{
    m_marcas.preparo = valor;
    if (valor)
        m_marcas.compro = false;
}

// A request made while vendo is off is dropped, so vendo has to be set first, as cargar does.
void EditorProducto::setCombo(bool valor)
{
    m_marcas.combo = valor && m_marcas.vendo;
}

bool EditorProducto::visible(Marco marco) const
{
    switch (marco) {
    case Compra:
        return m_marcas.compro;
    case Venta:
        return m_marcas.vendo;
    case Adicionales:
        return m_marcas.combo;
    case Inventario:
        return m_marcas.cuento;
    case Receta:
        return m_marcas.preparo;
    }
    return false;
}

// Works out the layout from the flags alone. Each frame starts where the visible ones above it
// end; a hidden frame adds no height and gets the same position as the next one. With only Venta
// and Receta visible, Receta starts at exactly the height of Venta.
EditorProducto::Apilado EditorProducto::apilar(const Marcas& m)
{
    // Fixed order from the top: Compra, Venta, Adicionales, Inventario, Receta.
    const std::array<bool, kMarcos> visibles{m.compro, m.vendo, m.combo, m.cuento, m.preparo};
    Apilado a;
    int h = 0;
    for (int i = 0; i < kMarcos; ++i) {
        a.arriba[i] = h;
        if (visibles[i])
            h += kAltos[i];
    }
    a.alto = h + 240;
    if (a.alto > kAltoContenedor) {
        a.barra = true;
        // Halves go to the even neighbour.
        a.maximo = static_cast<int>(std::nearbyint(double(kAltoContenedor - a.alto) / kPasoBarra));
    }
    return a;
}

// Clears the flags, image and both line lists first, so nothing of a previously loaded item
// remains. The flags are then set through the setters, and their order matters: preparo comes
// last, so a raw material that also has a fixed recipe ends with preparo on and compro off.
EditorProducto::Campos EditorProducto::cargar()
{
    Campos c;
    m_marcas = Marcas();
    m_imagen = QImage();
    receta.limpiar();
    acompanamientos.cargar({});
    const RegistroInsumo insumo = DAO_Inventar().getInsumo(codigo, false);
    const RegistroProducto producto = DAO_Productos().getProducto(codigo, 0);
    DAO_Rzs recetas;
    const QList<LineaReceta> fijas = recetas.getRecetaFija(codigo, false);
    // The product's own side dishes, whatever the operating mode.
    const QList<LineaReceta> variables = recetas.getLineasAcompanamiento(codigo);

    m_etiqueta = QStringLiteral("Producto Codigo") + insumo.codigo;
    c.nombre = insumo.nombre;
    if (insumo.Categoria == QLatin1String("Materia Prima")) {
        setCompro(true);
        c.unidad = insumo.medida;
    }
    if (producto.PrecioUnidad > 0) {
        setVendo(true);
        c.precio = NumeroTexto::escribirSimple(producto.PrecioUnidad);
        c.area = producto.Negocio;
        c.categoria = producto.Categoria;
        m_imagen = producto.Imagen;
        for (int i = 0; i < 3; ++i)
            c.preciosOpcionales[i] = NumeroTexto::escribirSimple(producto.Precios[i]);
        // A product stored without a tax (ImpX 0) shows none: -1.
        c.indiceImpuesto = NumerosCatalogo::regimenComun() ? producto.ImpX - 1 : 0;
        // A list whose first line names no ingredient counts as having no side dishes, just like
        // an empty list. The fixed recipe below is tested the same way.
        if (!variables.isEmpty() && !variables.first().insumo.isEmpty()) {
            setCombo(true);
            acompanamientos.cargar(variables);
        }
    }
    // A list number above 0 is what marks an item as counted. guardar keeps to this by refusing a
    // counted item without a list and by writing 0 when cuento is off.
    if (insumo.Inventario > 0) {
        setCuento(true);
        c.lista = insumo.Inventario;
    }
    c.stockMax = NumeroTexto::escribirSimple(insumo.StockMx);
    c.stockMin = NumeroTexto::escribirSimple(insumo.Stock);
    if (!fijas.isEmpty() && !fijas.first().insumo.isEmpty()) {
        setPreparo(true);
        receta.cargar(fijas);
    }
    return c;
}

// Overwrites only the fields of frames that are on; sale, list and stock fields of the others stay
// as the records brought them. Purchase is the exception: with compro off, category and unit are
// set to the finished-product values.
void EditorProducto::copiarCampos(const Campos& c, RegistroInsumo& insumo, RegistroProducto& producto) const
{
    if (m_marcas.compro) {
        insumo.Categoria = QStringLiteral("Materia Prima");
        insumo.medida = c.unidad;
    } else {
        insumo.Categoria = QStringLiteral("Producto Terminado");
        insumo.medida = QStringLiteral("Unidad");
    }
    if (m_marcas.vendo) {
        producto.PrecioUnidad = numeroO0(c.precio);
        producto.Negocio = elegido(c.area);
        producto.Categoria = elegido(c.categoria);
        // Undoes the shift made in cargar: a stored ImpX of 3 is shown as index 2 and goes back as
        // 3. Outside the common regime 0 is stored.
        producto.ImpX = NumerosCatalogo::regimenComun() ? c.indiceImpuesto + 1 : 0;
        for (int i = 0; i < 3; ++i)
            producto.Precios[i] = numeroO0(c.preciosOpcionales[i]);
    }
    if (m_marcas.cuento) {
        insumo.Inventario = c.lista;
        insumo.StockMx = numeroO0(c.stockMax);
        insumo.Stock = numeroO0(c.stockMin);
    }
}

// Returns the complaint about the first bad box, prefixed with its name, or an empty string when
// all pass. Boxes of frames that are off are not checked.
QString EditorProducto::rechazoNumeros(const Campos& c) const
{
    NumeroTexto::ReglaValor opcional;
    opcional.admiteCero = true;
    NumeroTexto::ReglaValor precio;
    precio.dinero = true;
    NumeroTexto::ReglaValor precioOpcional = opcional;
    precioOpcional.dinero = true;
    QList<std::tuple<QString, QString, NumeroTexto::ReglaValor>> cajas;
    if (m_marcas.vendo) {
        cajas.append(std::make_tuple(QStringLiteral("Precio"), c.precio, precio));
        for (int i = 0; i < 3; ++i)
            cajas.append(
                std::make_tuple(QStringLiteral("Precio %1").arg(i + 1), c.preciosOpcionales[i], precioOpcional));
    }
    if (m_marcas.cuento) {
        cajas.append(std::make_tuple(QStringLiteral("Stock Minimo"), c.stockMin, opcional));
        cajas.append(std::make_tuple(QStringLiteral("Stock Maximo"), c.stockMax, opcional));
    }
    for (const auto& [caja, texto, regla] : cajas) {
        // Only the selling price must be written; an empty optional box means none.
        if (regla.admiteCero && texto.trimmed().isEmpty())
            continue;
        const NumeroTexto::ValorTecleado leido = NumeroTexto::leerValor(texto, regla);
        if (!leido.valido)
            return caja + QStringLiteral(": ") + leido.mensaje;
    }
    return QString();
}

// All refusals come before the transaction, so a rejected form writes nothing. Inside it, the item
// is saved before its recipes, because their lines need its number.
EditorProducto::Resultado EditorProducto::guardar(const Campos& c, const QString& rutaImagen)
{
    Resultado r;
    if (nuevo() && codigo.isEmpty()) {
        r.mensaje = QStringLiteral("Debe elegir una categoria");
        return r;
    }
    r.mensaje = rechazoNumeros(c);
    if (!r.mensaje.isEmpty())
        return r;
    // An item counted in no list never reaches the stock balances; the owner names the list
    // rather than the program guessing one.
    // Under the common regime a product sold is taxed: the form shows no tax for one stored
    // without it, and the owner chooses it rather than the program storing the first of the list.
    if (m_marcas.vendo && NumerosCatalogo::regimenComun() && c.indiceImpuesto < 0) {
        r.mensaje = QStringLiteral("Elija el impuesto del producto");
        return r;
    }
    if (m_marcas.cuento && c.lista <= 0) {
        r.mensaje = QStringLiteral("Elija la Lista inventario en la que se cuenta el producto: con NINGUNO "
                                   "sus compras y conteos no llegan a los saldos de inventario");
        return r;
    }
    const double precio = numeroO0(c.precio);
    QString guardado = codigo;
    try {
        ConexionBD->enTransaccion([&] {
            // Set again inside the body, so a repeated run would not start from a number given in
            // an earlier one.
            guardado = codigo;
            DAO_Inventar inventario;
            DAO_Productos productos;
            DAO_Rzs recetas;
            QList<LineaReceta> fijasInicio;
            QList<LineaReceta> variablesInicio;
            if (nuevo()) {
                RegistroInsumo insumo;
                insumo.CodigoCategoria = codigo;
                insumo.nombre = c.nombre.toUpper();
                RegistroProducto producto;
                producto.NombreProducto = c.nombre.toUpper();
                copiarCampos(c, insumo, producto);
                // The number returned here becomes the code of the product too, so the ingredient
                // must be registered first.
                guardado = QString::number(inventario.RegistrarInsumo(insumo));
                producto.CodigoAB = guardado;
                if (precio > 0)
                    productos.RegistrarProducto(producto, rutaImagen);
            } else {
                // An edit starts from the stored records, so fields the form does not show keep
                // the values read here. The recipe lines are also read before any change and later
                // handed to lineas with the edited ones.
                RegistroInsumo insumo = inventario.getInsumo(codigo, false);
                RegistroProducto producto = productos.getProducto(codigo, 0);
                fijasInicio = recetas.getRecetaFija(codigo, false);
                variablesInicio = recetas.getLineasAcompanamiento(codigo);
                insumo.nombre = c.nombre;
                producto.NombreProducto = c.nombre;
                copiarCampos(c, insumo, producto);
                if (!m_marcas.cuento)
                    insumo.Inventario = 0;
                inventario.ModificarInsumo(insumo, false);
                // A code of fewer than 4 characters means no product was found: "0" leads to a
                // registration when there is a price, "1001" to a modification. Before
                // registering, the item's own code replaces the one read.
                const bool hayProducto = producto.CodigoAB.size() >= 4;
                if (precio > 0 && !hayProducto) {
                    producto.CodigoAB = codigo;
                    producto.NombreProducto = insumo.nombre;
                    productos.RegistrarProducto(producto, rutaImagen);
                } else if (hayProducto) {
                    productos.ModificarProducto(producto, rutaImagen);
                }
            }
            const int id = guardado.toInt();
            recetas.setRecetaVariable(acompanamientos.lineas(variablesInicio, id, c.nombre));
            if (m_marcas.preparo) {
                recetas.setRecetaFija(receta.lineas(fijasInicio, id, c.nombre));
                inventario.setCostoUEPS(receta.total(), guardado);
            }
        });
    } catch (const DatabaseError& e) {
        // Nothing stays written; the entries stay on the screen.
        r.mensaje = e.text();
        return r;
    }
    // codigo changes only after the transaction has succeeded. A failed save of a new item
    // therefore still holds its category code and can be tried again.
    codigo = guardado;
    DAO_XX0100::RecargarImpresorasArea();
    r.hecho = true;
    r.mensaje = QStringLiteral("Registro Correcto");
    return r;
}

bool EditorProducto::enUsoHoy() const
{
    return DAO_Inventar().getUsoHoy(codigo);
}

// Use today is checked first and stops the deletion. Product and ingredient then go in one
// transaction, so a failure on the ingredient does not leave the product deleted alone.
EditorProducto::Resultado EditorProducto::eliminar()
{
    Resultado r;
    if (enUsoHoy()) {
        r.mensaje = QStringLiteral("No se puede eliminar, el insumo se encuentra en uso ");
        return r;
    }
    try {
        ConexionBD->enTransaccion([&] {
            // The product goes with its ingredient, so no product is left without one.
            DAO_Productos productos;
            // An item that was never sold has no product record; the same length test as in
            // guardar skips that step and only the ingredient is removed.
            if (productos.getProducto(codigo, 0).CodigoAB.size() >= 4)
                productos.Eliminar(codigo, false);
            DAO_Inventar().EliminarInsumo(codigo);
        });
    } catch (const DatabaseError& e) {
        r.mensaje = e.text();
        return r;
    }
    r.hecho = true;
    r.mensaje = QStringLiteral("El insumo se ha eliminado correctamente");
    return r;
}
