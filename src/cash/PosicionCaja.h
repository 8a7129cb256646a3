#pragma once

#include "cash/EstadoCaja.h"

#include <QMap>
#include <QString>
#include <QStringList>

// The open day's cash position as the cash register screen shows it: one read of the order rows and
// one of the outflow rows per refresh, totalled by concept and payment kind, the buttons the user's
// rights show, the balance check of the paid invoicing and whether the close may be offered.
// Widget-free; messages go through ModuleMsg.
class PosicionCaja
{
public:
    // The user who sees only the rows written under that name (and the whole day's balance).
    static constexpr const char* kCajeroAuxiliar = "CAJERO AUX";

    // Totals of one refresh, as stored: payment rows are negative.
    struct Valores {
        double saldoInicial = 0;
        double efectivoRecibido = 0;
        double traslados = 0; // transfers and supplier payments not made by card
        // Customers' deposits (less refunds) not made by card, prepaid and for reservations.
        double abonosPrePago = 0;
        double abonosReserva = 0;
        double egresosEfectivo = 0;
        double saldoActual = 0;
        double propinasEfectivo = 0;
        double propinasTarjeta = 0;
        double domiciliosEfectivo = 0;
        double domiciliosTarjeta = 0;
        double ventas = 0;
        double descuentos = 0;
        double facturacion = 0;
        double pendiente = 0;
        double comensales = 0;
        qint64 ultimaFactura = 0;
    };

    struct Resultado {
        // False when a read failed: the user was told once and the captions keep what they show.
        bool leido = false;
        Valores valores;
        // Buttons to show by name; a refresh never hides a value button.
        QStringList mostrar;
        // Captions by control name (value buttons, "Label12", "Lblfact").
        QMap<QString, QString> captions;
        bool cierreVisible = false;
        bool cierreParcialVisible = false;
        // The paid invoicing does not balance with the sales (warned and logged).
        bool balanceInconsistente = false;
    };

    // Runs the refresh for the logged-in user: resets and counts `estado.Comensales`, warns and writes
    // the audit row "Balance Inconsistente" when the balance fails.
    static Resultado refrescar(EstadoCaja& estado);

    // The number of persons a sale line notes: a whole or decimal number of 1 or more, else 0.
    static double personas(const QString& detalle2);
};
