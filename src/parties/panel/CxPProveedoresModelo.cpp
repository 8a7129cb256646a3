/*
 * Leads from the suppliers with open accounts to one supplier's invoices and then to one invoice,
 * which can be paid or printed. The calls build on each other: elegirProveedor keeps the supplier,
 * elegirFactura needs it and keeps the invoice number, and pagar and imprimir stop when
 * hayFactura() says no.
 */
#include "parties/panel/CxPProveedoresModelo.h"

#include "foundation/base/ModuleMsg.h"
#include "foundation/base/Utilidades.h"
#include "history/Dao_ConGen.h"
#include "orders/DAO_Comandas.h"
#include "parties/DAO_Terceros.h"
#include "parties/cuentas/DAO_CxPg.h"
#include "parties/cuentas/LibroFacturaCompra.h"
#include "parties/panel/ReglasTercero.h"
#include "settings/VariablesGlobales.h"

#include <cmath>

Recordset CxPProveedoresModelo::proveedores()
{
    return DAO_CxPg().CuentasProveedores();
}

Recordset CxPProveedoresModelo::elegirProveedor(int idTercero)
{
    // The number belongs to the supplier it was chosen under; kept, it could be paid or printed
    // against the new one.
    m_factura.clear();
    m_proveedor = DAO_Terceros().getTercero(idTercero);
    return DAO_CxPg().FacturasCuentasProveedores(idTercero);
}

Recordset CxPProveedoresModelo::elegirFactura(const QString& factura)
{
    // The ledger is asked by number and supplier together, so neither is enough alone.
    if (factura.isEmpty() || m_proveedor.idTercero <= 0)
        return Recordset();
    m_factura = factura;
    // The total is the ledger's amount itself, never read back from the grid's money text.
    const double saldo = DAO_CxPg().saldoFacturaProveedor(factura, m_proveedor.idTercero);
    // llround takes the nearest whole number, halves away from zero: 1200.5 is passed as 1201.
    return Dao_ConGen().CuentaProveedor(factura, m_proveedor.idTercero, std::llround(saldo));
}

QString CxPProveedoresModelo::nota() const
{
    return QStringLiteral("Proveedor ") + QString::number(m_proveedor.idTercero);
}

bool CxPProveedoresModelo::pagar(bool tarjeta)
{
    if (!hayFactura())
        return false;
    try {
        // The cash balance is passed as a function, so it is read when the ledger calls it and not
        // beforehand.
        const bool ok = DAO_CxPg().cerrarCuentaProveedor(
            m_factura, tarjeta ? QStringLiteral("Tarjeta") : QStringLiteral("Efectivo"), m_proveedor,
            [] { return DAO_Comandas().saldoActual(); });
        // Cleared whatever ok says, so a second call does not reuse the number; the exception path
        // skips this line.
        m_factura.clear();
        return ReglasTercero::resultadoPago(ok);
    } catch (const DAO_CxPg::EfectivoInsuficiente& e) {
        // The invoice stays chosen: it may still be paid by card.
        ModuleMsg::MensajeAdvertencia(
            QStringLiteral("La caja tiene $%1 en efectivo y no alcanza para pagar $%2 de esta factura. "
                           "Páguela con Tarjeta o registre antes la entrada del efectivo.")
                .arg(Utilidades::FormatoMoneda(e.enCaja), Utilidades::FormatoMoneda(e.pago)),
            NombreEstablecimiento);
        return false;
    }
}

void CxPProveedoresModelo::imprimir()
{
    if (!hayFactura())
        return;
    LibroFacturaCompra* libro = LibroFacturaCompra::actual();
    if (!libro) {
        ReglasTercero::advertir(
            QStringLiteral("El documento de la factura de compra aún no está disponible en esta versión"));
        return;
    }
    const LibroFacturaCompra::Resultado r = libro->escribir(m_factura, m_proveedor);
    // The writer's reason goes on a second line of the message, and only when there is one.
    if (!r.escrito()) {
        ModuleMsg::MensajeAdvertencia(
            QStringLiteral("No se pudo preparar la factura de compra %1 para imprimirla").arg(m_factura) +
                (r.error.isEmpty() ? QString() : QStringLiteral("\n") + r.error),
            NombreEstablecimiento);
        return;
    }
    // Printing works from the written file's path, so it has to follow the check above.
    Utilidades::ImprimirArchivo(r.ruta);
}

QStringList CxPProveedoresModelo::buscarNombres(const QStringList& nombres, const QString& texto)
{
    QStringList r;
    if (texto.isEmpty())
        return r;
    // Matches anywhere in the name, ignoring case: "car" finds both "Carnes" and "Oscar". After 50
    // hits the loop runs on without adding, so the first 50 in list order are kept.
    for (const QString& n : nombres)
        if (n.contains(texto, Qt::CaseInsensitive) && r.size() < 50)
            r << n;
    // Empty text has already returned silently, so this message means that typed text matched
    // nothing.
    if (r.isEmpty())
        ModuleMsg::MensajeAdvertencia(QStringLiteral("No encuentro ese nombre"), NombreEstablecimiento);
    return r;
}
