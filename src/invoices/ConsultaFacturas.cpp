/*
 * Takes one invoice at a time from the Comandas data and lays it out as ready-made texts, then
 * runs commands on it. Abrir must come first: it reads the range m_primera to m_ultima and the set
 * of numbers present. The stepping methods and the search choose a number, irA puts it in
 * m_actual, and mostrar reads that invoice into m_cuenta and rebuilds m_vista. The commands work
 * on m_actual and on the account last loaded. Database steps go through protegido, which turns an
 * exception into a message and a false result.
 */
#include "invoices/ConsultaFacturas.h"

#include "foundation/base/Dinero.h"
#include "foundation/base/Errores.h"
#include "foundation/base/ModuleMsg.h"
#include "foundation/base/NumeroTexto.h"
#include "foundation/base/Utilidades.h"
#include "foundation/db/DatabaseError.h"
#include "foundation/db/clsConnAdmin.h"
#include "history/EnlacesHistorico.h"
#include "invoices/ReversionFactura.h"
#include "orders/DAO_Comandas.h"
#include "printing/imprimir.h"
#include "settings/VariablesGlobales.h"
#include "users/RegistroCorrecciones.h"
#include "users/clsUsuario.h"

#include <cmath>
#include <limits>

// Wide enough for the screen's font: no caption, amount or time is cut. Tax text and tax value (and
// the three spare columns) are carried but not seen.
const QList<int> ConsultaFacturas::kAnchosProductos{3500, 800, 1200, 1000, 1700, 0, 0, 0, 0, 0};
const QList<int> ConsultaFacturas::kAnchosImpuestos{3000, 1500};
// One width for each of the four cells of an adicionales row. The last is 0 because mostrar leaves
// that cell empty in every row.
const QList<int> ConsultaFacturas::kAnchosAdicionales{2700, 1100, 2200, 0};

namespace
{

QString moneda(double monto)
{
    return Utilidades::FormatoMoneda(monto);
}

// A stored text that does not read as a date is shown as it stands instead of as a blank.
QString fechaMostrada(const QString& guardada)
{
    const QDate d = Utilidades::LeerFecha(guardada);
    return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : guardada;
}

} // namespace

// A DatabaseError is reported with its own code and any other std::exception with number 0;
// something thrown that is neither passes through to the caller. Nothing is undone here, so work
// that must be all or nothing needs its own transaction.
bool ConsultaFacturas::protegido(const char* procedimiento, const std::function<void()>& trabajo,
                                 const QString& consecuencia)
{
    int numero = 0;
    QString texto;
    try {
        trabajo();
        return true;
    } catch (const DatabaseError& e) {
        numero = e.code();
        texto = e.text();
    } catch (const std::exception& e) {
        texto = QString::fromUtf8(e.what());
    }
    Errores::mostrar(numero, consecuencia.isEmpty() ? texto : texto + QLatin1Char(' ') + consecuencia,
                     QString::fromLatin1(procedimiento), QStringLiteral("Formulario"),
                     QStringLiteral("FrmCFacturas"));
    return false;
}

void ConsultaFacturas::Abrir()
{
    protegido("Form_Load", [this] {
        DAO_Comandas comandas;
        // Rounded, not cut, so a value such as 1233.9999 would still give invoice 1234.
        m_ultima = std::llround(comandas.getFacturaUltima());
        m_primera = std::llround(comandas.getFacturaInicial());
        tomarInstantanea();
        m_actual = m_ultima;
        // Calls mostrar directly because this step is already guarded: a failure gives one
        // message, under Form_Load.
        mostrar();
    });
}

QString ConsultaFacturas::desdeHasta() const
{
    return QStringLiteral("Desde ") + QString::number(m_primera) + QStringLiteral(" Hasta ") +
           QString::number(m_ultima);
}

void ConsultaFacturas::tomarInstantanea()
{
    // Emptied before the query, so a failed read leaves an empty set and not the numbers of an
    // earlier moment.
    m_cargadas.clear();
    // Control rows are left out: a number that has nothing but those does not count as an invoice
    // present.
    Recordset rs = ConexionBD->Query(QStringLiteral(
        "SELECT DISTINCT idFactura FROM Comandas WHERE NombreProducto <> 'Registro de Control'"));
    for (; !rs.Eof(); rs.MoveNext())
        m_cargadas.insert(static_cast<qint64>(rs.numero(QStringLiteral("idFactura"))));
}

void ConsultaFacturas::MostrarFactura()
{
    protegido("MostrarFactura", [this] { mostrar(); });
}

void ConsultaFacturas::mostrar()
{
    qint64 numero = m_actual;
    QString mesa;
    // This replaces the account even when it turns out to have no sale lines, so m_cuenta follows
    // the number asked for, not the last invoice with content.
    m_cuenta = DAO_Comandas().getCuenta(numero, mesa, 0.0);
    const DatosCuenta& c = m_cuenta;

    // Built aside and copied to m_vista only at the two ways out, so an exception halfway leaves
    // the last complete view in place.
    Vista v;
    v.fecha = fechaMostrada(c.Fecha);
    v.factura = QString::number(m_actual);
    v.mesa = Utilidades::EtiquetaNombreMesa(c.Mesa);
    v.tipoMesa = c.Credito;
    // Entry 0 is not laid out as a sale, as the loop below starts at 1; a list of one entry
    // therefore has nothing to show. The early return leaves every command flag at its default,
    // false.
    if (c.Lineas.size() <= 1) {
        v.aviso = QStringLiteral("No hay Registro");
        m_vista = v;
        return;
    }

    // Sale lines keep their units negative; the invoice shows units sold, as its printout does.
    for (int i = 1; i < c.Lineas.size(); ++i) {
        const LineaComanda& l = c.Lineas[i];
        // The ten cells follow the order of kAnchosProductos, where the last five have width 0. A
        // stored quantity of -2 is shown as 2.
        v.productos << Fila{
            l.NombreProducto, Utilidades::FormatoCantidad(std::fabs(l.Cantidad)), moneda(l.Valor), l.Hora, l.Mesero,
            l.ImpX,           QString::number(l.ImpVr, 'g', 15),       QString(),       QString(), QString()};
    }

    if (c.Descuento > 0.0)
        v.impuestos << Fila{QStringLiteral("Descuento en Ventas"), moneda(c.Descuento)};
    // The first entry decides for the whole list: when its tax name is blank, no tax row is
    // written.
    if (!c.Impuestos.isEmpty() && !c.Impuestos[0].Impuesto.trimmed().isEmpty()) {
        for (const ImpuestoCuenta& i : c.Impuestos) {
            v.impuestos << Fila{QStringLiteral("Base Impuesto ") + i.Impuesto, moneda(i.Base)};
            v.impuestos << Fila{QStringLiteral("Impuesto ") + i.Impuesto, moneda(i.Valor)};
        }
    }
    // Parentheses are the usual bookkeeping mark for an amount taken off.
    if (c.Retencion > 0.0)
        v.impuestos << Fila{QStringLiteral("Rte. Fuente"),
                            QStringLiteral("(") + moneda(c.Retencion) + QStringLiteral(")")};
    // Added whatever rows came before. The amount is the account's own total, not a sum of the
    // rows above.
    v.impuestos << Fila{QStringLiteral("Valor a Pagar"), moneda(c.Total)};

    if (!c.Pagos.isEmpty() && !c.Pagos[0].Etiqueta.isEmpty())
        for (const PagoCuenta& p : c.Pagos)
            v.adicionales << Fila{p.Nombre, moneda(p.Valor), p.Etiqueta, QString()};
    // With 50000 received and 8000 in change, a blank row and then both figures are added; without
    // change, none of the three appears.
    if (c.Cambio > 0.0) {
        v.adicionales << Fila{QString(), QString(), QString(), QString()};
        v.adicionales << Fila{QStringLiteral("Recibido en Efectivo "), moneda(c.Efectivo), QString(),
                              QString()};
        v.adicionales << Fila{QStringLiteral("Cambio en Efectivo "), moneda(c.Cambio), QString(), QString()};
    }

    // Sums built in different orders may differ by a residue: only a real difference is flagged.
    if (c.ConPagos && !Dinero::iguales(c.Total, c.PagadoVentas)) {
        v.balanceInconsistente = true;
        // Runs inside every display, so returning to the same invoice records it again. If the
        // record cannot be written, the exception leaves before m_vista is replaced.
        RegistroCorrecciones().registrar(QStringLiteral("Balance Inconsistente Factura No ") +
                                         QString::number(m_actual),
                                     QStringLiteral("Balance Inconsistente Factura "),
                                     QStringLiteral("Comandas"), 1, QString::number(m_actual), c.Mesa);
    }

    // Reversal and staff expense need both a settled invoice and the user's permission; an open
    // account keeps both flags false and gets the notice instead.
    if (c.ConPagos) {
        v.reversarPago = UsuarioActual.FuncionActiva(QStringLiteral("Reversar Facturas"));
        v.gastoPersonal = UsuarioActual.FuncionActiva(QStringLiteral("Registrar Cortesias"));
        v.adicionales << Fila{QStringLiteral("Permanencia "), QString::number(c.Permanencia), QString(),
                              QString()};
        v.adicionales << Fila{QStringLiteral("Numero de Personas  "), QString::number(c.Personas), QString(),
                              QString()};
        v.datosCliente = true;
        // Name and party id must both be there; otherwise both fields show their placeholder,
        // never one real value beside one placeholder.
        const bool conCliente = !c.Cliente.nombre.isEmpty() && c.Cliente.idTercero > 0;
        v.nombreCliente = conCliente ? c.Cliente.nombre : QStringLiteral("Nombre del cliente");
        v.identificacionCliente =
            conCliente ? c.Cliente.IdDocumento : QStringLiteral("Identificación Cliente");
    } else {
        v.aviso = QStringLiteral("Cuenta Abierta");
    }
    // Depends on the table and not on payment, so an open account can be printed too.
    v.imprimir = !c.Mesa.isEmpty();
    m_vista = v;
}

// The number is set before the read because mostrar takes it from m_actual; it stays set even when
// the read fails.
void ConsultaFacturas::irA(qint64 numero)
{
    m_actual = numero;
    MostrarFactura();
}

void ConsultaFacturas::primeraSeguida()
{
    qint64 candidato = m_primera;
    // Rows without an invoice number (0) belong to no invoice: the run stops above them.
    while (candidato > 0 && m_cargadas.contains(candidato))
        --candidato;
    // The loop stops one below the run. With a first invoice of 100 and 98, 99, 100 and 102
    // present, it stops at 97 and 98 is shown.
    irA(candidato + 1);
}

void ConsultaFacturas::anterior()
{
    const qint64 n = m_actual - 1;
    // With a range of 100 to 120, going back from 100 gives 99 and wraps to 120. From a number
    // below the first, reached through primeraSeguida, it also goes straight to the last.
    irA(n < m_primera ? m_ultima : n);
}

void ConsultaFacturas::siguiente()
{
    const qint64 n = m_actual + 1;
    // In the same range, going on from 120 gives 121 and wraps to 100.
    irA(n > m_ultima ? m_primera : n);
}

void ConsultaFacturas::ultima()
{
    irA(m_ultima);
}

ConsultaFacturas::Busqueda ConsultaFacturas::buscar(QString& texto)
{
    // An invoice number as every number is typed: "1.234" is invoice 1234, never invoice 1; what
    // names no invoice ("12,5", "12.3") finds none rather than another one.
    const QString t = texto.trimmed();
    const NumeroTexto::ValorTecleado leido =
        NumeroTexto::leerValor(t, NumeroTexto::reglaDe(NumeroTexto::ClaseNumero::Clave));
    // The limit, half the largest qint64, keeps the rounding below and the later steps of one from
    // overflowing.
    if (!leido.valido || leido.valor > double(std::numeric_limits<qint64>::max() / 2))
        return Busqueda::Ignorada;
    // One zero goes per call, so "007" comes back as "07" and needs another call. The size test
    // lets a lone "0" through as a number.
    if (t.size() > 1 && t.startsWith(QLatin1Char('0'))) {
        texto = t.mid(1);
        return Busqueda::Corregida;
    }
    const qint64 n = std::llround(leido.valor);
    // Only the lower end is adjusted; a number above m_ultima is looked up as typed.
    irA(n < m_primera ? m_ultima : n);
    return Busqueda::Mostrada;
}

void ConsultaFacturas::ImprimirFactura()
{
    protegido("cmdImprimir_Click", [this] {
        imprimir().Factura(m_actual, QString(), QString(), QString(), QString(), QString());
        // Reached only when the print call returned without an exception.
        DAO_Comandas().SetIdComandServer(m_actual);
    });
}

void ConsultaFacturas::ImprimirRecibo()
{
    protegido("cmdImprimirRecibo_Click",
              [this] { imprimir().Recibo(m_actual, QString(), QString(), QString()); });
}

bool ConsultaFacturas::AsignarCliente()
{
    // A bound elegirCliente takes precedence over the program's dialog. The choice is made outside
    // protegido, which covers the write alone.
    const qint64 cliente = elegirCliente ? elegirCliente() : EnlacesHistorico::elegirCliente();
    if (cliente <= 0)
        return false;
    int filas = 0;
    if (!protegido("bntGuardar_Click",
                   [&] { filas = DAO_Comandas().setClienteFactura(cliente, m_actual, QString()); }))
        return false;
    // A write that touched no row throws nothing, so it is told here; an exception was already
    // shown by protegido.
    if (filas <= 0) {
        ModuleMsg::MensajeSimple(QStringLiteral("Hubo un error en el registro de cliente"),
                                 NombreEstablecimiento, IconoMensaje::Critico);
        return false;
    }
    ModuleMsg::MensajeSimple(QStringLiteral("Registro de cliente correcto"), NombreEstablecimiento,
                             IconoMensaje::Informacion);
    // Read again so that m_cuenta carries the new customer, whose party id ReversarPago hands on.
    MostrarFactura();
    return true;
}

void ConsultaFacturas::GastoPersonal()
{
    const RespuestaMensaje r = ModuleMsg::MensajeSimple(
        QStringLiteral("Seguro de reversar el Pago de esta Factura? "),
        QStringLiteral("    Anulando una Factura Cancelada "), IconoMensaje::Pregunta, BotonesMensaje::SiNo);
    if (r == RespuestaMensaje::Si)
        protegido("cmdGastoPersonal_Click", [this] {
            DAO_Comandas().ConvertirGastoPersonal(m_actual, QStringLiteral("Gasto Personal"), false);
        });
    // Done after a refusal or a failure as well, so the screen shows what is stored now.
    MostrarFactura();
}

void ConsultaFacturas::ReversarPago()
{
    ReversionFactura reversion(m_actual, m_cuenta.Mesa, m_cuenta.Cliente.idTercero);
    bool activa = false;
    // Asked early to spare the user the questions; reversar checks the table again inside its
    // transaction, as it may have become active meanwhile.
    if (!protegido("cmdReversarPago_Click", [&] { activa = reversion.mesaActiva(); }))
        return;
    if (activa) {
        ModuleMsg::MensajeAdvertencia(ReversionFactura::avisoMesaActiva(m_cuenta.Mesa),
                                      NombreEstablecimiento);
        return;
    }
    const bool confirmada =
        ModuleMsg::MensajeConfirmacion(QStringLiteral("Seguro de Reversar este Pago? "),
                                       QStringLiteral("    Reversar una Factura Cancelada   "));
    QString justificacion;
    // When a reason is required and pedirTexto is not bound, the text stays empty and the reversal
    // ends here with the notice.
    if (ReversionFactura::pideJustificacion()) {
        if (pedirTexto)
            justificacion =
                pedirTexto(QStringLiteral("Razon para reversar la cuenta"), NombreEstablecimiento);
        // A reason made of blanks tells nobody anything.
        if (justificacion.trimmed().isEmpty()) {
            ModuleMsg::MensajeSimple(
                QStringLiteral("Debe escribir una justificacion para reversar la factura"),
                NombreEstablecimiento, IconoMensaje::Exclamacion);
            return;
        }
    }
    if (confirmada) {
        bool hecha = false;
        // An exception and a refusal are told apart. The exception comes after the transaction was
        // rolled back, hence the added sentence; a refusal returns false in hecha, and yaReversada
        // says which notice fits.
        if (!protegido(
                "cmdReversarPago_Click", [&] { hecha = reversion.reversar(justificacion); },
                QStringLiteral("La factura no fue reversada: nada cambió.")))
            return;
        if (!hecha) {
            ModuleMsg::MensajeAdvertencia(reversion.yaReversada()
                                              ? ReversionFactura::avisoYaReversada(m_actual)
                                              : ReversionFactura::avisoMesaActiva(m_cuenta.Mesa),
                                          NombreEstablecimiento);
            return;
        }
        // The reversal stands: a printer that fails is told, and the screen moves on all the same.
        protegido("cmdReversarPago_Click", [&] { reversion.reimprimir(justificacion); });
        // Moves on only after a reversal that stands: from 1234 the screen goes to 1233.
        m_actual -= 1;
    }
    MostrarFactura();
    // Renews the set that primeraSeguida walks; m_primera and m_ultima stay as Abrir read them.
    // Guarded apart from the display, so a failure here does not affect the invoice already shown.
    protegido("cmdReversarPago_Click", [this] { tomarInstantanea(); });
}
