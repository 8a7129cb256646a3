/*
 * Builds the rows, titles and colours of two inventory checks: a list of differences under group
 * headings, and a grid of traceability flags. The differences come from a recordset and must
 * arrive sorted by group. Each traceability cell takes its colour from one table, looked up by
 * column and then by item category. Two small functions at the end recognise a difference row by
 * its code and date, and give the day a recalculation starts from.
 */
#include "VistaInconsistencias.h"

#include "foundation/base/Utilidades.h"
#include "foundation/db/Recordset.h"

namespace VistaInconsistencias {

namespace
{
const QColor rojo(255, 0, 0);
const QColor amarillo(255, 255, 0);
const QColor blanco(255, 255, 255);

// Colour when the flag is set, then when it is not, per category.
struct Regla {
    QColor materiaSi, materiaNo, procesoSi, procesoNo, terminadoSi, terminadoNo;
};

// Built on the first call and kept. The reference matters: colorTrazabilidad compares an iterator
// from one call with the end from another, which is valid only on the same map. Entries fill Regla
// by position, so the order of its fields must not change.
const QMap<QString, Regla>& reglas()
{
    static const QMap<QString, Regla> tabla = {
        {QStringLiteral("Compras"), {blanco, rojo, rojo, blanco, rojo, blanco}},
        {QStringLiteral("Venta"), {amarillo, blanco, amarillo, blanco, blanco, rojo}},
        {QStringLiteral("Movimiento"), {blanco, rojo, blanco, amarillo, amarillo, blanco}},
        {QStringLiteral("Receta"), {blanco, rojo, rojo, blanco, blanco, rojo}},
        {QStringLiteral("Inventario"), {blanco, rojo, blanco, amarillo, rojo, blanco}},
        {QStringLiteral("Producido"), {rojo, blanco, rojo, blanco, rojo, blanco}},
        {QStringLiteral("Componente"), {blanco, amarillo, blanco, amarillo, amarillo, blanco}},
    };
    return tabla;
}
} // namespace

QStringList titulosDiferencias()
{
    return {QStringLiteral("Codigo"), QStringLiteral("Fecha"), QStringLiteral("Nombre"), QStringLiteral("Concepto"),
            QStringLiteral("Cantidad")};
}

// A heading is added whenever the group differs from that of the record before: A, A, B gives five
// rows. A group that came back later would get a second heading.
QList<FilaDiferencia> filasDiferencias(Recordset& rs)
{
    QList<FilaDiferencia> salida;
    if (!rs.isOpen())
        return salida;
    QString grupoAnterior;
    // Needed for a first group without a name, which would match the empty `grupoAnterior` and
    // lose its heading.
    bool primera = true;
    for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext()) {
        const QString grupo = rs.texto(QStringLiteral("Grupo"));
        if (primera || grupo != grupoAnterior) {
            FilaDiferencia g;
            g.codigo = rs.texto(QStringLiteral("CGrupo"));
            g.nombre = grupo;
            g.grupo = true;
            salida.append(g);
            grupoAnterior = grupo;
            primera = false;
        }
        FilaDiferencia f;
        f.codigo = rs.texto(QStringLiteral("codigo"));
        f.fecha = Utilidades::FechaSql(rs.Fields(QStringLiteral("fecha")));
        f.nombre = rs.texto(QStringLiteral("nombre"));
        f.concepto = rs.texto(QStringLiteral("concepto"));
        f.cantidad = Utilidades::FormatoCantidad(rs.Fields(QStringLiteral("cantidad")));
        salida.append(f);
    }
    return salida;
}

QStringList titulosTrazabilidad()
{
    return {QStringLiteral("Codigo"),     QStringLiteral("Nombre"),     QStringLiteral("Categoria"),
            QStringLiteral("Compras"),    QStringLiteral("Venta"),      QStringLiteral("Movimiento"),
            QStringLiteral("Receta"),     QStringLiteral("Inventario"), QStringLiteral("Producido"),
            QStringLiteral("Componente")};
}

// An unset "Compras" flag is red for "Materia Prima" and white for "Producto en Proceso". Any
// category other than these two takes the `terminado` colours, and a column without a rule is
// white.
QColor colorTrazabilidad(const QString& categoria, const QString& columna, bool marcado)
{
    const auto it = reglas().constFind(columna);
    if (it == reglas().constEnd())
        return blanco;
    const Regla& r = *it;
    if (categoria == QLatin1String("Materia Prima"))
        return marcado ? r.materiaSi : r.materiaNo;
    if (categoria == QLatin1String("Producto en Proceso"))
        return marcado ? r.procesoSi : r.procesoNo;
    return marcado ? r.terminadoSi : r.terminadoNo;
}

QList<FilaTrazabilidad> filasTrazabilidad(const QList<clsInsumos>& insumos, const QString& categoria)
{
    QList<FilaTrazabilidad> salida;
    QString nombreAnterior;
    bool primera = true;
    for (const clsInsumos& i : insumos) {
        // Consecutive items of one name share a row, painted by the later one.
        if (primera || i.nombre != nombreAnterior)
            salida.append({i.codigo, i.nombre, categoria, {}});
        primera = false;
        nombreAnterior = i.nombre;
        // The reference holds only until the next append. All seven colours are set again for each
        // item, so the last of a run decides them, while the code stays that of the first.
        FilaTrazabilidad& f = salida.last();
        const QList<QPair<QString, bool>> marcas = {
            {QStringLiteral("Compras"), i.trazabilidadCompras},
            {QStringLiteral("Componente"), i.trazabilidadComponenteDeProducto},
            {QStringLiteral("Movimiento"), i.trazabilidadMovimiento},
            {QStringLiteral("Producido"), i.trazabilidadProducido},
            {QStringLiteral("Receta"), i.trazabilidadReceta},
            {QStringLiteral("Inventario"), i.trazabilidadRegistroInventario},
            {QStringLiteral("Venta"), i.trazabilidadVenta}};
        for (const auto& m : marcas)
            f.colores[m.first] = colorTrazabilidad(categoria, m.first, m.second);
    }
    return salida;
}

// Both conditions must hold: a code of 7 characters is turned down whatever its date.
bool esFilaDiferencia(const QString& codigo, const QString& fecha)
{
    return codigo.size() >= 8 && Utilidades::LeerFecha(fecha).isValid();
}

// Goes to the first of the month and then two months back: 20 January gives 1 November of the year
// before. An invalid date gives an invalid result.
QDate inicioRecalculo(const QDate& fechaNegocio)
{
    const QDate primero(fechaNegocio.year(), fechaNegocio.month(), 1);
    return primero.addMonths(-2);
}

} // namespace VistaInconsistencias
