#pragma once

#include <QString>

// What the catalogue needs of the parties store: a party's document number.
namespace AccesoVecinos
{

// The document number of the party with that id; empty when there is no such party.
QString documentoTercero(int idTercero);

} // namespace AccesoVecinos
