/*
 * Registers one builder for each menu screen under the screen's class name, and binds the party
 * dialogs that some of those screens open. No screen is created here: a builder runs when the
 * option table is asked for that name. The names are plain text that the compiler does not check
 * against the class, so a row must be changed in both places when a screen is renamed.
 */
#include "app/PantallasMenu.h"

#include "app/DialogosTerceros.h"

#include "screens/cash/FrmCaja.h"
#include "screens/cash_counts/DialogVentas.h"
#include "screens/cash_counts/FrmEntregaDCaja.h"
#include "screens/cash_counts/FrmRVentas.h"
#include "screens/cash_counts/frmMCaja.h"
#include "screens/catalogue/DialogAcompanamientos.h"
#include "screens/catalogue/PantallaCatalogo.h"
#include "screens/catalogue/dlgProducto.h"
#include "screens/catalogue/frmBloquearAdicionales.h"
#include "screens/catalogue/frmBloquearProductos.h"
#include "screens/catalogue/frmListaPrecios.h"
#include "screens/catalogue/frmRz.h"
#include "screens/closing/DialogHistoricoFacturas.h"
#include "screens/inventory/DialogAdInvt.h"
#include "screens/inventory/DialogCostosyUtilidades.h"
#include "screens/inventory/DialogDtllMovInsumo.h"
#include "screens/inventory/DialogInconsistenciasInventario.h"
#include "screens/inventory/DialogKardex.h"
#include "screens/inventory/DialogProduccion.h"
#include "screens/inventory/FrmIInv.h"
#include "screens/inventory/FrmMInventarios.h"
#include "screens/inventory/FrmVerInvt.h"
#include "screens/inventory/dlgCostoEstimado.h"
#include "screens/inventory/documentos/DialogRemision.h"
#include "screens/inventory/documentos/frmCRemision.h"
#include "screens/inventory/documentos/frmHistoricoRemisiones.h"
#include "screens/invoices/FrmCFacturas.h"
#include "screens/ordering/DialogConfigMesas.h"
#include "screens/ordering/FrmPedido.h"
#include "screens/ordering/Frmmesas.h"
#include "screens/ordering/dlgRedTablet.h"
#include "screens/orders/FrmCorr.h"
#include "screens/orders/FrmCorrecciones.h"
#include "screens/parties/DialogCxPProveedores.h"
#include "screens/parties/FrmInfoClientes.h"
#include "screens/parties/FrmInfoProveedores.h"
#include "screens/parties/FrmRCxP.h"
#include "screens/parties/FrmReservas.h"
#include "screens/parties/dlgCuentaPersonal.h"
#include "screens/parties/dlgHistoricoCxPg.h"
#include "screens/parties/frmCCxPg.h"
#include "screens/parties/frmComprasProveedor.h"
#include "screens/parties/frmCreditos.h"
#include "screens/parties/frmRPrePago.h"
#include "screens/purchases/DialogCyG.h"
#include "screens/purchases/DialogEgresos.h"
#include "screens/purchases/FrmCCyGG.h"
#include "screens/purchases/frmEntregaEfectivo.h"
#include "screens/settings/DialogConfiguracion.h"
#include "screens/statistics/DialogCortesias.h"
#include "screens/statistics/DialogUnidadesVendidas.h"
#include "screens/statistics/FrmEVentas.h"
#include "screens/statistics/FrmNumero.h"
#include "screens/statistics/dlgDevoluciones.h"
#include "screens/statistics/frmExportacionVentas.h"
#include "screens/statistics/frmTiemposServicio.h"
#include "screens/users/DialogRendimientoMeseros.h"
#include "screens/users/TablaOpciones.h"
#include "screens/users/dlgRendimientoEstilista.h"

namespace
{

// Makes one table entry from a screen class and its name. `Pantalla` must be a complete type with
// a constructor that can be called without arguments, so its header has to be included above, and
// a screen that needs values to be built cannot be registered this way.
template <typename Pantalla> void pantalla(const char* nombre)
{
    // The lambda captures nothing and makes a new screen at each call, so two openings never share
    // a widget through this entry. The cast gives every builder the same QWidget* result and stops
    // the build if the class is not a widget. No pointer is kept here and no parent is set, so the
    // widget's lifetime is up to whoever calls the builder.
    TablaOpciones::reemplazar(QString::fromLatin1(nombre), [] { return static_cast<QWidget*>(new Pantalla); });
}

} // namespace

void PantallasMenu::registrar()
{
    // In each row the text repeats the class name letter for letter, including the mixed "Frm",
    // "frm", "Dialog" and "dlg" beginnings. No name appears twice, so no row takes the place of
    // another. For example, the FrmCaja row stores a function that does `new FrmCaja` under
    // "FrmCaja".
    pantalla<frmBloquearProductos>("frmBloquearProductos");
    pantalla<dlgProductos>("dlgProductos");
    // Differs from the row above by one letter, and the two are separate classes; swapping the
    // texts would still compile and would open the wrong screen.
    pantalla<dlgProducto>("dlgProducto");
    pantalla<frmInsumos>("frmInsumos");
    pantalla<frmListaPrecios>("frmListaPrecios");
    pantalla<frmRz>("frmRz");
    pantalla<DialogAcompanamientos>("DialogAcompanamientos");
    pantalla<frmBloquearAdicionales>("frmBloquearAdicionales");
    // Another close pair: FrmCorr and FrmCorrecciones are two classes, each with its own header.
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
    // Not a table row: it binds the party pickers used from the goods documents and the invoice
    // history. Being part of registrar(), it also takes effect for a caller that runs only this
    // function. Its place among the rows is free, since it opens nothing, but it has to run before
    // a user reaches one of those pickers.
    DialogosTerceros::vincular();
    pantalla<FrmCaja>("FrmCaja");
    pantalla<DialogVentas>("DialogVentas");
    pantalla<frmMCaja>("frmMCaja");
    // Written with a small "m" after "Frm", as in the class name.
    pantalla<Frmmesas>("Frmmesas");
    pantalla<FrmEntregaDCaja>("FrmEntregaDCaja");
    pantalla<FrmCFacturas>("FrmCFacturas");
    pantalla<dlgRedTablet>("dlgRedTablet");
}
