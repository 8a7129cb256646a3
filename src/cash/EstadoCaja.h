#pragma once

#include <QDate>
#include <QString>

// What the cash register screen, its reconciliation, its attendance panel and the day close share
// while the screen is open. Widget-free, so the close can run on it without a screen.
struct EstadoCaja {
    // The date whose reconciliation was built last (the open day or a closed date).
    QDate FechaCuadre;
    // "No" until the staff attendance is confirmed; every activation of the screen sets it back to
    // "No". It starts "No" as well, so a close never finds it unset.
    QString AsistenciaConfirmada = QStringLiteral("No");
    // A close is running: the reconciliation is built without being shown.
    bool EnCierre = false;
    // The cash "Nuevo Saldo" of the last closed-date reconciliation, whole pesos.
    qint64 SaldoCuadreEfectivo = 0;
    // Diners of the open day, counted by each refresh.
    double Comensales = 0;

    bool asistenciaConfirmada() const { return AsistenciaConfirmada == QLatin1String("Si"); }
};
