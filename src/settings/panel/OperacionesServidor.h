#pragma once

#include <QString>

#include <functional>

// The configuration panel's dealings with the central server and the establishment's branches:
// requests queued in the outbox and the registration of a branch of the establishment. Every
// message goes through ModuleMsg, titled with the establishment name.
namespace OperacionesServidor {

// Asks the central server for the branch list.
void SolicitarSucursales();
// Asks the central server to drop and take again the ingredients, products and recipe lines:
// the three requests, then every row, in one transaction; the success message only after it.
// `antesDelMensaje` runs once the writing is over, before any message (the screen's busy cursor).
bool SubirCatalogo(const std::function<void()>& antesDelMensaje = {});

// The establishment as the panel shows it and the branch being registered.
struct DatosAgencia {
    QString documento; // the establishment's identification number
    QString direccion;
    QString telefono;
    QString nombre;    // the branch name
    QString codigo;    // the branch code; its first five characters name the municipality
};
// Registers the branch for the establishment's party, or rewrites the one with that code after
// asking. True when a branch was written.
bool RegistrarAgencia(const DatosAgencia& datos);

} // namespace OperacionesServidor
