/*
 * Checks the slips for money going out: ledger rows, outflows, purchase receipts, supplier
 * statements and the settlement of a supplier invoice. Rows are inserted in the CXPG and COMANCYG
 * tables, an imprimir method reads them by id, invoice or supplier, and the text recorded on the
 * printer is compared with the expected rows. The last two tests go the other way round: a DAO
 * changes the ledger and prints through functions bound at start-up. Those bindings outlive a
 * test, so the fixture undoes them at the end.
 */
#include "parties/PruebaTerceros.h"

#include "app/Arranque.h"
#include "orders/ImpresionComandas.h"
#include "parties/DAO_Terceros.h"
#include "parties/cuentas/DAO_CxPg.h"
#include "printing/imprimir.h"
#include "purchases/ImpresionEgresos.h"
#include "support/FabricaImpresorasFalsa.h"
#include "support/ImpresionQt.h"
#include "support/ListaImpresorasFalsa.h"
#include "support/TextoImpreso.h"

#include <functional>
#include <utility>

namespace
{

const QString kRegla(35, '=');

// A printed row: each text starting at its column (from 1).
QString columnas(const QList<std::pair<int, QString>>& piezas)
{
    QString r;
    for (const auto& [columna, texto] : piezas) {
        if (r.size() < columna - 1)
            r += QString(columna - 1 - r.size(), ' ');
        r = r.left(columna - 1) + texto;
    }
    return r;
}

// The four rows that close a finished slip; tests add them after its own rows.
const QStringList kCierre{kRegla, "Impreso con BrivantaPOS", "Punto de venta para restaurantes", kRegla};

// The receipts of money leaving the business over the real outflow and running-account tables,
// printed on the recorder's invoice printer "Caja".
class imprimirEgresos : public PruebaTerceros
{
protected:
    void SetUp() override
    {
        PruebaTerceros::SetUp();
        acme = tercero("ACME LTDA", "900123", "p");
    }
    void TearDown() override
    {
        // Two tests bind these through vincularImpresiones; clearing them keeps a later test from
        // printing through them.
        ImpresionCxPg::vincular(nullptr);
        ImpresionEgresos::vincular(nullptr);
        ImpresionComandas::vincular(nullptr);
        PruebaTerceros::TearDown();
    }

    QStringList impreso(const std::function<void()>& impresion)
    {
        fabrica.intentos.clear();
        impresion();
        const auto impresos = fabrica.impresos();
        // No document is a valid result here: a missing row, a missing printer or the switched-off
        // notice gives an empty list. Two documents are an error.
        EXPECT_LE(impresos.size(), 1);
        return impresos.isEmpty() ? QStringList() : textoImpreso(*impresos.first().impresora);
    }
    int fila(const QString& tabla, const QString& columnas, const QVariantList& valores)
    {
        QStringList marcas;
        for (qsizetype i = 0; i < valores.size(); ++i)
            marcas << "?";
        // Table and column names go into the statement as text, so they have to be literals of the
        // tests; the values are bound, one mark for each. RETURNING hands back the new row's id.
        return conn()
            .Query(QString("INSERT INTO %1 (%2) VALUES (%3) RETURNING IdComanda")
                       .arg(tabla, columnas, marcas.join(", ")),
                   valores)
            .Fields(0)
            .toInt();
    }
    int libro(double valor, const QString& tipo, const QString& concepto = "Factura 77",
              const QString& fecha = "2025-01-11")
    {
        // The kind goes into IdProducto, which is where the slip's ESPECIE comes from, and the
        // supervisor becomes its RESPONSABLE.
        return fila(
            "CXPG",
            "IdEmpleado, NombreProducto, Nombre, Valor, Fecha, Estado, Concepto, IdProducto, Supervisor",
            {acme, "Compra Insumos", "ACME LTDA", valor, fecha, "Pendiente", concepto, tipo, "luis"});
    }

    ListaImpresorasFalsa lista{{"Caja"}};
    FabricaImpresorasFalsa fabrica;
    imprimir impresion;
    int acme = 0;
};

TEST_P(imprimirEgresos, ALedgerSlipKeepsTheSignAndSpellsOutTheNoteKinds)
{
    // NC is spelled out as Nota Credito. The empty title given below falls back on NombreProducto,
    // centred on 39 columns: COMPRA INSUMOS has 14 characters, and (39 - 14) / 2 leaves 12 blanks
    // in front.
    const int nota = libro(-50000, "NC");
    QStringList esperado{kRegla,
                         "",
                         QString(12, ' ') + "COMPRA INSUMOS",
                         "",
                         "",
                         "Fecha Registro: 11/01/2025",
                         kRegla,
                         "TECERO: ACME LTDA",
                         "VALOR: -50.000",
                         "CONCEPTO: FACTURA 77",
                         "ESPECIE: Nota Credito",
                         kRegla,
                         "",
                         "",
                         "",
                         QString(35, '_'),
                         "CC:",
                         kRegla,
                         "RESPONSABLE:",
                         "LUIS",
                         ""};
    esperado << kCierre;
    EXPECT_EQ(impreso([&] { impresion.ReciboCxPg(nota, ""); }), esperado);
}

TEST_P(imprimirEgresos, MovementSlipsDifferOnlyInWhereTheirValuesComeFrom)
{
    const int efectivo = libro(-50000, "Efectivo");
    const int debito = libro(1200, "ND");
    const int salida =
        fila("COMANCYG", "NombreProducto, Valor, Fecha, Mesero, Especie, Concepto",
             {"Pago Proveedores", -50000, "2025-01-11", "ACME LTDA", "Efectivo", "Factura 77"});
    // The outflow slip takes its responsible person from usuario; the row below goes without, and
    // its slip falls back on a name that is not in the row.
    conn().comando("UPDATE COMANCYG SET usuario = 'pedro' WHERE IdComanda = ?", {salida});
    const int sinUsuario = fila("COMANCYG", "NombreProducto, Valor, Fecha, Mesero, Especie, Concepto",
                                {"Pago Proveedores", -800, "2025-01-11", "UVA", "Tarjeta", "Nota"});
    // Ledger rows print their value with its sign, -50000 as -50.000, while an outflow of -50000
    // prints as 50.000. A title given replaces the product name, and an empty one keeps it.
    const struct {
        const char* caso;
        std::function<void()> impresion;
        QStringList lineas; // rows expected in the slip, each found after the one before
    } casos[] = {
        {"ledger row paid in cash",
         [&] { impresion.ReciboCxPg(efectivo, "Abono"); },
         {QString(17, ' ') + "ABONO", "VALOR: -50.000", "ESPECIE: Efectivo"}},
        {"debit note", [&] { impresion.ReciboCxPg(debito, ""); }, {"VALOR: 1.200", "ESPECIE: Nota Debito"}},
        {"outflow row, without sign",
         [&] { impresion.RegistroCompra(salida, ""); },
         {QString(11, ' ') + "PAGO PROVEEDORES", "", "Fecha Registro: 11/01/2025", kRegla,
          "TECERO: ACME LTDA", "VALOR: 50.000", "ESPECIE: Efectivo", "RESPONSABLE:", "PEDRO"}},
        {"outflow row without user",
         [&] { impresion.RegistroCompra(sinUsuario, "Pago"); },
         {"VALOR: 800", "RESPONSABLE:", "ANA CAJERA"}},
        {"values given",
         [&] { impresion.ReciboCxPgDetalles("Acme", 3000, "Pago Factura # F-7", "Tarjeta", "T"); },
         {QString(19, ' ') + "T", "", kRegla, "TECERO: ACME", "VALOR: 3.000", "CONCEPTO: PAGO FACTURA # F-7",
          "ESPECIE: Tarjeta", "RESPONSABLE:", "ANA CAJERA"}},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.caso);
        const QStringList slip = impreso(caso.impresion);
        qsizetype desde = 0;
        for (const QString& linea : caso.lineas) {
            const qsizetype i = slip.indexOf(linea, desde);
            EXPECT_GE(i, desde) << linea.toStdString() << "\n" << slip.join('\n').toStdString();
            // A row not found gives -1; max keeps the last place, so the rows after it are still
            // looked for from there.
            desde = std::max(i, desde);
        }
    }

    // A row that is not there prints nothing; nor does any slip without a printer.
    EXPECT_TRUE(impreso([&] { impresion.ReciboCxPg(9999, "x"); }).isEmpty());
    EXPECT_TRUE(impreso([&] { impresion.RegistroCompra(9999, "x"); }).isEmpty());
    // The print object is shared and has already printed on Caja, so it is reset along with the
    // list.
    lista.fijar({});
    ObjetoImpresora::global().reiniciar();
    EXPECT_TRUE(impreso([&] { impresion.ReciboCxPgDetalles("Acme", 1, "c", "e", "t"); }).isEmpty());
}

TEST_P(imprimirEgresos, APurchaseReceiptSplitsLongNamesAndSkipsEmptyCodes)
{
    const QString proveedor = QString::number(acme);
    const QString columnasCompra =
        "IdFactura, Tercero, NombreProducto, CantidadRegistro, Imp, ImpX, CodigoAB, Especie";
    // This name has exactly 18 characters, the width of the column, and stays on one row. Its code
    // "0" counts as none.
    fila("COMANCYG", columnasCompra,
         {"F-9", proveedor, "ACEITE GIRASOL 3LT", 2, -24000, "IVA 19", "0", "Efectivo"});
    // With 19 characters the last letter moves to a second row, which also carries the quantity
    // and the value; the code 1234 prints above the name.
    fila("COMANCYG", columnasCompra,
         {"F-9", proveedor, "QUESO CAMPESINO KGS", 3, -36000, "IVA 19", "1234", "Efectivo"});
    // The row with quantity 0 is left out of the items and of the total: 24.000 + 36.000 = 60.000,
    // without the 700.
    fila("COMANCYG", columnasCompra, {"F-9", proveedor, "RETENCION FUENTE", 0, 700, "0", "", "Efectivo"});

    QStringList esperado{kRegla,
                         "Fecha 11/01/2025 Hora 14:05:33",
                         "",
                         QString(11, ' ') + "RECIBO DE COMPRA",
                         QString(15, ' ') + "EFECTIVO",
                         "",
                         "Fecha 11/01/2025",
                         kRegla,
                         columnas({{1, "PRODUCTO"}, {25, "CANT"}, {35, "VALOR"}}),
                         columnas({{1, "ACEITE GIRASOL 3LT"}, {23, "2"}, {34, "24.000"}}),
                         "1234",
                         "QUESO CAMPESINO KG",
                         columnas({{1, "S"}, {23, "3"}, {34, "36.000"}}),
                         kRegla,
                         columnas({{1, "Total Compra"}, {34, "60.000"}}),
                         kRegla,
                         "Fact No F-9",
                         "Cliente: ACME LTDA",
                         "CC/NIT:900123"};
    esperado << kCierre;
    EXPECT_EQ(impreso([&] { impresion.ReciboCompra("F-9", acme, false); }), esperado);
    // An invoice without rows prints nothing at all, not even the heading.
    EXPECT_TRUE(impreso([&] { impresion.ReciboCompra("F-10", acme, false); }).isEmpty());
}

TEST_P(imprimirEgresos, TheStatementTotalsThePayablesAsAPositiveAmount)
{
    // Printed from column 7, the first 24 characters of this concept reach column 30, past column
    // 28 where amounts start. The amount therefore takes the next row and the rest, 12345, the one
    // after.
    libro(-10000, "ND", "Mantenimiento de equipos 12345", "2025-01-05");
    libro(-10000, "ND", "Aseo", "2025-01-06");
    libro(-10000, "ND", "Vigilancia", "2025-01-07");
    libro(-999, "ND", "Pagado", "2025-01-07");
    // A row that is no longer pending stays out of the list and of the total, which is 3 x 10.000
    // with the sign turned.
    conn().comando("UPDATE CXPG SET Estado = 'Cancelado' WHERE Concepto = 'Pagado'");

    QStringList esperado{kRegla,
                         "Fecha 11/01/2025 Hora 14:05:33",
                         "",
                         columnas({{1, "14:05:33"}, {22, "Fecha 11/01/2025"}}),
                         "Proveedor---> ACME LTDA",
                         "",
                         " Recibo Cancelacion de Servicios",
                         QString(39, '.'),
                         // A concept as wide as its column pushes the amount onto a line of its own.
                         "05/01 Mantenimiento de equipos",
                         QString(27, ' ') + "-$ 10.000,00",
                         columnas({{7, "12345"}}),
                         columnas({{1, "06/01"}, {7, "Aseo"}, {28, "-$ 10.000,00"}}),
                         columnas({{1, "07/01"}, {7, "Vigilancia"}, {28, "-$ 10.000,00"}}),
                         "",
                         columnas({{1, " Total Cuenta"}, {31, "$ 30.000,00"}}),
                         QString(42, '.'),
                         " VALOR PAGADO A PROVEEDOR DE SERVICIOS",
                         QString(43, '.'),
                         QString(25, ' ') + "...."};
    esperado << kCierre;
    EXPECT_EQ(impreso([&] { impresion.CuentaTercero(acme, "ACME LTDA", ""); }), esperado);

    // Nothing pending: the heading only.
    const QStringList vacia = impreso([&] { impresion.CuentaTercero(acme, "ACME LTDA", "2025-01-01"); });
    ASSERT_FALSE(vacia.isEmpty());
    EXPECT_EQ(vacia.last(), QString(39, '.'));
}

TEST_P(imprimirEgresos, SettlingASupplierInvoicePrintsItsReceiptOnceBoundAtStartUp)
{
    // cerrarCuentaProveedor prints through the functions bound here, so this has to come before
    // the settlement.
    Arranque::vincularImpresiones();
    DAO_CxPg cxpg;
    cxpg.RegistrarCredito(acme, "X", 5000, "Compras y Gastos", "ND", "F-77", 0, "");
    cxpg.RegistrarCredito(acme, "X", 100, "Compras y Gastos", "ND", "F-78", 0, "");
    const DatosTercero t = DAO_Terceros().getTercero(acme);

    // The switch decides on the slip alone: the settlement returns true both ways.
    ImprimirNotificacionesCxPg = true;
    const QStringList recibo =
        impreso([&] { EXPECT_TRUE(cxpg.cerrarCuentaProveedor("F-77", "Tarjeta", t)); });
    EXPECT_TRUE(recibo.contains("TECERO: ACME LTDA"));
    EXPECT_TRUE(recibo.contains("VALOR: 5.000"));
    EXPECT_TRUE(recibo.contains("ESPECIE: Tarjeta"));

    ImprimirNotificacionesCxPg = false;
    EXPECT_TRUE(impreso([&] { EXPECT_TRUE(cxpg.cerrarCuentaProveedor("F-78", "Efectivo", t)); }).isEmpty());
}

TEST_P(imprimirEgresos, APrinterFailingAfterTheSettlementWarnsAndTheSettlementStands)
{
    Arranque::vincularImpresiones();
    DAO_CxPg cxpg;
    cxpg.RegistrarCredito(acme, "X", 5000, "Compras y Gastos", "ND", "F-77", 0, "");
    ImprimirNotificacionesCxPg = true;
    // The device fails when the slip is printed. The settlement is already stored by then, so it
    // returns true and the row reads Cancelado, with a single warning to the user.
    fabrica.fallan = {"Caja"};

    EXPECT_TRUE(cxpg.cerrarCuentaProveedor("F-77", "Tarjeta", DAO_Terceros().getTercero(acme)));
    EXPECT_EQ(valor("SELECT Estado FROM CXPG WHERE IdFactura = 'F-77'").toString(), "Cancelado");
    ASSERT_EQ(mensajes.mensajes.size(), 1);
    EXPECT_EQ(mensajes.mensajes[0].texto, "Error al imprimir, La impresora no esta disponible");
    // The failed slip must not stay open in the shared print object, where the next document would
    // find it.
    EXPECT_FALSE(ObjetoImpresora::global().documentoPendiente());
}

INSTANCIAR_POR_MOTOR(imprimirEgresos);

} // namespace
