#pragma once

#include "orders/DatosCuenta.h"

#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>

// What "Consulta Facturas" shows and does, without widgets: the open day's invoices one at a time
// (first and last number read on opening, stepping, the unbroken run down from the first, a typed
// number), the invoice as the screen lays it out, the balance check with its audit row at every
// display, and the commands on the invoice shown: reprint, receipt, customer, staff expense and
// reversal. A database error in any of them is shown to the user and leaves the screen usable.
class ConsultaFacturas
{
public:
    // One row of a grid, one text per cell.
    using Fila = QStringList;

    // The invoice as the screen shows it.
    struct Vista {
        QString fecha;
        QString factura;
        QString mesa;     // the table label
        QString tipoMesa; // the credit text
        QString aviso;    // "No hay Registro", "Cuenta Abierta" or empty (hidden)
        bool balanceInconsistente = false;
        QList<Fila> productos;   // ten cells a row
        QList<Fila> impuestos;   // label and amount
        QList<Fila> adicionales; // four cells a row
        bool reversarPago = false;
        bool gastoPersonal = false;
        bool imprimir = false; // "Factura" and "Recibo"
        bool datosCliente = false;
        QString nombreCliente;
        QString identificacionCliente;
    };

    // Column widths in twips of the three grids.
    static const QList<int> kAnchosProductos;
    static const QList<int> kAnchosImpuestos;
    static const QList<int> kAnchosAdicionales;

    // Asks for a line of text (the reversal's justification); empty when cancelled. The screen binds
    // the input box; unbound, nothing is ever written.
    std::function<QString(const QString& mensaje, const QString& titulo)> pedirTexto;
    // Chooses or registers the invoice's customer: its party id, 0 or less when cancelled. Unbound, the
    // program's customer dialog.
    std::function<qint64()> elegirCliente;

    // Reads the day's first and last invoice numbers and the numbers present, and shows the last.
    void Abrir();
    qint64 primeraFactura() const { return m_primera; }
    qint64 ultimaFactura() const { return m_ultima; }
    qint64 facturaActual() const { return m_actual; }
    // "Desde <first> Hasta <last>".
    QString desdeHasta() const;

    // Reads the current invoice afresh and lays it out (and logs an inconsistent balance).
    void MostrarFactura();
    const DatosCuenta& cuenta() const { return m_cuenta; }
    const Vista& vista() const { return m_vista; }

    // ---- Stepping; each shows the invoice reached ----
    // "<<": the lowest number of the unbroken run of numbers present that goes down from the first
    // one (as read on opening); the first plus one when the first itself is not present.
    void primeraSeguida();
    // "<" and ">" wrap around between the first and the last; ">>" the last.
    void anterior();
    void siguiente();
    void ultima();
    // The search box changed. Text that is no number is ignored; a number typed with a leading zero
    // comes back in `texto` without it (the box is set again, which calls here again); any other
    // number is shown, one below the first meaning the last.
    enum class Busqueda { Ignorada, Corregida, Mostrada };
    Busqueda buscar(QString& texto);

    // ---- Commands on the invoice shown ----
    // Reprints the invoice and gives it its server number when it has none.
    void ImprimirFactura();
    void ImprimirRecibo();
    // Asks for the customer and writes it on the invoice; true when the invoice was shown again.
    bool AsignarCliente();
    // Turns the invoice into staff consumption once the user confirms; shows it again either way.
    void GastoPersonal();
    // Reverses the paid invoice after the warning, confirmation and justification; the screen then
    // shows the number before it.
    void ReversarPago();

private:
    void mostrar();
    void tomarInstantanea();
    void irA(qint64 numero);
    // Runs a step; a failure is shown (followed by `consecuencia` when given) and gives false.
    bool protegido(const char* procedimiento, const std::function<void()>& trabajo,
                   const QString& consecuencia = QString());

    qint64 m_primera = 0;
    qint64 m_ultima = 0;
    qint64 m_actual = 0;
    QSet<qint64> m_cargadas; // invoice numbers present when the screen opened or last reversed
    DatosCuenta m_cuenta;
    Vista m_vista;
};
