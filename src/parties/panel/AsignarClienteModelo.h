#pragma once

#include "parties/DAO_Terceros.h"
#include "parties/DatosTercero.h"

#include <QDate>
#include <QString>

// The rules of "Asignacion de Cliente": a person found among the customers or typed, stored as a
// customer, and handed back to the order or the goods document as its recommender or patient. The
// opener reads `idTercero` (0 after Cancel) and `NombreCliente`. Messages go through ModuleMsg.
class AsignarClienteModelo
{
public:
    struct Cajas {
        QString documento;
        QString nombre;
        QString email;
        QString telefono;
        QString movil;
        QDate nacimiento;
        bool conNacimiento = false; // a date was picked (or read with the party)
    };
    enum class Foco { Ninguno, Documento, Nombre };
    // The remarks written on a person registered here.
    static inline const QString kComentario = QStringLiteral("VOZOZUVADIVU_8445");

    // Every opening: no person, no result.
    void reiniciar();
    // The party of a chosen search row; true, with its boxes, when it has a name (then "Limpiar
    // Ventas" shows).
    bool elegir(int idTercero, Cajas* cajas);
    // "Limpiar Ventas": the chosen customer's closed-day sales stop counting in its figures.
    void limpiarVentas();
    // "Aceptar": the checks, then the person stored as a customer. True when the dialog may close.
    bool aceptar(const Cajas& cajas, Foco* foco);
    void cancelar();

    int idTercero = 0;
    QString NombreCliente;
    QString Telefono;
    QString Email;
    short Cerrado = 0;

private:
    DAO_Terceros m_dao;
    DatosTercero m_tercero;
};
