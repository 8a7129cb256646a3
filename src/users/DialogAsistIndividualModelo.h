#pragma once

#include <QColor>
#include <QDate>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

// The logic of "Mi Asistencia", without widgets: a Monday-first month calendar with the user's
// scheduled days, the staff of a chosen day and the user's entries and exits of the shown month.
// Only reads.
class DialogAsistIndividualModelo
{
public:
    struct Celda {
        int dia = 0;
        int fila = 0;    // 0 the first week of the month
        int columna = 0; // 0 Monday ... 6 Sunday
        QColor fondo;    // grey on Sundays, bright green on today's day number; invalid otherwise
        bool programado = false; // the user has a row that day: text in green
    };
    struct Asistencia {
        QString fecha; // "dd/MM/yyyy"
        QString entrada;
        QString salida;
        QString tiempo; // "8:30", or "---" without an entry or an exit
    };

    static QColor grisDomingo() { return QColor(128, 128, 128); }
    static QColor verdeHoy() { return QColor(0, 255, 0); }
    static QColor verdeProgramado() { return QColor(0, 192, 0); }
    static QString nombreMes(int mes);

    // `nombre` is the user's full name; the calendar starts on `hoy`'s month.
    DialogAsistIndividualModelo(const QString& nombre, const QDate& hoy);

    void anterior(); // the last day of the previous month
    void siguiente(); // the first day of the next month

    const QDate& fechaMostrada() const { return m_mostrada; }
    // "Marzo   2024"
    QString tituloCalendario() const;
    QString textoProgramados() const;
    // "Asistencia " + name + line break + month name
    QString textoAsistencia() const;

    // The month's day cells, read again from the database.
    QList<Celda> celdas() const;
    // Nombre and Funcion of everybody scheduled on the day; empty when nobody is.
    QList<QStringList> personalDelDia(const QDate& dia) const;
    // The user's rows of the shown month (of its year), by date.
    QList<Asistencia> asistencia() const;

private:
    QString m_nombre;
    QDate m_hoy;
    QDate m_mostrada;
};
