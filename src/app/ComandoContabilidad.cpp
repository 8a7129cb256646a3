/*
 * Runs one accounting routine from the command line. `atender` looks the sub-command up in a
 * table, checks its options, opens the configured database, makes it the program's connection,
 * loads the settings and calls the routine through the table's function pointer. The routines
 * write their results to `salida` and let database errors rise to `atender`, which turns them into
 * text. The exit status is 0 when all was done, 1 when the work failed or was left incomplete, and
 * 2 when the command was mistyped.
 */
#include "app/ComandoContabilidad.h"

#include "accounting/ComprobanteAutomatico.h"
#include "accounting/ComprobanteAutomaticoMapa.h"
#include "accounting/MantenimientoHistoria.h"
#include "accounting/NumeroComprobante.h"
#include "app/AperturaEstacion.h"
#include "foundation/base/Utilidades.h"
#include "foundation/db/DatabaseError.h"
#include "foundation/db/EsquemaBD.h"
#include "foundation/db/clsConnAdmin.h"
#include "settings/DAO_XX0100.h"

#include <QDir>
#include <memory>

namespace ComandoContabilidad
{

namespace
{

// The automatic voucher of every history row not yet posted; 1 when a unit was left unposted.
int comprobante(clsConnAdmin& conexion, const QStringList&, QTextStream& salida, QTextStream& errores)
{
    const ResumenComprobante r = ComprobanteAutomatico(conexion).ejecutar();
    salida << "Comprobante automático\n";
    salida << "Líneas agregadas por comprobante:";
    if (r.lineasPorFecha.isEmpty())
        salida << " ninguna";
    salida << '\n';
    for (auto it = r.lineasPorFecha.cbegin(); it != r.lineasPorFecha.cend(); ++it)
        salida << "  " << NumeroComprobante::automatico(it.key()) << ": " << it.value() << '\n';
    // Each entry joins a key and its count with a blank; the entries are then parted by commas.
    QStringList marcadas;
    for (auto it = r.filasMarcadas.cbegin(); it != r.filasMarcadas.cend(); ++it)
        marcadas << it.key() + QLatin1Char(' ') + QString::number(it.value());
    salida << "Filas marcadas: " << (marcadas.isEmpty() ? QStringLiteral("ninguna") : marcadas.join(", "))
           << '\n';
    salida << "Líneas en cero eliminadas: " << r.lineasEnCeroBorradas << '\n';
    if (r.filasSinFecha > 0)
        salida << "Filas sin fecha, no contabilizadas: " << r.filasSinFecha << '\n';
    if (r.filasDelCierre > 0)
        salida << "Filas ya contabilizadas por el cierre del día: " << r.filasDelCierre << '\n';
    // Refused units go to the error stream, apart from the summary, and they alone turn the status
    // to 1: rows without a date are reported above but leave it at 0.
    for (const QString& rechazo : r.rechazadas)
        errores << rechazo << '\n';
    return r.rechazadas.isEmpty() ? 0 : 1;
}

// The business date's voucher through the account map, under the day close's voucher number.
int mapa(clsConnAdmin& conexion, const QStringList&, QTextStream& salida, QTextStream&)
{
    const ResumenComprobanteMapa r = ComprobanteAutomaticoMapa(conexion).ejecutar();
    salida << "Comprobante por mapa de cuentas " << r.numeroComp << '\n';
    // A day the close has already posted counts as done, so the status is 0 and the line counts
    // are left out.
    if (r.contabilizadoPorCierre) {
        salida << "El cierre ya contabilizó este día: el comprobante por mapa no le agrega nada.\n";
        return 0;
    }
    salida << "Líneas agregadas: " << r.lineasAgregadas << '\n';
    if (r.lineasReemplazadas > 0)
        salida << "Líneas de la corrida anterior reemplazadas: " << r.lineasReemplazadas << '\n';
    salida << "Notas de cuentas marcadas: " << r.notasMarcadas << '\n';
    salida << "Líneas en cero eliminadas: " << r.lineasEnCeroBorradas << '\n';
    salida << "El comprobante está balanceado\n";
    return 0;
}

// Builds the callback through which the maintenance routines report. It holds `salida` by
// reference, so it must not outlive the stream; flushing after each text shows progress while a
// long routine is still running.
MantenimientoHistoria::Aviso avisos(QTextStream& salida)
{
    return [&salida](const QString& texto) {
        salida << texto << '\n';
        salida.flush();
    };
}

// Without `--aplicar` the routine receives false and only lists the repeated rows.
int unificarCxPg(clsConnAdmin& conexion, const QStringList& opciones, QTextStream& salida, QTextStream&)
{
    MantenimientoHistoria(conexion, avisos(salida))
        .UnificarCxPg(opciones.contains(QStringLiteral("--aplicar")));
    return 0;
}

int reconstruirRVMes(clsConnAdmin& conexion, const QStringList&, QTextStream& salida, QTextStream&)
{
    MantenimientoHistoria(conexion, avisos(salida)).ReconstruirRVMes();
    return 0;
}

int resumenComprasMes(clsConnAdmin& conexion, const QStringList&, QTextStream& salida, QTextStream&)
{
    MantenimientoHistoria(conexion, avisos(salida)).EjecutarResumenComprasMes();
    return 0;
}

// One signature serves every routine so that the table can hold them all; those that take no
// option or write no errors leave the parameter unnamed.
struct Subcomando {
    const char* nombre;
    const char* opcion; // the one option the sub-command takes, or nullptr
    const char* descripcion;
    // The exit status: 0 when all was done.
    int (*ejecutar)(clsConnAdmin&, const QStringList&, QTextStream&, QTextStream&);
};

// Both the lookup and the help text read this table, so a new row is enough to make a routine
// callable and documented. The help keeps this order.
const Subcomando kSubcomandos[] = {
    {"comprobante", nullptr, "pasa a Konta las filas del histórico aún sin contabilizar", comprobante},
    {"mapa", nullptr, "comprobante del día de negocio con las cuentas del mapa XX0101", mapa},
    {"unificar-cxpg", "--aplicar",
     "lista las filas de CXPG repetidas (tercero, tipo, fecha y estado); con --aplicar las une",
     unificarCxPg},
    {"reconstruir-rvmes", nullptr, "agrega a RVMes los meses del histórico aún sin resumir",
     reconstruirRVMes},
    {"resumen-compras-mes", nullptr, "escribe en RVMes el total de compras de cada producto",
     resumenComprasMes},
};

// The name must match exactly, case included. The pointer leads into the static table, so it stays
// valid and nobody frees it; null means an unknown name.
const Subcomando* buscar(const QString& nombre)
{
    for (const Subcomando& s : kSubcomandos)
        if (nombre == QLatin1String(s.nombre))
            return &s;
    return nullptr;
}

// Points ConexionBD at the command's connection while it runs.
class ConexionPrograma
{
public:
    // Remembers the previous connection so that the destructor can put it back, also when a
    // routine throws. Copying is barred because a second copy would restore it twice.
    explicit ConexionPrograma(clsConnAdmin* conexion) : m_anterior(ConexionBD) { ConexionBD = conexion; }
    ~ConexionPrograma() { ConexionBD = m_anterior; }
    ConexionPrograma(const ConexionPrograma&) = delete;
    ConexionPrograma& operator=(const ConexionPrograma&) = delete;

private:
    clsConnAdmin* m_anterior;
};

} // namespace

QString ayuda()
{
    QString texto =
        QStringLiteral("  --contabilidad SUBCOMANDO\n"
                       "                          rutinas contables sobre la base de datos configurada:\n");
    for (const Subcomando& s : kSubcomandos) {
        // A sub-command with an option shows it in brackets, as in "unificar-cxpg [--aplicar]".
        QString nombre = QString::fromUtf8(s.nombre);
        if (s.opcion)
            nombre += QStringLiteral(" [%1]").arg(QString::fromUtf8(s.opcion));
        texto += QStringLiteral("                            %1  %2\n")
                     .arg(nombre, QString::fromUtf8(s.descripcion));
    }
    return texto;
}

int atender(const QStringList& argumentos, QTextStream& salida, QTextStream& errores)
{
    // An empty argument list gives an empty name here, which matches no row and is told below as a
    // missing sub-command.
    const QString nombre = argumentos.value(0);
    const Subcomando* sub = buscar(nombre);
    if (!sub) {
        errores << (nombre.isEmpty()
                        ? QStringLiteral("Falta el subcomando de --contabilidad\n")
                        : QStringLiteral("Subcomando desconocido de --contabilidad: %1\n").arg(nombre));
        return 2;
    }
    const QStringList opciones = argumentos.mid(1);
    // Options are checked before the database is opened, so a mistyped one such as "--aplica" ends
    // with status 2 and nothing touched. A sub-command without an option of its own refuses
    // whatever follows its name.
    for (const QString& o : opciones)
        if (!sub->opcion || o != QLatin1String(sub->opcion)) {
            errores << QStringLiteral("Opción desconocida de --contabilidad %1: %2\n").arg(nombre, o);
            return 2;
        }
    const QString carpeta = Utilidades::RutaAplicacion();
    const ConfiguracionAcceso acceso = AperturaEstacion::leerAcceso(carpeta);
    const QString aviso = acceso.aviso(QDir::toNativeSeparators(AperturaEstacion::rutaAcceso(carpeta)));
    if (!aviso.isEmpty())
        errores << aviso << '\n';
    try {
        // Accounting never starts on an empty database: a missing one is an error, even the default.
        const std::unique_ptr<clsConnAdmin> conexion = EsquemaBD::abrir(acceso.rutaBaseDatos, false);
        // Declared after `conexion` and so destroyed before it: ConexionBD gets its earlier value
        // back while the connection still exists, and never points to a closed one. It also stands
        // before the settings are read, as DAO_XX0100 is handed no connection.
        const ConexionPrograma programa(conexion.get());
        DAO_XX0100().VariablesEntorno();
        // The status is worked out before the guard and the connection are released on the way
        // out.
        return sub->ejecutar(*conexion, opciones, salida, errores);
    } catch (const DatabaseError& e) {
        errores << "Error: " << e.text() << '\n';
        return 1;
    } catch (const MapaCuentasIncompleto& e) {
        errores << "Error: " << e.texto() << '\n';
        return 1;
    }
}

} // namespace ComandoContabilidad
