/*
 * Reads single products from PRODUCTOS and runs the writes that add, change or delete one. A
 * lookup by code copies the row into a RegistroProducto and hands it to leerPrecio, which settles
 * the agreement price and then the tax; the barcode lookup first turns the barcode into a code,
 * and the name lookup works out its tax by itself. A write changes the product row and its twin
 * ingredient of the same code and hands the row to setComunicacion, all before one commit. Inserts
 * and updates read the row back after writing it; a delete must read it first.
 */
#include "catalogue/DAO_Productos.h"

#include "catalogue/NumerosCatalogo.h"
#include "foundation/base/ModuleMsg.h"
#include "foundation/base/Utilidades.h"
#include "foundation/db/RstADO.h"
#include "foundation/db/clsConnAdmin.h"
#include "foundation/sync/DAO_Comunicaciones.h"
#include "inventory/DAO_Inventar.h"
#include "inventory/DAO_PUCAB.h"
#include "inventory/DAO_Rzs.h"
#include "parties/DAO_Terceros.h"
#include "settings/VariablesGlobales.h"
#include "users/RegistroCorrecciones.h"

#include <QFile>

using NumeroTexto::deColumna;

namespace
{

const QString kCentral = QString::fromLatin1(DAO_Comunicaciones::kServidorCentral);
constexpr int kTablaProductos = 2;

// Fills the classification of the record from its code's prefix; warns when there is none.
void leerClasificacion(RegistroProducto& r)
{
    // Code and name come in one text, split at the first " | ": "41 | Bebidas | Frias" is read as
    // 41 and "Bebidas | Frias". A first part that is no number gives 0.
    const QString padre = DAO_PUCAB().getCodigoPadre(r.CodigoAB);
    if (padre.isEmpty()) {
        ModuleMsg::MensajeAdvertencia(QStringLiteral("Error en la codificacion del producto"));
        return;
    }
    r.CodigoClasificacion = padre.section(QStringLiteral(" | "), 0, 0).toInt();
    r.NombreClasificacion = padre.section(QStringLiteral(" | "), 1);
}

// The bytes of the picture file to store; a null value (field left empty) when there is none.
QVariant bytesImagen(const QString& ruta)
{
    if (ruta.isEmpty())
        return QVariant();
    QFile archivo(ruta);
    if (!archivo.open(QIODevice::ReadOnly))
        return QVariant();
    const QByteArray bytes = archivo.readAll();
    // An empty file counts as no picture, like one that cannot be opened. Neither raises an error:
    // RegistrarProducto then stores NULL and ModificarProducto keeps the picture already stored.
    return bytes.isEmpty() ? QVariant() : QVariant(bytes);
}

// Gives ", Precio1, Precio2" and so on up to Precio9. The leading comma lets it follow the last
// fixed column, and the order must match agregarPrecios because values are bound by position.
QString columnasPrecios()
{
    QString columnas;
    for (int i = 1; i <= 9; ++i)
        columnas += QStringLiteral(", Precio%1").arg(i);
    return columnas;
}

void agregarPrecios(QVariantList& valores, const RegistroProducto& p)
{
    for (double precio : p.Precios)
        valores << precio;
}

// Null instead of an empty text, so that a cleared category or area is no value at all.
QVariant textoONulo(const QString& texto)
{
    return texto.isEmpty() ? QVariant(QMetaType(QMetaType::QString)) : QVariant(texto);
}

// The tax amount stored with a product agrees with its tax: a rated tax takes its share of the
// price (of the price with the tax on top where prices are kept without it); a tax without a rate
// keeps the amount it was given.
double impuestoSegunTipo(const RegistroProducto& p, int impx)
{
    // The tax row is found by name: index 3 looks for NOMBRE 'Impuesto3'. A missing row counts as
    // rate 0, so the amount given in p.ImpVr stays.
    Recordset rs = ConexionBD->Query(QStringLiteral("SELECT VR FROM XX0100 WHERE NOMBRE = ?"),
                                     {QStringLiteral("Impuesto") + QString::number(impx)});
    const double tasa = RstADO::RsVacio(rs) ? 0.0 : deColumna(rs.Fields(QStringLiteral("VR")));
    if (tasa <= 0)
        return p.ImpVr;
    const double precio = ModoFuncionamiento == 4 ? p.PrecioUnidad * (tasa + 100) / 100 : p.PrecioUnidad;
    return NumerosCatalogo::impuestoIncluido(precio, tasa);
}

// The price a party pays for the product of `rs` (its agreement price when it has one) with the
// level prices and the tax under the installation's regime.
void leerPrecio(Recordset& rs, RegistroProducto& r, int idTercero)
{
    // Needs r.CodigoAB already filled, since both the agreement and the tax are looked up by it.
    // The product's own price stands unless the party has a document and an agreement row for this
    // code; a miss at either step falls back without a message.
    QVariant fuente = rs.Fields(QStringLiteral("PrecioUnidad"));
    if (idTercero > 0) {
        const QString documento = DAO_Terceros().getTercero(idTercero).IdDocumento;
        if (!documento.isEmpty()) {
            Recordset convenio = ConexionBD->Query(
                QStringLiteral("SELECT Valor FROM ListaPrecios WHERE Documento = ? AND Codigo = ?"),
                {documento, r.CodigoAB});
            if (!RstADO::RsVacio(convenio))
                fuente = convenio.Fields(QStringLiteral("Valor"));
        }
    }
    r.PrecioUnidad = deColumna(fuente);
    for (int i = 0; i < 9; ++i)
        r.Precios[i] = deColumna(rs.Fields(QStringLiteral("Precio%1").arg(i + 1)));

    const bool minorista = ModoFuncionamiento == 4;
    if (!NumerosCatalogo::regimenComun()) {
        if (!minorista) {
            r.PrecioVenta = r.PrecioUnidad;
        } else {
            // In mode 4 the unit price is divided by Precio1: 8000 with 0.8 gives 10000 before
            // Redondear. A Precio1 of 0 counts as 1, which avoids dividing by zero and leaves
            // 8000.
            const double divisor = deColumna(rs.Fields(QStringLiteral("Precio1")));
            r.PrecioVenta = Utilidades::Redondear(r.PrecioUnidad / (divisor != 0 ? divisor : 1), true);
        }
        return;
    }
    Recordset impuesto =
        ConexionBD->Query(QStringLiteral("SELECT P.ImpX, X.DESCRIPCION, X.VR FROM PRODUCTOS AS P "
                                         "INNER JOIN XX0100 AS X ON X.NOMBRE = 'Impuesto' || P.ImpX "
                                         "WHERE P.CodigoAB = ?"),
                          {r.CodigoAB});
    if (RstADO::RsVacio(impuesto))
        return;
    r.ImpX = impuesto.Fields(QStringLiteral("ImpX")).toInt();
    r.NombreImpuesto = impuesto.texto(QStringLiteral("DESCRIPCION"));
    const double tasa = deColumna(impuesto.Fields(QStringLiteral("VR")));
    for (int i = 0; i < 9; ++i) // level prices include their tax, as the unit price does
        r.ImpuestosPrecios[i] = r.Precios[i] - r.Precios[i] / (1 + tasa / 100);
    if (!minorista) {
        r.PrecioVenta = r.PrecioUnidad;
        if (tasa > 0)
            r.ImpVr = NumerosCatalogo::impuestoIncluido(r.PrecioUnidad, tasa);
    } else {
        // Here the tax comes on top: 10000 at 19 sells at 11900, and the tax share is taken from
        // 11900, not from 10000. Without a rate the sale price equals the unit price and the
        // amount stored in the row is used.
        r.PrecioVenta = r.PrecioUnidad * (tasa + 100) / 100;
        r.ImpVr = tasa > 0 ? NumerosCatalogo::impuestoIncluido(r.PrecioVenta, tasa)
                           : deColumna(rs.Fields(QStringLiteral("ImpVr")));
    }
}

} // namespace

// The LEFT JOIN keeps a product whose tax index matches no tax row. Eliminar depends on this,
// because it reads an empty result as no such product.
Recordset DAO_Productos::getProductoRs(const QString& codigo)
{
    if (NumerosCatalogo::regimenComun())
        return ConexionBD->Query(QStringLiteral("SELECT * FROM PRODUCTOS AS P LEFT JOIN XX0100 AS X "
                                                "ON X.NOMBRE = 'Impuesto' || P.ImpX WHERE P.CodigoAB = ?"),
                                 {codigo});
    return ConexionBD->Query(QStringLiteral("SELECT * FROM PRODUCTOS WHERE CodigoAB = ?"), {codigo});
}

RegistroProducto DAO_Productos::getProducto(const QVariant& codigo, int idTercero)
{
    const QString clave = codigo.isNull() ? QString() : codigo.toString();
    RegistroProducto r;
    Recordset rs = ConexionBD->Query(QStringLiteral("SELECT * FROM PRODUCTOS WHERE CodigoAB = ?"), {clave});
    if (RstADO::RsVacio(rs)) {
        r.NombreImpuesto = QStringLiteral("0");
        r.CodigoAB = QStringLiteral("0");
        return r;
    }
    r.Categoria = rs.texto(QStringLiteral("Categoria"));
    r.Negocio = rs.texto(QStringLiteral("Negocio"));
    r.NombreProducto = rs.texto(QStringLiteral("NombreProducto"));
    // A missing tax index counts as 1. Under the common regime leerPrecio later replaces it with
    // the index from the tax join when that finds a row.
    const QVariant impx = rs.Fields(QStringLiteral("ImpX"));
    r.ImpX = impx.isNull() ? 1 : impx.toInt();
    // Must be set before the calls below: side dishes, classification, agreement price and tax are
    // all looked up by r.CodigoAB.
    r.CodigoAB = rs.texto(QStringLiteral("CodigoAB"));
    r.Bloquear = rs.Fields(QStringLiteral("Bloquear")).toInt() != 0;
    r.TieneImagen = RstADO::LeerImagenCampo(rs.Fields(QStringLiteral("Imagen")), r.Imagen);
    r.CodigoBarras = rs.texto(QStringLiteral("CodigoBarras"));
    r.InsumosAcompanamiento = DAO_Rzs().getInsumosAcompanamiento(r.CodigoAB);
    leerClasificacion(r);
    leerPrecio(rs, r, idTercero);
    return r;
}

RegistroProducto DAO_Productos::getPrecioVigente(const QString& codigo, int idTercero)
{
    RegistroProducto r;
    Recordset rs = ConexionBD->Query(QStringLiteral("SELECT * FROM PRODUCTOS WHERE CodigoAB = ?"), {codigo});
    if (RstADO::RsVacio(rs)) {
        r.NombreImpuesto = QStringLiteral("0");
        r.CodigoAB = QStringLiteral("0");
        return r;
    }
    r.NombreProducto = rs.texto(QStringLiteral("NombreProducto"));
    r.CodigoAB = rs.texto(QStringLiteral("CodigoAB"));
    r.Bloquear = rs.Fields(QStringLiteral("Bloquear")).toInt() != 0;
    leerPrecio(rs, r, idTercero);
    return r;
}

RegistroProducto DAO_Productos::getProductoCodigoBarras(const QString& codigoBarras)
{
    Recordset rs = ConexionBD->Query(QStringLiteral("SELECT CodigoAB FROM PRODUCTOS WHERE CodigoBarras = ?"),
                                     {codigoBarras});
    if (RstADO::RsVacio(rs))
        return RegistroProducto();
    return getProducto(rs.texto(QStringLiteral("CodigoAB")), 0);
}

RegistroProducto DAO_Productos::getProductoNombre(QString& nombre)
{
    // Changes the caller's own text. RegistrarProducto makes the same swap before storing, so
    // "JUGO 1.5" is searched under the stored form "JUGO 1 5".
    nombre.replace(QLatin1Char('.'), QLatin1Char(' '));
    const bool comun = NumerosCatalogo::regimenComun();
    // A product whose tax index names no tax row is still found: a lookup that missed it would make
    // the price-list import create a second product of the same name.
    Recordset rs = ConexionBD->Query(
        comun ? QStringLiteral("SELECT P.*, X.DESCRIPCION AS DescripcionImpuesto, X.VR AS TasaImpuesto "
                               "FROM PRODUCTOS AS P LEFT JOIN XX0100 AS X ON X.NOMBRE = 'Impuesto' || P.ImpX "
                               "WHERE P.NombreProducto = ?")
              : QStringLiteral("SELECT * FROM PRODUCTOS WHERE NombreProducto = ?"),
        {nombre});
    RegistroProducto r;
    if (RstADO::RsVacio(rs)) {
        r.CodigoAB = QStringLiteral("0");
        return r;
    }
    r.Categoria = rs.texto(QStringLiteral("Categoria"));
    r.Negocio = rs.texto(QStringLiteral("Negocio"));
    r.NombreProducto = rs.texto(QStringLiteral("NombreProducto"));
    r.PrecioUnidad = deColumna(rs.Fields(QStringLiteral("PrecioUnidad")));
    r.ImpX = rs.Fields(QStringLiteral("ImpX")).toInt();
    r.CodigoAB = rs.texto(QStringLiteral("CodigoAB"));
    if (r.CodigoAB.isEmpty())
        r.CodigoAB = QStringLiteral("0");
    leerClasificacion(r);
    if (comun) {
        const double tasa = deColumna(rs.Fields(QStringLiteral("TasaImpuesto")));
        r.ImpVr = tasa > 0 ? NumerosCatalogo::impuestoIncluido(r.PrecioUnidad, tasa) : tasa;
        r.NombreImpuesto = rs.texto(QStringLiteral("DescripcionImpuesto"));
    }
    return r;
}

Recordset DAO_Productos::RecordSet()
{
    // The condition also drops rows whose unit price is NULL, since a comparison with NULL is not
    // true.
    return ConexionBD->Query(
        QStringLiteral("SELECT * FROM PRODUCTOS WHERE PrecioUnidad <> 0 ORDER BY NombreProducto"));
}

// Settles the code first, then the twin, then the product row, because RegistrarInsumo may decide
// the final code that the product row, the log entry and the queued row must carry.
int DAO_Productos::RegistrarProducto(RegistroProducto& p, const QString& rutaImagen)
{
    Transaccion t(*ConexionBD);
    p.NombreProducto.replace(QLatin1Char('.'), QLatin1Char(' '));
    const QString nombre = p.NombreProducto.toUpper();
    DAO_Inventar inventario;
    // Length alone decides: a code of LongitudPrefijoInventario characters is taken as a prefix,
    // and a code of any other length is kept as given.
    if (p.CodigoAB.size() == LongitudPrefijoInventario)
        p.CodigoAB = QString::number(inventario.NuevoCodigo(p.CodigoAB));

    // A code given in full may already belong to an ingredient, which then becomes the twin and is
    // renamed; an empty name means there is none yet.
    RegistroInsumo gemelo = inventario.getInsumo(p.CodigoAB, false);
    if (gemelo.nombre.isEmpty()) {
        gemelo = RegistroInsumo();
        gemelo.nombre = nombre;
        gemelo.codigo = p.CodigoAB;
        gemelo.EsProducto = true;
        gemelo.CodigoCategoria = QString::number(p.CodigoClasificacion);
        gemelo.Categoria = QStringLiteral("Materia Prima");
        gemelo.medida = QStringLiteral("Unidad");
        // The twin is stored first and its returned code taken over, so that product and twin
        // share one code.
        p.CodigoAB = QString::number(inventario.RegistrarInsumo(gemelo));
    } else {
        gemelo.codigo = p.CodigoAB;
        gemelo.nombre = nombre;
        gemelo.EsProducto = true;
        if (ModoFuncionamiento == 4) {
            gemelo.Costo = p.PrecioUnidad;
            gemelo.Inventario = inventario.getCodigoInvetario(p.Categoria);
        }
        inventario.ModificarInsumo(gemelo, false);
    }

    // Index 0 becomes 1 only under the common regime. The adjusted index also goes to
    // impuestoSegunTipo, so the stored amount belongs to the stored index; p.ImpX stays unchanged.
    const int impx = (NumerosCatalogo::regimenComun() && p.ImpX == 0) ? 1 : p.ImpX;
    // The caller's category is kept; "SERVICIO" stands in only for none.
    const QString categoria = p.Categoria.trimmed();
    // The order must follow the column list of the INSERT. A category of " nn " is trimmed,
    // matches "NN" in any letter case and is stored as "SERVICIO". The name is cut to 200
    // characters here, while twin and log get it uncut.
    QVariantList valores{categoria.isEmpty() || categoria.compare(QStringLiteral("NN"), Qt::CaseInsensitive) == 0
                             ? QStringLiteral("SERVICIO")
                             : categoria,
                         p.Negocio.trimmed().isEmpty() ? QStringLiteral("COCINA") : p.Negocio,
                         nombre.left(200),
                         p.PrecioUnidad,
                         p.CodigoAB,
                         impx,
                         impuestoSegunTipo(p, impx),
                         p.CodigoBarras,
                         bytesImagen(rutaImagen)};
    agregarPrecios(valores, p);
    ConexionBD->comando(
        QStringLiteral("INSERT INTO PRODUCTOS (Categoria, Negocio, NombreProducto, PrecioUnidad, "
                       "CodigoAB, ImpX, ImpVr, CodigoBarras, Imagen, Actualiza%1) "
                       "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, 'X', ?, ?, ?, ?, ?, ?, ?, ?, ?)")
            .arg(columnasPrecios()),
        valores);

    RegistroCorrecciones().registrar(p.CodigoAB + QStringLiteral(" - ") + nombre,
                                 QStringLiteral("Nuevo Producto"), QStringLiteral("Productos"), 1,
                                 QStringLiteral("0"), QStringLiteral("0"));
    Recordset fila = getProductoRs(p.CodigoAB);
    DAO_Comunicaciones().setComunicacion(fila, kTablaProductos, QStringLiteral("A"), kCentral);
    t.commit();
    return p.CodigoAB.toInt();
}

bool DAO_Productos::ModificarProducto(RegistroProducto& p, const QString& rutaImagen)
{
    Transaccion t(*ConexionBD);
    // Checked before any write: the twin is changed first, and an UPDATE that matches no row
    // raises no error.
    if (RstADO::RsVacio(ConexionBD->Query(QStringLiteral("SELECT CodigoAB FROM PRODUCTOS WHERE CodigoAB = ?"),
                                          {p.CodigoAB})))
        return false;
    const QString nombre = p.NombreProducto.toUpper();
    DAO_Inventar inventario;
    RegistroInsumo gemelo = inventario.getInsumo(p.CodigoAB, false);
    // A product without a twin is still updated, and no twin is created for it. On an existing
    // twin only the name changes.
    if (!gemelo.codigo.isEmpty()) {
        gemelo.codigo = p.CodigoAB;
        gemelo.nombre = nombre;
        inventario.ModificarInsumo(gemelo, false);
    }

    const QVariant imagen = bytesImagen(rutaImagen);
    QVariantList valores{
        textoONulo(p.Categoria), textoONulo(p.Negocio), nombre, p.PrecioUnidad, p.CodigoAB, p.ImpX,
        impuestoSegunTipo(p, p.ImpX), p.CodigoBarras};
    agregarPrecios(valores, p);
    QString sql = QStringLiteral("UPDATE PRODUCTOS SET Categoria = ?, Negocio = ?, NombreProducto = ?, "
                                 "PrecioUnidad = ?, CodigoAB = ?, ImpX = ?, ImpVr = ?, CodigoBarras = ?, "
                                 "Actualiza = 'X'");
    for (int i = 1; i <= 9; ++i)
        sql += QStringLiteral(", Precio%1 = ?").arg(i);
    // The picture column joins the statement only when there are bytes, so an update without a
    // file keeps the stored picture. Its value must come after the nine prices and before the code
    // of the WHERE clause.
    if (!imagen.isNull()) {
        sql += QStringLiteral(", Imagen = ?");
        valores << imagen;
    }
    sql += QStringLiteral(" WHERE CodigoAB = ?");
    valores << p.CodigoAB;
    ConexionBD->comando(sql, valores);

    RegistroCorrecciones().registrar(p.CodigoAB + QStringLiteral(" - ") + nombre,
                                 QStringLiteral("Modifica Producto"), QStringLiteral("Productos"), 1,
                                 QStringLiteral("0"), QStringLiteral("0"));
    Recordset fila =
        ConexionBD->Query(QStringLiteral("SELECT * FROM PRODUCTOS WHERE CodigoAB = ?"), {p.CodigoAB});
    DAO_Comunicaciones().setComunicacion(fila, kTablaProductos, QStringLiteral("A"), kCentral);
    t.commit();
    return true;
}

bool DAO_Productos::Eliminar(const QString& codigo, bool total)
{
    Transaccion t(*ConexionBD);
    // Read before anything is deleted: the queued row and the product name that keys its notes
    // both come from it.
    Recordset fila = getProductoRs(codigo);
    if (RstADO::RsVacio(fila))
        return false;
    DAO_Comunicaciones().setComunicacion(fila, kTablaProductos, QStringLiteral("E"), kCentral);
    // Notes are keyed by name, not by code. Those filed under the product's category stay, as its
    // other products may use them.
    ConexionBD->comando(QStringLiteral("DELETE FROM PREFERENCIASX WHERE Categoria = ?"),
                        {fila.texto(QStringLiteral("NombreProducto"))});
    ConexionBD->comando(QStringLiteral("DELETE FROM PRODUCTOS WHERE CodigoAB = ?"), {codigo});
    DAO_Inventar inventario;
    // Without `total` the ingredient stays and only loses its product flag, so
    // getDetalleProductosRs goes on listing it among the ingredients that are no product.
    if (total) {
        inventario.EliminarInsumo(codigo);
    } else {
        RegistroInsumo gemelo = inventario.getInsumo(codigo, false);
        if (!gemelo.codigo.isEmpty()) {
            gemelo.codigo = codigo;
            gemelo.EsProducto = false;
            inventario.ModificarInsumo(gemelo, false);
        }
    }
    t.commit();
    return true;
}
