// Commissions, the history copy, the month summary and the credit purchases' summary of the close.

#include "closing/AsientosCierre.h"

#include "cash_counts/DAO_Rvent.h"
#include "foundation/base/Utilidades.h"
#include "foundation/db/DatabaseError.h"
#include "foundation/db/clsConnAdmin.h"
#include "orders/DAO_Comandas.h"
#include "parties/cuentas/DAO_CxPg.h"
#include "purchases/DAO_ComanCyG.h"
#include "settings/VariablesGlobales.h"
#include "users/DAO_Comisiones.h"
#include "users/DAO_Program.h"

#include <QList>

namespace AsientosCierre
{

namespace
{

// A commission is a payable the business owes the employee until it is settled in the accounts.
void notaComision(const EstadoCierre& cierre, int idTercero, double valor)
{
    if (!DAO_CxPg().RegistrarCredito(idTercero, cierre.Usuario, valor, QStringLiteral("COMISION"),
                                     QStringLiteral("NC"), QString(), 0, QString()))
        throw DatabaseError(0,
                            QStringLiteral("La comisión del empleado %1 no se registró; el cierre se deshizo")
                                .arg(idTercero));
}

bool participaEnComision(const QString& cargo)
{
    return cargo == QLatin1String("CAJERO") || cargo == QLatin1String("MESERO") ||
           cargo == QLatin1String("COCINA");
}

} // namespace

void LiquidarComisiones(const EstadoCierre& cierre)
{
    if (ModoFuncionamiento == 3) {
        DAO_Comisiones comisiones;
        comisiones.setComisionesDia();
        Recordset dia = comisiones.getComisionesDiaRs();
        for (; !dia.Eof(); dia.MoveNext())
            notaComision(cierre, static_cast<int>(dia.numero(QStringLiteral("IDTERCERO"))),
                         Utilidades::Redondear(dia.numero(QStringLiteral("VALOR")), false));
        return;
    }

    Recordset confirmados = DAO_Program().listaConfirmados();
    QList<int> participantes;
    for (; !confirmados.Eof(); confirmados.MoveNext())
        if (participaEnComision(confirmados.texto(QStringLiteral("cargo"))))
            participantes << static_cast<int>(confirmados.numero(QStringLiteral("idTercero")));
    if (participantes.isEmpty())
        return;

    const TotalesEspecie descuentos = DAO_ComanCyG().getDescuentosEspecie();
    const double base =
        DAO_Comandas().totalVentas() + descuentos.Efectivo + descuentos.Tarjeta + descuentos.Credito;
    // One percent of the day, shared equally; the ledger keeps each share to the cent.
    const double parte = base / participantes.size() / 100.0;
    for (const int idTercero : participantes)
        notaComision(cierre, idTercero, parte);
}

void CopiarHistorico(const std::optional<FilasDelDia>& filas)
{
    Dao_ConGen().setComandasComanCyG(filas);
}

bool CierreMes(const EstadoCierre& cierre)
{
    // The writer takes month 0 for December of the year before, so the month before January needs
    // no special case. A failed statement would leave the close's transaction unusable on PostgreSQL:
    // the savepoint undoes this step alone and the close goes on.
    Transaccion paso(*ConexionBD);
    if (!DAO_Rvent().setCierreMes(cierre.FechaNegocio.month() - 1, cierre.FechaNegocio.year()))
        return false;
    paso.commit();
    return true;
}

void ResumenCreditosCompras(const EstadoCierre& cierre)
{
    const QString fecha = Utilidades::FechaSql(cierre.FechaNegocio);
    Recordset rs = ConexionBD->Query(
        QStringLiteral("SELECT COUNT(*) AS n, COALESCE(SUM(Valor), 0) AS total FROM CXPG WHERE "
                       "Estado = 'Pendiente' AND Concepto = 'Compras y Gastos' AND Fecha = ?"),
        {fecha});
    const qint64 filas = static_cast<qint64>(rs.numero(QStringLiteral("n")));
    if (filas == 0)
        return;
    // Marked "****" and left out of "Pendiente", so that no balance or list counts it twice.
    ConexionBD->comando(
        QStringLiteral("INSERT INTO CXPG (IdEmpleado, NombreProducto, Nombre, Cantidad, Valor, Fecha, Hora, "
                       "Estado, Concepto, Ok, IdProducto, Supervisor, IdFactura, Codigo, Tercero, FechaPago, "
                       "Especie) VALUES (0, 'Compras a Credito', 'Resumen Compras Credito', ?, ?, ?, ?, "
                       "'Resumen', 'Compras y Gastos', '', ?, ?, '', 0, '', '', '****')"),
        {filas, rs.numero(QStringLiteral("total")), fecha, Utilidades::Ahora(),
         QLatin1Char(' ') + QString::number(filas), cierre.Usuario});
}

} // namespace AsientosCierre
