/*
 * Turns one day's count and handover records into display rows. filas walks the query result once,
 * formats the amount for its cell and passes the unformatted number to colorFila for the row's
 * colour. textoFecha gives the query and the export title the same date text.
 */
#include "cash_counts/panel/HistorialEntregasModelo.h"

#include "cash_counts/DAO_EntrEfectivo.h"
#include "foundation/base/Dinero.h"
#include "reports/FormatosReporte.h"

namespace HistorialEntregasModelo
{

QList<Fila> filas(const QDate& fecha)
{
    QList<Fila> r;
    for (Recordset rs = DAO_EntrEfectivo().historialEntregas(textoFecha(fecha)); !rs.Eof(); rs.MoveNext()) {
        const QString concepto = rs.texto(QStringLiteral("Concepto"));
        const double valor = rs.numero(QStringLiteral("Valor"));
        r.append({{concepto, FormatoReporte::M1(valor), rs.texto(QStringLiteral("Hora")),
                   rs.texto(QStringLiteral("Responsable")), rs.texto(QStringLiteral("Aprueba"))},
                  colorFila(concepto, valor)});
    }
    return r;
}

QColor colorFila(const QString& concepto, double valor)
{
    if (concepto != QLatin1String("Diferencia"))
        return QColor(255, 255, 255);
    // Equality with zero is tested before the sign; otherwise a zero difference would fall through
    // to green.
    if (Dinero::iguales(valor, 0))
        return QColor(255, 0, 255);
    return valor < 0 ? QColor(255, 0, 0) : QColor(0, 255, 0);
}

QString tituloExportacion(const QDate& fecha)
{
    return QStringLiteral("Entrega de caja fecha ") + textoFecha(fecha);
}

QString textoFecha(const QDate& fecha)
{
    return fecha.toString(QStringLiteral("dd/MM/yyyy"));
}

} // namespace HistorialEntregasModelo
