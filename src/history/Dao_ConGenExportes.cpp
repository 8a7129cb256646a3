// Closed days for people outside the system: the sales relation and the voucher rows that an
// accounting package imports.
#include "history/Dao_ConGen.h"

#include "foundation/base/Errores.h"
#include "foundation/base/Utilidades.h"
#include "foundation/db/DatabaseError.h"
#include "foundation/db/clsConnAdmin.h"
#include "history/RangoHistoria.h"
#include "orders/CuentaRemision.h"
#include "orders/PagosCuenta.h"
#include "foundation/base/Dinero.h"
#include "foundation/base/Reparto.h"
#include "parties/cuentas/AnticiposPrePago.h"
#include "parties/cuentas/CarteraVentas.h"
#include "settings/ClasePago.h"
#include "purchases/RetencionesCompra.h"
#include "settings/VariablesGlobales.h"

#include <QMap>

#include <algorithm>
#include <cmath>

namespace
{

// A party's field by the id the history row keeps as text; null when no party has it.
QString deTercero(const QString& campo, const QString& columnaId)
{
    return QStringLiteral(
               "(SELECT T.%1 FROM TERCEROS T WHERE CAST(T.idTercero AS VARCHAR(20)) = c.%2 LIMIT 1)")
        .arg(campo, columnaId);
}

// One set of voucher rows: its kind, document, account, side, amount and description as SQL over
// the history row `c`, and the rows it takes.
struct ConjuntoComprobante {
    QString tipo;
    QString documento;
    QString cuenta;
    // The side as SQL: 'D' or 'C', or an expression that turns a negative amount to the other side.
    QString lado;
    QString valor;
    QString descripcion;
    QString filas;
    // The rows read, as `c`: the history itself, or a summary of it taking the range twice more.
    QString fuente = QStringLiteral("CONGEN c");
    bool fuenteConRango = false;
};

const char* const kBase = "CASE WHEN ISNUMERIC(c.BImp) = 1 THEN CDBL(c.BImp) ELSE 0 END";

QString conjunto(const ConjuntoComprobante& k)
{
    return QStringLiteral(
               "SELECT '%1' AS \"TIPO DE COMPROBANTE \", %2 AS \"NÚMERO DE DOCUMENTO\", "
               "1 AS \"CODIGO COMPROBANTE\", %3 AS \"CUENTA CONTABLE\", %4 AS \"DÉBITO O CRÉDITO\", "
               "ABS(%5) AS \"VALOR DE LA SECUENCIA\", YEAR(c.Fecha) AS \"AÑO\", MONTH(c.Fecha) AS \"MES\", "
               "DAY(c.Fecha) AS \"DIA\", 1 AS \"CODIGO DEL VENDEDOR\", 1 AS \"CODIGO DE LA CIUDAD\", "
               "1 AS \"CODIGO DE LA ZONA\", 1 AS \"SECUENCIA\", 1 AS \"CENTRO DE COSTO\", "
               "1 AS \"SUBCENTRO DE COSTO\", %6 AS \"NIT\", 1 AS \"SUCURSAL\", "
               "%7 AS \"DESCRIPCIÓN DE LA SECUENCIA\", c.Cantidad AS \"Cantidad\", %8 AS \"Nombre Client\" "
               "FROM %10 WHERE c.Fecha >= ? AND c.Fecha <= ? AND (%9)")
        .arg(k.tipo, k.documento, k.cuenta, k.lado, k.valor,
             deTercero(QStringLiteral("IdDocumento"), QStringLiteral("Tercero")), k.descripcion,
             deTercero(QStringLiteral("nombre"), QStringLiteral("Tercero")), k.filas, k.fuente);
}

const char* const kCuentaVentas = "'414015001'";
const char* const kCuentaImpuestoVentas = "'240820'";
// Tips and delivery charges are owed to the staff who earned them, as the day's voucher posts them.
const char* const kCuentaPropinas = "'237095001'";
// Sales discounts, when the row names no account of its own.
const char* const kCuentaDescuento =
    "CASE WHEN LENGTH(TRIM(COALESCE(c.CodigoC, ''))) = 9 THEN TRIM(c.CodigoC) ELSE '417501001' END";
const char* const kCuentaIvaPagado = "CASE WHEN c.ImpX = 'Iva 16' THEN '240801005' WHEN c.ImpX = 'Iva 10' THEN "
                                     "'240801010' ELSE '240801015' END";

// The columns of the voucher rows that are read back.
struct Columnas {
    int tipo, documento, cuenta, lado, valor, descripcion;
    explicit Columnas(const Recordset& rs)
        : tipo(rs.indiceCampo(QStringLiteral("TIPO DE COMPROBANTE "))),
          documento(rs.indiceCampo(QStringLiteral("NÚMERO DE DOCUMENTO"))),
          cuenta(rs.indiceCampo(QStringLiteral("CUENTA CONTABLE"))),
          lado(rs.indiceCampo(QStringLiteral("DÉBITO O CRÉDITO"))),
          valor(rs.indiceCampo(QStringLiteral("VALOR DE LA SECUENCIA"))),
          descripcion(rs.indiceCampo(QStringLiteral("DESCRIPCIÓN DE LA SECUENCIA")))
    {
    }
};

// Past the last row of the document that starts at `i`: the order keeps a document's rows together.
qsizetype finDocumento(const QList<QVariantList>& filas, qsizetype i, int tipo, int documento)
{
    qsizetype fin = i + 1;
    while (fin < filas.size() && filas[fin][tipo] == filas[i][tipo] && filas[fin][documento] == filas[i][documento])
        ++fin;
    return fin;
}

// The voucher rows of each invoice in the units its documents print money in: each rate's tax one
// row, the sum of its lines' tax rounded as the invoice printed it; the sale's lines share what the
// payments brought in less those taxes and the tips and charges, in proportion to their values, so
// the invoice balances to the peso. An invoice without payment rows keeps its lines as they are,
// rounded. Every other amount is rounded the same way.
void cuadrarFacturas(Recordset& rs)
{
    const int decimales = Reparto::decimalesDinero();
    const auto [tipo, documento, cuenta, lado, valor, descripcion] = Columnas(rs);
    const QString ventas = QString::fromLatin1(kCuentaVentas).remove(QLatin1Char('\''));
    const QString impuesto = QString::fromLatin1(kCuentaImpuestoVentas).remove(QLatin1Char('\''));
    QList<QVariantList>& filas = rs.filasEditables();
    QList<QVariantList> salida;
    salida.reserve(filas.size());
    for (qsizetype i = 0; i < filas.size();) {
        const qsizetype fin = finDocumento(filas, i, tipo, documento);
        const bool factura = filas[i][tipo].toString() == QLatin1String("F");
        QList<QVariantList> lineas, otras;
        QMap<QString, qsizetype> tasas; // rate -> its row in `otras`
        double recibido = 0, otrosCreditos = 0;
        bool conPagos = false;
        for (qsizetype k = i; k < fin; ++k) {
            QVariantList fila = filas[k];
            const double v = fila[valor].toDouble();
            const bool credito = fila[lado].toString() == QLatin1String("C");
            if (factura && credito && fila[cuenta].toString() == ventas) {
                lineas << fila;
                continue;
            }
            if (factura && credito && fila[cuenta].toString() == impuesto) {
                const QString tasa = fila[descripcion].toString();
                if (tasas.contains(tasa)) {
                    QVariant& suma = otras[tasas[tasa]][valor];
                    suma = suma.toDouble() + v;
                    continue;
                }
                tasas.insert(tasa, otras.size());
            }
            otras << fila;
            if (!credito) {
                conPagos = true;
                recibido += Reparto::redondear(v, decimales);
            }
        }
        for (QVariantList& fila : otras) {
            const double v = Reparto::redondear(fila[valor].toDouble(), decimales);
            fila[valor] = v;
            if (factura && fila[lado].toString() == QLatin1String("C"))
                otrosCreditos += v;
        }
        if (factura && conPagos && !lineas.isEmpty()) {
            QList<double> pesos;
            for (const QVariantList& l : std::as_const(lineas))
                pesos << l[valor].toDouble();
            const QList<double> partes = Reparto::repartir(recibido - otrosCreditos, pesos, decimales);
            for (qsizetype k = 0; k < lineas.size(); ++k)
                lineas[k][valor] = partes[k];
        } else {
            for (QVariantList& l : lineas)
                l[valor] = Reparto::redondear(l[valor].toDouble(), decimales);
        }
        // Back in the order the rows came in: debits, then the credits by account.
        QList<QVariantList> documentoFilas = otras + lineas;
        std::stable_sort(documentoFilas.begin(), documentoFilas.end(), [&](const QVariantList& a, const QVariantList& b) {
            if (a[lado] != b[lado])
                return a[lado].toString() > b[lado].toString();
            return a[cuenta].toString() < b[cuenta].toString();
        });
        for (const QVariantList& f : std::as_const(documentoFilas))
            if (!Dinero::iguales(f[valor].toDouble(), 0.0) || f[cuenta].toString() != impuesto)
                salida << f;
        i = fin;
    }
    filas = std::move(salida);
}

// Every document as it will be imported: a row with an amount names its account, and the debits
// equal the credits. Amounts split from one figure (a purchase's net and its VAT against what paid
// it) may part by the rounding of each piece, a unit a piece at most: that remainder goes to the
// document's largest debit, so one rounding rule holds. Anything else refuses the whole export,
// naming the document.
void verificarDocumentos(Recordset& rs)
{
    const int decimales = Reparto::decimalesDinero();
    const double unidad = decimales > 0 ? std::pow(10.0, -decimales) : 1.0;
    const auto [tipo, documento, cuenta, lado, valor, descripcion] = Columnas(rs);
    QList<QVariantList>& filas = rs.filasEditables();
    for (qsizetype i = 0; i < filas.size();) {
        const qsizetype fin = finDocumento(filas, i, tipo, documento);
        const QString nombre = filas[i][tipo].toString() + QLatin1Char(' ') + filas[i][documento].toString();
        double debitos = 0, creditos = 0;
        qsizetype mayor = -1;
        for (qsizetype k = i; k < fin; ++k) {
            const double v = filas[k][valor].toDouble();
            const QString c = filas[k][cuenta].toString().trimmed();
            bool digitos = !c.isEmpty() && c != QLatin1String("0");
            for (const QChar ch : c)
                digitos = digitos && ch.isDigit();
            if (!digitos && !Dinero::iguales(v, 0))
                throw DatabaseError(0, QStringLiteral("La línea \"%1\" de %2 del documento %3 no tiene cuenta "
                                                      "contable; no se exportó.")
                                           .arg(filas[k][descripcion].toString().trimmed(),
                                                Utilidades::FormatoMoneda(v), nombre));
            if (filas[k][lado].toString() == QLatin1String("D")) {
                debitos += v;
                if (mayor < 0 || v > filas[mayor][valor].toDouble())
                    mayor = k;
            } else {
                creditos += v;
            }
        }
        const double diferencia = Reparto::redondear(debitos - creditos, decimales);
        if (!Dinero::iguales(diferencia, 0) && mayor >= 0 &&
            std::fabs(diferencia) <= unidad * static_cast<double>(fin - i) + 1e-9 &&
            filas[mayor][valor].toDouble() > diferencia)
            filas[mayor][valor] = Reparto::redondear(filas[mayor][valor].toDouble() - diferencia, decimales);
        else if (!Dinero::iguales(diferencia, 0))
            throw DatabaseError(0, QStringLiteral("El documento %1 no cuadra: débitos %2, créditos %3; no se "
                                                  "exportó.")
                                       .arg(nombre, Utilidades::FormatoMoneda(debitos),
                                            Utilidades::FormatoMoneda(creditos)));
        i = fin;
    }
}

} // namespace

Recordset Dao_ConGen::getVentasParaExportacionRs(const QDate& desde, const QDate& hasta)
{
    try {
        Recordset rs = ConexionBD->Query(
            QStringLiteral("SELECT c.idFactura AS \"IdFactura\", c.NombreProducto AS \"NombreProducto\", "
                           "c.Cantidad AS \"Cantidad\", (") +
                QLatin1String(kBase) +
                QStringLiteral(" + COALESCE(c.ImpVr, 0)) AS \"Valor\", c.Concepto AS \"Concepto\", "
                               "(SELECT MAX(R.Detalle) FROM CONGEN R WHERE R.idFactura = c.idFactura AND "
                               "R.Concepto = 'Caja Recibido') AS \"Medio Pago\", ") +
                deTercero(QStringLiteral("nombre"), QStringLiteral("Tercero")) +
                QStringLiteral(" AS \"Nombre Entidad\", ") +
                deTercero(QStringLiteral("IdDocumento"), QStringLiteral("Tercero")) +
                QStringLiteral(" AS \"Documento Entidad\", ") +
                deTercero(QStringLiteral("nombre"), QStringLiteral("Usuario")) +
                QStringLiteral(" AS \"Nombre Paciente\", ") +
                deTercero(QStringLiteral("IdDocumento"), QStringLiteral("Usuario")) +
                QStringLiteral(" AS \"Documento Paciente\", c.Mesero AS \"Nombre Vendedor\", "
                               "(SELECT MAX(W.Documento) FROM PW W WHERE W.nombre = c.Mesero) AS \"Documento "
                               "Vendedor\", "
                               "c.Fecha AS \"Fecha\" FROM CONGEN c WHERE (c.Concepto = 'Ventas' OR "
                               "c.Concepto = 'Remision') AND c.Fecha >= ? AND c.Fecha <= ? "
                               "ORDER BY c.idFactura, c.NombreProducto, c.IDCOMANDA"),
            {RangoHistoria::guardada(desde), RangoHistoria::guardada(hasta)});
        PagosCuenta::repartirPorMedio(
            rs, PagosCuenta::partesPago(QStringLiteral("CONGEN"), RangoHistoria::guardada(desde),
                                        RangoHistoria::guardada(hasta)));
        return rs;
    } catch (const DatabaseError& e) {
        Errores::mostrar(e.code(), e.text(), QStringLiteral("getVentasParaExportacionRs"),
                         QStringLiteral("Módulo de clase"), QStringLiteral("Dao_ConGen"));
        return Recordset();
    }
}

Recordset Dao_ConGen::getDatosComprobantes(const QString& fechaInicial, const QString& fechaFinal)
{
    const QString traslado = QStringLiteral("c.Concepto = 'Traslado Efectivo'");
    const QString retencion = RetencionesCompra::condicionSql(QStringLiteral("c"));
    const QString compra = QStringLiteral("c.Concepto = 'Compras y Gastos' AND NOT ") + retencion;
    const QString efectivo = QStringLiteral("UPPER(TRIM(COALESCE(c.Especie, ''))) = 'EFECTIVO'");
    const QString anticipos = QLatin1Char('\'') + AnticiposPrePago::Cuenta().replace(QLatin1Char('\''), QStringLiteral("''")) +
                              QLatin1Char('\'');
    // Money in: the drawer, the bank, or, paid from a prepaid balance or by a reservation's deposit,
    // the advance it spends; a sale charged to a customer or a staff member is owed by them.
    const QString clase = ClasePago::enSql(QStringLiteral("c.Especie"), QStringLiteral("c.ok"));
    const QString cajaOBanco =
        QStringLiteral("CASE %1 WHEN '%2' THEN %3 WHEN '%4' THEN CASE WHEN c.Detalle IS NULL THEN '%6'%5 ELSE '%6' END "
                       "WHEN '%7' THEN '110505001' "
                       "ELSE '111005001' END")
            .arg(clase, ClasePago::nombre(ClasePago::Clase::Anticipo), anticipos,
                 ClasePago::nombre(ClasePago::Clase::Credito), CarteraVentas::cuandoSql(QStringLiteral("c.Detalle")),
                 CarteraVentas::kCuentaClientes, ClasePago::nombre(ClasePago::Clase::Efectivo));
    // A medium that brought money is described by its kind ("Ventas Efectivo", "Ventas Tarjeta"); one
    // that brought none (a prepaid balance spent, a sale charged to a party) by the medium itself, as
    // the day's voucher names it ("Ventas en Cupo Credito").
    const QString recibidoEn =
        QStringLiteral("CASE WHEN (%1) IN ('110505001', '111005001') THEN 'Ventas ' || COALESCE(c.Especie, '') "
                       "ELSE 'Ventas en ' || TRIM(COALESCE(c.Detalle, '')) END")
            .arg(cajaOBanco);
    // What paid a purchase: the drawer, the supplier's credit or the bank.
    const QString pagoCompra =
        QStringLiteral("CASE WHEN %1 THEN '110505001' WHEN TRIM(COALESCE(c.Especie, '')) IN ('Crédito', "
                       "'Credito', 'crédito', 'credito', 'CRÉDITO', 'CREDITO') THEN '220101001' "
                       "ELSE '111005001' END")
            .arg(efectivo);
    const auto segun = [](const QString& valor, const char* positivo, const char* negativo) {
        return QStringLiteral("CASE WHEN %1 >= 0 THEN '%2' ELSE '%3' END").arg(valor, QLatin1String(positivo),
                                                                                QLatin1String(negativo));
    };
    const QString neto = QStringLiteral("c.Valor - COALESCE(c.ImpVr, 0)");
    // A purchase document's payment is one row: what its rows add up to, the withholdings taken off.
    const QString pagosCompras = QStringLiteral(
        "(SELECT idFactura, Tercero, Especie, Concepto, Fecha, 1 AS Cantidad, SUM(Valor) AS Valor FROM CONGEN "
        "WHERE Concepto = 'Compras y Gastos' AND Fecha >= ? AND Fecha <= ? "
        "GROUP BY idFactura, Tercero, Especie, Concepto, Fecha) c");
    const QString documentoAnticipo = QStringLiteral("'A' || CAST(c.IDCOMANDA AS VARCHAR(20))");
    const QString deposito = AnticiposPrePago::condicionSql(QStringLiteral("c"));
    // A reservation deposit kept on cancelling, on the day it was kept: only the parts that reached
    // the books as an advance (cash or card).
    const QString retenidos =
        QStringLiteral("(SELECT IdComanda AS IDCOMANDA, IdFactura AS idFactura, Tercero, FechaPago AS Fecha, "
                       "1 AS Cantidad, -Valor AS Valor, Concepto AS Detalle FROM CXPG WHERE IdEmpleado = %1 "
                       "AND Especie = '%2' AND IdProducto IN ('Efectivo', 'Tarjeta')) c")
            .arg(AnticiposPrePago::kTerceroReservas)
            .arg(AnticiposPrePago::kDetalleRetenido);
    const QString documentoRetenido = QStringLiteral("'AR' || CAST(c.IDCOMANDA AS VARCHAR(20))");
    const QString ingresoRetenido =
        QLatin1Char('\'') + AnticiposPrePago::CuentaRetenido().replace(QLatin1Char('\''), QStringLiteral("''")) +
        QLatin1Char('\'');
    // A payment of a party's running account as the close posts it (a supplier paid, in cash or by
    // card): its payable against where the money left or came in, one document per payment, under the
    // party its row carries.
    const QString pagoCuenta = QStringLiteral("c.Concepto = 'Pago Proveedores' AND NOT ") + deposito;
    const QString documentoPago = QStringLiteral("'P' || CAST(c.IDCOMANDA AS VARCHAR(20))");
    const QString descripcionPago = QStringLiteral("c.NombreProducto || ' ' || COALESCE(c.idFactura, '')");
    const QString d = QStringLiteral("'D'");
    const QString cr = QStringLiteral("'C'");
    // A transfer, out or in, moves cash from the drawer (110505001) to the petty cash (110505005).
    // An invoice: what each payment brought in, against the sale net of tax, each rate's tax (summed
    // per invoice below, as the invoice charged it) and the tips or delivery charges it collected,
    // owed to whom the day's voucher owes them.
    const QList<ConjuntoComprobante> conjuntos = {
        {"F", "c.idFactura", kCuentaVentas, cr, "c.Valor - COALESCE(c.ImpVr, 0)", "c.NombreProducto",
         "c.Concepto = 'Ventas'"},
        {"F", "c.idFactura", kCuentaImpuestoVentas, cr, "c.ImpVr", "c.ImpX",
         "c.Concepto = 'Ventas' AND COALESCE(c.ImpVr, 0) <> 0"},
        {"F", "c.idFactura", cajaOBanco, d, "c.Valor", recibidoEn, "c.Concepto = 'Caja Recibido'"},
        {"F", "c.idFactura", kCuentaPropinas, cr, "c.Valor", "c.NombreProducto",
         "c.Concepto = 'Caja Recibido' AND (c.NombreProducto = 'Valor recibido propinas' OR "
         "c.NombreProducto = 'Valor recibido domicilio')"},
        // What the invoice took off the bill (a discount, or a withholding the customer made) on its
        // own account, as the day's voucher posts it: the sale keeps its whole value.
        {"F", "c.idFactura", kCuentaDescuento, segun(QStringLiteral("c.Valor"), "D", "C"), "c.Valor",
         "c.NombreProducto", QStringLiteral("c.Concepto = 'Descuentos en Ventas' AND COALESCE(c.idFactura, '0') <> '0'")},
        // A purchase or expense: its own account (merchandise purchases when it has none) net of the
        // VAT paid, which goes to the VAT account of its rate; each withholding credited on its own
        // account; and what paid the whole less the withholdings.
        {"G", "'1'", "'110505005'", d, neto, "c.NombreProducto", traslado},
        {"G", "'1'", "'110505001'", cr, "c.Valor", "c.NombreProducto", traslado},
        {"G", "c.idFactura",
         "CASE WHEN LENGTH(TRIM(COALESCE(c.CodigoC, ''))) = 9 THEN TRIM(c.CodigoC) ELSE '620501001' END",
         segun(neto, "D", "C"), neto, "c.NombreProducto", compra},
        {"G", "c.idFactura", kCuentaIvaPagado, segun(QStringLiteral("c.ImpVr"), "D", "C"), "c.ImpVr",
         "'IVA ' || c.NombreProducto", compra + QStringLiteral(" AND COALESCE(c.ImpVr, 0) <> 0")},
        {"G", "c.idFactura", RetencionesCompra::cuentaSql(QStringLiteral("c")),
         segun(QStringLiteral("-c.Valor"), "C", "D"), "c.Valor", "c.NombreProducto",
         QStringLiteral("c.Concepto = 'Compras y Gastos' AND ") + retencion},
        {"G", "c.idFactura", pagoCompra, segun(QStringLiteral("c.Valor"), "C", "D"), "c.Valor",
         "'Compras y Gastos ' || COALESCE(c.Especie, '')", "1 = 1", pagosCompras, true},
        {"G", documentoPago, "'220101001'", segun(QStringLiteral("c.Valor"), "C", "D"), "c.Valor",
         descripcionPago, pagoCuenta},
        {"G", documentoPago,
         QStringLiteral("CASE WHEN %1 THEN '110505001' ELSE '111005001' END").arg(efectivo),
         segun(QStringLiteral("c.Valor"), "D", "C"), "c.Valor", descripcionPago, pagoCuenta},
        // A prepaid or reservation deposit: money in (or out, a refund, or a reservation's deposit applied
        // to its bill, which the bill took as a card payment) against what is owed to the customer.
        {"A", documentoAnticipo, QStringLiteral("CASE WHEN %1 THEN '110505001' ELSE '111005001' END").arg(efectivo),
         segun(QStringLiteral("c.Valor"), "D", "C"), "c.Valor", "c.Detalle", deposito},
        {"A", documentoAnticipo, anticipos, segun(QStringLiteral("c.Valor"), "C", "D"), "c.Valor", "c.Detalle",
         deposito},
        // A reservation deposit kept on cancelling: no longer owed to the customer, it is income.
        {"A", documentoRetenido, anticipos, segun(QStringLiteral("c.Valor"), "D", "C"), "c.Valor", "c.Detalle",
         "1 = 1", retenidos},
        {"A", documentoRetenido, ingresoRetenido, segun(QStringLiteral("c.Valor"), "C", "D"), "c.Valor",
         "c.Detalle", "1 = 1", retenidos},
        {"R", "c.idFactura", QLatin1Char('\'') + CuentaRemision::kCuenta + QLatin1Char('\''), d, "CASE WHEN ISNUMERIC(c.BImp) = 1 THEN CDBL(c.BImp) ELSE 0 END + "
         "COALESCE(c.ImpVr, 0)", "c.NombreProducto", "c.Concepto = 'Remision'"},
        {"R", "c.idFactura", "'414015001'", cr, "c.Valor", "c.NombreProducto", "c.Concepto = 'Remision'"},
    };
    const QString desde = Utilidades::FechaSql(fechaInicial);
    const QString hasta = Utilidades::FechaSql(fechaFinal);
    QStringList partes;
    QVariantList p;
    for (const ConjuntoComprobante& k : conjuntos) {
        partes << conjunto(k);
        if (k.fuenteConRango)
            p << desde << hasta;
        p << desde << hasta;
    }
    // Every row stays, two equal sale lines included, so that the debits still equal the credits.
    Recordset rs = ConexionBD->Query(
        QStringLiteral("SELECT * FROM (") + partes.join(QStringLiteral(" UNION ALL ")) +
            QStringLiteral(") V ORDER BY \"NÚMERO DE DOCUMENTO\", \"TIPO DE COMPROBANTE \", "
                           "\"DÉBITO O CRÉDITO\" DESC, \"CUENTA CONTABLE\""),
        p);
    cuadrarFacturas(rs);
    verificarDocumentos(rs);
    return rs;
}
