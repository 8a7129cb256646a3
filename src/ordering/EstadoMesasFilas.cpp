/*
 * Turns one row of the table status query into display texts, with the headings and the colour for
 * the waiting time. The cells and headings are built separately and match only by position, so a
 * column added or moved in one must be changed in the other.
 */
#include "ordering/EstadoMesasFilas.h"

#include "foundation/base/NumeroTexto.h"

namespace EstadoMesasFilas
{

QColor colorPorPedido(double minutos)
{
    // The higher limit is tested first and both limits are inclusive: 60 minutes gives red, 30 to
    // just under 60 yellow, and 29.9 an invalid QColor, which means no colour.
    if (minutos >= 60)
        return QColor(255, 128, 128);
    if (minutos >= 30)
        return QColor(255, 255, 128);
    return {};
}

QString textoConsumo(double valor, bool decimales)
{
    return NumeroTexto::escribir(valor, decimales ? 2 : 0, true);
}

QStringList celdas(const Recordset& rs, bool decimales)
{
    return {rs.texto(QStringLiteral("IdMesa")),
            textoConsumo(rs.numero(QStringLiteral("consumo")), decimales),
            rs.texto(QStringLiteral("llegada")),
            rs.texto(QStringLiteral("permanencia")),
            rs.texto(QStringLiteral("personas")),
            rs.texto(QStringLiteral("ultimo")),
            rs.texto(QStringLiteral("pedido"))};
}

QStringList encabezados()
{
    const QString br = QStringLiteral("\r\n");
    return {QStringLiteral("Mesa"),
            QStringLiteral("Valor") + br + QStringLiteral("Consumo"),
            QStringLiteral("Hora") + br + QStringLiteral("llegada"),
            QStringLiteral("Tiempo") + br + QStringLiteral(" En la ") + br + QStringLiteral("Mesa"),
            QStringLiteral("Nº") + br + QStringLiteral("Personas"),
            QStringLiteral("Hora") + br + QStringLiteral("Ultimo") + br + QStringLiteral("Pedido"),
            QStringLiteral("Tiempo") + br + QStringLiteral("sin hacer") + br + QStringLiteral("Pedido")};
}

} // namespace EstadoMesasFilas
