#pragma once

#include "parties/DAO_Terceros.h"
#include "parties/DatosTercero.h"
#include "parties/panel/ReglasTercero.h"

#include <QString>

// The rules of "Proveedor": the party being edited as the store read it, the boxes that show its
// contact data and tax profile, and the save that leaves it a supplier. The two rates of the tax
// frame (ICA per thousand, Rte Fuente in percent, both as typed with a decimal comma) are kept with
// the party's save and read back, the purchase proposing its withholdings from them; a rate that
// does not read refuses the save. Database errors are told to the user and change nothing.
class ProveedorModelo
{
public:
    struct Cajas : ReglasTercero::Contacto {
        QString ciudad;
        QString representante;
        QString persona;
        QString regimen;
        bool granContribuyente = false;
        bool autorretenedor = false;
        QString icaP;
        QString rteFteP;
    };
    using Foco = ReglasTercero::Foco;

    // Reads the party (0, or a key that no row has, stands for a new supplier) and gives the boxes:
    // the name and document followed by three blanks, the rates as kept (0 when none were). `hayTercero` tells whether a party with a name was read (the boxes are then meant
    // to be filled).
    Cajas cargar(int idCliente, bool* hayTercero = nullptr);
    int idCliente() const { return m_tercero.idTercero; }
    // The tax frame shows while the regime reads "COMUN", letter case aside.
    static bool muestraImpuestos(const QString& regimen);

    // Checks the boxes and saves the party as a supplier. True when the dialog may close; false after
    // a refusal (then `foco` names the box to correct) or a failed write.
    bool guardar(const Cajas& cajas, Foco* foco = nullptr);

    const DatosTercero& tercero() const { return m_tercero; }

private:
    DatosTercero m_tercero;
    DAO_Terceros m_dao;
};
