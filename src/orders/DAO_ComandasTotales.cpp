/*
 * Sums up what was sold, received, tipped and held in cash, from Comandas and, for cash paid out,
 * from COMANCYG. Money received is stored with a negative Valor, so the methods take absolute
 * values or turn the sign. Sorting payments into cash and card goes through the one SQL expression
 * of clase(), and the limit by hour through FiltroHora. VentasPorFacturar and totalPropinas catch
 * a database error and still return a figure; the other methods let it reach the caller.
 */
#include "orders/DAO_Comandas.h"
#include "foundation/db/FiltroHora.h"

#include "foundation/base/ModuleMsg.h"
#include "foundation/base/Utilidades.h"
#include "foundation/db/Crosstab.h"
#include "foundation/db/DatabaseError.h"
#include "foundation/db/clsConnAdmin.h"
#include "settings/ClasePago.h"

#include <QTime>

#include <cmath>
#include <stdexcept>

// Money figures of the open business day, read from the day table. They only read.

namespace
{

// The absolute value of the sum in column 0; no row or a null sum gives 0.
double sumaAbsoluta(const QString& sql, const QVariantList& valores = {})
{
    Recordset rs = ConexionBD->Query(sql, valores);
    // A SUM over no rows still returns one row, holding null, so it is the null test that catches
    // a day without matching rows.
    if (rs.Eof() || rs.Fields(0).isNull())
        return 0.0;
    return std::fabs(rs.Fields(0).toDouble());
}

// The kind of money of a payment row of the day table, as SQL.
QString clase()
{
    // The expression reads Especie and ok without a table prefix, so the query around it must
    // offer both columns under those names.
    return ClasePago::enSql(QStringLiteral("Especie"), QStringLiteral("ok"));
}

// The payment rows of one kind of money.
QString deClase(ClasePago::Clase c)
{
    // Starts with AND, so it can only follow a WHERE that already has a condition.
    return QStringLiteral(" AND %1 = '%2'").arg(clase(), ClasePago::nombre(c));
}

// What a kind of money received for sales, after the minute of `hora` (empty: the whole day).
double recibidoVentas(ClasePago::Clase c, const QString& hora)
{
    QVariantList v;
    // posteriorA returns the condition and puts its values into v, so it has to run before v goes
    // to the query.
    const QString filtro = FiltroHora::posteriorA(hora, v);
    return sumaAbsoluta(QStringLiteral("SELECT SUM(ABS(Valor)) FROM Comandas WHERE NombreProducto = "
                                       "'Valor recibido ventas'") +
                            deClase(c) + filtro,
                        v);
}

// The cash received for sales, after the minute of `hora` (empty: the whole day).
double efectivoRecibido(const QString& hora)
{
    return recibidoVentas(ClasePago::Clase::Efectivo, hora);
}

} // namespace

// Counts paid and open sale lines alike; remissions and payment rows have another Concepto and
// stay out. ABS works on each row, so opposite signs add up instead of cancelling: 5000 and -2000
// give 7000.
double DAO_Comandas::totalVentas(const QString& hora)
{
    QVariantList v;
    const QString filtro = FiltroHora::posteriorA(hora, v);
    return sumaAbsoluta(
        QStringLiteral("SELECT SUM(ABS(Valor)) FROM Comandas WHERE Concepto = 'Ventas'") + filtro, v);
}

// The part of totalVentas that is still "Pendiente". A result of 0 means either nothing open or a
// failed read, and only the second shows a warning.
double DAO_Comandas::VentasPorFacturar()
{
    try {
        return sumaAbsoluta(QStringLiteral(
            "SELECT SUM(ABS(Valor)) FROM Comandas WHERE Concepto = 'Ventas' AND Estado = 'Pendiente'"));
    } catch (const DatabaseError& e) {
        ModuleMsg::MensajeAdvertencia(e.text(), QStringLiteral("Error Total Ventas"));
        return 0.0;
    }
}

// The two forms read different rows. Without an hour it sums the sale lines marked "Efectivo";
// with one it sums the payment rows "Valor recibido ventas" of the cash kind. The payment figure
// for the whole day comes from totalEfectivoRecibido.
double DAO_Comandas::totalEfectivo(const QString& hora)
{
    if (hora.trimmed().isEmpty())
        return sumaAbsoluta(QStringLiteral(
            "SELECT SUM(ABS(Valor)) FROM Comandas WHERE Concepto = 'Ventas' AND Especie = 'Efectivo'"));
    return efectivoRecibido(hora);
}

double DAO_Comandas::totalEfectivoRecibido()
{
    return efectivoRecibido(QString());
}

double DAO_Comandas::totalTarjeta(const QString& hora)
{
    return recibidoVentas(ClasePago::Clase::Tarjeta, hora);
}

PosicionEfectivo DAO_Comandas::posicionEfectivo()
{
    PosicionEfectivo p;
    p.saldoInicial = saldoInicial();
    // Grouping by the lower-case name brings spellings that differ only in case into one row,
    // which the comparisons below then match.
    for (Recordset rs = ConexionBD->Query(
             QStringLiteral("SELECT LOWER(NombreProducto) AS nom, SUM(Valor) AS val FROM Comandas "
                            "WHERE Concepto = 'Caja Recibido'") +
             deClase(ClasePago::Clase::Efectivo) + QStringLiteral(" GROUP BY LOWER(NombreProducto)"));
         !rs.Eof(); rs.MoveNext()) {
        const QString nombre = rs.texto(QStringLiteral("nom"));
        // Rows of -50000 and 8000 sum to -42000 and count as 42000 received, so a positive row
        // lowers the figure.
        const double recibido = -rs.numero(QStringLiteral("val")); // stored negative
        if (nombre == QLatin1String("valor recibido ventas"))
            p.ventas += recibido;
        else if (nombre == QLatin1String("valor recibido propinas"))
            p.propinas += recibido;
        else if (nombre == QLatin1String("valor recibido domicilio"))
            p.domicilios += recibido;
        else
            p.otros += recibido;
    }
    // "Descuentos en Ventas" is kept out of the purchases because it records a discount on an
    // invoice, not cash paid out.
    for (Recordset rs = ConexionBD->Query(QStringLiteral(
             "SELECT Concepto AS con, SUM(Valor) AS val FROM COMANCYG WHERE Especie = 'Efectivo' AND "
             "((Concepto = 'Compras y Gastos' AND NombreProducto <> 'Descuentos en Ventas') OR "
             "Concepto = 'Traslado Efectivo' OR Concepto = 'Pago Proveedores') GROUP BY Concepto"));
         !rs.Eof(); rs.MoveNext()) {
        const QString concepto = rs.texto(QStringLiteral("con"));
        const double valor = rs.numero(QStringLiteral("val"));
        // The query returns at most one row for each Concepto, so plain assignment is enough, and
        // the last branch can only be "Pago Proveedores".
        if (concepto == QLatin1String("Compras y Gastos"))
            p.compras = valor;
        else if (concepto == QLatin1String("Traslado Efectivo"))
            p.traslados = valor;
        else
            p.proveedores = valor;
    }
    return p;
}

double DAO_Comandas::saldoActual()
{
    return posicionEfectivo().saldo();
}

// Every row with this product name counts, whatever its Concepto, so remissions are included. The
// sum keeps the stored sign, which is negative for order lines.
double DAO_Comandas::cantidadVendida(const QString& producto)
{
    Recordset rs = ConexionBD->Query(
        QStringLiteral("SELECT SUM(Cantidad) FROM Comandas WHERE NombreProducto = ?"), {producto});
    return rs.Eof() || rs.Fields(0).isNull() ? 0.0 : rs.Fields(0).toDouble();
}

TotalPropinas DAO_Comandas::totalPropinas(const QString& hora)
{
    TotalPropinas t;
    try {
        QVariantList v;
        const QString filtro = FiltroHora::posteriorA(hora, v);
        const Recordset agrupado = ConexionBD->Query(
            QStringLiteral(
                "SELECT NombreProducto AS nom, %1 AS especie, SUM(Valor) AS precio FROM Comandas "
                "WHERE NombreProducto = 'Valor recibido propinas'").arg(clase()) +
                filtro + QStringLiteral(" GROUP BY NombreProducto, %1").arg(clase()),
            v);
        // The rows share one NombreProducto, so the pivot yields a single row at most. Both
        // columns are named here because both are read below, also on a day with tips of one kind
        // only.
        const Recordset rs = Crosstab::pivotar(agrupado, {QStringLiteral("nom")}, QStringLiteral("especie"),
                                               QStringLiteral("precio"),
                                               {QStringLiteral("Efectivo"), QStringLiteral("Tarjeta")});
        if (rs.Eof())
            return t;
        t.Efectivo = std::fabs(rs.Fields(QStringLiteral("Efectivo")).toDouble());
        t.Tarjeta = std::fabs(rs.Fields(QStringLiteral("Tarjeta")).toDouble());
    } catch (const DatabaseError&) {
        // The tips are an indication on the cash screen; a failed read shows what was reached.
    } catch (const std::invalid_argument&) {
    }
    return t;
}

// Adds up Detalle2 over the sale lines and passes over texts that are not whole numbers: "4", ""
// and "" give 4. The result is right only while the head count stands on one line of an order.
int DAO_Comandas::NumeroPersonasFacturas(qint64 idFactura)
{
    int personas = 0;
    for (Recordset rs = ConexionBD->Query(
             QStringLiteral("SELECT Detalle2 FROM Comandas WHERE idFactura = ? AND Concepto = 'Ventas'"),
             {idFactura});
         !rs.Eof(); rs.MoveNext()) {
        bool numero = false;
        const int n = rs.Fields(0).toString().trimmed().toInt(&numero);
        if (numero)
            personas += n;
    }
    return personas;
}

QList<LineaComanda> DAO_Comandas::getSalidasCaja()
{
    QList<LineaComanda> salidas;
    // MID from position 16 drops the 15 characters of "Valor recibido ", so "Valor recibido
    // ventas" is listed as "ventas". An empty or null Detalle is replaced by Especie, in the
    // grouping too.
    for (Recordset rs = ConexionBD->Query(QStringLiteral(
             "SELECT MID(NombreProducto, 16) AS nom, IIF(COALESCE(Detalle, '') = '', Especie, Detalle) AS "
             "concepto, "
             "SUM(ABS(Valor)) AS val FROM Comandas WHERE Concepto = 'Caja Recibido' AND Valor < 0 "
             "GROUP BY NombreProducto, IIF(COALESCE(Detalle, '') = '', Especie, Detalle) "
             "ORDER BY NombreProducto DESC, concepto"));
         !rs.Eof(); rs.MoveNext()) {
        LineaComanda l;
        l.NombreProducto = rs.texto(QStringLiteral("nom"));
        l.Detalle = rs.texto(QStringLiteral("concepto"));
        l.Valor = rs.numero(QStringLiteral("val"));
        salidas.append(l);
    }
    // The blank entry is added only when there are no rows, so here real lines start at index 0.
    if (salidas.isEmpty())
        salidas.append(LineaComanda());
    return salidas;
}

QString DAO_Comandas::MensajePropinas()
{
    QString mensaje;
    // The tips that brought money in, by kind.
    for (Recordset rs = ConexionBD->Query(
             QStringLiteral("SELECT %1 AS especie, SUM(Valor) AS val FROM Comandas WHERE NombreProducto = "
                            "'Valor recibido propinas' AND %1 IN ('%2', '%3') GROUP BY NombreProducto, %1 "
                            "ORDER BY %1")
                 .arg(clase(), ClasePago::nombre(ClasePago::Clase::Efectivo),
                      ClasePago::nombre(ClasePago::Clase::Tarjeta)));
         !rs.Eof(); rs.MoveNext())
        mensaje += rs.texto(QStringLiteral("especie")) + QStringLiteral("  ") +
                   Utilidades::FormatoMoneda(rs.numero(QStringLiteral("val"))) + QStringLiteral("\r\n");
    // The text is also empty when the tips were paid in some kind other than cash or card, since
    // the query asks for those two alone.
    return mensaje.isEmpty() ? QStringLiteral("No hay propinas registradas") : mensaje;
}
