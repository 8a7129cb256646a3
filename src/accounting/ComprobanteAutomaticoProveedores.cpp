// The sections of the automatic voucher on suppliers: supplier payments of the business date,
// the purchases and expenses of closed days, the running-account notes and the purchases on credit.
#include "accounting/ComprobanteAutomatico.h"

#include "accounting/NumeroComprobante.h"
#include "accounting/ReglasComprobante.h"
#include "foundation/base/Reparto.h"
#include "foundation/base/Utilidades.h"
#include "foundation/db/Recordset.h"
#include "foundation/db/clsConnAdmin.h"
#include "purchases/CuentasCompra.h"
#include "purchases/RetencionesCompra.h"
#include "settings/VariablesGlobales.h"

#include <algorithm>

namespace
{

const QString kMarca = QStringLiteral("**");
// A credit purchase posted per supplier gets a mark of its own, which a posted note ("**") also ends in.
const QString kMarcaCredito = QStringLiteral("*");
const QString kComprasGastos = QStringLiteral("Compras y Gastos");
const QString kCuentaProveedores = QStringLiteral("220101001");

// The account word of a purchase or expense, from the first digit of its account.
QString palabraCuenta(const QString& codigo)
{
    if (codigo.startsWith(QLatin1Char('5')))
        return QStringLiteral("Gastos");
    if (codigo.startsWith(QLatin1Char('6')))
        return QStringLiteral("Compras");
    return QString();
}

} // namespace

// The supplier side of the business date's supplier payments, on the suppliers' payable under the
// party the row was written for (none for a row written without one).
void ComprobanteAutomatico::pagosProveedores()
{
    recorrerRvent(QStringLiteral("UPPER(Concepto) = UPPER(?) AND Fecha = ?"),
                  {QStringLiteral("Pago Proveedores"), Utilidades::FechaSql(FechaSistemaDia)},
                  [](const Recordset& fila, const QDate& fecha) {
                      const double v = fila.numero(QStringLiteral("Valor"));
                      const QString pagador = fila.texto(QStringLiteral("NombreProducto"));
                      LineaKonta l = linea(fecha, kCuentaProveedores, QStringLiteral("Proveedores Nacionales"),
                                           v < 0 ? -v : 0, v > 0 ? v : 0, pagador);
                      l.tercero = ReglasComprobante::terceroDe(fila.texto(QStringLiteral("Documento")));
                      return QList<LineaKonta>{l};
                  });
}

// Every purchase or expense line of the closed days, net of its tax, the tax paid, and what paid it as
// the close posts it: the drawer, the supplier's payable or the bank; a withholding leaves that much
// less to pay.
void ComprobanteAutomatico::comprasHistoria()
{
    Recordset filas = m_conexion.Query(
        QStringLiteral(
            "SELECT IDCOMANDA, Fecha, Hora, Concepto, NombreProducto, Valor, ImpVr, ImpX, CodigoC, Especie FROM CONGEN "
            "WHERE UPPER(Concepto) = UPPER(?) AND RIGHT(Hora, 2) <> ? ORDER BY IDCOMANDA"),
        {kComprasGastos, kMarca});
    const QString sql = QStringLiteral("UPDATE CONGEN SET Detalle1 = ? WHERE IDCOMANDA = ?");
    const QString revisada = QStringLiteral("Si TAAA");
    for (; !filas.Eof(); filas.MoveNext()) {
        const QVariant id = filas.Fields(QStringLiteral("IDCOMANDA"));
        // Only the exact concept is posted; a row written otherwise is only noted as seen.
        const bool exacto = filas.texto(QStringLiteral("Concepto")) == kComprasGastos;
        const QDate fecha = exacto ? fechaDe(filas) : QDate();
        if (!fecha.isValid()) {
            m_conexion.comando(sql, {revisada, id});
            continue;
        }
        if (contabilizadoPorCierre(fecha)) {
            marcarDelCierre(QStringLiteral("CONGEN"), QStringLiteral("IDCOMANDA"),
                            {{id, filas.texto(QStringLiteral("Hora"))}}, kMarca);
            continue;
        }
        const double v = filas.numero(QStringLiteral("Valor"));
        const QString producto = filas.texto(QStringLiteral("NombreProducto"));
        // A withholding is owed to the tax office, on its own account; its tax field is no tax.
        const bool retencion = RetencionesCompra::esRetencion(producto);
        const double impuesto = retencion ? 0.0 : filas.numero(QStringLiteral("ImpVr"));
        // A purchase without an account of its own is merchandise, as the close posts it.
        const QString codigo = retencion ? RetencionesCompra::cuenta(producto, filas.texto(QStringLiteral("CodigoC")))
                                         : CuentasCompra::gasto(filas.texto(QStringLiteral("CodigoC")));
        QList<LineaKonta> lineas{retencion ? linea(fecha, codigo, palabraCuenta(codigo), 0, -v, producto)
                                           : linea(fecha, codigo, palabraCuenta(codigo), v - impuesto, 0, producto)};
        if (impuesto > 0)
            lineas << linea(fecha, CuentasCompra::ivaPagado(filas.texto(QStringLiteral("ImpX"))),
                            QStringLiteral("Impuesto Sobre las Ventas por Pagar"), impuesto, 0,
                            QStringLiteral("Impuesto pagado CyG Diarias"));
        const QString especie = filas.texto(QStringLiteral("Especie"));
        lineas << linea(fecha, CuentasCompra::pago(especie), QStringLiteral("Compras y Gastos ") + especie,
                        v < 0 ? -v : 0, v > 0 ? v : 0, producto);
        if (publicar(QStringLiteral("CONGEN"), QStringLiteral("IDCOMANDA"),
                     {{id, filas.texto(QStringLiteral("Hora"))}}, kMarca, lineas, [&] {
                         m_conexion.comando(sql, {revisada, id});
                     }))
            contar(QStringLiteral("CONGEN"), 1, lineas);
    }
}

// The cash or bank side of supplier-payment totals, read from the newest row back.
void ComprobanteAutomatico::pagosProveedoresCaja(const QString& producto, const QString& codigo,
                                                 const QString& nombre)
{
    recorrerRvent(
        QStringLiteral("UPPER(Concepto) = UPPER(?) AND UPPER(NombreProducto) = UPPER(?)"),
        {QStringLiteral("Proveedores"), producto},
        [=](const Recordset& fila, const QDate& fecha) {
            const double v = fila.numero(QStringLiteral("Valor"));
            return QList<LineaKonta>{linea(fecha, codigo, nombre, v > 0 ? v : 0, v < 0 ? -v : 0,
                                           QStringLiteral("Pago Proveedores"))};
        },
        true);
}

// Each credit or debit note of the running accounts, as a balanced pair of whole amounts between the
// party account and the note's own account.
void ComprobanteAutomatico::notasCuentas()
{
    Recordset filas = m_conexion.Query(
        QStringLiteral("SELECT IdComanda, Fecha, Hora, Nombre, Valor, Codigo, IdProducto, Concepto, IdFactura, "
                       "IdEmpleado FROM CXPG "
                       "WHERE (UPPER(IdProducto) = ? OR UPPER(IdProducto) = ?) AND RIGHT(Hora, 2) <> ? "
                       "ORDER BY IdComanda"),
        {QStringLiteral("NC"), QStringLiteral("ND"), kMarca});
    for (; !filas.Eof(); filas.MoveNext()) {
        const QDate fecha = fechaDe(filas);
        if (!fecha.isValid())
            continue;
        const QList<FilaLeida> fila{{filas.Fields(QStringLiteral("IdComanda")), filas.texto(QStringLiteral("Hora"))}};
        // The payable of a purchase on credit is posted with the purchase: by its day's close, or, for
        // a day closed without its voucher, by the purchase's own lines (what paid it). Posting it here
        // too would owe the supplier twice.
        if (filas.texto(QStringLiteral("Concepto")).trimmed().compare(kComprasGastos, Qt::CaseInsensitive) == 0) {
            if (contabilizadoPorCierre(fecha))
                marcarDelCierre(QStringLiteral("CXPG"), QStringLiteral("IdComanda"), fila, kMarca);
            else if (!diaAbierto(fecha) &&
                     publicar(QStringLiteral("CXPG"), QStringLiteral("IdComanda"), fila, kMarca, {}))
                contar(QStringLiteral("CXPG"), 1, {});
            continue;
        }
        if (ReglasComprobante::esLibroDeDocumento(
                filas.Fields(QStringLiteral("Codigo")), filas.texto(QStringLiteral("IdFactura")),
                filas.texto(QStringLiteral("Concepto")), filas.Fields(QStringLiteral("IdEmpleado"))))
            continue;
        const double v = filas.numero(QStringLiteral("Valor"));
        // Rounded as the note's own documents print it, so both sides carry the same amount.
        const double monto = Reparto::redondearDinero(v < 0 ? -v : v);
        const QString nombre = filas.texto(QStringLiteral("Nombre"));
        const QString concepto = filas.texto(QStringLiteral("IdProducto")) + QLatin1Char(' ') +
                                 filas.texto(QStringLiteral("Concepto"));
        const QVariant codigo = filas.Fields(QStringLiteral("Codigo"));
        const QString contrapartida = codigo.isNull() ? QString() : QString::number(codigo.toLongLong());
        const double debito = v < 0 ? 0 : monto;
        const double credito = v < 0 ? monto : 0;
        const QList<LineaKonta> lineas{linea(fecha, kCuentaProveedores, nombre, debito, credito, concepto),
                                       linea(fecha, contrapartida, nombre, credito, debito, concepto)};
        if (publicar(QStringLiteral("CXPG"), QStringLiteral("IdComanda"), fila, kMarca, lineas))
            contar(QStringLiteral("CXPG"), 1, lineas);
    }
}

// The business date's purchases on credit, one line per supplier and date on the supplier's own
// account. Notes were posted (and marked) just before, so they are not selected again here.
void ComprobanteAutomatico::comprasCredito()
{
    struct Grupo {
        QVariant proveedor;
        QDate fecha;
        QString nombre;
        QString referencia;
        double suma = 0;
        QList<FilaLeida> filas;
    };
    Recordset filas = m_conexion.Query(
        QStringLiteral("SELECT IdComanda, IdEmpleado, Nombre, Fecha, Hora, Valor, IdProducto FROM CXPG "
                       "WHERE UPPER(TRIM(Concepto)) = UPPER(?) AND Fecha = ? AND RIGHT(Hora, 1) <> ? "
                       "ORDER BY IdComanda"),
        {kComprasGastos, Utilidades::FechaSql(FechaSistemaDia), kMarcaCredito});
    QList<Grupo> grupos;
    for (; !filas.Eof(); filas.MoveNext()) {
        const QDate fecha = fechaDe(filas);
        if (!fecha.isValid())
            continue;
        // By supplier id, never by name: two suppliers of one name stay apart.
        const QVariant proveedor = filas.Fields(QStringLiteral("IdEmpleado"));
        auto g = std::find_if(grupos.begin(), grupos.end(), [&](const Grupo& x) {
            return x.fecha == fecha && x.proveedor.isNull() == proveedor.isNull() &&
                   (proveedor.isNull() || x.proveedor.toLongLong() == proveedor.toLongLong());
        });
        if (g == grupos.end()) {
            grupos.append(Grupo{proveedor, fecha, {}, {}, 0, {}});
            g = grupos.end() - 1;
        }
        if (g->nombre.isEmpty())
            g->nombre = filas.texto(QStringLiteral("Nombre"));
        g->suma += filas.numero(QStringLiteral("Valor"));
        g->referencia = filas.texto(QStringLiteral("IdProducto"));
        g->filas.append({filas.Fields(QStringLiteral("IdComanda")), filas.texto(QStringLiteral("Hora"))});
    }
    for (const Grupo& g : grupos) {
        // The day's close posts these purchases: already, or once the open day closes.
        if (contabilizadoPorCierre(g.fecha))
            marcarDelCierre(QStringLiteral("CXPG"), QStringLiteral("IdComanda"), g.filas, kMarcaCredito);
        if (contabilizadoPorCierre(g.fecha) || diaAbierto(g.fecha))
            continue;
        const QString cuenta = QStringLiteral("220101") +
                               (g.proveedor.isNull() ? QString() : QString::number(g.proveedor.toLongLong()));
        const QList<LineaKonta> lineas{
            linea(g.fecha, cuenta, g.nombre, g.suma > 0 ? g.suma : 0, g.suma < 0 ? -g.suma : 0,
                  QStringLiteral("Factura ") + g.referencia + QStringLiteral(" a Credito Compras y Gastos"))};
        const bool hecho =
            publicar(QStringLiteral("CXPG"), QStringLiteral("IdComanda"), g.filas, kMarcaCredito, lineas);
        if (hecho)
            contar(QStringLiteral("CXPG"), static_cast<int>(g.filas.size()), lineas);
    }
}
