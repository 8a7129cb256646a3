/*
 * Sums the quantities of one product in Rvent over a period and finds its latest stock count. Each
 * public sum builds a date condition, which also fills the list of values to bind, and hands both
 * to suma with the concepts that count as sold, bought or produced. Conditions and values must
 * stay in step, because the question marks are filled by position.
 */
#include "cash_counts/DAO_Rvent.h"

#include "foundation/base/Reloj.h"
#include "foundation/base/Utilidades.h"
#include "foundation/db/clsConnAdmin.h"

// The readers the stock balances rest on. Names are compared without regard to case, as the
// inventory matches them; dates are compared in their stored form.

namespace
{

QVariant texto(const QString& valor)
{
    return valor.isNull() ? QVariant(QString()) : QVariant(valor);
}

// SUM over no rows is null, so a product without movements comes out as 0 here.
double numeroO(const QVariant& valor)
{
    bool ok = false;
    const double n = valor.toDouble(&ok);
    return valor.isNull() || !ok ? 0.0 : n;
}

// Rows after `desde` up to and including `hasta`; only `desde`'s day when both are the same day.
QString condicionPeriodo(const QString& desde, const QString& hasta, QVariantList& valores)
{
    const QString d = Utilidades::FechaSql(desde);
    const QString h = Utilidades::FechaSql(hasta);
    if (d.isEmpty()) {
        if (h.isEmpty())
            return QStringLiteral("1 = 1");
        valores << h;
        return QStringLiteral("Fecha <= ?");
    }
    // Without this case the general condition would ask for dates after and up to the same day and
    // find nothing. From day 10 to 12 it takes 11 and 12; from 10 to 10 it takes the 10th.
    if (d == h) {
        valores << d;
        return QStringLiteral("Fecha = ?");
    }
    valores << d << h;
    return QStringLiteral("Fecha > ? AND Fecha <= ?");
}

// Rows after `fecha` (`incluida`: from it on); every row when it is empty.
QString condicionDesde(const QString& fecha, bool incluida, QVariantList& valores)
{
    const QString d = Utilidades::FechaSql(fecha);
    if (d.isEmpty())
        return QStringLiteral("1 = 1");
    valores << d;
    return incluida ? QStringLiteral("Fecha >= ?") : QStringLiteral("Fecha > ?");
}

// The parentheses keep the OR together once the text is joined with AND. 'Inventario Cortesia' is
// both here and in kProducida, so such a row counts as sold and as produced.
const QString kVendida = QStringLiteral("(Concepto = 'Ventas' OR Concepto = 'Inventario Cortesia')");
const QString kComprada = QStringLiteral("Concepto = 'Compras y Gastos' AND Cantidad <> 0");
const QString kProducida = QStringLiteral("(Concepto = 'Produccion' OR Concepto = 'Inventario Cortesia')");

double suma(const QString& conceptos, const QString& nombre, const QString& condicion, QVariantList valores)
{
    // The name's question mark comes first in the statement, so the name goes in front of the date
    // values.
    valores.prepend(texto(nombre));
    return numeroO(ConexionBD
                       ->Query(QStringLiteral("SELECT SUM(Cantidad) FROM Rvent WHERE UPPER(NombreProducto) = "
                                              "UPPER(?) AND ") +
                                   conceptos + QStringLiteral(" AND ") + condicion,
                               valores)
                       .Fields(0));
}

} // namespace

// Takes the newest count on or before fecha, the highest id winning within a day, and gives fecha
// back in stored form; when it is empty there is no upper limit.
ConteoRegistrado DAO_Rvent::RegistroInventario(const QString& nombre, QString& fecha)
{
    QString sql = QStringLiteral("SELECT NombreProducto, Cantidad, Fecha FROM Rvent WHERE "
                                 "Concepto = 'Registro Inventario' AND UPPER(NombreProducto) = UPPER(?)");
    QVariantList valores{texto(nombre)};
    if (!fecha.isEmpty()) {
        fecha = Utilidades::FechaSql(fecha);
        sql += QStringLiteral(" AND Fecha <= ?");
        valores << fecha;
    }
    Recordset rs = ConexionBD->Query(sql + QStringLiteral(" ORDER BY Fecha DESC, id DESC LIMIT 1"), valores);
    // Without a count, the answer is 0 on 1 January of the current year.
    if (rs.Eof())
        return {nombre, QStringLiteral("0"), Utilidades::FechaSql(QDate(Reloj::hoy().year(), 1, 1))};
    return {rs.texto(QStringLiteral("NombreProducto")),
            QString::number(numeroO(rs.Fields(QStringLiteral("Cantidad"))), 'g', 15),
            Utilidades::FechaSql(rs.Fields(QStringLiteral("Fecha")))};
}

double DAO_Rvent::cantidad_vendida_desde(const QString& nombre, const QString& fecha)
{
    QVariantList valores;
    // Built in a statement of its own because it fills valores: inside the call to suma, the order
    // in which arguments are evaluated is not fixed.
    const QString condicion = condicionDesde(fecha, false, valores);
    return suma(kVendida, nombre, condicion, valores);
}

double DAO_Rvent::cantidad_comprada_desde(const QString& nombre, const QString& fecha)
{
    QVariantList valores;
    const QString condicion = condicionDesde(fecha, false, valores);
    return suma(kComprada, nombre, condicion, valores);
}

double DAO_Rvent::cantidad_vendida_desde_hasta(const QString& nombre, const QString& desde,
                                               const QString& hasta)
{
    QVariantList valores;
    const QString condicion = condicionPeriodo(desde, hasta, valores);
    return suma(kVendida, nombre, condicion, valores);
}

double DAO_Rvent::cantidad_comprada_desde_hasta(const QString& nombre, const QString& desde,
                                                const QString& hasta)
{
    QVariantList valores;
    const QString condicion = condicionPeriodo(desde, hasta, valores);
    return suma(kComprada, nombre, condicion, valores);
}

double DAO_Rvent::CantidadProducidaDesde(const QString& nombre, const QString& fecha)
{
    QVariantList valores;
    // The true takes in the day itself, unlike the sold and bought sums, which start after it.
    const QString condicion = condicionDesde(fecha, true, valores);
    return suma(kProducida, nombre, condicion, valores);
}
