#pragma once

#include <QString>

// The two things the catalogue needs of the order store and of the parties store before their own
// access classes exist: writing a row of the corrections log, and a party's document number.
namespace AccesoVecinos
{

// One generic row of the corrections log: the time now, the business date, value 0, the name, the
// quantity, the action, the current user as responsible, the table touched, invoice and table id.
void registrarCorreccion(const QString& nombre, const QString& accion, const QString& tabla, double cantidad,
                         const QString& idFactura = QStringLiteral("0"),
                         const QString& idMesa = QStringLiteral("0"));

// The document number of the party with that id; empty when there is no such party.
QString documentoTercero(int idTercero);

} // namespace AccesoVecinos
