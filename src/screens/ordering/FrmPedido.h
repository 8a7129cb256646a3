#pragma once

#include "ordering/ComandosCuenta.h"
#include "ordering/EntradaProductos.h"
#include "ordering/PedidoModelo.h"

#include <QPointer>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <memory>

class CltAviso;
class DialogosPedido;
class FlexGrid;
class GridPedido;
class GridTotales;
class MapaMesas;
class MatrizBotones;
class OpcionesAcompanamiento;
class PanelCodigos;
class PanelProductos;
class PanelTercero;
class QGroupBox;
class QPlainTextEdit;
class QPushButton;
class QLabel;
class QStackedWidget;
class QTabWidget;
class ctlPosPago;
class frmPendientesComanda;

// "Registro de Ventas": the touch sales screen. The account column at the left shows the order
// being taken (PedidoModelo), the work area in the middle shows one view at a time (the table map,
// the product matrices, code entry or the payment panel) and the command column at the right runs
// the commands the user's rights allow. The screen only places those views and routes the touches.
class FrmPedido : public QWidget
{
    Q_OBJECT
public:
    // Without dialogs of its own the screen uses the program's (DialogosPedidoPantalla::crear).
    explicit FrmPedido(QWidget* padre = nullptr, DialogosPedido* dialogos = nullptr);
    ~FrmPedido() override;

    PedidoModelo& pedido() { return m_pedido; }
    int ModoPedido() const { return m_pedido.modo(); }
    QString MesaActual() const { return m_pedido.mesa(); }
    QString etiquetaMesa() const;
    int IndiceMesaActual() const { return m_indiceMesa; }
    // Width of the account column in twips.
    int AnchoCuenta() const { return m_anchoCuenta; }
    // The captions of the command column, top to bottom.
    QStringList captionsMenu() const;
    QWidget* vistaActual() const;
    // The line under the account's title telling what became of the last saved order's kitchen
    // tickets when one did not come out on its area's printer; empty when all did.
    QString avisoComanda() const;

    MapaMesas* mapa() const { return m_mapa; }
    FlexGrid* msgMostrador() const { return m_mostrador; }
    FlexGrid* msgListaDomicilios() const { return m_domicilios; }
    MatrizBotones* OptionMenuSuperior() const { return m_menu; }
    MatrizBotones* mtzFacturasReversadas() const { return m_cuentasMostrador; }
    CltAviso* aviso() const { return m_aviso; }
    GridPedido* gridPedido() const { return m_grid; }
    ctlPosPago* pago() const { return m_pago; }
    // The kitchen pending monitor while it is open.
    frmPendientesComanda* pendientes() const;
    PanelTercero* pctDatosCliente() const { return m_datosCliente; }
    PanelTercero* pctDatosRecomendado() const { return m_datosRecomendado; }
    QPushButton* BtnSalidaDomicilio() const { return m_salidaDomicilio; }
    // "Datos Domicilio" on the deliveries tab: the customer of the delivery account loaded.
    QGroupBox* FrameDatosDomicilio() const { return m_datosDomicilio; }
    // The name, address and telephone shown there.
    QStringList datosDomicilio() const;
    QPlainTextEdit* TextDetalleDomicilio() const { return m_detalleDomicilio; }

    void topMenu(int modo);
    void OpcionTopMenu(const QString& caption);
    // Clears the account (customer, referrer, side dishes, discount and totals) and shows the start
    // view of the operating mode.
    void Reinicio();
    void CargarMostrador();
    void MostrarMapaMesas(int zona);
    void SeleccionarZona(int zona);
    void MostrarModoMostrador();
    void CargarListaDomicilios();
    // Loads the account MesaActual as stored now.
    void CargarCuentaMesa();
    // Hands the account to the payment panel and shows it.
    void MostrarPago();

    // Touches of the account choosers.
    void pulsarZona(int indice);
    void pulsarMesa(int indice);
    void trasladarMesaA(int indice); // right click on a table
    // Moves the loaded account onto `destino`; false, told, when refused or when the store failed.
    bool trasladarMesa(const QString& destino);
    void pulsarMostrador(int fila);
    void pulsarDomicilio(int fila);
    void pulsarCuentaMostrador(int indice);

protected:
    void showEvent(QShowEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    bool eventFilter(QObject* objeto, QEvent* e) override;

private:
    // How many columns the command column needs for `comandos` commands a finger's height each.
    int columnasMenu(int comandos) const;
    // Before another account replaces the one on screen: lines taken but not saved are either saved
    // ("¿Desea grabar los cambios?" answered Aceptar) or dropped by the user's own choice (Cerrar).
    // False when the user called the change off (Cancelar) or the save failed: the account stays.
    bool resolverLineasNuevas();
    // Runs a save of the account and shows in its line what became of the kitchen tickets.
    bool grabar(const std::function<bool()>& guardar);
    // Hides the kitchen notice when the account on view is not the table it was told for.
    void olvidarAvisoDeOtraMesa();
    // Hides the kitchen notice for good: the account it told of is gone.
    void olvidarAviso();
    void construir();
    QWidget* construirCuenta();
    QWidget* construirMapa();
    QWidget* construirCodigos();
    void DistribuirPantalla();
    // Shows the view the screen starts on, as its settings choose; true when it is the table map.
    bool mostrarModoDeInicio();
    void mostrarVista(QWidget* vista);
    void pintarMesas();
    void CargarGridMostrador();
    void abrirModal(const QString& pantalla, const QString& caption);
    QString nombreMesaVariable();
    void noDisponible(const QString& caption);
    void pagar();
    void MostrarPendientes();
    void recargarCuenta();
    void marcarSalidaDomicilio();
    void asignarCliente();
    QWidget* construirDatosDomicilio(QWidget* padre);
    void mostrarDatosDomicilio();
    QString pedirNota(const QString& producto, const QString& categoria);

    PedidoModelo m_pedido;
    EntradaProductos m_entrada;
    std::unique_ptr<DialogosPedido> m_propios;
    ComandosCuenta m_comandos;
    int m_anchoCuenta = 5000;
    int m_modoMenu = -1; // the mode the command column shows, once shown
    int m_indiceMesa = 0;
    bool m_activada = false;

    QWidget* m_cuenta = nullptr;
    QLabel* m_lblMesa = nullptr;
    QLabel* m_avisoComanda = nullptr;
    QString m_mesaAviso; // the table whose save the kitchen notice tells of
    GridPedido* m_grid = nullptr;
    GridTotales* m_totales = nullptr;
    OpcionesAcompanamiento* m_opciones = nullptr;
    PanelTercero* m_datosCliente = nullptr;
    PanelTercero* m_datosRecomendado = nullptr;
    QPushButton* m_salidaDomicilio = nullptr;
    QGroupBox* m_datosDomicilio = nullptr;
    QList<QLabel*> m_lineasDomicilio;
    QPlainTextEdit* m_detalleDomicilio = nullptr;
    QStackedWidget* m_trabajo = nullptr;
    QTabWidget* m_tabMapa = nullptr;
    MapaMesas* m_mapa = nullptr;
    QLabel* m_txtoo = nullptr;
    FlexGrid* m_mostrador = nullptr;
    FlexGrid* m_domicilios = nullptr;
    PanelProductos* m_productos = nullptr;
    QWidget* m_codigos = nullptr;
    PanelCodigos* m_panelCodigos = nullptr;
    MatrizBotones* m_cuentasMostrador = nullptr;
    ctlPosPago* m_pago = nullptr;
    MatrizBotones* m_menu = nullptr;
    CltAviso* m_aviso = nullptr;
    QPointer<frmPendientesComanda> m_pendientes;
};
