#pragma once

#include "parties/cuentas/DAO_CxPg.h"

#include <QDate>
#include <QList>
#include <QString>

// The rules of a party's account: its pending rows up to a chosen day with their total, the printed
// statement and vouchers, and the settlement of every shown row at once in cash or by card (only
// for a user granted "Registrar Cuentas por Pagar"). Reads and settles through the ledger; the model
// writes no table itself. Messages go through ModuleMsg.
class CuentaTerceroModelo
{
public:
    enum class Color { Ninguno, VerdeClaro, Rojo };
    struct Fila {
        int idComanda = 0;
        QString fecha; // dd/MM/yyyy
        QString concepto;
        double valor = 0.0;
        QString supervisor;
        QString hora;
    };

    // Reads the party's name once and its rows up to the day.
    void abrir(int idTercero, const QDate& fechaLimite);
    // Reads the rows again up to the day ("Filtrar Fecha"); the party and name stay.
    void filtrar(const QDate& fechaLimite);

    int idTercero() const { return m_idTercero; }
    const QString& nombre() const { return m_nombre; }
    const QList<Fila>& filas() const { return m_filas; }
    // Positive: the party owes the business.
    double total() const { return m_total; }
    // "Poveedor --> " and the name.
    QString caption() const;
    // "Por Cobrar " or "Por Pagar " with the total as currency; empty for a zero total.
    QString textoTotal() const;
    Color color() const;
    static bool puedePagar();

    // Settles every pending row up to the day in "Efectivo" or "Tarjeta" and tells the outcome. True
    // when something was settled.
    bool pagar(const QString& especie);
    void imprimirEstado() const;
    // Asks, then prints the voucher of the row; a row outside the list prints nothing.
    void imprimirRecibo(int fila) const;
    static void imprimirListaCxPg();

private:
    DAO_CxPg m_dao;
    int m_idTercero = 0;
    QString m_nombre;
    QDate m_fecha;
    QList<Fila> m_filas;
    double m_total = 0.0;
};
