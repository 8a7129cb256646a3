#pragma once

#include <QDate>
#include <QString>

// One table reservation with its deposit. The deposit's parts (cash, card, bank transfer) are read
// from the running-account ledger; Abono is the total kept on the reservation row.
struct clsReserva {
    int idCodigo = 0;
    QDate Fecha; // business date on which it was registered
    QString nombre;
    QString Telefono;
    QDate FechaReserva; // the day reserved
    QString Hora;       // "HH:mm:ss"
    int Personas = 0;
    double Abono = 0.0;
    QString Detalles;
    QString Mesa;
    QString estado;  // "Pendiente", "Cumplida" or "Anulada" (cancelled, not kept)
    QString especie; // "Efectivo", "Tarjeta", "Consignacion", "Mixto" or "Ninguno"
    QString HoraReg;
    QDate FechaReg;
    double AbonoEfectivo = 0.0;
    double AbonoTarjeta = 0.0;
    double AbonoConsignacion = 0.0;
};
