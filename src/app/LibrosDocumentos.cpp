#include "app/LibrosDocumentos.h"

#include "foundation/base/ModuleMsg.h"
#include "inventory_screens/documentos/EnlacesRemision.h"
#include "spreadsheets/modExcel.h"

namespace LibrosDocumentos
{

void vincular()
{
    EnlacesRemision::vincularLibro([](const QString& numero, const DatosTercero& tercero, bool esRecibo) {
        QString error;
        const QString ruta = modExcel::RemisionExcel(numero, tercero, esRecibo, true, &error);
        if (ruta.isEmpty())
            ModuleMsg::MensajeAdvertencia(error);
        return ruta;
    });
}

} // namespace LibrosDocumentos
