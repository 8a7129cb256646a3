#include "orders/DAO_Comandas.h"
#include "orders/DescuentoCuenta.h"
#include "orders/DescuentoFactura.h"
#include "orders/PagosCuenta.h"
#include "orders/PropinaCuenta.h"

#include "foundation/base/Reparto.h"
#include "foundation/base/Utilidades.h"
#include "foundation/db/RstADO.h"
#include "foundation/db/clsConnAdmin.h"
#include "parties/DAO_Terceros.h"
#include "parties/cuentas/DAO_CxPg.h"
#include "purchases/DAO_ComanCyG.h"
#include "settings/VariablesGlobales.h"

#include <QMap>
#include <QTime>
#include <cmath>
#include <optional>

// The account record: a few small reads of the account's rows in the day table (each served by an
// index on the table and invoice number, however many accounts the day already holds) and of its
// neighbours. Nothing is written and nothing is cached; missing data gives empty arrays, zeros,
// "NN" and the business date.

namespace
{

std::optional<double> comoNumero(const QVariant& v)
{
    if (v.isNull())
        return std::nullopt;
    bool ok = false;
    const double d = v.toString().trimmed().toDouble(&ok);
    return ok ? std::optional<double>(d) : std::nullopt;
}

double numeroO(const QVariant& v, double siNo = 0.0)
{
    return comoNumero(v).value_or(siNo);
}

// Filter of the table id, when there is one.
QString filtroMesa(const QString& idMesa, QVariantList& parametros)
{
    if (idMesa.isEmpty())
        return QString();
    parametros << idMesa;
    return QStringLiteral(" AND idMesa = ?");
}

// One row of an account (of any kind: sale, money received, bill print) as its record's figures
// read it.
struct FilaCuenta {
    QString concepto;
    QString nombre;
    QString fecha;
    QString hora;
    QString detalle;
    QVariant detalle2;
    QString impx;
    QVariant valor;
    QVariant bimp;
    QVariant impvr;
    QVariant tercero;
    QVariant usuario;
    QString especie;
    QString codigo;
};

// Every row of an invoice (of an open account without a number: invoice 0) at its table, or
// anywhere when no table is named, in the order written: one read serves the money received, the
// payments, the taxes, the date and last time, the customer and the referrer.
QList<FilaCuenta> filasCuenta(qint64 idFactura, const QString& idMesa)
{
    QVariantList p{idFactura};
    const QString mesa = filtroMesa(idMesa, p);
    QList<FilaCuenta> filas;
    for (Recordset rs = ConexionBD->Query(
             QStringLiteral("SELECT Concepto, NombreProducto, Fecha, Hora, Detalle, Detalle2, ImpX, Valor, BImp, "
                            "ImpVr, Tercero, Usuario, Especie, ok FROM Comandas WHERE idFactura = ?") +
                 mesa + QStringLiteral(" ORDER BY IdComanda"),
             p);
         !rs.Eof(); rs.MoveNext()) {
        FilaCuenta f;
        f.concepto = rs.texto(QStringLiteral("Concepto"));
        f.nombre = rs.texto(QStringLiteral("NombreProducto"));
        f.fecha = rs.texto(QStringLiteral("Fecha"));
        f.hora = rs.texto(QStringLiteral("Hora"));
        f.detalle = rs.texto(QStringLiteral("Detalle"));
        f.detalle2 = rs.Fields(QStringLiteral("Detalle2"));
        f.impx = rs.texto(QStringLiteral("ImpX"));
        f.valor = rs.Fields(QStringLiteral("Valor"));
        f.bimp = rs.Fields(QStringLiteral("BImp"));
        f.impvr = rs.Fields(QStringLiteral("ImpVr"));
        f.tercero = rs.Fields(QStringLiteral("Tercero"));
        f.usuario = rs.Fields(QStringLiteral("Usuario"));
        f.especie = rs.texto(QStringLiteral("Especie"));
        f.codigo = rs.texto(QStringLiteral("ok"));
        filas.append(f);
    }
    return filas;
}

bool esRecibido(const FilaCuenta& f)
{
    return f.concepto == QLatin1String("Caja Recibido");
}

double valorRecibido(const QList<FilaCuenta>& filas)
{
    double pago = 0.0;
    bool alguno = false;
    for (const FilaCuenta& f : filas) {
        if (!esRecibido(f) || f.nombre != QLatin1String("Valor recibido ventas"))
            continue;
        const double d = numeroO(f.detalle2);
        pago = alguno ? std::max(pago, d) : d;
        alguno = true;
    }
    return pago;
}

QList<PagoCuenta> pagosCuenta(const QList<FilaCuenta>& filas)
{
    QList<PagoCuenta> pagos;
    for (const FilaCuenta& f : filas) {
        if (!esRecibido(f) || f.valor.isNull() || numeroO(f.valor) == 0.0)
            continue;
        PagoCuenta pago;
        // The method's name past "Valor recibido", and the medium.
        pago.Etiqueta = f.nombre.mid(14) + QLatin1Char(' ') + f.detalle;
        pago.Valor = std::abs(numeroO(f.valor));
        pago.Hora = f.hora;
        pago.Nombre = f.nombre;
        pago.Especie = f.especie;
        pago.Codigo = f.codigo;
        pagos.append(pago);
    }
    if (pagos.isEmpty())
        pagos.append(PagoCuenta());
    return pagos;
}

// Base and tax of each rate, in the order of the rate's text, after `descuento` (an amount) is
// taken off the account's rows by the rule the settlement stores them with.
QList<ImpuestoCuenta> impuestosCuenta(const QList<FilaCuenta>& filas, double descuento)
{
    QList<const FilaCuenta*> conValor;
    QList<DescuentoFactura::Linea> lineas;
    for (const FilaCuenta& f : filas) {
        if (esRecibido(f))
            continue;
        const double iva = numeroO(f.impvr);
        const double valor = numeroO(f.bimp) + iva;
        conValor << &f;
        lineas.append({valor, iva});
    }
    lineas = DescuentoFactura::aplicar(lineas, descuento);
    QMap<QString, ImpuestoCuenta> porTasa;
    for (qsizetype k = 0; k < conValor.size(); ++k) {
        const FilaCuenta& f = *conValor[k];
        if (f.impx.isEmpty() || f.impx == QLatin1String("0"))
            continue;
        ImpuestoCuenta& i = porTasa[f.impx];
        i.Impuesto = f.impx;
        i.Base += lineas[k].base();
        i.Valor += lineas[k].impuesto;
    }
    QList<ImpuestoCuenta> impuestos;
    for (const ImpuestoCuenta& i : porTasa)
        impuestos.append(i);
    if (impuestos.isEmpty())
        impuestos.append(ImpuestoCuenta());
    return impuestos;
}

// The greatest of a text column (the party ids are kept as text), as a number; 0 when none.
int mayorId(const QList<FilaCuenta>& filas, QVariant FilaCuenta::*columna)
{
    QString mayor;
    bool alguno = false;
    for (const FilaCuenta& f : filas) {
        const QVariant& v = f.*columna;
        if (v.isNull())
            continue;
        const QString t = v.toString();
        if (!alguno || t > mayor)
            mayor = t;
        alguno = true;
    }
    return alguno ? static_cast<int>(numeroO(mayor)) : 0;
}

QString fechaCuenta(const QList<FilaCuenta>& filas)
{
    return filas.isEmpty() ? FechaSistema : filas.first().fecha;
}

QString ultimaHora(const QList<FilaCuenta>& filas)
{
    const QString hora = filas.isEmpty() ? QString() : filas.last().hora;
    return hora.isEmpty() ? QStringLiteral("00:00:00") : hora;
}

// Minutes of the day of a clock time "HH:mm:ss"; 0 when it is not one.
int minutosDe(const QString& hora)
{
    const QTime t = QTime::fromString(hora.trimmed(), QStringLiteral("HH:mm:ss"));
    return t.isValid() ? t.hour() * 60 + t.minute() : 0;
}

} // namespace

DatosCuenta DAO_Comandas::cuentaVacia(qint64& numero, QString& idMesa)
{
    if (idMesa.isEmpty())
        idMesa = getMesaFactura(numero);
    if (numero == 0 && NumeracionCuentasAbiertas)
        numero = getFacturaMesa(idMesa).toLongLong();
    DatosCuenta c;
    c.Mesa = idMesa;
    c.idFactura = numero;
    return c;
}

DatosCuenta DAO_Comandas::getCuenta(qint64& idFactura, QString& idMesa, double descuento)
{
    const bool abierta = idFactura == 0;
    DatosCuenta c = cuentaVacia(idFactura, idMesa);
    c.Lineas = getLineasCuenta(idMesa, idFactura);
    c.Descuento =
        descuento != 0.0 ? descuento : DAO_ComanCyG().getDescuentoFactura(static_cast<int>(idFactura));
    const QList<FilaCuenta> filas = filasCuenta(idFactura, idMesa);
    c.Recibido = valorRecibido(filas);

    double aplicado = 0.0;
    if (c.Lineas.size() > 1) {
        for (int i = 1; i < c.Lineas.size(); ++i)
            c.SubTotal += c.Lineas[i].Valor;
        // An open account read without a discount of the caller's (a bill a tablet asks for) takes
        // the one given to it, in pesos as the order screen reckons it.
        if (abierta && descuento == 0.0 && c.Descuento == 0.0) {
            const double porcentaje = DescuentoCuenta::porcentaje(idMesa);
            if (porcentaje > 0.0)
                c.Descuento = Reparto::redondearDinero(c.SubTotal * porcentaje / 100.0);
        }
        // Lines adding up to 0 take no discount: the taxes then come back as stored.
        if (c.Descuento > 0.0 && c.SubTotal != 0.0)
            aplicado = c.Descuento;
        c.Total = c.SubTotal - c.Descuento;
    }

    c.Pagos = pagosCuenta(filas);
    if (!c.Pagos[0].Etiqueta.isEmpty()) {
        c.ConPagos = true;
        PagosCuenta::repartir(c, getCambioEfectivo(idFactura));
        aplicado = 0.0; // a settled invoice's taxes are stored already discounted
    }

    c.Impuestos = impuestosCuenta(filas, aplicado);
    c.Personas = getPersonasCuenta(idMesa, idFactura);
    c.Mesero = getMeseroFactura(idFactura, idMesa);
    c.Permanencia = static_cast<qint16>(getTiempoPermanencia(idMesa, idFactura));
    c.Fecha = idFactura == 0 ? FechaSistema : fechaCuenta(filas);
    c.Hora = idFactura == 0 ? Utilidades::Ahora() : ultimaHora(filas);

    c.TipoMesa = Utilidades::TipoMesa(idMesa);

    if (c.Lineas.size() > 1) {
        double impuestos = 0.0;
        for (const ImpuestoCuenta& i : c.Impuestos)
            impuestos += i.Valor;
        c.PropinaSugerida = PropinaCuenta::valor(idMesa, c.Total - impuestos);
    }

    DAO_Terceros terceros;
    c.Cliente = terceros.getTercero(mayorId(filas, &FilaCuenta::tercero));
    c.Recomendador = terceros.getTercero(mayorId(filas, &FilaCuenta::usuario));
    // Only a delivery carries a delivery detail, and a delivery's account is the only one of its
    // number in the day. A dining table's number serves many accounts in a night: its lines were
    // all read for nothing (and their line discounts, kept in the same column, taken for a detail).
    if (c.TipoMesa == 2)
        c.DetalleDomicilio = getDetalleDomicilio(idMesa);

    if (Regimen == QStringLiteral("Comun") && c.Cliente.regimen.toUpper() == QStringLiteral("COMUN")) {
        if (idFactura < 1) {
            double base = 0.0;
            for (const ImpuestoCuenta& i : c.Impuestos)
                base += i.Base;
            if (base >= 803331.0)
                c.Retencion = base * c.Cliente.RteFteP / 100.0;
        } else {
            c.Retencion = DAO_ComanCyG().getRteFteFactura(static_cast<int>(idFactura));
        }
        c.Total = std::trunc(c.Total - c.Retencion);
    }

    c.FechaLimitePago = DAO_CxPg().getFechaLimitePago(static_cast<int>(idFactura), c.Fecha);
    return c;
}

QList<LineaComanda> DAO_Comandas::getLineasCuenta(const QString& idMesa, qint64 idFactura)
{
    const QString agrupado = QStringLiteral(
        "SELECT C.ImpX AS impx, SUM(C.ImpVr) AS impvr, P.CodigoAB AS codigoab, SUM(C.Cantidad) AS CANT, "
        "SUM(C.Valor) AS VAL, C.NombreProducto AS nombreproducto, MAX(C.IdComanda) AS id, "
        "'' AS DETALLE, '0' AS DESCUENTO, MAX(C.Hora) AS HR, P.Categoria AS categoria ");
    const QString simple = QStringLiteral(
        "SELECT C.ImpX AS impx, C.ImpVr AS impvr, P.CodigoAB AS codigoab, C.Cantidad AS CANT, "
        "C.Valor AS VAL, C.NombreProducto AS nombreproducto, C.IdComanda AS id, "
        "C.Detalle AS DETALLE, C.Detalle1 AS DESCUENTO, C.Hora AS HR, P.Categoria AS categoria ");
    // The join with the catalogue leaves out rows that are no product (payments, bill prints).
    QString sql =
        (AgruparProductosCuenta ? agrupado : simple) +
        QStringLiteral(
            "FROM Comandas C INNER JOIN PRODUCTOS P ON P.CodigoAB = C.CodigoAB WHERE C.idMesa = ? ");
    QVariantList parametros{idMesa};
    if (idFactura == 0) {
        sql += QStringLiteral("AND C.Estado = 'Pendiente' AND C.Valor <> 0 ");
    } else {
        sql += QStringLiteral("AND C.idFactura = ? AND C.Concepto = 'Ventas' ");
        parametros << idFactura;
    }
    if (AgruparProductosCuenta)
        sql += QStringLiteral("GROUP BY C.NombreProducto, P.CodigoAB, C.ImpX, P.Categoria ");
    sql += QStringLiteral("ORDER BY id");

    QList<LineaComanda> lineas{LineaComanda()};
    for (Recordset rs = ConexionBD->Query(sql, parametros); !rs.Eof(); rs.MoveNext()) {
        LineaComanda l;
        l.idComanda = static_cast<int>(rs.numero(QStringLiteral("id")));
        l.Cantidad = std::round(numeroO(rs.Fields(QStringLiteral("CANT"))) * 10000.0) / 10000.0;
        l.Valor = numeroO(rs.Fields(QStringLiteral("VAL")));
        l.NombreProducto = rs.texto(QStringLiteral("nombreproducto"));
        l.CodigoTexto = rs.texto(QStringLiteral("codigoab"));
        l.CodigoAB = l.CodigoTexto.toLongLong();
        const QString impx = rs.texto(QStringLiteral("impx"));
        l.ImpX = impx.size() > 1 ? impx : QString();
        l.ImpVr = rs.numero(QStringLiteral("impvr"));
        l.Detalle = rs.texto(QStringLiteral("DETALLE"));
        const QVariant descuento = rs.Fields(QStringLiteral("DESCUENTO"));
        l.Descuento = comoNumero(descuento) ? descuento.toString().trimmed() : QStringLiteral("0");
        l.Hora = rs.texto(QStringLiteral("HR"));
        l.Categoria = rs.texto(QStringLiteral("categoria"));
        lineas.append(l);
    }
    return lineas;
}

QList<LineaComanda> DAO_Comandas::getLineasPendientes(const QString& idMesa)
{
    // The same rows the order save takes as the account's open lines, so that a screen showing
    // these never hands a save less than the account holds. The catalogue only adds the category.
    QList<LineaComanda> lineas{LineaComanda()};
    for (Recordset rs = ConexionBD->Query(
             QStringLiteral("SELECT C.IdComanda, C.CodigoAB, C.NombreProducto, C.Cantidad, C.Valor, C.Detalle, "
                            "C.Detalle1, C.Hora, C.Mesero, C.IdProducto, C.Negocio, C.ImpX, C.ImpVr, "
                            "P.Categoria AS categoria FROM Comandas C LEFT JOIN PRODUCTOS P "
                            "ON P.CodigoAB = C.CodigoAB WHERE C.idMesa = ? AND C.Estado = 'Pendiente' "
                            "AND C.Concepto = 'Ventas' ORDER BY C.IdComanda"),
             {idMesa});
         !rs.Eof(); rs.MoveNext()) {
        LineaComanda l;
        l.idComanda = static_cast<int>(rs.numero(QStringLiteral("IdComanda")));
        l.Cantidad = std::round(numeroO(rs.Fields(QStringLiteral("Cantidad"))) * 10000.0) / 10000.0;
        l.Valor = numeroO(rs.Fields(QStringLiteral("Valor")));
        l.NombreProducto = rs.texto(QStringLiteral("NombreProducto"));
        l.CodigoTexto = rs.texto(QStringLiteral("CodigoAB")).trimmed();
        l.CodigoAB = l.CodigoTexto.toLongLong();
        const QString impx = rs.texto(QStringLiteral("ImpX"));
        l.ImpX = impx.size() > 1 ? impx : QString(); // as getLineasCuenta reads it
        l.ImpVr = numeroO(rs.Fields(QStringLiteral("ImpVr")));
        l.Detalle = rs.texto(QStringLiteral("Detalle"));
        const QVariant descuento = rs.Fields(QStringLiteral("Detalle1"));
        l.Descuento = comoNumero(descuento) ? descuento.toString().trimmed() : QStringLiteral("0");
        l.Hora = rs.texto(QStringLiteral("Hora"));
        l.Mesero = rs.texto(QStringLiteral("Mesero"));
        l.MinutoPedido = static_cast<int>(numeroO(rs.Fields(QStringLiteral("IdProducto"))));
        l.Negocio = rs.texto(QStringLiteral("Negocio"));
        l.Categoria = rs.texto(QStringLiteral("categoria"));
        lineas.append(l);
    }
    return lineas;
}

double DAO_Comandas::getValorRecibido(qint64 idFactura, const QString& idMesa)
{
    return valorRecibido(filasCuenta(idFactura, idMesa));
}

QList<PagoCuenta> DAO_Comandas::getPagosCuenta(qint64 idFactura, const QString& idMesa)
{
    return pagosCuenta(filasCuenta(idFactura, idMesa));
}

double DAO_Comandas::getCambioEfectivo(qint64 idFactura)
{
    return PagosCuenta::cambio(QStringLiteral("Comandas"), idFactura);
}

QList<ImpuestoCuenta> DAO_Comandas::getImpuestosCuenta(qint64 idFactura, const QString& idMesa, double descuento)
{
    return impuestosCuenta(filasCuenta(idFactura, idMesa), descuento);
}

int DAO_Comandas::getPersonasCuenta(const QString& idMesa, qint64 idFactura)
{
    QString sql = QStringLiteral("SELECT Detalle2 FROM Comandas WHERE Concepto = 'Ventas' AND idMesa = ?");
    QVariantList p{idMesa};
    if (idFactura <= 0) {
        sql += QStringLiteral(" AND Estado = 'Pendiente'");
    } else {
        sql += QStringLiteral(" AND idFactura = ?");
        p << idFactura;
    }
    double personas = 0.0;
    for (Recordset rs = ConexionBD->Query(sql, p); !rs.Eof(); rs.MoveNext())
        personas += numeroO(rs.Fields(0));
    return static_cast<int>(personas);
}

QString DAO_Comandas::getMeseroFactura(qint64 idFactura, const QString& idMesa)
{
    // Every open account without a number carries invoice 0: its waiter is read from its own
    // pending sale rows, never from another table's.
    const bool abierta = idFactura == 0 && !idMesa.isEmpty();
    Recordset rs = ConexionBD->Query(
        abierta ? QStringLiteral("SELECT Mesero FROM Comandas WHERE TRIM(Mesero) <> '' AND idMesa = ? "
                                 "AND Estado = 'Pendiente' AND Concepto = 'Ventas' ORDER BY IdComanda LIMIT 1")
                : QStringLiteral("SELECT Mesero FROM Comandas WHERE TRIM(Mesero) <> '' "
                                 "AND idFactura = ? ORDER BY IdComanda LIMIT 1"),
        {abierta ? QVariant(idMesa) : QVariant(idFactura)});
    return RstADO::RsVacio(rs) ? QStringLiteral("NN") : rs.texto(QStringLiteral("Mesero"));
}

int DAO_Comandas::getTiempoPermanencia(const QString& idMesa, qint64 idFactura)
{
    // First order of the account, then its last order (open account) or its last payment (invoice).
    // An open account spans only its pending rows: a party settled earlier at the same table is
    // another account.
    QString primera = QStringLiteral("SELECT Hora FROM Comandas WHERE Concepto = 'Ventas' AND idMesa = ?");
    QString ultima = primera + QStringLiteral(" AND Estado = 'Pendiente'");
    QVariantList p{idMesa};
    if (idFactura <= 0) {
        primera = ultima;
    } else {
        primera += QStringLiteral(" AND idFactura = ?");
        ultima = QStringLiteral("SELECT Hora FROM Comandas WHERE Concepto = 'Caja Recibido' AND idMesa = ? "
                                "AND idFactura = ?");
        p << idFactura;
    }
    Recordset desde = ConexionBD->Query(primera + QStringLiteral(" ORDER BY IdComanda LIMIT 1"), p);
    Recordset hasta = ConexionBD->Query(ultima + QStringLiteral(" ORDER BY IdComanda DESC LIMIT 1"), p);
    // Without an end (an invoice with no payment row) or a start there is no stay to tell.
    if (RstADO::RsVacio(desde) || RstADO::RsVacio(hasta))
        return 0;
    const int inicio = minutosDe(desde.texto(QStringLiteral("Hora")));
    const int fin = minutosDe(hasta.texto(QStringLiteral("Hora")));
    return fin < inicio ? fin - inicio + 1440 : fin - inicio;
}

QString DAO_Comandas::getFechaCuenta(qint64 idFactura, const QString& idMesa)
{
    return idFactura == 0 ? FechaSistema : fechaCuenta(filasCuenta(idFactura, idMesa));
}

QString DAO_Comandas::getUltimaHora(qint64 idFactura, const QString& idMesa)
{
    return idFactura == 0 ? Utilidades::Ahora() : ultimaHora(filasCuenta(idFactura, idMesa));
}

int DAO_Comandas::getClienteCuenta(qint64 idFactura, const QString& idMesa)
{
    return mayorId(filasCuenta(idFactura, idMesa), &FilaCuenta::tercero);
}

int DAO_Comandas::getRecomendadorCuenta(qint64 idFactura, const QString& idMesa)
{
    return mayorId(filasCuenta(idFactura, idMesa), &FilaCuenta::usuario);
}

QString DAO_Comandas::getMesaFactura(qint64 idFactura)
{
    Recordset rs = ConexionBD->Query(
        QStringLiteral(
            "SELECT idMesa FROM Comandas WHERE (Concepto = 'Ventas' OR Concepto = 'Caja Recibido') "
            "AND idFactura = ? ORDER BY IdComanda LIMIT 1"),
        {idFactura});
    return RstADO::RsVacio(rs) ? QString() : rs.texto(QStringLiteral("idMesa"));
}

QString DAO_Comandas::getFacturaMesa(const QString& idMesa)
{
    Recordset rs = ConexionBD->Query(QStringLiteral("SELECT idFactura FROM Comandas WHERE Estado = "
                                                    "'Pendiente' AND idMesa = ? ORDER BY IdComanda LIMIT 1"),
                                     {idMesa});
    return QString::number(RstADO::RsVacio(rs) ? 0 : static_cast<qint64>(numeroO(rs.Fields(0))));
}

QString DAO_Comandas::getDetalleDomicilio(const QString& idMesa)
{
    QString detalle;
    for (Recordset rs = ConexionBD->Query(
             QStringLiteral(
                 "SELECT Detalle1 FROM Comandas WHERE Detalle1 <> '' AND Concepto = 'Ventas' AND idMesa = ? "
                 "ORDER BY IdComanda"),
             {idMesa});
         !rs.Eof(); rs.MoveNext()) {
        const QString d = rs.texto(QStringLiteral("Detalle1"));
        // "Imprimir" is the invoice-print note, no delivery detail.
        if (d != QStringLiteral("0") && d != QStringLiteral("Imprimir"))
            detalle += QStringLiteral(" ") + d;
    }
    return detalle;
}

DatosTercero DAO_Comandas::getClienteDomicilio(qint64 idFactura)
{
    // Only delivery accounts have a delivery customer; a table named in words is simply skipped.
    for (Recordset rs = ConexionBD->Query(
             QStringLiteral(
                 "SELECT Tercero, idMesa FROM Comandas WHERE Concepto = 'Ventas' AND idFactura = ? "
                 "ORDER BY IdComanda"),
             {idFactura});
         !rs.Eof(); rs.MoveNext()) {
        if (Utilidades::TipoMesa(rs.texto(QStringLiteral("idMesa"))) == 2)
            return DAO_Terceros().getTercero(static_cast<int>(numeroO(rs.Fields(QStringLiteral("Tercero")))));
    }
    return DatosTercero();
}

Recordset DAO_Comandas::ImpuestosPreFactura(const QString& idMesa)
{
    return ConexionBD->Query(
        QStringLiteral(
            "SELECT ImpX AS IMPUESTO, SUM(Valor - ImpVr) AS BASE, SUM(ImpVr) AS IVA FROM Comandas "
            "WHERE Concepto = 'Ventas' AND Estado = 'Pendiente' AND idMesa = ? GROUP BY ImpX ORDER BY ImpX"),
        {idMesa});
}
