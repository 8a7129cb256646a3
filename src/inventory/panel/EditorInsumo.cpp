/*
 * Turns a stored ingredient into form values and form values back into records. cargar and
 * elegirCategoria set the mode and the codes that guardar works from, so a load or a category
 * choice comes before a save. guardar runs its checks and then goes to crear or modificar, which
 * both fill the common fields through registroDe. A DatabaseError in a save or a delete comes back
 * as the message of the Resultado, while cargar does not catch it.
 */
#include "inventory/panel/EditorInsumo.h"

#include "foundation/base/NumeroTexto.h"
#include "foundation/db/DatabaseError.h"
#include "foundation/db/clsConnAdmin.h"
#include "inventory/BaseInventario.h"
#include "inventory/DAO_Inventar.h"
#include "inventory/DAO_Rzs.h"
#include "settings/DAO_XX0100.h"
#include "settings/VariablesGlobales.h"

namespace
{

// guardar chooses between inserting and changing by comparing ModoEdicion with these two texts.
// With another value, such as the empty one before a load, it writes nothing and returns hecho
// false without a message.
const QString kCreando = QStringLiteral("Inventario");
const QString kModificando = QStringLiteral("Modificando");

// The default replaces only text that leerCantidad reports as unreadable; a number that was read
// is kept, even 0.
double numeroO(const QString& texto, double porDefecto)
{
    bool ok = false;
    const double n = BaseInventario::leerCantidad(texto.trimmed(), &ok);
    return ok ? n : porDefecto;
}

// Blank text is refused here on its own, whatever leerCantidad reports for it.
bool esNumero(const QString& texto)
{
    bool ok = false;
    BaseInventario::leerCantidad(texto.trimmed(), &ok);
    return ok && !texto.trimmed().isEmpty();
}

EditorInsumo::Resultado rechazo(const QString& mensaje, const QString& control = QString())
{
    return {false, mensaje, control};
}

// The rows that carry something: an empty row is never written, and a filled row below it still is.
template <typename Fila, typename Clave>
QList<Fila> llenas(const QList<Fila>& filas, Clave clave)
{
    QList<Fila> r;
    for (const Fila& f : filas)
        if (!clave(f).trimmed().isEmpty())
            r << f;
    return r;
}

} // namespace

// cargar compares these spellings exactly with the stored medida, so changing one would load
// existing rows with no unit chosen.
const QStringList& EditorInsumo::unidades()
{
    static const QStringList u{QStringLiteral("Centimetos Cubicos"), QStringLiteral("Gramos"),
                               QStringLiteral("Unidad")};
    return u;
}

// The same texts are repeated as literals in muestraPresentaciones and muestraRelaciones, so a
// changed spelling has to change there too.
const QStringList& EditorInsumo::tipos()
{
    static const QStringList t{QStringLiteral("Materia Prima"), QStringLiteral("Producto en Proceso"),
                               QStringLiteral("Producto Terminado")};
    return t;
}

QStringList EditorInsumo::listasInventario()
{
    QStringList nombres = DAO_XX0100().lista_categoria_inv();
    // A single empty name means that there is no list. The empty answer makes cargar give lista
    // -1, which guardar refuses.
    if (nombres.size() == 1 && nombres.first().isEmpty())
        return {};
    QStringList r{QStringLiteral("NINGUNO")};
    for (const QString& n : nombres)
        r << n.toUpper();
    return r;
}

bool EditorInsumo::muestraPresentaciones(const QString& tipo)
{
    return tipo == QLatin1String("Materia Prima") || tipo == QLatin1String("Producto en Proceso");
}

bool EditorInsumo::muestraRelaciones(const QString& tipo)
{
    return tipo == QLatin1String("Producto en Proceso");
}

EditorInsumo::Carga EditorInsumo::cargar(const QString& codigo)
{
    DAO_Inventar inventario;
    // A base item carries its own code as Padre, so only a row with a different parent is read a
    // second time.
    RegistroInsumo r = inventario.getInsumo(codigo, true);
    // A presentation brings its base item.
    if (!r.nombre.isEmpty() && !r.Padre.isEmpty() && BaseInventario::codigoNumerico(r.Padre) != r.codigo)
        r = inventario.getInsumo(r.Padre, true);
    Carga c;
    // This test comes after the second read, so a presentation whose parent is not found also
    // starts a new ingredient.
    if (r.nombre.isEmpty()) {
        ModoEdicion = kCreando;
        return c;
    }
    c.existe = true;
    c.registro = r;
    c.enUso = inventario.getUsoHoy(r.codigo);
    ModoEdicion = kModificando;
    CodigoInsumo = r.codigo;
    CodigoCategoria = r.CodigoCategoria;
    const int listas = static_cast<int>(listasInventario().size());
    // The stored number is an index into listasInventario. With "NINGUNO" and two lists, listas is
    // 3: a stored 2 stays 2, a stored 5 becomes 0.
    c.lista = listas == 0 ? -1 : (r.Inventario >= 0 && r.Inventario < listas ? r.Inventario : 0);
    c.unidad = unidades().contains(r.medida) ? r.medida : QString();
    c.tipo = tipos().contains(r.Categoria) ? r.Categoria : QString();
    c.categoria = r.CodigoCategoria + QLatin1Char(' ') + r.NombreCategoria;
    // The quantity is read and written again to give it one format, and an unreadable one shows as
    // 1. The unit shown is that of the base item, not that of the line.
    for (const LineaPresentacion& p : r.Presentaciones)
        if (!p.nombre.isEmpty())
            c.presentaciones << FilaPresentacion{p.codigo, p.nombre,
                                                 NumeroTexto::escribirSimple(numeroO(p.cantidad, 1)), r.medida};
    // A line counts as filled by its insumo here, while the grid row shows its producto; the
    // loaded ingredient's name fills the relation column.
    for (const LineaReceta& l : r.Relaciones)
        if (!l.insumo.isEmpty())
            c.relaciones << FilaRelacion{QString::number(l.IdProducto), l.producto,
                                         NumeroTexto::escribirSimple(l.cantidad), r.nombre};
    return c;
}

// Changing the mode makes the next guardar insert a record, even when an ingredient had been
// loaded before.
bool EditorInsumo::elegirCategoria(const QString& codigo)
{
    if (codigo.isEmpty())
        return false;
    CodigoCategoria = codigo;
    ModoEdicion = kCreando;
    return true;
}

// The first check that fails decides the message and the control, and nothing is written before
// all of them have passed.
EditorInsumo::Resultado EditorInsumo::guardar(const Formulario& f)
{
    if (f.lista < 0)
        return rechazo(QStringLiteral("Debe elegir una categoria"), QStringLiteral("cboListaInventario"));
    if (!unidades().contains(f.unidad))
        return rechazo(QStringLiteral("Debe elegir una unidad de medida"), QStringLiteral("cboUnidadMedidida"));
    if (!tipos().contains(f.tipo))
        return rechazo(QStringLiteral("Debe elegir un tipo de insumo"), QStringLiteral("cboTipo"));
    // The category code is no field of the form but comes from a load or the picker, so the answer
    // names no control.
    if (!BaseInventario::sonDigitos(CodigoCategoria.trimmed()))
        return rechazo(QStringLiteral("Debe asignar un codigo de insumo"));
    const bool sinPresentacion = f.presentaciones.isEmpty() || f.presentaciones.first().empaque.trimmed().isEmpty();
    // The unit "Unidad" and the global setting each lift the demand for a presentation.
    if (sinPresentacion && f.unidad != QLatin1String("Unidad") && !ManejoInventarioSinPresentaciones)
        return rechazo(QStringLiteral("Debe registrar una presentacion para el insumo"),
                       QStringLiteral("msghTablaPresentacion"));
    // A quantity that is no number would be stored as something the user did not type.
    for (const FilaPresentacion& p : llenas(f.presentaciones, [](const FilaPresentacion& x) { return x.empaque; }))
        if (!esNumero(p.cantidad))
            return rechazo(QStringLiteral("La cantidad de la presentación \"%1\" no es un número").arg(p.empaque),
                           QStringLiteral("msghTablaPresentacion"));
    // Without this check an unreadable quantity would be saved as 0, the default that crear and
    // modificar pass to numeroO.
    for (const FilaRelacion& r : llenas(f.relaciones, [](const FilaRelacion& x) { return x.nombre; }))
        if (!esNumero(r.cantidad))
            return rechazo(QStringLiteral("La cantidad del producto relacionado \"%1\" no es un número").arg(r.nombre),
                           QStringLiteral("msgRelaciones"));
    // The stock limits and the cost: an empty box keeps its default, anything else must be a value.
    const std::pair<const QString*, const char*> numeros[] = {{&f.stockMinimo, "txtStockMin"},
                                                             {&f.stockMaximo, "txtStockMax"},
                                                             {&f.costoEstimado, "txtCostoEstimado"}};
    for (const auto& [texto, control] : numeros) {
        if (texto->trimmed().isEmpty())
            continue;
        // leerValor supplies the wording of the refusal, and the control name kept beside each
        // text tells the screen which box it concerns.
        const NumeroTexto::ValorTecleado leido =
            NumeroTexto::leerValor(*texto, NumeroTexto::reglaDe(NumeroTexto::ClaseNumero::Cantidad));
        if (!leido.valido)
            return rechazo(leido.mensaje, QString::fromLatin1(control));
    }
    try {
        if (ModoEdicion == kCreando)
            return crear(f);
        if (ModoEdicion == kModificando)
            return modificar(f);
        return {};
    } catch (const DatabaseError& e) {
        return rechazo(e.text());
    }
}

// The record arrives by value and only the fields below are overwritten. modificar passes the
// stored row, so whatever the form does not carry survives the save; crear passes an empty record.
RegistroInsumo EditorInsumo::registroDe(const Formulario& f, RegistroInsumo r) const
{
    r.Inventario = f.lista;
    r.Categoria = f.tipo;
    r.medida = f.unidad;
    // The base item gets quantity 1 of its own unit; the larger amounts belong to its
    // presentations.
    r.cantidad = 1;
    r.Stock = numeroO(f.stockMinimo, kStockPorOmision);
    r.StockMx = numeroO(f.stockMaximo, kStockPorOmision);
    r.CostoEstimado = numeroO(f.costoEstimado, 0);
    r.CodigoCategoria = CodigoCategoria;
    return r;
}

EditorInsumo::Resultado EditorInsumo::crear(const Formulario& f)
{
    RegistroInsumo r = registroDe(f, RegistroInsumo());
    r.nombre = f.nombreBuscado;
    DAO_Inventar inventario;
    // The ingredient, its presentations and its relation lines stand or fall together.
    Transaccion t(*ConexionBD);
    // The base item is registered first because its new code becomes the Padre of the
    // presentations and the IdInsumo of the relation lines.
    const qlonglong codigo = inventario.RegistrarInsumo(r);
    if (codigo <= 0)
        return rechazo(QStringLiteral("Error en el registro del insumo"));
    r.codigo = QString::number(codigo);
    for (const FilaPresentacion& p : llenas(f.presentaciones, [](const FilaPresentacion& x) { return x.empaque; })) {
        // The copy takes over the list, type, category and stock limits of the base item. Its code
        // is cleared so that it is registered as a new row. For an ingredient in "Gramos", a bag
        // of 500 becomes a row with medida "Unidad", cantidad 500 and the base code as Padre.
        RegistroInsumo copia = r;
        copia.codigo.clear();
        copia.nombre = p.empaque;
        copia.Padre = r.codigo;
        copia.medida = QStringLiteral("Unidad");
        copia.cantidad = numeroO(p.cantidad, 1);
        inventario.RegistrarInsumo(copia);
    }
    QList<LineaReceta> lineas;
    for (const FilaRelacion& fila : llenas(f.relaciones, [](const FilaRelacion& x) { return x.nombre; })) {
        LineaReceta l;
        // toInt gives 0 for a code that is no integer.
        l.IdProducto = fila.codigo.toInt();
        l.IdInsumo = static_cast<int>(codigo);
        l.producto = fila.nombre;
        l.insumo = r.nombre.toUpper();
        l.cantidad = numeroO(fila.cantidad, 0);
        l.medida = f.unidad;
        lineas << l;
    }
    if (!lineas.isEmpty())
        DAO_Rzs().setRelacionInsumo(lineas);
    t.commit();
    // Assigned after the commit, so a save that fails leaves the previous code in place.
    CodigoInsumo = r.codigo;
    return {true, QString(), QString()};
}

EditorInsumo::Resultado EditorInsumo::modificar(const Formulario& f)
{
    DAO_Inventar inventario;
    // Starts from the stored row, read by the code of the last load, and lays the form's values
    // over it. The name comes from the name box, whereas crear takes it from the search box.
    RegistroInsumo r = registroDe(f, inventario.getInsumo(CodigoInsumo, false));
    r.codigo = CodigoInsumo;
    // Being its own parent is what marks a base item; cargar relies on it to tell one from a
    // presentation.
    r.Padre = CodigoInsumo;
    r.nombre = f.nombre;
    // The lines come from the grids alone.
    r.Presentaciones.clear();
    r.Relaciones.clear();
    for (const FilaPresentacion& p : llenas(f.presentaciones, [](const FilaPresentacion& x) { return x.empaque; })) {
        LineaPresentacion l;
        l.codigo = p.codigo;
        l.nombre = p.empaque;
        l.Padre = CodigoInsumo;
        l.medida = QStringLiteral("Unidad");
        // A presentation line keeps its quantity as text, unlike a relation line, which holds a
        // number; guardar has already checked that it can be read.
        l.cantidad = p.cantidad.trimmed();
        l.CodigoCategoria = CodigoCategoria;
        l.Categoria = r.Categoria;
        l.Inventario = r.Inventario;
        // The form's cost is per base unit, so a presentation of 500 at an estimated cost of 2
        // gets 1000.
        l.CostoEstimado = numeroO(p.cantidad, 0) * r.CostoEstimado;
        r.Presentaciones << l;
    }
    for (const FilaRelacion& fila : llenas(f.relaciones, [](const FilaRelacion& x) { return x.nombre; })) {
        LineaReceta l;
        l.IdProducto = fila.codigo.toInt();
        l.IdInsumo = CodigoInsumo.toInt();
        l.producto = fila.nombre;
        l.insumo = r.nombre.toUpper();
        l.cantidad = numeroO(fila.cantidad, 0);
        l.medida = f.unidad;
        r.Relaciones << l;
    }
    // ModificarInsumo receives at least one line in each list, a blank one when the grid has none.
    // cargar leaves out lines without a name or insumo, so blanks do not show up as grid rows.
    if (r.Presentaciones.isEmpty())
        r.Presentaciones << LineaPresentacion();
    if (r.Relaciones.isEmpty())
        r.Relaciones << LineaReceta();
    if (!inventario.ModificarInsumo(r, true))
        return rechazo(QStringLiteral("faltan  datos no hay registro"));
    return {true, QString(), QString()};
}

EditorInsumo::Resultado EditorInsumo::eliminar()
{
    // Without a loaded code the answer is hecho false with an empty message, so there is no error
    // text to show.
    if (CodigoInsumo.trimmed().isEmpty())
        return {};
    try {
        DAO_Inventar inventario;
        // The use is asked again at the moment of deleting, because enUso in Carga is only as
        // recent as the load.
        if (inventario.getUsoHoy(CodigoInsumo))
            return rechazo(QStringLiteral("No se puede eliminar, el insumo se encuentra en uso "));
        inventario.EliminarInsumo(CodigoInsumo);
        return {true, QString(), QString()};
    } catch (const DatabaseError& e) {
        return rechazo(e.text());
    }
}

// A presentation is an ingredient row of its own, so the same EliminarInsumo removes it. The mode
// and CodigoInsumo stay as they are, and the loaded ingredient remains in the editor.
EditorInsumo::Resultado EditorInsumo::eliminarPresentacion(const QString& codigo)
{
    if (codigo.trimmed().isEmpty())
        return {};
    try {
        DAO_Inventar().EliminarInsumo(codigo.trimmed());
        return {true, QString(), QString()};
    } catch (const DatabaseError& e) {
        return rechazo(e.text());
    }
}
