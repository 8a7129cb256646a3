/*
 * Covers the sales of the day seen three ways: card payments grouped per invoice, the dialog that
 * lists payments by medium and products with their totals, and the totals list behind the cash
 * movement. Each test seeds payments and product lines into an emptied Comandas table and compares
 * formatted text. Payments are stored negative while product lines carry a positive value and a
 * negative quantity, so signs matter in every expected row. Printing goes to a fake printer
 * factory whose output is read back as text.
 */
#include "cash_counts/DAO_Totales.h"
#include "cash_counts/VentasMedioPago.h"
#include "printing/ObjetoImpresora.h"
#include "screens/cash_counts/DialogVentas.h"
#include "screens/cash_counts/frmMCaja.h"
#include "settings/VariablesGlobales.h"
#include "support/Capturas.h"
#include "support/DiaVentasPrueba.h"
#include "support/FabricaImpresorasFalsa.h"
#include "support/ListaImpresorasFalsa.h"
#include "support/MessageRecorder.h"
#include "support/TextoImpreso.h"
#include "ui/grid/FlexGrid.h"
#include "ui/touch/BtnGeneral.h"

namespace
{

class DialogVentasTest : public DiaVentasPrueba
{
protected:
    void SetUp() override
    {
        DiaVentasPrueba::SetUp();
        // Expected row counts are exact, so whatever rows the base fixture leaves in the table
        // must go first.
        conn().comando("DELETE FROM Comandas");
    }
    void TearDown() override
    {
        // The printer object is shared across the process; without the reset, its state would
        // carry over into the next test.
        ObjetoImpresora::global().reiniciar();
        DiaVentasPrueba::TearDown();
    }
    // A payment row of an invoice, stored negative, with its medium code.
    void pago(qint64 factura, const QString& nombre, const QString& especie, double valor,
              const QString& medio = "Efectivo", int codigo = 0)
    {
        // The medium's name goes into Detalle and its code, as text, into ok. An amount of 50000
        // is passed positive and negated here.
        conn().comando(
            "INSERT INTO Comandas (idFactura, NombreProducto, Especie, Valor, Hora, Mesero, Concepto, "
            "Detalle, ok, Fecha) VALUES (?, ?, ?, ?, '12:00:00', 'Ana', 'Caja Recibido', ?, ?, ?)",
            {factura, nombre, especie, -valor, medio, QString::number(codigo), dia()});
    }
    // Flattens each entry to "invoice|value", so a mismatch prints readably and the order of the
    // entries is compared too.
    QStringList tarjetas()
    {
        QStringList r;
        for (const auto& f : VentasMedioPago::tarjetasPorFactura())
            r << f.factura + "|" + QString::number(f.valor);
        return r;
    }
    MessageRecorder mensajes;
};

TEST_P(DialogVentasTest, CardPaymentsAddUpPerInvoiceRun)
{
    struct Caso {
        const char* nombre;
        std::function<void()> sembrar;
        QStringList esperado;
    };
    const QList<Caso> casos = {
        {"sales then tips",
         [this] {
             // 50000 of sales and 5000 of tips on one invoice give a single entry of 55000; the
             // next case proves that the order of the two does not matter.
             pago(1, "Valor recibido ventas", "Tarjeta", 50000);
             pago(1, "Valor recibido propinas", "Tarjeta", 5000);
         },
         {"1|55000"}},
        {"tips then sales",
         [this] {
             pago(1, "Valor recibido propinas", "Tarjeta", 5000);
             pago(1, "Valor recibido ventas", "Tarjeta", 50000);
         },
         {"1|55000"}},
        {"a run split by another invoice, a delivery charge adding nothing",
         [this] {
             // The cash payment of invoice 2 ends the first run of invoice 1, so its later 20000
             // opens a second entry instead of making 30000. The 4000 for delivery is left out.
             pago(1, "Valor recibido ventas", "Tarjeta", 10000);
             pago(2, "Valor recibido ventas", "Efectivo", 3000);
             pago(1, "Valor recibido ventas", "Tarjeta", 20000);
             pago(1, "Valor recibido domicilio", "Tarjeta", 4000);
         },
         {"1|10000", "1|20000"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        // The cases share one table, so each must start without the rows of the one before.
        conn().comando("DELETE FROM Comandas");
        c.sembrar();
        EXPECT_EQ(tarjetas(), c.esperado);
    }
}

TEST_P(DialogVentasTest, MediaFoldAndProductsTotalAndPrint)
{
    conn().comando(
        "INSERT INTO XX0100 (NOMBRE, VR) VALUES ('Medios de Pago 1', '1'), ('Medios de Pago 2', '2')");
    conn().comando("DELETE FROM XX0100 WHERE NOMBRE LIKE 'Medios de Pago%'");
    // Only codes 0 and 1 exist as media after this, which is what leaves the "Bono" payment with
    // code 9 out of the list.
    for (const char* codigo : {"0", "1"})
        conn().comando("INSERT INTO XX0100 (NOMBRE, VR) VALUES ('Medios de Pago', ?)", {QString(codigo)});
    // The card payment is stored first, yet cash heads the list below: the groups do not follow
    // the order of insertion.
    pago(7, "Valor recibido ventas", "Tarjeta", 30000, "Visa", 1);
    pago(5, "Valor recibido ventas", "Efectivo", 12000, "Efectivo", 0);
    pago(6, "Valor recibido ventas", "Efectivo", 8000, "Efectivo", 0);
    pago(8, "Valor recibido ventas", "Efectivo", 1000, "Bono", 9); // no medium of that code
    producto("P02", "Limonada", "Bebidas", "Bar");
    linea("5", "P02", "Limonada", -2, 16200, 15000, 1200, "Bar", "12:00:00", 5, "Efectivo");

    ListaImpresorasFalsa lista{{"Caja"}};
    FabricaImpresorasFalsa fabrica;
    // The name must match an entry of the fake printer list above, since the print button sends
    // its job to this printer.
    ImprimirFacturaEn = "Caja";
    DialogVentas d;
    d.resize(1000, 700);
    d.show();
    FlexGrid* medios = d.findChild<FlexGrid*>("FlexMediosdePago");
    QStringList vistas;
    for (int r = 0; r < medios->Rows(); ++r)
        vistas << medios->TextMatrix(r, 0) + "|" + medios->TextMatrix(r, 1) + "|" + medios->TextMatrix(r, 3);
    // Header, two cash payments, their total, one card payment and its total make six rows. The
    // joined texts show the whole grid if the count is off.
    ASSERT_EQ(medios->Rows(), 6) << vistas.join("\n").toStdString();
    EXPECT_EQ(medios->TextMatrix(3, 0), "Total");
    // 12000 + 8000; the 1000 without a known medium is not added.
    EXPECT_EQ(medios->TextMatrix(3, 1), "20.000");
    EXPECT_EQ(medios->TextMatrix(5, 3), "Visa");
    // Payment rows alternate two colours, and the total in row 3 takes no turn: row 4 continues
    // with the first colour after row 2 had the second.
    EXPECT_EQ(medios->fondoCelda(1, 0), QColor(192, 192, 255));
    EXPECT_EQ(medios->fondoCelda(2, 0), QColor(128, 255, 255));
    EXPECT_EQ(medios->fondoCelda(4, 0), QColor(192, 192, 255)); // the alternation runs on
    // Payment rows start folded, which the grid expresses as a height of zero.
    EXPECT_EQ(medios->RowHeight(1), 0);
    // The click handler works on the current row, so the row is chosen before the signal is
    // emitted. Row 3 is the cash total and unfolds rows 1 and 2, while the card payment in row 4
    // stays folded.
    medios->setRow(3);
    emit medios->Click();
    EXPECT_GT(medios->RowHeight(1), 0);
    EXPECT_GT(medios->RowHeight(2), 0);
    EXPECT_EQ(medios->RowHeight(4), 0);
    Capturas(GetParam() == "sqlite").guardar(&d, "ventas_medios");
    emit medios->Click();
    EXPECT_EQ(medios->RowHeight(1), 0);

    FlexGrid* productos = d.findChild<FlexGrid*>("msgProductos");
    ASSERT_EQ(productos->Rows(), 3);
    EXPECT_EQ(productos->TextMatrix(2, 1), "Total Ventas");
    // With a single product, the total has to repeat that product's figure.
    EXPECT_EQ(productos->TextMatrix(2, 2), productos->TextMatrix(1, 2));

    emit d.findChild<BtnGeneral*>("ButtonImprimir")->Click();
    ASSERT_EQ(fabrica.impresos().size(), 1);
    EXPECT_TRUE(textoImpreso(*fabrica.impresos()[0].impresora).join('\n').contains("VENTAS POR LINEA"));
}

TEST_P(DialogVentasTest, TotalsListEveryProductAndConceptIncludingTheLast)
{
    pago(1, "Valor recibido ventas", "Efectivo", 1000);
    pago(2, "Valor recibido ventas", "Efectivo", 2000);
    linea("5", "P02", "Limonada", -2, 16200, 15000, 1200, "Bar", "12:00:00", 5, "Efectivo");
    linea("5", "P01", "Bandeja", -1, 27000, 25000, 2000, "Bar", "12:00:00", 5, "Efectivo");
    QString fecha = "15/03/2024";
    const QList<QStringList> t = DAO_Totales().Totales(fecha);
    // The argument is taken by reference and comes back rewritten in the database's date format.
    EXPECT_EQ(fecha, "2024-03-15");
    QStringList vistas;
    for (const QStringList& l : t)
        vistas << l.join('|');
    // Equal names merge and each concept closes with its own total: quantities -2 and -1 give -3,
    // values 16200 and 27000 give 43.200, and the payments of 1000 and 2000 give -3.000. The last
    // product and the last concept are the ones a loop that totals on change could drop.
    EXPECT_EQ(vistas,
              QStringList({"Limonada|-2|16.200|Ventas", "Bandeja|-1|27.000|Ventas",
                           "Totales Ventas|-3|43.200|Ventas", "Valor recibido ventas|0|-3.000|Caja Recibido",
                           "Totales Caja Recibido|0|-3.000|Caja Recibido"}));

    frmMCaja m;
    FlexGrid* datos = m.findChild<FlexGrid*>("msgDatos");
    // The opening balance in row 0 and the current balance in row 6 leave five rows between them,
    // as many as the list above holds.
    ASSERT_EQ(datos->Rows(), 7);
    EXPECT_EQ(datos->TextMatrix(0, 0), "Saldo Inicial");
    EXPECT_EQ(datos->FixedRows(), 1);
    EXPECT_EQ(datos->TextMatrix(6, 0), "Saldo Actual");
}

INSTANCIAR_POR_MOTOR(DialogVentasTest);

} // namespace
