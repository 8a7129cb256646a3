#pragma once

#include "foundation/db/Recordset.h"
#include "parties/DatosCliente.h"

#include <QString>

// Delivery customers: a Clientes row (delivery address, telephone, remarks) hung on a person of the
// user table PW under the same idTercero, which is also the person's party. The name, document and
// photograph are the person's; the address and telephone the customer row's. What a customer usually
// orders is read from preferenciasClientes. Values are bound as parameters; name and document
// comparisons ignore letter case. Holds no state; database errors reach the caller unless a method
// says otherwise.
class DAO_Clientes
{
public:
    // idtercero, telefono, nombre, direccion of every delivery customer, by name. On an error: a
    // warning "Error CLientes Lista Telefonos" and an empty result.
    Recordset ListaTelefonoNombre();
    // Registers the customer: a record without idTercero first becomes a person of the user table
    // (profile and job "CLIENTE", the next free employee code), then gets its Clientes row unless it
    // already has one. All in one transaction. The record receives the key, which is returned.
    int RegistrarCliente(DatosCliente& cliente);
    // nombre, id of the delivery customers with that telephone. Guarded like ListaTelefonoNombre.
    Recordset ConsultarClientes(const QString& telefono);
    // The delivery customer of the record's idTercero; with `usarUsuarios`, a person of the user
    // table without a customer row is given with empty address and telephone. Otherwise an empty record.
    DatosCliente getCliente(const DatosCliente& cliente, bool usarUsuarios);
    // CANT (sum of absolute quantities), Producto, VAL (sum of amounts) per product bought by the
    // customer of that telephone and name. Guarded like ListaTelefonoNombre.
    Recordset getPreferenciasClienteRs(const QString& telefono, const QString& nombre);
    // Name, address, telephone and document of the first delivery customer with that document;
    // idTercero stays 0. On an error: a warning "Error CLientes Lista nombre documento", empty record.
    DatosCliente getClienteDocumento(const QString& documento);
    // The first delivery customer with that name (letter case aside); an empty record when none.
    DatosCliente getClienteNombre(const QString& nombre);
    // Up to 5 delivery customers whose name followed by the document contains the text (IDTERCERO,
    // nombre, documento, IDTERCERO, ACCION "CLIENTE"); when none, up to 5 such people of the user
    // table tagged "OTROS".
    Recordset ConsultarClientesNombreDocumento(const QString& texto);
};
