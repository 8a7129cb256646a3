/*
 * Checks the invoice history screen against two days of invented invoices: listing by day or
 * range, searching, stepping, detail, printing and giving an invoice its customer. The fixture
 * writes sales, payments and one voided invoice, then opens the dialog with its printing replaced
 * by a list, so tests read what would have been printed. Listing happens once the window is shown,
 * so events have to run before anything is compared. Several tests also look at the order of
 * messages and at what the screen shows while each one is up. Settings such as Regimen and
 * Servicio are global and are set before the dialog is built.
 */
#include "closing/PruebaHistoria.h"

#include "foundation/base/Utilidades.h"
#include "history/Dao_ConGen.h"
#include "history/EnlacesHistorico.h"
#include "screens/closing/DialogHistoricoFacturas.h"
#include "support/MessageRecorder.h"
#include "ui/grid/FlexGridReport.h"
#include "ui/touch/BtnGeneral.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTest>

namespace
{

// A recorder that looks at the screen as each message comes, while the message is up.
class Mirador : public MessageRecorder
{
public:
    // May stay empty; the check in MensajeSimple avoids calling an empty function, which would
    // throw.
    std::function<void()> alMensaje;
    // Runs the callback before recording, so the callback sees the screen as it is when the
    // message arrives and the message is not yet in the list.
    RespuestaMensaje MensajeSimple(const QString& texto, const QString& titulo, IconoMensaje icono,
                                   BotonesMensaje botones) override
    {
        if (alMensaje)
            alMensaje();
        return MessageRecorder::MensajeSimple(texto, titulo, icono, botones);
    }
};

// Holds the data of both days. Amounts are kept consistent, price = base + 8 % tax (27000 = 25000
// + 2000), so totals and taxes can be worked out from these calls.
class HistoricoFacturas : public PruebaHistoria
{
protected:
    const QString d13 = "2024-03-13";
    const QString d14 = "2024-03-14";
    MessageRecorder mensajes;
    // What would have been printed, as "number|table|date", in printing order.
    QStringList impresas;

    void SetUp() override
    {
        PruebaHistoria::SetUp();
        NombreEstablecimiento = "La Terraza";
        // The 14th: invoices 101 (table 5), 102 (counter 1005), 103 (delivery 2003), 105 voided.
        venta("101", "5", d14, "Bandeja Paisa", 27000, "25000", "8", 2000, "12:10:00");
        venta("101", "5", d14, "Limonada", 8100, "7500", "8", 600, "12:12:00");
        // 27000 + 8100 = 35100 is paid with 40000 in cash, which leaves 4900 of change. The time
        // from 12:10 to 12:40 is the stay of 30 minutes shown in the detail.
        pago("101", "5", d14, "Valor recibido ventas", 35100, "Efectivo", "12:40:00", "4900", "40000", 0);
        venta("102", "1005", d14, "D'Pasta", 21600, "20000", "8", 1600, "13:00:00");
        pago("102", "1005", d14, "Valor recibido ventas", 21600, "Tarjeta", "13:20:00");
        venta("103", "2003", d14, "Bandeja Paisa", 27000, "25000", "8", 2000, "19:00:00");
        pago("103", "2003", d14, "Valor recibido ventas", 27000, "Efectivo", "19:30:00");
        venta("105", "8", d14, "Bandeja Paisa", 27000, "25000", "8", 2000, "20:00:00");
        // The same line with negative amounts brings invoice 105 to zero without removing it, so
        // the number still appears in lists.
        venta("105", "8", d14, "Bandeja Paisa", -27000, "-25000", "8", -2000, "20:05:00");
        // The log entry is what the detail of 105 is shown from, since its own lines cancel out.
        conn().comando(
            "INSERT INTO Correcciones (idFactura, idMesa, NombreProducto, Cantidad, Valor, Fecha, Hora, "
            "Estado, Concepto) VALUES (105, '8', 'Bandeja Paisa', -1, 27000, ?, '20:05:00', "
            "'Factura Anulada', 'Ventas')",
            {d14});
        // The 13th: invoice 98 of table T2.
        venta("98", "T2", d13, "Limonada", 8100, "7500", "8", 600, "21:00:00");
        pago("98", "T2", d13, "Valor recibido ventas", 8100, "Efectivo", "21:10:00");
    }
    void TearDown() override
    {
        // The link outlives a single test, and one test binds a lambda that refers to its local
        // variable; unbinding keeps later tests from calling it.
        EnlacesHistorico::vincularElegirCliente(nullptr);
        PruebaHistoria::TearDown();
    }

    // Opens the history as a user finds it. Printing is replaced before the window is shown, and
    // the events processed afterwards let the opening's listing run, so the caller gets a filled
    // screen and its messages are already recorded. The replacement refers to the fixture, so the
    // dialog must not outlive it.
    std::unique_ptr<DialogHistoricoFacturas> abrir()
    {
        auto d = std::make_unique<DialogHistoricoFacturas>();
        d->modelo().imprimirFactura = [this](qint64 n, const QString& mesa, const QString& fecha) {
            impresas << QString::number(n) + "|" + mesa + "|" + fecha;
        };
        d->show(); // opening lists the last closed day, once the window is up
        QCoreApplication::processEvents();
        return d;
    }
    // The label has to exist under that name; the result of the search is used unchecked.
    static QString texto(QWidget& w, const char* nombre) { return w.findChild<QLabel*>(nombre)->text(); }
    QStringList textosMensajes() const
    {
        QStringList r;
        for (const auto& m : mensajes.mensajes)
            r << m.texto;
        return r;
    }
};

TEST_P(HistoricoFacturas, OpeningOnADayWithoutInvoices)
{
    // The opening lists the day before the system date: the 20th gives the 19th, which has no
    // invoices.
    FechaSistema = "2024-03-20";
    auto d = abrir();
    EXPECT_EQ(textosMensajes(), QStringList({"El dia no registra facturas ", "proceso terminado"}));
    EXPECT_EQ(mensajes.mensajes[0].titulo, "Error de proceso");
    EXPECT_EQ(mensajes.mensajes[1].titulo, "La Terraza");
    // With no invoice ever listed the label keeps its placeholder text.
    EXPECT_EQ(texto(*d, "lblDesdeHasta"), "Factura XXXX desde XXXX hasta");
    EXPECT_EQ(texto(*d, "lblFechaSeleccionada"), "Fecha 19/03/2024");
    EXPECT_FALSE(d->findChild<BtnGeneral*>("CommandImprimir")->isEnabled());
}

// Opened from the menu as the program opens a screen, in a frame of the main window's screen area
// over the start screen: the listing's messages come with the history in front, not over the screen
// it was opened from.
TEST_P(HistoricoFacturas, TheListingsMessagesComeWithTheHistoryInFront)
{
    // Made after the fixture's own recorder, and it is this one that receives the messages here.
    Mirador mirador;
    QMdiArea area;
    area.resize(1024, 700);
    area.show();
    QMdiSubWindow* inicio = area.addSubWindow(new QLabel(QStringLiteral("inicio")), Qt::FramelessWindowHint);
    // The start screen fills the area first, so the history has something to come in front of.
    inicio->showMaximized();
    QCoreApplication::processEvents();

    // Created with a plain new: the frame it is added to becomes its parent and owns it.
    auto* historico = new DialogHistoricoFacturas;
    historico->setAttribute(Qt::WA_DeleteOnClose);
    QMdiSubWindow* marco = area.addSubWindow(historico);
    QStringList vistos;
    // Set before the history is shown, because its messages come by themselves soon after that.
    mirador.alMensaje = [&] {
        const QList<QMdiSubWindow*> pila = area.subWindowList(QMdiArea::StackingOrder);
        // The last window in stacking order is the topmost. Visible, active and topmost are all
        // needed: a frame can be one without being the others.
        const bool delante = marco->isVisible() && area.activeSubWindow() == marco && !pila.isEmpty() &&
                             pila.last() == marco;
        vistos << (delante ? "delante" : "detras");
    };
    marco->showMaximized();
    // The listing runs later than the show, so the test waits for its first message and stops at
    // once if none comes.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !mirador.mensajes.isEmpty(); }, 20000));
    EXPECT_EQ(mirador.textos(), QStringList({"proceso terminado"}));
    EXPECT_EQ(vistos, QStringList({"delante"}));
    EXPECT_EQ(texto(*historico, "lblDesdeHasta"), "Desde 101 Hasta 105");
}

// A range asked for after the opening's day is on the screen, whole, when its messages are read over
// it: never the day listed before.
TEST_P(HistoricoFacturas, TheRangeAskedForIsListedUnderItsMessages)
{
    struct Caso {
        QDate desde, hasta;
        QStringList mensajes;
        QString desdeHasta; // the first and last numbers stay those of the last range with invoices
        QStringList facturas;
    };
    // The empty day comes second on purpose: it has to clear the invoices of the first range while
    // the label keeps that range's numbers, 98 to 105.
    const Caso casos[] = {
        {QDate(2024, 3, 13), QDate(2024, 3, 14), {"proceso terminado"}, "Desde 98 Hasta 105",
         {"98", "101", "102", "103", "105"}},
        {QDate(2024, 3, 20), QDate(2024, 3, 20), {"El dia no registra facturas ", "proceso terminado"},
         "Desde 98 Hasta 105", {}},
    };
    Mirador mirador;
    auto d = abrir(); // the 14th
    // Borrowed from the dialog and read by the callback, which looks at the grid and the label at
    // the very moment of a message.
    FlexGridReport* lista = d->findChild<FlexGridReport*>("mfgFacturas");
    QStringList vistos;
    mirador.alMensaje = [&] {
        QStringList facturas;
        for (int fila = 1; fila < lista->rows(); ++fila)
            facturas << lista->TextMatrix(fila, QStringLiteral("id"));
        vistos << texto(*d, "lblDesdeHasta") + ": " + facturas.join(' ');
    };
    for (const Caso& c : casos) {
        // Both lists are emptied before each query, so the opening's messages and those of the
        // previous case don't count.
        mirador.mensajes.clear();
        vistos.clear();
        d->setFechas(c.desde, c.hasta);
        d->findChild<BtnGeneral*>("cmdConsultar")->Click();
        EXPECT_EQ(mirador.textos(), c.mensajes) << c.desde.toString().toStdString();
        // One identical view per message: the empty day has two messages and so needs two views,
        // both without invoices.
        EXPECT_EQ(vistos, QStringList(c.mensajes.size(), c.desdeHasta + ": " + c.facturas.join(' ')))
            << c.desde.toString().toStdString();
    }
}

TEST_P(HistoricoFacturas, ListColumnsFollowTheRegime)
{
    for (const char* regimen : {"Comun", "Simplificado"}) {
        Regimen = regimen;
        // A new dialog for each regime, built after the setting has changed.
        auto d = abrir();
        FlexGridReport* g = d->findChild<FlexGridReport*>("mfgFacturas");
        const bool comun = Regimen == "Comun";
        // Width 0 hides a column. Outside the common regime the base and tax columns go, and the
        // total gets 2500 in place of 1500.
        EXPECT_EQ(g->ColWidth(2), comun ? 1500 : 0) << regimen;
        EXPECT_EQ(g->ColWidth(3), comun ? 1500 : 0) << regimen;
        EXPECT_EQ(g->ColWidth(4), comun ? 1500 : 2500) << regimen;
        EXPECT_EQ(texto(*d, "lblDesdeHasta"), "Desde 101 Hasta 105");
        // 105 is shown on opening even though it is voided, as it still has the highest number of
        // the day.
        EXPECT_EQ(d->modelo().facturaActual(), 105); // on opening, the last of the day
    }
}

// The list's twelve cells are the invoice's fields in the columns' order, amounts written as the cash
// desk writes them; an invoice voided by a negative line lists at zero.
TEST_P(HistoricoFacturas, ListCellsAreTheInvoiceFieldsInColumnOrder)
{
    const qint64 cliente =
        conn().Insert("INSERT INTO TERCEROS (IdDocumento, nombre) VALUES ('80123', 'Luz Rojas')");
    // Two rows change, the sale line and the payment of 102: the customer is written on each row
    // of the invoice.
    ASSERT_EQ(Dao_ConGen().setClienteFactura(cliente, 102, d14), 2);
    // Only 101 gets a payment kind here, so it alone shows "Efectivo" in its cells.
    conn().comando("UPDATE CONGEN SET Especie = 'Efectivo' WHERE idFactura = '101'");
    const bool decimales = FacturacionDecimales;
    // Both settings share one expectation: the suffix c is ",00" or nothing, as in "35.100,00" and
    // "35.100".
    for (const bool conDecimales : {false, true}) {
        FacturacionDecimales = conDecimales;
        auto d = abrir();
        QStringList filas;
        for (const auto& f : d->modelo().lista()) {
            ASSERT_EQ(f.celdas.size(), HistoricoFacturasModelo::kTitulosLista.size());
            filas << QString::number(f.numero) + ">" + f.mesa + ">" + f.fecha + ">" + f.celdas.join('|');
        }
        const QString c = conDecimales ? ",00" : "";
        // Each invoice at the time it was settled; 105, never settled, at its line's.
        EXPECT_EQ(filas,
                  QStringList({"101>5>2024-03-14>101|5|32.500" + c + "|2.600" + c + "|35.100" + c +
                                   "|12:40:00|2024-03-14|||Efectivo||",
                               "102>1005>2024-03-14>102|1005|20.000" + c + "|1.600" + c + "|21.600" + c +
                                   "|13:20:00|2024-03-14|Luz Rojas|80123|||",
                               "103>2003>2024-03-14>103|2003|25.000" + c + "|2.000" + c + "|27.000" + c +
                                   "|19:30:00|2024-03-14|||||",
                               "105>8>2024-03-14>105|8|0" + c + "|0" + c + "|0" + c +
                                   "|20:05:00|2024-03-14|||||"}))
            << conDecimales;
        // Grid row 0 holds the headings, so row 2 is the second invoice, 102.
        EXPECT_EQ(d->findChild<FlexGridReport*>("mfgFacturas")->TextMatrix(2, QStringLiteral("Total")),
                  "21.600" + c);
    }
    // Puts back the global setting that the loop changed.
    FacturacionDecimales = decimales;
}

TEST_P(HistoricoFacturas, SearchShowsEachNumberFoundAndKeepsTheShownOneOtherwise)
{
    // These three lie on days outside the listing, so finding them shows that the search covers
    // all dates and not only the listed day.
    venta("1", "3", d13, "Limonada", 8100, "7500", "8", 600);
    venta("12", "3", "2024-03-10", "Limonada", 8100, "7500", "8", 600);
    venta("123", "3", "2024-02-01", "Limonada", 8100, "7500", "8", 600);
    auto d = abrir();
    QLineEdit* buscar = d->findChild<QLineEdit*>("txtBuscaFactura");
    QStringList vistas;
    for (const char* t : {"1", "12", "123", "123a", "", "99999999999"}) {
        // Each change of text starts a search, as typing does: "1", "12" and "123" are found one
        // after the other, while a text with a letter, an empty one and an oversized number leave
        // 123 on the screen.
        buscar->setText(t);
        vistas << texto(*d, "lblNFactura");
    }
    EXPECT_EQ(vistas, QStringList({"1", "12", "123", "123", "123", "123"}));

    buscar->setText("777"); // found nowhere
    // The number sought moves on to 777, but the screen still shows 123, and printing follows the
    // screen.
    EXPECT_EQ(d->modelo().facturaActual(), 777);
    d->findChild<BtnGeneral*>("CommandImprimir")->Click();
    EXPECT_EQ(impresas, QStringList({"123|3|2024-02-01"}));
    Recordset rs = conn().Query("SELECT Detalle FROM CONGEN WHERE idFactura = '123'");
    // Printing a single invoice leaves this mark on its rows.
    EXPECT_EQ(rs.texto("Detalle"), "Imprimir");
}

TEST_P(HistoricoFacturas, StepsReachInvoicesOfOtherListedDaysAndWrapAround)
{
    auto d = abrir();
    // Changing the dates lists nothing by itself; Consultar does.
    d->setFechas(QDate(2024, 3, 13), QDate(2024, 3, 14));
    d->Consultar();
    EXPECT_EQ(d->modelo().primeraFactura(), 98);
    // Model rows count from 0 without a heading: row 0 is 98 and row 1 is 101.
    ASSERT_TRUE(d->modelo().seleccionarFila(1)); // 101 of the 14th
    d->MostrarFactura();
    d->findChild<QPushButton*>("Command1")->click(); // 98, of the 13th
    EXPECT_EQ(texto(*d, "lblNFactura"), "98");
    // The table, "T2", and the date are those of the invoice reached, not of the day the step
    // began on.
    EXPECT_EQ(texto(*d, "lblNMesa"), "Mesa T2");
    EXPECT_EQ(texto(*d, "lblFecha"), "13/03/2024");
    d->findChild<QPushButton*>("Command2")->click(); // below the first: the last, 105, voided
    EXPECT_EQ(d->modelo().facturaActual(), 105);
    EXPECT_EQ(texto(*d, "lblNFactura"), "105");
    EXPECT_EQ(texto(*d, "lblNMesa"), "Mesa 8");
    EXPECT_EQ(texto(*d, "lblFecha"), ""); // from the corrections log
    // The log holds a quantity of -1 for the voiding; the detail shows it as 1, at its full 27000.
    EXPECT_EQ(d->modelo().lineas(),
              QList<QStringList>({{"Bandeja Paisa", "1", Utilidades::FormatoMoneda(27000)}}));
    d->findChild<QPushButton*>("Command3")->click(); // past the last: the first
    EXPECT_EQ(texto(*d, "lblNFactura"), "98");
    // A step forward moves by one number, not by one invoice: from 98 it passes 99 and 100, so it
    // takes three clicks to reach 101.
    d->findChild<QPushButton*>("Command3")->click();
    d->findChild<QPushButton*>("Command3")->click();
    d->findChild<QPushButton*>("Command3")->click(); // 101
    EXPECT_EQ(texto(*d, "lblNFactura"), "101");      // 99 and 100 are found nowhere
    EXPECT_EQ(d->modelo().detalles(),
              QList<QStringList>({{"Efectivo Recibido", Utilidades::FormatoMoneda(40000)},
                                  {"Cambio Efectivo", Utilidades::FormatoMoneda(4900)},
                                  {"", ""},
                                  {"Numero personas", "0"},
                                  {"Permanencia", "30 min"}}));
}

// A settled invoice shows what it charged, as its copy prints it: no tip where none was paid,
// whatever the service charge would suggest today, and a delivery's charge under its own name.
TEST_P(HistoricoFacturas, DetailTotalsAndTaxesByRegime)
{
    // A service charge of 10 is in force, yet none of the totals below may contain a tip, because
    // none was paid.
    Servicio = 10;
    // A second payment on 103 under its own concept: 27000 + 3000 gives the 30000 to pay.
    pago("103", "2003", d14, "Valor recibido domicilio", 3000, "Efectivo", "19:30:00");
    for (const char* regimen : {"Comun", "Simplificado"}) {
        Regimen = regimen;
        auto d = abrir();
        ASSERT_TRUE(d->modelo().buscar("103"));
        EXPECT_EQ(d->modelo().totales(),
                  QList<QStringList>({{"SubTotal", Utilidades::FormatoMoneda(27000)},
                                      {"Domicilio", Utilidades::FormatoMoneda(3000)},
                                      {"Total a Pagar", Utilidades::FormatoMoneda(30000)},
                                      {"", ""},
                                      {" ventas Efectivo", Utilidades::FormatoMoneda(27000)},
                                      {" domicilio Efectivo", Utilidades::FormatoMoneda(3000)}}))
            << regimen;
        ASSERT_TRUE(d->modelo().buscar("101"));
        // Nothing is added to the food of 101, so its list starts directly with the total, without
        // a subtotal.
        EXPECT_EQ(d->modelo().totales().mid(0, 2),
                  QList<QStringList>({{"Total a Pagar", Utilidades::FormatoMoneda(35100)}, {"", ""}}))
            << regimen;
        // 25000 + 7500 = 32500 of base and 2000 + 600 = 2600 of tax, both under the rate 8 and
        // alike in the two regimes.
        EXPECT_EQ(d->modelo().impuestos(), QList<QStringList>({{"Base 8", Utilidades::FormatoMoneda(32500)},
                                                               {"8", Utilidades::FormatoMoneda(2600)}}));
    }
}

TEST_P(HistoricoFacturas, PrintAllWorksOnTheListAndReportsProgress)
{
    auto d = abrir();
    QStringList pasos;
    // Drops the opening's own messages, so that only the one from printing is compared.
    mensajes.mensajes.clear();
    d->modelo().imprimirTodas([&](const QString& p) { pasos << p; });
    // Four steps for the four listed invoices: the voided 105 is printed as well, and 98 of the
    // other day is not.
    EXPECT_EQ(pasos, QStringList({"Imprime 1/4", "Imprime 2/4", "Imprime 3/4", "Imprime 4/4"}));
    EXPECT_EQ(textosMensajes(), QStringList({"Proceso finalizado"}));

    // The run through the model has already filled this list; the button's run is compared on its
    // own.
    impresas.clear();
    d->findChild<BtnGeneral*>("cmdImprimirTodos")->Click();
    EXPECT_EQ(impresas, QStringList({"101|5|2024-03-14", "102|1005|2024-03-14", "103|2003|2024-03-14",
                                     "105|8|2024-03-14"}));
    // Caption and search box have to be back to normal once the run is over.
    EXPECT_EQ(d->findChild<BtnGeneral*>("cmdImprimirTodos")->Caption(), "Imprimir Todas");
    EXPECT_TRUE(d->findChild<QLineEdit*>("txtBuscaFactura")->isEnabled());
    Recordset rs = conn().Query("SELECT COUNT(*) AS n FROM CONGEN WHERE Detalle = 'Imprimir'");
    EXPECT_EQ(rs.numero("n"), 0); // printing all marks nothing
}

TEST_P(HistoricoFacturas, CustomerIsWrittenOnTheShownInvoicesDate)
{
    const qint64 cliente =
        conn().Insert("INSERT INTO TERCEROS (IdDocumento, nombre) VALUES ('80123', 'Luz Rojas')");
    venta("101", "6", d13, "Limonada", 8100, "7500", "8", 600); // the number on another day
    // Stands in for the customer chooser and answers with the new customer's id straight away.
    EnlacesHistorico::vincularElegirCliente([&] { return cliente; });
    auto d = abrir();
    // On opening the voided 105 is shown, and a customer can't be given to it.
    EXPECT_FALSE(d->findChild<BtnGeneral*>("bntGuardar")->isEnabled());
    // Row 0 is 101 of the 14th. Selecting changes only the model; MostrarFactura brings it to the
    // screen, whose date decides which rows are written.
    ASSERT_TRUE(d->modelo().seleccionarFila(0));
    d->MostrarFactura();
    mensajes.mensajes.clear();
    d->findChild<BtnGeneral*>("bntGuardar")->Click();
    EXPECT_EQ(textosMensajes(), QStringList({"Registro de cliente correcto"}));
    EXPECT_EQ(texto(*d, "lblNombreCliente"), "Luz Rojas");
    Recordset rs =
        conn().Query("SELECT Fecha, Tercero FROM CONGEN WHERE idFactura = '101' ORDER BY IDCOMANDA");
    QStringList filas;
    for (; !rs.Eof(); rs.MoveNext())
        filas << rs.texto("Fecha") + "|" + rs.texto("Tercero");
    const QString c = QString::number(cliente);
    // Three rows of the 14th, two lines and a payment, get the customer. The row of the 13th has
    // the same number but stays without one, so number and date together identify an invoice.
    EXPECT_EQ(filas, QStringList({d14 + "|" + c, d14 + "|" + c, d14 + "|" + c, d13 + "|"}));
}

TEST_P(HistoricoFacturas, LabelsAndTitles)
{
    // The table code carries the kind of sale: 1005 is counter 5 and 2003 is delivery 3, while a
    // code that is not a number is shown as it is.
    EXPECT_EQ(HistoricoFacturasModelo::etiquetaMesa("1005"), "MOSTRADOR # 5");
    EXPECT_EQ(HistoricoFacturasModelo::etiquetaMesa("2003"), "DOMICILIO # 3");
    EXPECT_EQ(HistoricoFacturasModelo::etiquetaMesa("T2"), "Mesa T2");
    // One day gives a title with a single date, two different days give "de ... a ...".
    EXPECT_EQ(HistoricoFacturasModelo::tituloExportacion(QDate(2024, 3, 14), QDate(2024, 3, 14)),
              "Relación de facturas 14/03/2024");
    EXPECT_EQ(HistoricoFacturasModelo::tituloExportacion(QDate(2024, 3, 13), QDate(2024, 3, 14)),
              "Relación de facturas de 13/03/2024 a 14/03/2024");
    auto d = abrir();
    d->setFechas(QDate(2024, 3, 13), QDate(2024, 3, 14));
    d->Consultar();
    EXPECT_EQ(texto(*d, "lblFechaSeleccionada"), "Fecha 13/03/2024 a 14/03/2024");
    QString titulo;
    // The title is handed over by reference and filled in by the dialog while the signal is sent,
    // so it can be read on the next line.
    emit d->findChild<FlexGridReport*>("mfgFacturas")->AntesExportar(titulo);
    EXPECT_EQ(titulo, "Relación de facturas de 13/03/2024 a 14/03/2024");
}

TEST_P(HistoricoFacturas, Captura)
{
    const QString carpeta = qEnvironmentVariable("BRIVANTA_CAPTURAS");
    // Takes a picture only when a folder is named, and in the sqlite run alone, so the other runs
    // don't overwrite the same file.
    if (carpeta.isEmpty() || GetParam() != "sqlite")
        GTEST_SKIP() << "BRIVANTA_CAPTURAS no está definida";
    // Creates the folder with its parents, since saving the picture would fail without it.
    QDir().mkpath(carpeta);
    Regimen = "Comun";
    Servicio = 10;
    auto d = abrir();
    d->resize(1024, 768);
    d->show();
    d->findChild<QLineEdit*>("txtBuscaFactura")->setText("101");
    // A short pause in which pending events run, so the picture shows invoice 101 already laid
    // out.
    QTest::qWait(50);
    EXPECT_TRUE(d->grab().save(QDir(carpeta).filePath("historico_facturas.png")));
}

INSTANCIAR_POR_MOTOR(HistoricoFacturas);

} // namespace
