/*
 * Totals the open day's sales, receipts, tips, deliveries and outflows and turns them into the
 * captions and button names the cash register shows. The data comes from three reads in turn,
 * discounts, order rows and outflow rows, which add up in one set of totals; captions are built
 * after all of them have succeeded. The two close flags start out allowed, and the later steps can
 * just withdraw them: a pending sale, a failed read, a balance that does not match or a missing
 * right. The assistant cashier's rows are narrowed in SQL by Mesero, so the same loops serve both
 * kinds of user.
 */
#include "cash/PosicionCaja.h"

#include "foundation/base/Dinero.h"
#include "foundation/base/ModuleMsg.h"
#include "foundation/base/NumeroTexto.h"
#include "foundation/base/Utilidades.h"
#include "foundation/db/DatabaseError.h"
#include "foundation/db/clsConnAdmin.h"
#include "orders/DAO_Comandas.h"
#include "parties/cuentas/AnticiposPrePago.h"
#include "settings/ClasePago.h"
#include "settings/VariablesGlobales.h"
#include "users/clsUsuario.h"
#include "users/RegistroCorrecciones.h"

#include <utility>

namespace
{

const QString kVentas = QStringLiteral("Ventas");
// These two are compared with the Especie text of outflow rows; order rows are classed through
// ClasePago instead.
const QString kEfectivo = QStringLiteral("Efectivo");
const QString kTarjeta = QStringLiteral("Tarjeta");

// A line discount counts only when it is a number.
double numeroO0(const QString& texto)
{
    // The persons noted on a sale line are parsed here as well, so free text in either field adds
    // nothing to a total.
    bool ok = false;
    const double v = NumeroTexto::leer(texto, &ok);
    return ok ? v : 0.0;
}

// The caption of a total shown with its sign changed (payments are stored negative).
QString cambiado(double v)
{
    // Negating a zero total gives -0.0, and adding 0.0 makes it plain zero, so an empty total
    // cannot be formatted with a minus sign. A stored -25000 is shown as 25000.
    return Utilidades::FormatoMoneda(-v + 0.0);
}

// Unlike leerFilas, this adds no control row, so the result may be empty; the caller's loop then
// leaves the discounts at 0.
Recordset leerDescuentos(bool auxiliar, const QString& usuario)
{
    QString sql = QStringLiteral("SELECT Valor FROM COMANCYG WHERE Concepto = 'Descuentos en Ventas'");
    if (!auxiliar)
        return ConexionBD->Query(sql);
    return ConexionBD->Query(sql + QStringLiteral(" AND Mesero = ?"), {usuario});
}

// The user's own rows plus the control row, which keeps at least one row in each result. `tabla` may
// name an alias that `columnas` reads through.
Recordset leerFilas(const QString& tabla, bool auxiliar, const QString& usuario,
                    const QString& columnas = QStringLiteral("*"))
{
    if (!auxiliar)
        return ConexionBD->Query(QStringLiteral("SELECT %1 FROM %2 ORDER BY IdComanda").arg(columnas, tabla));
    // The control row is let in by name whoever wrote it, because the opening balance and the last
    // invoice number are set when the loop meets it. The user name is bound as a value, while the
    // table and column texts come from this file's own callers.
    return ConexionBD->Query(QStringLiteral("SELECT %1 FROM %2 WHERE Mesero = ? OR NombreProducto = "
                                            "'Registro de Control' ORDER BY IdComanda")
                                 .arg(columnas, tabla),
                             {usuario});
}

// The outflow rows with what kind of customer deposit each is, if any: a prepaid one, a reservation's
// or none.
enum Abono { kNinguno = 0, kPrePago = 1, kReserva = 2 };
Recordset leerEgresos(bool auxiliar, const QString& usuario)
{
    const QString c = QStringLiteral("C");
    // The table alias and the prefix given to the two conditions must be the same letter, or the
    // CASE would name columns the query does not have. The reservation test stands first, so a row
    // that meets both conditions is classed as a reservation's deposit.
    return leerFilas(QStringLiteral("COMANCYG C"), auxiliar, usuario,
                     QStringLiteral("C.*, CASE WHEN %1 THEN %2 WHEN %3 THEN %4 ELSE %5 END AS Abono")
                         .arg(AnticiposPrePago::esReservaSql(c))
                         .arg(kReserva)
                         .arg(AnticiposPrePago::condicionSql(c))
                         .arg(kPrePago)
                         .arg(kNinguno));
}

} // namespace

double PosicionCaja::personas(const QString& detalle2)
{
    // Text that is no number becomes 0 here and fails the same test as 0.5 does; 2.5 passes
    // unchanged.
    const double p = numeroO0(detalle2);
    return p >= 1 ? p : 0.0;
}

PosicionCaja::Resultado PosicionCaja::refrescar(EstadoCaja& estado)
{
    Resultado r;
    // This right decides which value buttons are offered, whether deposits are shown, and whether
    // two captions carry amounts or words.
    const bool saldo = UsuarioActual.FuncionActiva(QStringLiteral("Consultar Saldo Caja"));
    if (saldo) {
        r.mostrar << QStringLiteral("CmdFacturar") << QStringLiteral("CmdSaldo")
                  << QStringLiteral("CmdSaldoI") << QStringLiteral("CmdVentas") << QStringLiteral("CmdVrefec")
                  << QStringLiteral("CmdCyG");
        if (UsuarioActual.FuncionActiva(QStringLiteral("Consultar Valor Propinas")))
            r.mostrar << QStringLiteral("cmdValorPropinas");
        r.mostrar << QStringLiteral("CmdVrtras") << QStringLiteral("CmdCorrecciones")
                  << QStringLiteral("CmdDomicilios") << QStringLiteral("cmdDescuentos")
                  << QStringLiteral("cmdCuadre");
    }
    // These are offered to every user. CmdFacturar is already in the list for those who may see
    // the balance, which is why duplicates are removed at the end.
    r.mostrar << QStringLiteral("CmdFacturas") << QStringLiteral("facturax") << QStringLiteral("CmdFacturar");
    r.cierreVisible = true;
    r.cierreParcialVisible = CierreParcial;
    // Persons are added row by row below, so without this reset a second refresh would count the
    // same diners again.
    estado.Comensales = 0;

    const QString usuario = UsuarioActual.nombre();
    const bool auxiliar = usuario == QLatin1String(kCajeroAuxiliar);
    Valores& v = r.valores;
    double pagosProveedores = 0;
    try {
        for (Recordset rs = leerDescuentos(auxiliar, usuario); !rs.Eof(); rs.MoveNext())
            v.descuentos += rs.numero(QStringLiteral("Valor"));

        // Read once ahead of the loop and handed to each row's classification.
        const QList<MedioPago> medios = ClasePago::medios();
        for (Recordset rs = leerFilas(QStringLiteral("Comandas"), auxiliar, usuario); !rs.Eof();
             rs.MoveNext()) {
            const QString concepto = rs.texto(QStringLiteral("Concepto"));
            const QString nombre = rs.texto(QStringLiteral("NombreProducto"));
            // A row may be neither cash nor card. Such a sales receipt still counts as paid
            // invoicing but not as cash received, and such a tip or delivery fee enters neither of
            // its two totals.
            const ClasePago::Clase clase =
                ClasePago::deFila(rs.texto(QStringLiteral("Especie")), rs.Fields(QStringLiteral("ok")), medios);
            const bool efectivo = clase == ClasePago::Clase::Efectivo;
            const bool tarjeta = clase == ClasePago::Clase::Tarjeta;
            const double valor = rs.numero(QStringLiteral("Valor"));
            if (concepto == kVentas) {
                if (rs.texto(QStringLiteral("Estado")) == QLatin1String("Pendiente")) {
                    // A pending line counts net of the discount in Detalle1: 20000 with "2000"
                    // adds 18000 to both totals, so it cancels out in the balance check. A settled
                    // line counts whole, since its discount is taken off there through the
                    // discount rows.
                    const double neto = valor - numeroO0(rs.texto(QStringLiteral("Detalle1")));
                    v.ventas += neto;
                    v.pendiente += neto;
                } else {
                    v.ventas += valor;
                }
                estado.Comensales += personas(rs.texto(QStringLiteral("Detalle2")));
            }
            // Cash received for reservations raises the cash total but stays out of the paid
            // invoicing, which the balance check compares with sales.
            if (nombre == QLatin1String("Valor recibido Reservas") && efectivo)
                v.efectivoRecibido += valor;
            if (nombre == QLatin1String("Valor recibido ventas")) {
                v.facturacion += valor;
                if (efectivo)
                    v.efectivoRecibido += valor;
            }
            if (nombre == QLatin1String("Valor recibido propinas")) {
                if (efectivo)
                    v.propinasEfectivo += valor;
                else if (tarjeta)
                    v.propinasTarjeta += valor;
            } else if (nombre.compare(QLatin1String("Valor recibido domicilio"), Qt::CaseInsensitive) == 0) {
                if (efectivo)
                    v.domiciliosEfectivo += valor;
                else if (tarjeta)
                    v.domiciliosTarjeta += valor;
            }
            // The running total is tested after each row and nothing sets the flags back, so a
            // pending amount at any point withdraws both closes for this refresh.
            if (!Dinero::iguales(v.pendiente, 0)) {
                r.cierreVisible = false;
                r.cierreParcialVisible = false;
            }
            if (nombre == QLatin1String("Registro de Control")) {
                // The control row's own value is the day's opening balance, but the assistant
                // cashier's figure is asked of DAO_Comandas.
                v.saldoInicial = auxiliar ? DAO_Comandas().saldoInicial() : valor;
                // An idFactura of 1201 on the control row gives 1200 as the last invoice.
                v.ultimaFactura = rs.Fields(QStringLiteral("idFactura")).toLongLong() - 1;
            }
        }

        for (Recordset rs = leerEgresos(auxiliar, usuario); !rs.Eof(); rs.MoveNext()) {
            const QString concepto = rs.texto(QStringLiteral("Concepto"));
            const QString especie = rs.texto(QStringLiteral("Especie"));
            const double valor = rs.numero(QStringLiteral("Valor"));
            // The branches exclude each other, so a row enters one total at most. Purchases must
            // be marked exactly as cash, whereas supplier payments below count under any kind but
            // card.
            if (concepto == QLatin1String("Compras y Gastos") && especie == kEfectivo &&
                rs.texto(QStringLiteral("NombreProducto")) != QLatin1String("Descuentos en Ventas"))
                v.egresosEfectivo += valor;
            else if (concepto == QLatin1String("Traslado Efectivo"))
                v.traslados += valor;
            else if (concepto == QLatin1String("Pago Proveedores") && especie != kTarjeta) {
                // A customer's deposit is no payment to a supplier: it shows under its own heading.
                const int abono = static_cast<int>(rs.numero(QStringLiteral("Abono")));
                if (abono == kPrePago)
                    v.abonosPrePago += valor;
                else if (abono == kReserva)
                    v.abonosReserva += valor;
                else
                    pagosProveedores += valor;
            }
        }
        // Supplier payments share the transfers' caption: 50000 of transfers and 30000 of payments
        // show as 80000. Deposits were split off above and are not part of it.
        v.traslados += pagosProveedores;
        v.saldoActual = DAO_Comandas().saldoActual();
    } catch (const DatabaseError& e) {
        // Totals may be half filled at this point, so the result goes back with leido false and no
        // captions, and neither close is offered.
        ModuleMsg::MensajeAdvertencia(e.text(), NombreEstablecimiento);
        r.cierreVisible = false;
        r.cierreParcialVisible = false;
        return r;
    }
    r.leido = true;
    v.comensales = estado.Comensales;

    QMap<QString, QString>& c = r.captions;
    c[QStringLiteral("CmdFacturar")] = Utilidades::FormatoMoneda(v.pendiente);
    c[QStringLiteral("CmdVrefec")] = cambiado(v.efectivoRecibido);
    c[QStringLiteral("cmdValorPropinas")] = cambiado(v.propinasEfectivo + v.propinasTarjeta);
    c[QStringLiteral("CmdDomicilios")] = cambiado(v.domiciliosTarjeta + v.domiciliosEfectivo);
    c[QStringLiteral("CmdVentas")] = Utilidades::FormatoMoneda(v.ventas);
    c[QStringLiteral("CmdSaldoI")] = Utilidades::FormatoMoneda(v.saldoInicial);
    c[QStringLiteral("Lblfact")] = QString::number(v.ultimaFactura);
    c[QStringLiteral("Label12")] =
        QStringLiteral("Ocupacion  %1  Personas").arg(NumeroTexto::escribirSimple(v.comensales));
    c[QStringLiteral("CmdVrtras")] = Utilidades::FormatoMoneda(v.traslados);
    c[QStringLiteral("CmdFacturas")] = cambiado(v.facturacion);
    c[QStringLiteral("CmdSaldo")] = Utilidades::FormatoMoneda(v.saldoActual);
    c[QStringLiteral("CmdCyG")] = Utilidades::FormatoMoneda(v.egresosEfectivo);
    // This also offers the button to users without the balance right, on a day that has discounts.
    if (!Dinero::iguales(v.descuentos, 0)) {
        c[QStringLiteral("cmdDescuentos")] = Utilidades::FormatoMoneda(v.descuentos);
        r.mostrar << QStringLiteral("cmdDescuentos");
    }
    // A customer's deposits only on a day that has them, for who may see the balance.
    for (const auto& [boton, valor] : {std::pair{QStringLiteral("cmdAbonoPrePago"), v.abonosPrePago},
                                       std::pair{QStringLiteral("cmdAbonoReserva"), v.abonosReserva}})
        if (saldo && !Dinero::iguales(valor, 0)) {
            c[boton] = Utilidades::FormatoMoneda(valor);
            r.mostrar << boton;
        }
    // CmdFacturas is offered to everybody, so the amounts written above must be replaced by words
    // for a user who may not see them.
    if (!saldo) {
        c[QStringLiteral("CmdVentas")] = QStringLiteral("Movimiento");
        c[QStringLiteral("CmdFacturas")] = QStringLiteral("Facturas");
    }

    // Sales less discounts must equal what is still pending plus what was received for sales.
    if (!Dinero::iguales(v.pendiente - v.facturacion, v.ventas - v.descuentos)) {
        r.balanceInconsistente = true;
        ModuleMsg::MensajeSimple(
            QStringLiteral("Ojo hay una diferencia en Balance de Facturacion Pagada.  revise!"),
            NombreEstablecimiento, IconoMensaje::Critico);
        // The audit row has its own handler, so failing to write it gives a warning and the result
        // still reaches the caller with both closes withdrawn.
        try {
            RegistroCorrecciones().registrar(QStringLiteral("Balance Inconsistente"),
                                         QStringLiteral("Balance Inconsistente Hora ") + Utilidades::Ahora(),
                                         QStringLiteral("Comandas"), 0, QStringLiteral("0"),
                                         QStringLiteral("0"));
        } catch (const DatabaseError& e) {
            ModuleMsg::MensajeAdvertencia(e.text(), NombreEstablecimiento);
        }
        r.cierreVisible = false;
        r.cierreParcialVisible = false;
    }
    // Tested last and whatever the figures say: without this right neither close is offered, even
    // on a balanced day.
    if (!UsuarioActual.FuncionActiva(QStringLiteral("Cierre"))) {
        r.cierreVisible = false;
        r.cierreParcialVisible = false;
    }
    r.mostrar.removeDuplicates();
    return r;
}
