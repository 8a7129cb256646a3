#include "app/PantallasMenu.h"

#include "app/DialogosTerceros.h"

#include "cash_counts/FrmRVentas.h"
#include "catalogue/DialogAcompanamientos.h"
#include "catalogue/PantallaCatalogo.h"
#include "catalogue/dlgProducto.h"
#include "catalogue/frmBloquearAdicionales.h"
#include "cash/FrmCaja.h"
#include "cash_counts/DialogVentas.h"
#include "cash_counts/frmMCaja.h"
#include "cash_counts/FrmEntregaDCaja.h"
#include "catalogue/frmBloquearProductos.h"
#include "catalogue/frmListaPrecios.h"
#include "catalogue/frmRz.h"
#include "closing/DialogHistoricoFacturas.h"
#include "inventory_screens/DialogAdInvt.h"
#include "invoices/FrmCFacturas.h"
#include "inventory_screens/DialogCostosyUtilidades.h"
#include "inventory_screens/DialogDtllMovInsumo.h"
#include "inventory_screens/DialogInconsistenciasInventario.h"
#include "inventory_screens/DialogKardex.h"
#include "inventory_screens/DialogProduccion.h"
#include "inventory_screens/FrmIInv.h"
#include "inventory_screens/FrmMInventarios.h"
#include "inventory_screens/FrmVerInvt.h"
#include "inventory_screens/dlgCostoEstimado.h"
#include "inventory_screens/documentos/DialogRemision.h"
#include "inventory_screens/documentos/frmCRemision.h"
#include "inventory_screens/documentos/frmHistoricoRemisiones.h"
#include "orders/screens/FrmCorr.h"
#include "orders/screens/FrmCorrecciones.h"
#include "ordering/DialogConfigMesas.h"
#include "ordering/FrmPedido.h"
#include "ordering/Frmmesas.h"
#include "ordering/dlgRedTablet.h"
#include "parties/screens/FrmInfoClientes.h"
#include "parties/screens/FrmInfoProveedores.h"
#include "parties/screens/FrmRCxP.h"
#include "parties/screens/FrmReservas.h"
#include "parties/screens/frmCCxPg.h"
#include "parties/screens/frmCreditos.h"
#include "parties/screens/DialogCxPProveedores.h"
#include "parties/screens/dlgCuentaPersonal.h"
#include "parties/screens/dlgHistoricoCxPg.h"
#include "parties/screens/frmComprasProveedor.h"
#include "parties/screens/frmRPrePago.h"
#include "purchases/DialogCyG.h"
#include "purchases/DialogEgresos.h"
#include "purchases/FrmCCyGG.h"
#include "purchases/frmEntregaEfectivo.h"
#include "settings/DialogConfiguracion.h"
#include "statistics/DialogCortesias.h"
#include "statistics/FrmEVentas.h"
#include "statistics/dlgDevoluciones.h"
#include "statistics/frmExportacionVentas.h"
#include "statistics/frmTiemposServicio.h"
#include "statistics/DialogUnidadesVendidas.h"
#include "statistics/FrmEVentas.h"
#include "statistics/FrmNumero.h"
#include "users/TablaOpciones.h"
#include "users/DialogRendimientoMeseros.h"
#include "users/dlgRendimientoEstilista.h"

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
    pantalla<dlgProductos>("dlgProductos");
    pantalla<dlgProducto>("dlgProducto");
    pantalla<frmInsumos>("frmInsumos");
    pantalla<frmListaPrecios>("frmListaPrecios");
    pantalla<frmRz>("frmRz");
    pantalla<DialogAcompanamientos>("DialogAcompanamientos");
    pantalla<frmBloquearAdicionales>("frmBloquearAdicionales");
    pantalla<FrmCorr>("FrmCorr");
    pantalla<FrmCorrecciones>("FrmCorrecciones");
    pantalla<FrmInfoClientes>("FrmInfoClientes");
    pantalla<FrmInfoProveedores>("FrmInfoProveedores");
    pantalla<FrmReservas>("FrmReservas");
    pantalla<FrmRCxP>("FrmRCxP");
    pantalla<frmCCxPg>("frmCCxPg");
    pantalla<DialogAdInvt>("DialogAdInvt");
    pantalla<FrmIInv>("FrmIInv");
    pantalla<FrmMInventarios>("FrmMInventarios");
    pantalla<DialogProduccion>("DialogProduccion");
    pantalla<DialogInconsistenciasInventario>("DialogInconsistenciasInventario");
    pantalla<FrmVerInvt>("FrmVerInvt");
    pantalla<DialogKardex>("DialogKardex");
    pantalla<DialogDtllMovInsumo>("DialogDtllMovInsumo");
    pantalla<dlgCostoEstimado>("dlgCostoEstimado");
    pantalla<DialogCostosyUtilidades>("DialogCostosyUtilidades");
    pantalla<DialogCyG>("DialogCyG");
    pantalla<frmEntregaEfectivo>("frmEntregaEfectivo");
    pantalla<DialogEgresos>("DialogEgresos");
    pantalla<FrmCCyGG>("FrmCCyGG");
    pantalla<DialogConfiguracion>("DialogConfiguracion");
    pantalla<DialogConfigMesas>("DialogConfigMesas");
    pantalla<FrmPedido>("FrmPedido");
    pantalla<FrmEVentas>("FrmEVentas");
    pantalla<FrmNumero>("FrmNumero");
    pantalla<DialogUnidadesVendidas>("DialogUnidadesVendidas");
    pantalla<dlgRendimientoEstilista>("dlgRendimientoEstilista");
    pantalla<DialogRendimientoMeseros>("DialogRendimientoMeseros");
    pantalla<DialogCortesias>("DialogCortesias");
    pantalla<frmTiemposServicio>("frmTiemposServicio");
    pantalla<frmExportacionVentas>("frmExportacionVentas");
    pantalla<dlgDevoluciones>("dlgDevoluciones");
    pantalla<FrmRVentas>("FrmRVentas");
    pantalla<DialogHistoricoFacturas>("DialogHistoricoFacturas");
    pantalla<frmCreditos>("frmCreditos");
    pantalla<DialogCxPProveedores>("DialogCxPProveedores");
    pantalla<dlgHistoricoCxPg>("dlgHistoricoCxPg");
    pantalla<frmComprasProveedor>("frmComprasProveedor");
    pantalla<frmRPrePago>("frmRPrePago");
    pantalla<dlgCuentaPersonal>("dlgCuentaPersonal");
    pantalla<DialogRemision>("DialogRemision");
    pantalla<frmHistoricoRemisiones>("frmHistoricoRemisiones");
    pantalla<frmCRemision>("frmCRemision");
    DialogosTerceros::vincular();
    pantalla<FrmCaja>("FrmCaja");
    pantalla<DialogVentas>("DialogVentas");
    pantalla<frmMCaja>("frmMCaja");
    pantalla<Frmmesas>("Frmmesas");
    pantalla<FrmEntregaDCaja>("FrmEntregaDCaja");
    pantalla<FrmCFacturas>("FrmCFacturas");
    pantalla<dlgRedTablet>("dlgRedTablet");
}
