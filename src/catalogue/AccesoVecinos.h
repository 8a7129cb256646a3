#pragma once

#include <QString>

// What the catalogue needs of the order store before its own access class exists: writing a row of
// the corrections log.
namespace AccesoVecinos
{

// One generic row of the corrections log: the time now, the business date, value 0, the name, the
// quantity, the action, the current user as responsible, the table touched, invoice and table id.
void registrarCorreccion(const QString& nombre, const QString& accion, const QString& tabla, double cantidad,
                         const QString& idFactura = QStringLiteral("0"),
                         const QString& idMesa = QStringLiteral("0"));

} // namespace AccesoVecinos
