// The cash reconciliation of the open day: the money received by kind and medium, the money out,
// the bases and taxes under the common regime, and the opening and current cash balances.
#include "orders/DAO_Comandas.h"
#include "printing/imprimir.h"
#include "purchases/DAO_ComanCyG.h"
#include "reports/FormatosReporte.h"
#include "reports/MarcoReporte.h"
#include "settings/VariablesGlobales.h"

#include <cmath>

namespace
{
void total(MarcoReporte& marco, const QString& grupo, double monto)
{
    marco.regla();
    marco.monto(QStringLiteral("TOTAL ") + grupo.toUpper(), FormatoReporte::M2(monto));
    marco.linea();
}
} // namespace

void imprimir::CuadreCaja()
{
    MarcoReporte marco(*this, QStringLiteral("CuadreCaja"));
    if (!marco.impresoraDisponible())
        return;
    marco.ejecutar([&] {
        DAO_Comandas comandas;
        DAO_ComanCyG cyg;
        const QList<LineaComanda> recibido = comandas.getSalidasCaja();
        const TotalesEspecie descuentos = cyg.getDescuentosEspecie();
        const TotalesEspecie compras = cyg.getComprasGastosEspecie();
        const TotalesEspecie proveedores = cyg.getPagoProveedoresEspecie(QString());
        // The cash lines are the register's cash position, so that they add up to the current balance:
        // a one-off expense without an invoice number leaves the drawer like any other.
        const PosicionEfectivo caja = comandas.posicionEfectivo();
        // Exactly "Comun": the regime is compared as written.
        const bool comun = Regimen == QStringLiteral("Comun");
        const QList<ImpuestoCuenta> impuestos =
            comun ? comandas.getImpuestosVentas() : QList<ImpuestoCuenta>();

        marco.abrir();
        const auto cifra = [&marco](const QString& etiqueta, double monto) {
            marco.monto(etiqueta, FormatoReporte::M2(monto));
        };

        // The reader always gives at least one record (an empty one when nothing was received).
        QString grupo = recibido.value(0).NombreProducto;
        double suma = 0;
        marco.encabezadoGrupo(grupo.toUpper());
        for (const LineaComanda& r : recibido) {
            if (r.NombreProducto != grupo) {
                total(marco, grupo, suma);
                suma = 0;
                grupo = r.NombreProducto;
                marco.encabezadoGrupo(grupo.toUpper());
            }
            cifra(r.NombreProducto + QLatin1Char(' ') + r.Detalle, std::fabs(r.Valor));
            suma += r.Valor;
        }
        total(marco, grupo, suma);

        cifra(QStringLiteral("Traslados"), caja.traslados);
        cifra(QStringLiteral("Compras Gastos Efectivo"), caja.compras);
        cifra(QStringLiteral("Compras Gastos Tarjeta"), compras.Tarjeta);
        cifra(QStringLiteral("Compras Gastos Credito"), compras.Credito);
        cifra(QStringLiteral("Descuentos Efectivo"), descuentos.Efectivo);
        cifra(QStringLiteral("Descuentos Tarjeta"), descuentos.Tarjeta);
        cifra(QStringLiteral("Proveedores Efectivo"), caja.proveedores);
        cifra(QStringLiteral("Proveedores Tarjeta"), proveedores.Tarjeta);
        marco.linea();

        for (const ImpuestoCuenta& impuesto : impuestos) {
            cifra(QStringLiteral("Base ") + impuesto.Impuesto, impuesto.Base);
            cifra(impuesto.Impuesto, impuesto.Valor);
        }

        marco.linea();
        marco.reglaCorta();
        cifra(QStringLiteral("SALDO INICIAL"), caja.saldoInicial);
        cifra(QStringLiteral("SALDO ACTUAL"), caja.saldo());
        marco.cerrar();
    });
}
