/*
 * Holds the workbook steps shared by catalogue screens: choosing a file, reading it into a
 * Recordset and running an import with progress. importarEnRejilla() chains them, and the caller
 * supplies the import itself as a function. Cancelling and read errors both come back as false.
 */
#include "screens/catalogue/LibrosCatalogo.h"

#include "foundation/base/ModuleMsg.h"
#include "foundation/db/Recordset.h"
#include "screens/spreadsheets/ImportarExcel.h"
#include "settings/VariablesGlobales.h"
#include "ui/grid/FlexGridReport.h"
#include "ui/touch/SelectorArchivo.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QWidget>

namespace LibrosCatalogo
{

QString filtro()
{
    return QStringLiteral("Arvhivos xlsx|*.xlsx|Archivos xls|*.xls|Todos | *.*");
}

QString elegirLibro(QWidget* padre)
{
    return SelectorArchivo::actual().abrir(padre, QStringLiteral("Importar de Excel"), filtro());
}

QString elegirDestino(QWidget* padre, const QString& titulo)
{
    return SelectorArchivo::destinoLibro(padre, titulo);
}

// rs is assigned only on success. An ErrorLibro is shown to the user here, so callers need no
// message; other exceptions pass through.
bool leer(const QString& ruta, QProgressBar* barra, Recordset& rs)
{
    try {
        rs = modExcel::ImportarExcel(ruta, barra);
        return true;
    } catch (const modExcel::ErrorLibro& e) {
        ModuleMsg::MensajeSimple(e.texto(), NombreEstablecimiento, IconoMensaje::Exclamacion);
        return false;
    }
}

bool importarEnRejilla(QWidget* pantalla, FlexGridReport& grid,
                       const std::function<bool(Recordset&, const Avance&)>& importar)
{
    const QString ruta = elegirLibro(pantalla);
    if (ruta.isEmpty())
        return false;
    // The import lets the screen repaint as it goes; nothing on it may start other work meanwhile.
    pantalla->setEnabled(false);
    Recordset rs;
    // Stays false if reading fails; otherwise it is the answer of importar, telling the caller
    // whether to reload.
    bool recargar = false;
    if (leer(ruta, grid.ProgressBar(), rs)) {
        grid.setProgressBarMaxValue(rs.RecordCount());
        grid.setProgressBarMinValue(0);
        grid.setProgressBarValue(0);
        grid.setProgressBarVisible(true);
        recargar = importar(rs, [&grid](int filas) {
            grid.setProgressBarValue(filas);
            QCoreApplication::processEvents();
        });
    }
    // Reached after a failed read too, so the screen is enabled again.
    grid.setProgressBarVisible(false);
    pantalla->setEnabled(true);
    return recargar;
}

} // namespace LibrosCatalogo
