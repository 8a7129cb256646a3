#include "ordering/RelevoTablet.h"

#include "foundation/db/clsConnAdmin.h"

#include "foundation/base/Errores.h"
#include "foundation/db/DatabaseError.h"
#include "foundation/station/Instalacion.h"
#include "orders/DAO_Comandas.h"
#include "orders/EliminacionComandas.h"
#include "orders/ImpresionComandas.h"
#include "settings/VariablesGlobales.h"

#include <QScopedValueRollback>

#include <exception>

namespace
{

// The kitchen tickets of the accounts, each under its waiter: of the lines marked "X", or "C" when
// another station asked for them.
void imprimirComandas(const QStringList& cuentas, bool remoto)
{
    ImpresionComandas* impresion = ImpresionComandas::destino();
    if (!impresion)
        return;
    DAO_Comandas comandas;
    for (const QString& cuenta : cuentas) {
        if (!cuenta.isEmpty())
            impresion->ComandaFactura(cuenta, comandas.Mesero(cuenta), 0, remoto);
    }
}

} // namespace

bool RelevoTablet::correEnEstaEstacion()
{
    return ComandaTablet &&
           (TipoEstacion == QLatin1String("MAESTRO") || TipoEstacion == QLatin1String("SOPORTE"));
}

bool RelevoTablet::ciclo()
{
    if (m_enProceso)
        return false;
    // A tick that arrives while another task holds a transaction open on the connection (the day
    // close repaints its progress bar between steps) waits: its writes would join that transaction.
    if (ConexionBD && ConexionBD->nivelTransaccion() > 0)
        return false;
    // While the server is away the relay waits for the station to reconnect instead of trying 40
    // times a second; its first failure was told.
    if (ConexionBD && ConexionBD->servidorPerdido())
        return false;
    // Set back on every way out, so that no failure stops the relay for good.
    const QScopedValueRollback<bool> enProceso(m_enProceso, true);
    m_fallaEnCiclo = false;
    ejecutar(QStringLiteral("PedidosRemotos"), [this] { pedidosRemotos(); });
    ejecutar(QStringLiteral("CuentasDomicilio"), [this] { cuentasDomicilio(); });
    ejecutar(QStringLiteral("Reimpresiones"), [this] { reimpresiones(); });
    ejecutar(QStringLiteral("Eliminaciones"), [this] { eliminaciones(); });
    if (!m_fallaEnCiclo)
        m_fallaAvisada = false;
    return true;
}

template <typename Paso> void RelevoTablet::ejecutar(const QString& procedimiento, Paso paso)
{
    int numero = 0;
    QString descripcion;
    try {
        paso();
        return;
    } catch (const DatabaseError& e) {
        numero = e.code();
        descripcion = e.text();
    } catch (const std::exception& e) {
        descripcion = QString::fromStdString(e.what());
    }
    m_fallaEnCiclo = true;
    // The relay polls 40 times a second: a database that stays unreachable is told once, not on
    // every tick, until a whole cycle runs clean again.
    if (m_fallaAvisada)
        return;
    m_fallaAvisada = true;
    Errores::mostrar(numero, descripcion, procedimiento, QStringLiteral("Formulario"),
                     QStringLiteral("FrmPDA"));
}

void RelevoTablet::pedidosRemotos()
{
    // The ticket takes every line of the account still marked "X", also those saved earlier without one.
    imprimirComandas(DAO_Comandas().getComandasRemotas(), false);
}

void RelevoTablet::cuentasDomicilio()
{
    // The requests are cleared as they are listed: a bill whose printing fails is not asked again.
    const QStringList cuentas = DAO_Comandas().getCuentasPorImprimir();
    ImpresionComandas* impresion = ImpresionComandas::destino();
    if (!impresion)
        return;
    for (const QString& cuenta : cuentas) {
        if (cuenta.isEmpty())
            continue;
        // Two copies of one bill (one for the rider): only the first records the bill print.
        impresion->PreFactura(cuenta, 0, 0, false, true, QString(), false, 0, 0);
        impresion->PreFactura(cuenta, 0, 0, false, true, QString(), true, 0, 0);
    }
}

void RelevoTablet::reimpresiones()
{
    imprimirComandas(DAO_Comandas().getMesasReimpresion(), true);
}

void RelevoTablet::eliminaciones()
{
    const QList<qint64> ids = DAO_Comandas().getPendienteEliminar();
    if (ids.value(0) <= 0)
        return;
    for (qint64 id : ids) {
        // One line's failure leaves it marked for the next cycle; the others go on.
        ejecutar(QStringLiteral("EliminarComandaMarcada"),
                 [id] { EliminacionComandas::EliminarComandaMarcada(id); });
    }
}
