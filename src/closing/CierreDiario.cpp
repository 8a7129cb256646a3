#include "closing/CierreDiario.h"

#include "cash_counts/DAO_Rvent.h"
#include "closing/AsientosCierre.h"
#include "closing/EfectivoCierre.h"
#include "closing/ExportacionRVent.h"
#include "closing/InventarioCierre.h"
#include "closing/LineasCierre.h"
#include "closing/SeccionesCierre.h"
#include "foundation/base/Dinero.h"
#include "foundation/base/ModuleMsg.h"
#include "foundation/base/NumeroTexto.h"
#include "foundation/db/DatabaseError.h"
#include "foundation/db/EsquemaBD.h"
#include "foundation/db/PaginasEnMemoria.h"
#include "foundation/db/clsConnAdmin.h"
#include "foundation/sync/DAO_Comunicaciones.h"
#include "foundation/sync/DAO_Mensaje.h"
#include "history/Dao_ConGen.h"
#include "inventory/DAO_Costos.h"
#include "inventory/DAO_Inventar.h"
#include "inventory/DAO_MovInv.h"
#include "orders/DAO_Acompanamientos.h"
#include "orders/DAO_Comandas.h"
#include "printing/imprimir.h"
#include "purchases/DAO_ComanCyG.h"
#include "settings/VariablesGlobales.h"
#include "users/DAO_Comisiones.h"
#include "users/clsUsuario.h"

#include <cmath>

namespace
{

// The close's snapshot of the day's rows: their ids, taken under the lock, are the rows it copies
// and deletes.
const QString kFotoComandas = QStringLiteral("CierreFotoComandas");
const QString kFotoComanCyG = QStringLiteral("CierreFotoComanCyG");
const QString kFotoAcompanamientos = QStringLiteral("CierreFotoAcompanamientos");

std::function<void(int)>& fallaPrueba()
{
    static std::function<void(int)> falla;
    return falla;
}

double numeroO0(const QString& texto)
{
    bool ok = false;
    const double v = NumeroTexto::leer(texto, &ok);
    return ok ? v : 0.0;
}

void bloquearTablasDelDia()
{
    // SQLite's immediate transaction already holds the one write lock of the file.
    if (ConexionBD->motor() == MotorBD::PostgreSQL)
        ConexionBD->comando(
            QStringLiteral("LOCK TABLE Comandas, COMANCYG, Acompanamientos IN EXCLUSIVE MODE"));
}

// The reason the whole day (every user's rows, whoever closes) cannot be closed; empty when it can.
// The same rules as the cash register screen's: no open sale line, whatever its value (a line left open
// would reach the history still open), and sales less discounts equal to what is pending plus what
// was received for sales.
QString impedimento()
{
    double ventas = 0, pendiente = 0, facturacion = 0, descuentos = 0;
    int abiertas = 0;
    Recordset rs = ConexionBD->Query(
        QStringLiteral("SELECT Concepto, NombreProducto, Estado, Valor, Detalle1 FROM Comandas WHERE "
                       "Concepto = 'Ventas' OR NombreProducto = 'Valor recibido ventas'"));
    for (; !rs.Eof(); rs.MoveNext()) {
        const double valor = rs.numero(QStringLiteral("Valor"));
        if (rs.texto(QStringLiteral("Concepto")) == QLatin1String("Ventas")) {
            if (rs.texto(QStringLiteral("Estado")) == QLatin1String("Pendiente")) {
                const double neto = valor - numeroO0(rs.texto(QStringLiteral("Detalle1")));
                ventas += neto;
                pendiente += neto;
                ++abiertas;
            } else {
                ventas += valor;
            }
        } else {
            facturacion += valor;
        }
    }
    Recordset d = ConexionBD->Query(
        QStringLiteral("SELECT Valor FROM COMANCYG WHERE Concepto = 'Descuentos en Ventas'"));
    for (; !d.Eof(); d.MoveNext())
        descuentos += d.numero(QStringLiteral("Valor"));

    if (abiertas > 0)
        return QStringLiteral("No se puede hacer el cierre: hay cuentas pendientes por facturar.");
    if (!Dinero::iguales(pendiente - facturacion, ventas - descuentos))
        return QStringLiteral("No se puede hacer el cierre: hay una diferencia en Balance de Facturacion "
                              "Pagada.  revise!");
    return QString();
}

void tomarFoto(const QString& foto, const QString& seleccion)
{
    ConexionBD->comando(QStringLiteral("CREATE TEMPORARY TABLE IF NOT EXISTS %1 (Id BIGINT)").arg(foto));
    ConexionBD->comando(QStringLiteral("DELETE FROM %1").arg(foto));
    ConexionBD->comando(QStringLiteral("INSERT INTO %1 (Id) %2").arg(foto, seleccion));
}

QList<qint64> idsDe(const QString& foto)
{
    QList<qint64> ids;
    for (Recordset rs = ConexionBD->Query(QStringLiteral("SELECT Id FROM %1 ORDER BY Id").arg(foto));
         !rs.Eof(); rs.MoveNext())
        ids << static_cast<qint64>(rs.numero(QStringLiteral("Id")));
    return ids;
}

FilasDelDia fotografiarDia()
{
    tomarFoto(kFotoComandas,
              QStringLiteral("SELECT IdComanda FROM Comandas WHERE COALESCE(NombreProducto, '') "
                             "<> 'Registro de Control'"));
    tomarFoto(kFotoComanCyG,
              QStringLiteral("SELECT IdComanda FROM COMANCYG WHERE COALESCE(NombreProducto, '') "
                             "<> 'Registro de Control'"));
    tomarFoto(kFotoAcompanamientos, QStringLiteral("SELECT ID FROM Acompanamientos"));
    return {idsDe(kFotoComandas), idsDe(kFotoComanCyG)};
}

// Work whose failure is told to the user while the close goes on.
void avisando(const std::function<void()>& trabajo)
{
    try {
        trabajo();
    } catch (const DatabaseError& e) {
        ModuleMsg::MensajeAdvertencia(e.text(), NombreEstablecimiento);
    } catch (const std::exception& e) {
        ModuleMsg::MensajeAdvertencia(QString::fromLocal8Bit(e.what()), NombreEstablecimiento);
    }
}

// The same inside the close's transaction: the step is undone alone (on PostgreSQL a failed
// statement would otherwise poison the whole transaction).
void aparte(const std::function<void()>& trabajo)
{
    avisando([&] {
        Transaccion paso(*ConexionBD);
        trabajo();
        paso.commit();
    });
}

// The diners of the day's sales, as one sales-history row, also when none was noted.
void comensales(EstadoCierre&)
{
    double total = 0;
    for (Recordset rs =
             ConexionBD->Query(QStringLiteral("SELECT Detalle2 FROM Comandas WHERE Concepto = 'Ventas' "
                                              "AND LENGTH(COALESCE(Detalle2, '')) > 0"));
         !rs.Eof(); rs.MoveNext())
        total += numeroO0(rs.texto(QStringLiteral("Detalle2")));
    QString sinCodigo;
    LineasCierre::RegistrarLineaRVent(QStringLiteral("Ocupacion"), QStringLiteral("Comensales Hoy"),
                                      static_cast<double>(std::llround(total)), 0, 98, sinCodigo, QString(),
                                      0);
}

} // namespace

CierreDiario::Impresion CierreDiario::impresionReal()
{
    return {[] { imprimir().ImprimirReportesCaja(); },
            [](const QString& fecha) { imprimir().CierreDiario(fecha, QString()); }};
}

CierreDiario::CierreDiario(bool final, ProgresoCierre progreso, Impresion impresion)
    : m_final(final), m_progreso(std::move(progreso)), m_impresion(std::move(impresion))
{
}

void CierreDiario::setFallaPrueba(std::function<void(int paso)> falla)
{
    fallaPrueba() = std::move(falla);
}

void CierreDiario::paso(int numero)
{
    if (fallaPrueba())
        fallaPrueba()(numero);
}

bool CierreDiario::consolidadoPermitido() const
{
    // A right the user's list does not hold is not granted.
    return ImprimirConsolidadoCierre && UsuarioActual.FuncionActiva(QStringLiteral("Consultar Saldo Caja"));
}

CierreDiario::Resultado CierreDiario::ejecutar()
{
    Resultado r;
    EstadoCierre e(FechaSistemaDia, UsuarioActual.nombre(), m_final);
    e.Progreso = m_progreso;
    try {
        // A close on a year of history changes about 2,000 pages and reads thousands more: they
        // stay in memory until its commit (11 MiB at a year).
        PaginasEnMemoria paginas(*ConexionBD, 16 * 1024);
        Transaccion cierre(*ConexionBD);
        bloquearTablasDelDia();
        r.error = impedimento();
        if (!r.error.isEmpty())
            return r;
        correr(e);
        cierre.commit();
    } catch (const DatabaseError& ex) {
        r.error = ex.text();
        return r;
    } catch (const std::exception& ex) {
        r.error = QString::fromLocal8Bit(ex.what());
        return r;
    }
    r.exito = true;
    // The history grew: the planner learns it, or it would keep choosing indexes by sizes long
    // gone. The day tables the close emptied are not measured here: measured empty, the server
    // would plan tomorrow's full day as empty; its own background analysis measures them as the
    // day fills. A failure here changes nothing stored.
    if (ConexionBD->nivelTransaccion() == 0) {
        try {
            EsquemaBD::actualizarEstadisticas(*ConexionBD, {QStringLiteral("CONGEN"), QStringLiteral("Rvent"),
                                                            QStringLiteral("MOVINV"), QStringLiteral("COSTOS"),
                                                            QStringLiteral("Konta"), QStringLiteral("RVMes")});
        } catch (const DatabaseError&) {
        }
    }
    if (consolidadoPermitido() && m_impresion.consolidado)
        avisando([&] { m_impresion.consolidado(FechaSistema); });
    return r;
}

void CierreDiario::correr(EstadoCierre& e)
{
    const std::optional<FilasDelDia> filas = fotografiarDia();

    // The printouts read the day as it is, before anything is written.
    paso(1);
    if (m_impresion.reportesCaja)
        aparte(m_impresion.reportesCaja);

    paso(0);
    if (LiquidarComisionCierre || ModoFuncionamiento == 3) {
        // In mode 3 the commissions' own step stores the day's rows; storing them here too would
        // count them twice.
        if (!m_final && ModoFuncionamiento != 3)
            DAO_Comisiones().setComisionesDia();
        AsientosCierre::LiquidarComisiones(e);
    }
    DAO_Mensaje().LimpiarListaServidor();

    paso(2);
    const QList<RegistroRVent> clasificacion = DAO_Comandas().getClasificacionVentas();
    const bool comun = Regimen == QLatin1String("Comun");
    const QList<ImpuestoCuenta> impuestos =
        comun ? DAO_Comandas().getImpuestosVentas() : QList<ImpuestoCuenta>();
    for (const ImpuestoCuenta& i : impuestos)
        e.ImpuestoVentas += i.Valor;

    paso(3);
    DAO_Rvent().setVentasHora();
    DAO_Rvent().setComprasProveedor();
    paso(4);
    if (!CodigoServidor.isEmpty() && ModoFuncionamiento == 4)
        InventarioCierre::ComprasAInventario(e);
    paso(5);
    LineasCierre::CompletarCodigos();
    AsientosCierre::CopiarHistorico(filas);
    paso(6);
    e.ItemResumen = 0;
    e.Grilla.Limpiar();
    paso(7);
    if (comun)
        LineasCierre::CalcularBasesImpuesto(e);
    paso(8);
    if (SeccionesCierre::Ventas(e))
        DAO_Acompanamientos().ConsolidarCierre();
    e.AvanzarProgreso(5);
    paso(9);
    SeccionesCierre::PagosRecibidos(e);
    e.AvanzarProgreso(15);
    paso(10);
    SeccionesCierre::ComprasGastos(e);
    paso(11);
    SeccionesCierre::Descuentos(e);
    paso(12);
    SeccionesCierre::PagosProveedores(e);
    e.AvanzarProgreso(20);
    paso(13);
    SeccionesCierre::TrasladosEfectivo(e);
    e.AvanzarProgreso(20);
    paso(14);
    SeccionesCierre::EgresosPorEspecie(e);
    SeccionesCierre::AbonosPrePago(e);
    paso(15);
    EfectivoCierre::PosicionEfectivo(e);
    paso(16);
    EfectivoCierre::RodarControl(e);
    e.AvanzarProgreso(45);
    paso(17);
    AsientosCierre::ContabilizarNotas(e);
    paso(18);
    comensales(e);
    paso(19);
    DAO_Rvent().setVentasAreaCategoria();
    DAO_Rvent().setDescuentosAreaCategoria();
    DAO_Rvent().setImpuestosAreaCategoria();
    paso(20);
    DAO_Comandas().InicializarTabla(kFotoComandas, kFotoAcompanamientos);
    DAO_ComanCyG().InicializarTabla(kFotoComanCyG);
    paso(21);
    if (m_final) {
        InventarioCierre::CerrarProduccion(e);
        InventarioCierre::SalidasPorVentas(e);
    }
    paso(22);
    DAO_Rvent().setCodContable();
    paso(23);
    // The month summary once per month: a partial close of the 1st leaves it to the final close.
    if (m_final && e.FechaNegocio.day() == 1)
        AsientosCierre::CierreMes(e);
    paso(24);
    AsientosCierre::ResumenCreditosCompras(e);
    paso(25);
    if (!clasificacion.isEmpty() && !clasificacion.first().Concepto.isEmpty())
        for (const RegistroRVent& c : clasificacion)
            DAO_Rvent().setRegistro(c, 47.2);
    paso(26);
    DAO_Costos().setAllCosto();
    DAO_Inventar().ActualizaCostos();
    DAO_MovInv().ActualizaCostos();
    DAO_Rvent().setCostoVentas();
    paso(27);
    LineasCierre::RegistrarImpuestosRecibidos(impuestos);
    // Step 28, the consolidated printout, reads the committed history: after the commit.
    paso(29);
    e.AvanzarProgreso(100);
    paso(30);
    if (m_final)
        DAO_Comandas().ReiniciarConsecutivo();
    paso(31);
    DAO_Comunicaciones().setSaldoInusmos();
    DAO_Comunicaciones().setConGen();
    DAO_MovInv().setHistoricos();
    Dao_ConGen().setHistoricos();
    DAO_Rvent().setHistoricos();
    paso(32);
    if (m_final) {
        ExportacionRVent::ExportarRVent(e);
        AsientosCierre::ContabilizarComprasGastos(e);
    }
    AsientosCierre::VerificarComprobante(e);
    paso(33);
    DAO_Comunicaciones().limpiarComunicaciones();
    DAO_Inventar().setSaldoCierre();
}
