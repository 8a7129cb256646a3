#include "CierrePrograma.h"

#include "CatalogoHistoria.h"
#include "DiaRestaurante.h"
#include "SinPantalla.h"

#include "cash_counts/panel/ConteoEfectivo.h"
#include "closing/CierreDiario.h"
#include "foundation/base/ModuleMsg.h"
#include "foundation/db/clsConnAdmin.h"
#include "orders/DAO_Comandas.h"
#include "users/clsUsuario.h"

#include <QHash>

#include <cmath>
#include <stdexcept>

namespace
{

// The cashier logged in for the night's count and close; whoever was logged in before comes back
// however the close ends.
class CajeroEnTurno
{
public:
    explicit CajeroEnTurno(const QString& cajero) : m_anterior(UsuarioActual)
    {
        UsuarioActual = clsUsuario();
        UsuarioActual.setNombre(cajero);
    }
    ~CajeroEnTurno() { UsuarioActual = m_anterior; }

private:
    clsUsuario m_anterior;
};

[[noreturn]] void detener(const QString& motivo)
{
    throw std::runtime_error(motivo.toStdString());
}

} // namespace

CierrePrograma::CierrePrograma(clsConnAdmin& conexion, const CatalogoHistoria& catalogo,
                               EstadoHistoria& estado)
    : m_conexion(conexion), m_catalogo(catalogo), m_estado(estado)
{
}

void CierrePrograma::cerrar(DiaRestaurante& dia, const QString& cajero)
{
    SinPantalla pantalla;
    CierreDiario::Resultado r;
    {
        CajeroEnTurno turno(cajero);
        contarCaja();
        // No printer: the close's reports and the consolidated printout are left out.
        r = CierreDiario(true, {}, CierreDiario::Impresion{}).ejecutar();
    }
    if (!r.exito)
        detener(QStringLiteral("El cierre del día no se hizo: ") + r.error);
    if (!pantalla.advertencia().isEmpty())
        detener(QStringLiteral("El cierre del día advirtió: ") + pantalla.advertencia());

    seguirAlPrograma();
    Transaccion t(m_conexion);
    dia.contarFinDeMes();
    // The synchroniser, a program of its own, delivers the night's queue to the central server;
    // the next close clears what it delivered, as at a restaurant where it runs.
    m_conexion.comando(QStringLiteral("UPDATE COMUNICACIONES SET Enviado = 1 WHERE Enviado = 0"));
    t.commit();
}

void CierrePrograma::contar(const QString& cajero)
{
    SinPantalla pantalla;
    {
        CajeroEnTurno turno(cajero);
        contarCaja();
    }
    if (!pantalla.advertencia().isEmpty())
        detener(QStringLiteral("El conteo de la caja advirtió: ") + pantalla.advertencia());
}

void CierrePrograma::contarCaja()
{
    // What is in the drawer, counted from the largest denomination down; what no coin covers shows
    // as the count's difference.
    double resto = std::max(0.0, m_estado.saldoCaja);
    ConteoEfectivo conteo;
    for (int i = 0; i < ConteoEfectivo::kDenominaciones; ++i) {
        const int pesos = ConteoEfectivo::pesos(i);
        const double piezas = std::floor(resto / pesos);
        if (piezas <= 0)
            continue;
        conteo.seleccionar(i);
        conteo.registrarCantidad(QString::number(piezas, 'f', 0));
        resto -= piezas * pesos;
    }
    conteo.registrar(ConteoEfectivo::Tipo::Final, QString(), QString());
}

void CierrePrograma::seguirAlPrograma()
{
    m_estado.saldoCaja = DAO_Comandas().saldoInicial();
    QHash<QString, double> libros;
    for (Recordset rs = m_conexion.Query(QStringLiteral("SELECT codigo, CantKal FROM INSUMOS")); !rs.Eof();
         rs.MoveNext())
        libros.insert(rs.texto(QStringLiteral("codigo")), rs.numero(QStringLiteral("CantKal")));
    for (int i = 0; i < m_catalogo.insumos.size(); ++i)
        m_estado.existencias[i] = libros.value(m_catalogo.insumos[i].codigo);
    Recordset serie = m_conexion.Query(
        QStringLiteral("SELECT Ultimo FROM CONTADORES_INVENTARIO WHERE Nombre = 'Movimientos'"));
    m_estado.ultimoMovimiento = static_cast<qint64>(serie.numero(QStringLiteral("Ultimo")));
}
