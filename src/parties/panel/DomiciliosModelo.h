#pragma once

#include "foundation/db/Recordset.h"
#include "parties/DAO_Terceros.h"
#include "parties/cuentas/DAO_Clientes.h"

#include <QString>

// The rules of "Registro de Clientes con Domicilios": the customer of a home delivery, found by
// telephone or name or typed, saved as a party with the customer role. The opener reads `idCliente`
// (0 when nothing was saved) and the three boxes. Messages go through ModuleMsg.
class DomiciliosModelo
{
public:
    struct Cajas {
        QString nombre;
        QString telefono;
        QString direccion;
    };
    enum class Foco { Ninguno, Telefono, Nombre, Direccion };

    // A name worth saving: more than two pieces once trimmed and split at every single blank (a
    // first name and two surnames); two blanks in a row make an empty piece.
    static bool nombreCompleto(const QString& nombre);

    // Every opening: no customer.
    void reiniciar() { idCliente = 0; }
    // The party of a chosen search row: its boxes, and it becomes the customer.
    Cajas elegir(int idTercero);
    // The customer's usual products (CANT, Producto, VAL) for the telephone and name in the boxes.
    Recordset preferencias(const QString& telefono, const QString& nombre);
    // "Aceptar": the checks, then the party of that name updated (its document kept unless it has
    // none) or a new one registered with the telephone as its document; the customer role added.
    // True when the dialog may hide; otherwise `foco` names the box to correct.
    bool guardar(const Cajas& cajas, Foco* foco);

    int idCliente = 0;

private:
    DAO_Terceros m_dao;
    DAO_Clientes m_clientes;
};
