#include "ui/grid/CargaReporte.h"

#include "foundation/db/Recordset.h"
#include "ui/grid/FlexGrid.h"
#include "ui/grid/FlexGridReport.h"
#include "ui/grid/modTabla.h"

void cargarReporte(FlexGridReport& grid, Recordset& rs)
{
    if (rs.isOpen() && rs.RecordCount() > 0) {
        grid.CargarTabla(rs);
        return;
    }
    const QStringList titulos = rs.columnas();
    grid.Limpiar();
    // Columns made anew, at their default widths.
    grid.setCols(0);
    grid.setCols(static_cast<int>(titulos.size()));
    grid.setRows(1);
    for (int c = 0; c < titulos.size(); ++c)
        grid.setTextMatrix(0, c, titulos[c]);
    grid.FormatoTabla();
    // With no rows to size them, the columns take their titles' width, so that each reads whole.
    modTabla::AjustarColumnas(*grid.TablaConsulta());
}
