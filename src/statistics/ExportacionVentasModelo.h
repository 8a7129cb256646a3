#pragma once

#include "foundation/db/Recordset.h"

#include <QDate>
#include <QString>

// The widget-free side of "Relacion de ventas": the sale and remission lines of the open day or of
// a range of closed days, and the accounting rows of a range, each with the title its workbook
// takes when the user exports it. Nothing here writes.
class ExportacionVentasModelo
{
public:
    // The open day's lines, settled or still pending.
    void consultarHoy();
    // The closed days' lines from `desde` to `hasta`, both included.
    void consultar(const QDate& desde, const QDate& hasta);
    // The accounting rows of the closed days from `desde` to `hasta`.
    void consultarContabilidad(const QDate& desde, const QDate& hasta);

    // The last list; empty after a sales query that failed (the query has said why).
    Recordset& tabla() { return m_tabla; }
    QString titulo() const { return m_titulo; }

    // The dates of a title: "dd-mm-yyyy".
    static QString fechaTitulo(const QDate& fecha);

private:
    Recordset m_tabla;
    QString m_titulo;
};
