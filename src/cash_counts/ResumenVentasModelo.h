#pragma once

#include "foundation/db/Recordset.h"

#include <QDate>
#include <QList>
#include <QString>

// What the sales summary screen shows: the closing report's rows of a range of closed days grouped
// by concept, each group closed by a separator, its total and another separator once the next group
// starts (the last group gets none). Widget-free.
class ResumenVentasModelo
{
public:
    struct Fila {
        enum Tipo { Dato, Separador, Total };
        Tipo tipo = Dato;
        QString nombre;
        QString cantidad;
        QString valor;
        // The three cells separated by tabs, as the grid takes a row.
        QString comoTexto() const;
    };

    // The report's rows (NOMBREPRODUCTO, CANT, Concepto, VAL) as the screen's rows: the unit count
    // without its sign, the value as "##,###,###" (empty for 0), totals with thousands grouping.
    static QList<Fila> agrupar(Recordset& datos);
    // The rows of the range; database errors reach the caller.
    static QList<Fila> consultar(const QDate& primera, const QDate& ultima);

    // The dates as the screen passes them on: "dd/MM/yyyy".
    static QString textoFecha(const QDate& fecha);
    static QString tituloExportacion(const QDate& primera, const QDate& ultima);
    // Said instead of printing when the range holds no closed day.
    static QString avisoSinDatos(const QDate& primera, const QDate& ultima);
};
