#pragma once

#include "closing/EstadoCierre.h"
#include "history/Dao_ConGen.h"

#include <optional>

// The postings of the day close besides its summary lines: staff commissions into the running
// accounts, the copy of the day into the closed-day history, the pending credit and debit notes with
// the voucher's balance audit, the month summary, the summary of the day's credit purchases, and on
// the final close the purchase and expense lines of the voucher rewritten from the history.
//
// Each runs inside the close's transaction and opens none (CierreMes only a savepoint of it), so the
// whole close commits or rolls back together. Database errors, and a writer that answers false,
// reach the close as DatabaseError.
namespace AsientosCierre
{

// In operating mode 3: the day's commission rows stored, then one commission note per employee of
// the day's summed shift pay, rounded. In any other mode: 1 % of the day's sales plus discounts,
// shared equally among the confirmed staff whose profile is "CAJERO", "MESERO" or "COCINA".
// Each note is a payable "COMISION" of kind "NC" to the employee.
void LiquidarComisiones(const EstadoCierre& cierre);

// The day's order and outflow rows into the closed-day history under the business date: exactly the
// rows of the close's snapshot when given.
void CopiarHistorico(const std::optional<FilasDelDia>& filas);

// Every pending note of the running accounts ("NC" or "ND" whose time ends in "%%") as two voucher
// lines, supplier account 220101001 and the note's own account, its pending mark turned into the
// posted mark "**" that the automatic voucher leaves alone. Then, when the
// business date has voucher lines, the audit row "Diferencia en Saldos al Cierre" of kind
// "Contabilidad": total debit less total credit, each total kept in whole pesos.
void ContabilizarNotas(const EstadoCierre& cierre);

// The month summary of the month that ended before the business date (January: December of the year
// before). A failure is told to the user and only this step is undone; false then.
bool CierreMes(const EstadoCierre& cierre);

// When the business date has pending credit purchases, one summary row "****" of them in the
// running accounts.
void ResumenCreditosCompras(const EstadoCierre& cierre);

// Final close: the business date's voucher lines other than the sales lines ("Venta…") and their
// tax, the supplier payments ("Pago …"), the tips and delivery charges received ("Propinas en …",
// "Valor recibido domicilio …") with their counter-entries, the sales discounts ("Descuentos en
// Ventas…"), the prepaid deposits ("Abono Pre-Pago…") and the note lines are deleted, and the
// purchase and expense lines are written again from the history, per supplier document: the VAT
// by rate, each expense net of VAT on its account, each withholding credited on its own account,
// and the payment (cash, the supplier's credit or the bank) of the whole less the withholdings.
void ContabilizarComprasGastos(const EstadoCierre& cierre);

// The day's voucher as the close leaves it: every line with an amount has an account, and the debits
// equal the credits to the peso. Otherwise DatabaseError naming the line without an account, or the
// totals, so that the close is undone rather than leave books that do not balance.
void VerificarComprobante(const EstadoCierre& cierre);

} // namespace AsientosCierre
