#pragma once

#include "catalogue/CatalogoVenta.h"
#include "ordering/ComandosCuenta.h"
#include "ordering/ControlPago.h"
#include "ordering/DialogosPedidoFalsos.h"
#include "ordering/EntradaProductos.h"
#include "ordering/PedidoModelo.h"
#include "settings/VariablesGlobales.h"
#include "support/DialogosPagoFijos.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <optional>

// A table's account taken and settled as the order and payment screens do it, through the models
// they show: products added from the catalogue on sale (ListaProductosVenta, loaded), the order
// saved, then the whole account paid on the payment panel. The messages they raise go to whatever
// the test bound ModuleMsg to, which answers their questions.
namespace CuentaDeVenta
{

// The order screen's models for one account, loaded as the screen loads the table.
struct Pantalla {
    PedidoModelo pedido;
    DialogosPedidoFalsos dialogos;
    EntradaProductos entrada{pedido};
    ComandosCuenta comandos{pedido, dialogos};

    explicit Pantalla(const QString& mesa)
    {
        pedido.setMesa(mesa);
        pedido.CargarCuentaMesa();
    }
};

inline RegistroProducto deVenta(const QString& codigo)
{
    for (const RegistroProducto& p : ListaProductosVenta)
        if (p.CodigoAB == codigo)
            return p;
    ADD_FAILURE() << "no se vende " << codigo.toStdString();
    return {};
}

// The position of the payment medium of that name on the payment panel.
inline int posicionMedio(const QString& nombre)
{
    for (int i = 0; i < MediosPago.size(); ++i)
        if (MediosPago[i].Descripcion == nombre)
            return i;
    ADD_FAILURE() << "no hay medio " << nombre.toStdString();
    return 0;
}

// Each product of `codigos` added once to the table's account, and the order saved.
inline bool pedir(const QString& mesa, const QStringList& codigos)
{
    Pantalla p(mesa);
    for (const QString& codigo : codigos)
        if (!p.entrada.AgregarProducto(deVenta(codigo)))
            return false;
    return p.comandos.GrabarPedido();
}

// The table's account opened again and paid whole in the medium of that name; the invoice number,
// 0 when nothing was settled.
inline qint64 cobrar(const QString& mesa, const QString& medio)
{
    Pantalla p(mesa);
    p.pedido.CalculoTotalesCuenta();
    const std::optional<CuentaPorCobrar> cuenta = p.comandos.cuentaPorCobrar();
    if (!cuenta)
        return 0;
    DialogosPagoFijos dialogosPago;
    ControlPago panel(dialogosPago);
    panel.cargaCuenta(*cuenta);
    panel.elegirMedio(posicionMedio(medio));
    panel.agregarMonto(panel.modelo().totalCobrar());
    return panel.numeroFactura();
}

} // namespace CuentaDeVenta
