#include "history/Dao_ConGen.h"

#include "foundation/base/ModuleMsg.h"
#include "foundation/base/Utilidades.h"
#include "foundation/db/DatabaseError.h"
#include "foundation/db/clsConnAdmin.h"
#include "orders/PagosCuenta.h"
#include "parties/DAO_Terceros.h"
#include "settings/VariablesGlobales.h"

#include <QTime>

#include <cmath>

// Each part of the record is one query over the invoice's history rows. "First" and "last" rows are
// those of the lowest and highest IDCOMANDA, the order in which the close stored them.

namespace
{

// The optional table and date conditions, and their values in the same order.
struct Filtro {
    QString sql;
    QVariantList valores;
};

Filtro condiciones(qint64 idFactura, const QString& mesa, const QString& fecha)
{
    Filtro f{QStringLiteral(" IdFactura = ?"), {QString::number(idFactura)}};
    if (!mesa.isEmpty()) {
        f.sql += QStringLiteral(" AND IdMesa = ?");
        f.valores << mesa;
    }
    if (!fecha.isEmpty()) {
        f.sql += QStringLiteral(" AND Fecha = ?");
        f.valores << Utilidades::FechaSql(fecha);
    }
    return f;
}

double numeroDe(const QVariant& v)
{
    if (v.isNull())
        return 0.0;
    bool ok = false;
    const double d = v.toDouble(&ok);
    return ok ? d : 0.0;
}

// Minute of the day of a "HH:mm:ss" text; -1 when it is no time.
int minutoDelDia(const QString& hora)
{
    const QTime t = QTime::fromString(hora.trimmed().left(5), QStringLiteral("HH:mm"));
    return t.isValid() ? t.hour() * 60 + t.minute() : -1;
}

} // namespace

QString Dao_ConGen::getMesaFactura(qint64 idFactura, const QString& fecha)
{
    const Filtro f = condiciones(idFactura, QString(), fecha);
    Recordset rs =
        ConexionBD->Query(QStringLiteral("SELECT IdMesa FROM CONGEN WHERE Concepto = 'Ventas' AND") + f.sql +
                              QStringLiteral(" ORDER BY IDCOMANDA LIMIT 1"),
                          f.valores);
    return rs.Eof() ? QString() : rs.texto(QStringLiteral("IdMesa"));
}

QList<LineaComanda> Dao_ConGen::getProductosFactura(qint64 idFactura, const QString& mesa,
                                                    const QString& fecha)
{
    // As the invoice listed them when it was printed: one line per product when the account groups
    // its products, otherwise each line as it was ordered.
    const Filtro f = condiciones(idFactura, mesa, fecha);
    Recordset rs = ConexionBD->Query(
        AgruparProductosCuenta
            ? QStringLiteral("SELECT SUM(Cantidad) AS CANT, SUM(Valor) AS VAL, NombreProducto, "
                             "COALESCE(SUM(ImpVr), 0) AS ValorImpuesto FROM CONGEN WHERE Concepto = 'Ventas' AND") +
                  f.sql + QStringLiteral(" GROUP BY NombreProducto ORDER BY MIN(IDCOMANDA)")
            : QStringLiteral("SELECT Cantidad AS CANT, Valor AS VAL, NombreProducto, "
                             "COALESCE(ImpVr, 0) AS ValorImpuesto FROM CONGEN WHERE Concepto = 'Ventas' AND") +
                  f.sql + QStringLiteral(" ORDER BY IDCOMANDA"),
        f.valores);
    QList<LineaComanda> lineas{LineaComanda()};
    for (; !rs.Eof(); rs.MoveNext()) {
        LineaComanda l;
        l.NombreProducto = rs.texto(QStringLiteral("NombreProducto"));
        l.Cantidad = numeroDe(rs.Fields(QStringLiteral("CANT")));
        l.Valor = numeroDe(rs.Fields(QStringLiteral("VAL")));
        l.ImpVr = numeroDe(rs.Fields(QStringLiteral("ValorImpuesto")));
        lineas << l;
    }
    return lineas;
}

QList<ImpuestoCuenta> Dao_ConGen::getImpuestosFactura(qint64 idFactura, const QString& mesa)
{
    // A rate text of blanks is an untaxed line, not a rate. The base is the lines' bases summed as
    // stored, as the invoice summed them when it was printed.
    const Filtro f = condiciones(idFactura, mesa, QString());
    Recordset rs = ConexionBD->Query(
        QStringLiteral(
            "SELECT ImpX AS IMPUESTO, SUM(CASE WHEN ISNUMERIC(BImp) = 1 THEN CDBL(BImp) ELSE 0 END) AS BASE, "
            "COALESCE(SUM(ImpVr), 0) AS IVA FROM CONGEN "
            "WHERE LEN(TRIM(ImpX)) > 0 AND Concepto = 'Ventas' AND Estado = 'Cancelado' AND") +
            f.sql + QStringLiteral(" GROUP BY ImpX ORDER BY ImpX"),
        f.valores);
    QList<ImpuestoCuenta> r;
    for (; !rs.Eof(); rs.MoveNext()) {
        ImpuestoCuenta i;
        i.Impuesto = rs.texto(QStringLiteral("IMPUESTO"));
        i.Base = numeroDe(rs.Fields(QStringLiteral("BASE")));
        i.Valor = numeroDe(rs.Fields(QStringLiteral("IVA")));
        r << i;
    }
    if (r.isEmpty())
        r << ImpuestoCuenta();
    return r;
}

double Dao_ConGen::getDescuentoFactura(qint64 idFactura, const QString& mesa, const QString& fecha)
{
    Q_UNUSED(mesa) // a discount row carries the outflow table's id, not the account's
    try {
        const Filtro f = condiciones(idFactura, QString(), fecha);
        Recordset rs = ConexionBD->Query(QStringLiteral("SELECT ABS(Valor) AS precio FROM CONGEN "
                                                        "WHERE NombreProducto = 'Descuentos en Ventas' AND") +
                                             f.sql + QStringLiteral(" ORDER BY IDCOMANDA LIMIT 1"),
                                         f.valores);
        return rs.Eof() ? 0.0 : numeroDe(rs.Fields(QStringLiteral("precio")));
    } catch (const DatabaseError& e) {
        ModuleMsg::MensajeSimple(e.text(), QStringLiteral("Error DescuentoFactura Compras y Gastos"),
                                 IconoMensaje::Exclamacion, BotonesMensaje::Aceptar);
        return 0.0;
    }
}

double Dao_ConGen::getPagoFactura(qint64 idFactura, const QString& mesa)
{
    const Filtro f = condiciones(idFactura, mesa, QString());
    Recordset rs = ConexionBD->Query(
        QStringLiteral("SELECT MAX(CASE WHEN ISNUMERIC(Detalle2) = 1 THEN CDBL(Detalle2) ELSE 0 END) AS PAGO "
                       "FROM CONGEN WHERE Concepto = 'Caja Recibido' AND") +
            f.sql,
        f.valores);
    return rs.Eof() ? 0.0 : numeroDe(rs.Fields(QStringLiteral("PAGO")));
}

QList<PagoCuenta> Dao_ConGen::getPagosFactura(qint64 idFactura, const QString& mesa, const QString& fecha)
{
    // The row name from its 15th character keeps the blank before "ventas", "propinas" or
    // "domicilio"; the medium's name follows.
    const Filtro f = condiciones(idFactura, mesa, fecha);
    Recordset rs = ConexionBD->Query(
        QStringLiteral(
            "SELECT MID(NombreProducto, 15) || ' ' || COALESCE(Detalle, '') AS NOM, ABS(Valor) AS VAL, "
            "NombreProducto, Especie, ok FROM CONGEN WHERE Concepto = 'Caja Recibido' AND Valor <> 0 AND") +
            f.sql + QStringLiteral(" ORDER BY IDCOMANDA"),
        f.valores);
    QList<PagoCuenta> r;
    for (; !rs.Eof(); rs.MoveNext()) {
        PagoCuenta p;
        p.Etiqueta = rs.texto(QStringLiteral("NOM"));
        p.Valor = numeroDe(rs.Fields(QStringLiteral("VAL")));
        p.Nombre = rs.texto(QStringLiteral("NombreProducto"));
        p.Especie = rs.texto(QStringLiteral("Especie"));
        p.Codigo = rs.texto(QStringLiteral("ok"));
        r << p;
    }
    if (r.isEmpty())
        r << PagoCuenta();
    return r;
}

double Dao_ConGen::getCambioFactura(qint64 idFactura)
{
    return PagosCuenta::cambio(QStringLiteral("CONGEN"), QString::number(idFactura));
}

int Dao_ConGen::getPersonasFactura(qint64 idFactura, const QString& fecha)
{
    const Filtro f = condiciones(idFactura, QString(), fecha);
    Recordset rs = ConexionBD->Query(
        QStringLiteral(
            "SELECT SUM(CASE WHEN ISNUMERIC(Detalle2) = 1 THEN CDBL(Detalle2) ELSE 0 END) AS nPersonas "
            "FROM CONGEN WHERE Concepto = 'Ventas' AND") +
            f.sql,
        f.valores);
    return rs.Eof() ? 0 : static_cast<int>(std::nearbyint(numeroDe(rs.Fields(QStringLiteral("nPersonas")))));
}

QString Dao_ConGen::getMeseroFactura(qint64 idFactura, const QString& fecha)
{
    const Filtro f = condiciones(idFactura, QString(), fecha);
    Recordset rs =
        ConexionBD->Query(QStringLiteral("SELECT Mesero FROM CONGEN WHERE TRIM(Mesero) <> '' AND") + f.sql +
                              QStringLiteral(" ORDER BY IDCOMANDA LIMIT 1"),
                          f.valores);
    return rs.Eof() ? QStringLiteral("NN") : rs.texto(QStringLiteral("Mesero"));
}

int Dao_ConGen::getPermanenciaFactura(qint64 idFactura, const QString& mesa, const QString& fecha)
{
    const Filtro f = condiciones(idFactura, mesa, fecha);
    auto hora = [&](const QString& concepto, const char* orden) {
        Recordset rs = ConexionBD->Query(
            QStringLiteral("SELECT Hora FROM CONGEN WHERE Concepto = '%1' AND").arg(concepto) + f.sql +
                QStringLiteral(" ORDER BY IDCOMANDA %1 LIMIT 1").arg(QLatin1String(orden)),
            f.valores);
        return rs.Eof() ? -1 : minutoDelDia(rs.texto(QStringLiteral("Hora")));
    };
    const int desde = hora(QStringLiteral("Ventas"), "ASC");
    const int hasta = hora(QStringLiteral("Caja Recibido"), "DESC");
    // Without both ends there is no stay to measure.
    if (desde < 0 || hasta < 0)
        return 0;
    return hasta >= desde ? hasta - desde : hasta - desde + 1440;
}

QString Dao_ConGen::getHoraFactura(qint64 idFactura, const QString& fecha)
{
    if (idFactura == 0)
        return Utilidades::Ahora();
    // The time the invoice was issued: that of its last settlement row, which its printout showed and
    // the invoice history lists. Other rows under the same number (the discount's entry, a supplier's
    // invoice of that number) are no part of it; an invoice never settled shows its last line's time.
    const Filtro f = condiciones(idFactura, QString(), fecha);
    Recordset rs = ConexionBD->Query(QStringLiteral("SELECT Hora FROM CONGEN WHERE Concepto = 'Caja Recibido' AND") +
                                         f.sql + QStringLiteral(" ORDER BY IDCOMANDA DESC LIMIT 1"),
                                     f.valores);
    if (rs.Eof())
        rs = ConexionBD->Query(QStringLiteral("SELECT MAX(Hora) AS Hora FROM CONGEN WHERE Concepto = 'Ventas' AND "
                                              "Valor <> 0 AND") +
                                   f.sql,
                               f.valores);
    return rs.Eof() ? QString() : rs.texto(QStringLiteral("Hora"));
}

qint64 Dao_ConGen::getTerceroFactura(qint64 idFactura, const QString& fecha, const QString& columna)
{
    const Filtro f = condiciones(idFactura, QString(), fecha);
    Recordset rs = ConexionBD->Query(
        QStringLiteral("SELECT MAX(%1) AS Id FROM CONGEN WHERE").arg(columna) + f.sql, f.valores);
    if (rs.Eof())
        return 0;
    bool ok = false;
    const qint64 id = rs.texto(QStringLiteral("Id")).trimmed().toLongLong(&ok);
    return ok ? id : 0;
}

DatosCuenta Dao_ConGen::getCuenta(qint64 idFactura, QString& mesa, const QString& fecha)
{
    if (mesa.isEmpty())
        mesa = getMesaFactura(idFactura, fecha);
    DatosCuenta c;
    c.Mesa = mesa;
    c.idFactura = idFactura;
    c.Lineas = getProductosFactura(idFactura, mesa, fecha);
    c.Impuestos = getImpuestosFactura(idFactura, mesa);
    c.Descuento = getDescuentoFactura(idFactura, mesa, fecha);
    c.Recibido = getPagoFactura(idFactura, mesa);
    if (c.Lineas.size() > 1) {
        for (int i = 1; i < c.Lineas.size(); ++i)
            c.SubTotal += c.Lineas[i].Valor;
        c.Total = c.SubTotal - c.Descuento;
    }
    c.ConPagos = true;
    c.Pagos = getPagosFactura(idFactura, mesa, fecha);
    if (!c.Pagos[0].Etiqueta.isEmpty()) {
        // Read as the open day reads them: tips and delivery charges apart from the sale, and the cash
        // tendered as the cash paid plus the change.
        PagosCuenta::repartir(c, getCambioFactura(idFactura));
    }
    c.Personas = getPersonasFactura(idFactura, fecha);
    c.Mesero = getMeseroFactura(idFactura, fecha);
    c.Permanencia = getPermanenciaFactura(idFactura, mesa, fecha);
    c.Fecha = fecha;
    c.Hora = getHoraFactura(idFactura, fecha);

    // The service charge is suggested again from today's settings; counter accounts get none.
    if (c.Lineas.size() > 1 && Utilidades::TipoMesa(mesa) != 0) {
        if (Regimen != QLatin1String("Comun")) {
            c.PropinaSugerida = std::floor(Servicio * c.Total / 100.0 + 1e-9);
        } else {
            double bases = 0.0;
            for (const ImpuestoCuenta& i : c.Impuestos)
                bases += i.Base;
            c.PropinaSugerida = std::floor(Servicio * bases / 100.0 / 100.0 + 1e-9) * 100.0;
        }
    }
    // An invoice that paid a tip or a delivery charge had one to suggest, whatever today's settings
    // say: the printout then shows what it paid, as the original did.
    if (c.PropinaSugerida <= 0.0 && c.PagadoPropina > 0.0)
        c.PropinaSugerida = c.PagadoPropina;
    const qint64 cliente = getTerceroFactura(idFactura, fecha, QStringLiteral("Tercero"));
    if (cliente > 0)
        c.Cliente = DAO_Terceros().getTercero(static_cast<int>(cliente));
    // The delivery's party, whose details the original printed.
    const qint64 recomendador = getTerceroFactura(idFactura, fecha, QStringLiteral("Usuario"));
    if (recomendador > 0)
        c.Recomendador = DAO_Terceros().getTercero(static_cast<int>(recomendador));
    return c;
}
