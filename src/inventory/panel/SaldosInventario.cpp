/*
 * Adds the open day's movements to each ingredient's starting quantity and lays the balances out
 * as grid rows or print lines. Leer fetches the data, Calcular joins it by code, and ArmarVista
 * and ParaImprimir both go through Filtrar, so screen and print hold the same rows for the same
 * view and limit. MovidoHoy applies the same signs as Calcular, so a change of sign in one has to
 * be made in the other. ArmarFaltantes stands apart: it formats journal rows and uses no balances.
 */
#include "inventory/panel/SaldosInventario.h"

#include "foundation/base/NumeroTexto.h"
#include "inventory/DAO_Inventar.h"
#include "inventory/DAO_MovInv.h"
#include "settings/VariablesGlobales.h"

#include <QHash>

#include <cmath>
#include <tuple>

namespace SaldosInventario
{

namespace
{

// Rows that share a code are added together. With `absoluto` each row loses its sign before the
// sum: 2 and -3 give 5, not -1.
QHash<QString, double> sumaPorCodigo(const QList<RegistroInsumo>& lista, bool absoluto)
{
    QHash<QString, double> suma;
    suma.reserve(lista.size());
    for (const RegistroInsumo& r : lista)
        suma[r.codigo] += absoluto ? std::fabs(r.cantidad) : r.cantidad;
    return suma;
}

const QString kSaltoLinea = QStringLiteral("\r\n");

// The name column takes what the others leave, but never vanishes on a narrow window.
int anchoNombre(int resto)
{
    return std::max(resto, 2500);
}

} // namespace

// A code absent from a list counts as 0 there, and a movement whose code matches no ingredient is
// left out. A base of 10, consumption of 3, purchases of 5, transfers of -2 and production of 1
// give 10 - 3 + 5 - 2 + 1 = 11.
QList<SaldoInsumo> Calcular(const QList<RegistroInsumo>& insumos, const MovimientosDia& dia,
                            const QDate& fechaNegocio)
{
    const QHash<QString, double> consumo = sumaPorCodigo(dia.consumo, true);
    const QHash<QString, double> compras = sumaPorCodigo(dia.compras, false);
    const QHash<QString, double> traslados = sumaPorCodigo(dia.traslados, false);
    const QHash<QString, double> produccion = sumaPorCodigo(dia.produccion, false);
    const QDate fechaConteoHoy = fechaNegocio.addDays(-1);

    QList<SaldoInsumo> saldos;
    saldos.reserve(insumos.size());
    for (const RegistroInsumo& insumo : insumos) {
        if (insumo.nombre.isEmpty())
            continue;
        SaldoInsumo s;
        s.insumo = insumo;
        s.venta = -consumo.value(insumo.codigo);
        s.compra = compras.value(insumo.codigo);
        s.traslados = traslados.value(insumo.codigo);
        s.produccion = produccion.value(insumo.codigo);
        // The count replaces the closing balance rather than adding to it. With a business date of
        // the 15th, `UInvF` must be exactly the 14th; an older count leaves `CantKal` as the base.
        s.base = insumo.UInvF == fechaConteoHoy ? insumo.UInvC : insumo.CantKal;
        s.saldo = s.base + s.venta + s.compra + s.traslados + s.produccion;
        saldos << s;
    }
    return saldos;
}

// With 2 decimals asked for, 0.5 gets 4 and 1.5 gets 2. A plain 0 gets 4 as well, unless
// `ceroCorto` is set, when it gets 2.
QString Cantidad(double valor, bool ceroCorto, int decimales)
{
    const double a = std::fabs(valor);
    const bool corto = a < 1.0 && !(ceroCorto && a == 0.0);
    return NumeroTexto::escribir(valor, corto ? 4 : decimales);
}

// The sign is written apart from the number, before the "$". It is dropped when the amount rounds
// to zero, so -0.001 at 2 decimals does not come out as a negative zero.
QString Moneda(double valor, int decimales)
{
    const QString numero = NumeroTexto::escribir(std::fabs(valor), decimales);
    return (valor < 0 && numero != NumeroTexto::escribir(0.0, decimales) ? QStringLiteral("-$ ")
                                                                         : QStringLiteral("$ ")) +
           numero;
}

// Both limits are inclusive: a balance equal to the minimum stays in the market list, and with a
// limit of 0 a balance of exactly 0 is listed.
QList<SaldoInsumo> Filtrar(const QList<SaldoInsumo>& saldos, Vista vista, double limite)
{
    QList<SaldoInsumo> filas;
    for (const SaldoInsumo& s : saldos) {
        if (vista == Vista::Mercado && s.saldo > s.insumo.Stock)
            continue;
        if (vista == Vista::Limite && s.saldo > limite)
            continue;
        filas << s;
    }
    return filas;
}

Tabla ArmarVista(const QList<SaldoInsumo>& saldos, Vista vista, double limite, const QString& nombreLista,
                 int anchoGrilla)
{
    Tabla t;
    const QList<SaldoInsumo> filas = Filtrar(saldos, vista, limite);
    if (vista == Vista::Mercado) {
        t.titulos = {QStringLiteral("Nombre"),          QStringLiteral("Saldo Actual"),
                     QStringLiteral("Stock Minimo"),    QStringLiteral("Stock Maximo"),
                     QStringLiteral("Compra sugerida"), QStringLiteral("Valor Compra")};
        // Five columns of 1200 and 500 to spare make the 6500: a grid of 12000 leaves the name
        // 5500, while one of 8000 leaves 1500, which is raised to 2500.
        t.anchos = {anchoNombre(anchoGrilla - 6500), 1200, 1200, 1200, 1200, 1200};
        t.nombreArchivo = QStringLiteral("Lista de mercado ") + nombreLista;
        const int decimalesValor = FacturacionDecimales ? 2 : 0;
        for (const SaldoInsumo& s : filas) {
            // The purchase fills up to the maximum: with a maximum of 20, a balance of 4 suggests
            // 16 and a balance of -4 suggests 24.
            const double sugerida = s.insumo.StockMx - s.saldo;
            t.filas << QStringList{
                s.insumo.nombre,          Cantidad(s.saldo, true),
                Cantidad(s.insumo.Stock), Cantidad(s.insumo.StockMx),
                Cantidad(sugerida),       Moneda(sugerida * s.insumo.Costo, decimalesValor)};
        }
        return t;
    }

    t.titulos = {QStringLiteral("Fecha Ultimo") + kSaltoLinea + QStringLiteral("Registro Saldo"),
                 QStringLiteral("Nombre"),
                 QStringLiteral("Saldo") + kSaltoLinea + QStringLiteral("Ultimo cierre"),
                 QStringLiteral("Traslados") + kSaltoLinea + QStringLiteral("Hoy"),
                 QStringLiteral("Compra") + kSaltoLinea + QStringLiteral("Hoy"),
                 QStringLiteral("Venta") + kSaltoLinea + QStringLiteral("Hoy"),
                 QStringLiteral("Saldo"),
                 QStringLiteral("Unidad"),
                 QStringLiteral("Medida"),
                 QStringLiteral("CantidadMedida"),
                 QStringLiteral("Costo")};
    // Widths, titles and the texts of each row go by position and must keep the same order.
    // "Medida" and "CantidadMedida" are filled but only 1 twip wide.
    t.anchos = {1200, anchoNombre(anchoGrilla - 10600), 1200, 1200, 1200, 1200, 1200, 1200, 1, 1, 1700};
    t.nombreArchivo = QStringLiteral("Saldos de ") + nombreLista;
    // In the full view the transfers column also carries production, so that the base, transfers,
    // purchase and sale columns add up to the balance.
    const bool completa = vista == Vista::Saldos;
    for (const SaldoInsumo& s : filas) {
        // An ingredient never counted shows no date of a count.
        t.filas << QStringList{RegistroInsumo::fechaContada(s.insumo.UInvF).toString(QStringLiteral("dd/MM/yyyy")),
                               s.insumo.nombre,
                               Cantidad(s.base, completa),
                               Cantidad(completa ? s.traslados + s.produccion : s.traslados),
                               Cantidad(s.compra),
                               Cantidad(s.venta),
                               Cantidad(s.saldo),
                               s.insumo.medida,
                               s.insumo.medida,
                               QStringLiteral("1"),
                               Moneda(s.saldo * s.insumo.Costo, 2)};
    }
    return t;
}

QList<clsInsumos> ParaImprimir(const QList<SaldoInsumo>& saldos, Vista vista, double limite)
{
    QList<clsInsumos> lineas;
    for (const SaldoInsumo& s : Filtrar(saldos, vista, limite)) {
        clsInsumos c;
        c.codigo = s.insumo.codigo;
        c.nombre = s.insumo.nombre;
        if (vista == Vista::Mercado) {
            c.cantidad = s.insumo.StockMx - s.saldo;
            c.medida = s.insumo.medida;
        } else {
            c.cantidad = s.saldo;
            c.medida = s.insumo.medida;
        }
        lineas << c;
    }
    return lineas;
}

} // namespace SaldosInventario

namespace SaldosInventario
{

// `colores` may be null. Colours are appended to what it holds, so it has to arrive empty for its
// indexes to match the rows.
Tabla ArmarFaltantes(const QList<MovimientoInventario>& movimientos, int anchoGrilla, QList<QColor>* colores)
{
    Tabla t;
    QList<MovimientoInventario> reales;
    // A row with neither id nor name holds no movement. Dropping these before the titles are set
    // is what leaves the table empty when nothing else came.
    for (const MovimientoInventario& m : movimientos)
        if (m.id != 0 || !m.Nombre.isEmpty())
            reales << m;
    if (reales.isEmpty())
        return t;
    t.titulos = {QStringLiteral("Id"),       QStringLiteral("Fecha"),    QStringLiteral("Nombre"),
                 QStringLiteral("Concepto"), QStringLiteral("Cantidad"), QStringLiteral("Antecedente")};
    t.anchos = {1000, 1000, anchoNombre(anchoGrilla - (1000 + 1000 + 1700 + 1700 + 3000) - 500), 1700, 1700, 3000};
    for (const MovimientoInventario& m : reales) {
        // The first ten characters hold the date: 2024-03-05 10:30 shows as 05/03/2024. Text that
        // does not parse is shown as it came.
        const QDate fecha = QDate::fromString(m.Fecha.left(10), Qt::ISODate);
        t.filas << QStringList{QString::number(m.id),
                               fecha.isValid() ? fecha.toString(QStringLiteral("dd/MM/yyyy")) : m.Fecha,
                               m.Nombre,
                               m.Concepto,
                               NumeroTexto::escribirSimple(m.Cantidad),
                               m.Antecedente};
        if (colores)
            *colores << (m.Concepto == QLatin1String("Faltante") ? QColor(204, 204, 255)
                                                                 : QColor(204, 255, 204));
    }
    return t;
}

namespace
{

MovimientosDia leerDia()
{
    DAO_Inventar inventar;
    MovimientosDia dia;
    dia.consumo = inventar.getConsumoHoy();
    dia.compras = inventar.getComprasHoy();
    dia.traslados = DAO_MovInv().getMovimientoHoy();
    dia.produccion = inventar.getConsumoProduccion();
    return dia;
}

} // namespace

QList<SaldoInsumo> Leer(int lista, const QDate& fechaNegocio)
{
    const QList<RegistroInsumo> insumos = DAO_Inventar().getListaSaldos(lista);
    if (insumos.isEmpty() || insumos.first().nombre.isEmpty())
        return {};
    return Calcular(insumos, leerDia(), fechaNegocio);
}

QHash<QString, double> MovidoHoy()
{
    const MovimientosDia dia = leerDia();
    QHash<QString, double> movido;
    // Each entry pairs a list with how to sum it and the sign it enters with: purchases of 5 and
    // consumption of 3 for one code leave 2. The tuples point into `dia`, which spares copying the
    // lists and needs `dia` to outlive the loop.
    for (const auto& [lista, absoluto, signo] :
         {std::tuple{&dia.consumo, true, -1.0}, std::tuple{&dia.compras, false, 1.0},
          std::tuple{&dia.traslados, false, 1.0}, std::tuple{&dia.produccion, false, 1.0}}) {
        const QHash<QString, double> suma = sumaPorCodigo(*lista, absoluto);
        for (auto it = suma.cbegin(); it != suma.cend(); ++it)
            if (!it.key().isEmpty())
                movido[it.key()] += signo * it.value();
    }
    return movido;
}

} // namespace SaldosInventario
