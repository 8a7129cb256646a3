/*
 * Copies recordset rows into order line structures, either all remaining rows or just the table
 * and time of the current one.
 */
#include "orders/LecturaLineas.h"

#include "foundation/db/Recordset.h"

namespace LecturaLineas
{

QList<LineaComanda> lineasFactura(Recordset& rs)
{
    // Real rows start at index 1, so an empty recordset still gives a list of size one.
    QList<LineaComanda> r{LineaComanda()};
    // Advances the caller's own recordset, which is left at its end.
    for (; !rs.Eof(); rs.MoveNext()) {
        LineaComanda l;
        l.Cantidad = rs.numero(QStringLiteral("Cantidad"));
        l.Valor = rs.numero(QStringLiteral("Valor"));
        l.NombreProducto = rs.texto(QStringLiteral("NombreProducto"));
        l.Mesa = rs.texto(QStringLiteral("idMesa"));
        l.Especie = rs.texto(QStringLiteral("Especie"));
        l.Hora = rs.texto(QStringLiteral("Hora"));
        r.append(l);
    }
    return r;
}

LineaComanda mesaHora(const Recordset& rs)
{
    LineaComanda l;
    if (!rs.Eof()) {
        l.Mesa = rs.texto(QStringLiteral("idMesa"));
        l.Hora = rs.texto(QStringLiteral("Hora"));
    }
    return l;
}

} // namespace LecturaLineas
