#pragma once

#include "settings/MedioPago.h"

#include <QList>
#include <QString>
#include <QVariant>

// What kind of money a payment is, decided in this one place from the code of the medium that paid
// it, the same for every screen, report, view and voucher: cash in the drawer, card and bank, the
// customer's advance (a reservation's deposit applied to its bill, or a prepaid balance spent), or a
// sale charged to a party's credit. Only cash and card bring money in that day.
//
// The stored payment rows keep what stored files and the central server know: the kind ("Especie":
// "Efectivo", "Tarjeta", or "Anticipo" for a reservation's deposit) and the medium's code beside it
// (`ok`); the kind is read from the code.
namespace ClasePago
{

enum class Clase { Efectivo, Tarjeta, Anticipo, Credito };

// The medium code of cash (the cash medium has the lowest code) and of a reservation's deposit
// applied to its bill, which is no settings medium.
inline constexpr int kMedioEfectivo = 0;
inline constexpr int kMedioReserva = 99;
// The stored kinds.
inline const QString kEspecieEfectivo = QStringLiteral("Efectivo");
inline const QString kEspecieTarjeta = QStringLiteral("Tarjeta");
inline const QString kEspecieAnticipo = QStringLiteral("Anticipo");
// The medium that spends a prepaid balance, by its name as the payment panel knows it.
inline const QString kMedioConsumo = QStringLiteral("Cupo Credito");

// Every kind, in the order reports list them.
const QList<Clase>& todas();
// The kind's name, as reports title its lines: "Efectivo", "Tarjeta", "Anticipo", "Credito".
QString nombre(Clase clase);
// True for the kinds that brought money in that day (cash, card).
bool mueveDinero(Clase clase);

// The payment media, hidden ones too: a row keeps the code of a medium hidden since.
QList<MedioPago> medios();

// The kind of the medium of that code: 0 cash, the deposit's code an advance; of a settings medium,
// credit when it charges the sale to a party (it names parties), an advance when it spends a prepaid
// balance, else card and bank. A code no medium has is card, as such payments were always read.
Clase deMedio(int codigo, const QList<MedioPago>& lista);
Clase deMedio(int codigo);

// What a payment of the medium of that code stores as its kind: "Efectivo", "Anticipo" for a
// deposit applied, "Tarjeta" for every other medium.
QString especie(int codigo);

// The kind of a stored payment row, from its stored kind and its medium's code. A row without a code
// is read by its stored kind. A deposit stored before it had a kind of its own (kind "Tarjeta", the
// deposit's code) stays card, as the card outflow written with it takes it back out.
Clase deFila(const QString& especie, const QVariant& codigo, const QList<MedioPago>& lista);

// deFila as an SQL expression over the columns `especie` and `codigo` of a row, giving the kind's
// name; built from the media as they are now.
QString enSql(const QString& especie, const QString& codigo);

} // namespace ClasePago
