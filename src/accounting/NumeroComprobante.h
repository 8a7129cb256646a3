#pragma once

#include <QDate>
#include <QString>

// The voucher numbers of the accounting lines in Konta. Every writer of voucher lines takes its
// number from here, so that all the lines of one voucher share it.
namespace NumeroComprobante
{

// The day close's voucher of a business day: "Aut" followed by the date as dd/MM/yyyy
// ("Aut05/03/2016"). Every line the close writes for that day carries it.
QString diario(const QDate& fechaNegocio);

// The automatic voucher built from the history: "Aut" followed by ddMMyyyy ("Aut05032016"). Day and
// month are always two digits, so no two dates share a number.
QString automatico(const QDate& fecha);

} // namespace NumeroComprobante
