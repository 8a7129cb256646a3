#pragma once

#include "parties/DAO_Terceros.h"
#include "parties/panel/ReglasTercero.h"

#include <QString>

// The rules of "Credito Cliente": the party a credit is granted to, chosen from the searches or
// typed in, registered or updated as a customer without a confirmation, and the results the opener
// reads afterwards. The two rates typed in the tax frame are results only; no column keeps them.
class ClienteCreditoModelo
{
public:
    struct Cajas {
        QString documento;
        QString nombre;
        QString telefono;
        QString direccion;
        bool comun = false;
        QString icaP;
        QString rteFteP;
    };
    using Foco = ReglasTercero::Foco;

    // Back to no party chosen and both rates 0, as every opening starts.
    void reiniciar();
    // Takes a party chosen in a search: true, with its boxes (the document and name followed by two
    // blanks, the regime ticked when it reads "COMUN"), when the party has a name.
    bool mostrarCliente(int idTercero, Cajas* cajas);
    // Checks the boxes and registers or updates the party as a customer. True when the dialog may
    // close, with the results set; false after a refusal (then `foco` names the box to fill) or a
    // failed write.
    bool aceptar(const Cajas& cajas, Foco* foco = nullptr);
    // Closing without saving clears the results.
    void cerrar() { reiniciar(); }

    // Results, readable after the dialog has closed.
    int idCliente = 0;
    QString NombreCredito;
    double TasaIcaCredito = 0.0;
    double TasaRteFteCredito = 0.0;

private:
    DAO_Terceros m_dao;
};
