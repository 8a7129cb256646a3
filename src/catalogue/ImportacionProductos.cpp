/*
 * Walks a product sheet and creates, updates or skips one product per row. importar first requires
 * the titles of the chosen layout; then decidir picks the step from the code and name, llenarNuevo
 * or llenarGuardado fills the record, and DAO_Productos writes it. A database error ends the walk
 * but keeps the earlier rows, so the selling list is reloaded in that case too. The layout given
 * to the constructor decides the titles, the fields filled, when a row is held back and how often
 * progress is reported.
 */
#include "catalogue/ImportacionProductos.h"

#include "catalogue/DAO_Productos.h"
#include "foundation/base/ModuleMsg.h"
#include "foundation/base/NumeroTexto.h"
#include "foundation/db/DatabaseError.h"
#include "foundation/db/Recordset.h"
#include "settings/VariablesGlobales.h"

namespace
{

constexpr int kPrimeraFilaDatos = 8; // sheet row of the first record
constexpr int kPasoAvance = 200;

const QString kCodigo = QStringLiteral("CodigoAB");
const QString kNombre = QStringLiteral("Nombre Producto");

QString celda(const Recordset& rs, const QString& titulo)
{
    return rs.texto(titulo).trimmed();
}

void avisar(const QString& texto, IconoMensaje icono)
{
    ModuleMsg::MensajeSimple(texto, NombreEstablecimiento, icono);
}

} // namespace

// Gives one of the two catalogue layouts; Semana has to be asked for explicitly through the
// constructor.
ImportacionProductos::Formato ImportacionProductos::formatoCatalogo()
{
    return ModoFuncionamiento == 4 ? Formato::Detal : Formato::Restaurante;
}

ImportacionProductos::ImportacionProductos(Formato formato) : m_formato(formato)
{
}

// The position of a title is the index of its price in Precios: "Martes" is third and fills
// Precios[2]. Restaurante writes "Precio 1" with a space and Detal "Precio1" without, so the two
// are not interchangeable.
QStringList ImportacionProductos::titulosNiveles() const
{
    switch (m_formato) {
    case Formato::Restaurante:
        return {QStringLiteral("Precio 1"), QStringLiteral("Precio 2"), QStringLiteral("Precio 3")};
    case Formato::Detal:
        return {QStringLiteral("Precio1"), QStringLiteral("Precio2"), QStringLiteral("Precio3"),
                QStringLiteral("Precio4")};
    case Formato::Semana:
        break;
    }
    return {QStringLiteral("Domingo"),   QStringLiteral("Lunes"),     QStringLiteral("Martes"),
            QStringLiteral("Miercoles"), QStringLiteral("Jueves"),    QStringLiteral("Viernes"),
            QStringLiteral("Sabado"),    QStringLiteral("Especial1"), QStringLiteral("Especial2")};
}

// importar demands each of these titles, so a title added here becomes compulsory in the sheet.
// Semana shares "Precio", "Negocio" and "Categoria" with the restaurant layout.
QStringList ImportacionProductos::columnas() const
{
    QStringList titulos{kCodigo, kNombre};
    if (m_formato == Formato::Detal)
        titulos << QStringLiteral("Costo") << QStringLiteral("proveedor") << QStringLiteral("Referencia");
    else
        titulos << QStringLiteral("Precio") << QStringLiteral("Negocio") << QStringLiteral("Categoria");
    return titulos + titulosNiveles();
}

// On failure precio is left untouched. The callers count on this: an unreadable cell keeps the
// stored price on an update and the record's initial value on a new product.
bool ImportacionProductos::leerPrecio(const QString& texto, double& precio)
{
    bool ok = false;
    const double n = NumeroTexto::leer(texto, &ok);
    if (ok)
        precio = n;
    return ok;
}

// ceroSinNumero decides what an unreadable level price does: true for a new product writes 0,
// false for a stored one keeps the price it has.
void ImportacionProductos::leerNiveles(RegistroProducto& p, const Recordset& rs, bool ceroSinNumero) const
{
    const QStringList titulos = titulosNiveles();
    for (int i = 0; i < titulos.size(); ++i) {
        double precio = 0;
        if (leerPrecio(celda(rs, titulos[i]), precio))
            p.Precios[static_cast<size_t>(i)] = precio;
        else if (ceroSinNumero)
            p.Precios[static_cast<size_t>(i)] = 0;
    }
}

bool ImportacionProductos::llenarNuevo(RegistroProducto& p, const Recordset& rs) const
{
    p = RegistroProducto();
    p.NombreProducto = celda(rs, kNombre);
    p.CodigoAB = celda(rs, kCodigo);
    // The classification is the leading digits of the code: with four digits, "421105" gives 4211.
    // The lower bound of 0 matters because left() returns the whole text for a negative length.
    p.CodigoClasificacion = p.CodigoAB.left(std::max(DigitosSubCategoriaInv, 0)).toInt();
    if (m_formato == Formato::Detal) {
        leerPrecio(celda(rs, QStringLiteral("Costo")), p.PrecioUnidad);
        p.Categoria = celda(rs, QStringLiteral("proveedor"));
        p.CodigoBarras = celda(rs, QStringLiteral("Referencia"));
    } else {
        leerPrecio(celda(rs, QStringLiteral("Precio")), p.PrecioUnidad);
        p.Negocio = celda(rs, QStringLiteral("Negocio"));
        p.Categoria = celda(rs, QStringLiteral("Categoria"));
    }
    leerNiveles(p, rs, true);
    // The weekday layout keeps a product without category; the catalogue layouts hold it back.
    return m_formato == Formato::Semana || !p.Categoria.isEmpty();
}

// Works on the record decidir has read, so fields without a column keep their stored values. Name
// and prices survive an empty or unreadable cell, whereas Categoria takes the cell as it is; in
// the catalogue layouts an empty one holds back the whole row.
bool ImportacionProductos::llenarGuardado(RegistroProducto& p, const Recordset& rs) const
{
    const QString nombre = celda(rs, kNombre);
    if (!nombre.isEmpty()) // an empty cell keeps the stored name
        p.NombreProducto = nombre;
    if (m_formato == Formato::Detal) {
        leerPrecio(celda(rs, QStringLiteral("Costo")), p.PrecioUnidad);
        p.Categoria = celda(rs, QStringLiteral("proveedor"));
        p.Negocio = QStringLiteral("FERRETERIA");
        p.CodigoBarras = celda(rs, QStringLiteral("Referencia"));
    } else {
        leerPrecio(celda(rs, QStringLiteral("Precio")), p.PrecioUnidad);
        p.Categoria = celda(rs, QStringLiteral("Categoria"));
        p.Negocio = celda(rs, QStringLiteral("Negocio"));
    }
    leerNiveles(p, rs, false);
    return m_formato == Formato::Semana || !p.Categoria.isEmpty();
}

// The code decides first: a stored product under it is updated whatever name the row carries.
// guardado receives that record for llenarGuardado; for a new product its content does not matter,
// as llenarNuevo starts from a blank one.
ImportacionProductos::Paso ImportacionProductos::decidir(const QString& codigo, const QString& nombre,
                                                         RegistroProducto& guardado) const
{
    DAO_Productos productos;
    guardado = productos.getProducto(codigo, 0);
    if (!guardado.NombreProducto.isEmpty())
        return Paso::Actualizar;
    if (nombre.isEmpty())
        return Paso::Omitir; // no stored product to update and no name to create one
    // The check for a name already in use applies to the weekday layout alone; the catalogue
    // layouts go on to create the product.
    if (m_formato == Formato::Semana) {
        QString buscado = nombre;
        if (!productos.getProductoNombre(buscado).NombreProducto.isEmpty())
            return Paso::Omitir; // another product has that name already
    }
    return Paso::Crear;
}

ImportacionProductos::Resultado ImportacionProductos::importar(Recordset& rs)
{
    Resultado r;
    // Runs before the first write, so a sheet lacking a title changes nothing.
    for (const QString& titulo : columnas())
        if (rs.indiceCampo(titulo) < 0) {
            avisar(QStringLiteral("El libro no tiene la columna \"%1\" en la fila 7; no se importó nada.")
                       .arg(titulo),
                   IconoMensaje::Exclamacion);
            return r;
        }

    DAO_Productos productos;
    int contador = 0;
    bool fallo = false;
    if (rs.RecordCount() > 0)
        rs.MoveFirst();
    for (; !rs.Eof() && !fallo; rs.MoveNext()) {
        const QString codigo = celda(rs, kCodigo);
        try {
            RegistroProducto p;
            // A row whose code is not a number is skipped without touching the database.
            const Paso paso =
                NumeroTexto::esNumero(codigo) ? decidir(codigo, celda(rs, kNombre), p) : Paso::Omitir;
            // The fill functions run inside the conditions, so a record they hold back is never
            // written. Such a row ends up in omitidos, as does an update for which
            // ModificarProducto returns false.
            if (paso == Paso::Crear && llenarNuevo(p, rs)) {
                productos.RegistrarProducto(p, QString());
                ++r.creados;
            } else if (paso == Paso::Actualizar && llenarGuardado(p, rs) &&
                       productos.ModificarProducto(p, QString())) {
                ++r.actualizados;
            } else {
                ++r.omitidos;
            }
        } catch (const DatabaseError& e) {
            // contador has not yet been raised for this row, so the first record is reported as
            // sheet row 8 and the third as row 10.
            avisar(
                QStringLiteral("La fila %1 del libro (código %2) no se pudo grabar: %3\nLas filas anteriores "
                               "quedaron grabadas.")
                    .arg(kPrimeraFilaDatos + contador)
                    .arg(codigo, e.text()),
                IconoMensaje::Critico);
            fallo = true;
        }
        ++contador;
        // With 450 rows a catalogue layout reports 200 and 400 and not the end, so a progress
        // display cannot wait for the final count.
        if (avance && (m_formato == Formato::Semana || contador % kPasoAvance == 0))
            avance(contador);
    }

    productos.CargarListaProductosVenta();
    // After a failure completo stays false and the closing message is left out, as the user has
    // already been told about the row.
    if (fallo)
        return r;
    r.completo = true;
    avisar(QStringLiteral("Importacion terminada"), IconoMensaje::Informacion);
    return r;
}
