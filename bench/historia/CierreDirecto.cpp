/*
 * Closes one day with its own SQL statements and returns the cash balance at the end of it. cerrar
 * runs the sections in a fixed order; each one groups the day's rows in Comandas or COMANCYG and
 * passes the results to registrar, which writes a numbered summary line and, where an account is
 * given, a ledger entry through asiento. The line counter m_item is shared by the sections, so
 * their order decides the numbering. The sections have to run before InicializarTabla is called on
 * the two tables, and the balance then goes into the control row dated the next day.
 */
#include "CierreDirecto.h"

#include "accounting/NumeroComprobante.h"
#include "cash_counts/DAO_Rvent.h"
#include "closing/LineasCierre.h"
#include "foundation/db/Recordset.h"
#include "foundation/db/clsConnAdmin.h"
#include "history/Dao_ConGen.h"
#include "inventory/DAO_MovInv.h"
#include "orders/DAO_Comandas.h"
#include "purchases/DAO_ComanCyG.h"

#include <cmath>

namespace
{

// The prefix 11 is used as a test elsewhere in this class: it marks cash and bank accounts, as
// opposed to the supplier account.
const QString kCaja = QStringLiteral("110505001");
const QString kBancos = QStringLiteral("111005001");
const QString kProveedores = QStringLiteral("220101001");

// Only the exact text "Efectivo" means cash, and a kind starting with "Cr" is owed to suppliers.
// Any other text, an empty one included, goes to the bank account.
QString cuentaDeEspecie(const QString& especie)
{
    if (especie == QLatin1String("Efectivo"))
        return kCaja;
    if (especie.startsWith(QStringLiteral("Cr")))
        return kProveedores;
    return kBancos;
}

} // namespace

CierreDirecto::CierreDirecto(clsConnAdmin& conexion, const QDate& dia, const QString& cajero)
    : m_conexion(conexion), m_dia(dia), m_fecha(dia.toString(Qt::ISODate)), m_cajero(cajero)
{
}

// Expects the day's rows still in Comandas and COMANCYG, and the balance with which the day began.
// The statements are not wrapped in a transaction here.
double CierreDirecto::cerrar(double saldoInicial)
{
    // These two lists are fetched at the start but written near the end, after InicializarTabla
    // has been called on the tables, so they must not be fetched later.
    const QList<RegistroRVent> clasificacion = DAO_Comandas().getClasificacionVentas();
    const QList<ImpuestoCuenta> impuestos = DAO_Comandas().getImpuestosVentas();
    DAO_Rvent rvent;
    rvent.setVentasHora();
    rvent.setComprasProveedor();
    Dao_ConGen().setComandasComanCyG();

    ventas();
    recibidos();
    seccionEgresos(QStringLiteral("Compras y Gastos"), QStringLiteral("Compras y Gastos Diario"),
                   QStringLiteral("Compras y Gastos"));
    seccionEgresos(QStringLiteral("Descuentos en Ventas"), QStringLiteral("Descuentos en Ventas Diario"),
                   QStringLiteral("Descuentos en Ventas"));
    pagosYTraslados();
    // Cash comes after the other sections so that its lines are numbered last, and the drawer
    // count needs its result.
    const double saldoFinal = efectivo(saldoInicial);
    conteoCaja(saldoFinal);
    filasFijas();
    rvent.setVentasAreaCategoria();
    rvent.setDescuentosAreaCategoria();
    rvent.setImpuestosAreaCategoria();

    // The queries on the day's sales and purchases in this class have all run by now. A new one
    // belongs above this point.
    DAO_Comandas().InicializarTabla();
    DAO_ComanCyG().InicializarTabla();
    rvent.setCodContable();
    if (m_dia.day() == 1)
        rvent.setCierreMes(m_dia.month() - 1, m_dia.year());
    for (const RegistroRVent& r : clasificacion)
        if (!r.Concepto.isEmpty())
            rvent.setRegistro(r, 47.2);
    LineasCierre::RegistrarImpuestosRecibidos(impuestos);
    DAO_MovInv().setHistoricos();

    // Carries the balance over to the next day: closing 31 January dates the control row 1
    // February. If no row has this product name, the update changes nothing.
    m_conexion.comando(
        QStringLiteral("UPDATE Comandas SET Valor = ?, IdProducto = idFactura, Fecha = ?, Cantidad = 1 "
                       "WHERE NombreProducto = 'Registro de Control'"),
        {saldoFinal, m_dia.addDays(1).toString(Qt::ISODate)});
    m_conexion.comando(
        QStringLiteral("UPDATE COMANCYG SET Fecha = ? WHERE NombreProducto = 'Registro de Control'"),
        {m_dia.addDays(1).toString(Qt::ISODate)});
    return saldoFinal;
}

// Does two independent things. A line with a detail becomes a summary row; a line with an account
// and a value other than zero becomes a ledger entry. Totals that must not be posted are therefore
// passed without an account. The counter moves on even when no summary row is written.
void CierreDirecto::registrar(const Linea& l)
{
    m_item += 1;
    if (!l.detalle.isEmpty()) {
        RegistroRVent r;
        r.Concepto = l.concepto;
        r.NombreProducto = l.detalle;
        r.Cantidad = std::nearbyint(l.cantidad);
        r.Valor = l.valor;
        r.SubTotal = l.subTotal;
        r.Codigo = l.codigo;
        DAO_Rvent().setRegistro(r, m_item);
    }
    // If both accounts are filled in, the credit one wins.
    const QString cuenta = !l.credito.isEmpty() ? l.credito : l.debito;
    if (cuenta.isEmpty() || l.valor == 0)
        return;
    // The side of the entry comes from which account is set, so the sign is dropped: -200000 is
    // posted as 200000.
    const double monto = std::fabs(l.valor);
    // The label heads the entry's name and concept. Two of the replacements end in a space, and
    // the tip test below compares that exact text, so trimming them would stop the second tip
    // entry.
    QString etiqueta = l.concepto;
    if (l.concepto == QLatin1String("Valor recibido ventas"))
        etiqueta = QStringLiteral("Ventas en ");
    else if (l.concepto == QLatin1String("Valor recibido propinas"))
        etiqueta = QStringLiteral("Propinas en ");
    else if (l.concepto == QLatin1String("Compras y Gastos") && !cuenta.startsWith(QStringLiteral("11")))
        etiqueta.clear();
    // A detail equal to the label is not repeated. Label "Ventas en " with detail "Efectivo" gives
    // two spaces between the words, and an empty label leaves a leading space.
    const QString nombre = etiqueta + QLatin1Char(' ') + (l.detalle == etiqueta ? QString() : l.detalle);
    if (!l.credito.isEmpty())
        asiento(l.credito, etiqueta, nombre, l.tercero, 0, monto, l.detalle);
    else
        asiento(l.debito, etiqueta, nombre, l.tercero, monto, 0, l.detalle);
    // A tip received is owed to the staff: the same amount credited to tips payable.
    if (etiqueta == QLatin1String("Propinas en "))
        asiento(QStringLiteral("237095001"), etiqueta, nombre, QString(), 0, monto, l.detalle);
}

// Writes one ledger row. The callers here pass zero on one side and a positive amount on the
// other. It leaves m_item alone, so entries made by calling it directly have no summary line. The
// voucher number depends only on the day, so the day's entries are all given the same call's
// result.
void CierreDirecto::asiento(const QString& codigo, const QString& etiqueta, const QString& nombre,
                            const QString& tercero, double debito, double credito, const QString& detalle)
{
    const QString fechaTexto = m_dia.toString(QStringLiteral("dd/MM/yyyy"));
    m_conexion.comando(
        QStringLiteral("INSERT INTO Konta (NumeroComp, TipoComp, Fecha, Codigo, Nombre, Tercero, "
                       "Debito, Credito, Concepto) VALUES (?, 'Diario', ?, ?, ?, ?, ?, ?, ?)"),
        {NumeroComprobante::diario(m_dia), m_fecha, codigo, nombre, tercero, debito, credito,
         etiqueta + QLatin1Char(' ') + detalle + QStringLiteral("   ") + fechaTexto});
}

void CierreDirecto::ventas()
{
    // v is the amount with tax and s the amount after taking off ImpVr; both end up in the
    // product's summary line.
    Recordset rs = m_conexion.Query(QStringLiteral(
        "SELECT CodigoAB, NombreProducto, SUM(Cantidad) AS c, SUM(Valor) AS v, SUM(Valor - ImpVr) AS s "
        "FROM Comandas WHERE Concepto = 'Ventas' GROUP BY CodigoAB, NombreProducto ORDER BY CodigoAB"));
    double total = 0;
    for (; !rs.Eof(); rs.MoveNext()) {
        registrar({QStringLiteral("Ventas"), rs.texto(QStringLiteral("NombreProducto")),
                   rs.numero(QStringLiteral("c")), rs.numero(QStringLiteral("v")),
                   rs.numero(QStringLiteral("s")), rs.texto(QStringLiteral("CodigoAB")), QString(), QString(),
                   QString()});
        total += rs.numero(QStringLiteral("v"));
    }
    // The product lines above carry no account; the whole day's sales are credited here in one
    // entry. On a day without sales the summary line is still written, but registrar posts nothing
    // for a zero value.
    registrar({QStringLiteral("Venta Diaria"), QStringLiteral("Total Ventas"), 0, total, 0, QString(),
               QString(), QStringLiteral("414015001"), QString()});
}

void CierreDirecto::recibidos()
{
    // NombreProducto becomes the concept, which is how registrar recognises sales and tips. Rows
    // are not grouped by Especie, so MIN picks one kind to choose the debited account: a group is
    // expected to hold a single kind.
    Recordset rs = m_conexion.Query(QStringLiteral(
        "SELECT NombreProducto, Detalle, MIN(Especie) AS e, COUNT(*) AS c, SUM(Valor) AS v FROM Comandas "
        "WHERE Concepto = 'Caja Recibido' GROUP BY NombreProducto, Detalle ORDER BY NombreProducto, "
        "Detalle"));
    for (; !rs.Eof(); rs.MoveNext())
        registrar({rs.texto(QStringLiteral("NombreProducto")), rs.texto(QStringLiteral("Detalle")),
                   rs.numero(QStringLiteral("c")), rs.numero(QStringLiteral("v")), 0, QString(),
                   cuentaDeEspecie(rs.texto(QStringLiteral("e"))), QString(), QString()});
}

// Serves both purchases and discounts. Discounts produce summary lines alone; the ledger entries
// below are limited to purchases.
void CierreDirecto::seccionEgresos(const QString& concepto, const QString& titulo, const QString& leyenda)
{
    Recordset rs = m_conexion.Query(
        QStringLiteral(
            "SELECT NombreProducto, MIN(CodigoAB) AS codigo, MIN(CodigoC) AS cuenta, SUM(Cantidad) AS c, "
            "SUM(Valor) AS v, SUM(Valor - ImpVr) AS s FROM COMANCYG WHERE Concepto = ? "
            "GROUP BY NombreProducto ORDER BY NombreProducto"),
        {concepto});
    double total = 0;
    // Keeps apart what is posted on an expense's own account. With 300 of ingredients and 120 of
    // an expense, the expense account is debited 120 by registrar and the purchases account 420 -
    // 120 = 300, while the payment kinds together credit 420.
    double conCuenta = 0;
    for (; !rs.Eof(); rs.MoveNext()) {
        const double valor = rs.numero(QStringLiteral("v"));
        // An expense is posted on its own account; an ingredient stays in the purchases total.
        const bool propia =
            concepto == QLatin1String("Compras y Gastos") && rs.texto(QStringLiteral("codigo")).isEmpty();
        if (propia)
            conCuenta += valor;
        registrar({concepto, rs.texto(QStringLiteral("NombreProducto")), rs.numero(QStringLiteral("c")),
                   valor, rs.numero(QStringLiteral("s")), rs.texto(QStringLiteral("codigo")),
                   propia ? rs.texto(QStringLiteral("cuenta")) : QString(), QString(), QString()});
        total += valor;
    }
    if (concepto == QLatin1String("Compras y Gastos")) {
        registrar({titulo, leyenda, 0, total, 0, QString(), QString(), QString(), QString()});
        if (total - conCuenta != 0)
            asiento(QStringLiteral("620501001"), QStringLiteral("Compras Hoy"),
                    QStringLiteral("Compras Hoy "), QString(), total - conCuenta, 0, QString());
    } else {
        registrar({titulo, leyenda, 0, total, 0, QString(), QString(), QString(), QString()});
    }
    // The money side of the section: each payment kind credits its account.
    Recordset porEspecie =
        m_conexion.Query(QStringLiteral("SELECT Especie, SUM(Valor) AS v FROM COMANCYG WHERE Concepto = ? "
                                        "GROUP BY Especie ORDER BY Especie"),
                         {concepto});
    for (; !porEspecie.Eof(); porEspecie.MoveNext()) {
        const QString especie = porEspecie.texto(QStringLiteral("Especie"));
        const double v = porEspecie.numero(QStringLiteral("v"));
        if (concepto == QLatin1String("Compras y Gastos") && v != 0) {
            // The label is kept for cash and bank and left empty for suppliers, the same rule that
            // registrar applies to purchases.
            const QString etiqueta =
                cuentaDeEspecie(especie).startsWith(QStringLiteral("11")) ? concepto : QString();
            asiento(cuentaDeEspecie(especie), etiqueta, etiqueta + QLatin1Char(' ') + especie, QString(), 0,
                    std::fabs(v), especie);
        }
    }
}

void CierreDirecto::pagosYTraslados()
{
    for (const QString& concepto :
         {QStringLiteral("Pago Proveedores"), QStringLiteral("Traslado Efectivo")}) {
        const bool pagos = concepto == QLatin1String("Pago Proveedores");
        // A column name cannot be bound as a parameter, so it is put into the text; one arg() call
        // replaces each %1. Payments are grouped by Mesero, transfers by NombreProducto.
        Recordset rs = m_conexion.Query(
            QStringLiteral(
                "SELECT %1 AS detalle, MIN(Tercero) AS t, SUM(Cantidad) AS c, SUM(Valor) AS v FROM COMANCYG "
                "WHERE Concepto = ? GROUP BY %1 ORDER BY %1")
                .arg(pagos ? QStringLiteral("Mesero") : QStringLiteral("NombreProducto")),
            {concepto});
        double total = 0;
        for (; !rs.Eof(); rs.MoveNext()) {
            const double v = rs.numero(QStringLiteral("v"));
            const QString cuenta = pagos ? kProveedores : kCaja;
            // A payment out debits suppliers, one received credits them; a transfer out credits cash.
            const bool debito = pagos ? v < 0 : v > 0;
            // registrar posts the absolute amount: a payment of -200000 becomes a debit of 200000
            // to suppliers, and a transfer of -50000 a credit of 50000 to cash.
            registrar({concepto, rs.texto(QStringLiteral("detalle")), rs.numero(QStringLiteral("c")), v, 0,
                       QString(), debito ? cuenta : QString(), debito ? QString() : cuenta,
                       rs.texto(QStringLiteral("t"))});
            total += v;
        }
        // The total has no account, because its parts were already posted one by one.
        registrar(
            {pagos ? QStringLiteral("Total Pagos Proveedores") : QStringLiteral("Total Traslados Efectivo"),
             pagos ? QStringLiteral("Proveedores") : QStringLiteral("Traslados "), 0, total, 0, QString(),
             QString(), QString(), QString()});
    }
}

// Works out the cash balance from the signs used in the tables. Opening with 500000, receipts
// summing to -1200000, purchases of 150000 and payments out of -100000 give income 1200000,
// outgoings -100000 - 150000 = -250000 and a balance of 1450000.
double CierreDirecto::efectivo(double saldoInicial)
{
    // SUM over no rows is NULL, so the queries use COALESCE to make an empty day count as zero.
    auto suma = [&](const QString& sql) {
        Recordset rs = m_conexion.Query(sql);
        return rs.Eof() ? 0.0 : rs.Fields(0).toDouble();
    };
    const double recibido = -suma(QStringLiteral("SELECT COALESCE(SUM(Valor), 0) FROM Comandas WHERE Especie "
                                                 "= 'Efectivo' AND Concepto = 'Caja Recibido'"));
    const double entradas = suma(QStringLiteral(
        "SELECT COALESCE(SUM(Valor), 0) FROM COMANCYG WHERE Especie = 'Efectivo' AND Valor > 0 "
        "AND (Concepto = 'Pago Proveedores' OR Concepto = 'Traslado Efectivo')"));
    const double compras = suma(QStringLiteral(
        "SELECT COALESCE(SUM(Valor), 0) FROM COMANCYG WHERE Especie = 'Efectivo' AND Valor > 0 "
        "AND Concepto = 'Compras y Gastos'"));
    const double salidas = suma(QStringLiteral(
        "SELECT COALESCE(SUM(Valor), 0) FROM COMANCYG WHERE Especie = 'Efectivo' AND Valor < 0 "
        "AND (Concepto = 'Pago Proveedores' OR Concepto = 'Traslado Efectivo')"));
    const double ingresos = recibido + entradas;
    const double egresos = salidas - compras;
    const double saldoFinal = saldoInicial + ingresos + egresos;
    const QString e = QStringLiteral("Efectivo");
    // The cash lines carry no account and so add nothing to the ledger.
    registrar(
        {e, QStringLiteral("Saldo Inicial"), 0, saldoInicial, 0, QString(), QString(), QString(), QString()});
    registrar(
        {e, QStringLiteral("Ingresos Efectivo"), 0, ingresos, 0, QString(), QString(), QString(), QString()});
    registrar(
        {e, QStringLiteral("Egresos Efectivo"), 0, egresos, 0, QString(), QString(), QString(), QString()});
    registrar(
        {e, QStringLiteral("Pagos Efectivo"), 0, compras, 0, QString(), QString(), QString(), QString()});
    m_conexion.comando(
        QStringLiteral("INSERT INTO Correcciones (NombreProducto, Cantidad, Valor, Fecha, Hora, Estado, "
                       "mesero, responsable, Concepto, especie) VALUES ('Diferencia en Saldos al Cierre', "
                       "1, 0, ?, '23:45:00', 'Comandas', ?, ?, 'Auditoria', 'Efectivo')"),
        {m_fecha, m_cajero, m_cajero});
    registrar(
        {e, QStringLiteral("Nuevo Saldo"), 0, saldoFinal, 0, QString(), QString(), QString(), QString()});
    return saldoFinal;
}

void CierreDirecto::conteoCaja(double saldo)
{
    // The drawer counted by denomination before the close; it always matches the books here.
    const QList<int> billetes = {100000, 50000, 20000, 10000, 5000, 2000, 1000, 500, 100};
    // A negative balance is counted as an empty drawer, which writes no denomination rows.
    double resto = std::max(0.0, saldo);
    auto fila = [&](const QString& concepto, int cantidad, double valor) {
        m_conexion.comando(QStringLiteral("INSERT INTO EntrEfectivo (Concepto, Cantidad, Valor, Fecha, Hora, "
                                          "Responsable, Aprueba) VALUES (?, ?, ?, ?, '23:40:00', ?, '')"),
                           {concepto, cantidad, valor, m_fecha, m_cajero});
    };
    // Takes as many of each denomination as fit, so the list must stay in descending order. A
    // balance of 187650 uses one each of 100000, 50000, 20000, 10000, 5000, 2000, 500 and 100 and
    // leaves 50; the closing rows then show 187600 counted and a difference of -50.
    for (int b : billetes) {
        const int n = static_cast<int>(resto / b);
        if (n > 0)
            fila(QString::number(b), n, static_cast<double>(n) * b);
        resto -= static_cast<double>(n) * b;
    }
    fila(QStringLiteral("Saldo Registrado"), 0, saldo);
    fila(QStringLiteral("Saldo actual"), 0, saldo - resto);
    fila(QStringLiteral("Diferencia"), 0, -resto);
}

void CierreDirecto::filasFijas()
{
    Recordset rs = m_conexion.Query(QStringLiteral("SELECT Detalle2 FROM Comandas WHERE Concepto = 'Ventas' "
                                                   "AND Detalle2 IS NOT NULL AND Detalle2 <> ''"));
    double comensales = 0;
    // Detalle2 is read as text and converted here; text that is not a number converts to 0 and
    // adds nothing.
    for (; !rs.Eof(); rs.MoveNext())
        comensales += rs.Fields(0).toString().toDouble();
    RegistroRVent r;
    r.Concepto = QStringLiteral("Ocupacion");
    r.NombreProducto = QStringLiteral("Comensales Hoy");
    r.Cantidad = std::nearbyint(comensales);
    // Uses a fixed line number instead of m_item, so it does not shift with the number of lines
    // the sections wrote. The row is written even when there were no diners.
    DAO_Rvent().setRegistro(r, 98);
}
