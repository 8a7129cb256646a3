/*
 * Imports a price sheet with one party per row and one product per column. importar checks the
 * titles and walks the records, and importarFila writes each row that has a document in its own
 * transaction, asking producto for the code behind each column. Those codes are cached by column
 * title in m_productos, which must be emptied whenever a rollback may have removed products it
 * names.
 */
#include "catalogue/ImportacionListasPrecios.h"

#include "catalogue/DAO_Productos.h"
#include "catalogue/DAO_listaPrecios.h"
#include "foundation/base/ModuleMsg.h"
#include "foundation/base/NumeroTexto.h"
#include "foundation/db/DatabaseError.h"
#include "foundation/db/Recordset.h"
#include "foundation/db/clsConnAdmin.h"
#include "parties/DAO_Terceros.h"
#include "settings/VariablesGlobales.h"

namespace
{

// Titles stand in sheet row 7, so the records start in row 8.
constexpr int kPrimeraFilaDatos = 8;
constexpr int kPrimeraColumnaProducto = 5; // the first five columns are never product columns
const QString kCodigoNuevos = QStringLiteral("4211");

// Text that cannot be read as a number counts as a price of 0.
double precio(const QString& texto)
{
    bool ok = false;
    const double v = NumeroTexto::leer(texto, &ok);
    return ok ? v : 0;
}

void avisar(const QString& texto, IconoMensaje icono)
{
    ModuleMsg::MensajeSimple(texto, NombreEstablecimiento, icono);
}

} // namespace

// Looks in the cache first, then for the title as written, then for it in upper case, and creates
// the product if none of these finds it. The given value matters only in that last case, so the
// price of a new product comes from the row that first needed it.
QString ImportacionListasPrecios::producto(const QString& columna, double valor, Resultado& r)
{
    if (m_productos.contains(columna))
        return m_productos.value(columna);
    DAO_Productos productos;
    QString nombre = columna;
    RegistroProducto p = productos.getProductoNombre(nombre);
    if (p.NombreProducto.isEmpty()) {
        // The product store keeps names in upper case: a title in other letters may name one already.
        nombre = columna.toUpper();
        p = productos.getProductoNombre(nombre);
    }
    if (p.NombreProducto.isEmpty()) {
        p = RegistroProducto();
        p.CodigoAB = kCodigoNuevos;
        p.CodigoClasificacion = kCodigoNuevos.toInt();
        p.NombreProducto = columna;
        p.PrecioUnidad = valor;
        productos.RegistrarProducto(p, QString());
        ++r.productos;
    }
    m_productos.insert(columna, p.CodigoAB);
    return p.CodigoAB;
}

// Products and party are settled before the prices, which refer to both. An exception on the way
// leaves before the commit, so the row is not counted in r.filas.
void ImportacionListasPrecios::importarFila(const Recordset& rs, Resultado& r)
{
    const QString documento = rs.texto(QStringLiteral("Documento")).trimmed();
    const QString nombre = rs.texto(QStringLiteral("nombre")).trimmed();
    Transaccion t(*ConexionBD);
    QStringList codigos;
    for (int c = kPrimeraColumnaProducto; c < rs.FieldCount(); ++c)
        codigos << producto(rs.FieldName(c), precio(rs.Fields(c).toString()), r);

    DAO_Terceros terceros;
    if (terceros.getTerceroDocumento(documento).nombre.isEmpty()) {
        DatosTercero nuevo;
        nuevo.IdDocumento = documento;
        nuevo.nombre = nombre;
        nuevo.proveedor = true;
        terceros.Registrar(nuevo);
        ++r.terceros;
    }
    DAO_listaPrecios listas;
    // codigos starts at the first product column, hence the shift: column 7 uses codigos[2].
    for (int c = kPrimeraColumnaProducto; c < rs.FieldCount(); ++c)
        listas.setPrecioCodigo(documento, nombre, codigos[c - kPrimeraColumnaProducto],
                               precio(rs.Fields(c).toString()));
    t.commit();
    ++r.filas;
}

ImportacionListasPrecios::Resultado ImportacionListasPrecios::importar(Recordset& rs)
{
    Resultado r;
    for (const QString& titulo : {QStringLiteral("Documento"), QStringLiteral("nombre")}) {
        const int i = rs.indiceCampo(titulo);
        // A title found from the sixth column on is refused too, because importarFila would take
        // that column for a product.
        if (i < 0 || i >= kPrimeraColumnaProducto) {
            avisar(
                QStringLiteral("El libro no tiene la columna \"%1\" entre las cinco primeras de la fila 7; "
                               "no se importó nada.")
                    .arg(titulo),
                IconoMensaje::Exclamacion);
            return r;
        }
    }
    // Codes cached by an earlier run may no longer match the database.
    m_productos.clear();
    int contador = 0;
    if (rs.RecordCount() > 0)
        rs.MoveFirst();
    for (; !rs.Eof(); rs.MoveNext()) {
        const QString documento = rs.texto(QStringLiteral("Documento")).trimmed();
        try {
            if (!documento.isEmpty())
                importarFila(rs, r);
        } catch (const DatabaseError& e) {
            // Products the failed row created were rolled back with it.
            m_productos.clear();
            // contador is still the zero-based position of the failed record: the third one has 2
            // and is reported as row 10. Document and error text go into one arg call, so a
            // percent sign in the document is not taken for a placeholder.
            avisar(QStringLiteral(
                       "La fila %1 del libro (documento %2) no se pudo grabar: %3\nLas filas anteriores "
                       "quedaron grabadas.")
                       .arg(kPrimeraFilaDatos + contador)
                       .arg(documento, e.text()),
                   IconoMensaje::Critico);
            return r;
        }
        // Rows without a document are skipped but still counted, which keeps the reported row
        // number in step with the sheet.
        ++contador;
        if (avance)
            avance(contador);
    }
    r.completo = true;
    avisar(QStringLiteral("Importacion terminada"), IconoMensaje::Informacion);
    return r;
}
