#pragma once

#include "foundation/db/Recordset.h"
#include "orders/DatosCuenta.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// The four questions of the waiter performance report, without widgets: which store each reads (the
// open day or the closed days), the titles and export names, and the tip rows. A query that fails
// warns the user (ModuleMsg) and answers nothing, so that the screen keeps what it shows.
namespace RendimientoMeseros
{

// True when the date is the business date.
bool esDiaNegocio(const QDate& fecha);

// The month's sales per waiter and day of the closed days; nothing after a warning when the year
// is not a number or the query fails. `titulo` receives "Ventas Empleado por dia M de YYYY".
std::optional<Recordset> ventasMes(int mes, const QString& anio, QString* titulo);

// Units per product and waiter: the open day when both dates are the business date, otherwise the
// closed days of the range; an empty area takes every area. `historia` tells which was read.
struct ProductosMesero {
    Recordset rs;
    bool historia = false;
};
std::optional<ProductosMesero> productosMesero(const QDate& desde, const QDate& hasta,
                                               const QString& negocio);
QString tituloProductos(const QDate& desde);

// The tip share of the closed days as grid rows (name, amount as money); none when there is none.
std::optional<QList<QStringList>> propinas(const QDate& desde, const QDate& hasta);
QString nombrePropinas(const QDate& desde, const QDate& hasta);

// Money received per cashier: the open day on the business date, else that closed day.
std::optional<Recordset> ventaCajero(const QDate& fecha);
QString nombreCajero(const QDate& fecha);

} // namespace RendimientoMeseros
