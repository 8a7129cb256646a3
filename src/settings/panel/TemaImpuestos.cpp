/*
 * Edits the tax types in paired name and rate boxes and steps products from one type to the next.
 * Boxes count from 0, while the stored keys and a product's ImpX count from 1, so box 0 belongs to
 * "Impuesto1". cargar fills the boxes and closes them all, and abrir opens one pair. The product
 * list stays empty until cargarProductos runs, and guardar writes the tax types before the marked
 * products.
 */
#include "settings/panel/TemaImpuestos.h"

#include "catalogue/DAO_Productos.h"
#include "foundation/base/NumeroTexto.h"
#include "foundation/db/clsConnAdmin.h"
#include "settings/DAO_XX0100.h"
#include "settings/LecturaConfiguracion.h"

namespace
{

const QString kIndeterminado = QStringLiteral("Indeterminado");
const QString kLibre = QStringLiteral("Ninguno");

QString clave(int indice)
{
    return QStringLiteral("Impuesto%1").arg(indice + 1);
}

} // namespace

TemaImpuestos::TemaImpuestos()
{
    reiniciar();
}

QString TemaImpuestos::controlNombre(int indice)
{
    return QStringLiteral("TxtImpuesto%1").arg(indice);
}

QString TemaImpuestos::controlTasa(int indice)
{
    return QStringLiteral("TxTax%1").arg(indice);
}

void TemaImpuestos::reiniciar()
{
    for (int i = 0; i < kImpuestos; ++i) {
        escribir(controlNombre(i), QString());
        escribir(controlTasa(i), QStringLiteral("0"));
    }
    // Dropping the products also drops their marks, so changes not yet applied are lost on a new
    // load.
    m_productos.clear();
}

void TemaImpuestos::cargar(const LecturaConfiguracion& lectura)
{
    reiniciar();
    // Each row goes into the boxes of its own number: a missing row leaves its boxes as they are.
    for (int i = 0; i < kImpuestos; ++i) {
        if (lectura.existe(clave(i))) {
            escribir(controlNombre(i), lectura.texto(clave(i)));
            escribir(controlTasa(i), lectura.valor2(clave(i)));
        }
        habilitar(controlNombre(i), false);
        habilitar(controlTasa(i), false);
    }
}

void TemaImpuestos::guardar(DAO_XX0100& dao)
{
    for (int i = 0; i < kImpuestos; ++i) {
        const QString nombre = texto(controlNombre(i));
        dao.setVariable(clave(i), nombre);
        // The name is written first so that the row exists, then the rate is set as its second
        // value.
        dao.setVariable(clave(i), nombre, texto(controlTasa(i)));
    }
    DAO_Productos productos;
    for (const Producto& p : m_productos) {
        if (!p.nuevo)
            continue;
        // The record is read afresh and only its tax index replaced, so the other fields go back
        // with their current values.
        RegistroProducto r = productos.getProducto(p.codigo);
        r.ImpX = p.indice;
        productos.ModificarProducto(r);
    }
}

void TemaImpuestos::abrir(int indice)
{
    // An index outside 0 to 7 matches no pair and closes them all.
    for (int i = 0; i < kImpuestos; ++i) {
        habilitar(controlNombre(i), i == indice);
        habilitar(controlTasa(i), i == indice);
    }
}

QStringList TemaImpuestos::nombres() const
{
    QStringList r;
    for (int i = 0; i < kImpuestos; ++i)
        r << texto(controlNombre(i));
    return r;
}

void TemaImpuestos::cargarProductos()
{
    m_productos.clear();
    const QStringList n = nombres();
    for (Recordset rs = DAO_Productos().listaProductoPrecioII(); !rs.Eof(); rs.MoveNext()) {
        Producto p;
        p.codigo = rs.texto(QStringLiteral("CodigoAB"));
        p.nombre = rs.texto(QStringLiteral("NombreProducto"));
        p.precio = rs.numero(QStringLiteral("PrecioUnidad"));
        p.categoria = rs.texto(QStringLiteral("Categoria"));
        bool ok = false;
        const int indice = NumeroTexto::leerEntero(rs.texto(QStringLiteral("ImpX")), &ok);
        // A stored 3 takes the name in box 2. A 0, a 9 or a text that is no number becomes 0,
        // shown as "Indeterminado".
        p.indice = ok && indice >= 1 && indice <= kImpuestos ? indice : 0;
        p.nombreImpuesto = p.indice > 0 ? n.at(p.indice - 1) : kIndeterminado;
        m_productos << p;
    }
}

void TemaImpuestos::pulsarProducto(int fila)
{
    // fila counts from 0 and must be a row of the loaded list. The mark is set only here:
    // pasarImpuesto alone changes the type without choosing the product for saving.
    m_productos[fila].nuevo = true;
    pasarImpuesto(fila);
}

void TemaImpuestos::pasarImpuesto(int fila)
{
    Producto& p = m_productos[fila];
    const auto [nombre, indice] = siguiente(nombres(), p.nombreImpuesto);
    p.nombreImpuesto = nombre;
    p.indice = indice;
}

std::pair<QString, int> TemaImpuestos::siguiente(const QStringList& nombres, const QString& actual)
{
    // With names A, B, "Ninguno", enUso is 2: A leads to B with number 2, and B, the last in use,
    // returns to A with number 1. The search for the free slot starts at 1, so the first name
    // counts as in use whatever it says. "Indeterminado" normally matches no name and so also goes
    // to the first.
    int enUso = nombres.size();
    for (int k = 1; k < nombres.size(); ++k)
        if (nombres.at(k) == kLibre) {
            enUso = k;
            break;
        }
    for (int k = 0; k + 1 < enUso; ++k)
        if (nombres.at(k) == actual)
            return {nombres.at(k + 1), k + 2};
    return {nombres.value(0), 1};
}

// Only the products marked for Apply count: the grid's list is read again whenever it is shown.
QStringList TemaImpuestos::estado() const
{
    QStringList r = ModeloTema::estado();
    for (const Producto& p : m_productos)
        if (p.nuevo)
            r << p.codigo + QLatin1Char('=') + QString::number(p.indice);
    return r;
}
