/*
 * Reads the open day's orders for three listings: card money per invoice, payments per medium and
 * sales per product. The first two walk their rows once, close a group when its key changes and
 * turn the sign of the stored payments. plegar then folds or unfolds the payment rows above a
 * total by editing their heights.
 */
#include "cash_counts/VentasMedioPago.h"

#include "foundation/base/NumeroTexto.h"
#include "foundation/base/Utilidades.h"
#include "foundation/db/clsConnAdmin.h"
#include "orders/DAO_Comandas.h"
#include "settings/ClasePago.h"

namespace VentasMedioPago
{

namespace
{

QString moneda(double v)
{
    return QStringLiteral("$ ") + NumeroTexto::escribir(v, 2);
}

} // namespace

QList<FilaTarjeta> tarjetasPorFactura()
{
    QList<FilaTarjeta> filas;
    FilaTarjeta actual;
    bool conMonto = false;
    const QList<MedioPago> medios = ClasePago::medios();
    Recordset rs = ConexionBD->Query(QStringLiteral(
        "SELECT idFactura, NombreProducto, Especie, ok, Valor, Hora, Mesero FROM Comandas ORDER BY IdComanda"));
    for (; !rs.Eof(); rs.MoveNext()) {
        const QString factura = rs.texto(QStringLiteral("idFactura"));
        // Only a run with money in it is written out; while conMonto is false, actual.valor is 0,
        // so nothing is left over for the next invoice.
        if (conMonto && factura != actual.factura) {
            filas << actual;
            actual.valor = 0;
            conMonto = false;
        }
        const QString nombre = rs.texto(QStringLiteral("NombreProducto"));
        if (!nombre.startsWith(QLatin1String("Valor recibido")) ||
            ClasePago::deFila(rs.texto(QStringLiteral("Especie")), rs.Fields(QStringLiteral("ok")), medios) !=
                ClasePago::Clase::Tarjeta)
            continue;
        actual.factura = factura;
        if (nombre == QLatin1String("Valor recibido ventas") ||
            nombre == QLatin1String("Valor recibido propinas")) {
            // The sign is turned by subtracting: rows of -30000 for the sale and -2000 for the tip
            // give 32000. A run that adds up to 0 is not listed.
            actual.valor -= rs.numero(QStringLiteral("Valor"));
            actual.hora = rs.texto(QStringLiteral("Hora"));
            actual.cajero = rs.texto(QStringLiteral("Mesero"));
            conMonto = actual.valor != 0;
        }
    }
    if (conMonto)
        filas << actual;
    return filas;
}

QList<FilaMedio> mediosDePago()
{
    QList<FilaMedio> filas;
    Recordset rs = DAO_Comandas().getListaMediosPagoRs();
    if (rs.Eof())
        return filas;
    QString medio = rs.texto(QStringLiteral("Detalle"));
    double suma = 0;
    int fill = 0;
    // Captures by reference, so it must be called before medio and suma move on to the next
    // medium.
    auto total = [&] {
        filas.append({{QStringLiteral("Total"), Utilidades::FormatoMoneda(suma), QStringLiteral("******"),
                       medio, QString()},
                      true,
                      0});
    };
    for (; !rs.Eof(); rs.MoveNext()) {
        const QString detalle = rs.texto(QStringLiteral("Detalle"));
        if (detalle != medio) {
            total();
            medio = detalle;
            suma = 0;
        }
        fill = fill == 1 ? 2 : 1;
        const double valor = -rs.numero(QStringLiteral("Valor"));
        suma += valor;
        filas.append({{rs.texto(QStringLiteral("idFactura")), Utilidades::FormatoMoneda(valor),
                       rs.texto(QStringLiteral("Hora")), detalle, rs.texto(QStringLiteral("Mesero"))},
                      false,
                      fill});
    }
    // The last medium has no following row to close it.
    total();
    return filas;
}

void plegar(const QStringList& primeras, QList<int>& altos, int fila)
{
    // altos needs an entry for each row above fila, since only primeras is checked here.
    if (fila < 1 || fila >= primeras.size() || primeras[fila] != QLatin1String("Total"))
        return;
    // Each row flips by its own height. With totals in rows 3 and 6, a touch on 6 changes 5 and 4
    // and stops at 3.
    for (int r = fila - 1; r >= 1 && primeras[r] != QLatin1String("Total"); --r)
        altos[r] = altos[r] == 0 ? 240 : 0;
}

QList<QStringList> ventasProductos()
{
    QList<QStringList> filas;
    const QList<LineaComanda> lineas = DAO_Comandas().getVentasProductos(QString());
    double total = 0;
    // Element 0 of the list is passed over, so a list of one element gives no rows and no total.
    for (int i = 1; i < lineas.size(); ++i) {
        filas << QStringList{NumeroTexto::escribirSimple(lineas[i].Cantidad), lineas[i].NombreProducto,
                             moneda(lineas[i].Valor)};
        total += lineas[i].Valor;
    }
    if (!filas.isEmpty())
        filas << QStringList{QString(), QStringLiteral("Total Ventas"), moneda(total)};
    return filas;
}

} // namespace VentasMedioPago
