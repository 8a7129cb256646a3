/*
 * Chooses the account, side and third party of voucher lines, and tells which running-account
 * notes belong to a document. The functions keep no state between calls. The sign of an amount
 * picks its side: debito and credito split it, and where the opposite entry is needed their
 * results are put in swapped places. The functions that build an Asiento only return it; writing
 * it is left to the caller.
 */
#include "accounting/ReglasComprobante.h"

#include "cash_counts/ConceptosRVent.h"
#include "foundation/db/clsConnAdmin.h"
#include "parties/cuentas/AnticiposPrePago.h"
#include "parties/cuentas/CarteraVentas.h"
#include "settings/ClasePago.h"

namespace ReglasComprobante
{

bool igual(const QString& a, const QString& b)
{
    // Case and outer blanks do not matter but accents do, which is why esPagoPorEspecie lists both
    // Crédito and Credito.
    return a.trimmed().compare(b.trimmed(), Qt::CaseInsensitive) == 0;
}

double debito(double v)
{
    return v > 0 ? v : 0;
}

// Of -500 this gives 500 and debito gives 0, so a line never carries both sides.
double credito(double v)
{
    return v < 0 ? -v : 0;
}

QString cuentaSinDinero(const QString& medio)
{
    // The kind of money is the medium's, found by its name: the history keeps payments by name.
    const QList<MedioPago> medios = ClasePago::medios();
    for (const MedioPago& m : medios) {
        bool numerico = false;
        // A medium whose Vr is not a number has no code to classify and is passed over, even when
        // its name matches.
        const int codigo = m.Vr.trimmed().toInt(&numerico);
        if (!numerico || !igual(m.Descripcion, medio))
            continue;
        switch (ClasePago::deMedio(codigo, medios)) {
        case ClasePago::Clase::Anticipo:
            return AnticiposPrePago::Cuenta();
        case ClasePago::Clase::Credito: {
            const QString cartera = CarteraVentas::cuentaMedio(m.Descripcion);
            return cartera.isEmpty() ? CarteraVentas::kCuentaClientes : cartera;
        }
        // Cash and cards have no account to give here; the empty text says so, as it does for a
        // medium that is not found.
        case ClasePago::Clase::Efectivo:
        case ClasePago::Clase::Tarjeta:
            return {};
        }
    }
    return {};
}

bool pagadoConAnticipo(clsConnAdmin& conexion, const QString& medio, const QDate& fecha)
{
    return !conexion
                .Query(QStringLiteral("SELECT 1 FROM CONGEN WHERE Concepto = 'Caja Recibido' AND Especie = ? AND "
                                      "TRIM(Detalle) = ? AND Fecha = ? LIMIT 1"),
                       {AnticiposPrePago::kEspecieAnticipo, medio.trimmed(), fecha.toString(Qt::ISODate)})
                .Eof();
}

Asiento descuento(double valor, const QString& cuenta)
{
    return {cuenta, ConceptosRVent::DescuentosVentas, debito(valor), credito(valor), ConceptosRVent::DescuentosVentas};
}

QList<Asiento> abono(const QString& concepto, const QString& detalle, double valor, const QString& caja,
                     const QString& bancos)
{
    const QString nombre = concepto.trimmed() + QLatin1Char(' ') + detalle.trimmed();
    // A retained advance moves between the advances account and the retained one; any other sets
    // cash or bank against the advances account. With Efectivo and 1000, caja is debited and the
    // advances account credited; -1000 swaps the sides.
    const bool retenido = igual(detalle, AnticiposPrePago::kDetalleRetenido);
    const QString cuenta = retenido ? AnticiposPrePago::Cuenta() : (igual(detalle, ConceptosRVent::Efectivo) ? caja : bancos);
    const QString contrapartida = retenido ? AnticiposPrePago::CuentaRetenido() : AnticiposPrePago::Cuenta();
    return {{cuenta, nombre, debito(valor), credito(valor), concepto},
            {contrapartida, nombre, credito(valor), debito(valor), concepto}};
}

bool esPagoPorEspecie(const QString& nombre)
{
    for (const QString& especie : {ConceptosRVent::Efectivo, QStringLiteral("Tarjeta"), QStringLiteral("Crédito"),
                                   QStringLiteral("Credito")})
        if (igual(nombre, especie))
            return true;
    return false;
}

Asiento pagoProveedores(const QString& nombre, double valor, const QString& cuenta, const QString& documento)
{
    const QString& concepto = ConceptosRVent::PagoProveedores;
    // A name that is a kind of payment gets the money side: 300 is a debit on `cuenta`. Any other
    // name gets the opposite side, 300 as a credit, and carries the third party's document.
    if (esPagoPorEspecie(nombre))
        return {cuenta, concepto + QLatin1Char(' ') + nombre.trimmed(), debito(valor), credito(valor), concepto};
    return {cuenta, nombre, credito(valor), debito(valor), concepto, terceroDe(documento)};
}

QString documentoTerceroSql(const QString& rvent)
{
    // MAX keeps the subquery to one value, null when no party matches. `rvent` becomes part of the
    // SQL text, so it has to be a table name or alias, not data.
    return QStringLiteral("(SELECT MAX(T.IdDocumento) FROM TERCEROS T WHERE CAST(T.idTercero AS TEXT) = "
                          "TRIM(%1.Tercero)) AS Documento")
        .arg(rvent);
}

QVariant terceroDe(const QString& documento)
{
    const QString d = documento.trimmed();
    return d.isEmpty() ? QVariant() : QVariant(d);
}

bool esLibroDeDocumento(const QVariant& codigo, const QString& idFactura, const QString& concepto,
                        const QVariant& tercero)
{
    const QString cuenta = codigo.toString().trimmed();
    const QString documento = idFactura.trimmed();
    // An account of its own or the lack of an invoice settles the answer first; with Codigo 0 and
    // invoice 15, the party and the concept decide below.
    if ((!cuenta.isEmpty() && cuenta != QLatin1String("0")) || documento.isEmpty() ||
        documento == QLatin1String("0"))
        return false;
    if (tercero.toInt() == AnticiposPrePago::kTercero || igual(concepto, ConceptosRVent::ComprasGastos))
        return true;
    // What the payment panel writes in the customer's account for the invoice it charges there.
    for (const char* venta : {"Consumo Factura N", "Cortesia Factura N", "Pago por abono Factura"})
        if (concepto.trimmed().startsWith(QLatin1String(venta), Qt::CaseInsensitive))
            return true;
    return false;
}

} // namespace ReglasComprobante
