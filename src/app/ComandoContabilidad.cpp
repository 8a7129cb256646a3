#include "app/ComandoContabilidad.h"

#include "accounting/ComprobanteAutomatico.h"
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

// The automatic voucher of every history row not yet posted.
void comprobante(clsConnAdmin& conexion, QTextStream& salida)
{
    const ResumenComprobante r = ComprobanteAutomatico(conexion).ejecutar();
    salida << "Comprobante automático\n";
    salida << "Líneas agregadas por comprobante:";
    if (r.lineasPorFecha.isEmpty())
        salida << " ninguna";
    salida << '\n';
    for (auto it = r.lineasPorFecha.cbegin(); it != r.lineasPorFecha.cend(); ++it)
        salida << "  " << NumeroComprobante::automatico(it.key()) << ": " << it.value() << '\n';
    QStringList marcadas;
    for (auto it = r.filasMarcadas.cbegin(); it != r.filasMarcadas.cend(); ++it)
        marcadas << it.key() + QLatin1Char(' ') + QString::number(it.value());
    salida << "Filas marcadas: " << (marcadas.isEmpty() ? QStringLiteral("ninguna") : marcadas.join(", "))
           << '\n';
    salida << "Líneas en cero eliminadas: " << r.lineasEnCeroBorradas << '\n';
    if (r.filasSinFecha > 0)
        salida << "Filas sin fecha, no contabilizadas: " << r.filasSinFecha << '\n';
}

struct Subcomando {
    const char* nombre;
    const char* descripcion;
    void (*ejecutar)(clsConnAdmin&, QTextStream&);
};

const Subcomando kSubcomandos[] = {
    {"comprobante", "pasa a Konta las filas del histórico aún sin contabilizar", comprobante},
};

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
    for (const Subcomando& s : kSubcomandos)
        texto += QStringLiteral("                            %1  %2\n")
                     .arg(QString::fromUtf8(s.nombre), QString::fromUtf8(s.descripcion));
    return texto;
}

int atender(const QStringList& argumentos, QTextStream& salida, QTextStream& errores)
{
    const QString nombre = argumentos.value(0);
    const Subcomando* sub = buscar(nombre);
    if (!sub) {
        errores << (nombre.isEmpty()
                        ? QStringLiteral("Falta el subcomando de --contabilidad\n")
                        : QStringLiteral("Subcomando desconocido de --contabilidad: %1\n").arg(nombre));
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
        const ConexionPrograma programa(conexion.get());
        DAO_XX0100().VariablesEntorno();
        sub->ejecutar(*conexion, salida);
        return 0;
    } catch (const DatabaseError& e) {
        errores << "Error: " << e.text() << '\n';
        return 1;
    }
}

} // namespace ComandoContabilidad
