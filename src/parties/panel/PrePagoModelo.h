#pragma once

#include "foundation/db/Recordset.h"
#include "parties/DatosTercero.h"

#include <QString>
#include <QStringList>

// The prepaid accounts: a wristband ("01") or a loyalty card ("02") and its number name an account,
// whose movements are running-account rows of the pseudo party 2 with the concept "01 - 345".
namespace PrePago
{
constexpr int kTerceroPrePago = 2;
// "01" for the first entry of the type lists ("01 - Manilla"), "02" for any other choice.
QString codigoTipo(int indiceTipo);
// The entries of the type lists: "01 - Manilla", "02 - Tarjeta cliente fiel".
QStringList tipos();
} // namespace PrePago

// The rules of "Abono Prepago": a deposit in cash or by card into a prepaid account, and an
// account's statement with its balance.
class AbonoPrePagoModelo
{
public:
    // The box the user must fix, in the order the checks run; Fallo when the database refused the
    // deposit (told to the user, nothing posted).
    enum class Campo { Ninguno, Cuenta, Especie, Tipo, Valor, Fallo };
    struct Abono {
        QString cuenta;
        int tipo = -1;   // entry of the type list; -1 none
        QString especie; // "Efectivo", "Tarjeta"; empty none
        QString valor;   // as typed
    };

    // Checks the deposit (account number, payment kind, account type, amount, in that order, each
    // with its warning), posts it and tells "Registro Completo". Ninguno once posted.
    Campo grabar(const Abono& abono);

    // VAL (pesos as the program writes them), DETALLE and FECHA (dd/MM/yyyy) of every movement of the
    // account, as texts to show; the balance, a number, is kept for textoTotal.
    Recordset consultar(int indiceTipo, const QString& cuenta);
    double total() const { return m_total; }
    // "Saldo Total " and the balance (deposits less charges) as currency.
    QString textoTotal() const;
    // "Cuenta codigo " and the account number typed.
    static QString nombreArchivo(const QString& cuenta);

private:
    double m_total = 0.0;
};

// The rules of "Cliente satelite": a customer looked up by document, the available balance (the
// credit limit less what is owed when credit limits are in use, else the credit in the customer's
// favour) against the amount to pay, and the customer the sale is charged to. The customer charged is
// always the one whose document is in the box. With a prepaid account type chosen, the box holds
// that account's number instead, the balance is the account's, and accepting charges the sale to the
// account: a balance short of the amount is refused with a warning and the dialog stays open.
class ClienteSateliteModelo
{
public:
    // Starts an opening: balance 0, no customer, not accepted, the customer's credit chosen.
    void iniciar(double valorVenta);
    // The account the sale is paid from: the customer's credit (empty) or a prepaid account type
    // ("01", "02"). The figures shown belong to the former choice and are cleared.
    void elegirTipo(const QString& tipoPrePago);
    const QString& tipoPrePago() const { return m_tipoPrePago; }

    // Looks the document up; false, after "Cliente no encontrado", when no party has it: then the
    // figures and the held customer are cleared.
    bool buscar(const QString& documento);
    // The balance of a prepaid account of that type ("01", "02") and the typed number instead of a
    // customer's; nothing for an empty number.
    void saldoPrePago(const QString& tipo, const QString& cuenta);

    const DatosTercero& cliente() const { return m_cliente; }
    double saldo() const { return m_saldo; }
    double valorVenta() const { return m_valorVenta; }
    double diferencia() const { return m_saldo - m_valorVenta; }
    // The balance covers more than the amount (drawn in black; otherwise in red).
    bool cubre() const;
    // The figures to show: balance, amount and difference as currency; empty when cleared.
    bool hayCifras() const { return m_cifras; }

    // Accepts with the document in the box (looked up first when it changed since the last lookup)
    // and the payment date as shown. False when the lookup failed, or a prepaid account is missing
    // or short of the amount: the dialog stays open.
    bool aceptar(const QString& documento, const QString& fecha);
    // Closed without accepting.
    void cerrar();

    // The party charged: the customer, the prepaid accounts' party, −1 without cover, 0 closed.
    qint64 idCliente() const { return m_idCliente; }
    const QString& fechaPago() const { return m_fechaPago; }
    // The account charged: "01 - " and the customer's document, or the prepaid account's concept.
    const QString& enlace() const { return m_enlace; }
    // The prepaid account's concept ("02 - 52111222") when one was accepted; empty otherwise.
    QString cuentaPrePago() const { return m_idCliente == PrePago::kTerceroPrePago ? m_enlace : QString(); }

private:
    void limpiar();

    bool aceptarPrePago(const QString& cuenta);

    double m_valorVenta = 0.0;
    QString m_tipoPrePago;
    DatosTercero m_cliente;
    QString m_documento; // the document of the last lookup
    double m_saldo = 0.0;
    bool m_cifras = false;
    qint64 m_idCliente = 0;
    QString m_fechaPago;
    QString m_enlace;
};
