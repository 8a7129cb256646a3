/*
 * Chooses where each waiter report reads its figures, runs the query and hands back the result or
 * an empty optional. For the reports that can cover the open day, esDiaNegocio decides between
 * DAO_Comandas and Dao_ConGen; the monthly sales and the tips read Dao_ConGen alone. An empty
 * optional means that the question could not be answered, while a result without rows means that
 * there was nothing to show.
 */
#include "users/panel/RendimientoMeserosModelo.h"

#include "foundation/base/ModuleMsg.h"
#include "foundation/base/NumeroTexto.h"
#include "foundation/base/Utilidades.h"
#include "foundation/db/DatabaseError.h"
#include "history/Dao_ConGen.h"
#include "orders/DAO_Comandas.h"
#include "settings/VariablesGlobales.h"

namespace RendimientoMeseros
{

namespace
{

const QString kTitulo = QStringLiteral("Rendimiento Meseros");

QString texto(const QDate& fecha)
{
    return fecha.toString(QStringLiteral("dd/MM/yyyy"));
}

// Runs a query; a database error is told to the user and answers nothing.
template <typename F> auto guardado(F consulta) -> std::optional<decltype(consulta())>
{
    try {
        return consulta();
    } catch (const DatabaseError& e) {
        ModuleMsg::MensajeAdvertencia(e.text(), kTitulo);
        return std::nullopt;
    }
}

} // namespace

bool esDiaNegocio(const QDate& fecha)
{
    // Compared with FechaSistema, not with the computer's clock. The validity test is needed
    // because two null QDate values compare equal.
    return fecha.isValid() && fecha == Utilidades::LeerFecha(FechaSistema);
}

std::optional<Recordset> ventasMes(int mes, const QString& anio, QString* titulo)
{
    bool ok = false;
    // Text such as "20a6" clears ok, and the test below also refuses 0 and negative years before
    // any query runs.
    const int numero = anio.trimmed().toInt(&ok);
    if (!ok || numero <= 0) {
        ModuleMsg::MensajeAdvertencia(QStringLiteral("Escriba el año con números"), kTitulo);
        return std::nullopt;
    }
    // The history tells its own failure and answers a closed recordset.
    Recordset rs = Dao_ConGen().VentasMeseroMes(mes, numero);
    if (!rs.isOpen())
        return std::nullopt;
    if (titulo)
        *titulo = QStringLiteral("Ventas Empleado por dia %1 de %2").arg(mes).arg(anio.trimmed());
    return rs;
}

std::optional<ProductosMesero> productosMesero(const QDate& desde, const QDate& hasta, const QString& negocio)
{
    return guardado([&] {
        // Both ends must be the business date. If only one is, the whole range is read from
        // Dao_ConGen and the flag is true.
        if (esDiaNegocio(desde) && esDiaNegocio(hasta))
            return ProductosMesero{DAO_Comandas().ProductosMeseros(negocio), false};
        return ProductosMesero{Dao_ConGen().ventasProductoMesero(desde, hasta, negocio), true};
    });
}

QString tituloProductos(const QDate& desde)
{
    return QStringLiteral("Ventas Producto/Empleado ") + texto(desde);
}

std::optional<QList<QStringList>> propinas(const QDate& desde, const QDate& hasta)
{
    const auto lista = guardado([&] { return Dao_ConGen().getPropinasMeseroRs(desde, hasta); });
    if (!lista)
        return std::nullopt;
    QList<QStringList> filas;
    // A first row without a waiter's name also counts as no tips. The answer is then an empty
    // list, not nullopt, so the caller can tell it from a failed query.
    if (lista->isEmpty() || lista->first().Mesero.isEmpty())
        return filas;
    for (const LineaComanda& l : *lista)
        filas << QStringList{l.Mesero, Utilidades::FormatoMoneda(l.Valor)};
    return filas;
}

QString nombrePropinas(const QDate& desde, const QDate& hasta)
{
    return QStringLiteral("Valor registrado de propina por mesero de ") + texto(desde) +
           QStringLiteral(" a ") + texto(hasta);
}

std::optional<Recordset> ventaCajero(const QDate& fecha)
{
    return guardado([&] {
        // The closed-day query takes its date as text: 5 March 2016 is passed as "05/03/2016". The
        // open-day query takes none.
        return esDiaNegocio(fecha) ? DAO_Comandas().getVentaCajeroRs()
                                   : Dao_ConGen().getVentaCajeroRs(texto(fecha));
    });
}

QString nombreCajero(const QDate& fecha)
{
    return QStringLiteral("Venta por cajero día ") + texto(fecha);
}

} // namespace RendimientoMeseros
