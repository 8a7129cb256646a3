#pragma once

#include "orders/DatosCuenta.h"
#include "parties/cuentas/AnticiposPrePago.h"
#include "settings/MedioPago.h"

#include <QList>
#include <QString>

// One row of the payment list: the method's caption, the amount and the method's position.
struct FilaPago {
    QString medio;
    double monto = 0.0;
    int posicion = 0;
};

// What the payment panel collects for one account, as numbers: the amount to collect and the tip
// in effect, the payment list, what was paid and the change. Widget-free; the panel shows it.
// Position 0 of the payment methods is cash, the only method that may give change.
class PagoPanelModelo
{
public:
    // What choosing a method starts.
    enum class Accion { Estado, Cargo, Cortesia, CupoCredito, Ninguno };
    // What the collected amounts lead to.
    enum class Confirmacion { Pendiente, Liquidar, PreguntarCambio, SinCambio };

    // Starts a fresh account: the methods from the settings, the amounts and the tip of the account,
    // an empty list, nothing paid, no change, both total buttons enabled and shown. On a delivery
    // (`domicilio`) the amount in the tip's place is the delivery charge, which is owed all the same
    // and is no tip: "Sin propina" is not offered, and would collect it with the rest.
    void cargar(double valorCuenta, double valorPropina, bool domicilio = false);

    const QList<MedioPago>& medios() const { return m_medios; }
    // Makes the method at `posicion` current (no change until the confirmation works it out) and
    // says which flow it starts. A position outside the list changes nothing.
    Accion elegirMedio(int posicion);
    // Adds an amount to the current method's row (a new row for its first amount). False, and
    // nothing changes, without a current method or for an amount that is not above 0 or is above
    // the program's ceiling for amounts.
    bool agregar(double monto);
    // An amount as the cashier typed it, read with the program's rule for amounts ("12.000,50");
    // the Spanish refusal, with nothing added, or the empty text once it is added.
    QString agregarTecleado(const QString& texto);
    // "Pago Total": a new row of the current method with what is still to pay; the amount added.
    double pagoTotal();
    // "Sin propina": the tip is dropped and a new row pays the rest of the value without it; the
    // amount added (none when the rows already cover that value). A delivery charge is never dropped.
    double sinPropina();
    // A reservation's deposit, paid before the account was served: a row "Abono Reserva" of what it
    // covers (at most the amount to collect), kept after the methods' rows. The amount taken.
    double aplicarAbonoReserva(double abono);
    // What the deposit's row pays, 0 without one.
    double abonoReserva() const;
    // The tip in effect becomes `propina` (0 or more): the amount to collect follows, the payment
    // rows stay.
    void cambiarPropina(double propina);
    // True when the rows cover the amount to collect.
    bool cubierto() const;
    static constexpr int kPosicionAbonoReserva = AnticiposPrePago::kMedioReserva;
    static constexpr const char* kAbonoReserva = "Abono Reserva";

    // Works out the change and what the collected amounts lead to.
    Confirmacion confirmacion();
    // The payments of the settlement: by method position, the change taken out of the cash rows,
    // rows left at 0 dropped.
    QList<PagoCuenta> pagosLiquidacion() const;
    bool hayEfectivo() const;

    const QList<FilaPago>& filas() const { return m_filas; }
    double totalCobrar() const { return m_totalCobrar; }
    double totalPagado() const { return m_totalPagado; }
    double propina() const { return m_propina; }
    double cambio() const { return m_cambio; }
    double valorCuenta() const { return m_valorCuenta; }
    double saldo() const { return m_totalCobrar - m_totalPagado; }
    const QString& medioActual() const { return m_medioActual; }
    int posicionMedio() const { return m_posicion; }
    bool botonesHabilitados() const { return m_botonesHabilitados; }
    bool pagoTotalVisible() const { return m_pagoTotalVisible; }
    // Only a tip can be left out: a delivery's charge stands in the tip's place but is owed.
    bool sinPropinaVisible() const { return !m_domicilio && m_propina > 0.0; }
    bool billetesVisibles() const { return m_billetes; }

    // The captions of the status labels and of the two total buttons.
    QString textoPorPagar() const;
    QString textoMedio() const;
    QString textoPagado() const;
    QString textoPagoTotal() const;
    QString textoSinPropina() const;

private:
    void sumar();
    void agregarFila(double monto);
    // What "Sin propina" leaves to collect: the value without the tip, or with the delivery charge.
    double sinPropinaPorCobrar() const { return m_domicilio ? m_totalCobrar : m_valorCuenta; }

    QList<MedioPago> m_medios;
    QList<FilaPago> m_filas;
    double m_valorCuenta = 0.0;
    double m_propina = 0.0;
    double m_totalCobrar = 0.0;
    double m_totalPagado = 0.0;
    double m_cambio = 0.0;
    bool m_domicilio = false;
    QString m_medioActual;
    // The method the status shows: "Ninguno" pays nothing and leaves the status as it was, until an
    // amount is taken with it.
    QString m_medioMostrado;
    int m_posicion = -1;
    bool m_botonesHabilitados = true;
    bool m_pagoTotalVisible = true;
    bool m_billetes = false;
};
