/*
 * Appends the rows of a cash count to EntrEfectivo and reads them back by concept, date or time.
 * Both writers go through agregarFila, which inserts a row and queues it for the central server as
 * one unit. The summary takes its expected figures from the order and outflow classes, compares
 * them with the counted total and puts its rows, the notes and the optional e-mail under one outer
 * transaction. Readers find rows by the exact Concepto text and take id as the order of entry, so
 * changing a text or the order of writing changes what they find.
 */
#include "cash_counts/DAO_EntrEfectivo.h"

#include "foundation/base/ModuleMsg.h"
#include "foundation/base/Reloj.h"
#include "foundation/base/Reparto.h"
#include "foundation/base/Utilidades.h"
#include "foundation/db/DatabaseError.h"
#include "foundation/db/RstADO.h"
#include "foundation/db/clsConnAdmin.h"
#include "foundation/sync/DAO_Comunicaciones.h"
#include "orders/DAO_Comandas.h"
#include "purchases/DAO_ComanCyG.h"
#include "settings/VariablesGlobales.h"
#include "users/clsUsuario.h"

#include <cmath>

namespace
{

// Peers read the time of a count row in this form, with a full stop before the seconds.
QString horaConteo()
{
    // Nine seconds past 14:05 gives "14:05.09".
    return Reloj::ahora().toString(QStringLiteral("HH:mm.ss"));
}

// An empty approver is stored as empty text, never as a missing value, so readers find it either way.
QString textoGuardado(const QString& texto)
{
    // In Qt this literal is empty but not null, and that difference is what the test turns on.
    return texto.isNull() ? QStringLiteral("") : texto;
}

QString fechaNegocio()
{
    // The date is the business date, while horaConteo takes the time from Reloj, so the two need
    // not belong to the same calendar day.
    return Utilidades::FechaSql(FechaSistema);
}

} // namespace

void DAO_EntrEfectivo::agregarFila(const QString& concepto, qint64 cantidad, double valor,
                                   const QString& aprueba)
{
    Transaccion t(*ConexionBD);
    // The key comes back from the insert itself, so that another station appending at the same
    // moment cannot make us queue its row instead of ours.
    const QVariant id =
        ConexionBD
            ->Query(QStringLiteral("INSERT INTO EntrEfectivo (Concepto, Cantidad, Valor, Fecha, Hora, "
                                   "Responsable, Aprueba) VALUES (?, ?, ?, ?, ?, ?, ?) RETURNING id"),
                    {concepto, cantidad, valor, fechaNegocio(), horaConteo(), UsuarioActual.nombre(),
                     textoGuardado(aprueba)})
            .Fields(0);
    // The stored row is read back whole, so the queue receives the generated id and any column the
    // insert did not name. The commit comes after the queue entry, which keeps a row from being
    // stored without its notice.
    const Recordset fila = ConexionBD->Query(QStringLiteral("SELECT * FROM EntrEfectivo WHERE id = ?"), {id});
    DAO_Comunicaciones().setComunicacion(fila, kTablaEntrEfectivo, QStringLiteral("A"),
                                         QString::fromLatin1(DAO_Comunicaciones::kServidorCentral));
    t.commit();
}

void DAO_EntrEfectivo::registrarEntrega(const QString& concepto, double cantidad, double valor,
                                        const QString& aprueba)
{
    // The pieces are rounded before the cast because a cast alone cuts decimals off: 2.9999 would
    // be stored as 2 instead of 3.
    agregarFila(concepto, static_cast<qint64>(Reparto::redondear(cantidad)), Reparto::redondear(valor), aprueba);
}

double DAO_EntrEfectivo::saldoEntrega()
{
    try {
        // No date is asked for, so the amount may come from an earlier business date.
        Recordset rs = ConexionBD->Query(QStringLiteral(
            "SELECT Valor FROM EntrEfectivo WHERE Concepto = 'Saldo En Caja' ORDER BY id DESC LIMIT 1"));
        return RstADO::RsVacio(rs) ? 0.0 : rs.Fields(0).toDouble();
    } catch (const DatabaseError& e) {
        ModuleMsg::MensajeAdvertencia(e.text(), QStringLiteral("Saldo Entrega"));
        return 0.0;
    }
}

void DAO_EntrEfectivo::registrarEntregaTotal(double total, const QString& aprueba,
                                             const QString& observaciones)
{
    // Opened ahead of the reads and committed after the last write, so that the summary is stored
    // as a whole.
    Transaccion t(*ConexionBD);
    DAO_Comandas comandas;
    DAO_ComanCyG egresos;
    // The whole business day: a payment or outflow of the first minute counts too. The expected
    // cash is the register's own position, so a count of the right cash shows no difference.
    const PosicionEfectivo posicion = comandas.posicionEfectivo();
    const double inicial = posicion.saldoInicial;
    const double efectivo = posicion.ventas;
    const double tarjeta = comandas.totalTarjeta(QString());
    const TotalPropinas propinas = comandas.totalPropinas(QString());
    const double comprasEfectivo = posicion.compras;
    const double traslados = posicion.traslados;
    const TotalesEspecie proveedores = egresos.getPagoProveedoresEspecie(QString());
    const double porFacturar = comandas.VentasPorFacturar();
    const double comprasTotal = egresos.totalCyG(QString());

    // Two expected balances are kept: the one with cash tips goes into the stored rows, the one
    // without them into the e-mail.
    const double esperado = posicion.saldo();
    const double sinPropinas = esperado - posicion.propinas;

    // The order of this list becomes the order of the ids, and so the order in which
    // historialEntregas returns the rows. Card purchases are the total less the cash part, so
    // whatever is not cash falls there. A count of 480000 against an expected 500000 stores a
    // Diferencia of -20000; a negative value means cash is short.
    const struct {
        const char* concepto;
        double valor;
    } resumen[] = {
        {"Saldo Inicial", inicial},
        {"Total Ventas Efectivo", efectivo},
        {"Total Ventas Tarjeta", tarjeta},
        {"Ventas por Facturar", porFacturar},
        {"Propinas Efectivo", posicion.propinas},
        {"Propinas Tarjeta", propinas.Tarjeta},
        {"Compras y Gastos Efectivo", comprasEfectivo},
        {"Compras y Gastos Tarjeta", comprasTotal - comprasEfectivo},
        {"Total Compras y Gastos", comprasTotal},
        {"Total Traslados", traslados},
        {"Pago Proveedores Efectivo", posicion.proveedores},
        {"Pago Proveedores Tarjeta", proveedores.Tarjeta},
        {"Saldo Registrado", total},
        {"Saldo actual", esperado},
        {"Diferencia", total - esperado},
    };
    for (const auto& fila : resumen)
        agregarFila(QString::fromLatin1(fila.concepto), 0, fila.valor, aprueba);
    // The notes travel in the approver's column of this row. Trimming comes before the cut, so
    // leading blanks do not use up the length allowed.
    agregarFila(QStringLiteral("Observaciones"), 0, 0.0, observaciones.trimmed().left(kLargoObservaciones));

    // The difference sent can differ from the stored one: with 500000 expected, 20000 of it tips,
    // and 500000 counted, the e-mail gives 480000 as the balance and 20000 as the difference,
    // while the row holds 0.
    if (EmailEntregaCaja)
        DAO_Comunicaciones().setEmail(kTablaEntrEfectivo, {sinPropinas, total, total - sinPropinas,
                                                           observaciones, UsuarioActual.nombre()});
    t.commit();
}

Recordset DAO_EntrEfectivo::historialEntregas(const QString& fecha)
{
    // An unreadable date comes back empty and is refused here, since querying with it would look
    // like a day without counts.
    const QString dia = Utilidades::FechaSql(fecha);
    if (dia.isEmpty())
        throw DatabaseError(0, QStringLiteral("La fecha \"%1\" no es una fecha válida").arg(fecha));
    return ConexionBD->Query(
        QStringLiteral("SELECT Concepto, Valor, Hora, Responsable, Aprueba FROM EntrEfectivo "
                       "WHERE Fecha = ? ORDER BY id"),
        {dia});
}

QString DAO_EntrEfectivo::UltimaHora()
{
    // Each summary writes one "Saldo Inicial" row, so the newest of the date marks the latest
    // summary; rows of single denominations do not count.
    Recordset rs = ConexionBD->Query(QStringLiteral("SELECT Hora FROM EntrEfectivo WHERE Fecha = ? AND "
                                                    "Concepto = 'Saldo Inicial' ORDER BY id DESC LIMIT 1"),
                                     {fechaNegocio()});
    return RstADO::RsVacio(rs) ? QStringLiteral("00:00:00") : rs.Fields(0).toString();
}

double DAO_EntrEfectivo::saldoHora(const QString& hora)
{
    Recordset rs =
        ConexionBD->Query(QStringLiteral("SELECT Valor FROM EntrEfectivo WHERE Concepto = 'Saldo "
                                         "Registrado' AND Fecha = ? AND Hora = ? ORDER BY id LIMIT 1"),
                          {fechaNegocio(), hora});
    // If several counts share the same time, the one entered first is used.
    return RstADO::RsVacio(rs) ? DAO_Comandas().saldoInicial() : rs.Fields(0).toDouble();
}
