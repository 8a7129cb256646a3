/*
 * Drives the order grid, its totals grid and the side-dish chooser over one shared order model,
 * without opening a database. The fixture puts both grids in a bare window; a test changes the
 * model or presses a cell, then reads back texts, widths, heights and colours. Prompts and
 * messages go to a recorder, which gives the queued answers and keeps what was said. The model's
 * mode decides what a touch does, so it is set before the touch, and the global settings are
 * restored around each test.
 */
#include "catalogue/RegistroProducto.h"
#include "foundation/base/Utilidades.h"
#include "ordering/PedidoModelo.h"
#include "screens/ordering/GridPedido.h"
#include "screens/ordering/GridTotales.h"
#include "screens/ordering/OpcionesAcompanamiento.h"
#include "settings/VariablesGlobales.h"
#include "support/DerechosPrueba.h"
#include "support/MessageRecorder.h"
#include "ui/drawing/Twips.h"
#include "ui/grid/FlexGrid.h"
#include "ui/grid/modTabla.h"
#include "ui/touch/BotonTactil.h"
#include "ui/touch/TextValidador.h"
#include "users/clsAccesoUsuario.h"
#include "users/clsUsuario.h"

#include <QDir>
#include <QFontMetrics>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>
#include <memory>

namespace
{

// Goes through LineaPedido::deProducto, with the one price as both unit and sale price. An
// idComanda of 0 stands for a line not yet stored; a nonzero one, such as 31, makes the line count
// as stored, and a double click then may not remove it.
LineaPedido linea(const QString& codigo, const QString& nombre, double precio, double impuesto,
                  const QString& nombreImpuesto = "IVA", qint64 idComanda = 0)
{
    RegistroProducto p;
    p.CodigoAB = codigo;
    p.NombreProducto = nombre;
    p.PrecioUnidad = precio;
    p.PrecioVenta = precio;
    p.ImpVr = impuesto;
    p.NombreImpuesto = nombreImpuesto;
    LineaPedido l = LineaPedido::deProducto(p);
    l.idComanda = idComanda;
    return l;
}

// The grids hosted in a bare window, as the order-taking screen places them.
class VistasPedido : public ::testing::Test
{
protected:
    // Both grids are built over modelo and parented to ventana, which owns them: grid and totales
    // are plain pointers that must not be used once the window is reset.
    void SetUp() override
    {
        RestablecerVariablesGlobales();
        ventana = std::make_unique<QWidget>();
        auto* capas = new QVBoxLayout(ventana.get());
        capas->setContentsMargins(0, 0, 0, 0);
        capas->setSpacing(0);
        grid = new GridPedido(modelo, ventana.get());
        totales = new GridTotales(modelo, ventana.get());
        capas->addWidget(grid, 1);
        capas->addWidget(totales);
        // Connected before setAnchoCuenta, so that a width announced by that first call already
        // reaches the window. With the window as context object, Qt drops the connection when the
        // window is destroyed.
        QObject::connect(grid, &GridPedido::anchoCambiado, ventana.get(),
                         [this](int twips) { ventana->setFixedWidth(Twips::aPixeles(twips)); });
        grid->setAnchoCuenta(5000);
        ventana->resize(Twips::aPixeles(5000), 560);
    }
    void TearDown() override
    {
        ventana.reset();
        UsuarioActual = clsUsuario();
        RestablecerVariablesGlobales();
    }

    FlexGrid& g() { return *grid->msgPedido(); }
    int col(const char* titulo) { return modTabla::BuscarColumna(titulo, g()); }
    QString celda(int fila, const char* titulo) { return g().TextMatrix(fila, col(titulo)); }

    MessageRecorder recorder;
    PedidoModelo modelo;
    std::unique_ptr<QWidget> ventana;
    GridPedido* grid = nullptr;
    GridTotales* totales = nullptr;
};

TEST_F(VistasPedido, ColumnsAndVisibleWidthsByOperatingMode)
{
    // Widths are in twips. Each visible column is listed, because the test also counts the columns
    // wider than 0: an extra one fails even when the named ones are right. In mode 1 they take 720
    // + 2480 + 1500 = 4700 of the account's 5000 twips.
    const struct {
        int modo;
        QList<std::pair<const char*, int>> visibles;
    } casos[] = {
        {1, {{"Cnt", 720}, {"Nombre", 2480}, {"Valor", 1500}}}, // the quantity a key wide
        {4, {{"Cnt", 1000}, {"Nombre", 400}, {"Valor", 1500}, {"Impuesto Nombre", 1000}}},
    };
    for (const auto& c : casos) {
        ModoFuncionamiento = c.modo;
        grid->ConfigurarGridPedido();
        ASSERT_EQ(g().Cols(), 33);
        EXPECT_EQ(g().Rows(), 1);
        EXPECT_EQ(g().TextMatrix(0, 32), "ImpuestoBase9");
        int visibles = 0;
        for (int i = 0; i < g().Cols(); ++i)
            visibles += g().ColWidth(i) > 0 ? 1 : 0;
        EXPECT_EQ(visibles, c.visibles.size()) << c.modo;
        for (const auto& [titulo, ancho] : c.visibles)
            EXPECT_EQ(g().ColWidth(col(titulo)), ancho) << c.modo << " " << titulo;
    }
}

TEST_F(VistasPedido, QuantityTouchAsksTheNumberAndRepricesTheRow)
{
    modelo.agregarLinea(linea("101", "SOPA", 5000, 800));
    EXPECT_EQ(celda(1, "Valor"), "5.000");

    modelo.setModo(ModoMesas);
    grid->pulsarCelda(1, col("Cnt")); // only while products are being entered
    EXPECT_TRUE(recorder.mensajes.isEmpty());

    modelo.setModo(ModoProductos);
    // The answer is queued before the touch, because the prompt is answered while pulsarCelda
    // runs. Three units turn 5000 into 15.000 and the tax of 800 into 2400, and the totals grid
    // follows the model without a call from the test.
    recorder.numeros = {3};
    grid->pulsarCelda(1, col("Cnt"));
    ASSERT_EQ(recorder.mensajes.size(), 1);
    EXPECT_EQ(recorder.mensajes[0].titulo, "Cantidad");
    EXPECT_EQ(celda(1, "Cnt"), "3");
    EXPECT_EQ(celda(1, "Valor"), "15.000");
    EXPECT_EQ(celda(1, "Impuesto Valor"), "2400");
    EXPECT_EQ(totales->msgTotalesCuenta()->TextMatrix(2, 0), "Total Cuenta");
    EXPECT_EQ(totales->msgTotalesCuenta()->TextMatrix(2, 1), "15.000");

    grid->pulsarCelda(0, col("Cnt")); // the header row is no line
    // Row 5 lies past the single line. The message count staying at 1 shows that neither touch
    // asked for a number.
    grid->pulsarCelda(5, col("Cnt"));
    EXPECT_EQ(recorder.mensajes.size(), 1);
}

TEST_F(VistasPedido, DetailViewAndTheNoteEditor)
{
    grid->alternarDetalle(); // nothing to show yet
    EXPECT_EQ(grid->cmdDetallePedido()->text(), "Ver Detalle");

    modelo.setModo(ModoProductos);
    modelo.agregarLinea(linea("101", "SOPA", 5000, 800));
    modelo.agregarLinea(linea("102", "JUGO", 3000, 0));
    grid->pulsarCelda(1, col("Detalle")); // hidden column: no editor
    EXPECT_FALSE(grid->TxtOp()->isVisible());

    ventana->show();
    grid->alternarDetalle();
    EXPECT_EQ(grid->cmdDetallePedido()->text(), "Volver");
    // The note shares the name's width: the account keeps its width.
    EXPECT_EQ(g().ColWidth(col("Nombre")), 1240);
    EXPECT_EQ(g().ColWidth(col("Detalle")), 1240);
    EXPECT_EQ(g().RowHeight(1), 1000);
    EXPECT_EQ(grid->anchoPedido(), 5000);

    grid->pulsarCelda(1, col("Detalle"));
    ASSERT_TRUE(grid->TxtOp()->isVisible());
    QTest::keyClicks(grid->TxtOp(), "SIN SAL");
    // Shift+Enter and Ctrl+Enter each put a line break in the note and leave the editor open,
    // hence the two breaks in a row expected below. The model's detalle stays empty until a plain
    // Enter commits the note.
    QTest::keyClick(grid->TxtOp(), Qt::Key_Return, Qt::ShiftModifier);
    QTest::keyClick(grid->TxtOp(), Qt::Key_Return, Qt::ControlModifier);
    EXPECT_TRUE(grid->TxtOp()->isVisible());
    EXPECT_EQ(modelo.lineas()[0].detalle, "");
    QTest::keyClicks(grid->TxtOp(), "POCO HIELO");
    QTest::keyClick(grid->TxtOp(), Qt::Key_Return);
    EXPECT_FALSE(grid->TxtOp()->isVisible());
    EXPECT_EQ(modelo.lineas()[0].detalle, "SIN SAL\r\n\r\nPOCO HIELO");
    EXPECT_EQ(celda(1, "Detalle"), "SIN SAL\r\n\r\nPOCO HIELO");
    // Three lines of text, the middle one blank, need more than the view's 1000 twips, so the row
    // grows.
    EXPECT_EQ(g().RowHeight(1), 1100);
    // A one-line note fits a row of 800 twips; the line without a note keeps the view's height.
    EXPECT_EQ(g().RowHeight(2), 1000);
    grid->pulsarCelda(2, col("Detalle"));
    QTest::keyClicks(grid->TxtOp(), "SIN HIELO");
    QTest::keyClick(grid->TxtOp(), Qt::Key_Return);
    EXPECT_EQ(g().RowHeight(2), 800);
    EXPECT_EQ(g().RowHeight(1), 1100);

    grid->alternarDetalle();
    EXPECT_EQ(grid->cmdDetallePedido()->text(), "Ver Detalle");
    EXPECT_EQ(g().ColWidth(col("Detalle")), 0);
    EXPECT_EQ(g().ColWidth(col("Nombre")), 2480);
    EXPECT_EQ(g().RowHeight(1), 720); // a finger's row
}

// Every line of a note and of the side dishes below it can be read in the detail view: the row is as
// tall as the text wrapped at the cell's width, measured in the grid's own font.
TEST_F(VistasPedido, ANoteOverASideDishIsReadWholeInItsCell)
{
    modelo.setModo(ModoProductos);
    // The side dishes belong to the line before it enters the model; the note typed later must
    // still come first in the cell, as the startsWith check requires.
    LineaPedido conGuarnicion = linea("101", "BANDEJA PAISA", 25000, 0);
    conGuarnicion.acompanamientos = {"1 PAPAS A LA FRANCESA GRANDES", "1 ENSALADA DE LA CASA"};
    modelo.agregarLinea(conGuarnicion);
    ventana->show();
    grid->alternarDetalle();
    grid->pulsarCelda(1, col("Detalle"));
    ASSERT_TRUE(grid->TxtOp()->isVisible());
    QTest::keyClicks(grid->TxtOp(), "SIN CEBOLLA Y LA CARNE BIEN ASADA");
    QTest::keyClick(grid->TxtOp(), Qt::Key_Return);
    ASSERT_TRUE(celda(1, "Detalle").startsWith("SIN CEBOLLA")) << celda(1, "Detalle").toStdString();

    const QFontMetrics medida(g().font());
    for (const char* columna : {"Nombre", "Detalle"}) {
        const QString texto = celda(1, columna).replace("\r\n", "\n");
        // The room the cell leaves its text: its margins and the line below it.
        const QRect zona(0, 0, FlexGrid::twipsAPixeles(g().ColWidth(col(columna))) - 5, 1 << 20);
        // The rectangle is 1 << 20 pixels tall, so only its width limits the text and the result
        // is the full height after wrapping. CR LF was turned into LF above to measure plain line
        // breaks.
        const int alto = medida.boundingRect(zona, Qt::TextWordWrap, texto).height();
        EXPECT_LE(alto, FlexGrid::twipsAPixeles(g().RowHeight(1)) - 3)
            << columna << ": the last line is cut off";
    }
}

TEST_F(VistasPedido, DoubleClickRemovesAndPicksArePainted)
{
    modelo.agregarLinea(linea("101", "SOPA", 5000, 800, "IVA", 31));
    modelo.agregarLinea(linea("102", "JUGO", 3000, 0));
    modelo.agregarLinea(linea("103", "PAN", 1000, 0));
    // Row 2 holds JUGO, which has no stored id, so it goes at once and PAN moves up into its
    // place.
    grid->dobleClic(2);
    ASSERT_EQ(g().Rows(), 3);
    EXPECT_EQ(celda(2, "Nombre"), "PAN");
    grid->dobleClic(1); // stored: refused with the message
    EXPECT_EQ(g().Rows(), 3);
    EXPECT_EQ(recorder.mensajes.size(), 1);

    // The user gets the right to move products before the model enters the move mode. In that mode
    // a touch on a row picks it: row 1 changes colour while row 2 stays white.
    DerechosPrueba::conceder({"Trasladar Productos Comandas"});
    modelo.setModo(ModoTrasladoProductos);
    grid->pulsarCelda(1, col("Nombre"));
    EXPECT_EQ(g().fondoCelda(1, col("Nombre")), QColor(255, 128, 128));
    EXPECT_EQ(g().fondoCelda(2, col("Nombre")), QColor(Qt::white));
    EXPECT_EQ(g().BackColorBkg(), QColor(255, 192, 128));
}

TEST_F(VistasPedido, SideDishChoiceHandsTheTypedQuantitiesToTheModel)
{
    OpcionesAcompanamiento opciones(modelo);
    EXPECT_FALSE(opciones.isVisibleTo(nullptr));
    RegistroProducto p;
    p.CodigoAB = "101";
    for (const char* nombre : {"ARROZ", "PAPA", "YUCA"}) {
        LineaReceta r;
        r.insumo = nombre;
        r.IdInsumo = 900 + static_cast<int>(p.InsumosAcompanamiento.size());
        p.InsumosAcompanamiento.append(r);
    }
    const int i = modelo.agregarLinea(linea("101", "BANDEJA", 20000, 0));
    // The dish has three units, yet the side dish is expected at 2 below: the typed quantity
    // reaches the model as typed, not multiplied by the line's.
    modelo.CambiarCantidadProducto(3, i);
    modelo.AbrirAcompanamientos(i, p);
    opciones.show();
    ASSERT_TRUE(opciones.isVisible());
    FlexGrid& m = *opciones.mfgOpciones();
    ASSERT_EQ(m.Rows(), 3);
    EXPECT_EQ(m.TextMatrix(0, 0), "0");
    EXPECT_EQ(m.TextMatrix(1, 1), "PAPA");
    EXPECT_EQ(m.ColWidth(2), 0);

    opciones.pulsarFila(1);
    ASSERT_TRUE(opciones.txtCantidadOpciones()->isVisible());
    // The row's quantity cell takes the text as it changes, before Enter is pressed; Enter then
    // closes the field.
    opciones.txtCantidadOpciones()->setText("2");
    EXPECT_EQ(m.TextMatrix(1, 0), "2");
    QTest::keyClick(opciones.txtCantidadOpciones()->TextPrincipal(), Qt::Key_Return);
    EXPECT_FALSE(opciones.txtCantidadOpciones()->isVisible());
    m.setTextMatrix(2, 0, "mucho"); // not a number: skipped

    // Rows at 0 or with text that is not a number are left out, so PAPA alone is handed over. Its
    // fila must equal the order line's, which ties the side dish to its dish.
    QTest::mouseClick(opciones.cmdCargar(), Qt::LeftButton);
    ASSERT_EQ(modelo.acompanamientos().size(), 1);
    EXPECT_EQ(modelo.acompanamientos()[0].cantidad(), 2);
    EXPECT_EQ(modelo.acompanamientos()[0].fila(), modelo.lineas()[i].fila);
    EXPECT_FALSE(opciones.isVisible());
}

// Pictures for a person to look at, written only when BRIVANTA_CAPTURAS names a folder.
TEST_F(VistasPedido, Captura)
{
    // The folder must already exist: saving a picture creates no directory, and a failed save
    // fails the test.
    const QString carpeta = qEnvironmentVariable("BRIVANTA_CAPTURAS");
    if (carpeta.isEmpty())
        GTEST_SKIP();
    Propina = true;
    Servicio = 10;
    modelo.setMesa("12");
    const struct {
        const char* codigo;
        const char* nombre;
        double precio;
        double impuesto;
        const char* nombreImpuesto;
        double cantidad;
        const char* nota;
    } filas[] = {
        {"101", "BANDEJA PAISA", 32000, 2370, "INC", 2, "SIN CHICHARRON\r\nHUEVO BIEN FRITO\r\nARROZ APARTE"},
        {"102", "LIMONADA DE COCO", 9500, 704, "INC", 3, ""},
        {"103", "AJIACO SANTAFEREÑO", 28000, 2074, "INC", 1, "CON ALCAPARRAS"},
        {"104", "AGUA CON GAS", 4500, 719, "IVA", 4, ""},
        {"105", "POSTRE DE NATAS", 8000, 593, "INC", 1, ""},
    };
    modelo.setModo(ModoProductos); // notes stay on screen
    int id = 501;
    for (const auto& f : filas) {
        const int i =
            modelo.agregarLinea(linea(f.codigo, f.nombre, f.precio, f.impuesto, f.nombreImpuesto, id++));
        modelo.CambiarCantidadProducto(f.cantidad, i);
        modelo.ComprometerNota(i, f.nota);
    }
    modelo.setPorcentajeDescuento(5);
    ventana->setFixedHeight(620);
    ventana->show();
    // Runs the event loop for a moment, so that pending layout and painting are done before the
    // window is grabbed.
    QTest::qWait(50);
    EXPECT_TRUE(ventana->grab().save(QDir(carpeta).filePath("PedidoNormal.png")));
    grid->alternarDetalle();
    QTest::qWait(50);
    EXPECT_TRUE(ventana->grab().save(QDir(carpeta).filePath("PedidoDetalle.png")));
}

} // namespace
