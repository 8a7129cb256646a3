#pragma once

#include "foundation/db/Recordset.h"

#include <QString>
#include <QStringList>

// The rules of the personal account statement: the logged-in user's pending running-account rows up
// to the business date, their amounts as the grid shows them and the balance for or against the user.
// A positive balance is owed by the user to the business.
class CuentaPersonalModelo
{
public:
    enum class Color { SinCambio, VerdeClaro, Rojo };

    // Reads the party's pending rows dated on or before the day (idcomanda, idempleado, fecha,
    // concepto, valor, Supervisor, Hora) and sums them. The recordset is handed to the grid.
    Recordset cargar(int idTercero, const QString& fecha);

    // The amount cells in row order, each as a grouped number with two decimals; an amount that is no
    // number is shown as stored and counts 0.
    const QStringList& valores() const { return m_valores; }
    double suma() const { return m_suma; }
    // "Saldo en contra del Proveedor" above 0, "Saldo a Favor del Proveedor" below; empty at 0 (no
    // balance row).
    QString textoSaldo() const;
    // The balance as currency, for the balance row.
    QString valorSaldo() const;
    Color color() const;

    // "Estado de Cuenta - " and the name.
    static QString caption(const QString& nombre);
    // "Estado de cuenta " and the name.
    static QString nombreArchivo(const QString& nombre);

private:
    QStringList m_valores;
    double m_suma = 0.0;
};
