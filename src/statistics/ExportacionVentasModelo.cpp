#include "statistics/ExportacionVentasModelo.h"

#include "foundation/base/Utilidades.h"
#include "history/Dao_ConGen.h"
#include "orders/DAO_Comandas.h"
#include "settings/VariablesGlobales.h"

namespace
{

// The amounts of a list as the program writes money, so that neither the screen nor the workbook
// made from it shows the remainders of a division ("6999,99998148148").
void comoDinero(Recordset& tabla, const QString& columna)
{
    const int c = tabla.indiceCampo(columna);
    if (c < 0)
        return;
    for (QVariantList& fila : tabla.filasEditables())
        if (!fila[c].isNull())
            fila[c] = Utilidades::FormatoMoneda(fila[c]);
}

} // namespace

QString ExportacionVentasModelo::fechaTitulo(const QDate& fecha)
{
    return fecha.toString(QStringLiteral("dd-MM-yyyy"));
}

void ExportacionVentasModelo::consultarHoy()
{
    m_tabla = DAO_Comandas().getVentasParaExportacionRs();
    comoDinero(m_tabla, QStringLiteral("Valor"));
    m_titulo = QStringLiteral("Relacion Ventas ") + fechaTitulo(Utilidades::LeerFecha(FechaSistema));
}

void ExportacionVentasModelo::consultar(const QDate& desde, const QDate& hasta)
{
    m_tabla = Dao_ConGen().getVentasParaExportacionRs(desde, hasta);
    comoDinero(m_tabla, QStringLiteral("Valor"));
    m_titulo = QStringLiteral("Relacion Ventas del ") + fechaTitulo(desde) + QStringLiteral(" a ") +
               fechaTitulo(hasta);
}

void ExportacionVentasModelo::consultarContabilidad(const QDate& desde, const QDate& hasta)
{
    // A failure reaches the screen, which shows it; the last list and title stay.
    m_tabla = Dao_ConGen().getDatosComprobantes(desde.toString(Qt::ISODate), hasta.toString(Qt::ISODate));
    comoDinero(m_tabla, QStringLiteral("VALOR DE LA SECUENCIA"));
    m_titulo =
        QStringLiteral("Contabilidad del ") + fechaTitulo(desde) + QStringLiteral(" a ") + fechaTitulo(hasta);
}
