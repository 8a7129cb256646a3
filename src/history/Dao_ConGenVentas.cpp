// Sales of closed days as the roll reports read them: the invoice relation and its discounts, the
// units and value per product of a day, the gross sales of a range.
#include "history/Dao_ConGen.h"
#include "orders/DescuentoFactura.h"

#include "history/RangoHistoria.h"
#include "orders/ImpuestoFacturas.h"
#include "orders/LecturaLineas.h"
#include "parties/DAO_Terceros.h"

#include "foundation/base/Dinero.h"
#include "foundation/base/ModuleMsg.h"
#include "foundation/base/Utilidades.h"
#include "foundation/db/DatabaseError.h"
#include "foundation/db/clsConnAdmin.h"
#include "settings/VariablesGlobales.h"

#include <QMap>
#include <QSet>

#include <algorithm>
#include <cmath>

namespace
{

// The label serves both as the MESA column of the relation and as its sort key when grouping by
// class. Table types other than 0 and 2 count as table sales.
QString claseVentas(const QString& idMesa)
{
    switch (Utilidades::TipoMesa(idMesa)) {
    case 0:
        return QStringLiteral("Ventas Mostrador");
    case 2:
        return QStringLiteral("Ventas Domicilios");
    default:
        return QStringLiteral("Ventas a la Mesa");
    }
}

// The invoice number of a stored text; 0 when it is none.
qint64 numeroFactura(const QVariant& valor)
{
    bool ok = false;
    // The whole trimmed text has to be a number: " 120 " gives 120, while "A12", an empty text or
    // a number too large for 64 bits gives 0.
    const qint64 n = valor.toString().trimmed().toLongLong(&ok);
    return ok ? n : 0;
}

// A report row with its sort keys kept apart from what is shown. The order of valores must match
// the column list handed to armar; clase stays empty where the rows are not grouped.
struct FilaOrdenada {
    qint64 numero = 0;
    QString clase;
    QVariantList valores;
};

// Sorts the rows and turns them into a Recordset the reports can walk. The list is taken by value,
// so the caller's order is untouched. The sort is stable: rows with the same invoice number keep
// the order in which they were added, which the discount relation relies on.
Recordset armar(const QStringList& columnas, QList<FilaOrdenada> filas, bool porClase)
{
    std::stable_sort(filas.begin(), filas.end(), [porClase](const FilaOrdenada& a, const FilaOrdenada& b) {
        // Letter case ignored, so that the classes come in the same order on every engine and as
        // in the open day's relation.
        if (porClase) {
            const int c = a.clase.compare(b.clase, Qt::CaseInsensitive);
            if (c != 0)
                return c < 0;
        }
        // Compared as numbers, since the stored text would put 10 and 100 before 9.
        return a.numero < b.numero;
    });
    Recordset r;
    r.abrir(columnas);
    for (const FilaOrdenada& f : filas)
        r.agregarFila(f.valores);
    // Leaves the cursor on the first row, ready for a caller that loops until Eof.
    r.MoveFirst();
    return r;
}

} // namespace

// One row per invoice and table, so an invoice spread over two tables gives two rows. The regime
// decides which lines count and which columns come out: five with base and tax under the common
// one, three otherwise.
Recordset Dao_ConGen::RelacionFaturas(const QDate& desde, const QDate& hasta, bool agruparPorClase)
{
    const bool comun = Regimen == QLatin1String("Comun");
    // Under the common regime every invoiced line worth something counts; otherwise only settled ones.
    const QString filtro = comun ? QStringLiteral("Valor <> 0") : QStringLiteral("Estado = 'Cancelado'");
    // Shared by the totals and the tax query, so that both cover exactly the same lines; a filter
    // changed in only one of them would make base and tax disagree.
    const QString donde = QStringLiteral(" FROM CONGEN WHERE Concepto = 'Ventas' AND ") + filtro +
                          QStringLiteral(" AND Fecha >= ? AND Fecha <= ? ");
    const QVariantList fechas{RangoHistoria::guardada(desde), RangoHistoria::guardada(hasta)};
    Recordset rs = ConexionBD->Query(QStringLiteral("SELECT idFactura, idMesa, SUM(Valor) AS total") + donde +
                                         QStringLiteral("GROUP BY idFactura, idMesa"),
                                     fechas);
    // Each row's tax is its invoice's as printed, its base the rest of its total.
    const QStringList claves{QStringLiteral("idFactura"), QStringLiteral("idMesa")};
    // The tax query also groups by ImpX, so porClave gets a separate row for each ImpX value of an
    // invoice and table. claves names the columns that identify a row in both queries and has to
    // follow their grouping.
    const QHash<QString, double> impuestos =
        comun ? ImpuestoFacturas::porClave(
                    ConexionBD->Query(QStringLiteral("SELECT idFactura, idMesa, SUM(COALESCE(ImpVr, 0)) AS iva") +
                                          donde + QStringLiteral("GROUP BY idFactura, idMesa, ImpX"),
                                      fechas),
                    claves)
              : QHash<QString, double>();
    // What the customer paid for the sale: a discount comes off the list prices the lines hold.
    QHash<QString, double> descuentos = DescuentoFactura::porFactura(QStringLiteral("CONGEN"), fechas[0], fechas[1]);
    QList<FilaOrdenada> filas;
    for (; !rs.Eof(); rs.MoveNext()) {
        FilaOrdenada f;
        f.numero = numeroFactura(rs.Fields(QStringLiteral("idFactura")));
        // Rows whose invoice text is no number, or is 0, stay out of the relation.
        if (f.numero == 0)
            continue;
        f.clase = claseVentas(rs.texto(QStringLiteral("idMesa")));
        const QVariant id = rs.Fields(QStringLiteral("idFactura"));
        // take removes the discount as it is read, so an invoice with several tables has it
        // deducted once, from whichever of its rows comes first. With rows of 30,000 and 20,000
        // and a discount of 5,000, the first becomes 25,000 and the second stays at 20,000.
        const double total = rs.numero(QStringLiteral("total")) - descuentos.take(QString::number(f.numero));
        // A row without an entry in the hash has tax 0, and its base is then its whole total.
        const double impuesto = impuestos.value(ImpuestoFacturas::clave(rs, claves));
        // These value lists and the column lists given to armar below must change together, in the
        // same order.
        if (comun)
            f.valores = {id, total, total - impuesto, impuesto, f.clase};
        else
            f.valores = {id, std::abs(rs.numero(QStringLiteral("total"))), f.clase};
        filas.append(f);
    }
    return armar(comun ? QStringList{"IDFACTURA", "TOTAL", "BASE", "IMPUESTO", "MESA"}
                       : QStringList{"IDFACTURA", "TOTAL", "MESA"},
                 filas, agruparPorClase);
}

// One row per discount line, not summed: an invoice with two discounts appears twice, in IDCOMANDA
// order. A line without a readable invoice number is kept and sorts as number 0.
Recordset Dao_ConGen::RelacionFaturasDescuentos(const QDate& desde, const QDate& hasta)
{
    Recordset rs = ConexionBD->Query(QStringLiteral("SELECT idFactura, Valor FROM CONGEN "
                                                    "WHERE NombreProducto = 'Descuentos en Ventas' "
                                                    "AND Fecha >= ? AND Fecha <= ? ORDER BY IDCOMANDA"),
                                     {RangoHistoria::guardada(desde), RangoHistoria::guardada(hasta)});
    QList<FilaOrdenada> filas;
    for (; !rs.Eof(); rs.MoveNext()) {
        const QVariant id = rs.Fields(QStringLiteral("idFactura"));
        filas.append({numeroFactura(id), QString(), {id, rs.numero(QStringLiteral("Valor"))}});
    }
    return armar({"IDFACTURA", "DESCUENTO"}, filas, false);
}

// Units and value per product name for one day. ABS is applied to each line before the sum, so
// lines of 5 and -2 give 7. Discounts come as a line of their own under their name, positive
// whatever the stored sign.
QList<LineaComanda> Dao_ConGen::ventasProductoDia(const QDate& dia)
{
    Recordset rs = ConexionBD->Query(
        QStringLiteral("SELECT NombreProducto, SUM(ABS(COALESCE(Cantidad, 0))) AS numero, "
                       "SUM(ABS(COALESCE(Valor, 0))) AS precio FROM CONGEN "
                       "WHERE Fecha = ? AND (Concepto = 'Ventas' OR NombreProducto = 'Descuentos en Ventas') "
                       "GROUP BY NombreProducto ORDER BY NombreProducto"),
        {RangoHistoria::guardada(dia)});
    QList<LineaComanda> lineas;
    for (; !rs.Eof(); rs.MoveNext()) {
        LineaComanda l;
        l.NombreProducto = rs.texto(QStringLiteral("NombreProducto"));
        l.Cantidad = rs.numero(QStringLiteral("numero"));
        l.Valor = rs.numero(QStringLiteral("precio"));
        lineas.append(l);
    }
    return lineas;
}

// Gross sales: only lines of Concepto 'Ventas' are added and no discount is taken off. On a
// database error the user gets a warning and the result is 0, so a caller cannot tell that from a
// range without sales.
double Dao_ConGen::totalVentasFecha(const QDate& desde, const QDate& hasta)
{
    try {
        Recordset rs =
            ConexionBD->Query(QStringLiteral("SELECT SUM(ABS(Valor)) AS total FROM CONGEN "
                                             "WHERE Concepto = 'Ventas' AND Fecha >= ? AND Fecha <= ?"),
                              {RangoHistoria::guardada(desde), RangoHistoria::guardada(hasta)});
        return rs.Eof() ? 0.0 : std::abs(rs.numero(QStringLiteral("total")));
    } catch (const DatabaseError& e) {
        ModuleMsg::MensajeAdvertencia(e.text(), QStringLiteral("Error Total Ventas Fecha Congen"));
        return 0.0;
    }
}

// Variant for dates as text. normalizar works on the caller's own strings, so after the call they
// hold the range that was really used.
Recordset Dao_ConGen::RelacionFaturas(QString& fechaInicial, QString& fechaFinal, bool agruparPorClase)
{
    RangoHistoria::normalizar(fechaInicial, fechaFinal);
    return RelacionFaturas(Utilidades::LeerFecha(fechaInicial), Utilidades::LeerFecha(fechaFinal),
                           agruparPorClase);
}

Recordset Dao_ConGen::RelacionFaturasDescuentos(QString& fechaInicial, QString& fechaFinal)
{
    RangoHistoria::normalizar(fechaInicial, fechaFinal);
    return RelacionFaturasDescuentos(Utilidades::LeerFecha(fechaInicial), Utilidades::LeerFecha(fechaFinal));
}

// The caller's string is left holding the converted date.
QList<LineaComanda> Dao_ConGen::ventasProductoDia(QString& fecha)
{
    fecha = Utilidades::FechaSql(fecha);
    return ventasProductoDia(Utilidades::LeerFecha(fecha));
}

// Summarises the cash received in one pass over the receipts: sales money, how many different
// invoices with the lowest and highest number, and the amount per means of payment. Any day in the
// range counts, both ends included.
Dao_ConGen::ResumenCaja Dao_ConGen::resumenCaja(const QDate& desde, const QDate& hasta)
{
    ResumenCaja r;
    QSet<qint64> facturas;
    QMap<QString, double> medios;
    // The history keeps invoice numbers as text: they are compared as numbers here.
    for (Recordset rs = ConexionBD->Query(
             QStringLiteral("SELECT idFactura, NombreProducto, Detalle, Especie, Valor FROM CONGEN "
                            "WHERE Concepto = 'Caja Recibido' AND Fecha >= ? AND Fecha <= ?"),
             {RangoHistoria::guardada(desde), RangoHistoria::guardada(hasta)});
         !rs.Eof(); rs.MoveNext()) {
        // With the sign turned, a stored -50,000 adds 50,000 and a positive line takes money off
        // again.
        const double recibido = -rs.numero(QStringLiteral("Valor")); // stored negative
        bool numero = false;
        const qint64 factura = rs.texto(QStringLiteral("idFactura")).trimmed().toLongLong(&numero);
        // A set, because an invoice paid in several parts has several receipts and must count
        // once. Receipts without a valid number still add to the money below.
        if (numero && factura > 0)
            facturas.insert(factura);
        // Only receipts for sales go into ventas, whereas medios takes every receipt, tips
        // included; the sum of medios can therefore differ from ventas.
        if (rs.texto(QStringLiteral("NombreProducto")).compare(QLatin1String("Valor recibido ventas"),
                                                              Qt::CaseInsensitive) == 0)
            r.ventas += recibido;
        QString medio = rs.texto(QStringLiteral("Detalle")).trimmed();
        // Especie stands in when Detalle is blank. If both are blank, the amount is gathered under
        // an empty name.
        if (medio.isEmpty())
            medio = rs.texto(QStringLiteral("Especie")).trimmed();
        // A means seen for the first time starts at 0. The map keeps its keys sorted, which gives
        // r.medios its alphabetical order.
        medios[medio] += recibido;
    }
    r.facturas = static_cast<int>(facturas.size());
    // Both searches return the end iterator on an empty set, which must not be dereferenced;
    // without invoices the two fields keep their initial values.
    if (!facturas.isEmpty()) {
        r.primeraFactura = *std::min_element(facturas.begin(), facturas.end());
        r.ultimaFactura = *std::max_element(facturas.begin(), facturas.end());
    }
    // A means whose receipts cancel out, such as 20,000 in and 20,000 back, is not listed.
    for (auto it = medios.cbegin(); it != medios.cend(); ++it)
        if (!Dinero::iguales(it.value(), 0))
            r.medios.append({it.key(), it.value()});
    return r;
}

// Only reads the two texts; unlike the text variants of the relations, it does not rewrite the
// caller's strings.
double Dao_ConGen::totalVentasFecha(const QString& desde, const QString& hasta)
{
    return totalVentasFecha(Utilidades::LeerFecha(desde), Utilidades::LeerFecha(hasta));
}

// One day's relation with a single row per invoice, whatever its tables. Discount lines enter the
// same SUM with their stored sign, so they are not looked up separately as in RelacionFaturas.
// fecha is converted in the caller's string too.
Recordset Dao_ConGen::RelacionFacturas(QString& fecha)
{
    fecha = Utilidades::FechaSql(fecha);
    const QString donde = QStringLiteral(
        " FROM CONGEN WHERE Fecha = ? AND (Concepto = 'Ventas' OR NombreProducto = 'Descuentos en Ventas') ");
    Recordset rs = ConexionBD->Query(
        QStringLiteral("SELECT idFactura, SUM(Valor) AS total") + donde +
            QStringLiteral("GROUP BY idFactura ORDER BY idFactura"),
        {fecha});
    // Each row's tax is its invoice's as printed, its base the rest of its total.
    const QStringList claves{QStringLiteral("idFactura")};
    const QHash<QString, double> impuestos = ImpuestoFacturas::porClave(
        ConexionBD->Query(QStringLiteral("SELECT idFactura, SUM(COALESCE(ImpVr, 0)) AS iva") + donde +
                              QStringLiteral("GROUP BY idFactura, ImpX"),
                          {fecha}),
        claves);
    QList<FilaOrdenada> filas;
    for (; !rs.Eof(); rs.MoveNext()) {
        const QVariant id = rs.Fields(QStringLiteral("idFactura"));
        const double total = rs.numero(QStringLiteral("total"));
        const double impuesto = impuestos.value(ImpuestoFacturas::clave(rs, claves));
        // The tax is taken out of the total rather than added to it: a total of 119,000 with tax
        // of 19,000 has a base of 100,000.
        filas.append({numeroFactura(id), QString(), {id, total - impuesto, impuesto, total}});
    }
    return armar({"IDFACTURA", "BASE", "IMPUESTO", "TOTAL"}, filas, false);
}

// Base and tax of the settled sales, one entry per ImpX value. Lines whose ImpX is null or shorter
// than two characters are left out, and a BImp that is not numeric adds 0 to the base instead of
// making the query fail.
QList<ImpuestoCuenta> Dao_ConGen::getImpuestosVentas(const QString& fechaInicial, const QString& fechaFinal,
                                                     const QString& negocio, const QString& categoria)
{
    const QString desde = Utilidades::FechaSql(fechaInicial);
    const QString finalLeido = Utilidades::FechaSql(fechaFinal);
    // Without a final date the range is the initial day alone.
    const QString hasta = finalLeido.isEmpty() ? desde : finalLeido;
    QString cruce;
    QVariantList p;
    // negocio takes precedence: when both filters are given, categoria is ignored. At most one
    // join is added, and its value is bound ahead of the dates because it comes first in the SQL.
    if (!negocio.isEmpty()) {
        cruce = QStringLiteral(
            "INNER JOIN PRODUCTOS P ON P.NombreProducto = C.NombreProducto AND P.Negocio = ? ");
        p << negocio;
    } else if (!categoria.isEmpty()) {
        cruce = QStringLiteral(
            "INNER JOIN PRODUCTOS P ON P.NombreProducto = C.NombreProducto AND P.Categoria = ? ");
        p << categoria;
    }
    p << desde << hasta;
    Recordset rs = ConexionBD->Query(
        QStringLiteral(
            "SELECT C.ImpX AS impuesto, SUM(CASE WHEN ISNUMERIC(C.BImp) = 1 THEN CLNG(C.BImp) ELSE 0 END) "
            "AS base, SUM(COALESCE(C.ImpVr, 0)) AS iva FROM CONGEN C ") +
            cruce +
            QStringLiteral(
                "WHERE C.Concepto = 'Ventas' AND C.Estado = 'Cancelado' AND C.Fecha >= ? AND C.Fecha <= ? "
                "AND LEN(C.ImpX) > 1 GROUP BY C.ImpX ORDER BY C.ImpX"),
        p);
    QList<ImpuestoCuenta> r;
    for (; !rs.Eof(); rs.MoveNext()) {
        ImpuestoCuenta i;
        i.Impuesto = rs.texto(QStringLiteral("impuesto"));
        i.Base = rs.numero(QStringLiteral("base"));
        i.Valor = rs.numero(QStringLiteral("iva"));
        r.append(i);
    }
    // As with the tips per waiter, an empty result is returned as one blank entry, so the list is
    // not empty.
    if (r.isEmpty())
        r.append(ImpuestoCuenta());
    return r;
}

// The order keeps the lines of each table together, in IDCOMANDA order within it. The number is
// bound as text because the history stores it that way.
QList<LineaComanda> Dao_ConGen::getLineasFactura(qint64 idFactura)
{
    Recordset rs =
        ConexionBD->Query(QStringLiteral("SELECT Cantidad, Valor, NombreProducto, idMesa, Especie, Hora "
                                         "FROM CONGEN WHERE idFactura = ? ORDER BY idMesa, IDCOMANDA"),
                          {QString::number(idFactura)});
    return LecturaLineas::lineasFactura(rs);
}

// Descending order with LIMIT 1 picks the line with the highest IDCOMANDA, so the hour is that of
// the last line of this table on the invoice.
LineaComanda Dao_ConGen::getMesaHoraFactura(qint64 idFactura, const QString& idMesa)
{
    return LecturaLineas::mesaHora(
        ConexionBD->Query(QStringLiteral("SELECT idMesa, Hora FROM CONGEN WHERE idFactura = ? AND idMesa = ? "
                                         "ORDER BY IDCOMANDA DESC LIMIT 1"),
                          {QString::number(idFactura), idMesa}));
}

// Finds the customer of a delivery through Detalle2 of the invoice's sales lines. Lines with that
// field null or empty are already dropped by the query.
DatosTercero Dao_ConGen::getTerceroDomicilio(qint64 idFactura)
{
    Recordset rs =
        ConexionBD->Query(QStringLiteral("SELECT idMesa, Detalle2 FROM CONGEN WHERE idFactura = ? AND "
                                         "Concepto = 'Ventas' AND LEN(Detalle2) > 0 ORDER BY IDCOMANDA"),
                          {QString::number(idFactura)});
    for (; !rs.Eof(); rs.MoveNext()) {
        // The table type is worked out by TipoMesa and not in the SQL, so lines of other kinds of
        // table are skipped here.
        if (Utilidades::TipoMesa(rs.texto(QStringLiteral("idMesa"))) != 2)
            continue;
        bool ok = false;
        // The id follows a one-character prefix, which mid(1) drops: "X25" gives 25.
        const int id = rs.texto(QStringLiteral("Detalle2")).mid(1).trimmed().toInt(&ok);
        // The first delivery line decides. If its id cannot be read the result is a blank
        // DatosTercero, and later lines are not tried.
        return ok ? DAO_Terceros().getTercero(id) : DatosTercero();
    }
    return DatosTercero();
}
