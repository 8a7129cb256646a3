/*
 * Turns query results into table rows of finished text, grouped by employee with a subtotal each.
 * A report first converts its Recordset into Linea values, which carry the formatted cells and,
 * apart from them, the raw amounts; agrupar() then adds the name, subtotal and blank rows, calling
 * the report's own function to lay out each subtotal. Sums are made from the raw amounts, so
 * rounding in the cells does not add up. The query must deliver an employee's rows together, since
 * a change of name ends the group.
 */
#include "users/RendimientoEstilistaModelo.h"

#include "foundation/base/NumeroTexto.h"
#include "foundation/db/Recordset.h"
#include "settings/LineasPorClase.h"
#include "settings/VariablesGlobales.h"

#include <cmath>

namespace RendimientoEstilista
{

// Works in one pass: lines of A, A and B give name, two lines, subtotal, blank, name, line,
// subtotal, eight rows in all. Lines ordered A, B, A would make three groups, and no lines give no
// rows.
QList<Fila> agrupar(const QList<Linea>& lineas, int columnas, int columnaNombre,
                    const std::function<QStringList(const QVector<double>&)>& subtotal)
{
    QList<Fila> filas;
    QVector<double> sumas;
    auto cerrarGrupo = [&] {
        Fila total;
        total.tipo = Fila::Tipo::Subtotal;
        total.celdas = subtotal(sumas);
        filas << total;
    };
    // Needed beside `actual` because an employee's name may be empty: compared with the initial
    // empty text alone, such a first group would get no name row and no sums.
    bool enGrupo = false;
    QString actual;
    for (const Linea& l : lineas) {
        if (!enGrupo || l.empleado != actual) {
            if (enGrupo) {
                cerrarGrupo();
                Fila vacia;
                vacia.celdas = QStringList(QVector<QString>(columnas));
                filas << vacia;
            }
            enGrupo = true;
            actual = l.empleado;
            sumas = QVector<double>(l.importes.size(), 0.0);
            Fila nombre;
            nombre.tipo = Fila::Tipo::Nombre;
            nombre.celdas = QStringList(QVector<QString>(columnas));
            nombre.celdas[columnaNombre] = l.empleado;
            filas << nombre;
        }
        Fila linea;
        linea.tipo = Fila::Tipo::Linea;
        linea.celdas = l.celdas;
        linea.idComanda = l.idComanda;
        filas << linea;
        // The group's first line fixed the number of sums. A later line with more amounts has the
        // extra ones left out.
        for (int i = 0; i < l.importes.size() && i < sumas.size(); ++i)
            sumas[i] += l.importes[i];
    }
    if (enGrupo)
        cerrarGrupo();
    return filas;
}

QString porcentaje(double fraccion)
{
    // Rounding to six decimals removes binary noise: 0.07 * 100 is 7.000000000000001 and becomes 7
    // before it is written.
    return NumeroTexto::escribirSimple(std::round(fraccion * 100.0 * 1e6) / 1e6) + QLatin1Char('%');
}

QString moneda(double valor)
{
    const int decimales = FacturacionDecimales ? 2 : 0;
    const QString numero = NumeroTexto::escribir(std::fabs(valor), decimales);
    // The sign is decided on the written text: without decimals, -0.3 reads the same as zero and
    // gets no minus, while -5 keeps it.
    const bool negativo = valor < 0 && numero != NumeroTexto::escribir(0.0, decimales);
    return (negativo ? QStringLiteral("-$ ") : QStringLiteral("$ ")) + numero;
}

QStringList titulosHoy()
{
    return {QStringLiteral("ID"),        QStringLiteral("Nombre"),   QStringLiteral("Cnt"),
            QStringLiteral("Valor"),     QStringLiteral("Efectivo"), QStringLiteral("Tarjeta"),
            QStringLiteral("Anticipo"),  QStringLiteral("Credito"),  QStringLiteral("Descuento"),
            QStringLiteral("Comision"),  QStringLiteral("Total")};
}

QList<Fila> informeHoy(Recordset& rs)
{
    // The line's value under each kind of money, in the order of the titles.
    const QStringList clases = LineasPorClase::columnas();
    QList<Linea> lineas;
    for (; !rs.Eof(); rs.MoveNext()) {
        QVector<double> importes;
        double valor = 0;
        for (const QString& c : clases) {
            importes << rs.numero(c);
            valor += importes.last();
        }
        const double descuentos = rs.numero(QStringLiteral("DESCUENTOS"));
        const double turno = rs.numero(QStringLiteral("TURNO"));
        Linea l;
        l.empleado = rs.texto(QStringLiteral("MESERO"));
        l.idComanda = rs.Fields(QStringLiteral("IDCOMANDA")).toLongLong();
        l.celdas = QStringList{QString::number(l.idComanda), rs.texto(QStringLiteral("NOMBREPRODUCTO")),
                               NumeroTexto::escribirSimple(std::fabs(rs.numero(QStringLiteral("CNT")))),
                               moneda(valor)};
        for (const double v : importes)
            l.celdas << moneda(v);
        l.celdas << moneda(descuentos) << porcentaje(rs.numero(QStringLiteral("COMISION"))) << moneda(turno);
        l.importes = importes;
        // The order matters to the subtotal below, which reads by position: the n classes first,
        // then the discounts at n and TURNO at n + 1.
        l.importes << descuentos << turno;
        lineas << l;
    }
    const qsizetype n = clases.size();
    // A row has four cells before the classes and three after them, so eleven titles need exactly
    // four classes.
    return agrupar(lineas, titulosHoy().size(), 1, [n](const QVector<double>& s) {
        double valor = 0;
        for (qsizetype i = 0; i < n; ++i)
            valor += s[i];
        QStringList celdas{QString(), QStringLiteral("Total Empleado"), QString(), moneda(valor)};
        for (qsizetype i = 0; i < n; ++i)
            celdas << moneda(s[i]);
        celdas << moneda(s[n]) << QString() << moneda(s[n + 1]);
        return celdas;
    });
}

QStringList titulosHistorico()
{
    return {QStringLiteral("Nombre"), QStringLiteral("Valor"), QStringLiteral("Descuento"),
            QStringLiteral("Comision"), QStringLiteral("Total")};
}

QList<Fila> informeHistorico(Recordset& rs)
{
    QList<Linea> lineas;
    for (; !rs.Eof(); rs.MoveNext()) {
        const double honorarios = rs.numero(QStringLiteral("HONORARIOS"));
        Linea l;
        l.empleado = rs.texto(QStringLiteral("EMPLEADO"));
        l.celdas =
            QStringList{rs.texto(QStringLiteral("CONCEPTO")), moneda(rs.numero(QStringLiteral("VENDIDO"))),
                        moneda(rs.numero(QStringLiteral("DESCUENTO"))),
                        porcentaje(rs.numero(QStringLiteral("COMISION"))), moneda(honorarios)};
        // Only the fees are summed, so the subtotal leaves the other columns blank. A group is
        // closed only after a line has sized the sums, which is why s[0] exists there.
        l.importes = {honorarios};
        lineas << l;
    }
    return agrupar(lineas, titulosHistorico().size(), 0, [](const QVector<double>& s) {
        return QStringList{QStringLiteral("Total Empleado"), QString(), QString(), QString(), moneda(s[0])};
    });
}

// A price of 100 with supplies costing 30 and 20 gives rows of 100, -30 and -20 and a total of 50.
// The cost is taken as the whole amount for that supply: the quantity is shown but not multiplied
// in.
QList<QStringList> detalleCostos(const QString& servicio, double precio, const QList<Insumo>& insumos)
{
    QList<QStringList> filas;
    filas << QStringList{servicio, QStringLiteral("1"), moneda(precio)};
    double neto = precio;
    for (const Insumo& i : insumos) {
        filas << QStringList{i.nombre, NumeroTexto::escribirSimple(i.cantidad), moneda(-i.costo)};
        neto -= i.costo;
    }
    filas << QStringList{QStringLiteral("TOTAL"), QString(), moneda(neto)};
    return filas;
}

} // namespace RendimientoEstilista
