// The sections of the automatic voucher that read the rows the day close writes into the sales
// history: what the day received per medium (sales, tips, delivery charges), the sales discounts, the
// prepaid and reservation deposits and the supplier payments. A day whose close wrote its voucher only
// has its rows marked; a day closed without one gets the lines that voucher would have held.
#include "accounting/ComprobanteAutomatico.h"

#include "foundation/db/Recordset.h"
#include "parties/cuentas/AnticiposPrePago.h"
#include "parties/cuentas/CarteraVentas.h"
#include "purchases/CuentasCompra.h"

namespace
{

const QString kCaja = QStringLiteral("110505001");
const QString kBancos = QStringLiteral("111005001");
const QString kProveedores = QStringLiteral("220101001");
const QString kPorPagarPropinas = QStringLiteral("237095001");
const QString kDescuentos = QStringLiteral("417501001");
const QString kDescuentosEnVentas = QStringLiteral("Descuentos en Ventas");
const QString kPagoProveedores = QStringLiteral("Pago Proveedores");

bool igual(const QString& a, const QString& b)
{
    return a.trimmed().compare(b, Qt::CaseInsensitive) == 0;
}

// Where the money a medium brought went, as the close places it: a prepaid balance spent leaves the
// customers' advances, a sale charged to a party is owed by it, cash is in the drawer and any other
// medium in the bank.
QString cuentaMedio(const QString& medio)
{
    if (igual(medio, AnticiposPrePago::kMedioConsumo))
        return AnticiposPrePago::Cuenta();
    if (const QString cartera = CarteraVentas::cuentaMedio(medio.trimmed()); !cartera.isEmpty())
        return cartera;
    return igual(medio, QStringLiteral("Efectivo")) ? kCaja : kBancos;
}

// The close's rows of a supplier payment per kind of payment, beside its rows per supplier.
bool esEspecie(const QString& nombre)
{
    for (const QString& especie : {QStringLiteral("Efectivo"), QStringLiteral("Tarjeta"), QStringLiteral("Crédito"),
                                   QStringLiteral("Credito")})
        if (igual(nombre, especie))
            return true;
    return false;
}

double debito(double v)
{
    return v > 0 ? v : 0;
}

double credito(double v)
{
    return v < 0 ? -v : 0;
}

} // namespace

// Money received is stored negative: a debit of where it went. A tip or a delivery charge received is
// owed on, so it also credits what is payable for them.
void ComprobanteAutomatico::recibidosDelCierre()
{
    recorrerRvent(
        QStringLiteral("UPPER(Concepto) IN (UPPER(?), UPPER(?), UPPER(?))"),
        {QStringLiteral("Valor recibido ventas"), QStringLiteral("Valor recibido propinas"),
         QStringLiteral("Valor recibido domicilio")},
        [](const Recordset& fila, const QDate& fecha) {
            const double v = -fila.numero(QStringLiteral("Valor"));
            const QString medio = fila.texto(QStringLiteral("NombreProducto"));
            const QString concepto = fila.texto(QStringLiteral("Concepto"));
            const QString nombre = concepto + QLatin1Char(' ') + medio;
            QList<LineaKonta> lineas{linea(fecha, cuentaMedio(medio), nombre, debito(v), credito(v), concepto)};
            if (!igual(concepto, QStringLiteral("Valor recibido ventas")))
                lineas << linea(fecha, kPorPagarPropinas, nombre, credito(v), debito(v), concepto);
            return lineas;
        });
}

// The discounts the invoices gave; the close's rows of the discounts per kind of payment are no line.
void ComprobanteAutomatico::descuentosDelCierre()
{
    recorrerRvent(QStringLiteral("UPPER(Concepto) = UPPER(?) AND UPPER(NombreProducto) = UPPER(?)"),
                  {kDescuentosEnVentas, kDescuentosEnVentas}, [](const Recordset& fila, const QDate& fecha) {
                      const double v = fila.numero(QStringLiteral("Valor"));
                      return QList<LineaKonta>{
                          linea(fecha, kDescuentos, kDescuentosEnVentas, debito(v), credito(v), kDescuentosEnVentas)};
                  });
}

// A deposit is money in the drawer or the bank owed to its customer; a refund, or a reservation's
// deposit applied to its bill, the other way; a kept reservation deposit leaves the advances for income.
void ComprobanteAutomatico::abonosDelCierre()
{
    recorrerRvent(QStringLiteral("UPPER(Concepto) IN (UPPER(?), UPPER(?))"),
                  {AnticiposPrePago::kConcepto, AnticiposPrePago::kConceptoReservas},
                  [](const Recordset& fila, const QDate& fecha) {
                      const double v = fila.numero(QStringLiteral("Valor"));
                      const QString detalle = fila.texto(QStringLiteral("NombreProducto"));
                      const QString concepto = fila.texto(QStringLiteral("Concepto"));
                      const QString nombre = concepto + QLatin1Char(' ') + detalle;
                      const bool retenido = igual(detalle, AnticiposPrePago::kDetalleRetenido);
                      const QString cuenta = retenido ? AnticiposPrePago::Cuenta()
                                                      : (igual(detalle, QStringLiteral("Efectivo")) ? kCaja : kBancos);
                      const QString contrapartida =
                          retenido ? AnticiposPrePago::CuentaRetenido() : AnticiposPrePago::Cuenta();
                      return QList<LineaKonta>{linea(fecha, cuenta, nombre, debito(v), credito(v), concepto),
                                               linea(fecha, contrapartida, nombre, credito(v), debito(v), concepto)};
                  });
}

// The close writes each payment twice: per supplier (the payable, debited for what was paid) and per
// kind of payment (the drawer or the bank, credited). The business date's own rows are the section
// before's.
void ComprobanteAutomatico::pagosProveedoresDelCierre()
{
    recorrerRvent(QStringLiteral("UPPER(Concepto) = UPPER(?)"), {kPagoProveedores},
                  [](const Recordset& fila, const QDate& fecha) {
                      const double v = fila.numero(QStringLiteral("Valor"));
                      const QString nombre = fila.texto(QStringLiteral("NombreProducto"));
                      if (esEspecie(nombre))
                          return QList<LineaKonta>{linea(fecha, CuentasCompra::pago(nombre),
                                                         kPagoProveedores + QLatin1Char(' ') + nombre, debito(v),
                                                         credito(v), kPagoProveedores)};
                      return QList<LineaKonta>{
                          linea(fecha, kProveedores, nombre, credito(v), debito(v), kPagoProveedores)};
                  });
}
