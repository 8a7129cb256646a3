#pragma once

#include "foundation/db/Recordset.h"
#include "orders/DatosCuenta.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

// The rules of "CONSULTA Y PAGO DE VENTAS A CREDITO": the pending credit sales and courtesies of a
// period, the invoice behind one of them and its settlement in cash or by card.
class CreditosVentasModelo
{
public:
    // The invoice record of a closed day, by number and date.
    using Historia = std::function<DatosCuenta(qint64 factura, const QString& fecha)>;

    // One receivable as the list shows it.
    struct Credito {
        int id = 0;
        QString nombre;
        QString factura; // the concept from its 20th character
        QString fecha;
        QString concepto;
    };

    // Without a history source the closed days are read from the sales history.
    explicit CreditosVentasModelo(Historia historia = {});

    Recordset consultar(const QDate& desde, const QDate& hasta);

    // The invoice record behind a receivable: a courtesy from the corrections log, an invoice of the
    // business day from the open day's orders, an older one from the history.
    DatosCuenta cuenta(const Credito& credito);
    // The detail rows (three cells each) of that invoice; none when it has no line.
    QList<QStringList> detalle(const Credito& credito);
    static QList<QStringList> detalle(const DatosCuenta& cuenta);

    // Asks, settles the receivable in "Efectivo" or "Tarjeta", tells the result and prints the cash
    // receipt when the setting asks for it. True when the list must be read again (settled here or
    // by another station meanwhile); false when the user said no or the settlement failed.
    bool pagar(const Credito& credito, bool tarjeta);

private:
    Historia m_historia;
};
