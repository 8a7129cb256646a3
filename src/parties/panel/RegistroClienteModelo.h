#pragma once

#include "parties/DAO_Terceros.h"
#include "parties/DatosTercero.h"
#include "parties/panel/ReglasTercero.h"

#include <QString>

// The rules of "Registro Cliente": the party being edited as the store read it, the boxes that show
// it, the checks of a save, and the save and delete with their messages. Whatever roles the party
// had, a save leaves it a customer. Database errors are told to the user and change nothing.
class RegistroClienteModelo
{
public:
    struct Cajas : ReglasTercero::Contacto {
        QString cupo;
    };
    using Foco = ReglasTercero::Foco;

    // Reads the party (0, or a key that no row has, stands for a new customer) and gives the boxes:
    // the name and document followed by three blanks, the credit limit as a number; all empty for a
    // new customer.
    Cajas cargar(int idCliente);
    // True while the dialog holds no stored party: there is nothing to delete.
    bool esNuevo() const { return m_tercero.idTercero <= 0; }
    // The credit limit may be typed only while limits are in use (CupoCrediticioClientes).
    static bool cupoHabilitado();

    // Checks the boxes and saves the party as a customer. True when the dialog may close; false
    // after a refusal (then `foco` names the box to correct) or a failed write.
    bool guardar(const Cajas& cajas, Foco* foco = nullptr);
    // Asks first; true when the party was deleted. A party the store keeps (pending accounts, a user
    // row) is reported with the store's reason.
    bool eliminar();

    const DatosTercero& tercero() const { return m_tercero; }

private:
    DatosTercero m_tercero;
    DAO_Terceros m_dao;
};
