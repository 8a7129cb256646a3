#pragma once

#include <QString>

// Turns a paid invoice of the open day back into a pending account of its table, so that it can be
// corrected and settled again. Everything it writes is one transaction: the audit copies, the
// neutralised payment rows, the reopened sale rows with their taxes recomputed (deleted in retail
// mode), their outbox rows, the justification e-mail and row, and the undoing of the sales discount,
// the reservation deposit and the customer's credit sale. A failure anywhere leaves all of it as it
// was. Widget-free: the screen asks the questions first and hands in the answers.
class ReversionFactura
{
public:
    // The invoice and what the screen knows of it: its table id and its customer's party id.
    ReversionFactura(qint64 idFactura, const QString& idMesa, int idCliente);

    // A dining-table invoice whose table holds an open account again, read from the live order
    // table (another station may have reopened it since the screen was opened). Counter and
    // delivery invoices are never refused.
    bool mesaActiva() const;
    static QString avisoMesaActiva(const QString& idMesa);
    // "Justificacion Reversiones" or "Email Reversion Facturas": a written reason is asked, mailed
    // and logged.
    static bool pideJustificacion();

    // Reverses the invoice with the reason given (empty when none was asked). False, writing nothing,
    // when the table turned out to be active meanwhile or the invoice was already reversed (by
    // another station: yaReversada()). Database errors reach the caller after the whole reversal
    // was rolled back.
    bool reversar(const QString& justificacion);
    // The value of the sale rows reopened (0 in retail mode).
    double totalReversado() const { return m_total; }
    bool yaReversada() const { return m_yaReversada; }
    static QString avisoYaReversada(qint64 idFactura);

    // Prints the reversed invoice again, titled "FACTURA ANULADA ", with the reason and the time of the
    // reversal in its remarks. Called after the reversal stands.
    void reimprimir(const QString& justificacion) const;

    // The taxes of a reopened sale row from its product's tax row: the tax inside the value and the
    // base (the rest), each to the ten-thousandth as an order line is saved, and the rate text. A
    // product gone gives "0", 0, 0; a product whose tax code has no row the value, 0, "0".
    struct Impuestos {
        QString impX;
        double base = 0.0;
        double impuesto = 0.0;
    };
    static Impuestos recalcularImpuestos(const QString& producto, double valor);

    // The name a neutralised payment row keeps: its old name, "..", and the amount it carried.
    static QString nombrePagoAnulado(const QString& nombre, double valor);

private:
    bool mesaActivaEnTabla() const;

    qint64 m_idFactura;
    QString m_idMesa;
    int m_idCliente;
    double m_total = 0.0;
    bool m_yaReversada = false;
};
