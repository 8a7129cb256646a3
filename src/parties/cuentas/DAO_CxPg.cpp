/*
 * Posts, settles and deletes movements of the party ledger CXPG and puts the matching money
 * movements into COMANCYG. The two posting methods and the prepaid spending meet in registrar,
 * which stores a row as "Pendiente". The settlement methods turn such rows to "Cancelado" and hand
 * the amount to registrarPago, while both removals go through eliminar. Changed rows are queued
 * with AccesoFilas inside the same transaction as the change, and commit comes last, so a return
 * or exception before it leaves the work uncommitted. Printing waits until after the commit. The
 * code shares the global connection ConexionBD, the logged-in user UsuarioActual and the working
 * date FechaSistema.
 */
#include "parties/cuentas/DAO_CxPg.h"

#include "foundation/base/Dinero.h"
#include "foundation/base/Errores.h"
#include "foundation/base/Reloj.h"
#include "foundation/base/Utilidades.h"
#include "foundation/db/BloqueoFilas.h"
#include "foundation/db/DatabaseError.h"
#include "foundation/db/clsConnAdmin.h"
#include "parties/AccesoFilas.h"
#include "parties/DAO_Terceros.h"
#include "parties/cuentas/ImpresionCxPg.h"
#include "settings/VariablesGlobales.h"
#include "users/clsUsuario.h"

#include <cmath>
#include <optional>

namespace
{

// Table codes handed to the outbox with each queued row. The code has to match the table named in
// the same call.
constexpr int kTablaCxPg = 11;
constexpr int kTablaCaja = 9;

// The queries below spell these two states out as literals, so a change here must be made in their
// SQL text too.
const QString kPendiente = QStringLiteral("Pendiente");
const QString kCancelado = QStringLiteral("Cancelado");
const QString kPagoProveedores = QStringLiteral("Pago Proveedores");

// The ledger's time: hours and minutes, then a point before the seconds (14:05.33).
QString horaCxPg()
{
    // The clock is read once, so that minutes and seconds belong to the same instant even when a
    // minute ends between the two conversions.
    const QTime t = Reloj::ahora().time();
    return t.toString(QStringLiteral("HH:mm")) + QLatin1Char('.') + t.toString(QStringLiteral("ss"));
}

// Gives the agreed payment date in its stored form, or an empty text when the setting is off or
// FechaSql returns a null string. An unreadable date is therefore dropped silently here, whereas
// fechaArgumento refuses it.
QString fechaPagoGuardada(const QString& fechaPago)
{
    if (!FechaPagoCreditoVentas)
        return QStringLiteral("");
    const QString fecha = Utilidades::FechaSql(fechaPago);
    return fecha.isNull() ? QStringLiteral("") : fecha;
}

// Qt tells a null QString from an empty one and binds the null one as SQL NULL. This turns null
// into empty text and leaves other texts as they are.
QString sinNulo(const QString& texto)
{
    return texto.isNull() ? QStringLiteral("") : texto;
}

// A date argument in its stored form; a non-empty text that is not a date is refused.
QString fechaArgumento(const QString& fecha)
{
    // cerrarCuenta calls this only for a non-empty text, because there an empty date means "no
    // limit". Refusing a wrong date keeps it from reaching the comparison with Fecha.
    const QString sql = Utilidades::FechaSql(fecha);
    if (sql.isEmpty())
        throw DatabaseError(0, QStringLiteral("La fecha \"%1\" no es válida").arg(fecha));
    return sql;
}

} // namespace

// ---------------------------------------------------------------- postings

bool DAO_CxPg::RegistrarCredito(int idTercero, const QString& supervisor, double valor,
                                const QString& concepto, const QString& tipo, const QString& documento,
                                qint64 codigo, const QString& fechaPago)
{
    return registrar(true, idTercero, supervisor, valor, concepto, tipo, documento, codigo, fechaPago);
}

bool DAO_CxPg::RegistrarDebito(int idTercero, const QString& supervisor, double valor,
                               const QString& concepto, const QString& tipo, const QString& documento,
                               qint64 codigo, const QString& fechaPago)
{
    return registrar(false, idTercero, supervisor, valor, concepto, tipo, documento, codigo, fechaPago);
}

// Takes the turn for this account, sums its movements and posts a debit when they cover the
// amount. With deposits of -100000 and earlier spending of 30000 the sum is -70000, so 70000 is
// available: spending 70000 passes and 80000 returns false.
bool DAO_CxPg::ConsumirPrePago(const QString& cuentaPrePago, double valor, const QString& factura)
{
    constexpr int kTerceroPrePago = 2;
    Transaccion tr(*ConexionBD);
    // The turn must be taken before the balance is read. Otherwise two stations could read the
    // same balance and both spend it.
    BloqueoFilas::tomarTurno(*ConexionBD, QStringLiteral("prepago ") + cuentaPrePago);
    // The sum has no condition on Estado, so deposits and spending count whether pending or
    // settled.
    Recordset rs = ConexionBD->Query(
        QStringLiteral("SELECT SUM(Valor) AS SALDO FROM CXPG WHERE Concepto = ? AND IdEmpleado = ?"),
        {cuentaPrePago, kTerceroPrePago});
    // Money available is stored negative.
    const double disponible = rs.Eof() ? 0.0 : -rs.numero(QStringLiteral("SALDO"));
    const double monto = std::abs(valor);
    // The second test lets an amount equal to the balance through when floating-point arithmetic
    // leaves a tiny difference between them.
    if (disponible < monto && !Dinero::iguales(disponible, monto))
        return false;
    // Kind "ND" is neither "Efectivo" nor "Tarjeta", so registrar adds no till row for this
    // spending.
    if (!registrar(false, kTerceroPrePago, UsuarioActual.nombre(), monto, cuentaPrePago, QStringLiteral("ND"),
                   factura, 0, QString()))
        return false;
    tr.commit();
    return true;
}

// Common path of both postings: stores the ledger row, and for cash or card a till row of opposite
// sign. A credit of 50000 in "Efectivo" gives -50000 in CXPG and +50000 in COMANCYG; a debit gives
// +50000 and -50000.
bool DAO_CxPg::registrar(bool credito, int idTercero, const QString& supervisor, double valor,
                         const QString& concepto, const QString& tipo, const QString& documento,
                         qint64 codigo, const QString& fechaPago)
{
    // The party's name and document are copied into the new row, which keeps them as they were at
    // posting time.
    const DatosTercero tercero = DAO_Terceros().getTercero(idTercero);
    // The caller's sign is dropped here, so that `credito` alone decides the sign stored in each
    // table.
    const double monto = AccesoFilas::centavos(std::abs(valor));
    const QString lado = credito ? QStringLiteral("Cuenta Por Pagar") : QStringLiteral("Cuenta Por Cobrar");

    Transaccion tr(*ConexionBD);
    // Tercero holds different things in the two tables: here the party's document, or "0" without
    // one, and in COMANCYG the party's idTercero as text. In CXPG the idTercero goes into
    // IdEmpleado.
    const QVariant id = AccesoFilas::insertar(
        QStringLiteral("CXPG"),
        {{QStringLiteral("IdEmpleado"), idTercero},
         {QStringLiteral("NombreProducto"), lado},
         {QStringLiteral("Nombre"), sinNulo(tercero.nombre)},
         {QStringLiteral("Cantidad"), 1},
         {QStringLiteral("Valor"), credito ? -monto : monto},
         {QStringLiteral("Fecha"), FechaSistema},
         {QStringLiteral("Hora"), horaCxPg()},
         {QStringLiteral("Estado"), kPendiente},
         {QStringLiteral("Concepto"), concepto},
         {QStringLiteral("Ok"), QStringLiteral("0")},
         {QStringLiteral("IdProducto"), tipo},
         {QStringLiteral("Supervisor"), credito ? UsuarioActual.nombre() : supervisor},
         {QStringLiteral("IdFactura"), documento.isEmpty() ? QStringLiteral("0") : documento},
         {QStringLiteral("Codigo"), codigo},
         {QStringLiteral("Tercero"),
          tercero.IdDocumento.isEmpty() ? QStringLiteral("0") : tercero.IdDocumento},
         {QStringLiteral("FechaPago"), fechaPagoGuardada(fechaPago)},
         {QStringLiteral("Especie"), QStringLiteral("")}},
        QStringLiteral("IdComanda"));
    // Queued by the key the insert has just returned, so it has to follow the insert.
    AccesoFilas::encolar(QStringLiteral("CXPG"), QStringLiteral("IdComanda"), id, kTablaCxPg,
                         QStringLiteral("A"));

    // The match is exact, letter case included. Other kinds, such as "ND", "NC" or "Consignacion",
    // change the account without touching COMANCYG.
    if (tipo == QLatin1String("Efectivo") || tipo == QLatin1String("Tarjeta")) {
        // The till moves the other way: a payable paid in cash is money in, a receivable money out.
        const QVariant caja = AccesoFilas::insertar(
            QStringLiteral("COMANCYG"),
            {{QStringLiteral("NombreProducto"), lado},
             {QStringLiteral("Cantidad"), 1},
             {QStringLiteral("Valor"), credito ? monto : -monto},
             {QStringLiteral("Fecha"), FechaSistema},
             {QStringLiteral("Hora"), Utilidades::Ahora()},
             {QStringLiteral("Mesero"), tercero.nombre + QLatin1Char(' ') + QString::number(idTercero)},
             {QStringLiteral("Tercero"), QString::number(idTercero)},
             {QStringLiteral("Especie"), tipo},
             {QStringLiteral("Estado"), kCancelado},
             {QStringLiteral("ok"), sinNulo(documento)},
             {QStringLiteral("Concepto"), kPagoProveedores},
             {QStringLiteral("usuario"), UsuarioActual.nombre()},
             {QStringLiteral("Detalle"), concepto},
             {QStringLiteral("IdFactura"), sinNulo(documento)}},
            QStringLiteral("IdComanda"));
        AccesoFilas::encolar(QStringLiteral("COMANCYG"), QStringLiteral("IdComanda"), caja, kTablaCaja,
                             QStringLiteral("A"));
    }
    tr.commit();
    return true;
}

// ---------------------------------------------------------------- settlement

int DAO_CxPg::registrarPago(double valor, qint64 idTercero, const QString& mesero, const QString& especie,
                            const QVariant& idFactura)
{
    // Opens no transaction of its own: its callers run it inside theirs, so that the outflow row
    // and the settled ledger rows are stored together. The sign of `valor` is kept, so a settled
    // payable of -50000 is written as -50000, money out.
    AccesoFilas::Campos campos{{QStringLiteral("IdMesa"), QStringLiteral("88")},
                               {QStringLiteral("NombreProducto"), kPagoProveedores},
                               {QStringLiteral("Cantidad"), 1},
                               {QStringLiteral("Valor"), AccesoFilas::centavos(valor)},
                               {QStringLiteral("Fecha"), FechaSistema},
                               {QStringLiteral("Hora"), Utilidades::Ahora()},
                               {QStringLiteral("Mesero"), mesero},
                               {QStringLiteral("Tercero"), QString::number(idTercero)},
                               {QStringLiteral("Especie"), especie},
                               {QStringLiteral("Estado"), kCancelado},
                               {QStringLiteral("Concepto"), kPagoProveedores}};
    // An invalid QVariant leaves the IdFactura column out of the insert. An empty text is still a
    // valid QVariant and is written.
    if (idFactura.isValid())
        campos.append({QStringLiteral("IdFactura"), idFactura});
    const int id =
        AccesoFilas::insertar(QStringLiteral("COMANCYG"), campos, QStringLiteral("IdComanda")).toInt();
    AccesoFilas::encolar(QStringLiteral("COMANCYG"), QStringLiteral("IdComanda"), id, kTablaCaja,
                         QStringLiteral("A"));
    return id;
}

// Settles row by row and adds up the signed amounts, so payables and receivables offset each
// other. Pending rows of -50000 and +20000 give one outflow row of -30000.
bool DAO_CxPg::cerrarCuenta(int idTercero, const QString& especie, const QString& fecha)
{
    const DatosTercero tercero = DAO_Terceros().getTercero(idTercero);
    QString sql =
        QStringLiteral("SELECT IdComanda, Valor FROM CXPG WHERE IdEmpleado = ? AND Estado = 'Pendiente' ");
    QVariantList valores{idTercero};
    // The placeholder and its value are added together, since values are bound by position.
    if (!fecha.isEmpty()) {
        sql += QStringLiteral("AND Fecha <= ? ");
        valores << fechaArgumento(fecha);
    }
    sql += QStringLiteral("ORDER BY Fecha, IdComanda");

    Transaccion tr(*ConexionBD);
    Recordset filas = ConexionBD->Query(sql, valores);
    double total = 0.0;
    int cerradas = 0;
    for (; !filas.Eof(); filas.MoveNext()) {
        const int id = filas.Fields(QStringLiteral("IdComanda")).toInt();
        // The state is tested again on the update, so a row another station has just settled is
        // neither settled twice nor counted in this payment.
        if (ConexionBD->comando(
                QStringLiteral("UPDATE CXPG SET Estado = 'Cancelado', Especie = ?, Supervisor = ?, "
                               "FechaPago = ? WHERE IdComanda = ? AND Estado = 'Pendiente'"),
                {especie, UsuarioActual.nombre(), FechaSistema, id}) == 0)
            continue;
        // Added only after the update has changed the row, so the total matches exactly the rows
        // settled here.
        total += filas.numero(QStringLiteral("Valor"));
        ++cerradas;
        AccesoFilas::encolar(QStringLiteral("CXPG"), QStringLiteral("IdComanda"), id, kTablaCxPg,
                             QStringLiteral("A"));
    }
    // Without this test a payment row of 0 would be written when there was nothing to settle. Rows
    // that cancel out to a total of 0 do count as settled and still get their payment row.
    if (cerradas == 0)
        return false;
    // No invoice is passed, because this one payment may cover rows of several documents.
    const int pago =
        registrarPago(total, idTercero, tercero.nombre + QLatin1Char(' ') + QString::number(idTercero),
                      especie, QVariant());
    tr.commit();

    // Printed after the commit, so the voucher refers to a stored payment. Without a print
    // destination the settlement still succeeds.
    if (ImpresionCxPg* impresion = ImpresionCxPg::destino())
        impresion->RegistroCompra(pago, QString());
    return true;
}

bool DAO_CxPg::cerrarCuentaProveedor(const QString& documento, const QString& especie,
                                     const DatosTercero& tercero, const EfectivoEnCaja& enCaja)
{
    // Declared outside the try block because the receipt after it needs both.
    double total = 0.0;
    int cerradas = 0;
    try {
        Transaccion tr(*ConexionBD);
        // The cash is read before any outflow row is written, so it is the till's content before
        // this payment. It stays unset, and the check below is skipped, for other kinds or when no
        // reader was given.
        const std::optional<double> efectivo =
            enCaja && especie == QLatin1String("Efectivo") ? std::optional<double>(enCaja()) : std::nullopt;
        Recordset filas = ConexionBD->Query(
            QStringLiteral(
                "SELECT IdComanda, Valor, Nombre FROM CXPG WHERE Estado = 'Pendiente' AND IdFactura = ? "
                "AND IdEmpleado = ? ORDER BY IdComanda"),
            {documento, tercero.idTercero});
        for (; !filas.Eof(); filas.MoveNext()) {
            const int id = filas.Fields(QStringLiteral("IdComanda")).toInt();
            if (ConexionBD->comando(
                    QStringLiteral(
                        "UPDATE CXPG SET Estado = 'Cancelado', Especie = ?, Supervisor = ?, FechaPago = ?, "
                        "IdFactura = ? WHERE IdComanda = ? AND Estado = 'Pendiente'"),
                    {especie, UsuarioActual.nombre(), FechaSistema, documento, id}) == 0)
                continue;
            const double valor = filas.numero(QStringLiteral("Valor"));
            total += valor;
            ++cerradas;
            AccesoFilas::encolar(QStringLiteral("CXPG"), QStringLiteral("IdComanda"), id, kTablaCxPg,
                                 QStringLiteral("A"));
            // One outflow row per ledger row, carrying the invoice reference, unlike the single
            // total that cerrarCuenta writes.
            registrarPago(valor, tercero.idTercero,
                          filas.texto(QStringLiteral("Nombre")) + QLatin1Char(' ') +
                              QString::number(tercero.idTercero),
                          especie, documento);
        }
        // What leaves the till is what this transaction settled, against the cash it held before.
        if (efectivo && total < 0 && !Dinero::iguales(*efectivo + total, 0) && *efectivo + total < 0)
            throw EfectivoInsuficiente{-total, *efectivo};
        tr.commit();
    } catch (const DatabaseError& e) {
        Errores::mostrar(e.code(), e.text(), QStringLiteral("cerrarCuentaProveedor"),
                         QStringLiteral("Módulo de clase"), QStringLiteral("DAO_CxPg"));
        return false;
    }
    // An invoice with nothing pending gets no receipt, yet the method still returns true.
    if (ImprimirNotificacionesCxPg && cerradas > 0) {
        if (ImpresionCxPg* impresion = ImpresionCxPg::destino()) {
            const QString concepto = QStringLiteral("Pago Factura # ") + documento;
            // A settled payable has a negative total; the receipt shows it without the sign.
            impresion->ReciboCxPgDetalles(tercero.nombre, std::abs(AccesoFilas::centavos(total)), concepto,
                                          especie, concepto);
        }
    }
    return true;
}

void DAO_CxPg::setCerrarRegistro(int idComanda, const QString& especie)
{
    Transaccion tr(*ConexionBD);
    // One statement tests that the row exists and is pending and also settles it, which leaves no
    // gap between test and change for another station. Zero changed rows cover both refusals.
    if (ConexionBD->comando(
            QStringLiteral("UPDATE CXPG SET Estado = 'Cancelado', Especie = ?, Supervisor = ?, "
                           "FechaPago = ? WHERE IdComanda = ? AND Estado = 'Pendiente'"),
            {especie, UsuarioActual.nombre(), FechaSistema, idComanda}) == 0)
        throw DatabaseError(
            0,
            QStringLiteral("El movimiento %1 de la cuenta no existe o ya no está pendiente").arg(idComanda));
    // Read after the update, so that the queued copy carries the new state, kind and payment date.
    Recordset fila = ConexionBD->Query(QStringLiteral("SELECT * FROM CXPG WHERE IdComanda = ?"), {idComanda});
    AccesoFilas::encolarFilas(fila, kTablaCxPg, QStringLiteral("A"));
    registrarPago(
        fila.numero(QStringLiteral("Valor")), fila.Fields(QStringLiteral("IdEmpleado")).toLongLong(),
        fila.texto(QStringLiteral("Nombre")) + QLatin1Char(' ') + fila.texto(QStringLiteral("IdEmpleado")),
        especie, sinNulo(fila.texto(QStringLiteral("IdFactura"))));
    tr.commit();
}

// The answer holds only for the moment of the query. setCerrarRegistro tests the state again
// itself, so a row settled in between is still refused.
bool DAO_CxPg::estaPendiente(int idComanda)
{
    return !ConexionBD
                ->Query(QStringLiteral("SELECT 1 FROM CXPG WHERE IdComanda = ? AND Estado = 'Pendiente'"),
                        {idComanda})
                .Eof();
}

// `condicion` is pasted into the SQL of both statements, so it must be text written in the code,
// with outside values passed through `valores`. The same condition and values serve the select and
// the delete.
void DAO_CxPg::eliminar(const QString& condicion, const QVariantList& valores)
{
    Transaccion tr(*ConexionBD);
    Recordset filas = ConexionBD->Query(
        QStringLiteral("SELECT * FROM CXPG WHERE %1 ORDER BY IdComanda").arg(condicion), valores);
    // The rows have to be read and queued before the delete, while their contents can still be
    // fetched.
    AccesoFilas::encolarFilas(filas, kTablaCxPg, QStringLiteral("E"));
    ConexionBD->comando(QStringLiteral("DELETE FROM CXPG WHERE %1").arg(condicion), valores);
    tr.commit();
}

// Matches the whole concept text: for invoice 123 a row "Consumo Factura N° 123" goes, while
// "Cortesia Factura N° 123" stays. The text must agree with the one used when the sale was posted.
void DAO_CxPg::EliminarVenta(int factura, int idTercero)
{
    eliminar(QStringLiteral("IdFactura = ? AND IdEmpleado = ? AND Concepto = ?"),
             {QString::number(factura), idTercero,
              QStringLiteral("Consumo Factura N° ") + QString::number(factura)});
}

// There is no condition on Estado, so settled purchase rows are removed as well as pending ones.
// ExisteFacturaProveedor tells whether a settled one exists.
void DAO_CxPg::EliminarCompra(const QString& documento, int idTercero)
{
    eliminar(QStringLiteral("IdFactura = ? AND IdEmpleado = ? AND Concepto = 'Compras y Gastos'"),
             {documento, idTercero});
}

bool DAO_CxPg::ExisteFacturaProveedor(const QString& documento, int idTercero)
{
    return !ConexionBD
                ->Query(QStringLiteral("SELECT 1 FROM CXPG WHERE IdFactura = ? AND IdEmpleado = ? "
                                       "AND Estado = 'Cancelado' AND Concepto = 'Compras y Gastos' LIMIT 1"),
                        {documento, idTercero})
                .Eof();
}

namespace
{

// Reads the first row of the query into a record, with Valor as stored, sign included. Without a
// row the record keeps its default values. The query must return the five columns read here.
RegistroCxPg pagoDe(const QString& sql, const QVariantList& valores)
{
    RegistroCxPg r;
    Recordset rs = ConexionBD->Query(sql, valores);
    if (rs.Eof())
        return r;
    r.Especie = rs.texto(QStringLiteral("Especie"));
    r.Valor = rs.numero(QStringLiteral("Valor"));
    r.Fecha = rs.texto(QStringLiteral("Fecha"));
    r.FechaPago = rs.texto(QStringLiteral("FechaPago"));
    r.Nombre = rs.texto(QStringLiteral("Nombre"));
    return r;
}

} // namespace

// If several settled rows match, the one with the lowest IdComanda is taken.
RegistroCxPg DAO_CxPg::getPagoCompra(int idTercero, const QString& documento)
{
    return pagoDe(
        QStringLiteral("SELECT * FROM CXPG WHERE Concepto = 'Compras y Gastos' AND Estado = 'Cancelado' "
                       "AND IdEmpleado = ? AND IdFactura = ? ORDER BY IdComanda LIMIT 1"),
        {idTercero, documento});
}

// The % lets any invoice number follow the concept's fixed beginning; the IdFactura condition
// picks the invoice. The party is not part of the search.
RegistroCxPg DAO_CxPg::getPagoVentaCredito(int factura)
{
    return pagoDe(
        QStringLiteral("SELECT * FROM CXPG WHERE (Concepto LIKE 'Consumo Factura N°%' OR Concepto LIKE "
                       "'Cortesia Factura N°%') AND Estado = 'Cancelado' AND IdFactura = ? "
                       "ORDER BY IdComanda LIMIT 1"),
        {QString::number(factura)});
}
