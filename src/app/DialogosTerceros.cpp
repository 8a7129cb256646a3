/*
 * Gives the goods-document and invoice-history links the functions that open the party dialogs.
 * Binding only stores the functions; a dialog is built anew at each call, so no choice carries
 * over to the next one.
 */
#include "app/DialogosTerceros.h"

#include "history/EnlacesHistorico.h"
#include "inventory/panel/documentos/EnlacesRemision.h"
#include "screens/parties/DialogClienteFactura.h"
#include "screens/parties/dlgAsignarCliene.h"
#include "screens/parties/dlgClienteCredito.h"
#include "ui/shell/MDIForm1.h"

namespace DialogosTerceros
{

void vincular()
{
    EnlacesRemision::vincularTercero([](QWidget* dueno) {
        dlgClienteCredito dialogo(dueno);
        dialogo.exec();
        return dialogo.idTercero();
    });
    EnlacesRemision::vincularPaciente([](QWidget* dueno, QString& nombre) {
        dlgAsignarCliene dialogo(dueno);
        dialogo.exec();
        // Written whatever the id is, so the returned id decides whether the name counts.
        nombre = dialogo.NombreCliente();
        return dialogo.idTercero();
    });
    EnlacesHistorico::vincularElegirCliente([] {
        // This link passes no owner, so the main window is looked up when the dialog opens, not
        // when it is bound.
        DialogClienteFactura dialogo(MDIForm1::principal());
        dialogo.exec();
        return static_cast<qint64>(dialogo.idTercero());
    });
}

} // namespace DialogosTerceros
