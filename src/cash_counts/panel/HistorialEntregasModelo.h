#pragma once

#include <QColor>
#include <QDate>
#include <QList>
#include <QStringList>

// What the count history shows of one day: every count and handover row in order of entry, the
// amount in pesos as currency, and each "Diferencia" row coloured by its sign. Widget-free.
namespace HistorialEntregasModelo
{

struct Fila {
    QStringList celdas; // Concepto, Valor, Hora, Responsable, Aprueba
    QColor color;
};

// The rows of that day; database errors reach the caller.
QList<Fila> filas(const QDate& fecha);
// A "Diferencia" row: red below 0, green above, magenta at 0; any other row white.
QColor colorFila(const QString& concepto, double valor);
// "Entrega de caja fecha " and the date as the station writes it.
QString tituloExportacion(const QDate& fecha);
// The date as the station writes it ("dd/MM/yyyy").
QString textoFecha(const QDate& fecha);

} // namespace HistorialEntregasModelo
