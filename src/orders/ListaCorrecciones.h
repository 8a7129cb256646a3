#pragma once

#include <QColor>
#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

// What the corrections list shows and prints, without widgets: the twelve columns of the corrections
// log in the grid, the colour of a row by its mark, the export title and the lines of the roll
// printout.
namespace ListaCorrecciones {

struct Columna {
    QString titulo;
    int ancho; // twips
    QString campo; // column of Correcciones
};
const QList<Columna>& columnas();

struct Fila {
    QStringList celdas; // one per column, in column order
    QString estado;
};

// The log rows dated between the two business dates, both included.
QList<Fila> leer(const QDate& desde, const QDate& hasta);

// The row colour of a mark; `otros` for any other mark (also an empty one).
QColor colorDe(const QString& estado, const QColor& otros);

struct Leyenda {
    QColor color;
    QString texto;
};
const QList<Leyenda>& leyenda();

QString tituloExportacion(const QDate& desde, const QDate& hasta);

// The printout: the date line, then a block of eight lines per grid row (cells in column order).
QStringList lineasImpresion(const QDate& fecha, const QList<QStringList>& filas);

} // namespace ListaCorrecciones
