/*
 * Creates the folder of the model's export path before writing the grid there, and shows the
 * success message only after the write worked; on failure the caller gets false and no message.
 */
#include "screens/statistics/ExportacionEstadistica.h"

#include "foundation/base/ModuleMsg.h"
#include "statistics/EstadisticasVentasModelo.h"
#include "ui/grid/LibroRejilla.h"

#include <QDir>
#include <QFileInfo>

bool ExportarEstadistica(const EstadisticasVentasModelo& modelo, const FlexGrid& grid, const QDate& fechaSistema)
{
    const QString ruta = modelo.rutaExportacion(fechaSistema);
    QDir().mkpath(QFileInfo(ruta).absolutePath());
    if (!LibroRejilla::ExportarTablaExcel(ruta, grid, QStringLiteral("Comisiones"), true))
        return false;
    ModuleMsg::MensajeExito(QStringLiteral(" Datos exportados "));
    return true;
}
