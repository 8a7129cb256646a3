// The sections of the automatic voucher that read the rows the day close writes into the sales
// history: what the day received per medium (sales, tips, delivery charges), the sales discounts, the
// prepaid and reservation deposits and the supplier payments. A day whose close wrote its voucher only
// has its rows marked; a day closed without one gets the lines that voucher would have held.
#include "accounting/ComprobanteAutomatico.h"

#include "accounting/ReglasComprobante.h"
#include "cash_counts/ConceptosRVent.h"
#include "foundation/db/Recordset.h"
#include "parties/cuentas/AnticiposPrePago.h"
#include "purchases/CuentasCompra.h"

using namespace ReglasComprobante;
using ConceptosRVent::DescuentosVentas;
using ConceptosRVent::Efectivo;
using ConceptosRVent::PagoProveedores;
using ConceptosRVent::RecibidoDomicilio;
using ConceptosRVent::RecibidoPropinas;
using ConceptosRVent::RecibidoVentas;

namespace
{

// Where the money a medium brought went, as the close places it: cash in the drawer, any other money
// in the bank.
QString cuentaMedio(const QString& medio)
{
    if (const QString sinDinero = cuentaSinDinero(medio); !sinDinero.isEmpty())
        return sinDinero;
    return igual(medio, Efectivo) ? kCaja : kBancos;
}

} // namespace

// Money received is stored negative: a debit of where it went. A tip or a delivery charge received is
// owed on, so it also credits what is payable for them.
void ComprobanteAutomatico::recibidosDelCierre()
{
    recorrerRvent(
        QStringLiteral("UPPER(Concepto) IN (UPPER(?), UPPER(?), UPPER(?))"),
        {RecibidoVentas, RecibidoPropinas, RecibidoDomicilio},
        [this](const Recordset& fila, const QDate& fecha) {
            const double v = -fila.numero(QStringLiteral("Valor"));
            const QString medio = fila.texto(QStringLiteral("NombreProducto"));
            const QString concepto = fila.texto(QStringLiteral("Concepto"));
            const QString nombre = concepto + QLatin1Char(' ') + medio;
            // What a customer's advance paid leaves the advances; no money came in for it.
            const QString cuenta =
                pagadoConAnticipo(m_conexion, medio, fecha) ? AnticiposPrePago::Cuenta() : cuentaMedio(medio);
            QList<LineaKonta> lineas{linea(fecha, cuenta, nombre, debito(v), credito(v), concepto)};
            if (!igual(concepto, RecibidoVentas))
                lineas << linea(fecha, kPorPagarPropinas, nombre, credito(v), debito(v), concepto);
            return lineas;
        });
}

// The discounts the invoices gave; the close's rows of the discounts per kind of payment are no line.
void ComprobanteAutomatico::descuentosDelCierre()
{
    recorrerRvent(QStringLiteral("UPPER(Concepto) = UPPER(?) AND UPPER(NombreProducto) = UPPER(?)"),
                  {DescuentosVentas, DescuentosVentas}, [](const Recordset& fila, const QDate& fecha) {
                      return QList<LineaKonta>{
                          linea(fecha, descuento(fila.numero(QStringLiteral("Valor")), kDescuentos))};
                  });
}

// The deposits, refunds, applied and kept reservation deposits, on the close's drawer and bank.
void ComprobanteAutomatico::abonosDelCierre()
{
    recorrerRvent(QStringLiteral("UPPER(Concepto) IN (UPPER(?), UPPER(?))"),
                  {AnticiposPrePago::kConcepto, AnticiposPrePago::kConceptoReservas},
                  [](const Recordset& fila, const QDate& fecha) {
                      QList<LineaKonta> lineas;
                      for (const Asiento& a : abono(fila.texto(QStringLiteral("Concepto")),
                                                    fila.texto(QStringLiteral("NombreProducto")),
                                                    fila.numero(QStringLiteral("Valor")), kCaja, kBancos))
                          lineas << linea(fecha, a);
                      return lineas;
                  });
}

// The close writes each payment twice: per supplier (the payable, debited for what was paid) and per
// kind of payment (the drawer or the bank, credited). The business date's own rows are the section
// before's.
void ComprobanteAutomatico::pagosProveedoresDelCierre()
{
    recorrerRvent(QStringLiteral("UPPER(Concepto) = UPPER(?)"), {PagoProveedores},
                  [](const Recordset& fila, const QDate& fecha) {
                      const QString nombre = fila.texto(QStringLiteral("NombreProducto"));
                      const QString cuenta = esPagoPorEspecie(nombre) ? CuentasCompra::pago(nombre) : kProveedores;
                      return QList<LineaKonta>{linea(fecha, pagoProveedores(nombre, fila.numero(QStringLiteral("Valor")),
                                                                            cuenta, fila.texto(QStringLiteral("Documento"))))};
                  });
}
