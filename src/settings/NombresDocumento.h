#pragma once

#include <QString>

// The titles of the two sale documents: the invoice of a settled account ("Nombre factura cerrada")
// and the bill of an open one ("Nombre factura no cerrada"). The program names each by the regime,
// "Factura" and "Pre Factura" under the common regime, "Boleto Fiscal" and "Pre Boleto Fiscal" under
// any other; a name the business typed itself is kept as typed.
namespace NombresDocumento
{

enum class Documento { Cerrada, NoCerrada };

// The program's own name of the document under the regime.
QString propio(Documento documento, bool comun);
// The title to use for a stored name: the program's own name when none is stored. The program's
// name for the other regime is not a choice of the business either: it gives way to the regime's
// own name under the common regime (whose sale documents are invoices) and when the regime has
// just changed (`regimenCambiado`).
QString titulo(Documento documento, const QString& guardado, bool comun, bool regimenCambiado = false);

} // namespace NombresDocumento
