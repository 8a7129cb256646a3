#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>

class Recordset;

// The rows of the stylist performance report, without widgets: each employee's group opens with a
// row holding only the name, then one row per line, then a "Total Empleado" subtotal; one empty row
// separates two groups and none follows the last. Amounts are written as money ("$ 20.000", 2
// decimals when invoices carry decimals).
namespace RendimientoEstilista
{

struct Fila {
    enum class Tipo { Nombre, Linea, Subtotal, Vacia };
    Tipo tipo = Tipo::Vacia;
    QStringList celdas; // one text per column
    // The order line id of a line of the day (0 for a running-account movement); -1 elsewhere.
    qint64 idComanda = -1;
};

// One line of an employee, with the amounts its subtotal adds up.
struct Linea {
    QString empleado;
    QStringList celdas;
    QVector<double> importes;
    qint64 idComanda = -1;
};

// Groups lines already ordered by employee. The name goes into column `columnaNombre` of a row of
// `columnas` cells; `subtotal` turns the group's summed amounts into the subtotal row's cells.
QList<Fila> agrupar(const QList<Linea>& lineas, int columnas, int columnaNombre,
                    const std::function<QStringList(const QVector<double>&)>& subtotal);

// Titles of the day's grid: "ID", "Nombre", "Cnt", "Valor", then the line's value under each kind of
// money ("Efectivo", "Tarjeta", "Anticipo", "Credito"), "Descuento", "Comision", "Total".
QStringList titulosHoy();
// The day's report from the rows of Dao_Pw::getValorTurnosRs (read to the end).
QList<Fila> informeHoy(Recordset& rs);

// Titles of the history grid: "Nombre", "Valor", "Descuento", "Comision", "Total".
QStringList titulosHistorico();
// The history report from the rows of DAO_Comisiones::getComisionesHistoricasRs (read to the end).
QList<Fila> informeHistorico(Recordset& rs);

// A rate kept as a fraction, shown as a percentage: 0.1 gives "10%", 0.125 "12,5%".
QString porcentaje(double fraccion);
// "$ 20.000", "-$ 1.500"; two decimals when invoices carry decimals.
QString moneda(double valor);

// The rows of the supplies panel of a service: the service at quantity 1 and its price, one row per
// supply with its cost turned negative, and "TOTAL" with the price less the costs.
struct Insumo {
    QString nombre;
    double cantidad = 0;
    double costo = 0;
};
QList<QStringList> detalleCostos(const QString& servicio, double precio, const QList<Insumo>& insumos);

} // namespace RendimientoEstilista
