#include "app/DialogosTerceros.h"

#include "inventory_screens/documentos/EnlacesRemision.h"
#include "parties/screens/dlgClienteCredito.h"

namespace DialogosTerceros
{

void vincular()
{
    EnlacesRemision::vincularTercero([](QWidget* dueno) {
        dlgClienteCredito dialogo(dueno);
        dialogo.exec();
        return dialogo.idTercero();
    });
}

} // namespace DialogosTerceros
