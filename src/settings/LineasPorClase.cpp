/*
 * Splits each sale line's value over the payment kinds its invoice was paid in. pagos() adds up
 * the payment rows by invoice, and repartir() applies those sums to the lines and appends one
 * column per kind. Headings, sums and shares are matched by position alone, so all of them must
 * follow the order of ClasePago::todas(). A line's shares also depend on the earlier lines of its
 * invoice, which makes the row order matter.
 */
#include "settings/LineasPorClase.h"

#include "foundation/base/Reparto.h"
#include "foundation/db/clsConnAdmin.h"
#include "settings/ClasePago.h"

namespace LineasPorClase
{

QStringList columnas()
{
    QStringList c;
    for (const ClasePago::Clase clase : ClasePago::todas())
        c << ClasePago::nombre(clase).toUpper();
    return c;
}

Pagos pagos(const QString& tabla, const QString& desde, const QString& hasta)
{
    // The table name is placed in the SQL text, where a parameter cannot stand, so only these two
    // literals can get there; a name other than CONGEN, in any case, reads Comandas.
    const QString origen = tabla.compare(QStringLiteral("CONGEN"), Qt::CaseInsensitive) == 0 ? QStringLiteral("CONGEN")
                                                                                            : QStringLiteral("Comandas");
    // One date alone does not filter: both must be given.
    const bool porFecha = !desde.isEmpty() && !hasta.isEmpty();
    const QList<MedioPago> medios = ClasePago::medios();
    const QList<ClasePago::Clase>& clases = ClasePago::todas();
    Pagos p;
    for (Recordset rs = ConexionBD->Query(
             QStringLiteral("SELECT idFactura, Especie, ok, Valor FROM %1 WHERE Concepto = 'Caja Recibido' AND "
                            "NombreProducto = 'Valor recibido ventas'%2")
                 .arg(origen, porFecha ? QStringLiteral(" AND Fecha >= ? AND Fecha <= ?") : QString()),
             porFecha ? QVariantList{desde, hasta} : QVariantList{});
         !rs.Eof(); rs.MoveNext()) {
        QList<double>& suya = p[rs.texto(QStringLiteral("idFactura")).trimmed()];
        // The first row of an invoice creates its list with a zero per kind; for later rows the
        // size is already right and the sums stay.
        suya.resize(clases.size(), 0.0);
        const ClasePago::Clase c =
            ClasePago::deFila(rs.texto(QStringLiteral("Especie")), rs.Fields(QStringLiteral("ok")), medios);
        suya[clases.indexOf(c)] -= rs.numero(QStringLiteral("Valor")); // money received is stored negative
    }
    return p;
}

Recordset repartir(const Recordset& lineas, const Pagos& pagos, const QString& columnaValor)
{
    const int decimales = Reparto::decimalesDinero();
    const QList<ClasePago::Clase>& clases = ClasePago::todas();
    const int factura = lineas.indiceCampo(QStringLiteral("IDFACTURA"));
    const int valor = lineas.indiceCampo(columnaValor);
    const int especie = lineas.indiceCampo(QStringLiteral("ESPECIE"));
    Recordset salida;
    salida.abrir(lineas.columnas() + columnas());
    struct Acumulado {
        double valor = 0;
        QList<double> cuotas;
    };
    QHash<QString, Acumulado> acumulados;
    for (const QVariantList& fila : lineas.filas()) {
        const QString clave = fila[factura].toString().trimmed();
        const double v = fila[valor].toDouble();
        QList<double> cuotas(clases.size(), 0.0);
        const QList<double> pesos = pagos.value(clave);
        double pagado = 0;
        for (const double p : pesos)
            pagado += p;
        // Without payments, or with payments that cancel out to zero, there are no proportions to
        // share by, so the whole value goes to the kind the line itself stores.
        if (pesos.isEmpty() || pagado == 0) {
            cuotas[clases.indexOf(ClasePago::deFila(fila[especie].toString(), QVariant(), {}))] = v;
        } else {
            // Sharing the running total keeps rounding differences from piling up. With two equal
            // payments and lines of 5 and 5 in whole units, if the first 5 is shared as 3 and 2,
            // the total of 10 gives 5 and 5, and the second line gets 2 and 3.
            Acumulado& antes = acumulados[clave];
            const double acumulado = antes.valor + v;
            const QList<double> ahora = Reparto::repartir(acumulado, pesos, decimales);
            if (antes.cuotas.isEmpty())
                antes.cuotas = QList<double>(clases.size(), 0.0);
            for (qsizetype k = 0; k < clases.size(); ++k)
                cuotas[k] = ahora[k] - antes.cuotas[k];
            // Replaced only after the subtraction above, which needs the shares up to the previous
            // line.
            antes = {acumulado, ahora};
        }
        QVariantList nueva = fila;
        for (const double c : cuotas)
            nueva << c;
        salida.agregarFila(nueva);
    }
    return salida;
}

} // namespace LineasPorClase
