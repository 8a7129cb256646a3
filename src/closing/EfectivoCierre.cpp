#include "closing/EfectivoCierre.h"

#include "cash/CuadreCaja.h"
#include "closing/EstadoCierre.h"
#include "closing/LineasCierre.h"
#include "foundation/base/Reparto.h"
#include "foundation/base/Utilidades.h"
#include "foundation/db/DatabaseError.h"
#include "foundation/db/Recordset.h"
#include "foundation/db/clsConnAdmin.h"
#include "foundation/sync/DAO_Comunicaciones.h"
#include "orders/DAO_Comandas.h"
#include "orders/DAO_Correcciones.h"
#include "parties/cuentas/AnticiposPrePago.h"
#include "settings/ClasePago.h"

#include <algorithm>
#include <cmath>

namespace EfectivoCierre
{

namespace
{

constexpr int kTablaComandas = 6;

Recordset filaControl()
{
    Recordset rs = ConexionBD->QueryUpdate(
        QStringLiteral("SELECT * FROM Comandas WHERE NombreProducto = 'Registro de Control'"));
    if (rs.Eof())
        throw DatabaseError(0, QStringLiteral("No existe el registro de control de la tabla Comandas"));
    return rs;
}

double suma(const QString& sql)
{
    Recordset rs = ConexionBD->Query(sql);
    return rs.Eof() ? 0.0 : rs.numero(QStringLiteral("total"));
}

// A cash line is one balance figure: it counts as one, never as the units the section before it
// counted, which the report would print as a number of payments that never happened.
constexpr double kUnaCifra = 1;

// One cash line: in the grid with `montoGrilla`, in the sales history with `montoHistoria`.
void lineaEfectivo(EstadoCierre& e, const QString& leyenda, double montoGrilla, double montoHistoria)
{
    e.Grilla.AddItem({QStringLiteral("Efectivo"), leyenda, FlexMes::textoCantidad(kUnaCifra)}, montoGrilla);
    e.ItemResumen += 1;
    if (e.ConceptosResumen.isEmpty())
        e.ConceptosResumen << QString();
    if (e.DetallesResumen.isEmpty())
        e.DetallesResumen << QString();
    e.IndiceConcepto = std::clamp(e.IndiceConcepto, 0, static_cast<int>(e.ConceptosResumen.size()) - 1);
    e.IndiceDetalle = std::clamp(e.IndiceDetalle, 0, static_cast<int>(e.DetallesResumen.size()) - 1);
    e.ConceptosResumen[e.IndiceConcepto] = QStringLiteral("Efectivo");
    e.DetallesResumen[e.IndiceDetalle] = leyenda;
    e.ValorLinea = montoHistoria;
    LineasCierre::RegistrarLineaRVent(e.ConceptosResumen[e.IndiceConcepto],
                                      e.DetallesResumen[e.IndiceDetalle], kUnaCifra, e.ValorLinea,
                                      e.ItemResumen, e.CodigoProductoLinea, QString(), 0);
}

} // namespace

void PosicionEfectivo(EstadoCierre& e)
{
    const double saldoGuardado = filaControl().numero(QStringLiteral("Valor"));
    lineaEfectivo(e, QStringLiteral("Saldo Inicial"), saldoGuardado, saldoGuardado);
    e.SaldoInicial = static_cast<qint64>(Reparto::redondear(saldoGuardado));

    // Payment rows are stored negative, outflow rows positive.
    e.IngresosEfectivo =
        -suma(QStringLiteral("SELECT SUM(Valor) AS total FROM Comandas WHERE %1 = '%2' AND Concepto = 'Caja Recibido'")
                  .arg(ClasePago::enSql(QStringLiteral("Especie"), QStringLiteral("ok")),
                       ClasePago::nombre(ClasePago::Clase::Efectivo))) +
        suma(QStringLiteral(
            "SELECT SUM(Valor) AS total FROM COMANCYG WHERE Especie = 'Efectivo' AND Valor > 0 "
            "AND (Concepto = 'Pago Proveedores' OR Concepto = 'Traslado Efectivo')"));
    lineaEfectivo(e, QStringLiteral("Ingresos Efectivo"), e.IngresosEfectivo, e.IngresosEfectivo);

    e.EgresosEfectivo =
        -suma(QStringLiteral(
            "SELECT SUM(Valor) AS total FROM COMANCYG WHERE Especie = 'Efectivo' AND Valor > 0 "
            "AND Concepto = 'Compras y Gastos' AND NombreProducto <> 'Descuentos en Ventas'")) +
        suma(QStringLiteral(
            "SELECT SUM(Valor) AS total FROM COMANCYG WHERE Especie = 'Efectivo' AND Valor < 0 "
            "AND (Concepto = 'Pago Proveedores' OR Concepto = 'Traslado Efectivo')"));
    lineaEfectivo(e, QStringLiteral("Egresos Efectivo"), e.EgresosEfectivo, e.EgresosEfectivo);

    // The cash paid out for purchases, expenses and to suppliers; a discount granted, a deposit or a
    // transfer taken in moved no cash out and is no payment. A customer's deposit given back is no
    // payment either: it is one outflow, printed once, among the outflows above.
    const double pagos = suma(
        QStringLiteral(
            "SELECT SUM(CASE WHEN C.Concepto = 'Compras y Gastos' AND C.Valor > 0 THEN C.Valor "
            "WHEN C.Concepto = 'Pago Proveedores' AND C.Valor < 0 THEN -C.Valor ELSE 0 END) AS total "
            "FROM COMANCYG C WHERE C.Especie = 'Efectivo' AND COALESCE(C.NombreProducto, '') <> "
            "'Descuentos en Ventas' AND NOT ") +
        AnticiposPrePago::condicionSql(QStringLiteral("C")));
    lineaEfectivo(e, QStringLiteral("Pagos Efectivo"), pagos, pagos);

    // The reconciliation of the business day, now in the history, gives the balance to check.
    e.Caja.FechaCuadre = e.FechaNegocio;
    CuadreCaja::CuadreHistorico(e.Caja);
    // The new balance is the register's cash position, the one the next day opens with; the grid
    // and the audit take it in whole pesos, as the reconciliation counts.
    const double saldoActual = DAO_Comandas().saldoActual();
    const double saldoCierre = Reparto::redondear(saldoActual);
    DAO_Correcciones().DiferenciaSaldosCierre(e.FechaNegocio,
                                              saldoCierre - static_cast<double>(e.Caja.SaldoCuadreEfectivo),
                                              e.Usuario, QStringLiteral("Efectivo"));

    lineaEfectivo(e, QStringLiteral("Nuevo Saldo"), saldoCierre, saldoActual);
}

void RodarControl(EstadoCierre& e)
{
    const double saldo = DAO_Comandas().saldoActual();
    Recordset rs = filaControl();
    rs.setField(QStringLiteral("Valor"), saldo);
    rs.setField(QStringLiteral("IdProducto"), rs.Fields(QStringLiteral("IdFactura")));
    if (e.Final)
        rs.setField(QStringLiteral("Fecha"), Utilidades::FechaSql(e.FechaNegocio.addDays(1)));
    rs.Update();
    if (e.Final)
        DAO_Comunicaciones().setComunicacion(rs, kTablaComandas, QStringLiteral("A"),
                                             QString::fromLatin1(DAO_Comunicaciones::kServidorCentral));
}

} // namespace EfectivoCierre
