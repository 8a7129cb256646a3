#include "accounting/ComprobanteAutomaticoMapa.h"

#include "accounting/ComprobanteAutomatico.h"
#include "accounting/NumeroComprobante.h"
#include "foundation/base/Dinero.h"
#include "foundation/db/Recordset.h"
#include "foundation/db/clsConnAdmin.h"
#include "parties/cuentas/AnticiposPrePago.h"
#include "parties/cuentas/CarteraVentas.h"
#include "purchases/CuentasCompra.h"
#include "purchases/RetencionesCompra.h"
#include "settings/VariablesGlobales.h"

#include <cmath>

namespace
{

const QString kComprasGastos = QStringLiteral("Compras y Gastos");
const QString kProveedores = QStringLiteral("Proveedores");
const QString kPropinasEfectivo = QStringLiteral("Propinas Efectivo");
const QString kPropinasTarjeta = QStringLiteral("Propinas Tarjeta");
const QString kRecibidoEfectivo = QStringLiteral("Valor Recibido Efectivo");
const QString kRecibidoTarjeta = QStringLiteral("Valor Recibido Tarjeta");
const QString kTotalVentas = QStringLiteral("Total Ventas");
const QString kVentasEfectivo = QStringLiteral("Ventas Efectivo");
const QString kVentasTarjeta = QStringLiteral("Ventas Tarjeta");
// What the day close calls the money received for the sales, per medium.
const QString kRecibidoVentas = QStringLiteral("Valor recibido ventas");
const QString kRecibidoPropinas = QStringLiteral("Valor recibido propinas");
const QString kRecibidoDomicilio = QStringLiteral("Valor recibido domicilio");
const QString kEfectivo = QStringLiteral("Efectivo");
const QString kTarjeta = QStringLiteral("Tarjeta");
const QString kCredito = QStringLiteral("Crédito");
const QString kMarcaNota = QStringLiteral("**");

bool igual(const QString& a, const QString& b)
{
    return a.trimmed().compare(b, Qt::CaseInsensitive) == 0;
}

double negativa(double v)
{
    return v < 0 ? -v : 0;
}

double positiva(double v)
{
    return v > 0 ? v : 0;
}

} // namespace

ComprobanteAutomaticoMapa::ComprobanteAutomaticoMapa(clsConnAdmin& conexion)
    : m_conexion(conexion), m_lineas(conexion)
{
}

ResumenComprobanteMapa ComprobanteAutomaticoMapa::ejecutar()
{
    m_fecha = FechaSistemaDia;
    if (!m_fecha.isValid())
        throw MapaCuentasIncompleto(
            QStringLiteral("No hay fecha de negocio: abra el día antes del comprobante."));
    m_resumen = {};
    m_resumen.numeroComp = NumeroComprobante::diario(m_fecha);
    leerMapa();
    validarMapa();
    if (contabilizadoPorCierre()) {
        m_resumen.contabilizadoPorCierre = true;
        return m_resumen;
    }
    m_conexion.enTransaccion([this] {
        // A busy database runs the work again: the counts start over with it.
        const QString numero = m_resumen.numeroComp;
        m_resumen = {};
        m_resumen.numeroComp = numero;
        borrarCorridaAnterior();
        comprasGastos();
        proveedores();
        propinas(kPropinasEfectivo, m_propinaEfectivo1, m_propinaEfectivo2);
        propinas(kPropinasTarjeta, m_propinaTarjeta1, m_propinaTarjeta2);
        ventas();
        propinasRecibidas();
        abonosPrePago();
        notasCuentas();
        verificar();
    });
    return m_resumen;
}

void ComprobanteAutomaticoMapa::leerMapa()
{
    m_mapa.clear();
    for (Recordset rs = m_conexion.Query(
             QStringLiteral("SELECT Concepto, Detalle, CodigoContable FROM XX0101 ORDER BY Registro"));
         !rs.Eof(); rs.MoveNext())
        m_mapa.append({rs.texto(QStringLiteral("Concepto")), rs.texto(QStringLiteral("Detalle")),
                       rs.texto(QStringLiteral("CodigoContable")).trimmed()});
}

QList<ComprobanteAutomaticoMapa::FilaMapa> ComprobanteAutomaticoMapa::filasMapa(const QString& concepto,
                                                                                const QString& detalle) const
{
    QList<FilaMapa> filas;
    for (const FilaMapa& f : m_mapa)
        if ((concepto.isEmpty() || igual(f.concepto, concepto)) &&
            (detalle.isEmpty() || igual(f.detalle, detalle)))
            filas.append(f);
    return filas;
}

QString ComprobanteAutomaticoMapa::nombreFila(const QString& concepto, const QString& detalle)
{
    QStringList partes;
    if (!concepto.isEmpty())
        partes << QStringLiteral("Concepto \"%1\"").arg(concepto);
    if (!detalle.isEmpty())
        partes << QStringLiteral("Detalle \"%1\"").arg(detalle);
    return partes.join(QStringLiteral(", "));
}

QString ComprobanteAutomaticoMapa::cuenta(const QString& concepto, const QString& detalle) const
{
    const QList<FilaMapa> filas = filasMapa(concepto, detalle);
    if (filas.isEmpty())
        throw MapaCuentasIncompleto(QStringLiteral("Falta en el mapa de cuentas (XX0101) la fila %1.")
                                        .arg(nombreFila(concepto, detalle)));
    if (filas.first().codigo.isEmpty())
        throw MapaCuentasIncompleto(
            QStringLiteral("La fila %1 del mapa de cuentas (XX0101) no tiene CodigoContable.")
                .arg(nombreFila(concepto, detalle)));
    return filas.first().codigo;
}

// Every account the run may need is checked before the first line is written.
void ComprobanteAutomaticoMapa::validarMapa()
{
    for (const QString& detalle : {kEfectivo, kTarjeta, kCredito})
        cuenta(kComprasGastos, detalle);
    cuenta(kProveedores, kEfectivo);
    cuenta(kProveedores, kTarjeta);
    cuenta(kProveedores, QString());
    cuenta(QString(), kTotalVentas);
    cuenta(kVentasEfectivo, kEfectivo);
    const QList<FilaMapa> medios = filasMapa(kVentasTarjeta, QString());
    if (medios.isEmpty())
        cuenta(kVentasTarjeta, QString());
    for (const FilaMapa& m : medios)
        if (m.codigo.isEmpty())
            cuenta(kVentasTarjeta, m.detalle);

    // Cash tips: the first map row of the concept gives the tips side, the second the cash side.
    const QList<FilaMapa> efectivo = filasMapa(kPropinasEfectivo, QString());
    auto sirve = [](const FilaMapa& f, const QString& detalle) {
        return igual(f.detalle, detalle) && !f.codigo.isEmpty();
    };
    if (efectivo.size() < 2 || !sirve(efectivo[0], kRecibidoEfectivo) ||
        !sirve(efectivo[1], kRecibidoEfectivo))
        throw MapaCuentasIncompleto(
            QStringLiteral("El mapa de cuentas (XX0101) está incompleto: %1 necesita dos filas con su "
                           "CodigoContable.")
                .arg(nombreFila(kPropinasEfectivo, kRecibidoEfectivo)));
    m_propinaEfectivo1 = efectivo[0].codigo;
    m_propinaEfectivo2 = efectivo[1].codigo;

    // Card tips: a single matching first row serves both lines.
    const QList<FilaMapa> tarjeta = filasMapa(kPropinasTarjeta, QString());
    if (tarjeta.isEmpty() || !sirve(tarjeta[0], kRecibidoTarjeta))
        throw MapaCuentasIncompleto(
            QStringLiteral("Falta en el mapa de cuentas (XX0101) la fila %1 con su CodigoContable.")
                .arg(nombreFila(kPropinasTarjeta, kRecibidoTarjeta)));
    m_propinaTarjeta1 = tarjeta[0].codigo;
    m_propinaTarjeta2 =
        tarjeta.size() > 1 && sirve(tarjeta[1], kRecibidoTarjeta) ? tarjeta[1].codigo : m_propinaTarjeta1;
}

void ComprobanteAutomaticoMapa::borrarCorridaAnterior()
{
    m_resumen.lineasReemplazadas = m_conexion.comando(
        QStringLiteral(
            "DELETE FROM Konta WHERE IdKonta IN (SELECT IdKonta FROM KontaMapa WHERE NumeroComp = ?)"),
        {m_resumen.numeroComp});
    m_conexion.comando(QStringLiteral("DELETE FROM KontaMapa WHERE NumeroComp = ?"), {m_resumen.numeroComp});
}

Recordset ComprobanteAutomaticoMapa::rvent(const QString& condicion, const QVariantList& valores)
{
    return m_conexion.Query(QStringLiteral("SELECT id, Fecha, Concepto, NombreProducto, Valor FROM Rvent WHERE ") +
                                condicion + QStringLiteral(" AND Fecha = ? ORDER BY id"),
                            valores + QVariantList{m_fecha.toString(Qt::ISODate)});
}

// The cash, card and credit sides of the day's purchases and expenses, then each purchase of the day's
// history on its own account.
void ComprobanteAutomaticoMapa::comprasGastos()
{
    for (const QString& medio : {kEfectivo, kTarjeta, kCredito}) {
        const QString codigo = cuenta(kComprasGastos, medio);
        Recordset rs = rvent(QStringLiteral("Concepto = ? AND NombreProducto = ?"), {kComprasGastos, medio});
        if (rs.Eof())
            continue;
        const QString producto = rs.texto(QStringLiteral("NombreProducto"));
        escribir(codigo, producto, 0, std::fabs(rs.numero(QStringLiteral("Valor"))), producto);
    }
    // As every voucher posts them: the purchase net of the VAT it paid on its own account (merchandise
    // when it has none), that VAT on the account of its rate, and a withholding, whatever its tax
    // field holds, credited for what was withheld on its own account.
    for (Recordset rs = m_conexion.Query(
             QStringLiteral(
                 "SELECT CodigoC, NombreProducto, Valor, ImpVr, ImpX, Detalle FROM CONGEN WHERE Concepto = ? AND "
                 "Fecha = ? ORDER BY CodigoC, IDCOMANDA"),
             {kComprasGastos, m_fecha.toString(Qt::ISODate)});
         !rs.Eof(); rs.MoveNext()) {
        const QString producto = rs.texto(QStringLiteral("NombreProducto"));
        const QString codigo = rs.texto(QStringLiteral("CodigoC"));
        const QString detalle = rs.texto(QStringLiteral("Detalle"));
        const double valor = rs.numero(QStringLiteral("Valor"));
        if (RetencionesCompra::esRetencion(producto)) {
            escribir(RetencionesCompra::cuenta(producto, codigo), producto, positiva(valor), negativa(valor),
                     detalle, true, QStringLiteral("0"));
            continue;
        }
        const double iva = rs.numero(QStringLiteral("ImpVr"));
        escribir(CuentasCompra::gasto(codigo), producto, positiva(valor - iva), negativa(valor - iva), detalle,
                 true, QStringLiteral("0"));
        if (!Dinero::iguales(iva, 0))
            escribir(CuentasCompra::ivaPagado(rs.texto(QStringLiteral("ImpX"))),
                     QStringLiteral("IVA ") + producto, positiva(iva), negativa(iva), detalle, true,
                     QStringLiteral("0"));
    }
}

void ComprobanteAutomaticoMapa::proveedores()
{
    const QString pago = QStringLiteral("Pago Proveedores");
    Recordset efectivo = rvent(QStringLiteral("Concepto = ? AND NombreProducto = ?"), {pago, kEfectivo});
    if (!efectivo.Eof()) {
        const double v = efectivo.numero(QStringLiteral("Valor"));
        const QString producto = efectivo.texto(QStringLiteral("NombreProducto"));
        escribir(cuenta(kProveedores, kEfectivo), producto, positiva(v), negativa(v), producto);
    }
    Recordset tarjeta = rvent(QStringLiteral("Concepto = ? AND NombreProducto = ?"), {pago, kTarjeta});
    if (!tarjeta.Eof()) {
        const double v = tarjeta.numero(QStringLiteral("Valor"));
        const QString detalle = filasMapa(kProveedores, kTarjeta).first().detalle;
        escribir(cuenta(kProveedores, kTarjeta), detalle, positiva(v), negativa(v), detalle);
    }
    const QString codigo = cuenta(kProveedores, QString());
    for (Recordset rs = rvent(QStringLiteral("Concepto = ?"), {kProveedores}); !rs.Eof(); rs.MoveNext()) {
        const double v = rs.numero(QStringLiteral("Valor"));
        const QString producto = rs.texto(QStringLiteral("NombreProducto"));
        escribir(codigo, producto, negativa(v), positiva(v), producto);
    }
}

void ComprobanteAutomaticoMapa::propinas(const QString& concepto, const QString& cuenta1,
                                         const QString& cuenta2)
{
    for (Recordset rs = rvent(QStringLiteral("Concepto = ?"), {concepto}); !rs.Eof(); rs.MoveNext()) {
        const double v = rs.numero(QStringLiteral("Valor"));
        const QString producto = rs.texto(QStringLiteral("NombreProducto"));
        escribir(cuenta1, QStringLiteral("Propinas"), negativa(v), positiva(v), producto);
        escribir(cuenta2, producto, positiva(v), negativa(v), producto);
    }
}

// The day's sales total, and the money received for it in cash and through each card or bank medium.
void ComprobanteAutomaticoMapa::ventas()
{
    Recordset total = rvent(QStringLiteral("NombreProducto = ?"), {kTotalVentas});
    if (!total.Eof()) {
        const QString producto = total.texto(QStringLiteral("NombreProducto"));
        // In the common regime the sales hold the taxes their invoices charged, as the close stored
        // them: owed to the tax office, the rest is the sales.
        const double impuesto = Regimen == QLatin1String("Comun")
                                    ? ComprobanteAutomatico::impuestosDelCierre(m_conexion, total)
                                    : 0.0;
        escribir(cuenta(QString(), kTotalVentas), producto, 0, total.numero(QStringLiteral("Valor")) - impuesto,
                 producto);
        if (!Dinero::iguales(impuesto, 0))
            escribir(QStringLiteral("240820"), QStringLiteral("Impuesto Sobre las Ventas por Pagar"), 0, impuesto,
                     producto);
    }
    for (Recordset rs = rvent(QStringLiteral("UPPER(Concepto) = UPPER(?)"), {kRecibidoVentas}); !rs.Eof();
         rs.MoveNext()) {
        const QString medio = rs.texto(QStringLiteral("NombreProducto"));
        const QString concepto = rs.texto(QStringLiteral("Concepto"));
        // Money received is stored negative: a debit of where it went.
        const double v = -rs.numero(QStringLiteral("Valor"));
        escribir(cuentaRecibido(medio), igual(medio, kEfectivo) ? concepto : concepto + medio, positiva(v),
                 negativa(v), medio);
    }
}

// The tips and delivery charges the close records as received, per medium: a debit of where the money
// went and, since they are owed on, a credit of the tips payable, whatever the medium: the cash tips'
// second map row (the card tips' rows may name a bank for both of their lines).
void ComprobanteAutomaticoMapa::propinasRecibidas()
{
    for (Recordset rs = rvent(QStringLiteral("UPPER(Concepto) IN (UPPER(?), UPPER(?))"),
                              {kRecibidoPropinas, kRecibidoDomicilio});
         !rs.Eof(); rs.MoveNext()) {
        const QString medio = rs.texto(QStringLiteral("NombreProducto"));
        const QString nombre = rs.texto(QStringLiteral("Concepto")) + QLatin1Char(' ') + medio;
        const double v = -rs.numero(QStringLiteral("Valor"));
        escribir(cuentaRecibido(medio), nombre, positiva(v), negativa(v), medio);
        escribir(m_propinaEfectivo2, nombre, negativa(v), positiva(v), medio);
    }
}

// Every running-account credit or debit note not yet posted, of any date, against the suppliers'
// account. Each note is marked as it is posted and is never replaced by a later run.
void ComprobanteAutomaticoMapa::notasCuentas()
{
    Recordset rs = m_conexion.Query(
        QStringLiteral("SELECT IdComanda, Hora, IdProducto, Codigo, Nombre, Valor, Concepto FROM CXPG "
                       "WHERE RIGHT(Hora, 2) <> ? AND IdProducto IN ('NC', 'ND') ORDER BY IdComanda"),
        {kMarcaNota});
    for (; !rs.Eof(); rs.MoveNext()) {
        const QString hora = rs.texto(QStringLiteral("Hora"));
        if (m_conexion.comando(QStringLiteral("UPDATE CXPG SET Hora = ? WHERE IdComanda = ? AND Hora = ?"),
                               {hora + kMarcaNota, rs.Fields(QStringLiteral("IdComanda")), hora}) != 1)
            continue; // another station posted it meanwhile
        ++m_resumen.notasMarcadas;
        const QString tipo = rs.texto(QStringLiteral("IdProducto"));
        const double v = rs.numero(QStringLiteral("Valor"));
        const QString nombre = rs.texto(QStringLiteral("Nombre"));
        const QString concepto = tipo + QLatin1Char(' ') + rs.texto(QStringLiteral("Concepto"));
        const QString codigo = rs.texto(QStringLiteral("Codigo"));
        const QString proveedores = QString::fromLatin1(kCuentaNotas);
        if (tipo == QLatin1String("NC")) {
            escribir(proveedores, nombre, 0, -v, concepto, false);
            escribir(codigo, nombre, -v, 0, concepto, false);
        } else {
            escribir(proveedores, nombre, v, 0, concepto, false);
            escribir(codigo, nombre, 0, v, concepto, false);
        }
    }
}

// Where the money received through a medium went, as the day close places it: cash in the drawer, a
// prepaid balance spent out of the customers' advances, a sale charged to a party on its receivable,
// any other medium on its own "Ventas Tarjeta" account of the map (a medium the map lacks is named).
QString ComprobanteAutomaticoMapa::cuentaRecibido(const QString& medio) const
{
    if (igual(medio, kEfectivo))
        return cuenta(kVentasEfectivo, kEfectivo);
    if (igual(medio, AnticiposPrePago::kMedioConsumo))
        return AnticiposPrePago::Cuenta();
    if (const QString cartera = CarteraVentas::cuentaMedio(medio.trimmed()); !cartera.isEmpty())
        return cartera;
    return cuenta(kVentasTarjeta, medio.trimmed());
}

// Prepaid deposits, as the close sums them per kind of payment: money in the drawer (or the bank)
// owed to the customer until a sale spends it; a refund the other way.
void ComprobanteAutomaticoMapa::abonosPrePago()
{
    for (Recordset rs = rvent(QStringLiteral("UPPER(Concepto) = UPPER(?)"), {AnticiposPrePago::kConcepto});
         !rs.Eof(); rs.MoveNext()) {
        const QString especie = rs.texto(QStringLiteral("NombreProducto"));
        const double v = rs.numero(QStringLiteral("Valor"));
        // The drawer and the bank are the accounts the purchases paid in cash and by card leave.
        const QString medio = cuenta(kComprasGastos, igual(especie, kEfectivo) ? kEfectivo : kTarjeta);
        escribir(medio, especie, positiva(v), negativa(v), AnticiposPrePago::kConcepto);
        escribir(AnticiposPrePago::Cuenta(), AnticiposPrePago::kConcepto, negativa(v), positiva(v), especie);
    }
}

// A day reaches the accounts once: a line of the day's voucher that this voucher did not write is the
// close's.
bool ComprobanteAutomaticoMapa::contabilizadoPorCierre() const
{
    return !m_conexion
                .Query(QStringLiteral("SELECT 1 FROM Konta K WHERE K.NumeroComp = ? AND NOT EXISTS (SELECT 1 "
                                      "FROM KontaMapa M WHERE M.IdKonta = K.IdKonta) LIMIT 1"),
                       {m_resumen.numeroComp})
                .Eof();
}

// Removes the voucher's lines that carry nothing, then refuses (rolling the run back) a voucher whose
// debits and credits differ or that holds an amount without an account.
void ComprobanteAutomaticoMapa::verificar()
{
    const QString numero = m_resumen.numeroComp;
    m_resumen.lineasEnCeroBorradas = m_conexion.comando(
        QStringLiteral("DELETE FROM Konta WHERE NumeroComp = ? AND Debito = 0 AND Credito = 0"), {numero});
    m_lineas.verificarCuadre(numero, QStringLiteral("No se escribió el comprobante por mapa"));
}

void ComprobanteAutomaticoMapa::escribir(const QString& codigo, const QString& nombre, double debito,
                                         double credito, const QString& concepto, bool reemplazable,
                                         const QVariant& tercero)
{
    LineaKonta l;
    l.fecha = m_fecha;
    l.numeroComp = m_resumen.numeroComp;
    l.codigo = codigo;
    l.nombre = nombre;
    l.debito = debito;
    l.credito = credito;
    l.concepto = concepto;
    l.tercero = tercero;
    const qint64 id = m_lineas.registrar(l);
    ++m_resumen.lineasAgregadas;
    // A line kept for good (a note's) is still this voucher's: without a number it is never replaced.
    m_conexion.comando(QStringLiteral("INSERT INTO KontaMapa (IdKonta, NumeroComp) VALUES (?, ?)"),
                       {id, reemplazable ? QVariant(l.numeroComp) : QVariant()});
}
