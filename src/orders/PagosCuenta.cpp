#include "orders/PagosCuenta.h"

#include "foundation/base/Dinero.h"
#include "foundation/base/Reparto.h"
#include "foundation/db/FuncionesAccess.h"
#include "foundation/db/clsConnAdmin.h"
#include "settings/ClasePago.h"
#include "settings/VariablesGlobales.h"

#include <cmath>

namespace PagosCuenta
{

namespace
{

// The part of the bill a payment paid is told by its row's name: the tip and the delivery charge
// have rows of their own, anything else paid the sale.
bool pagoPropina(const PagoCuenta& pago)
{
    const QString nombre = pago.Nombre.trimmed();
    return nombre.compare(QLatin1String("Valor recibido propinas"), Qt::CaseInsensitive) == 0 ||
           nombre.compare(QLatin1String("Valor recibido domicilio"), Qt::CaseInsensitive) == 0;
}

// Whether the payment charged the invoice to the customer's account: a sale on credit, or a prepaid
// balance spent (an advance of a payment medium; a reservation's deposit is no charge).
bool cargaCuenta(ClasePago::Clase clase, const PagoCuenta& pago)
{
    if (clase == ClasePago::Clase::Credito)
        return true;
    bool ok = false;
    const int codigo = pago.Codigo.trimmed().toInt(&ok);
    return clase == ClasePago::Clase::Anticipo && ok && codigo != ClasePago::kMedioReserva;
}

// The payment rows' table: the history's, or the order table's.
QString origenDe(const QString& tabla)
{
    return tabla.compare(QStringLiteral("CONGEN"), Qt::CaseInsensitive) == 0 ? QStringLiteral("CONGEN")
                                                                             : QStringLiteral("Comandas");
}

} // namespace

void repartir(DatosCuenta& cuenta, double cambio)
{
    if (cuenta.Pagos.isEmpty() || cuenta.Pagos.first().Etiqueta.isEmpty())
        return;
    cuenta.Efectivo = 0.0;
    cuenta.PagadoPropina = 0.0;
    cuenta.PagadoVentas = 0.0;
    const QList<MedioPago> medios = ClasePago::medios();
    bool titulada = false;
    for (const PagoCuenta& p : cuenta.Pagos) {
        const ClasePago::Clase clase = ClasePago::deFila(p.Especie, p.Codigo, medios);
        if (clase == ClasePago::Clase::Efectivo)
            cuenta.Efectivo += p.Valor;
        if (pagoPropina(p))
            cuenta.PagadoPropina += p.Valor;
        else
            cuenta.PagadoVentas += p.Valor;
        // The invoice is titled with the first such medium, its name without the part it paid
        // ("ventas", "propinas", "domicilio") that leads each payment's label.
        if (!titulada && cargaCuenta(clase, p)) {
            cuenta.Credito = p.Etiqueta.trimmed().section(QLatin1Char(' '), 1);
            titulada = true;
        }
    }
    cuenta.Cambio = cambio;
    cuenta.Efectivo += cambio;
}

double cambio(const QString& tabla, const QVariant& factura)
{
    const QString origen = origenDe(tabla);
    const QList<MedioPago> medios = ClasePago::medios();
    for (Recordset rs = ConexionBD->Query(QStringLiteral("SELECT Detalle1, Detalle2, Especie, ok FROM %1 WHERE "
                                                         "Concepto = 'Caja Recibido' AND idFactura = ? "
                                                         "ORDER BY IdComanda")
                                              .arg(origen),
                                          {factura});
         !rs.Eof(); rs.MoveNext()) {
        if (FuncionesAccess::isnumeric(rs.Fields(QStringLiteral("Detalle2"))).toInt() != 1 ||
            ClasePago::deFila(rs.texto(QStringLiteral("Especie")), rs.Fields(QStringLiteral("ok")), medios) !=
                ClasePago::Clase::Efectivo)
            continue;
        const QVariant devuelto = FuncionesAccess::cdbl(rs.Fields(QStringLiteral("Detalle1")));
        return devuelto.isNull() ? 0.0 : devuelto.toDouble();
    }
    return 0.0;
}

PartesPago partesPago(const QString& tabla, const QString& desde, const QString& hasta)
{
    const QString origen = origenDe(tabla);
    PartesPago partes;
    for (Recordset pagos = ConexionBD->Query(
             QStringLiteral("SELECT idFactura, Detalle, SUM(-Valor) AS pagado FROM %1 WHERE Concepto = "
                            "'Caja Recibido' AND NombreProducto = 'Valor recibido ventas' AND Fecha >= ? AND "
                            "Fecha <= ? GROUP BY idFactura, Detalle ORDER BY idFactura, MIN(IDCOMANDA)")
                 .arg(origen),
             {desde, hasta});
         !pagos.Eof(); pagos.MoveNext())
        partes[pagos.texto(QStringLiteral("idFactura"))].append(
            {pagos.texto(QStringLiteral("Detalle")), pagos.numero(QStringLiteral("pagado"))});
    return partes;
}

void repartirPorMedio(Recordset& lineas, const PartesPago& partes)
{
    const int decimales = Reparto::decimalesDinero();
    const int factura = lineas.indiceCampo(QStringLiteral("IdFactura"));
    const int concepto = lineas.indiceCampo(QStringLiteral("Concepto"));
    const int cantidad = lineas.indiceCampo(QStringLiteral("Cantidad"));
    const int valor = lineas.indiceCampo(QStringLiteral("Valor"));
    const int medio = lineas.indiceCampo(QStringLiteral("Medio Pago"));
    struct Acumulado {
        double valor = 0;
        QList<double> cuotas;
    };
    QHash<QString, Acumulado> acumulados;
    QList<QVariantList> salida;
    for (const QVariantList& fila : std::as_const(lineas.filas())) {
        const QList<QPair<QString, double>> suyas = fila[concepto].toString() == QLatin1String("Ventas")
                                                        ? partes.value(fila[factura].toString())
                                                        : QList<QPair<QString, double>>();
        QVariantList copia = fila;
        if (!copia[valor].isNull())
            copia[valor] = Reparto::redondear(copia[valor].toDouble(), decimales);
        if (suyas.size() < 2) {
            if (suyas.size() == 1)
                copia[medio] = suyas.first().first;
            salida << copia;
            continue;
        }
        QList<double> pesos;
        double total = 0;
        for (const auto& [nombre, pagado] : suyas) {
            pesos << pagado;
            total += pagado;
        }
        // The invoice's lines so far shared as one amount, less what the lines before took: each line's
        // parts add up to it, and each medium's parts over the invoice to what the medium paid.
        const QString clave = fila[factura].toString();
        Acumulado& antes = acumulados[clave];
        const double acumulado = antes.valor + copia[valor].toDouble();
        const QList<double> cuotas = Reparto::repartir(acumulado, pesos, decimales);
        if (antes.cuotas.isEmpty())
            antes.cuotas = QList<double>(cuotas.size(), 0.0);
        for (qsizetype k = 0; k < suyas.size(); ++k) {
            copia[medio] = suyas[k].first;
            copia[valor] = cuotas[k] - antes.cuotas[k];
            if (!fila[cantidad].isNull() && !Dinero::iguales(total, 0.0))
                copia[cantidad] = std::round(fila[cantidad].toDouble() * pesos[k] / total * 10000.0) / 10000.0;
            salida << copia;
        }
        antes = {acumulado, cuotas};
    }
    lineas.filasEditables() = std::move(salida);
}


} // namespace PagosCuenta
