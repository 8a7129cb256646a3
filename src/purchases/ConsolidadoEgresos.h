#pragma once

#include "foundation/db/Recordset.h"

#include <QColor>
#include <QList>
#include <QString>
#include <QStringList>

// What the outflow view's report grid shows: the outflows of one day in five sections (purchases
// by invoice, sales discounts, cash transfers, supplier payments, running-account payments), or of
// a closed month in four. Widget-free: the view puts the rows into its grid as they come. It also
// keeps the rows read last, which the view's deletion walks, and which kind of view is shown.
class ConsolidadoEgresos
{
public:
    struct Fila {
        QStringList celdas;
        QColor color;        // invalid: no colour; otherwise the back colour of columns 0 to 8
        bool oculta = false; // an invoice line, opened by a click on its summary row
    };
    struct Columna {
        QString titulo;
        int ancho; // twips; 0 hides the column
    };

    static const QList<Columna>& columnasDia();
    static const QList<Columna>& columnasMes();
    // The report name of the spreadsheet export, whichever consolidation is shown.
    static QString tituloExportacion();
    // "###,###,###": a whole number with thousands grouping, nothing at all for zero.
    static QString formatoEntero(double valor);

    // The day of `fecha` (empty: the business date). A failing read is shown once and gives the empty
    // sections, with no rows kept.
    QList<Fila> CargarConsolidadoDia(const QString& fecha);
    // The closed month `mes` of the year of the day shown last.
    QList<Fila> CargarConsolidadoMes(int mes);

    const QString& fechaMostrada() const { return m_fecha; }
    Recordset& RsEgresos() { return m_rs; }
    // 1 after a day consolidation, 0 after a month one (when the view's double click deletes nothing).
    int ModoConsolidado() const { return m_modo; }

private:
    QString m_fecha;
    Recordset m_rs;
    int m_modo = 1;
};
