#pragma once

#include "ordering/CuentaPorCobrar.h"

#include <QString>

#include <functional>
#include <optional>

class DialogosPedido;
class PedidoModelo;

// The sales screen's commands on the account being taken, without widgets: saving it as the
// table's order or as a remission, the bill, the discount, the customer, referrer and delivery
// customer, a delivery's dispatch and the account handed to the payment panel. Dialogs are asked
// through DialogosPedido, messages go through ModuleMsg; the host hears when to reset its screen
// and when the account must be read again.
class ComandosCuenta
{
public:
    ComandosCuenta(PedidoModelo& pedido, DialogosPedido& dialogos) : m_pedido(pedido), m_dialogos(dialogos) {}

    // The account was saved: the host resets its screen.
    std::function<void()> alReiniciar;
    // The store refused the account as the screen holds it: the host reads it again.
    std::function<void()> alRecargar;

    // "Grabar": the account as the table's order (a new delivery takes its number and payment
    // method). True when it was saved.
    bool GrabarPedido();
    // "Remision": the account as a remission. True when it was saved.
    bool GrabarRemision();
    // "Imprimir Cuenta": the bill of the saved account, at a price level when one is chosen.
    void ImprimirPreCuenta();
    // "Descuento". True when the account's discount was set (or cleared) from the dialog.
    bool AplicarDescuento();
    void AsignarCliente();
    void AsignarRecomendador();
    // "Domicilios": a new delivery account for the customer chosen. True when one was opened.
    bool NuevoDomicilio();
    // The delivery of that number (the account less 2000) went out.
    static void DespacharDomicilio(int numero);
    // The price level chosen for the payment (0 the base price).
    int elegirListaPrecio();
    // The account as the payment panel takes it; nothing when a line does not convert.
    std::optional<CuentaPorCobrar> cuentaPorCobrar() const;
    // Sends the control character that opens the cash drawer through the invoice printer.
    static void EnviarControlImpresora();

private:
    bool guardar(const std::function<void(QList<clsComandas>&)>& escribir, qint64 empleado);
    void imprimirEnNivel(int lista, bool conPropina, const QString& medio);

    PedidoModelo& m_pedido;
    DialogosPedido& m_dialogos;
};
