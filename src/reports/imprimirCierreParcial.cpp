// The partial close of a shift handover: what was sold and bought, and the cash the drawer should
// hold set against the cash counted.
#include "foundation/base/Dinero.h"
#include "orders/DAO_Comandas.h"
#include "printing/ObjetoImpresora.h"
#include "printing/imprimir.h"
#include "purchases/DAO_ComanCyG.h"
#include "reports/FormatosReporte.h"
#include "reports/MarcoReporte.h"

namespace
{
constexpr int kLargoNombre = 15;
constexpr int kColumnaValor = 32;

struct CifrasCierre {
    QList<LineaComanda> vendidos;
    QList<LineaCyG> compras;
    double saldoInicial = 0;
    double ventasEfectivo = 0;
    double ventasTarjeta = 0;
    TotalPropinas propinas;
    double porFacturar = 0;
    double comprasEfectivo = 0;
    double comprasOtras = 0;
    double traslados = 0;
    TotalesEspecie proveedores;
    // Delivery fees received in cash (the whole day only): part of the balance, so printed with it.
    double domicilios = 0;
    // The cash the drawer should hold.
    double saldoActual = 0;
};

// Read in this order; the products sold and the supplier payments always cover the whole day.
CifrasCierre leerCifras(const QString& hora)
{
    DAO_Comandas comandas;
    DAO_ComanCyG cyg;
    CifrasCierre c;
    c.vendidos = comandas.getVentasProductos(hora);
    c.compras = cyg.getComprasGastos(hora);
    c.saldoInicial = comandas.saldoInicial();
    c.ventasEfectivo = comandas.totalEfectivo(hora);
    c.ventasTarjeta = comandas.totalTarjeta(hora);
    c.propinas = comandas.totalPropinas(hora);
    c.porFacturar = comandas.VentasPorFacturar();
    c.comprasEfectivo = cyg.totalEfectivo(hora);
    c.comprasOtras = cyg.totalCyG(hora) - c.comprasEfectivo;
    c.traslados = cyg.totalTraslados(hora);
    c.proveedores = cyg.getPagoProveedoresEspecie(QString());
    if (hora.trimmed().isEmpty()) {
        // The whole day: the register's own cash position, whose cash sales are everything received
        // in cash for sales, split payments' cash parts included.
        const PosicionEfectivo posicion = comandas.posicionEfectivo();
        c.saldoActual = posicion.saldo();
        c.ventasEfectivo = posicion.ventas;
        c.domicilios = posicion.domicilios;
    } else {
        // The money since that time.
        c.saldoActual = c.ventasEfectivo + c.saldoInicial - c.comprasEfectivo + c.traslados +
                        c.proveedores.Efectivo + c.propinas.Efectivo;
    }
    return c;
}

// Quantity as a number, the name cut to 15, the value from column 32 (nothing for a value of 0); a
// value too long to end within the roll from there ends on column 39 instead.
void lineaDetalle(MarcoReporte& marco, double cantidad, const QString& nombre, double valor)
{
    ObjetoImpresora& objeto = marco.impresora();
    objeto.numero(cantidad);
    objeto.texto(QStringLiteral(" ") + nombre.left(kLargoNombre));
    const QString monto = FormatoReporte::M4(valor);
    if (kColumnaValor + monto.size() - 1 > MarcoReporte::kAncho) {
        marco.alDerecha(monto);
    } else {
        objeto.tab(kColumnaValor);
        objeto.texto(monto);
    }
    objeto.finLinea();
}
} // namespace

void imprimir::CierreParcial(const QString& hora, double saldoRegistrado)
{
    MarcoReporte marco(*this, QStringLiteral("CierreParcial"));
    if (!marco.impresoraDisponible())
        return;
    marco.ejecutar([&] {
        const CifrasCierre c = leerCifras(hora);
        marco.abrir();

        double ventas = 0;
        for (qsizetype i = 1; i < c.vendidos.size(); ++i) {
            lineaDetalle(marco, c.vendidos[i].Cantidad, c.vendidos[i].NombreProducto, c.vendidos[i].Valor);
            ventas += c.vendidos[i].Valor;
        }
        marco.linea();
        marco.monto(QStringLiteral("TOTAL VENTAS "), FormatoReporte::M1(ventas));
        marco.regla();
        marco.linea();

        double compras = 0;
        for (qsizetype i = 1; i < c.compras.size(); ++i) {
            lineaDetalle(marco, c.compras[i].Cantidad, c.compras[i].NombreProducto, c.compras[i].Valor);
            compras += c.compras[i].Valor;
        }
        marco.linea();
        marco.monto(QStringLiteral("TOTAL COMPRAS "), FormatoReporte::M1(compras));
        marco.regla();
        marco.linea();

        const auto cifra = [&marco](const QString& etiqueta, double monto) {
            marco.monto(etiqueta, FormatoReporte::M1(monto));
        };
        cifra(QStringLiteral("Saldo Incial"), c.saldoInicial);
        marco.linea();
        cifra(QStringLiteral("Ventas Efectivo"), c.ventasEfectivo);
        cifra(QStringLiteral("Ventas Tarjeta"), c.ventasTarjeta);
        cifra(QStringLiteral("Ventas por Facturar"), c.porFacturar);
        cifra(QStringLiteral("Propina Efectivo"), c.propinas.Efectivo);
        cifra(QStringLiteral("Propina Tarjeta"), c.propinas.Tarjeta);
        // Without it the lines would not add up to the current balance on a day with deliveries.
        if (!Dinero::iguales(c.domicilios, 0))
            cifra(QStringLiteral("Domicilios Efectivo"), c.domicilios);
        marco.linea();
        cifra(QStringLiteral("Total Compras Efectivo"), c.comprasEfectivo);
        cifra(QStringLiteral("Total Compras Tarjeta"), c.comprasOtras);
        marco.linea();
        cifra(QStringLiteral("Total Traslados"), c.traslados);
        marco.linea();
        cifra(QStringLiteral("Pago Proveedores Efectivo"), c.proveedores.Efectivo);
        cifra(QStringLiteral("Pago Proveedores Tarjeta"), c.proveedores.Tarjeta);
        marco.linea();
        const double saldoActual = c.saldoActual;
        cifra(QStringLiteral("Saldo Actual"), saldoActual);
        // Nothing counted: there is nothing to compare with.
        if (saldoRegistrado > 0 && !Dinero::iguales(saldoRegistrado, 0)) {
            cifra(QStringLiteral("Saldo Registrado"), saldoRegistrado);
            cifra(QStringLiteral("Diferencia"), saldoRegistrado - saldoActual);
        }
        marco.linea(QString(45, QLatin1Char('.')) + QLatin1Char(' '));
        marco.linea();
        marco.linea(QString(25, QLatin1Char(' ')) + QStringLiteral("...."));
        marco.cerrar();
    });
}
