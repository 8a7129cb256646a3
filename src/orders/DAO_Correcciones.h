#pragma once

#include "foundation/db/Recordset.h"
#include "orders/DatosCuenta.h"

#include <QDate>
#include <QString>
#include <QVariant>

// The corrections log (its generic row is RegistroCorrecciones'): the audit trail every subsystem writes when it corrects, deletes, moves,
// voids or gives away something. Rows are only ever added; the log is never replicated and never
// emptied by the day close. Stateless; no operation opens a transaction of its own, so a write made
// inside a caller's transaction stands or falls with it. Database errors reach the caller.
class DAO_Correcciones
{
public:
    // True when the log holds any row of that invoice number.
    bool FacturaAnulada(double idFactura);
    // Adds a row to the unit-conversion table (code 0). Always true.
    bool registrar_conversion(const QString& unidad, double cantidad, const QString& medida);
    // Every row dated between the two dates (both included), rows without idcomanda first.
    Recordset ListaCorrecionesDia(const QVariant& fechaInicial, const QVariant& fechaFinal);
    // One deleted order line ("Comanda Borrada"), from the values of its row. The line's id is kept
    // (`conId`) only when the waiter who took it deleted it with his key; a supervisor's deletion
    // leaves it empty.
    void EliminacionComanda(qint64 idComanda, const QString& idMesa, const QString& nombreProducto,
                            double cantidad, double valor, const QString& hora, const QString& mesero,
                            const QString& idFactura, bool conId = false);
    // A balance audit row of the day close, "Diferencia en Saldos al Cierre": dated with the business
    // day being closed, quantity 1, the difference (the close's balance less the one it is checked
    // against, to the cent) as value, the current time, `usuario` as waiter and responsible, the
    // balance's kind in `especie` ("Efectivo" for the cash, "Contabilidad" for the voucher) and the
    // concept "Auditoria". Written on every close, a difference of 0 too.
    void DiferenciaSaldosCierre(const QDate& fechaNegocio, double diferencia, const QString& usuario,
                                const QString& especie);
    // The audit copy of one row of a reversed invoice ("Factura Anulada"), from the order row as it
    // was before the reversal touched it (its table, product, quantity, value, date, time, waiter,
    // invoice, concept and order minute).
    void CopiaFacturaAnulada(const Recordset& fila);
    // The written reason of a reversal ("Justificacion - Factura Anulada"): the value is the total of
    // the sale rows reopened; table, date, waiter and invoice those of the invoice's last row.
    void JustificacionFacturaAnulada(const QString& justificacion, double totalReversado,
                                     const QString& idMesa, const QString& fecha, const QString& mesero,
                                     qint64 idFactura);
    // Courtesy summary between two dates: PRODUCTO, "CANTIDAD TOTAL", "VALOR TOTAL", DETALLE.
    Recordset getCortesias(const QVariant& fechaInicial, const QVariant& fechaFinal);
    // The account record of a voided invoice (`anulada`) or of a courtesy, rebuilt from the log.
    // With a business date only that day's rows count (courtesy numbers restart every day);
    // without one every day of the log.
    DatosCuenta getCuentaAnulada(qint64 numero, bool anulada, const QVariant& fecha = QVariant());
    // The next courtesy number of the business day (1 for the first).
    qint64 getSiguienteIdCortesia();
    // The next return-voucher number (1 for the first), as read now: for showing only.
    qint64 getSiguenteBonoDevolucion();
    // Takes the next return-voucher number in one atomic step; inside the caller's transaction, so
    // a roll-back gives it back. Two stations never get the same number.
    qint64 TomarBonoDevolucion();
    // The row of a return voucher ("Bono Devolucion", marked "Devoluciones"): the product's name as
    // the return's box showed it and its code, the units and the money given back, the invoice and
    // the voucher's number (in idMesa); now, the business date, the current user as responsible.
    void BonoDevolucion(const QString& nombreProducto, qint64 codigoProducto, double cantidad, double valor,
                        qint64 idFactura, qint64 bono);
};
