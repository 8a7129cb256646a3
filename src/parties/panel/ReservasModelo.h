#pragma once

#include "foundation/base/ModuleMsg.h"
#include "parties/DatosTercero.h"
#include "parties/cuentas/clsReserva.h"

#include <QColor>
#include <QDate>
#include <QString>

// The rules of "Registro de Reservas" without its widgets: the reservation in hand, the checks of a
// save in the order the user meets them, the deposits as the boxes hold them, and what a save, a
// fulfilment or a close asks of the store. Reads and writes go through DAO_Reservas; the screen shows
// the messages and moves the focus.
class ReservasModelo
{
public:
    // The boxes of one panel, as typed.
    struct Cajas {
        QString nombre;
        QString telefono;
        QDate fecha;
        QString hora; // "HH:mm:ss"
        QString personas;
        QString mesa;
        QString detalles;
        QString efectivo;
        QString tarjeta;
        QString consignacion;
    };
    enum class Foco { Ninguno, Personas, Mesa, Fecha, Efectivo, Tarjeta, Consignacion };
    // A refused save: the message and where the focus goes.
    struct Rechazo {
        QString texto;
        IconoMensaje icono = IconoMensaje::Informacion;
        Foco foco = Foco::Ninguno;
    };

    static const QColor kPendiente;
    static const QColor kCumplida;
    static const QColor kMarcoPendiente;
    static constexpr const char* kTituloDatos = "Datos de Registro";

    int idActual() const { return m_id; }
    bool editando() const { return m_editando; }
    void setEditando(bool editando) { m_editando = editando; }
    // Back to no reservation in hand (the edit flag is the callers').
    void limpiar();
    // The reservation with that id becomes the one in hand; it is read and handed back.
    clsReserva cargar(int idReserva);

    // Deposit boxes that hold no number become "0".
    static void normalizarAbonos(Cajas& cajas);
    // The first check the boxes fail, in the order of the screen; none when they pass.
    static bool validar(const Cajas& cajas, Rechazo& rechazo);
    // A deposit box as an amount in pesos; a text that is not an amount counts as 0.
    static double monto(const QString& texto);
    // The weekday of a date with its trailing blank ("Viernes "); empty for an invalid date.
    static QString diaSemana(const QDate& fecha);
    // A deposit as the screen shows it: grouped, with decimals when invoices carry them.
    static QString textoAbono(double monto);

    // Saves the first tab: registers a new reservation, or replaces the one in hand (its deposit
    // parts of the business date replaced). False, writing nothing, when a check fails; the deposit
    // boxes show "0" afterwards where they held no number. A failed write reaches the caller.
    bool guardar(Cajas& cajas, Rechazo& rechazo);
    // Saves the consult tab: the reservation in hand changed and the further amounts added to its
    // deposit. False when no reservation is in hand or a check fails.
    bool modificar(Cajas& cajas, Rechazo& rechazo);
    // Whether the deposit boxes together hold more than 0 (the state button then refuses).
    static bool tieneAbono(const Cajas& cajas);
    // Marks the reservation fulfilled (no invoice).
    static void cumplir(int idReserva);
    // Cancels a reservation that was not kept, its deposit refunded or kept as the cashier chose.
    static void anular(int idReserva, bool devolver);

private:
    DatosTercero tercero(const Cajas& cajas) const;

    int m_id = 0;
    bool m_editando = false;
    DatosTercero m_tercero;
};
