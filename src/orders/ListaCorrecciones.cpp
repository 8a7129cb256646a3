/*
 * Turns the corrections log into grid rows, row colours, a legend, an export title and printout
 * text. One column table drives the reading, so each row's cells follow its order, and the
 * printout picks cells back out by position through the matching enum. The log is read on each
 * call, while the column and legend tables are built once and shared by reference.
 */
#include "orders/ListaCorrecciones.h"

#include "orders/DAO_Correcciones.h"

namespace ListaCorrecciones {

namespace
{

// Positions of the cells in a row, in the same order as the entries of columnas(). Moving or
// inserting a column in one without the other would print values under the wrong labels.
enum Col { Id, Nombre, Mesa, Cantidad, Valor, IdFactura, Cajero, Responsable, Hora, HoraRV, Concepto, Fecha };

} // namespace

const QList<Columna>& columnas()
{
    // "Concepto" shows the row's mark (Estado), not the action text of its Concepto.
    static const QList<Columna> c{
        {QStringLiteral("id"), 700, QStringLiteral("idcomanda")},
        {QStringLiteral("Nombre"), 3500, QStringLiteral("NombreProducto")},
        {QStringLiteral("Mesa"), 500, QStringLiteral("idMesa")},
        {QStringLiteral("Cantidad"), 500, QStringLiteral("Cantidad")},
        {QStringLiteral("Valor"), 1000, QStringLiteral("Valor")},
        {QStringLiteral("IdFactura"), 1000, QStringLiteral("idFactura")},
        {QStringLiteral("Cajero"), 1000, QStringLiteral("mesero")},
        {QStringLiteral("Responsable"), 1800, QStringLiteral("responsable")},
        {QStringLiteral("hora"), 700, QStringLiteral("Hora")},
        {QStringLiteral("Hora RV."), 700, QStringLiteral("horacorrec")},
        {QStringLiteral("Concepto"), 2500, QStringLiteral("Estado")},
        {QStringLiteral("Fecha"), 700, QStringLiteral("Fecha")},
    };
    return c;
}

QList<Fila> leer(const QDate& desde, const QDate& hasta)
{
    QList<Fila> filas;
    DAO_Correcciones dao;
    for (Recordset rs = dao.ListaCorrecionesDia(desde, hasta); !rs.Eof(); rs.MoveNext()) {
        Fila f;
        for (const Columna& c : columnas())
            f.celdas << rs.texto(c.campo);
        // Kept apart from the cells so that the colour can be chosen without knowing which column
        // shows the mark.
        f.estado = rs.texto(QStringLiteral("Estado"));
        filas.append(f);
    }
    return filas;
}

// The match is exact, case included. The three colours are repeated in leyenda(), so a change here
// must be made there too.
QColor colorDe(const QString& estado, const QColor& otros)
{
    if (estado == QLatin1String("Enviado Cortesia"))
        return QColor(224, 224, 224);
    if (estado == QLatin1String("Factura Anulada"))
        return QColor(255, 255, 128);
    if (estado == QLatin1String("Justificacion - Factura Anulada"))
        return QColor(192, 192, 0);
    return otros;
}

const QList<Leyenda>& leyenda()
{
    static const QList<Leyenda> l{
        {QColor(224, 224, 224), QStringLiteral("Cortesias")},
        {QColor(255, 255, 255), QStringLiteral("Otros Movimientos")},
        {QColor(255, 255, 128), QStringLiteral("Factura Anulada")},
        {QColor(192, 192, 0), QStringLiteral("Justificacion Factura Anulada")},
    };
    return l;
}

QString tituloExportacion(const QDate& desde, const QDate& hasta)
{
    return QStringLiteral("Lista correcciones del ") + desde.toString(QStringLiteral("dd/MM/yyyy")) +
           QStringLiteral(" al ") + hasta.toString(QStringLiteral("dd/MM/yyyy"));
}

QStringList lineasImpresion(const QDate& fecha, const QList<QStringList>& filas)
{
    const QString raya(34, QLatin1Char('_'));
    // Day and month are not padded here: 5 March 2024 prints as 5/3/2024, whereas the export title
    // gives 05/03/2024.
    QStringList l{QStringLiteral("Fecha: %1/%2/%3").arg(fecha.day()).arg(fecha.month()).arg(fecha.year())};
    for (const QStringList& f : filas) {
        // A row shorter than the column list yields empty text for the missing cells instead of an
        // out-of-range access.
        const auto c = [&](int i) { return f.value(i); };
        // Eight entries are added per row, both rules and the asterisks included, so two rows give
        // 17 lines with the date.
        l << raya << QStringLiteral("Nombre: ") + c(Nombre)
          << QStringLiteral("Mesa: ") + c(Mesa) + QStringLiteral(" / Cant.: ") + c(Cantidad)
          << QStringLiteral("Res.: ") + c(Responsable)
          << QStringLiteral(" Caj.: ") + c(Cajero) + QStringLiteral("  [") + c(Concepto) + QLatin1Char(']')
          << QStringLiteral("H.: ") + c(Hora) + QStringLiteral(" / H. RV: ") + c(HoraRV) << raya
          << QString(48, QLatin1Char('*'));
    }
    return l;
}

} // namespace ListaCorrecciones
