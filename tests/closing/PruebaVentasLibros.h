#pragma once

#include "PruebaLibros.h"

#include "catalogue/CatalogoVenta.h"
#include "catalogue/DAO_Productos.h"
#include "catalogue/EditorProducto.h"
#include "foundation/base/Dinero.h"
#include "ordering/ComandosCuenta.h"
#include "ordering/ControlPago.h"
#include "ordering/DialogosPedidoFalsos.h"
#include "ordering/EntradaProductos.h"
#include "ordering/PedidoModelo.h"
#include "parties/panel/PrePagoModelo.h"
#include "support/DialogosPagoFijos.h"
#include "support/FabricaImpresorasFalsa.h"
#include "support/ListaImpresorasFalsa.h"
#include "support/ProductoDeVenta.h"
#include "support/TextoImpreso.h"

#include <QRegularExpression>

#include <memory>
#include <optional>
#include <utility>

// The payment dialogs of the register: the prepaid account the cashier types is accepted through the
// prepaid dialog's own rules, its balance read when it is accepted.
class DialogosPrePago : public DialogosPagoFijos
{
public:
    qint64 prePago(double valorVenta, QString& fecha, QString& cuenta) override
    {
        ClienteSateliteModelo dialogo;
        dialogo.iniciar(valorVenta);
        dialogo.elegirTipo(PrePago::codigoTipo(0));
        if (!dialogo.aceptar(numeroCuenta, QString()))
            return 0;
        fecha = dialogo.fechaPago();
        cuenta = dialogo.cuentaPrePago();
        return dialogo.idCliente();
    }
    qint64 clienteCredito(QString&) override { return cliente; }

    QString numeroCuenta;
    qint64 cliente = 0;
};

// Closed days of sales taken on the order screen's models and settled on the payment panel's, the
// printed invoices kept: products by their tax, tables ordered and paid by medium.
class PruebaVentasLibros : public PruebaLibros
{
protected:
    void SetUp() override
    {
        PruebaLibros::SetUp();
        // Prices whose taxes are whole pesos, so that the figures read plainly: 10.800 is 10.000 and
        // 800 of Impoconsumo 8, 11.900 is 10.000 and 1.900 of IVA 19.
        sopa = producto("SOPA", "10800", "PLATOS", "COCINA", 8, "Impoconsumo 8");
        bandeja = producto("BANDEJA", "21600", "PLATOS", "COCINA", 8, "Impoconsumo 8");
        cerveza = producto("CERVEZA", "11900", "BEBIDAS", "BAR", 19, "IVA 19");
        DAO_Productos().CargarListaProductosVenta();
    }
    void TearDown() override
    {
        ListaProductosVenta.clear();
        PruebaLibros::TearDown();
    }

    QString producto(const QString& nombre, const QString& precio, const QString& categoria, const QString& area,
                     double tasa, const QString& impuesto)
    {
        int indice = -1;
        const QList<double> tasas = EditorProducto::tasasImpuestos();
        for (int i = 0; i < tasas.size() && indice < 0; ++i)
            if (Dinero::iguales(tasas[i], tasa) &&
                DAO_XX0100().getVariable(QStringLiteral("Impuesto%1").arg(i + 1)) == impuesto)
                indice = i;
        EXPECT_GE(indice, 0) << impuesto.toStdString();
        return productoDeVenta(nombre, precio, categoria, area, indice);
    }

    // The order screen's models for one account.
    struct Pantalla {
        PedidoModelo pedido;
        DialogosPedidoFalsos dialogos;
        EntradaProductos entrada{pedido};
        ComandosCuenta comandos{pedido, dialogos};
    };
    static std::unique_ptr<Pantalla> abrir(const QString& mesa)
    {
        auto p = std::make_unique<Pantalla>();
        p->pedido.setMesa(mesa);
        p->pedido.CargarCuentaMesa();
        return p;
    }
    void agregar(Pantalla& p, const QStringList& codigos)
    {
        for (const QString& codigo : codigos)
            for (const RegistroProducto& r : ListaProductosVenta)
                if (r.CodigoAB == codigo) {
                    ASSERT_TRUE(p.entrada.AgregarProducto(r)) << mensajes.textos().join("|").toStdString();
                }
    }
    // A table's order taken and saved, then opened again to be paid.
    std::unique_ptr<Pantalla> mesa(const QString& numero, const QStringList& codigos)
    {
        auto p = abrir(numero);
        agregar(*p, codigos);
        EXPECT_TRUE(p->comandos.GrabarPedido()) << mensajes.textos().join("|").toStdString();
        return abrir(numero);
    }

    int medio(const QString& nombre) const
    {
        for (int i = 0; i < MediosPago.size(); ++i)
            if (MediosPago[i].Descripcion == nombre)
                return i;
        ADD_FAILURE() << "no hay medio " << nombre.toStdString();
        return 0;
    }
    // Settles what the screen holds with the tip given (below 0 the suggested one): each payment
    // (medium, amount typed; none for a medium that pays the rest by itself). The invoice number.
    qint64 cobrar(Pantalla& p, const QList<std::pair<QString, std::optional<double>>>& pagos, double propina)
    {
        p.pedido.CalculoTotalesCuenta(propina);
        const std::optional<CuentaPorCobrar> cuenta = p.comandos.cuentaPorCobrar();
        if (!cuenta)
            return 0;
        ControlPago panel(dialogosPago);
        panel.cargaCuenta(*cuenta);
        mensajes.respuestas = {true};
        for (const auto& [nombre, monto] : pagos) {
            panel.elegirMedio(medio(nombre));
            if (monto)
                panel.agregarMonto(*monto);
        }
        const qint64 factura = panel.numeroFactura();
        EXPECT_GT(factura, 0) << mensajes.textos().join("|").toStdString();
        return factura;
    }

    // The taxes the invoice printed when it was last settled, all rates.
    qint64 impuestoImpreso(qint64 factura)
    {
        const QRegularExpression numero(QString("Factura No\\s*%1\\s*$").arg(factura));
        static const QRegularExpression tasa("^(IVA 19|Impoconsumo 8)\\s.*\\s([\\d.]+)$",
                                             QRegularExpression::CaseInsensitiveOption);
        const auto impresos = fabrica.impresos();
        for (auto d = impresos.crbegin(); d != impresos.crend(); ++d) {
            const QStringList filas = textoImpreso(*d->impresora);
            if (filas.filter(numero).isEmpty())
                continue;
            qint64 total = 0;
            for (const QString& f : filas)
                if (const auto m = tasa.match(f.trimmed()); m.hasMatch())
                    total += m.captured(2).remove('.').toLongLong();
            return total;
        }
        ADD_FAILURE() << "la factura " << factura << " no se imprimió";
        return 0;
    }

    ListaImpresorasFalsa lista{{"Caja"}};
    FabricaImpresorasFalsa fabrica;
    DialogosPrePago dialogosPago;
    QString sopa, bandeja, cerveza;
};
