#include "statistics/DevolucionModelo.h"

#include "catalogue/DAO_Productos.h"
#include "foundation/base/NumeroTexto.h"
#include "foundation/base/Reparto.h"
#include "foundation/db/BloqueoFilas.h"
#include "foundation/db/DatabaseError.h"
#include "foundation/db/EsperaOcupada.h"
#include "foundation/db/clsConnAdmin.h"
#include "inventory/BaseInventario.h"
#include "inventory/DAO_MovInv.h"
#include "inventory/InsumosVenta.h"
#include "inventory/MovimientoInventario.h"
#include "orders/DAO_Correcciones.h"

#include <algorithm>
#include <limits>

namespace
{

// A box's number; `siNo` when the text is not one.
double numero(const QString& texto, double siNo)
{
    bool ok = false;
    const double v = NumeroTexto::leer(texto, &ok);
    return ok ? v : siNo;
}

// An amount of pesos as a Colombian writes it: "20.000" is twenty thousand, a fraction only where
// the business bills with decimals. Nothing given back is a return too (an exchanged dish); less
// than nothing is not.
NumeroTexto::ValorTecleado pesos(const QString& texto)
{
    NumeroTexto::ReglaValor dinero;
    dinero.dinero = true;
    dinero.admiteCero = true;
    return NumeroTexto::leerValor(texto, dinero);
}

QString sinDecimales(double valor)
{
    return NumeroTexto::escribir(valor, 0, true);
}

// The product's code as the voucher keeps it (a whole number); -1 when it cannot be one.
qint64 codigoEnBono(const QString& codigo)
{
    const QString t = codigo.trimmed();
    if (!BaseInventario::sonDigitos(t))
        return -1;
    bool ok = false;
    const qint64 n = t.toLongLong(&ok);
    return ok && n <= std::numeric_limits<qint32>::max() ? n : -1;
}

// How long a return waits at once for another station's locks (a close's, another return's) before
// it steps back, shows the wait and tries again.
constexpr int kEsperaBloqueoMs = 1000;

// What the customer paid for a sale line: its base and tax as the settlement left them after the
// bill's discount (a line whose stored base is no number paid its value).
const QString kPagadoLinea = QStringLiteral(
    "(CASE WHEN ISNUMERIC(BImp) = 1 THEN CDBL(BImp) ELSE Valor - COALESCE(ImpVr, 0) END + COALESCE(ImpVr, 0))");

} // namespace

DevolucionModelo::Propuesta DevolucionModelo::elegirProducto(const QString& codigo, const QString& nombre)
{
    m_precio = DAO_Productos().getProducto(codigo).PrecioUnidad;
    m_codigo = codigo.trimmed();
    m_nombre = nombre.trimmed();
    return {nombre + QStringLiteral("  "), QStringLiteral("1"), sinDecimales(m_precio), QStringLiteral("0")};
}

DevolucionModelo::Venta DevolucionModelo::leerVenta(const QString& factura) const
{
    // One statement, so one view of the database: the sale lines of the invoice in the open day and
    // in the closed ones (order lines store their quantity negative), and the returns recorded
    // against it. A close that moves the invoice's day into the history commits either before it or
    // after it, never between two reads that would each see the lines. The three parts are one
    // compound added up, which the engine reads straight through instead of storing each part
    // aside first.
    const QString ventas = QStringLiteral(
        "SELECT COUNT(*) AS lineas, SUM(CASE WHEN CodigoAB = ? THEN ABS(Cantidad) ELSE 0 END) AS cantidad, "
        "SUM(CASE WHEN CodigoAB = ? THEN %3 ELSE 0 END) AS pagado, 0 AS devuelta, 0 AS devuelto "
        "FROM %1 WHERE Concepto = 'Ventas' AND %2");
    const QString sql =
        QStringLiteral("SELECT SUM(lineas) AS lineas, SUM(cantidad) AS cantidad, SUM(pagado) AS pagado, "
                       "SUM(devuelta) AS devuelta, SUM(devuelto) AS devuelto FROM (%1 UNION ALL %2 UNION ALL "
                       "SELECT 0, 0, 0, SUM(Cantidad), SUM(Valor) FROM Correcciones "
                       "WHERE Concepto = 'Bono Devolucion' AND Estado = 'Devoluciones' AND idFactura = ? "
                       "AND IdProducto = ?) AS V")
            .arg(ventas.arg(QStringLiteral("Comandas"), QStringLiteral("Estado = 'Cancelado' AND idFactura = ?"),
                            kPagadoLinea),
                 ventas.arg(QStringLiteral("CONGEN"), QStringLiteral("IdFactura = ?"), kPagadoLinea));
    const qint64 codigo = codigoEnBono(m_codigo);
    const Recordset rs = ConexionBD->Query(sql, {m_codigo, m_codigo, factura.toLongLong(), m_codigo, m_codigo,
                                                 factura, factura.toLongLong(), codigo});
    Venta v;
    if (rs.Eof())
        return v;
    v.existe = rs.numero(QStringLiteral("lineas")) > 0;
    v.vendida = rs.numero(QStringLiteral("cantidad"));
    v.pagado = rs.numero(QStringLiteral("pagado"));
    if (!v.existe || codigo < 0)
        return v;
    v.devuelta = rs.numero(QStringLiteral("devuelta"));
    v.devuelto = rs.numero(QStringLiteral("devuelto"));
    return v;
}

double DevolucionModelo::tope(const Venta& v, double cantidad)
{
    // The share of the first `unidades` units of what was paid, by the one rule shares of a total
    // follow: the shares of every unit add up to what was paid.
    const auto primeras = [&](double unidades) {
        const double u = std::clamp(unidades, 0.0, v.vendida);
        return Reparto::repartir(v.pagado, {u, v.vendida - u}, Reparto::decimalesDinero()).value(0);
    };
    return primeras(v.devuelta + cantidad) - primeras(v.devuelta);
}

QString DevolucionModelo::valorPara(const QString& cantidad, const QString& factura) const
{
    const double unidades = numero(cantidad, 0.0);
    if (!factura.trimmed().isEmpty()) {
        const Venta v = leerVenta(facturaSinFormato(factura));
        if (v.vendida > 0.0)
            return sinDecimales(tope(v, std::max(unidades, 0.0)));
    }
    return sinDecimales(unidades * m_precio);
}

DevolucionModelo::Rechazo DevolucionModelo::revisarValor(const Entrada& e) const
{
    const NumeroTexto::ValorTecleado leido = pesos(e.valor);
    if (!leido.valido)
        return {leido.mensaje, Campo::Valor};
    const QString factura = facturaSinFormato(e.factura);
    return revisarMonto(e, leerVenta(factura), factura);
}

DevolucionModelo::Rechazo DevolucionModelo::revisarMonto(const Entrada& e, const Venta& v, const QString& factura) const
{
    bool ok = false;
    const double cantidad = NumeroTexto::leer(e.cantidad, &ok);
    // What the quantity's checks refuse is theirs to say.
    if (!ok || cantidad <= 0.0 || v.vendida <= 0.0 || cantidad + v.devuelta > v.vendida + 0.00005)
        return {};
    const double valor = Reparto::redondearDinero(pesos(e.valor).valor);
    const double maximo = tope(v, cantidad);
    if (valor > maximo || valor + v.devuelto > Reparto::redondearDinero(v.pagado))
        return {QStringLiteral("El cliente pagó %1 por %2 de este producto en la factura N° %3: la devolución no "
                               "puede ser mayor")
                    .arg(sinDecimales(maximo), NumeroTexto::escribirSimple(cantidad), factura),
                Campo::Valor};
    return {};
}

DevolucionModelo::Rechazo DevolucionModelo::revisar(const Entrada& e) const
{
    if (e.producto.trimmed().isEmpty())
        return {QStringLiteral("El nombre del producto no puede ser nulo"), Campo::Producto};
    // The product is known by its code, which only a choice in the list gives; a name typed or
    // changed after the choice names no product.
    if (m_codigo.isEmpty() || e.producto.trimmed() != m_nombre)
        return {QStringLiteral("Elija el producto en la lista de la búsqueda"), Campo::Producto};
    if (codigoEnBono(m_codigo) < 0)
        return {QStringLiteral("El código %1 del producto no es un número: no puede devolverse").arg(m_codigo),
                Campo::Producto};
    bool ok = false;
    const double cantidad = NumeroTexto::leer(e.cantidad, &ok);
    if (!ok || cantidad == 0.0)
        return {QStringLiteral("La cantidad no puede ser cero"), Campo::Cantidad};
    if (cantidad < 0.0)
        return {QStringLiteral("La cantidad no puede ser negativa"), Campo::Cantidad};
    // An invoice number names an invoice: "1.234" is invoice 1234, while "12,3", "12.3" or "-5" are
    // refused rather than read as invoice 123 or 5.
    if (!NumeroTexto::leerValor(e.factura, NumeroTexto::reglaDe(NumeroTexto::ClaseNumero::Clave)).valido)
        return {QStringLiteral("Debe escribir un numero de factura valido"), Campo::Factura};
    if (const NumeroTexto::ValorTecleado leido = pesos(e.valor); !leido.valido)
        return {leido.mensaje, Campo::Valor};
    return revisarFactura(e);
}

DevolucionModelo::Rechazo DevolucionModelo::revisarFactura(const Entrada& e) const
{
    const QString factura = facturaSinFormato(e.factura);
    const Venta v = leerVenta(factura);
    if (!v.existe)
        return {QStringLiteral("La factura N° %1 no existe").arg(factura), Campo::Factura};
    const double cantidad = NumeroTexto::leer(e.cantidad);
    if (cantidad + v.devuelta > v.vendida + 0.00005)
        return {QStringLiteral("La factura N° %1 vendió %2 de este producto y ya se devolvieron %3: no se puede "
                               "devolver %4")
                    .arg(factura, NumeroTexto::escribirSimple(v.vendida), NumeroTexto::escribirSimple(v.devuelta),
                         NumeroTexto::escribirSimple(cantidad)),
                Campo::Cantidad};
    return revisarMonto(e, v, factura);
}

QString DevolucionModelo::facturaSinFormato(const QString& factura)
{
    QString digitos;
    for (const QChar c : factura)
        if (c.isDigit())
            digitos += c;
    return digitos.isEmpty() ? QStringLiteral("0") : digitos;
}

qint64 DevolucionModelo::registrar(const Entrada& e, Rechazo* rechazo)
{
    const EsperaOcupada::Motivo motivo(QStringLiteral("registrar la devolución de la factura N° ") +
                                       facturaSinFormato(e.factura));
    qint64 bono = 0;
    // A close that holds the day's tables is waited for with the wait shown, and the work run again.
    ConexionBD->enTransaccion([&] { bono = grabar(e, rechazo); });
    return bono;
}

qint64 DevolucionModelo::grabar(const Entrada& e, Rechazo* rechazo)
{
    const double cantidad = NumeroTexto::leer(e.cantidad);
    const QString factura = facturaSinFormato(e.factura);
    BloqueoFilas::limitarEspera(*ConexionBD, kEsperaBloqueoMs);
    // A close moving the invoice's day into the history commits before this return reads the
    // invoice or after it is recorded, never in between.
    BloqueoFilas::compartirTabla(*ConexionBD, QStringLiteral("Comandas"));
    // Two stations returning from the same invoice take turns: each checks with the other's return
    // written.
    BloqueoFilas::tomarTurno(*ConexionBD, QStringLiteral("devolucion factura ") + factura);
    if (const Rechazo r = revisar(e)) {
        if (rechazo)
            *rechazo = r;
        return 0;
    }
    const double valor = Reparto::redondearDinero(pesos(e.valor).valor);
    const QString detalle = QStringLiteral("Devolucion Factura No ") + factura;
    DAO_MovInv diario;
    MovimientoInventario mov;
    mov.Codigo = m_codigo.toLongLong();
    mov.Nombre = e.producto.trimmed();
    mov.Concepto = QStringLiteral("Devolucion");
    mov.Cantidad = cantidad;
    mov.Detalle = detalle;
    mov.Control = factura;
    mov.Costo = valor;
    if (!diario.RegistrarMovimiento(mov, 0, QString()))
        throw DatabaseError(0, QStringLiteral("No se pudo registrar el movimiento de inventario"));
    // The ingredients the sale took out of stock come back with it.
    for (const InsumoConsumido& insumo : InsumosVenta::deUnidad(m_codigo)) {
        const QString codigo = insumo.codigo.trimmed();
        if (!BaseInventario::sonDigitos(codigo))
            continue;
        MovimientoInventario ingrediente;
        ingrediente.Codigo = codigo.toLongLong();
        ingrediente.Nombre = insumo.nombre;
        ingrediente.Concepto = QStringLiteral("Devolucion");
        ingrediente.Cantidad = cantidad * insumo.cantidad;
        ingrediente.Unidad = InsumosVenta::unidad(codigo);
        ingrediente.Detalle = detalle + QStringLiteral(" (") + mov.Nombre + QLatin1Char(')');
        ingrediente.Control = factura;
        if (!diario.RegistrarMovimiento(ingrediente, 0, QString()))
            throw DatabaseError(0, QStringLiteral("No se pudo registrar el movimiento de inventario"));
    }
    DAO_Correcciones log;
    const qint64 bono = log.TomarBonoDevolucion();
    log.BonoDevolucion(e.producto, codigoEnBono(m_codigo), cantidad, valor, factura.toLongLong(), bono);
    return bono;
}
