/*
 * Feeds the daily voucher one grid row at a time and compares the lines RegistrarLineaKonta leaves
 * in Konta with a table of expected ones. What a row posts depends on its two labels, its account
 * columns, the sign of its value and the party in column 7. It also depends on state set before
 * the call: the purchase and tax totals in estado and the global FacturacionDecimales. Each case
 * therefore sets all three again and empties Konta before its row is added and posted.
 */
#include "PruebaCierre.h"

#include "closing/ComprobanteDiario.h"
#include "parties/DAO_Terceros.h"
#include "settings/VariablesGlobales.h"

#include <optional>

namespace
{

class ComprobanteDiario_ : public PruebaCierre
{
};

TEST_P(ComprobanteDiario_, EachGridRowPostsTheLinesItsColumnsAndLabelsGive)
{
    // One row and what it must post; the last three fields default to the plain situation, so a
    // case names them only when its result depends on them.
    struct Caso {
        QString nombre;
        QStringList celdas; // columns 0, 1, then 4..7 (the value apart)
        // With nullopt the row has no value at all, and nothing is posted even though its account
        // is valid.
        std::optional<double> valor;
        QStringList lineas; // Codigo|Nombre|Debito|Credito|Tercero|Concepto
        // Purchases already posted on their own accounts, taken off the purchases total: 5000 -
        // 7000 = -2000, which turns the line into a credit of 2000.
        qint64 comprasConCuenta = 0;
        bool decimales = false;
        // Tax split out of the sales total: of 107000, 14345 goes to the tax account and the
        // remaining 92655 to sales, so the two credits still add up to the row's value.
        double impuestoVentas = 0;
    };
    const QString f = "   15/03/2024";
    // A supplier payment's row carries its party's number; its line names the party's document.
    DatosTercero andino;
    // The supplier cases need this party registered first: column 7 holds the id Registrar
    // returns, while the expected line shows the document 900777.
    andino.nombre = "ANDINO";
    andino.IdDocumento = "900777";
    const QString idAndino = QString::number(DAO_Terceros().Registrar(andino));
    // An account in column 5 is normally debited and one in column 6 credited, both with the
    // amount made positive; when both are filled, only column 6 posts. The exceptions on column 5
    // are a purchases total that falls below zero and a negative expense, which become credits.
    // Tips, delivery charges and prepaid deposits add a second line of the same amount on the
    // opposite side, so those cases balance by themselves; its party reads null, not empty.
    const QList<Caso> casos = {
        {"no value", {"Ventas", "Sopa", "", "110505001"}, std::nullopt, {}},
        {"no account", {"Descuentos en Ventas Diario", "Descuentos en Ventas"}, 4800, {}},
        {"no nine-character account", {"Ventas", "Sopa", "", "11050500", "1234567890"}, 4800, {}},
        {"both columns: a credit on column 6",
         {"Venta Diaria", "Total Ventas", "", "110505001", "414015001"},
         1000,
         {"414015001|Venta Diaria Total Ventas|0|1000||Venta Diaria Total Ventas" + f}},
        {"a negative debit is posted positive, sales received in cash",
         {"Valor recibido ventas", "Efectivo", "", "110505001"},
         -62100,
         {"110505001|Ventas en  Efectivo|62100|0||Ventas en  Efectivo" + f}},
        {"purchases total below the own-account purchases: the rest is a credit",
         {"Compras y Gastos Diario", "Compras y Gastos", "", "620501001"},
         5000,
         {"620501001|Compras Hoy |0|2000||Compras Hoy Compras y Gastos" + f},
         7000},
        {"the sales total of the common regime owes the invoices' taxes apart",
         {"Venta Diaria", "Total Ventas", "", "", "414015001"},
         107000,
         {"414015001|Venta Diaria Total Ventas|0|92655||Venta Diaria Total Ventas" + f,
          "240820|Impuesto Sobre las Ventas por Pagar|0|14345||Venta Diaria Total Ventas" + f},
         0,
         false,
         14345},
        {"a supplier payment of 5 keeps its label",
         {"Pago Proveedores", "Andino", "", "220101001", "", idAndino},
         5,
         {"220101001|Pago Proveedores Andino|5|0|900777|Pago Proveedores Andino" + f}},
        {"a supplier payment of 15 paid to",
         {"Pago Proveedores", "Andino", "", "220101001", "", idAndino},
         -15,
         {"220101001|Pago A  Andino|15|0|900777|Pago A  Andino" + f}},
        {"a supplier payment of 15 received, on cash",
         {"Pago Proveedores", "Andino", "", "", "110505001", idAndino},
         15,
         {"110505001|Pago De Proveedores Andino|0|15|900777|Pago De Proveedores Andino" + f}},
        {"a supplier payment stored without its party names none",
         {"Pago Proveedores", "LICORES 2000", "", "220101001", "", "0"},
         -15,
         {"220101001|Pago A  LICORES 2000|15|0||Pago A  LICORES 2000" + f}},
        {"tips received in cash and their counter-entry",
         {"Valor recibido propinas", "Efectivo", "", "110505001", "", "0"},
         -2000,
         {"110505001|Propinas en  Efectivo|2000|0|0|Propinas en  Efectivo" + f,
          "237095001|Propinas en  Efectivo|0|2000|null|Propinas en  Efectivo" + f}},
        {"a delivery charge received in cash and its counter-entry",
         {"Valor recibido domicilio", "Efectivo", "", "110505001"},
         -3000,
         {"110505001|Valor recibido domicilio Efectivo|3000|0||Valor recibido domicilio Efectivo" + f,
          "237095001|Valor recibido domicilio Efectivo|0|3000|null|Valor recibido domicilio Efectivo" + f}},
        {"a negative expense on its own account is a credit",
         {"Compras y Gastos", "RETENCION", "", "236540001"},
         -750,
         {"236540001| RETENCION|0|750|| RETENCION" + f}},
        {"a withholding at source is credited on the account its row stored",
         {"Compras y Gastos", "RETENCION FUENTE", "", "236540001"},
         -15480,
         {"236540001| RETENCION FUENTE|0|15480|| RETENCION FUENTE" + f}},
        {"an ICA withholding stored on the source account is credited on its own",
         {"Compras y Gastos", "RETENCION ICA", "", "236540003"},
         -4272,
         {"236801001| RETENCION ICA|0|4272|| RETENCION ICA" + f}},
        {"a prepaid deposit in cash is owed to the customer",
         {"Abono Pre-Pago", "Efectivo", "", "110505001"},
         40000,
         {"110505001|Abono Pre-Pago Efectivo|40000|0||Abono Pre-Pago Efectivo" + f,
          "280505001|Abono Pre-Pago Efectivo|0|40000|null|Abono Pre-Pago Efectivo" + f}},
        {"a prepaid refund by card",
         {"Abono Pre-Pago", "Tarjeta", "", "", "111005001"},
         -10000,
         {"111005001|Abono Pre-Pago Tarjeta|0|10000||Abono Pre-Pago Tarjeta" + f,
          "280505001|Abono Pre-Pago Tarjeta|10000|0|null|Abono Pre-Pago Tarjeta" + f}},
        {"an expense paid from cash",
         {"Compras y Gastos", "Efectivo", "110505001", "", "110505001"},
         29250,
         {"110505001|Compras y Gastos Efectivo|0|29250||Compras y Gastos Efectivo" + f}},
        {"a detail equal to its label",
         {"Ocupacion", "Ocupacion", "", "110505001"},
         10,
         {"110505001|Ocupacion |10|0||Ocupacion Ocupacion" + f}},
        {"without decimals the value is posted as shown",
         {"Ventas", "Sopa", "", "110505001"},
         2745.6,
         {"110505001|Ventas Sopa|2746|0||Ventas Sopa" + f}},
        {"with decimals the cents stay",
         {"Ventas", "Sopa", "", "110505001"},
         2745.556,
         {"110505001|Ventas Sopa|2745.56|0||Ventas Sopa" + f},
         0,
         true},
    };
    for (const Caso& c : casos) {
        // Konta is emptied so that konta() returns this case's lines alone. The rows added to the
        // grid earlier are not removed here, so the expected lists also require that a call does
        // not post them again.
        conn().comando("DELETE FROM Konta");
        // A global that would otherwise carry over from the case before; it decides whether 2745.6
        // is posted as 2746 or 2745.556 as 2745.56.
        FacturacionDecimales = c.decimales;
        estado->ComprasConCuenta = c.comprasConCuenta;
        estado->ImpuestoVentas = c.impuestoVentas;
        // Columns 2 and 3 are fixed filler, so the case's third cell lands in column 4, its fourth
        // in column 5 and so on. A case with only two cells gives a row that ends at column 3,
        // without account columns.
        QStringList celdas{c.celdas.value(0), c.celdas.value(1), " 1", ""};
        for (int i = 2; i < c.celdas.size(); ++i)
            celdas << c.celdas[i];
        estado->Grilla.AddItem(celdas, c.valor);
        ComprobanteDiario::RegistrarLineaKonta(*estado);
        EXPECT_EQ(konta(), c.lineas) << c.nombre.toStdString();
    }
    // Only the last case's line is still in Konta, which is enough to check the heading: the
    // voucher number carries the date as day/month/year, the Fecha column as year-month-day.
    Recordset rs = conn().Query("SELECT DISTINCT NumeroComp, TipoComp, Fecha FROM Konta");
    EXPECT_EQ(rs.RecordCount(), 1);
    EXPECT_EQ(rs.texto("NumeroComp"), "Aut15/03/2024");
    EXPECT_EQ(rs.texto("TipoComp"), "Diario");
    EXPECT_EQ(rs.texto("Fecha"), "2024-03-15");
}

INSTANCIAR_POR_MOTOR(ComprobanteDiario_);

} // namespace
