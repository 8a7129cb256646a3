/*
 * Connects the document screens to the spreadsheet writers, one through an object with a virtual
 * method and one through a function. Both answer with the path of the workbook and carry the
 * reason for a failure in a separate text.
 */
#include "app/LibrosDocumentos.h"

#include "foundation/base/ModuleMsg.h"
#include "inventory/panel/documentos/EnlacesRemision.h"
#include "parties/cuentas/LibroFacturaCompra.h"
#include "spreadsheets/modExcel.h"

namespace LibrosDocumentos
{

namespace
{

// The supplier payables screen's purchase document, read from the open day's purchase lines.
class FacturaCompraHoja : public LibroFacturaCompra
{
public:
    Resultado escribir(const QString& factura, const DatosTercero& proveedor) override
    {
        Resultado r;
        r.ruta = modExcel::FacturaCompraExcel(factura, proveedor.idTercero, &r.error, false);
        return r;
    }
};

} // namespace

void vincular()
{
    // Static because only its address is registered: a plain local would be gone once vincular()
    // returns.
    static FacturaCompraHoja facturaCompra;
    LibroFacturaCompra::vincular(&facturaCompra);
    EnlacesRemision::vincularLibro([](const QString& numero, const DatosTercero& tercero, bool esRecibo) {
        QString error;
        const QString ruta = modExcel::RemisionExcel(numero, tercero, esRecibo, true, &error);
        // An empty path is the sign of failure; it is still returned after the message, so the
        // caller can stop too.
        if (ruta.isEmpty())
            ModuleMsg::MensajeAdvertencia(error);
        return ruta;
    });
}

} // namespace LibrosDocumentos
