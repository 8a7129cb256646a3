#include "statistics/DevolucionModelo.h"

#include "catalogue/DAO_Productos.h"
#include "foundation/base/NumeroTexto.h"
#include "foundation/db/DatabaseError.h"
#include "foundation/db/clsConnAdmin.h"
#include "inventory/DAO_MovInv.h"
#include "inventory/MovimientoInventario.h"
#include "orders/DAO_Correcciones.h"
#include "users/RegistroCorrecciones.h"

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
// the business bills with decimals. Zero and sign are left to the minimum.
NumeroTexto::ValorTecleado pesos(const QString& texto)
{
    NumeroTexto::ReglaValor dinero;
    dinero.dinero = true;
    dinero.admiteCero = true;
    dinero.admiteNegativo = true;
    return NumeroTexto::leerValor(texto, dinero);
}

QString sinDecimales(double valor)
{
    return NumeroTexto::escribir(valor, 0, true);
}

} // namespace

DevolucionModelo::Propuesta DevolucionModelo::elegirProducto(const QString& codigo, const QString& nombre)
{
    m_precio = DAO_Productos().getProducto(codigo).PrecioUnidad;
    m_codigo = codigo;
    return {nombre + QStringLiteral("  "), QStringLiteral("1"), sinDecimales(m_precio), QStringLiteral("0")};
}

QString DevolucionModelo::valorPara(const QString& cantidad) const
{
    return sinDecimales(numero(cantidad, 0.0) * m_precio);
}

DevolucionModelo::Rechazo DevolucionModelo::revisarValor(const QString& cantidad, const QString& valor) const
{
    // An empty or unreadable amount counts as 0, so the minimum catches it; a number the money rule
    // refuses is refused with its reason.
    const double minimo = numero(cantidad, 1.0) * m_precio;
    const NumeroTexto::ValorTecleado leido = pesos(valor);
    if (!leido.valido && NumeroTexto::esNumero(valor, false))
        return {leido.mensaje, Campo::Valor};
    const double monto = leido.valido ? leido.valor : 0.0;
    if (monto < minimo - 0.005)
        return {QStringLiteral("El Valor no puede ser menor al registrado"), Campo::Valor};
    return {};
}

DevolucionModelo::Rechazo DevolucionModelo::revisar(const Entrada& e) const
{
    if (e.producto.trimmed().isEmpty())
        return {QStringLiteral("El nombre del producto no puede ser nulo"), Campo::Producto};
    bool ok = false;
    const double cantidad = NumeroTexto::leer(e.cantidad, &ok);
    if (!ok || cantidad == 0.0)
        return {QStringLiteral("La cantidad no puede ser cero"), Campo::Cantidad};
    // An invoice number names an invoice: "1.234" is invoice 1234, while "12,3", "12.3" or "-5" are
    // refused rather than read as invoice 123 or 5.
    if (!NumeroTexto::leerValor(e.factura, NumeroTexto::reglaDe(NumeroTexto::ClaseNumero::Clave)).valido)
        return {QStringLiteral("Debe escribir un numero de factura valido"), Campo::Factura};
    if (const Rechazo r = revisarValor(e.cantidad, e.valor))
        return r;
    return revisarFactura(e);
}

DevolucionModelo::Rechazo DevolucionModelo::revisarFactura(const Entrada& e) const
{
    const QString factura = facturaSinFormato(e.factura);
    // The sale lines of the invoice, in the open day and in the closed ones (order lines store
    // their quantity negative).
    const QString ventas = QStringLiteral(
        "SELECT COUNT(*) AS lineas, SUM(CASE WHEN CodigoAB = ? THEN ABS(Cantidad) ELSE 0 END) AS cantidad, "
        "SUM(CASE WHEN CodigoAB = ? THEN Valor ELSE 0 END) AS valor FROM %1 WHERE Concepto = 'Ventas' AND %2");
    double lineas = 0.0, vendida = 0.0, vendido = 0.0;
    const auto sumar = [&](const QString& tabla, const QString& donde, const QVariant& numero) {
        const Recordset rs = ConexionBD->Query(ventas.arg(tabla, donde), {m_codigo, m_codigo, numero});
        if (rs.Eof())
            return;
        lineas += rs.numero(QStringLiteral("lineas"));
        vendida += rs.numero(QStringLiteral("cantidad"));
        vendido += rs.numero(QStringLiteral("valor"));
    };
    sumar(QStringLiteral("Comandas"), QStringLiteral("Estado = 'Cancelado' AND idFactura = ?"), factura.toLongLong());
    sumar(QStringLiteral("CONGEN"), QStringLiteral("IdFactura = ?"), factura);
    if (lineas == 0.0)
        return {QStringLiteral("La factura N° %1 no existe").arg(factura), Campo::Factura};
    Recordset antes = ConexionBD->Query(
        QStringLiteral("SELECT SUM(Cantidad) AS cantidad FROM Correcciones WHERE Concepto = 'Bono Devolucion' "
                       "AND Estado = 'Devoluciones' AND idFactura = ? AND NombreProducto = ?"),
        {factura.toLongLong(), e.producto});
    const double devuelta = antes.Eof() ? 0.0 : antes.numero(QStringLiteral("cantidad"));
    const double cantidad = NumeroTexto::leer(e.cantidad);
    if (cantidad + devuelta > vendida + 0.00005)
        return {QStringLiteral("La factura N° %1 vendió %2 de este producto y ya se devolvieron %3: no se puede "
                               "devolver %4")
                    .arg(factura, NumeroTexto::escribirSimple(vendida), NumeroTexto::escribirSimple(devuelta),
                         NumeroTexto::escribirSimple(cantidad)),
                Campo::Cantidad};
    if (pesos(e.valor).valor > vendido + 0.005)
        return {QStringLiteral("El valor de la devolución no puede superar lo vendido en la factura N° %1: %2")
                    .arg(factura, sinDecimales(vendido)),
                Campo::Valor};
    return {};
}

QString DevolucionModelo::facturaSinFormato(const QString& factura)
{
    QString digitos;
    for (const QChar c : factura)
        if (c.isDigit())
            digitos += c;
    return digitos.isEmpty() ? QStringLiteral("0") : digitos;
}

qint64 DevolucionModelo::registrar(const Entrada& e)
{
    const double cantidad = NumeroTexto::leer(e.cantidad);
    const QString factura = facturaSinFormato(e.factura);
    Transaccion t(*ConexionBD);
    MovimientoInventario mov;
    mov.Codigo = 0;
    mov.Nombre = e.producto.trimmed();
    mov.Concepto = QStringLiteral("Devolucion");
    mov.Cantidad = cantidad;
    mov.Detalle = QStringLiteral("Devolucion Factura No ") + factura;
    mov.Control = factura;
    mov.Costo = pesos(e.valor).valor;
    if (!DAO_MovInv().RegistrarMovimiento(mov, 0, QString()))
        throw DatabaseError(0, QStringLiteral("No se pudo registrar el movimiento de inventario"));
    DAO_Correcciones log;
    const qint64 bono = log.TomarBonoDevolucion();
    RegistroCorrecciones().registrar(e.producto, QStringLiteral("Bono Devolucion"), QStringLiteral("Devoluciones"), cantidad,
                  factura, QString::number(bono));
    t.commit();
    return bono;
}
