#pragma once

#include "foundation/db/Recordset.h"

#include <QDate>
#include <QString>

#include <optional>

// The widget-free side of "Unidades Vendidas": the sales and the purchases and expenses of a month
// (or of a year, month by month) and the sales of a closed day by hour, as crosstabs of the sales
// history. Values are kept as numbers; the grid shows them in the "Standard" form.
class MovimientoMensualModelo
{
public:
    // The outflows a purchases query shows, by the texts of its list.
    enum class Salidas { Compras, Gastos, ComprasYGastos };
    static std::optional<Salidas> salidasDe(const QString& texto);

    // Units or values sold per product of month `mes` (1..12) or of the whole year by month (0),
    // of every preparation area or of `negocio`.
    void ventasMes(int mes, int ano, const QString& negocio, bool valores);
    // Units sold per product and hour of a closed day.
    void ventasDia(const QDate& dia, const QString& negocio);
    // Units or values bought per item, by day of month `mes` or by month of the year (0).
    void comprasGastos(Salidas salidas, int mes, int ano, bool valores);

    // The last result, values as numbers.
    const Recordset& tabla() const { return m_tabla; }
    // The last result as the grid shows it: values in the "Standard" form, empty cells empty.
    Recordset paraMostrar() const;

private:
    Recordset m_tabla;
    bool m_valores = false;
};
