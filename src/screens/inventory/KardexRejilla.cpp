/*
 * Turns kardex and daily-consumption data from DAO_Inventar into filled, sized and coloured grids.
 * The stock card goes through LlenarKardex, which fetches it, and Llenar, which also takes a card
 * already worked out. Titles, widths and row colours come from the card itself, so both layouts
 * share one drawing path. The daily consumption is written straight to a plain grid with fixed
 * titles and widths.
 */
#include "screens/inventory/KardexRejilla.h"

#include "inventory/DAO_Inventar.h"
#include "ui/grid/FlexGrid.h"
#include "ui/grid/FlexGridReport.h"
#include "ui/grid/modTabla.h"

namespace KardexRejilla
{

void LlenarKardex(const RegistroInsumo& insumo, FlexGridReport& grid, const QString& fecha, bool compacto)
{
    Llenar(grid, DAO_Inventar().getKardex(insumo, fecha, compacto));
}

void Llenar(FlexGridReport& grid, const KardexInsumo& kardex)
{
    // The field names follow the order of the cells in FilaKardex::celdas, because each row is
    // added by position.
    static const QStringList campos{QStringLiteral("identificador"),
                                    QStringLiteral("Fecha"),
                                    QStringLiteral("Concepto"),
                                    QStringLiteral("ingreso"),
                                    QStringLiteral("vingreso"),
                                    QStringLiteral("egreso"),
                                    QStringLiteral("vegreso"),
                                    QStringLiteral("saldo"),
                                    QStringLiteral("vsaldo"),
                                    QStringLiteral("costo"),
                                    QStringLiteral("org"),
                                    QStringLiteral("detalle"),
                                    QStringLiteral("id"),
                                    QStringLiteral("PI")};
    Recordset rs;
    rs.abrir(campos);
    for (const FilaKardex& f : kardex.filas) {
        QVariantList valores;
        for (const QString& c : f.celdas)
            valores << c;
        rs.agregarFila(valores);
    }
    grid.CargarTabla(rs);
    grid.setRedraw(false);
    grid.setBackColor(kardex.fondo);
    grid.setCols(KardexInsumo::kColumnas);
    grid.setRowHeight(0, KardexInsumo::kAltoTitulo);
    for (int i = 0; i < KardexInsumo::kColumnas; ++i) {
        grid.setTextMatrix(0, i, kardex.titulos.value(i));
        // A negative width, or a column past the end of the list, leaves the grid's own width;
        // zero is still applied.
        if (kardex.anchos.value(i, -1) >= 0)
            grid.setColWidth(i, kardex.anchos[i]);
    }
    grid.setCol(QStringLiteral("0"));
    const QColor blanco(255, 255, 255);
    for (int i = 0; i < kardex.filas.size(); ++i) {
        // Row 0 holds the titles, so card row 0 goes to grid row 1.
        const int fila = i + 1;
        grid.setRow(fila);
        if (kardex.filas[i].color.isValid())
            grid.PintarFila(fila, kardex.filas[i].color);
        // Columns 7 and 8, the two balances, are whitened after the row is painted; in the
        // opposite order the row colour would cover them.
        grid.ColorearCelda(blanco, fila, 7);
        grid.ColorearCelda(blanco, fila, 8);
    }
    grid.setRedraw(true);
}

void LlenarConsumoDiario(const RegistroInventar& item, const QString& desde, const QString& hasta,
                         FlexGrid& grid)
{
    const QList<QStringList> filas = DAO_Inventar().getConsumoDiario(item, desde, hasta);
    modTabla::LimpiarGrid(grid);
    grid.setCols(3);
    grid.setTextMatrix(0, 0, QStringLiteral("Fecha"));
    grid.setTextMatrix(0, 1, QStringLiteral("Nombre"));
    grid.setTextMatrix(0, 2, QStringLiteral("Cantd"));
    for (const QStringList& f : filas) {
        grid.AddItem(f.join(QLatin1Char('\t')));
        // The row just added is the last one, hence Rows() - 1.
        if (f.value(1) == QLatin1String("Total Venta"))
            modTabla::ColorearFila(grid, QColor(0, 255, 255), grid.Rows() - 1);
    }
    modTabla::FormatoGrid(grid, 8);
    grid.setColWidth(0, 1000);
    grid.setColWidth(1, 2000);
    grid.setColWidth(2, 700);
}

} // namespace KardexRejilla
