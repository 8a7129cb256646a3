#include "accounting/ComprobanteAutomaticoMapa.h"

#include "accounting/ComprobanteAutomatico.h"
#include "accounting/NumeroComprobante.h"
#include "accounting/ReglasComprobante.h"
#include "cash_counts/ConceptosRVent.h"
#include "foundation/base/Dinero.h"
#include "foundation/db/Recordset.h"
#include "foundation/db/clsConnAdmin.h"
#include "orders/CuentaRemision.h"
#include "parties/cuentas/AnticiposPrePago.h"
#include "purchases/CuentasCompra.h"
#include "purchases/RetencionesCompra.h"
#include "settings/VariablesGlobales.h"

#include <QHash>

#include <cmath>
#include <utility>

using ReglasComprobante::abono;
using ReglasComprobante::Asiento;
using ReglasComprobante::credito;
using ReglasComprobante::cuentaSinDinero;
using ReglasComprobante::debito;
using ReglasComprobante::descuento;
using ReglasComprobante::igual;
using ReglasComprobante::kDescuentos;
using ReglasComprobante::pagadoConAnticipo;
using ConceptosRVent::DescuentosVentas;
using ConceptosRVent::Efectivo;
using ConceptosRVent::RecibidoDomicilio;
using ConceptosRVent::RecibidoPropinas;
using ConceptosRVent::RecibidoVentas;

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
const QString kTarjeta = QStringLiteral("Tarjeta");
const QString kCredito = QStringLiteral("Crédito");
const QString kMarcaNota = QStringLiteral("**");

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
        grabar(lineasDelDia());
        verificar();
    });
    return m_resumen;
}

QList<LineaComprobanteMapa> ComprobanteAutomaticoMapa::calcular(const QDate& fecha)
{
    m_fecha = fecha;
    m_resumen = {};
    m_resumen.numeroComp = NumeroComprobante::diario(m_fecha);
    leerMapa();
    validarMapa();
    return lineasDelDia();
}

QList<LineaComprobanteMapa> ComprobanteAutomaticoMapa::lineasDelDia()
{
    m_calculadas.clear();
    comprasGastos();
    proveedores();
    propinas(kPropinasEfectivo, m_propinaEfectivo1, m_propinaEfectivo2);
    propinas(kPropinasTarjeta, m_propinaTarjeta1, m_propinaTarjeta2);
    ventas();
    remisiones();
    propinasRecibidas();
    descuentos();
    abonos();
    notasCuentas();
    return std::exchange(m_calculadas, {});
}

// Every line in the order computed; a note's lines only once this run marked the note posted.
void ComprobanteAutomaticoMapa::grabar(const QList<LineaComprobanteMapa>& lineas)
{
    QHash<qint64, bool> notasMarcadas;
    for (const LineaComprobanteMapa& l : lineas) {
        if (!l.nota.isNull()) {
            const qint64 nota = l.nota.toLongLong();
            if (!notasMarcadas.contains(nota)) {
                notasMarcadas.insert(nota, marcarNota(l));
                if (notasMarcadas.value(nota))
                    ++m_resumen.notasMarcadas;
            }
            if (!notasMarcadas.value(nota))
                continue; // another station posted it meanwhile
        }
        const qint64 id = m_lineas.registrar(l.linea);
        ++m_resumen.lineasAgregadas;
        // A line kept for good (a note's) is still this voucher's: without a number it is never replaced.
        m_conexion.comando(QStringLiteral("INSERT INTO KontaMapa (IdKonta, NumeroComp) VALUES (?, ?)"),
                           {id, l.reemplazable ? QVariant(l.linea.numeroComp) : QVariant()});
    }
}

bool ComprobanteAutomaticoMapa::marcarNota(const LineaComprobanteMapa& linea)
{
    return m_conexion.comando(QStringLiteral("UPDATE CXPG SET Hora = ? WHERE IdComanda = ? AND Hora = ?"),
                              {linea.horaNota + kMarcaNota, linea.nota, linea.horaNota}) == 1;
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
    for (const QString& detalle : {Efectivo, kTarjeta, kCredito})
        cuenta(kComprasGastos, detalle);
    cuenta(kProveedores, Efectivo);
    cuenta(kProveedores, kTarjeta);
    cuenta(QString(), kTotalVentas);
    cuenta(kVentasEfectivo, Efectivo);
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
    return m_conexion.Query(QStringLiteral("SELECT id, Fecha, Concepto, NombreProducto, Valor, ") +
                                ReglasComprobante::documentoTerceroSql(QStringLiteral("Rvent")) +
                                QStringLiteral(" FROM Rvent WHERE ") +
                                condicion + QStringLiteral(" AND Fecha = ? ORDER BY id"),
                            valores + QVariantList{m_fecha.toString(Qt::ISODate)});
}

// The cash, card and credit sides of the day's purchases and expenses, then each purchase of the day's
// history on its own account.
void ComprobanteAutomaticoMapa::comprasGastos()
{
    for (const QString& medio : {Efectivo, kTarjeta, kCredito}) {
        const QString codigo = cuenta(kComprasGastos, medio);
        Recordset rs = rvent(QStringLiteral("Concepto = ? AND NombreProducto = ?"), {kComprasGastos, medio});
        if (rs.Eof())
            continue;
        const QString producto = rs.texto(QStringLiteral("NombreProducto"));
        agregar(codigo, producto, 0, std::fabs(rs.numero(QStringLiteral("Valor"))), producto);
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
            agregar(RetencionesCompra::cuenta(producto, codigo), producto, debito(valor), credito(valor),
                     detalle, true, QStringLiteral("0"));
            continue;
        }
        const double iva = rs.numero(QStringLiteral("ImpVr"));
        agregar(CuentasCompra::gasto(codigo), producto, debito(valor - iva), credito(valor - iva), detalle,
                 true, QStringLiteral("0"));
        if (!Dinero::iguales(iva, 0))
            agregar(CuentasCompra::ivaPagado(rs.texto(QStringLiteral("ImpX"))),
                     QStringLiteral("IVA ") + producto, debito(iva), credito(iva), detalle, true,
                     QStringLiteral("0"));
    }
}

// The supplier payments the close writes per kind of payment (cash, card: where the money left) and
// per supplier (the payable, debited for what was paid), and the supplier rows of earlier versions.
void ComprobanteAutomaticoMapa::proveedores()
{
    const QString pago = ConceptosRVent::PagoProveedores;
    Recordset efectivo = rvent(QStringLiteral("Concepto = ? AND NombreProducto = ?"), {pago, Efectivo});
    if (!efectivo.Eof()) {
        const double v = efectivo.numero(QStringLiteral("Valor"));
        const QString producto = efectivo.texto(QStringLiteral("NombreProducto"));
        agregar(cuenta(kProveedores, Efectivo), producto, debito(v), credito(v), producto);
    }
    Recordset tarjeta = rvent(QStringLiteral("Concepto = ? AND NombreProducto = ?"), {pago, kTarjeta});
    if (!tarjeta.Eof()) {
        const double v = tarjeta.numero(QStringLiteral("Valor"));
        const QString detalle = filasMapa(kProveedores, kTarjeta).first().detalle;
        agregar(cuenta(kProveedores, kTarjeta), detalle, debito(v), credito(v), detalle);
    }
    const QString codigo = cuentaPorPagarProveedores();
    for (Recordset rs = rvent(QStringLiteral("Concepto = ?"), {pago}); !rs.Eof(); rs.MoveNext()) {
        const QString producto = rs.texto(QStringLiteral("NombreProducto"));
        if (!ReglasComprobante::esPagoPorEspecie(producto))
            agregar(ReglasComprobante::pagoProveedores(producto, rs.numero(QStringLiteral("Valor")), codigo,
                                                       rs.texto(QStringLiteral("Documento"))));
    }
    for (Recordset rs = rvent(QStringLiteral("Concepto = ?"), {kProveedores}); !rs.Eof(); rs.MoveNext()) {
        const double v = rs.numero(QStringLiteral("Valor"));
        const QString producto = rs.texto(QStringLiteral("NombreProducto"));
        agregar(codigo, producto, credito(v), debito(v), producto);
    }
}

// The suppliers' payable: the map's "Proveedores" row that names no kind of payment (its cash and card
// rows are where payments leave from), else the one the close posts on.
QString ComprobanteAutomaticoMapa::cuentaPorPagarProveedores() const
{
    for (const FilaMapa& f : filasMapa(kProveedores, QString()))
        if (!f.codigo.isEmpty() && !ReglasComprobante::esPagoPorEspecie(f.detalle))
            return f.codigo;
    return ReglasComprobante::kProveedores;
}

void ComprobanteAutomaticoMapa::propinas(const QString& concepto, const QString& cuenta1,
                                         const QString& cuenta2)
{
    for (Recordset rs = rvent(QStringLiteral("Concepto = ?"), {concepto}); !rs.Eof(); rs.MoveNext()) {
        const double v = rs.numero(QStringLiteral("Valor"));
        const QString producto = rs.texto(QStringLiteral("NombreProducto"));
        agregar(cuenta1, QStringLiteral("Propinas"), credito(v), debito(v), producto);
        agregar(cuenta2, producto, debito(v), credito(v), producto);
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
        agregar(cuenta(QString(), kTotalVentas), producto, 0, total.numero(QStringLiteral("Valor")) - impuesto,
                 producto);
        if (!Dinero::iguales(impuesto, 0))
            agregar(QStringLiteral("240820"), QStringLiteral("Impuesto Sobre las Ventas por Pagar"), 0, impuesto,
                     producto);
    }
    for (Recordset rs = rvent(QStringLiteral("UPPER(Concepto) = UPPER(?)"), {RecibidoVentas}); !rs.Eof();
         rs.MoveNext()) {
        const QString medio = rs.texto(QStringLiteral("NombreProducto"));
        const QString concepto = rs.texto(QStringLiteral("Concepto"));
        // Money received is stored negative: a debit of where it went.
        const double v = -rs.numero(QStringLiteral("Valor"));
        agregar(cuentaRecibido(medio), igual(medio, Efectivo) ? concepto : concepto + medio, debito(v),
                 credito(v), medio);
    }
}

// The tips and delivery charges the close records as received, per medium: a debit of where the money
// went and, since they are owed on, a credit of the tips payable, whatever the medium: the cash tips'
// second map row (the card tips' rows may name a bank for both of their lines).
void ComprobanteAutomaticoMapa::propinasRecibidas()
{
    for (Recordset rs = rvent(QStringLiteral("UPPER(Concepto) IN (UPPER(?), UPPER(?))"),
                              {RecibidoPropinas, RecibidoDomicilio});
         !rs.Eof(); rs.MoveNext()) {
        const QString medio = rs.texto(QStringLiteral("NombreProducto"));
        const QString nombre = rs.texto(QStringLiteral("Concepto")) + QLatin1Char(' ') + medio;
        const double v = -rs.numero(QStringLiteral("Valor"));
        agregar(cuentaRecibido(medio), nombre, debito(v), credito(v), medio);
        agregar(m_propinaEfectivo2, nombre, credito(v), debito(v), medio);
    }
}

// Every running-account credit or debit note not yet posted, of any date, against the suppliers'
// account. Each note is marked as it is posted and is never replaced by a later run.
void ComprobanteAutomaticoMapa::notasCuentas()
{
    Recordset rs = m_conexion.Query(
        QStringLiteral("SELECT IdComanda, Hora, IdProducto, Codigo, Nombre, Valor, Concepto, IdFactura, IdEmpleado "
                       "FROM CXPG "
                       "WHERE RIGHT(Hora, 2) <> ? AND IdProducto IN ('NC', 'ND') ORDER BY IdComanda"),
        {kMarcaNota});
    for (; !rs.Eof(); rs.MoveNext()) {
        if (ReglasComprobante::esLibroDeDocumento(
                rs.Fields(QStringLiteral("Codigo")), rs.texto(QStringLiteral("IdFactura")),
                rs.texto(QStringLiteral("Concepto")), rs.Fields(QStringLiteral("IdEmpleado"))))
            continue;
        const QString hora = rs.texto(QStringLiteral("Hora"));
        const QVariant nota = rs.Fields(QStringLiteral("IdComanda"));
        const QString tipo = rs.texto(QStringLiteral("IdProducto"));
        const double v = rs.numero(QStringLiteral("Valor"));
        const QString nombre = rs.texto(QStringLiteral("Nombre"));
        const QString concepto = tipo + QLatin1Char(' ') + rs.texto(QStringLiteral("Concepto"));
        const QString codigo = rs.texto(QStringLiteral("Codigo"));
        const QString proveedores = QString::fromLatin1(kCuentaNotas);
        if (tipo == QLatin1String("NC")) {
            agregar(proveedores, nombre, 0, -v, concepto, false);
            agregar(codigo, nombre, -v, 0, concepto, false);
        } else {
            agregar(proveedores, nombre, v, 0, concepto, false);
            agregar(codigo, nombre, 0, v, concepto, false);
        }
        // Both lines post the note: it is marked when they are written.
        for (qsizetype i = m_calculadas.size() - 2; i < m_calculadas.size(); ++i) {
            m_calculadas[i].nota = nota;
            m_calculadas[i].horaNota = hora;
        }
    }
}

// Where the money received through a medium went, as the day close places it: cash in the drawer, a
// medium that brought no money (a customer's advance spent among them) where the shared rules leave
// what it paid, any other medium on its own "Ventas Tarjeta" account of the map (a medium the map
// lacks is named). A reservation's deposit that paid its bill as a card payment, as databases of
// before stored it, is in the bank when the map gives it no account of its own: the card outflow
// that applied the deposit takes it back out of there.
QString ComprobanteAutomaticoMapa::cuentaRecibido(const QString& medio) const
{
    if (igual(medio, Efectivo))
        return cuenta(kVentasEfectivo, Efectivo);
    if (const QString sinDinero = cuentaSinDinero(medio); !sinDinero.isEmpty())
        return sinDinero;
    if (pagadoConAnticipo(m_conexion, medio, m_fecha))
        return AnticiposPrePago::Cuenta();
    if (igual(medio, AnticiposPrePago::kConceptoReservas) && filasMapa(kVentasTarjeta, medio).isEmpty())
        return cuenta(kComprasGastos, kTarjeta);
    return cuenta(kVentasTarjeta, medio.trimmed());
}

// The account the map gives `concepto` (its first row with one, whatever its detail), else
// `porDefecto`.
QString ComprobanteAutomaticoMapa::cuentaODefecto(const QString& concepto, const QString& porDefecto) const
{
    for (const FilaMapa& f : filasMapa(concepto, QString()))
        if (!f.codigo.isEmpty())
            return f.codigo;
    return porDefecto;
}

// The discounts the day's invoices gave, debited; the close's rows of them per kind of payment and
// its section total are no line.
void ComprobanteAutomaticoMapa::descuentos()
{
    const QString codigo = cuentaODefecto(DescuentosVentas, kDescuentos);
    for (Recordset rs = rvent(QStringLiteral("UPPER(Concepto) = UPPER(?) AND UPPER(NombreProducto) = UPPER(?)"),
                              {DescuentosVentas, DescuentosVentas});
         !rs.Eof(); rs.MoveNext())
        agregar(descuento(rs.numero(QStringLiteral("Valor")), codigo));
}

// What the day delivered on remissions, which the sales total counts: owed on the map's "Remision"
// account, else the one the close and the export post remissions on.
void ComprobanteAutomaticoMapa::remisiones()
{
    const QString codigo = cuentaODefecto(ConceptosRVent::Remision, CuentaRemision::kCuenta);
    for (Recordset rs = m_conexion.Query(
             QStringLiteral("SELECT NombreProducto, Valor FROM CONGEN WHERE Concepto = ? AND Fecha = ? "
                            "ORDER BY IDCOMANDA"),
             {ConceptosRVent::Remision, m_fecha.toString(Qt::ISODate)});
         !rs.Eof(); rs.MoveNext()) {
        const double v = rs.numero(QStringLiteral("Valor"));
        const QString producto = rs.texto(QStringLiteral("NombreProducto"));
        agregar(codigo, ConceptosRVent::Remision + QLatin1Char(' ') + producto, debito(v), credito(v),
                 ConceptosRVent::Remision);
    }
}

// Prepaid and reservation deposits, as the close sums them per kind of payment, on the drawer and the
// bank the purchases paid in cash and by card leave.
void ComprobanteAutomaticoMapa::abonos()
{
    const QString caja = cuenta(kComprasGastos, Efectivo);
    const QString bancos = cuenta(kComprasGastos, kTarjeta);
    for (Recordset rs = rvent(QStringLiteral("UPPER(Concepto) IN (UPPER(?), UPPER(?))"),
                              {AnticiposPrePago::kConcepto, AnticiposPrePago::kConceptoReservas});
         !rs.Eof(); rs.MoveNext())
        for (const Asiento& a : abono(rs.texto(QStringLiteral("Concepto")), rs.texto(QStringLiteral("NombreProducto")),
                                      rs.numero(QStringLiteral("Valor")), caja, bancos))
            agregar(a);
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

void ComprobanteAutomaticoMapa::agregar(const Asiento& asiento)
{
    agregar(asiento.codigo, asiento.nombre, asiento.debito, asiento.credito, asiento.concepto, true, asiento.tercero);
}

void ComprobanteAutomaticoMapa::agregar(const QString& codigo, const QString& nombre, double debito, double credito,
                                        const QString& concepto, bool reemplazable, const QVariant& tercero)
{
    LineaComprobanteMapa l;
    l.linea.fecha = m_fecha;
    l.linea.numeroComp = m_resumen.numeroComp;
    l.linea.codigo = codigo;
    l.linea.nombre = nombre;
    l.linea.debito = debito;
    l.linea.credito = credito;
    l.linea.concepto = concepto;
    l.linea.tercero = tercero;
    l.reemplazable = reemplazable;
    m_calculadas.append(l);
}
