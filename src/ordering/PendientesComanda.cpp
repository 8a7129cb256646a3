/*
 * Builds the kitchen monitor's list from the pending order lines and carries out a touch on one of
 * them. cargar reads the lines, lets estado turn each pair of marks into a text and colour, works
 * out the wait and sorts. A Fila it returns is what tocar later takes, relying on the id and nick
 * copied into it.
 */
#include "ordering/PendientesComanda.h"

#include "orders/DAO_Comandas.h"
#include "settings/VariablesGlobales.h"

#include <algorithm>

namespace PendientesComanda
{

namespace
{
constexpr int kMinutosDia = 24 * 60;
}

// Marks are trimmed first, so padded ones still match. A pair without a state keeps the line out
// of the list in cargar.
std::optional<Estado> estado(const QString& desp, const QString& despCoc)
{
    const QString d = desp.trimmed();
    const QString c = despCoc.trimmed();
    if (d == QLatin1String("X") && c == QLatin1String("Y"))
        return Estado{QStringLiteral("Procesando"), QColor(255, 0, 0)};
    if (d == QLatin1String("X") && c == QLatin1String("S"))
        return Estado{QStringLiteral("Preparado"), QColor(0, 255, 0)};
    if (d == QLatin1String("S") && c == QLatin1String("Y"))
        return Estado{QStringLiteral("En la Mesa"), QColor(255, 255, 0)};
    return std::nullopt;
}

Lista cargar(int minutoActual)
{
    Lista r;
    const QList<clsComandas> lineas = DAO_Comandas().getPendientes(QString());
    r.hayPendientes = !lineas.isEmpty();
    for (const clsComandas& l : lineas) {
        if (const std::optional<Estado> e = estado(l.desp(), l.despCoc())) {
            Fila f;
            f.mesa = l.idmesa();
            f.cantidad = -l.cantidad();
            f.producto = l.NombreProducto();
            // An order taken before the service day's restart at 05:00 has waited across it.
            f.minutos = minutoActual - l.IdProducto();
            // Ordered at minute 1430 and seen at minute 20, the difference is -1410, and adding
            // 1440 gives 30 minutes.
            if (f.minutos < 0)
                f.minutos += kMinutosDia;
            f.id = l.id();
            f.nick = l.nick();
            f.estado = *e;
            r.filas << f;
        }
        // Outside the state test, so unlisted lines count too; an account appears once per such
        // line.
        if (l.valor() <= 0)
            r.inconsistentes << l.idmesa();
    }
    // Stable, so lines with equal waits keep the order in which they were read.
    std::stable_sort(r.filas.begin(), r.filas.end(),
                     [](const Fila& a, const Fila& b) { return a.minutos > b.minutos; });
    return r;
}

QString avisoInconsistente(const QString& mesa)
{
    return QStringLiteral(" Ojo hay un Pedido Inconsistente.  revise ! ") + QLatin1Char('\n') +
           QStringLiteral("                      Mesa  ") + mesa;
}

// The nick is compared before the store is touched, so a refused touch writes nothing.
bool tocar(const Fila& fila, const QString& nickUsuario)
{
    if (fila.nick != nickUsuario && !DespacharComandasSinValidacion)
        return false;
    DAO_Comandas().setDespachadoMesero(fila.id);
    return true;
}

QList<Ajuste> ajustesPendientes()
{
    QList<Ajuste> r;
    for (const clsComandas& l : DAO_Comandas().getProductosPendientesFormulacion())
        r << Ajuste{l.id(), l.NombreProducto(), l.Mesero(), l.Hora(), l.CodigoAB()};
    return r;
}

} // namespace PendientesComanda
