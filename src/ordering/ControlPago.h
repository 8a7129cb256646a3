#pragma once

#include "ordering/CuentaPorCobrar.h"
#include "ordering/PagoPanelModelo.h"
#include "orders/DatosCuenta.h"
#include "parties/cuentas/clsReserva.h"

#include <functional>

class DialogosPago;
struct MedioPago;

// The payment panel's work on one account, without widgets: the method choice and its flows
// (charge to a person, credit quota, courtesy), the amounts, the change confirmation and the
// settlement with its invoice copies and receipt. The panel forwards its buttons here and shows
// the model; the host hears the end of the work and requests to reload the account.
class ControlPago
{
public:
    explicit ControlPago(DialogosPago& dialogos) : m_dialogos(dialogos) {}

    // The panel is done with the account (settled, charged, converted or abandoned).
    std::function<void()> alFinalizar;
    // The stored account no longer is what the screen showed: the host reloads it.
    std::function<void()> alRecargar;
    // The tip to collect changed (typed by the cashier): the host reprices its totals with it.
    std::function<void(double)> alCambiarPropina;

    // Takes a fresh account and chooses the first method (which may start its flow at once).
    void cargaCuenta(const CuentaPorCobrar& cuenta);
    void elegirMedio(int posicion);
    // An amount typed, keyed or picked as a bank note for the current method.
    void agregarMonto(double monto);
    // An amount as typed in the panel's box. False when it was refused (the cashier was told why
    // and nothing was added), so that the box keeps it for mending.
    bool agregarTecleado(const QString& texto);
    void pagoTotal();
    void sinPropina();
    // Asks the cashier for the account's tip (the one in effect offered) and makes the typed amount,
    // under the tip rule, the tip to collect; the host hears it to show it in its totals.
    void pedirPropina();
    bool propinaEditable() const;

    const PagoPanelModelo& modelo() const { return m_modelo; }
    const QString& mesa() const { return m_cuenta.mesa; }
    qint64 numeroFactura() const { return m_numeroFactura; }
    const DatosCuenta& cuentaPago() const { return m_cuentaPago; }
    const QString& fechaPagoCredito() const { return m_fechaPagoCredito; }
    // The account cannot be settled from here until the next cargaCuenta (worth nothing, or
    // changed by another station).
    bool bloqueada() const { return m_bloqueada; }
    // The reservation whose deposit this account's settlement applies (idCodigo 0 for none).
    const clsReserva& reserva() const { return m_reserva; }

    // Saves the order (a new counter sale or delivery under its next number), settles it with the
    // collected payments and, inside the same transaction,
    // posts `asiento` for the invoice number; then prints as configured and finishes. The invoice
    // number, or 0 when nothing was settled.
    qint64 RegistrarPago(const std::function<void(qint64)>& asiento = {});

private:
    void confirmar();
    void pagoCargoTercero(const MedioPago& medio);
    void pagoCupoCredito();
    void convertirCortesia();
    bool pedirLocalizador();
    bool guardada() const;
    bool numerarCuentaNueva();
    bool grabarPedido(bool cortesia = false);
    // Blocks the panel and has the host reload the account, after telling `texto` (unless empty).
    void cuentaModificada(const QString& texto);
    // Takes the deposit of the table's reservation of the day, if any, as paid.
    void tomarAbonoReserva();
    qint64 liquidar(const std::function<void(qint64)>& asiento);
    void imprimirDocumentos();
    void imprimirFactura(qint64 numero);
    void finalizar();

    DialogosPago& m_dialogos;
    PagoPanelModelo m_modelo;
    CuentaPorCobrar m_cuenta;
    DatosCuenta m_cuentaPago;
    qint64 m_numeroFactura = 0;
    QString m_fechaPagoCredito;
    bool m_bloqueada = false;
    clsReserva m_reserva;
};
