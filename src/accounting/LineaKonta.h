#pragma once

#include <QDate>
#include <QString>
#include <QVariant>

// One accounting voucher line as it is written to Konta: one account, one side carrying the amount.
struct LineaKonta {
    QDate fecha;
    QString numeroComp;
    QString tipoComp = QStringLiteral("Diario");
    QString codigo; // the account code, always as text
    QString nombre;
    double debito = 0;
    double credito = 0;
    QString concepto;
    QVariant tercero; // null unless the writer names a third party
};
