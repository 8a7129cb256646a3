/*
 * Works out what a personal attendance screen shows: a month grid, the staff of one day, and one
 * person's entries and exits. A single shown date picks the month, and the grid, the titles and
 * the attendance list all derive from it, while the day's staff list takes its date from the
 * caller. Changing month only moves that date, so the caller has to ask for the cells and texts
 * again. Rows are read from the Program table on each call and nothing is cached.
 */
#include "users/DialogAsistIndividualModelo.h"

#include "foundation/base/Utilidades.h"
#include "foundation/db/clsConnAdmin.h"
#include "users/TiempoTrabajado.h"

namespace
{

QString iso(const QDate& d)
{
    return d.toString(QStringLiteral("yyyy-MM-dd"));
}

QDate primero(const QDate& d)
{
    return QDate(d.year(), d.month(), 1);
}

} // namespace

QString DialogAsistIndividualModelo::nombreMes(int mes)
{
    static const char* const kMeses[] = {"Enero", "Febrero", "Marzo", "Abril", "Mayo", "Junio", "Julio",
                                        "Agosto", "Septiembre", "Octubre", "Noviembre", "Diciembre"};
    // The range test comes before the index, so month 0, which QDate gives for an invalid date,
    // yields an empty text instead of reading outside the table.
    return mes >= 1 && mes <= 12 ? QString::fromLatin1(kMeses[mes - 1]) : QString();
}

DialogAsistIndividualModelo::DialogAsistIndividualModelo(const QString& nombre, const QDate& hoy)
    : m_nombre(nombre.trimmed()), m_hoy(hoy), m_mostrada(hoy)
{
}

void DialogAsistIndividualModelo::anterior()
{
    // Subtracting the day number always lands on the last day of the month before: 15 March 2024
    // minus 15 days is 29 February.
    m_mostrada = m_mostrada.addDays(-m_mostrada.day());
}

void DialogAsistIndividualModelo::siguiente()
{
    m_mostrada = primero(m_mostrada).addMonths(1);
}

QString DialogAsistIndividualModelo::tituloCalendario() const
{
    return nombreMes(m_mostrada.month()) + QStringLiteral("   ") + QString::number(m_mostrada.year());
}

QString DialogAsistIndividualModelo::textoProgramados() const
{
    return QStringLiteral("Los dias en verde son los  programados para :  ") + m_nombre;
}

QString DialogAsistIndividualModelo::textoAsistencia() const
{
    return QStringLiteral("Asistencia ") + m_nombre + QStringLiteral("\r\n") + nombreMes(m_mostrada.month());
}

QList<DialogAsistIndividualModelo::Celda> DialogAsistIndividualModelo::celdas() const
{
    const QDate desde = primero(m_mostrada);
    // Stepping back from the first of the next month gives the right end for every length and
    // across years: 2024-02-01 becomes 2024-03-01, then 2024-02-29.
    const QDate hasta = desde.addMonths(1).addDays(-1);
    // The query covers one month only, so the day number is enough to identify a date, and several
    // rows on one day collapse into one entry.
    QSet<int> programados;
    for (Recordset rs = ConexionBD->Query(
             QStringLiteral("SELECT Fecha FROM Program WHERE Nombre = ? AND Fecha >= ? AND Fecha <= ? ORDER BY Fecha"),
             {m_nombre, iso(desde), iso(hasta)});
         !rs.Eof(); rs.MoveNext())
        programados.insert(Utilidades::LeerFecha(rs.Fields(0)).day());

    QList<Celda> lista;
    int fila = 0;
    for (int d = 1; d <= desde.daysInMonth(); ++d) {
        const QDate dia(desde.year(), desde.month(), d);
        Celda c;
        c.dia = d;
        // Qt counts Monday as 1 and Sunday as 7; the grid needs 0 to 6.
        c.columna = dia.dayOfWeek() - 1;
        c.fila = fila;
        // Sunday is tested first, so it stays grey even when it is today.
        if (c.columna == 6)
            c.fondo = grisDomingo();
        else if (d == m_hoy.day())
            c.fondo = verdeHoy();
        c.programado = programados.contains(d);
        lista << c;
        // The row advances after a Sunday is stored. In September 2024, which starts on a Sunday,
        // day 1 is row 0, column 6 and day 2 is row 1, column 0.
        if (c.columna == 6)
            ++fila;
    }
    return lista;
}

QList<QStringList> DialogAsistIndividualModelo::personalDelDia(const QDate& dia) const
{
    QList<QStringList> filas;
    for (Recordset rs = ConexionBD->Query(
             QStringLiteral("SELECT Nombre, Funcion FROM Program WHERE Fecha = ? ORDER BY Id"), {iso(dia)});
         !rs.Eof(); rs.MoveNext())
        filas << QStringList{rs.texto(QStringLiteral("Nombre")), rs.texto(QStringLiteral("Funcion"))};
    return filas;
}

QList<DialogAsistIndividualModelo::Asistencia> DialogAsistIndividualModelo::asistencia() const
{
    const QDate desde = primero(m_mostrada);
    const QDate hasta = desde.addMonths(1).addDays(-1);
    QList<Asistencia> filas;
    for (Recordset rs = ConexionBD->Query(QStringLiteral("SELECT Fecha, Entrada, Salida FROM Program WHERE "
                                                         "Nombre = ? AND Fecha >= ? AND Fecha <= ? ORDER BY Fecha, Id"),
                                          {m_nombre, iso(desde), iso(hasta)});
         !rs.Eof(); rs.MoveNext()) {
        Asistencia a;
        a.fecha = Utilidades::LeerFecha(rs.Fields(QStringLiteral("Fecha"))).toString(QStringLiteral("dd/MM/yyyy"));
        a.entrada = rs.texto(QStringLiteral("Entrada"));
        a.salida = rs.texto(QStringLiteral("Salida"));
        a.tiempo = TiempoTrabajado::texto(a.entrada, a.salida, false);
        if (a.tiempo.isEmpty())
            a.tiempo = QStringLiteral("---");
        filas << a;
    }
    return filas;
}
