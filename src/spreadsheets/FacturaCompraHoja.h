#pragma once

#include "parties/DatosTercero.h"
#include "purchases/LineaCyG.h"
#include "spreadsheets/SheetDocument.h"

#include <QList>

// The letter-size document of a supplier invoice recorded by the purchase entry. Under the common
// regime (Regimen "Comun" in any case) it is a purchase invoice, "FACTURA DE COMPRA"; otherwise a
// remission, "REMISION", ending with "MERCANCIA EN CONSIGNACIÓN". Each item has its row; the
// withholding lines ("Retencion Fuente", "Retencion ICA", in any case) have none, but the total is
// the items less both. A purchase invoice from a common-regime supplier also shows the base and
// tax of each tax type and the withholdings.
namespace FacturaCompraHoja
{

// True for a purchase invoice, false for a remission.
bool esCompra();
// "Factura de compra " or "Remision ": the start of the file's name.
QString prefijoArchivo();

// The sheet of the invoice's lines, as DAO_ComanCyG::getFacturaProveedor gives them (items ordered
// by tax type, then the withholdings; `Valor` holds each total), and its supplier (an empty record: no
// supplier block).
SheetDocument documento(const QList<LineaCyG>& lineas, const DatosTercero& proveedor);

} // namespace FacturaCompraHoja
