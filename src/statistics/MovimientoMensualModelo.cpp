/*
 * Runs the sales, purchase and expense queries through DAO_Rvent and keeps only the last result,
 * in m_tabla. Each query also sets m_valores, which records whether the figures are amounts or
 * units; paraMostrar relies on both to build the copy the grid shows, so a new query has to set
 * the two together. Purchases and expenses asked for at once come from two separate reads, merged
 * row by row into a single crosstab.
 */
#include "statistics/MovimientoMensualModelo.h"

#include "cash_counts/DAO_Rvent.h"
#include "foundation/base/Utilidades.h"
#include "foundation/db/FuncionesAccess.h"

#include <algorithm>

namespace
{

// Purchases and expenses in one table, each row marked with its kind ("Compra" or "Gasto"), by item
// and kind. Under the same concept the close also stores what paid them, one row per payment medium
// and without an account: only the rows of an item's own account are purchases or expenses, or each
// would count twice. Each side is read with its account, and the two are put side by side here.
Recordset juntarComprasGastos(const Recordset& compras, const Recordset& gastos, bool porDia)
{
    const QString nombre = QStringLiteral("NombreProducto"), total = QStringLiteral("total");
    QStringList periodos;
    // The period columns are the union of both sides, so a day with only expenses still gets its
    // column. The name and total columns are left out because they take fixed places at the front.
    for (const Recordset* t : {&compras, &gastos})
        for (const QString& c : t->columnas())
            if (c.compare(nombre, Qt::CaseInsensitive) != 0 && c.compare(total, Qt::CaseInsensitive) != 0 &&
                !periodos.contains(c))
                periodos << c;
    if (porDia)
        std::sort(periodos.begin(), periodos.end()); // "01".."31"; the months keep their calendar order
    struct Fila {
        QString clave;
        QVariantList celdas;
    };
    QList<Fila> filas;
    // Lays a source row out in the merged column order: name, kind, total, then the periods. A
    // period the source lacks has index -1 and becomes a null cell, which keeps every row as long
    // as the header.
    const auto agregar = [&](const Recordset& t, const QString& tipo) {
        const int iNombre = t.indiceCampo(nombre), iTotal = t.indiceCampo(total);
        QList<int> columnas;
        for (const QString& p : std::as_const(periodos))
            columnas << t.indiceCampo(p);
        for (const QVariantList& f : t.filas()) {
            QVariantList celdas{f.value(iNombre), tipo, f.value(iTotal)};
            for (int c : std::as_const(columnas))
                celdas << (c >= 0 ? f.value(c) : QVariant());
            // The separator 0x1f sorts below the space, so both rows of "Arroz" come before those
            // of "Arroz integral", and "Compra" comes before "Gasto" within an item.
            filas.append({f.value(iNombre).toString() + QChar(0x1f) + tipo, celdas});
        }
    };
    agregar(compras, QStringLiteral("Compra"));
    agregar(gastos, QStringLiteral("Gasto"));
    std::stable_sort(filas.begin(), filas.end(), [](const Fila& a, const Fila& b) { return a.clave < b.clave; });
    Recordset r;
    r.abrir(QStringList{nombre, QStringLiteral("Tipo"), total} + periodos);
    for (const Fila& f : std::as_const(filas))
        r.agregarFila(f.celdas);
    return r;
}

} // namespace

// The match is exact, case included: "compras" gives no answer.
std::optional<MovimientoMensualModelo::Salidas> MovimientoMensualModelo::salidasDe(const QString& texto)
{
    if (texto == QLatin1String("Compras"))
        return Salidas::Compras;
    if (texto == QLatin1String("Gastos"))
        return Salidas::Gastos;
    if (texto == QLatin1String("Compras y Gastos"))
        return Salidas::ComprasYGastos;
    return std::nullopt;
}

void MovimientoMensualModelo::ventasMes(int mes, int ano, const QString& negocio, bool valores)
{
    DAO_Rvent dao;
    m_tabla = valores ? dao.ValorVendidasProductoMes(mes, ano, negocio, false)
                      : dao.UnidadesVendidasProductoMes(mes, ano, negocio);
    // Set after the table, so that a query that throws leaves the earlier table with its own flag.
    m_valores = valores;
}

void MovimientoMensualModelo::ventasDia(const QDate& dia, const QString& negocio)
{
    QString fecha = Utilidades::FechaSql(dia);
    m_tabla = DAO_Rvent().UnidadesVendidasProductoDia(fecha, negocio);
    // Clears what an earlier query of values left set; otherwise paraMostrar would write these
    // units as amounts.
    m_valores = false;
}

void MovimientoMensualModelo::comprasGastos(Salidas salidas, int mes, int ano, bool valores)
{
    DAO_Rvent dao;
    switch (salidas) {
    case Salidas::Compras:
        m_tabla =
            valores ? dao.getValorComprasMes(ano, mes, 0, false) : dao.getUnidadesCompradasMes(ano, mes, 0);
        break;
    case Salidas::Gastos:
        m_tabla = valores ? dao.getValorGastosMes(ano, mes, 0, false) : dao.getUnidadesGastosMes(ano, mes, 0);
        break;
    case Salidas::ComprasYGastos:
        // A month above 0 means day columns, which the merge sorts; with 0 the columns are months
        // and stay in the order they were found.
        m_tabla = valores ? juntarComprasGastos(dao.getValorComprasMes(ano, mes, 0, false),
                                                dao.getValorGastosMes(ano, mes, 0, false), mes > 0)
                          : juntarComprasGastos(dao.getUnidadesCompradasMes(ano, mes, 0),
                                                dao.getUnidadesGastosMes(ano, mes, 0), mes > 0);
        break;
    }
    m_valores = valores;
}

Recordset MovimientoMensualModelo::paraMostrar() const
{
    Recordset r;
    r.abrir(m_tabla.columnas());
    for (const QVariantList& f : m_tabla.filas()) {
        QVariantList fila = f;
        if (m_valores) {
            // Only cells of type double are rewritten, so names, kinds and null cells pass through
            // as they are. The work is done on a copy and m_tabla keeps its numbers.
            for (QVariant& v : fila)
                if (v.typeId() == QMetaType::Double)
                    v = FuncionesAccess::format(v, QStringLiteral("Standard"));
        }
        r.agregarFila(fila);
    }
    return r;
}
