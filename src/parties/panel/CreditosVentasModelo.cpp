/*
 * Lists pending credit sales, finds the invoice behind one, lays it out as rows and settles it.
 * cuenta() picks one of three sources from the concept and date of the receivable, and detalle()
 * turns the record into three-cell rows. pagar() works from the receivable's id alone and does not
 * need the invoice to have been read. The source for closed days comes in through the constructor,
 * so it can be replaced.
 */
#include "parties/panel/CreditosVentasModelo.h"

#include "foundation/base/Errores.h"
#include "foundation/base/ModuleMsg.h"
#include "foundation/base/NumeroTexto.h"
#include "foundation/base/Utilidades.h"
#include "foundation/db/DatabaseError.h"
#include "history/Dao_ConGen.h"
#include "orders/DAO_Comandas.h"
#include "orders/DAO_Correcciones.h"
#include "parties/cuentas/DAO_CxPg.h"
#include "parties/cuentas/ImpresionCxPg.h"
#include "settings/VariablesGlobales.h"

#include <cmath>

namespace
{

QString importe(double valor)
{
    return NumeroTexto::escribir(valor, FacturacionDecimales ? 2 : 0);
}

} // namespace

CreditosVentasModelo::CreditosVentasModelo(Historia historia) : m_historia(std::move(historia))
{
    // Calling an empty std::function throws std::bad_function_call, so the default is set here
    // once and cuenta() can call the source without testing it.
    if (!m_historia)
        m_historia = [](qint64 factura, const QString& fecha) {
            // Only fills the parameter getCuenta requires; its content is dropped, as detalle()
            // takes the table from the record's own Mesa.
            QString mesa;
            return Dao_ConGen().getCuenta(factura, mesa, fecha);
        };
}

Recordset CreditosVentasModelo::consultar(const QDate& desde, const QDate& hasta)
{
    return DAO_CxPg().getCreditos(desde.toString(Qt::ISODate), hasta.toString(Qt::ISODate));
}

DatosCuenta CreditosVentasModelo::cuenta(const Credito& credito)
{
    const qint64 numero = credito.factura.trimmed().toLongLong();
    // Has to come before the date test: courtesies have their own numbering, so today's courtesy
    // 12 would otherwise be looked up as order 12 of the open day.
    if (credito.concepto.contains(QStringLiteral("Cortesia")))
        // Courtesy numbers start again every day: only the courtesy of the receivable's day.
        return DAO_Correcciones().getCuentaAnulada(numero, false, credito.fecha);
    // Both sides go through LeerFecha, so the parsed days are compared and not their spelling.
    if (Utilidades::LeerFecha(credito.fecha) != Utilidades::LeerFecha(FechaSistema))
        return m_historia(numero, credito.fecha);
    qint64 factura = numero;
    QString mesa;
    return DAO_Comandas().getCuenta(factura, mesa, 0.0);
}

QList<QStringList> CreditosVentasModelo::detalle(const Credito& credito)
{
    return detalle(cuenta(credito));
}

QList<QStringList> CreditosVentasModelo::detalle(const DatosCuenta& c)
{
    QList<QStringList> filas;
    // The entry at index 0 is not shown and the loop below starts at 1, so a record with a single
    // entry gives no rows at all, not even headings.
    if (c.Lineas.size() < 2)
        return filas;
    filas << QStringList{QStringLiteral("Mesa:"), c.Mesa, QString()}
          << QStringList{QStringLiteral("Hora:"), c.Hora, QString()}
          << QStringList{QString(), QString(), QString()}
          << QStringList{QStringLiteral("Nombre"), QStringLiteral("Cantidad"), QStringLiteral("Valor")};
    double suma = 0.0;
    // Sale lines are stored with negative quantities; the detail shows how many were sold.
    for (int i = 1; i < c.Lineas.size(); ++i) {
        const LineaComanda& l = c.Lineas[i];
        filas << QStringList{l.NombreProducto, NumeroTexto::escribirSimple(std::abs(l.Cantidad)), importe(l.Valor)};
        // Valor counts as the amount of the whole line; it is not multiplied by the quantity.
        suma += l.Valor;
    }
    filas << QStringList{QString(), QString(), QString()};
    // Lines of 10000 and 5000 with a tip of 1500 show a subtotal of 15000, the tip and a total of
    // 16500; without a tip only the total of 15000 appears.
    if (c.PagadoPropina > 0.0) {
        filas << QStringList{QStringLiteral("Sub Total"), QString(), importe(suma)}
              << QStringList{QStringLiteral("Propina"), QString(), importe(c.PagadoPropina)};
        suma += c.PagadoPropina;
    }
    filas << QStringList{QStringLiteral("Total Cuenta"), QString(), importe(suma)};
    return filas;
}

bool CreditosVentasModelo::pagar(const Credito& credito, bool tarjeta)
{
    const QString pregunta = tarjeta ? QStringLiteral("Esta seguro que esea cerrar esta cuenta en Tarjeta")
                                     : QStringLiteral("Esta seguro que esea cerrar esta cuenta en efectivo");
    // Any answer other than Si leaves before the ledger is touched.
    if (ModuleMsg::MensajeSimple(pregunta, NombreEstablecimiento, IconoMensaje::Pregunta,
                                 BotonesMensaje::SiNo) != RespuestaMensaje::Si)
        return false;
    DAO_CxPg dao;
    try {
        dao.setCerrarRegistro(credito.id, tarjeta ? QStringLiteral("Tarjeta") : QStringLiteral("Efectivo"));
    } catch (const DatabaseError& e) {
        // Another station may have settled it first: then the list only needs reading again.
        if (!dao.estaPendiente(credito.id)) {
            ModuleMsg::MensajeSimple(QStringLiteral("La cuenta ya fue cancelada"), NombreEstablecimiento,
                                     IconoMensaje::Exclamacion);
            return true;
        }
        // The row is still pending here, so the settlement really failed and the error is shown.
        Errores::mostrar(e.code(), e.text(), QStringLiteral("Pagar"), QStringLiteral("Formulario"),
                         QStringLiteral("frmCreditos"));
        return false;
    }
    ModuleMsg::MensajeSimple(QStringLiteral("Factura ") + credito.factura +
                                 QStringLiteral(" correctamente legalizada"),
                             NombreEstablecimiento, IconoMensaje::Informacion);
    // Comes after the settlement, so a missing print destination skips the receipt without
    // changing the answer.
    if (!tarjeta && ImprimirNotificacionesCreditos && ImpresionCxPg::destino())
        ImpresionCxPg::destino()->ReciboVentaCredito(credito.factura, credito.fecha);
    return true;
}
