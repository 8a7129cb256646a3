#include "statistics/RelacionFacturasModelo.h"

#include "foundation/base/Reparto.h"
#include "foundation/base/Utilidades.h"
#include "foundation/db/FuncionesAccess.h"
#include "foundation/db/clsConnAdmin.h"
#include "orders/ImpuestoFacturas.h"

#include <QDate>
#include <QHash>
#include <QSet>

namespace
{

QString total(double v)
{
    return FuncionesAccess::format(v, QStringLiteral("###,###,###")).toString();
}

QString monto(double v)
{
    const QString t = Utilidades::FormatoMoneda(v);
    return t.isEmpty() ? QStringLiteral("0") : t;
}

// The payment media by their code (the settings row's VR), hidden ones too: a payment row keeps the
// code of the medium that paid it.
QHash<int, QString> mediosPorCodigo(const QList<MedioPago>& todos)
{
    QHash<int, QString> medios;
    for (const MedioPago& m : todos) {
        bool ok = false;
        const int codigo = m.Vr.trimmed().toInt(&ok);
        if (ok && !medios.contains(codigo))
            medios.insert(codigo, m.Descripcion);
    }
    return medios;
}

} // namespace

QStringList RelacionFacturasModelo::titulos()
{
    return {QStringLiteral("Fecha"),     QStringLiteral("Mesa"),  QStringLiteral("Base"),
            QStringLiteral("Iva"),       QStringLiteral("Total"), QStringLiteral("Especie"),
            QStringLiteral("No Factura")};
}

void RelacionFacturasModelo::consultar(int mes, int ano)
{
    m_lineas.clear();
    m_totales.clear();
    if (mes < 1 || mes > 12)
        return;
    const QDate inicio(ano, mes, 1);
    Recordset rs = ConexionBD->Query(
        QStringLiteral(
            "SELECT Fecha, idMesa, Valor, Especie, idFactura, NombreProducto, ok, Detalle FROM CONGEN "
            "WHERE Fecha >= ? AND Fecha < ? AND SUBSTR(NombreProducto, 1, 21) = 'Valor recibido ventas' "
            "ORDER BY Fecha, IDCOMANDA"),
        {Utilidades::FechaSql(inicio), Utilidades::FechaSql(inicio.addMonths(1))});
    // The tax each invoice of the month charged at each rate, as it printed it.
    QHash<QString, QList<double>> impuestos;
    for (Recordset iva = ConexionBD->Query(
             QStringLiteral("SELECT idFactura, SUM(COALESCE(ImpVr, 0)) AS iva FROM CONGEN "
                            "WHERE Fecha >= ? AND Fecha < ? AND Concepto = 'Ventas' "
                            "AND Estado = 'Cancelado' GROUP BY idFactura, ImpX ORDER BY idFactura, ImpX"),
             {Utilidades::FechaSql(inicio), Utilidades::FechaSql(inicio.addMonths(1))});
         !iva.Eof(); iva.MoveNext())
        impuestos[ImpuestoFacturas::clave(iva, {QStringLiteral("idFactura")})]
            << ImpuestoFacturas::deTasa(iva.numero(QStringLiteral("iva")));
    m_lineas.reserve(rs.RecordCount());
    const QList<QVariantList> filas = rs.filas();
    // A reversal leaves the invoice's payments with no money and a longer name. Such a payment is
    // listed, as nothing, while its invoice stays reversed; once the invoice was settled again its
    // new payments stand for it, and it is listed once.
    const auto anulado = [](const QVariantList& f) { return f[5].toString().trimmed().size() > 21; };
    QSet<QString> vigentes;
    for (const QVariantList& f : filas)
        if (!anulado(f))
            vigentes.insert(f[4].toString().trimmed());
    QHash<QString, QList<qsizetype>> pagos; // the lines of each invoice
    const QList<MedioPago> todos = ClasePago::medios();
    const QHash<int, QString> medios = mediosPorCodigo(todos);
    // The medium as the sales statistics name it: the one of the row's code; a row without a known
    // code, by the name it stored, else by its kind.
    const auto medio = [&medios](const QVariantList& f) {
        bool ok = false;
        const int codigo = f[6].toString().trimmed().toInt(&ok);
        if (ok && medios.contains(codigo))
            return medios.value(codigo);
        const QString detalle = f[7].toString().trimmed();
        return detalle.isEmpty() ? f[3].toString() : detalle;
    };
    for (const QVariantList& f : filas) {
        if (anulado(f) && vigentes.contains(f[4].toString().trimmed()))
            continue;
        Linea l;
        l.fecha = Utilidades::LeerFecha(f[0]).toString(QStringLiteral("dd/MM/yyyy"));
        l.mesa = f[1].toString();
        // The money received is stored as a negative value.
        l.total = -f[2].toDouble();
        l.especie = medio(f);
        l.factura = f[4].toString();
        l.clase = ClasePago::deFila(f[3].toString(), f[6], todos);
        pagos[l.factura.trimmed()].append(m_lineas.size());
        m_lineas.append(l);
    }
    // An invoice paid in several payments shares its tax over them by the one rule of
    // ImpuestoFacturas; each payment's base is the rest of it.
    for (auto it = pagos.cbegin(); it != pagos.cend(); ++it) {
        QList<double> montos;
        for (qsizetype i : *it)
            montos << m_lineas[i].total;
        const QList<QList<double>> partes =
            ImpuestoFacturas::repartirEnPagos(impuestos.value(it.key()), montos, Reparto::decimalesDinero());
        for (qsizetype k = 0; k < it->size(); ++k) {
            Linea& l = m_lineas[it->at(k)];
            l.iva = 0.0;
            for (const double cuota : partes[k])
                l.iva += cuota;
            l.base = l.total - l.iva;
        }
    }
    // The totals add the lines as they show.
    for (qsizetype i = 0; i < m_lineas.size(); ++i) {
        const Linea& l = m_lineas[i];
        Totales& t = m_totales[l.clase];
        t.base += Reparto::redondearDinero(l.base);
        t.iva += Reparto::redondearDinero(l.iva);
        t.total += Reparto::redondearDinero(l.total);
    }
}

RelacionFacturasModelo::Totales RelacionFacturasModelo::mes() const
{
    Totales suma;
    for (const Totales& t : m_totales) {
        suma.base += t.base;
        suma.iva += t.iva;
        suma.total += t.total;
    }
    return suma;
}

QStringList RelacionFacturasModelo::textos(const Linea& l)
{
    return {l.fecha, l.mesa, monto(l.base), monto(l.iva), monto(l.total), l.especie, l.factura};
}

QList<QStringList> RelacionFacturasModelo::textosTotales() const
{
    auto linea = [](const QString& nombre, const QString& flecha, const Totales& t) {
        return QStringList{nombre, flecha, total(t.base), total(t.iva), total(t.total), QString(), QString()};
    };
    QList<QStringList> lineas;
    for (const ClasePago::Clase c : {ClasePago::Clase::Tarjeta, ClasePago::Clase::Efectivo,
                                     ClasePago::Clase::Anticipo, ClasePago::Clase::Credito})
        lineas << linea(ClasePago::nombre(c),
                        c == ClasePago::Clase::Efectivo ? QStringLiteral("--->") : QStringLiteral("---->"),
                        totales(c));
    lineas << linea(QStringLiteral("Total"), QStringLiteral("---->"), mes());
    return lineas;
}

bool RelacionFacturasModelo::mostrarProgreso(int filasGrid, bool quedan)
{
    return quedan && filasGrid % 50 == 0;
}

QString RelacionFacturasModelo::textoProgreso(int lineas, int filasConsulta)
{
    return QStringLiteral("Espere!!\r\n") + Utilidades::FormatoCantidad(lineas) + QStringLiteral(" de ") +
           Utilidades::FormatoCantidad(filasConsulta);
}
