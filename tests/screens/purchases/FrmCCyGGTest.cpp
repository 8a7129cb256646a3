/*
 * Checks the daily list of purchases, expenses and cash movements: opening invoices, printing,
 * changing the period and deleting rows. The fixture stores the open day's rows and then builds
 * the view, so a test starts with a loaded grid. Most tests find a row by its text, pass its index
 * to the view's handlers, and read back the grid, the recorded messages and the tables. Row
 * indexes hold only until the next load, so rows are looked up again after one. The fixed-width
 * print line is also tested alone, without the view.
 */
#include "purchases/PruebaCompras.h"

#include "app/PantallasMenu.h"

#include "parties/cuentas/ImpresionCxPg.h"
#include "purchases/FrmCCyGGModelo.h"
#include "screens/purchases/FrmCCyGG.h"
#include "screens/users/TablaOpciones.h"
#include "support/DedoTactil.h"
#include "support/DerechosPrueba.h"
#include "support/FabricaImpresorasFalsa.h"
#include "support/ListaImpresorasFalsa.h"
#include "support/TextoImpreso.h"
#include "ui/grid/FlexGrid.h"
#include "ui/grid/FlexGridReport.h"
#include "ui/touch/Almanaque.h"
#include "ui/touch/TaskelButton.h"
#include "users/ColeccionClave.h"
#include "users/clsAccesoUsuario.h"
#include "users/clsFuncion.h"

#include <QDir>
#include <QLabel>
#include <QListWidget>
#include <QTest>

#include <memory>

namespace
{

// Records the purchase slips asked for while it is alive. The constructor binds it as the
// receiver, so it must exist before the click that prints; the destructor binds null, so no
// pointer to a dead object stays behind.
class SlipsGrabados : public ImpresionCxPg
{
public:
    SlipsGrabados() { ImpresionCxPg::vincular(this); }
    ~SlipsGrabados() override { ImpresionCxPg::vincular(nullptr); }
    void RegistroCompra(int idComanda, const QString& titulo) override
    {
        // Key and title are joined in one string, so a single comparison checks both: key 7 with
        // an empty title gives "7 []".
        impresos << QStringLiteral("%1 [%2]").arg(idComanda).arg(titulo);
    }
    // The other kinds of slip are accepted and leave no trace in impresos, so a test sees only
    // calls to RegistroCompra.
    void ReciboCxPgDetalles(const QString&, double, const QString&, const QString&, const QString&) override
    {
    }
    void ReciboCxPg(int, const QString&) override {}
    void CuentaTercero(int, const QString&, const QString&) override {}
    void ReciboVentaCredito(const QString&, const QString&) override {}
    void reserva(int) override {}
    QStringList impresos;
};

// The open day 11/01/2025: invoice F-1 (TOMATE and PAPA, cash), a credit invoice F-2, a discount, a
// cash transfer of 20.000, a supplier payment and a running-account payment. The cashier may delete
// purchases and expenses.
class VistaEgresos : public PruebaCompras
{
protected:
    void SetUp() override
    {
        PruebaCompras::SetUp();
        NombreEstablecimiento = "La Terraza";
        permitirEliminar(true);
        // TOMATE and PAPA share F-1, so they fall under one summary row, worth 1000 + 500 = 1500.
        fila("TOMATE", "Compras y Gastos", 1000, "Efectivo", "F-1", "10:00:00", "Mercado");
        fila("PAPA", "Compras y Gastos", 500, "Efectivo", "F-1", "10:00:00", "Mercado");
        fila("ABONO", "Compras y Gastos", 7000, "Crédito", "F-2", "10:05:00", "Granja");
        fila("Descuentos en Ventas", "Descuentos en Ventas", 2000, "Tarjeta", "9");
        // The two transfers net to 5000 - 20000 = -15000, the subtotal expected on the printed
        // list. With the first one deleted, 5000 is left.
        fila("ENTREGAR EFECTIVO", "Traslado Efectivo", -20000);
        fila("RECIBIR EFECTIVO", "Traslado Efectivo", 5000);
        fila("Pago Proveedores", "Pago Proveedores", -300);
        fila("Cuenta Por Pagar", "Pago Proveedores", 400);
        // Built last so that its first load finds the rows above. A row inserted later shows only
        // after CargarConsolidadoDia.
        vista = std::make_unique<FrmCCyGG>();
    }
    void TearDown() override
    {
        vista.reset();
        PruebaCompras::TearDown();
    }
    // Also works while the view is open: one test takes the right away and gives it back without
    // building the view again.
    void permitirEliminar(bool permitido)
    {
        DerechosPrueba::conceder({"Eliminar Compras y Gastos"}, permitido);
    }
    FlexGridReport* grid() { return vista->grid(); }
    // The first grid row whose column holds the text; -1 when none.
    int filaCon(const QString& texto, const QString& columna = "Producto")
    {
        // The search reads text and not height, so it also finds invoice lines that are folded
        // away. Row 0 holds the headings.
        for (int r = 1; r < grid()->rows(); ++r)
            if (grid()->TextMatrix(r, columna) == texto)
                return r;
        return -1;
    }
    QString celda(int fila, const QString& columna) { return grid()->TextMatrix(fila, columna); }
    // Needs a product name that occurs once in COMANCYG, since only one key is returned.
    int clave(const QString& producto)
    {
        return valor("SELECT IdComanda FROM COMANCYG WHERE NombreProducto = ?", {producto}).toInt();
    }
    // Counts the deletion notices queued in COMUNICACIONES; refused or rolled-back deletions must
    // leave it at 0.
    int outbox() { return filas("COMUNICACIONES", "Tabla = 9 AND Funcion = 'E'"); }
    int correcciones() { return filas("Correcciones"); }

    MessageRecorder mensajes;
    std::unique_ptr<FrmCCyGG> vista;
};

TEST_P(VistaEgresos, AClickOpensAndClosesTheLinesOfAnInvoice)
{
    // The cash register opens the view by its name.
    PantallasMenu::registrar();
    const TablaOpciones::Fabrica fabrica = TablaOpciones::fabrica("FrmCCyGG");
    ASSERT_TRUE(fabrica);
    // The temporary unique_ptr deletes the built widget at the end of this statement; only the
    // type of the result is checked.
    EXPECT_NE(qobject_cast<FrmCCyGG*>(std::unique_ptr<QWidget>(fabrica()).get()), nullptr);

    EXPECT_EQ(vista->windowTitle(), "Compras y Gastos");
    EXPECT_EQ(vista->etiquetaFecha()->text(), "11/01/2025");
    const int resumen = filaCon("Factura N° F-1", "Detalle");
    ASSERT_GT(resumen, 0);
    const int tomate = filaCon("TOMATE");
    const int papa = filaCon("PAPA");
    const int abono = filaCon("ABONO");
    // Invoice lines are in the grid from the start with height 0. Opening an invoice changes
    // heights and adds no rows, so the indexes taken above stay valid.
    for (int r : {tomate, papa, abono})
        EXPECT_EQ(grid()->RowHeight(r), 0) << r;
    const int alto = grid()->RowHeight(resumen);
    FlexGrid* visible = grid()->TablaConsulta();

    vista->filaElegida(resumen, 1);
    EXPECT_EQ(grid()->RowHeight(tomate), alto);
    EXPECT_EQ(grid()->RowHeight(papa), alto);
    EXPECT_EQ(grid()->RowHeight(abono), 0); // another invoice
    EXPECT_EQ(visible->fondoCelda(tomate, 2), QColor(0, 255, 0));
    vista->filaElegida(resumen, 1);
    EXPECT_EQ(grid()->RowHeight(tomate), 0);
    // Folding the lines resets their height only; the green painted on opening stays.
    EXPECT_EQ(visible->fondoCelda(papa, 2), QColor(0, 255, 0));

    // Lines without an invoice number: the walk stops at once, nothing opens.
    fila("CAFE", "Compras y Gastos", 300, "Efectivo", "", "11:00:00", "Tienda");
    // An invalid date loads the open day. The reload is what brings the row just inserted into the
    // grid.
    vista->CargarConsolidadoDia(QDate());
    const int sinNumero = filaCon("Factura N° ", "Detalle");
    ASSERT_GT(sinNumero, 0);
    vista->filaElegida(sinNumero, 1);
    EXPECT_EQ(grid()->RowHeight(filaCon("CAFE")), 0);

    QString nombre;
    // The name goes in empty and the connected slot fills it in through the argument. The date is
    // written year first, unlike the 11/01/2025 on the label.
    emit grid()->AntesExportar(nombre);
    EXPECT_EQ(nombre, "Compras, gastos y egresos 2025-01-11");
}

TEST_P(VistaEgresos, TheImprimirCellPrintsThePaymentSlipOfTheOpenDayOnly)
{
    SlipsGrabados slips;
    // The payment is reached from its subtotal, which sits right below it. The two trailing spaces
    // belong to the subtotal's text and the search needs them.
    const int pago = filaCon("Valor Neto Pago Proveedores  ") - 1;
    ASSERT_EQ(celda(pago, "Imprimir"), "Imprimir");
    // Same row, two columns: a click on column 1 must print nothing, and only column 10, the
    // "Imprimir" cell, sends the slip.
    vista->filaElegida(pago, 1);
    EXPECT_TRUE(slips.impresos.isEmpty());
    vista->filaElegida(pago, 10);
    EXPECT_EQ(slips.impresos, QStringList({QString("%1 []").arg(clave("Pago Proveedores"))}));

    // A closed day shows no "Imprimir" cell.
    fila("Pago Proveedores", "Pago Proveedores", -300, "Efectivo", "0", "10:00:00", "", "COMANCYG",
         "2025-01-10");
    conn().comando(
        "INSERT INTO CXPG (Cantidad, NombreProducto, Valor, Hora, Concepto, Especie, Nombre, "
        "FechaPago, IdFactura) VALUES (1, 'Pago Proveedores', -300, '09:00:00', 'Pago', 'Efectivo', "
        "'ACME', '2025-01-10', '0')");
    vista->CargarConsolidadoDia(QDate(2025, 1, 10));
    EXPECT_EQ(vista->etiquetaFecha()->text(), "10/01/2025");
    // This day has a payment of its own, so the cells are empty because of the date and not for
    // want of a payment.
    for (int r = 1; r < grid()->rows(); ++r)
        EXPECT_EQ(celda(r, "Imprimir"), "") << r;
}

// The day is chosen on the calendar at the window's foot by touch: its steppers, the year's arrow,
// the years of its list and its days are each a key's size as the window places them, nothing laid
// over them, and the day touched is the day shown.
TEST_P(VistaEgresos, TheCalendarAtTheFootIsChosenOnWithTargetsOfAKeysSize)
{
    vista->show();
    // Sizes and overlaps are real only once the window is on screen, so the measuring waits for
    // that.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(vista.get()));
    Almanaque* calendario = vista->calendario();
    // The list of complaints is shared by all DedoTactil calls; it is emptied here so that the
    // check at the end sees only this test's.
    DedoTactil::tropiezos().clear();
    QList<TaskelButton*> dias;
    for (TaskelButton* b : calendario->findChildren<TaskelButton*>())
        if (b->objectName().startsWith("dateLabel") && b->isVisible())
            dias << b;
    // The shortest month has 28 days, so fewer visible buttons would mean that part of the month
    // is not shown.
    ASSERT_GE(dias.size(), 28);
    for (QWidget* w : dias)
        DedoTactil::medir(w);
    for (const char* nombre : {"MonthUp", "YearUp", "YearDn", "PicBoton"})
        DedoTactil::medir(calendario->findChild<TaskelButton*>(nombre));
    DedoTactil::tocar(calendario->findChild<TaskelButton*>("PicBoton"));
    auto* anios = calendario->findChild<QListWidget*>("lstYear");
    ASSERT_TRUE(anios->isVisible());
    // The current year's item may be partly scrolled out of the list, so only the part inside the
    // viewport, which a finger can reach, is measured.
    const QRect anio = anios->visualItemRect(anios->currentItem());
    DedoTactil::medir(anios->viewport(), anio.intersected(anios->viewport()->rect()), QStringLiteral("año"));
    // Touched a second time to put the year list away before the month stepper is used.
    DedoTactil::tocar(calendario->findChild<TaskelButton*>("PicBoton"));

    // One step back from January 2025 crosses the year, so touching 20 must give 20/12/2024.
    DedoTactil::tocar(calendario->findChild<TaskelButton*>("MonthDn"));
    // The buttons collected for January serve December too, so visibility and caption are read
    // again after the step.
    for (TaskelButton* b : dias)
        if (b->isVisible() && b->Caption().trimmed() == "20") {
            DedoTactil::tocar(b);
            break;
        }
    EXPECT_EQ(vista->etiquetaFecha()->text(), "20/12/2024");
    EXPECT_TRUE(DedoTactil::tropiezos().isEmpty()) << DedoTactil::tropiezos().join('\n').toStdString();
}

TEST_P(VistaEgresos, MesActualShowsTheMonthOfTheDayShown)
{
    // The two rows differ by month. HUEVOS lies in the open day's month, so its absence below
    // shows that the month comes from the day displayed and not from the open day.
    fila("LECHE", "Compras y Gastos", 900, "Efectivo", "F-9", "10:00:00", "", "CONGEN", "2024-12-03");
    fila("HUEVOS", "Compras y Gastos", 800, "Efectivo", "F-8", "10:00:00", "", "CONGEN", "2025-01-03");
    vista->calendario()->setValue(QDate(2024, 12, 20));
    // The signal is emitted by hand so that the view hears of the new day as it would from a
    // user's choice.
    emit vista->calendario()->ChangeValue(QDate(2024, 12, 20));
    vista->Command1_Click();
    EXPECT_GT(filaCon("LECHE"), 0);
    EXPECT_EQ(filaCon("HUEVOS"), -1);
    // A width of 0 hides the column: the month view has no use for Control and Cpg.
    EXPECT_EQ(grid()->ColWidth("Control"), 0);
    EXPECT_EQ(grid()->ColWidth("Cpg"), 0);
    EXPECT_EQ(grid()->ColWidth("Producto"), 3000);
    EXPECT_EQ(vista->modelo().ModoConsolidado(), 0);
}

TEST_P(VistaEgresos, DeletingACashTransfer)
{
    // The key is read first because the row is gone after the deletion, while the queued notice
    // must still carry it.
    const int clv = clave("ENTREGAR EFECTIVO");
    // The question is answered during the double click itself, so the reply has to be in place
    // beforehand.
    mensajes.respuestas = {true};
    vista->filaDobleClic(filaCon("ENTREGAR EFECTIVO"));
    EXPECT_EQ(mensajes.textos(),
              QStringList({"Esta seguro que desea eliminar este registro", "Borrado Transaccion de Caja"}));
    EXPECT_EQ(mensajes.mensajes[0].botones, BotonesMensaje::SiNoCancelar);
    EXPECT_EQ(mensajes.mensajes[1].titulo, "Registro Eliminado");
    EXPECT_EQ(outbox(), 1);
    EXPECT_EQ(valor("SELECT Campo1 FROM COMUNICACIONES WHERE Tabla = 9 AND Funcion = 'E'").toString(),
              QString::number(clv));
    EXPECT_EQ(valor("SELECT Campo3 FROM COMUNICACIONES WHERE Tabla = 9 AND Funcion = 'E'").toString(),
              "ENTREGAR EFECTIVO");
    // The deleted row is not lost: it leaves COMANCYG and is kept in Correcciones under an Estado
    // that tells what it was.
    EXPECT_EQ(
        filas("Correcciones", "Estado = 'Traslado de Efectivo' AND NombreProducto = 'ENTREGAR EFECTIVO'"), 1);
    EXPECT_EQ(filas("COMANCYG", QString("IdComanda = %1").arg(clv)), 0);
    EXPECT_EQ(filaCon("ENTREGAR EFECTIVO"), -1);
    // The subtotal goes from -15.000 to 5.000, which shows that the grid was loaded again after
    // the deletion.
    EXPECT_EQ(celda(filaCon("Valor Neto Traslados Efectivo"), "Valor"), "5.000");
}

TEST_P(VistaEgresos, RowsThatCannotBeDeletedAndAnswersThatKeepThem)
{
    vista->filaElegida(filaCon("Factura N° F-2", "Detalle"), 1); // opens the credit line
    // Each case names the row, the column to find it by, the reply on offer and the full list of
    // messages expected. The first four are refused before any question, so their reply goes
    // unused. The purchases subtotal is refused only after a yes, and the transfer stays because
    // the reply is no.
    const struct {
        const char* caso;
        QString producto;
        QString columna;
        bool respuesta;
        QStringList esperado;
    } casos[] = {
        {"credit line", "ABONO", "Producto", true, {"No es posible eliminar este registro"}},
        {"invoice summary", "Factura N° F-1", "Detalle", true, {"No es posible eliminar este registro"}},
        {"discount", "Descuentos en Ventas", "Producto", true, {"No es posible eliminar este registro"}},
        {"payments subtotal",
         "Valor Neto Pago Proveedores  ",
         "Producto",
         true,
         {"No es posible eliminar este registro"}},
        {"purchases subtotal",
         "Total Compras y Gastos",
         "Producto",
         true,
         {"Esta seguro que desea eliminar este registro",
          "Nada hay en el entendimiento que no halla pasado por la razon"}},
        {"transfer answered No",
         "ENTREGAR EFECTIVO",
         "Producto",
         false,
         {"Esta seguro que desea eliminar este registro"}},
    };
    const int antes = filas("COMANCYG");
    for (const auto& c : casos) {
        mensajes.mensajes.clear();
        // Replaced for each case, so a reply left unused by a refused row cannot answer the next
        // question.
        mensajes.respuestas = {c.respuesta};
        const int f = filaCon(c.producto, c.columna);
        ASSERT_GT(f, 0) << c.caso;
        vista->filaDobleClic(f);
        EXPECT_EQ(mensajes.textos(), c.esperado) << c.caso;
    }
    EXPECT_EQ(filas("COMANCYG"), antes);
    EXPECT_EQ(outbox(), 0);
    EXPECT_EQ(correcciones(), 0);
}

TEST_P(VistaEgresos, ADoubleClickDoesNothingOutsideTheOpenDayOrWithoutTheRight)
{
    const int antes = filas("COMANCYG");
    // Yes is ready for every question, so a double click that wrongly got as far as asking would
    // delete a row and change the count below.
    mensajes.respuestas = {true, true, true};
    // The month view.
    vista->Command1_Click();
    vista->filaDobleClic(1);
    // Another day.
    vista->CargarConsolidadoDia(QDate(2025, 1, 10));
    vista->filaDobleClic(filaCon("Valor Neto Traslados Efectivo"));
    // A user without the right.
    vista->CargarConsolidadoDia(QDate());
    permitirEliminar(false);
    vista->filaDobleClic(filaCon("ENTREGAR EFECTIVO"));
    // One check covers the three attempts: none of them may even ask.
    EXPECT_TRUE(mensajes.textos().isEmpty());
    EXPECT_EQ(filas("COMANCYG"), antes);

    // A purchase line of an opened invoice goes, the invoice keeps its other line.
    permitirEliminar(true);
    vista->filaElegida(filaCon("Factura N° F-1", "Detalle"), 1);
    // The attempts above asked nothing, so the replies set at the start still stand and confirm
    // this deletion.
    vista->filaDobleClic(filaCon("TOMATE"));
    EXPECT_EQ(filaCon("TOMATE"), -1);
    // The summary is added up again from what is left: 1500 - 1000 = 500, the value of PAPA.
    EXPECT_EQ(celda(filaCon("Factura N° F-1", "Detalle"), "Valor"), "500");
}

TEST_P(VistaEgresos, ARowDeletedMeanwhileIsReportedAndNothingIsKept)
{
    const int f = filaCon("ENTREGAR EFECTIVO");
    // Deleted behind the view's back: the grid still shows the row, and f still points to it.
    conn().comando("DELETE FROM COMANCYG WHERE NombreProducto = 'ENTREGAR EFECTIVO'");
    mensajes.respuestas = {true};
    vista->filaDobleClic(f);
    EXPECT_EQ(mensajes.textos(),
              QStringList({"Esta seguro que desea eliminar este registro", "El registro ya no existe"}));
    // A deletion that finds no row must leave neither a notice nor a correction, yet the view
    // still reloads and drops the stale line.
    EXPECT_EQ(outbox(), 0);
    EXPECT_EQ(correcciones(), 0);
    EXPECT_EQ(filaCon("ENTREGAR EFECTIVO"), -1);
}

TEST_P(VistaEgresos, AFailingStatementRollsTheDeletionBack)
{
    // The condition 1 = 1 is true for every row, so each insertion into Correcciones fails and the
    // deletion breaks off partway.
    fallarInsercion("Correcciones", "1 = 1");
    mensajes.respuestas = {true};
    vista->filaDobleClic(filaCon("ENTREGAR EFECTIVO"));
    ASSERT_EQ(mensajes.mensajes.size(), 2);
    EXPECT_EQ(mensajes.mensajes[1].icono, IconoMensaje::Critico);
    // The notice, the correction and the removal stand or fall together: after the failure no
    // notice is left and the row is still in both grid and table.
    EXPECT_EQ(outbox(), 0);
    EXPECT_GT(filaCon("ENTREGAR EFECTIVO"), 0);
    EXPECT_EQ(filas("COMANCYG", "NombreProducto = 'ENTREGAR EFECTIVO'"), 1);
}

TEST(RelacionEgresos, ValuesEndAtColumn42)
{
    // The quantity fills five columns, or its own length and a space when longer, as with 123456.
    // The name is cut to 18 characters, as in "Total Compras y Ga", and a space parts it from the
    // value. A longer value takes room from the name: 28 characters leave 42 - 28 - 5 - 1 = 8,
    // just "PRODUCTO".
    const struct {
        const char *cant, *producto, *valor, *inicio;
    } casos[] = {
        {"1", "TOMATE", "5", "1    TOMATE "},
        {"12", "PRODUCTO DE NOMBRE MUY LARGO", "123.456.7", "12   PRODUCTO DE NOMBRE "},
        {"", "Total Compras y Gastos", "12.345.678,90", "     Total Compras y Ga "},
        {"123456", "PAN", "-1.500", "123456 PAN "},
        {"1", "PRODUCTO DE NOMBRE MUY LARGO", "1.234.567.890.123.456.789,00", "1    PRODUCTO "},
    };
    for (const auto& c : casos) {
        const QString l = FrmCCyGGModelo::lineaRelacion(c.cant, c.producto, c.valor);
        // The size and the ending together prove the alignment: a line of 42 characters that ends
        // with the value has it flush at column 42, whatever its length.
        EXPECT_EQ(l.size(), 42) << c.producto;
        EXPECT_TRUE(l.endsWith(c.valor)) << l.toStdString();
        EXPECT_TRUE(l.startsWith(c.inicio)) << l.toStdString();
    }
    EXPECT_EQ(FrmCCyGGModelo::lineaRelacion("", "", "").trimmed(), "");
}

TEST_P(VistaEgresos, ThePrintedListOnTheInvoicePrinter)
{
    ListaImpresorasFalsa lista{{"Caja"}};
    FabricaImpresorasFalsa fabrica(6000);
    ImprimirFacturaEn = "Caja";
    // Set before the reload so that the amounts are listed without decimals, as 1.000.
    FacturacionDecimales = false;
    vista->CargarConsolidadoDia(QDate());
    vista->CommandImprimir_Click();
    // The printer name is a global setting, so it is emptied right after printing and does not
    // reach later tests.
    ImprimirFacturaEn.clear();
    const auto impresos = fabrica.impresos();
    ASSERT_EQ(impresos.size(), 1);
    EXPECT_EQ(impresos[0].dispositivo, "Caja");
    const QStringList texto = textoImpreso(*impresos[0].impresora);
    ASSERT_GE(texto.size(), 8);
    EXPECT_EQ(texto.mid(0, 4), QStringList({"Relacion de Egresos", "Impreso el dia  11/01/2025",
                                            "hora  14:05:33", QString(35, '=')}));
    // Every grid row, hidden invoice lines included.
    EXPECT_EQ(texto.size(), 4 + (grid()->rows() - 1) + 3 + 4);
    // Four heading lines take indexes 0 to 3, so grid row 1 is printed at index 4 and row r at 3 +
    // r. The padding of 37 plus the five characters of "1.000" makes the 42 columns.
    EXPECT_EQ(texto[3 + filaCon("TOMATE")], QString("1    TOMATE").leftJustified(37) + "1.000");
    // The subtotal's name is cut to 18 characters, and 35 + 7 again gives 42. The quantity 2
    // matches the two transfers behind it.
    EXPECT_EQ(texto[3 + filaCon("Valor Neto Traslados Efectivo")],
              QString("2    Valor Neto Traslad").leftJustified(35) + "-15.000");
    // The closing lines start right after the last grid row: 4 headings plus rows() - 1 printed
    // rows.
    EXPECT_EQ(texto.mid(4 + grid()->rows() - 1, 3),
              QStringList({QString(35, '='), "Impreso el dia  11/01/2025", "hora  14:05:33"}));
    // Checked before the second print, so the single message counted at the end can only come from
    // the refused one.
    EXPECT_TRUE(mensajes.textos().isEmpty());

    // A printer that refuses the document: the printing layer's message, nothing sent.
    FabricaImpresorasFalsa falla(6000);
    falla.fallan = {"Caja"};
    ImprimirFacturaEn = "Caja";
    vista->CommandImprimir_Click();
    ImprimirFacturaEn.clear();
    EXPECT_TRUE(falla.impresos().isEmpty());
    EXPECT_EQ(mensajes.mensajes.size(), 1);
}

// A picture for a person to look at, written only when BRIVANTA_CAPTURAS names a folder.
TEST_P(VistaEgresos, Captura)
{
    const QString carpeta = qEnvironmentVariable("BRIVANTA_CAPTURAS");
    // Limited to one engine, since each run would write the same file name.
    if (carpeta.isEmpty() || GetParam() != "sqlite")
        GTEST_SKIP();
    QDir().mkpath(carpeta);
    vista->show();
    // The waits let the event loop lay out and paint the window before it is captured.
    QTest::qWait(50);
    vista->filaElegida(filaCon("Factura N° F-1", "Detalle"), 1);
    QTest::qWait(50);
    EXPECT_TRUE(vista->grab().save(QDir(carpeta).filePath("FrmCCyGG.png")));
}

// Gives the VistaEgresos cases their engines. RelacionEgresos is a plain TEST and runs once
// without it.
INSTANCIAR_POR_MOTOR(VistaEgresos);

} // namespace
