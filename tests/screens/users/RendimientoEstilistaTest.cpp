/*
 * Checks the stylist performance report at three depths: the model's row building on hand-made
 * recordsets, the screen over a seeded salon day, and the way from the main menu to the open
 * screen. The model tests flatten typed rows into text, so a whole report compares as one string.
 * The screen tests insert their data first and build the dialog afterwards, because it already
 * holds the day's report once constructed. FacturacionDecimales is a global that decides how money
 * is printed, so its value has to be settled before amounts are compared.
 */
#include "users/PruebaInicio.h"

#include "foundation/db/Recordset.h"
#include "screens/users/dlgRendimientoEstilista.h"
#include "settings/VariablesGlobales.h"
#include "ui/grid/FlexGrid.h"
#include "ui/grid/FlexGridReport.h"
#include "ui/touch/ControlPanelXP.h"
#include "users/DAO_Comisiones.h"
#include "users/RendimientoEstilistaModelo.h"

#include <QDateEdit>
#include <QDir>
#include <QTabWidget>
#include <QTest>

namespace
{

using Tipo = RendimientoEstilista::Fila::Tipo;

// Rows of the day's query: MESERO, NOMBREPRODUCTO, CNT, EFECTIVO, TARJETA, ANTICIPO, CREDITO,
// DESCUENTOS, COMISION, TURNO.
Recordset filasHoy(const QList<QVariantList>& filas)
{
    // The recordset gets one column more than the caller's lists: IDCOMANDA goes in front,
    // numbered from 1 across all stylists. That is why LUIS's first line in the two-stylist case
    // shows 3, after ANA's 1 and 2.
    Recordset rs;
    rs.abrir({"IDCOMANDA", "MESERO", "NOMBREPRODUCTO", "CNT", "EFECTIVO", "TARJETA", "ANTICIPO", "CREDITO",
              "DESCUENTOS", "COMISION", "TURNO"});
    qint64 id = 1;
    for (const QVariantList& f : filas)
        rs.agregarFila(QVariantList{id++} + f);
    return rs;
}

// "N:" name row, "L:" line row, "S:" subtotal row, "-" empty row, with the cells joined by "|"; one
// row a line.
std::string resumen(const QList<RendimientoEstilista::Fila>& filas)
{
    QStringList r;
    for (const RendimientoEstilista::Fila& f : filas) {
        switch (f.tipo) {
        case Tipo::Nombre:
            r << "N:" + f.celdas.join('|');
            break;
        case Tipo::Linea:
            r << "L:" + f.celdas.join('|');
            break;
        case Tipo::Subtotal:
            r << "S:" + f.celdas.join('|');
            break;
        case Tipo::Vacia:
            // An empty row must have all its cells blank. Any text in it prints "?" instead of
            // "-", so the comparison fails rather than hiding the stray text.
            r << (f.celdas.join("").isEmpty() ? "-" : "?");
            break;
        }
    }
    return r.join('\n').toStdString();
}

// Quantities are stored negative for a sale and shown positive. In these cases the Valor cell is
// cash plus card: for ANA's second-case Corte, 20000 + 30000 gives $ 50.000. The last cell comes
// from TURNO and not from the rate, as the Anticipo row shows with 0% and $ 20.000.
TEST(RendimientoEstilistaModelo, GroupsTheDayByStylist)
{
    // With false the amounts have no decimals, as in "$ 18.000"; with true the same amount would
    // read "$ 18.000,00".
    FacturacionDecimales = false;
    const struct {
        const char* caso;
        QList<QVariantList> filas;
        QStringList esperado;
    } casos[] = {
        {"nothing sold", {}, {}},
        {"one stylist, one service",
         {{"ANA", "Corte", -1, 18000, 0, 0, 0, 2000, 0.1, 1600}},
         {"N:|ANA|||||||||", "L:1|Corte|1|$ 18.000|$ 18.000|$ 0|$ 0|$ 0|$ 2.000|10%|$ 1.600",
          "S:|Total Empleado||$ 18.000|$ 18.000|$ 0|$ 0|$ 0|$ 2.000||$ 1.600"}},
        {"two stylists, a payable and a receivable",
         {{"ANA", "Corte", -2, 20000, 30000, 0, 0, 0, 0.125, 6250},
          {"ANA", "Anticipo", 0, 0, 0, 0, 0, 0, 0, 20000},
          {"LUIS", "Tinte", -1, 0, 50000, 0, 0, 0, 0.1, 5000},
          {"LUIS", "Prestamo", 0, 0, 0, 0, 0, 0, 0, -20000}},
         {"N:|ANA|||||||||", "L:1|Corte|2|$ 50.000|$ 20.000|$ 30.000|$ 0|$ 0|$ 0|12,5%|$ 6.250",
          "L:2|Anticipo|0|$ 0|$ 0|$ 0|$ 0|$ 0|$ 0|0%|$ 20.000",
          "S:|Total Empleado||$ 50.000|$ 20.000|$ 30.000|$ 0|$ 0|$ 0||$ 26.250", "-", "N:|LUIS|||||||||",
          "L:3|Tinte|1|$ 50.000|$ 0|$ 50.000|$ 0|$ 0|$ 0|10%|$ 5.000", "L:4|Prestamo|0|$ 0|$ 0|$ 0|$ 0|$ 0|$ 0|0%|-$ 20.000",
          "S:|Total Empleado||$ 50.000|$ 0|$ 50.000|$ 0|$ 0|$ 0||-$ 15.000"}},
    };
    // A subtotal adds up the stylist's own rows, running-account rows included: ANA gets 6250 +
    // 20000 = 26250 and LUIS 5000 - 20000 = -15000. The blank row stands between two stylists and
    // does not follow the last one.
    for (const auto& c : casos) {
        Recordset rs = filasHoy(c.filas);
        EXPECT_EQ(resumen(RendimientoEstilista::informeHoy(rs)), c.esperado.join('\n').toStdString())
            << c.caso;
    }
}

// History lines have no id, quantity or payment split, so a row has five cells. The subtotal fills
// only the last of them: 40000 + 3600.5 gives $ 43.600,50 for ANA.
TEST(RendimientoEstilistaModelo, HistoryAndMoneyAndSupplies)
{
    FacturacionDecimales = true;
    Recordset rs;
    rs.abrir({"EMPLEADO", "CONCEPTO", "VENDIDO", "DESCUENTO", "COMISION", "HONORARIOS"});
    rs.agregarFila({"ANA", "Bono 2026-03-14", 0, 0, 0, 40000});
    rs.agregarFila({"ANA", "Corte", 40000, 4000, 0.1, 3600.5});
    rs.agregarFila({"LUIS", "Tinte", 60000, 0, 0.1, 6000});
    EXPECT_EQ(resumen(RendimientoEstilista::informeHistorico(rs)),
              QStringList({"N:ANA||||", "L:Bono 2026-03-14|$ 0,00|$ 0,00|0%|$ 40.000,00",
                           "L:Corte|$ 40.000,00|$ 4.000,00|10%|$ 3.600,50", "S:Total Empleado||||$ 43.600,50",
                           "-", "N:LUIS||||", "L:Tinte|$ 60.000,00|$ 0,00|10%|$ 6.000,00",
                           "S:Total Empleado||||$ 6.000,00"})
                  .join('\n')
                  .toStdString());
    // An amount that rounds to zero must lose its sign, otherwise the cell would show a negative
    // zero.
    EXPECT_EQ(RendimientoEstilista::moneda(-0.001), "$ 0,00");
    FacturacionDecimales = false;
    // 0.07 * 100 comes out slightly above 7 in binary floating point, so the text has to be
    // rounded, yet 0.125 in the test above must keep its decimal as 12,5%.
    EXPECT_EQ(RendimientoEstilista::porcentaje(0.07), "7%");

    // A supply's cost is the amount for the whole line and is not multiplied by its quantity:
    // Acetona has 0.5 and 1200 and still takes off 1200. The total is 25000 - 3000 - 1200 = 20800.
    EXPECT_EQ(RendimientoEstilista::detalleCostos("Manicure", 25000,
                                                  {{"Esmalte", 1, 3000}, {"Acetona", 0.5, 1200}}),
              QList<QStringList>({{"Manicure", "1", "$ 25.000"},
                                  {"Esmalte", "1", "-$ 3.000"},
                                  {"Acetona", "0,5", "-$ 1.200"},
                                  {"TOTAL", "", "$ 20.800"}}));
}

// The screen over a salon day: ANA with a manicure that used two supplies, LUIS with a haircut
// and a payable of 20.000 on the business date.
class PantallaRendimientoEstilista : public PruebaUsuarios
{
protected:
    void SetUp() override
    {
        // The base SetUp has to run first, because the statements below go through the connection
        // it prepares.
        PruebaUsuarios::SetUp();
        FacturacionDecimales = false;
        usuario(501, 101, "ANA PEREZ", "1111", "ESTILISTA", "ESTILISTA");
        usuario(502, 102, "LUIS GOMEZ", "2222", "ESTILISTA", "ESTILISTA");
        // The rate is stored as a whole percentage, so '10' appears as 10% on the services and
        // makes 2.500 out of 25.000.
        conn().comando("UPDATE XX0100 SET DESCRIPCION = '10' WHERE NOMBRE = 'Comision Empleados'");
        conn().comando("INSERT INTO PRODUCTOS (CodigoAB, NombreProducto, Categoria, PrecioUnidad) "
                       "VALUES ('301', 'MANICURE', 'UNAS', 25000)");
        // The id is kept because the supplies are tied to this very sale line and the ID cell is
        // compared with it later. LUIS's haircut gets no supplies, which gives the tests a service
        // whose detail panel must stay hidden.
        manicure = linea("ANA PEREZ", "MANICURE", 25000);
        linea("LUIS GOMEZ", "CORTE", 20000);
        for (const auto& [insumo, costo] : {std::pair{"ESMALTE", 3000.0}, {"ACETONA", 1200.0}})
            conn().comando(
                "INSERT INTO Acompanamientos (IDCOMANDA, NOMBREPRODUCTO, CODPRODUCTO, ACOMPANAMIENTO, "
                "CODINSUMO, CANTIDAD, COSTO) VALUES (?, 'MANICURE', 301, ?, 9, 1, ?)",
                {manicure, insumo, costo});
        // The value is negative in CXPG and comes out as +20.000 in the report, since it is owed
        // to LUIS. It lifts his total from 2.000 to 22.000.
        conn().comando("INSERT INTO CXPG (IdEmpleado, Nombre, Concepto, Fecha, Valor, Estado) "
                       "VALUES (502, 'LUIS GOMEZ', 'Bono', '2026-03-14', -20000, 'Pendiente')");
    }
    // Inserts one paid cash sale on the business date and returns its id. The id is read back as
    // the highest in the table, which holds as long as nothing else inserts between the two
    // statements.
    qint64 linea(const QString& mesero, const QString& producto, double valor)
    {
        conn().comando(
            "INSERT INTO Comandas (idMesa, NombreProducto, Cantidad, Valor, BImp, Fecha, Mesero, Estado, "
            "Concepto, Especie) VALUES ('5', ?, -1, ?, ?, '2026-03-14', ?, 'Cancelado', 'Ventas', 'Efectivo')",
            {producto, valor, valor, mesero});
        return conn().Query("SELECT MAX(IdComanda) FROM Comandas").Fields(0).toLongLong();
    }
    // Reads a row cell by cell in column order, including columns of width 0 such as ID.
    static QStringList fila(FlexGridReport* grid, int r)
    {
        QStringList celdas;
        for (int c = 0; c < grid->Cols(); ++c)
            celdas << grid->TextMatrix(r, c);
        return celdas;
    }
    // The font is read through the grid's current cell, so this moves the current cell and leaves
    // it there. The result is true only for bold and size 12 together.
    static bool negrita(FlexGrid* g, int fila, int col)
    {
        g->setRow(fila);
        g->setCol(col);
        return g->CellFontBold() && g->CellFontSize() == 12;
    }
    qint64 manicure = 0;
};

// No query is called before the first checks, as the constructor has already run it. The nine rows
// are the heading, ANA's name, line and subtotal, a blank, and LUIS's name, two lines and
// subtotal.
TEST_P(PantallaRendimientoEstilista, TodayWithSubtotalsAndTheSuppliesOfAService)
{
    dlgRendimientoEstilista pantalla;
    EXPECT_EQ(pantalla.windowTitle(), "Rendimiento Estilista");
    FlexGridReport* grid = pantalla.rendimiento();
    ASSERT_EQ(grid->rows(), 9);
    EXPECT_EQ(fila(grid, 0), QStringList({"ID", "Nombre", "Cnt", "Valor", "Efectivo", "Tarjeta", "Anticipo",
                                          "Credito", "Descuento", "Comision", "Total"}));
    EXPECT_EQ(grid->TextMatrix(1, 1), "ANA PEREZ");
    EXPECT_EQ(fila(grid, 2), QStringList({QString::number(manicure), "MANICURE", "1", "$ 25.000", "$ 25.000",
                                          "$ 0", "$ 0", "$ 0", "$ 0", "10%", "$ 2.500"}));
    EXPECT_EQ(grid->TextMatrix(3, 1), "Total Empleado");
    EXPECT_EQ(fila(grid, 4).join(""), "");
    EXPECT_EQ(grid->TextMatrix(5, 1), "LUIS GOMEZ");
    // The day's query orders by stylist only: the movement may come before or after the service.
    const int bono = grid->TextMatrix(6, 1) == "Bono" ? 6 : 7;
    // LUIS's two rows are 6 and 7, which add up to 13, so 13 - bono is the other one: 7 when the
    // movement is at 6, and 6 when it is at 7.
    EXPECT_EQ(grid->TextMatrix(13 - bono, 1), "CORTE");
    EXPECT_EQ(grid->TextMatrix(bono, 0), "0");
    EXPECT_EQ(grid->TextMatrix(bono, 9), "0%");
    EXPECT_EQ(grid->TextMatrix(bono, 10), "$ 20.000");
    EXPECT_EQ(grid->TextMatrix(8, 10), "$ 22.000");
    EXPECT_EQ(grid->NombreArchivo, "Rendimiento estilista");
    EXPECT_EQ(grid->ColWidth("Nombre"), 3800);
    EXPECT_EQ(grid->ColWidth("Cnt"), 750);
    // The ID column is narrowed to 0 rather than removed, so its cell still holds the sale id of
    // the row.
    EXPECT_EQ(grid->ColWidth("ID"), 0);
    // Fonts and colours are read from the inner grid, which uses the same row numbers: 1 is ANA's
    // name, 3 and 8 are the subtotals, and 2 is a plain line that must not have the grey
    // background.
    FlexGrid* visible = grid->TablaConsulta();
    EXPECT_TRUE(negrita(visible, 1, 2));
    EXPECT_EQ(visible->fondoCelda(3, 2), QColor(224, 224, 224));
    EXPECT_EQ(visible->fondoCelda(8, 5), QColor(224, 224, 224));
    EXPECT_NE(visible->fondoCelda(2, 2), QColor(224, 224, 224));

    // Row 2 is the manicure. The five detail rows are the heading, the service, its two supplies
    // and the total.
    pantalla.mostrarInsumos(2);
    EXPECT_FALSE(pantalla.panelDetalle()->isHidden());
    FlexGrid* detalle = pantalla.detalleCostos();
    ASSERT_EQ(detalle->Rows(), 5);
    EXPECT_EQ(detalle->TextMatrix(0, 0), "Nombre");
    EXPECT_EQ(detalle->TextMatrix(1, 0), "MANICURE");
    EXPECT_EQ(detalle->TextMatrix(1, 2), "$ 25.000");
    EXPECT_EQ(detalle->TextMatrix(2, 2), "-$ 3.000");
    EXPECT_EQ(detalle->TextMatrix(4, 0), "TOTAL");
    EXPECT_EQ(detalle->TextMatrix(4, 2), "$ 20.800");
    EXPECT_EQ(detalle->ColWidth(0), 1800);
    // A name row, a subtotal row, a line without supplies and a running-account row hide it.
    for (int r : {1, 3, 6, 7}) {
        // The panel is opened again on each pass. Otherwise it would still be hidden from the row
        // before, and the check below would prove nothing.
        pantalla.mostrarInsumos(2);
        pantalla.mostrarInsumos(r);
        EXPECT_TRUE(pantalla.panelDetalle()->isHidden()) << r;
    }
    EXPECT_TRUE(mensajes.textos().isEmpty());
}

TEST_P(PantallaRendimientoEstilista, HistoryKeepsItsGridWhenTheRangeIsEmpty)
{
    // Stores the day's commissions, which the history query then finds for 14 March, so it has to
    // come before cmdConsultar_Click.
    DAO_Comisiones().setComisionesDia();
    dlgRendimientoEstilista pantalla;
    EXPECT_EQ(pantalla.fechaInicial()->date(), QDate(2026, 3, 14));
    pantalla.cmdConsultar_Click();
    FlexGridReport* grid = pantalla.historico();
    // The layout has the same nine rows as the day's report, but here the test relies on a fixed
    // order inside LUIS's group: the movement, with its date in the name, comes before the
    // service.
    ASSERT_EQ(grid->rows(), 9);
    EXPECT_EQ(fila(grid, 0), QStringList({"Nombre", "Valor", "Descuento", "Comision", "Total"}));
    EXPECT_EQ(fila(grid, 2), QStringList({"MANICURE", "$ 25.000", "$ 0", "10%", "$ 2.500"}));
    EXPECT_EQ(fila(grid, 6), QStringList({"Bono 2026-03-14", "$ 0", "$ 0", "0%", "$ 20.000"}));
    EXPECT_EQ(grid->TextMatrix(7, 0), "CORTE");
    EXPECT_EQ(grid->TextMatrix(8, 4), "$ 22.000");
    EXPECT_TRUE(negrita(grid->TablaConsulta(), 1, 1));

    pantalla.fechaInicial()->setDate(QDate(2026, 2, 1));
    pantalla.fechaFinal()->setDate(QDate(2026, 2, 28));
    pantalla.cmdConsultar_Click();
    // February has no rows, so the grid keeps the result of the query before instead of going
    // blank.
    EXPECT_EQ(grid->rows(), 9);
    EXPECT_EQ(grid->TextMatrix(1, 0), "ANA PEREZ");

    // A failing query warns and leaves both grids as they were.
    conn().comando("DROP VIEW RendimientoEmpleado");
    pantalla.consultaHoy();
    EXPECT_EQ(pantalla.rendimiento()->rows(), 9);
    // One message in total means that the failed query gave it and that the empty range above gave
    // none.
    EXPECT_EQ(mensajes.textos().size(), 1);
}

// Sales and payables are both deleted, because the report draws on both. What remains is the
// heading or nothing at all, hence at most one row, and an empty day is no reason for a message.
TEST_P(PantallaRendimientoEstilista, ADayWithoutServicesOpensEmpty)
{
    conn().comando("DELETE FROM Comandas WHERE Concepto = 'Ventas'");
    conn().comando("DELETE FROM CXPG");
    dlgRendimientoEstilista pantalla;
    EXPECT_LE(pantalla.rendimiento()->rows(), 1);
    EXPECT_TRUE(mensajes.textos().isEmpty());
}

// Pictures for a person to look at: written only when BRIVANTA_CAPTURAS names a folder.
TEST_P(PantallaRendimientoEstilista, Capturas)
{
    const QString carpeta = qEnvironmentVariable("BRIVANTA_CAPTURAS");
    // The run goes on only for sqlite, since each engine would otherwise write the same file
    // names. GTEST_SKIP leaves the test at once.
    if (carpeta.isEmpty() || GetParam() != "sqlite")
        GTEST_SKIP() << "BRIVANTA_CAPTURAS no está definida";
    QDir().mkpath(carpeta);
    DAO_Comisiones().setComisionesDia();
    dlgRendimientoEstilista pantalla;
    pantalla.resize(1024, 740);
    pantalla.show();
    pantalla.mostrarInsumos(2);
    // Runs the event loop for a moment so that the window can be laid out and painted before
    // grab() copies it.
    QTest::qWait(50);
    EXPECT_TRUE(pantalla.grab().save(QDir(carpeta).filePath("rendimiento_estilista_hoy.png")));
    pantalla.pestanas()->setCurrentIndex(1);
    pantalla.cmdConsultar_Click();
    QTest::qWait(50);
    EXPECT_TRUE(pantalla.grab().save(QDir(carpeta).filePath("rendimiento_estilista_historico.png")));
}

// Creates the runs of the TEST_P bodies above, one for each engine, with the engine's name as
// GetParam().
INSTANCIAR_POR_MOTOR(PantallaRendimientoEstilista);

// A salon (operating mode 3): the administrator reaches the report through the statistics menu.
class RendimientoEstilistaDesdeMenu : public PruebaInicio
{
protected:
    void SetUp() override
    {
        PruebaInicio::SetUp();
        // ModoFuncionamiento is a global that outlives the test, so its old value is kept for
        // TearDown before it is changed.
        modoAnterior = ModoFuncionamiento;
        ModoFuncionamiento = 3;
    }
    void TearDown() override
    {
        // Without this, tests that run later in the same process would still see mode 3.
        ModoFuncionamiento = modoAnterior;
        PruebaInicio::TearDown();
    }
    int modoAnterior = 0;
};

// Goes the way a user does: log in, open the statistics, then choose twice in frmSubMenu, because
// the first entry leads to a further menu under the same form name.
TEST_P(RendimientoEstilistaDesdeMenu, TheAdministratorOpensTheDayReport)
{
    conn().comando(
        "INSERT INTO Comandas (idMesa, NombreProducto, Cantidad, Valor, BImp, Fecha, Mesero, Estado, Concepto, "
        "Especie) VALUES ('5', 'CORTE', -1, 20000, 20000, '2026-03-14', 'ANA PEREZ', 'Cancelado', 'Ventas', "
        "'Tarjeta')");
    inicio();
    teclear(kAdministrador);
    ASSERT_TRUE(conectado());
    pulsar("frmBotones", "Estadisticas");
    pulsar("frmSubMenu", "Estadistica de Ventas");
    pulsar("frmSubMenu", "Rendimiento Estilista");
    // qobject_cast gives null for a null pointer and for a screen of another class, so the
    // assertion below covers both before the pointer is used.
    auto* reporte =
        qobject_cast<dlgRendimientoEstilista*>(inicio().pantallaAbierta("dlgRendimientoEstilista"));
    ASSERT_NE(reporte, nullptr);
    EXPECT_TRUE(reporte->isVisible());
    EXPECT_EQ(reporte->rendimiento()->TextMatrix(1, "Nombre"), "ANA PEREZ");
    // Especie 'Tarjeta' is what puts the 20000 in the card column.
    EXPECT_EQ(reporte->rendimiento()->TextMatrix(2, "Tarjeta"), "$ 20.000");
    const QString carpeta = qEnvironmentVariable("BRIVANTA_CAPTURAS");
    if (!carpeta.isEmpty() && GetParam() == "sqlite") {
        QDir().mkpath(carpeta);
        QTest::qWait(50);
        EXPECT_TRUE(reporte->grab().save(QDir(carpeta).filePath("rendimiento_estilista_menu.png")));
    }
}

INSTANCIAR_POR_MOTOR(RendimientoEstilistaDesdeMenu);

} // namespace
