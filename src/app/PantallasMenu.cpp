#include "app/PantallasMenu.h"

#include "cash_counts/FrmRVentas.h"
#include "catalogue/frmBloquearProductos.h"
#include "closing/DialogHistoricoFacturas.h"
#include "inventory_screens/DialogAdInvt.h"
#include "inventory_screens/DialogDtllMovInsumo.h"
#include "inventory_screens/DialogInconsistenciasInventario.h"
#include "inventory_screens/DialogKardex.h"
#include "inventory_screens/FrmIInv.h"
#include "inventory_screens/FrmVerInvt.h"
#include "inventory_screens/dlgCostoEstimado.h"
#include "orders/screens/FrmCorrecciones.h"
#include "parties/screens/FrmInfoClientes.h"
#include "parties/screens/FrmInfoProveedores.h"
#include "purchases/DialogCyG.h"
#include "purchases/DialogEgresos.h"
#include "purchases/frmEntregaEfectivo.h"
#include "settings/DialogConfiguracion.h"
#include "statistics/FrmEVentas.h"
#include "users/TablaOpciones.h"

namespace
{

template <typename Pantalla> void pantalla(const char* nombre)
{
    TablaOpciones::reemplazar(QString::fromLatin1(nombre), [] { return static_cast<QWidget*>(new Pantalla); });
}

} // namespace

void PantallasMenu::registrar()
{
    pantalla<frmBloquearProductos>("frmBloquearProductos");
    pantalla<FrmCorrecciones>("FrmCorrecciones");
    pantalla<FrmInfoClientes>("FrmInfoClientes");
    pantalla<FrmInfoProveedores>("FrmInfoProveedores");
    pantalla<DialogAdInvt>("DialogAdInvt");
    pantalla<FrmIInv>("FrmIInv");
    pantalla<DialogInconsistenciasInventario>("DialogInconsistenciasInventario");
    pantalla<FrmVerInvt>("FrmVerInvt");
    pantalla<DialogKardex>("DialogKardex");
    pantalla<DialogDtllMovInsumo>("DialogDtllMovInsumo");
    pantalla<dlgCostoEstimado>("dlgCostoEstimado");
    pantalla<DialogCyG>("DialogCyG");
    pantalla<frmEntregaEfectivo>("frmEntregaEfectivo");
    pantalla<DialogEgresos>("DialogEgresos");
    pantalla<DialogConfiguracion>("DialogConfiguracion");
    pantalla<FrmEVentas>("FrmEVentas");
    pantalla<FrmRVentas>("FrmRVentas");
    pantalla<DialogHistoricoFacturas>("DialogHistoricoFacturas");
}
