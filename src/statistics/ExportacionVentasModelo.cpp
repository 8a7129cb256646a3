#include "statistics/ExportacionVentasModelo.h"

#include "foundation/base/Utilidades.h"
#include "history/Dao_ConGen.h"
#include "orders/DAO_Comandas.h"
#include "settings/VariablesGlobales.h"

QString ExportacionVentasModelo::fechaTitulo(const QDate& fecha)
{
    return fecha.toString(QStringLiteral("dd-MM-yyyy"));
}

void ExportacionVentasModelo::consultarHoy()
{
    m_tabla = DAO_Comandas().getVentasParaExportacionRs();
    m_titulo = QStringLiteral("Relacion Ventas ") + fechaTitulo(Utilidades::LeerFecha(FechaSistema));
}

void ExportacionVentasModelo::consultar(const QDate& desde, const QDate& hasta)
{
    m_tabla = Dao_ConGen().getVentasParaExportacionRs(desde, hasta);
    m_titulo = QStringLiteral("Relacion Ventas del ") + fechaTitulo(desde) + QStringLiteral(" a ") +
               fechaTitulo(hasta);
}

void ExportacionVentasModelo::consultarContabilidad(const QDate& desde, const QDate& hasta)
{
    // A failure reaches the screen, which shows it; the last list and title stay.
    m_tabla = Dao_ConGen().getDatosComprobantes(desde.toString(Qt::ISODate), hasta.toString(Qt::ISODate));
    m_titulo =
        QStringLiteral("Contabilidad del ") + fechaTitulo(desde) + QStringLiteral(" a ") + fechaTitulo(hasta);
}
