/*
 * Gathers sales, taxes, service times and payments into line lists and recordsets. RelacionFaturas
 * is the centre: it brings together the total, discount, tax and account class of each invoice,
 * and getClasificacionVentas adds up its sorted rows by class. Both ask regimenComun(), because
 * the BASE and IMPUESTO columns exist only under that regime. The waiter and cashier tables are
 * turned into columns by Crosstab, while getRendimientoEstilistaRs and the export relate each line
 * to the payments of its invoice.
 */
#include "orders/DAO_Comandas.h"
#include "orders/DescuentoFactura.h"
#include "orders/ImpuestoFacturas.h"
#include "orders/PagosCuenta.h"
#include "orders/LecturaLineas.h"

#include "foundation/base/ModuleMsg.h"
#include "foundation/base/Reloj.h"
#include "foundation/base/Utilidades.h"
#include "foundation/db/Crosstab.h"
#include "foundation/db/DatabaseError.h"
#include "foundation/db/clsConnAdmin.h"
#include "settings/LineasPorClase.h"
#include "settings/VariablesGlobales.h"

#include <QHash>
#include <algorithm>

// Read-only questions about the open day that reports, the staff and sales screens, the day close
// and the sales export ask. Callers read recordsets by column name, so every alias is quoted: both
// engines then hand back exactly the name written here.

namespace
{

// Any type other than 0 and 2 counts as a table sale. The texts are also the keys by which
// RelacionFaturas sorts and getClasificacionVentas groups, so each class needs one fixed text.
QString claseVentas(const QString& idMesa)
{
    switch (Utilidades::ClasificarMesa(idMesa).tipo) {
    case 0:
        return QStringLiteral("Ventas Mostrador");
    case 2:
        return QStringLiteral("Ventas Domicilios");
    default:
        return QStringLiteral("Ventas A La Mesa");
    }
}

bool regimenComun()
{
    // The comparison is exact, case included; any other value means invoices are listed without
    // base and tax.
    return Regimen == QLatin1String("Comun");
}

// Seconds are dropped: 13:45:30 gives 13 * 60 + 45 = 825.
int minutoDelDia(const QTime& t)
{
    return t.hour() * 60 + t.minute();
}

} // namespace

// One line for each code and name, so a product sold under two names appears twice. Lines with no
// value are left out, and so are codes that PRODUCTOS does not hold. AgrupaVentasLinea changes
// only the order, putting products of one category together; the rows are the same either way.
QList<LineaComanda> DAO_Comandas::getVentasProductos(const QString&)
{
    // Every sale line of the open day counts, whatever time the caller passes.
    Recordset rs = ConexionBD->Query(
        QStringLiteral("SELECT C.CodigoAB, C.NombreProducto AS nombre, SUM(ABS(C.Cantidad)) AS numero, "
                       "SUM(ABS(C.Valor)) AS precio, COALESCE(P.Categoria, '') AS Categoria "
                       "FROM Comandas C INNER JOIN PRODUCTOS P ON P.CodigoAB = C.CodigoAB "
                       "WHERE C.Concepto = 'Ventas' AND NOT C.Valor = 0 "
                       "GROUP BY C.CodigoAB, C.NombreProducto, COALESCE(P.Categoria, '') ORDER BY ") +
        (AgrupaVentasLinea ? QStringLiteral("COALESCE(P.Categoria, ''), C.NombreProducto")
                           : QStringLiteral("C.NombreProducto")));
    // The list starts with a blank entry, present even when nothing was sold, so readers count
    // real lines from index 1.
    QList<LineaComanda> r{LineaComanda()};
    for (; !rs.Eof(); rs.MoveNext()) {
        LineaComanda l;
        l.CodigoAB = rs.texto(QStringLiteral("CodigoAB")).trimmed().toLongLong();
        l.NombreProducto = rs.texto(QStringLiteral("nombre"));
        l.Cantidad = rs.numero(QStringLiteral("numero"));
        l.Valor = rs.numero(QStringLiteral("precio"));
        l.Grupo = rs.texto(QStringLiteral("Categoria"));
        r.append(l);
    }
    return r;
}

QList<LineaComanda> DAO_Comandas::getLineasFactura(qint64 idFactura)
{
    // There is no condition on Concepto, so payment rows saved under the invoice number come along
    // with the sale lines. IdComanda keeps them in the order of their ids.
    Recordset rs = ConexionBD->Query(QStringLiteral("SELECT Cantidad, Valor, NombreProducto, idMesa, Especie, Hora "
                                                    "FROM Comandas WHERE idFactura = ? ORDER BY IdComanda"),
                                     {idFactura});
    return LecturaLineas::lineasFactura(rs);
}

// Takes the row with the highest IdComanda, so the hour is that of the last line saved for this
// invoice on this account.
LineaComanda DAO_Comandas::getMesaHoraFactura(qint64 idFactura, const QString& idMesa)
{
    return LecturaLineas::mesaHora(
        ConexionBD->Query(QStringLiteral("SELECT idMesa, Hora FROM Comandas WHERE idFactura = ? AND "
                                         "idMesa = ? ORDER BY IdComanda DESC LIMIT 1"),
                          {idFactura, idMesa}));
}

Recordset DAO_Comandas::ProductosMeseros(const QString& area)
{
    // The same condition is applied to the inner totals and to the outer rows, with and without
    // the "C." prefix. If the two differed, TOTAL would no longer be the sum of the waiter
    // columns.
    const auto filtro = [&](const QString& t) {
        return QStringLiteral("WHERE %1Concepto = 'Ventas' ").arg(t) +
               (area.isEmpty() ? QString() : QStringLiteral("AND %1Negocio = ? ").arg(t));
    };
    QVariantList p;
    // The area is bound twice because the condition, with its placeholder, appears twice in the
    // SQL.
    if (!area.isEmpty())
        p << area << area;
    // Units as stored (negative on order lines); one column per waiter nick.
    Recordset rs = ConexionBD->Query(
        QStringLiteral("SELECT C.NombreProducto AS \"NOMBREPRODUCTO\", T.TOTAL AS \"TOTAL\", C.nick AS \"NICK\", "
                       "SUM(C.Cantidad) AS \"NUMERO\" FROM Comandas C INNER JOIN (SELECT NombreProducto, "
                       "SUM(Cantidad) AS TOTAL FROM Comandas ") +
            filtro(QString()) + QStringLiteral("GROUP BY NombreProducto) T ON T.NombreProducto = C.NombreProducto ") +
            filtro(QStringLiteral("C.")) +
            QStringLiteral("GROUP BY C.NombreProducto, T.TOTAL, C.nick ORDER BY C.NombreProducto, C.nick"),
        p);
    // TOTAL is the same on all rows of a product, so it can be part of the row key without
    // splitting the product. With -2 units by one waiter and -3 by another, the product gets one
    // row with TOTAL -5 and the columns -2 and -3.
    return Crosstab::pivotar(rs, {QStringLiteral("NOMBREPRODUCTO"), QStringLiteral("TOTAL")}, QStringLiteral("NICK"),
                             QStringLiteral("NUMERO"));
}

Recordset DAO_Comandas::RelacionFaturas(bool agruparPorClase)
{
    // The class comes from the account-id classifier, so that these reports never disagree with
    // the rest of the system on what a counter or delivery account is.
    // Each row's tax is its invoice's as printed (ImpuestoFacturas), its base the rest of its total.
    const QString filtro = QStringLiteral("WHERE NOT idFactura = 0 AND Estado = 'Cancelado' AND Concepto = 'Ventas' ");
    // An invoice spread over two accounts gives two rows here, since the account decides the
    // class.
    Recordset rs = ConexionBD->Query(QStringLiteral("SELECT idFactura, idMesa, SUM(Valor) AS total FROM Comandas ") +
                                     filtro +
                                     QStringLiteral("GROUP BY idFactura, idMesa ORDER BY idFactura, idMesa"));
    const bool comun = regimenComun();
    const QStringList claves{QStringLiteral("idFactura"), QStringLiteral("idMesa")};
    // Grouping by ImpX as well keeps the taxes of an invoice apart by rate until porClave joins
    // them under invoice and account. Outside the common regime the query is not run and the hash
    // stays empty.
    const QHash<QString, double> impuestos =
        comun ? ImpuestoFacturas::porClave(
                    ConexionBD->Query(QStringLiteral("SELECT idFactura, idMesa, SUM(ImpVr) AS iva FROM Comandas ") +
                                      filtro + QStringLiteral("GROUP BY idFactura, idMesa, ImpX")),
                    claves)
              : QHash<QString, double>();
    // What the customer paid for the sale: a discount comes off the list prices the lines hold.
    QHash<QString, double> descuentos = DescuentoFactura::porFactura(QStringLiteral("COMANCYG"));
    QList<QVariantList> filas;
    for (; !rs.Eof(); rs.MoveNext()) {
        const QVariant factura = rs.Fields(QStringLiteral("idFactura"));
        const QString clase = claseVentas(rs.texto(QStringLiteral("idMesa")));
        // take() removes the discount as it is used, so an invoice with two rows is reduced once:
        // 30000 and 20000 with a discount of 5000 become 25000 and 20000. An invoice without a
        // discount gives 0.
        const double total = rs.numero(QStringLiteral("total")) -
                             descuentos.take(QString::number(static_cast<qint64>(rs.numero(QStringLiteral("idFactura")))));
        const double impuesto = impuestos.value(ImpuestoFacturas::clave(rs, claves));
        // The values must follow the order of the column names passed to abrir below. The class
        // stays last in both forms because the sort reads last().
        if (comun)
            filas.append({factura, total, total - impuesto, impuesto, clase});
        else
            filas.append({factura, std::abs(rs.numero(QStringLiteral("total"))), clase});
    }
    // A stable sort keeps the invoices of a class in number order. getClasificacionVentas needs
    // the rows of a class next to each other.
    if (agruparPorClase)
        std::stable_sort(filas.begin(), filas.end(),
                         [](const QVariantList& a, const QVariantList& b) { return a.last().toString() < b.last().toString(); });
    Recordset r;
    r.abrir(comun ? QStringList{"IDFACTURA", "TOTAL", "BASE", "IMPUESTO", "MESA"}
                  : QStringList{"IDFACTURA", "TOTAL", "MESA"});
    for (const QVariantList& f : filas)
        r.agregarFila(f);
    // Back to the first row, since callers read forward from the current one until Eof.
    r.MoveFirst();
    return r;
}

// The credit entries of the business date that carry an invoice number; an empty or null IdFactura
// fails the length test. An entry whose IdEmpleado has no match in TERCEROS drops out through the
// inner join.
Recordset DAO_Comandas::ListaFacturasCredito()
{
    return ConexionBD->Query(
        QStringLiteral("SELECT C.IdFactura AS \"IDFACTURA\", C.IdEmpleado AS \"IDEMPLEADO\", T.nombre AS \"NOMBRE\", "
                       "T.empleado AS \"EMPLEADO\" FROM CXPG C INNER JOIN TERCEROS T ON T.idTercero = C.IdEmpleado "
                       "WHERE LENGTH(C.IdFactura) > 0 AND C.Fecha = ?"),
        {Utilidades::FechaSql(FechaSistema)});
}

// Gives one row for each discount entry and does not add them up, so an invoice with two discounts
// appears twice.
Recordset DAO_Comandas::RelacionFaturasDescuentos()
{
    return ConexionBD->Query(QStringLiteral("SELECT IdFactura AS \"IDFACTURA\", Valor AS \"DESCUENTO\" FROM COMANCYG "
                                            "WHERE NombreProducto = 'Descuentos en Ventas'"));
}

QList<RegistroRVent> DAO_Comandas::getClasificacionVentas()
{
    // The rows have to come sorted by class, because the loop below closes a group as soon as the
    // class changes.
    Recordset rs = RelacionFaturas(true);
    if (rs.Eof())
        return {RegistroRVent()};
    const bool comun = regimenComun();
    const QDate fecha = Utilidades::LeerFecha(FechaSistema);
    QList<RegistroRVent> r;
    RegistroRVent actual;
    // The count is still 0 before the first row, so the blank starting record is never added.
    auto cerrar = [&] {
        if (actual.Cantidad > 0)
            r.append(actual);
    };
    for (; !rs.Eof(); rs.MoveNext()) {
        const QString clase = rs.texto(QStringLiteral("MESA"));
        if (actual.Cantidad == 0 || clase != actual.NombreProducto) {
            cerrar();
            actual = RegistroRVent();
            actual.Concepto = QStringLiteral("Clasificacion Ventas");
            actual.NombreProducto = clase;
            actual.Fecha = fecha;
        }
        // Counts rows of RelacionFaturas, so an invoice spread over two accounts adds 2.
        actual.Cantidad += 1;
        actual.Valor += rs.numero(QStringLiteral("TOTAL"));
        // Without the common regime there is no BASE column, and the subtotal equals the total.
        actual.SubTotal += rs.numero(comun ? QStringLiteral("BASE") : QStringLiteral("TOTAL"));
    }
    // No change of class follows the last group, so it has to be closed here.
    cerrar();
    return r;
}

// The tax of a rate is the sum of the invoices' taxes of that rate, each rounded as its invoice
// prints it: the day's tax is then the invoices' own to the peso, wherever it is shown (the cash
// reconciliation, the close and its history). The base is the lines' sum.
QList<ImpuestoCuenta> DAO_Comandas::getImpuestosVentas()
{
    // Grouped by rate and invoice so that each invoice's tax can be rounded on its own. Lines
    // without a base, or with a tax name of one character or less, are left out.
    Recordset rs = ConexionBD->Query(
        QStringLiteral("SELECT ImpX AS impuesto, idFactura AS factura, SUM(BImp) AS base, SUM(ImpVr) AS iva, "
                       "COUNT(*) AS cantidad FROM Comandas WHERE Concepto = 'Ventas' AND Estado = 'Cancelado' "
                       "AND LENGTH(ImpX) > 1 AND BImp IS NOT NULL GROUP BY ImpX, idFactura "
                       "ORDER BY ImpX, idFactura"));
    QList<ImpuestoCuenta> r;
    for (; !rs.Eof(); rs.MoveNext()) {
        const QString impuesto = rs.texto(QStringLiteral("impuesto"));
        // Comparing with the last entry is enough because the rows come ordered by ImpX.
        if (r.isEmpty() || r.last().Impuesto != impuesto) {
            r.append(ImpuestoCuenta());
            r.last().Impuesto = impuesto;
        }
        ImpuestoCuenta& i = r.last();
        i.Base += rs.numero(QStringLiteral("base"));
        // Rounding comes before adding: two invoices with 1000.4 of tax give 1000 + 1000 = 2000,
        // where rounding their sum would give 2001.
        i.Valor += ImpuestoFacturas::deTasa(rs.numero(QStringLiteral("iva")));
        // The count is of sale lines, not of invoices.
        i.Cantidad += static_cast<int>(rs.numero(QStringLiteral("cantidad")));
    }
    // A day without taxed sales gives one blank entry, so the list is never empty.
    if (r.isEmpty())
        r.append(ImpuestoCuenta());
    return r;
}

// Each line also under the kinds of money its invoice was paid in (LineasPorClase).
Recordset DAO_Comandas::getRendimientoEstilistaRs(const QString& desde, const QString& hasta)
{
    const QString inicio = Utilidades::FechaSql(desde);
    const QString fin = Utilidades::FechaSql(hasta);
    const QString hoy = Utilidades::FechaSql(FechaSistema);
    // The three SELECTs of the union share this piece, which keeps their columns in the same order
    // and number. The arguments are the invoice, the amount and the kind of money.
    const QString columnas = QStringLiteral(
        "AS \"CNT\", CAST(%1 AS TEXT) AS \"IDFACTURA\", %2 AS \"VALOR\", %3 AS \"ESPECIE\", ");
    // Days already in CONGEN have no side dish cost to show, so DESCUENTO is 0 there.
    QString sql = QStringLiteral("SELECT C.IDCOMANDA AS \"IDCOMANDA\", Mesero AS \"MESERO\", C.NombreProducto AS "
                                 "\"NOMBREPRODUCTO\", Cantidad ") +
                  columnas.arg(QStringLiteral("C.idFactura"), QStringLiteral("(CDBL(BImp) + ImpVr)"),
                               QStringLiteral("C.Especie")) +
                  QStringLiteral("Fecha AS \"fecha\", 0 AS \"DESCUENTO\" FROM CONGEN C "
                                 "WHERE Concepto = 'Ventas' AND Fecha >= ? AND Fecha <= ?");
    QVariantList p{inicio, fin};
    LineasPorClase::Pagos pagos = LineasPorClase::pagos(QStringLiteral("CONGEN"), inicio, fin);
    // The lines of the open day are in Comandas and are added when the range starts or ends today.
    // The test for an empty hoy comes first because it would equal an empty start or end date. A
    // line with side dishes costing 500 and 300 gives one row with DESCUENTO 800; NOT EXISTS keeps
    // that line out of the last SELECT, so it is not listed twice.
    if (!hoy.isEmpty() && (hoy == inicio || hoy == fin)) {
        // The open day: lines with side dishes carry the cost of their side dishes as DESCUENTO.
        sql += QStringLiteral(" UNION SELECT A.IDCOMANDA, C.Mesero, C.NombreProducto, C.Cantidad ") +
               columnas.arg(QStringLiteral("C.idFactura"), QStringLiteral("(C.BImp + C.ImpVr)"),
                            QStringLiteral("C.Especie")) +
               QStringLiteral("CAST(? AS TEXT), SUM(A.COSTO) FROM Comandas C INNER JOIN Acompanamientos A "
                              "ON A.IDCOMANDA = C.IdComanda GROUP BY A.IDCOMANDA, C.Mesero, C.NombreProducto, "
                              "C.Cantidad, C.idFactura, C.BImp, C.ImpVr, C.Especie"
                              " UNION SELECT C.IdComanda, C.Mesero, C.NombreProducto, C.Cantidad ") +
               columnas.arg(QStringLiteral("C.idFactura"), QStringLiteral("(C.BImp + C.ImpVr)"),
                            QStringLiteral("C.Especie")) +
               QStringLiteral("CAST(? AS TEXT), 0 FROM Comandas C WHERE C.Concepto = 'Ventas' AND NOT EXISTS "
                              "(SELECT 1 FROM Acompanamientos A WHERE A.IDCOMANDA = C.IdComanda)");
        // Each of the two SELECTs for the open day has one date placeholder; they come after the
        // start and end dates in the text, and so in the list.
        p << hoy << hoy;
        // The payments of the open day join those of CONGEN, so that today's lines can be matched
        // with theirs as well.
        pagos.insert(LineasPorClase::pagos(QStringLiteral("Comandas")));
    }
    // Each line under the kinds of money its invoice was paid in.
    return LineasPorClase::repartir(ConexionBD->Query(QStringLiteral("SELECT * FROM (") + sql +
                                                          QStringLiteral(") R ORDER BY \"MESERO\", \"fecha\", "
                                                                         "\"IDCOMANDA\""),
                                                      p),
                                    pagos);
}

// The minutes are worked out in an inner SELECT so that the outer one can filter on t; lines
// without a positive time count neither in the average nor in DATOS. The cast prevents
// whole-number division: 7 minutes over 2 lines give 3.5, not 3.
Recordset DAO_Comandas::getTiemposServicioRs()
{
    return ConexionBD->Query(QStringLiteral(
        "SELECT NombreProducto AS \"NOMBREPRODUCTO\", MAX(t) AS \"'TIEMPO MAXIMO'\", "
        "MIN(t) AS \"'TIEMPO MINIMO'\", CAST(SUM(t) AS DOUBLE PRECISION) / COUNT(*) AS \"PROMEDIO\", "
        "COUNT(*) AS \"DATOS\" FROM (SELECT NombreProducto, ") +
        kMinutosServicio + QStringLiteral(" AS t FROM Comandas WHERE Concepto = 'Ventas') lineas "
                                          "WHERE t > 0 GROUP BY NombreProducto"));
}

Recordset DAO_Comandas::getTiemposMesaRs()
{
    // One open account: llegada is the hour of its first row, ultimo that of its latest, and
    // consumo and personas are sums over its rows.
    struct Cuenta {
        QString mesa;
        double consumo = 0.0;
        QString llegada;
        QString ultimo;
        double personas = 0.0;
    };
    // The order by IdComanda is what makes the first row seen the arrival and the last one the
    // latest order.
    Recordset rs = ConexionBD->Query(
        QStringLiteral("SELECT IdComanda, IdMesa, Valor, Hora, Detalle2 FROM PENDIENTES ORDER BY IdComanda"));
    QList<Cuenta> cuentas;
    // Holds positions in cuentas, which stay right while the list grows; the list itself keeps the
    // accounts in order of their first row.
    QHash<QString, int> indice;
    for (; !rs.Eof(); rs.MoveNext()) {
        const QString mesa = rs.texto(QStringLiteral("IdMesa"));
        auto it = indice.find(mesa);
        if (it == indice.end()) {
            Cuenta c;
            c.mesa = mesa;
            c.llegada = rs.texto(QStringLiteral("Hora"));
            cuentas.append(c);
            it = indice.insert(mesa, static_cast<int>(cuentas.size()) - 1);
        }
        Cuenta& c = cuentas[*it];
        c.consumo += rs.numero(QStringLiteral("Valor"));
        c.ultimo = rs.texto(QStringLiteral("Hora"));
        bool numerico = false;
        const double personas = rs.texto(QStringLiteral("Detalle2")).trimmed().toDouble(&numerico);
        if (numerico)
            c.personas += personas;
    }
    // Minutes counted on the clock of the day; a reference time later than now means the account
    // started before midnight, so the day's 1440 minutes are added (and 1 otherwise, so that before
    // midnight both counts are one more than the difference of clock minutes).
    const QTime ahora = Reloj::ahora().time();
    const QString ahoraTexto = ahora.toString(QStringLiteral("HH:mm:ss"));
    // At 14:30 a reference of 13:10:00 gives 1 + 870 = 871, and 871 - 790 = 81 minutes. At 00:20 a
    // reference of 23:50:00 gives 1440 + 20 = 1460, and 1460 - 1430 = 30. The texts compare
    // correctly as HH:mm:ss because every part has two digits.
    const auto momento = [&](const QString& referencia) {
        return (ahoraTexto < referencia ? 24 * 60 : 1) + minutoDelDia(ahora);
    };
    // An hour that cannot be read counts as minute 0, so the time shown is then the whole of
    // momento().
    const auto minutoDe = [](const QString& hora) {
        const QTime t = QTime::fromString(hora.trimmed(), QStringLiteral("HH:mm:ss"));
        return t.isValid() ? minutoDelDia(t) : 0;
    };
    Recordset r;
    r.abrir({"IdMesa", "CONSUMO", "ULTIMO", "LLEGADA", "personas", "MOMENTO", "MOMENTO2", "PERMANENCIA", "PEDIDO"});
    for (const Cuenta& c : cuentas) {
        // m counts from the latest order and feeds MOMENTO and PEDIDO; m2 counts from the arrival
        // and feeds MOMENTO2 and PERMANENCIA.
        const int m = momento(c.ultimo);
        const int m2 = momento(c.llegada);
        r.agregarFila({c.mesa, c.consumo, c.ultimo, c.llegada, c.personas, m, m2, m2 - minutoDe(c.llegada),
                       m - minutoDe(c.ultimo)});
    }
    r.MoveFirst();
    return r;
}

// Payments are matched to the XX0100 entries through ok. A payment whose ok has no entry under
// "Medios de Pago" is left out, and the order keeps payments with the same Detalle together.
Recordset DAO_Comandas::getListaMediosPagoRs()
{
    return ConexionBD->Query(QStringLiteral("SELECT * FROM Comandas C INNER JOIN XX0100 X ON C.ok = X.VR "
                                            "WHERE C.Concepto = 'Caja Recibido' AND X.NOMBRE LIKE 'Medios de Pago%' "
                                            "ORDER BY C.Detalle, C.idFactura"));
}

Recordset DAO_Comandas::getVentaCajeroRs()
{
    Recordset rs = ConexionBD->Query(
        QStringLiteral("SELECT NombreProducto AS \"nombreProducto\", Mesero AS \"mesero\", Detalle AS \"detalle\", "
                       "SUM(ABS(Valor)) AS \"valor\" FROM Comandas WHERE Concepto = 'Caja Recibido' AND Valor <> 0 "
                       "GROUP BY Mesero, NombreProducto, Detalle ORDER BY Mesero, NombreProducto, Detalle"));
    // One row for each kind of receipt and Mesero, with a column for each Detalle. The amounts
    // were made positive in the query, since receipts are stored negative.
    return Crosstab::pivotar(rs, {QStringLiteral("nombreProducto"), QStringLiteral("mesero")},
                             QStringLiteral("detalle"), QStringLiteral("valor"));
}

Recordset DAO_Comandas::getVentasParaExportacionRs()
{
    try {
        const QString hoy = Utilidades::FechaSql(FechaSistema);
        // Third parties and sellers are looked up by subqueries, so a line without a match keeps
        // its place with a null name instead of dropping out as in an inner join. MAX makes a
        // subquery return one value when several rows match, as with an invoice paid in two parts.
        // Tercero and Usuario are compared as text, hence the casts of idTercero.
        Recordset rs = ConexionBD->Query(
            QStringLiteral(
                "SELECT C.idFactura AS \"IdFactura\", C.NombreProducto AS \"NombreProducto\", "
                "C.Cantidad AS \"Cantidad\", (C.BImp + C.ImpVr) AS \"Valor\", C.Concepto AS \"Concepto\", "
                "(SELECT MAX(R.Detalle) FROM Comandas R WHERE R.idFactura = C.idFactura AND "
                "R.Concepto = 'Caja Recibido') AS \"Medio Pago\", "
                "(SELECT T.nombre FROM TERCEROS T WHERE CAST(T.idTercero AS TEXT) = C.Tercero) AS \"Nombre Entidad\", "
                "(SELECT T.IdDocumento FROM TERCEROS T WHERE CAST(T.idTercero AS TEXT) = C.Tercero) "
                "AS \"Documento Entidad\", "
                "(SELECT T.nombre FROM TERCEROS T WHERE CAST(T.idTercero AS TEXT) = C.Usuario) AS \"Nombre Paciente\", "
                "(SELECT T.IdDocumento FROM TERCEROS T WHERE CAST(T.idTercero AS TEXT) = C.Usuario) "
                "AS \"Documento Paciente\", C.Mesero AS \"Nombre Vendedor\", "
                "(SELECT MAX(W.Documento) FROM PW W WHERE W.nombre = C.Mesero) AS \"Documento Vendedor\", "
                "C.Fecha AS \"Fecha\" FROM Comandas C "
                "WHERE (C.Concepto = 'Ventas' OR C.Concepto = 'Remision') AND C.Fecha = ? "
                "ORDER BY C.idFactura, C.NombreProducto"),
            {hoy});
        // "Medio Pago" holds a single Detalle for each invoice up to here. The payment shares of
        // the day are then applied to rs itself, which is the recordset returned.
        PagosCuenta::repartirPorMedio(rs, PagosCuenta::partesPago(QStringLiteral("Comandas"), hoy, hoy));
        return rs;
    } catch (const DatabaseError& e) {
        // A database error ends in a warning and a blank Recordset, so callers get no exception
        // for it.
        ModuleMsg::MensajeAdvertencia(QStringLiteral("Error %1 (%2) in procedure getVentasParaExportacionRs of "
                                                     "Módulo de clase Dao_Comandas")
                                          .arg(e.code())
                                          .arg(e.text()));
        return Recordset();
    }
}
