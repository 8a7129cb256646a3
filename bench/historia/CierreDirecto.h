#pragma once

#include <QDate>
#include <QString>

class clsConnAdmin;

// Closes a generated business day straight into the history, in the shapes the day close leaves:
// the summary lines of sales, money received, purchases, discounts, supplier payments, transfers
// and cash in Rvent with their running line numbers, the voucher lines of the day in Konta, the
// close's set-based summaries, the copy of the day tables into CONGEN, the stock journal into
// MOVINV, the month summary on the first of a month, the cash count and the balance audit row;
// then the day tables are emptied and the control row is rolled to the next day.
// The caller owns the transaction and sets the business date and the clock to the day.
class CierreDirecto
{
public:
    CierreDirecto(clsConnAdmin& conexion, const QDate& dia, const QString& cajero);

    // `saldoInicial` is the cash in the drawer when the day opened; the cash at the close is returned.
    double cerrar(double saldoInicial);

private:
    struct Linea {
        QString concepto;
        QString detalle;
        double cantidad = 0;
        double valor = 0;
        double subTotal = 0;
        QString codigo;
        QString debito;  // account code posted as a debit, or empty
        QString credito; // account code posted as a credit, or empty
        QString tercero;
    };
    void registrar(const Linea& linea);
    void asiento(const QString& codigo, const QString& etiqueta, const QString& nombre,
                 const QString& tercero, double debito, double credito, const QString& detalle);
    void ventas();
    void recibidos();
    void seccionEgresos(const QString& concepto, const QString& titulo, const QString& leyenda);
    void pagosYTraslados();
    double efectivo(double saldoInicial);
    void conteoCaja(double saldo);
    void filasFijas();

    clsConnAdmin& m_conexion;
    QDate m_dia;
    QString m_fecha;
    QString m_cajero;
    double m_item = 0;
};
