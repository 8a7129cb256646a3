#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <QVariant>

// How the rows the day close writes into the sales history reach the books, the same whichever
// voucher posts them (the close's own, the automatic one, the one through the account map): the
// accounts of the drawer, the bank and what is owed on, the sides of a signed amount, the sales
// discounts and the customers' deposits.
class clsConnAdmin;

namespace ReglasComprobante
{

inline const QString kCaja = QStringLiteral("110505001");
inline const QString kBancos = QStringLiteral("111005001");
inline const QString kProveedores = QStringLiteral("220101001");
inline const QString kPorPagarPropinas = QStringLiteral("237095001");
inline const QString kDescuentos = QStringLiteral("417501001");

// Texts as a user or the close may have written them: blanks around and the case of letters aside.
bool igual(const QString& a, const QString& b);

// The sides of a signed amount: a positive one is a debit, a negative one a credit.
double debito(double v);
double credito(double v);

// One line of a posting, before its voucher gives it a date and a number.
struct Asiento {
    QString codigo;
    QString nombre;
    double debito = 0;
    double credito = 0;
    QString concepto;
    QVariant tercero; // the third party the line names: null for none
};

// Where a payment medium that brought no money leaves what it paid: a prepaid balance spent leaves
// the customers' advances, a sale charged to a party is owed by it. Empty for a medium of money.
QString cuentaSinDinero(const QString& medio);

// Whether what the medium received on that closed date was paid from a customer's advance (a
// reservation's deposit applied to its bill), as the kind of its payment rows in the history says:
// it then leaves the advances, not the bank.
bool pagadoConAnticipo(clsConnAdmin& conexion, const QString& medio, const QDate& fecha);

// The sales discounts of a day (the close's row "Descuentos en Ventas" of that name), debited on
// `cuenta`.
Asiento descuento(double valor, const QString& cuenta);

// A prepaid or reservation deposit as the close sums it per kind of payment (`detalle`): money in
// the drawer (`caja`, for cash) or the bank (`bancos`, any other kind) owed to its customer; a
// refund, or a reservation's deposit applied to its bill, the other way; a reservation deposit kept
// on cancelling ("Retenido") leaves the advances for income.
QList<Asiento> abono(const QString& concepto, const QString& detalle, double valor, const QString& caja,
                     const QString& bancos);

// The close writes each supplier payment twice into the sales history, as "Pago Proveedores": per
// supplier (`nombre` the payer's text) and per kind of payment (`nombre` "Efectivo", "Tarjeta",
// "Crédito"). True for a row of the second form.
bool esPagoPorEspecie(const QString& nombre);

// One of those rows as a line on `cuenta`: a supplier's row debits the payable for what was paid (a
// payment out is negative) under the supplier's `documento`, a kind of payment's row credits where
// the money left from.
Asiento pagoProveedores(const QString& nombre, double valor, const QString& cuenta,
                        const QString& documento = QString());

// The close writes a supplier's row with the number of the party it paid (column Tercero): the
// document of that party, as an SQL expression over the sales history's table or alias `rvent`
// giving the column `Documento`. The books know a party by its document, as a purchase's lines name
// their supplier; a row written without a party names none, whatever its text says.
QString documentoTerceroSql(const QString& rvent);
// That document as a line's third party: null when there is none.
QVariant terceroDe(const QString& documento);

// A running-account note without an account of its own (`codigo` empty or 0) that is the party's
// ledger of a document the books take through the document itself: a sale charged to a customer
// (its invoice's payment is owed by the customer), a prepaid balance spent (the sale spends the
// advance) or a purchase on credit (the purchase owes its supplier). It is no line of any voucher.
// Any other note without its account (a remission's, one typed by hand) still needs one.
bool esLibroDeDocumento(const QVariant& codigo, const QString& idFactura, const QString& concepto,
                        const QVariant& tercero);

} // namespace ReglasComprobante
