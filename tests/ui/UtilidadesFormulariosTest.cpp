/*
 * Checks the helpers that fill combos, empty the text boxes of a form, stretch a picture, copy a
 * grid to the clipboard and give a chart its look. The combo loaders take their lists from
 * functions held in the shared object that fuentesListas() returns, so a test first puts its own
 * lambda there, then calls the loader and reads the combo back. The clipboard tests run a real
 * FlexGrid through the copy and look at two results: the application's clipboard and the messages
 * caught by the recorder. The remaining tests build their widgets or chart on the spot and share
 * nothing.
 */
#include "ui/grid/FuentesListas.h"
#include "ui/grid/UtilidadesFormularios.h"
#include "ui/drawing/UtilidadesGrafico.h"
#include "support/ImpresionQt.h"
#include "support/MessageRecorder.h"
#include "ui/grid/FlexGrid.h"

#include <QApplication>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLegend>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QValueAxis>
#include <gtest/gtest.h>

namespace {

// Gives the entries in their order, so that one comparison covers content, order and count.
QStringList elementos(const QComboBox& combo)
{
    QStringList r;
    for (int i = 0; i < combo.count(); ++i)
        r << combo.itemText(i);
    return r;
}

// What a combo shows: its entry, its edit line or, for a list-only combo with nothing chosen, its placeholder.
QString mostrado(const QComboBox& combo)
{
    return combo.currentIndex() < 0 && !combo.isEditable() ? combo.placeholderText() : combo.currentText();
}

class UtilidadesCombos : public ::testing::Test
{
protected:
    // The sources outlive a test. Without this reset, a lambda set by one test would go on feeding
    // the loaders in the next.
    void TearDown() override { fuentesListas() = FuentesListas(); }
    QComboBox combo;
};

TEST_F(UtilidadesCombos, MonthsAreAddedAfterWhatIsThereAndTheBusinessMonthIsSelected)
{
    fuentesListas().fechaSistema = [] { return QStringLiteral("2026-03-15"); };
    combo.addItem("Todos");
    Utilidades::CargarComboMeses(combo);
    EXPECT_EQ(combo.count(), 13);
    EXPECT_EQ(combo.itemText(1), "Enero");
    EXPECT_EQ(combo.itemText(12), "Diciembre");
    EXPECT_EQ(combo.currentText(), "Marzo");
}

// The prompt is not an entry: two printers give three entries, counting "Ninguna". A list-only
// combo shows the prompt as its placeholder with nothing chosen, while an editable one carries it
// in its edit line, which is why both kinds are tried.
TEST_F(UtilidadesCombos, PrintersComeAfterNingunaUnderAPrompt)
{
    fuentesListas().impresoras = [] { return QStringList{"Caja", "Cocina"}; };
    Utilidades::CargarComboImpresoras(combo);
    EXPECT_EQ(elementos(combo), QStringList({"Ninguna", "Caja", "Cocina"}));
    EXPECT_EQ(mostrado(combo), "Seleccione Una Impresora");
    QComboBox editable;
    editable.setEditable(true);
    Utilidades::CargarComboImpresoras(editable);
    EXPECT_EQ(editable.currentText(), "Seleccione Una Impresora");
}

TEST_F(UtilidadesCombos, UnitsShowTheMeasureOrTheFirstUnit)
{
    // Answers with three units for an empty measure and two for a named one, so the length of the
    // list tells whether the loader passed the measure on to the source.
    fuentesListas().medidasReceta = [](const QString& medida) {
        return medida.isEmpty() ? QStringList{"Gramo", "Kilo", "Litro"} : QStringList{"Gramo", "Kilo"};
    };
    combo.setEditable(true);
    Utilidades::CargarComboMedidas(combo, QString());
    EXPECT_EQ(elementos(combo), QStringList({"Gramo", "Kilo", "Litro"}));
    EXPECT_EQ(combo.currentText(), "Gramo");
    QComboBox otro;
    otro.setEditable(true);
    // "Kilo" is second in the list, so showing it proves that the measure wins over the first
    // unit.
    Utilidades::CargarComboMedidas(otro, "Kilo");
    EXPECT_EQ(elementos(otro), QStringList({"Gramo", "Kilo"}));
    EXPECT_EQ(otro.currentText(), "Kilo");
}

// The entries come from the "descripcion" column, not from "Nombre", and the row described as
// "Ninguno" is skipped. The old entry "viejo" must go, since this loader replaces the list instead
// of adding to it.
TEST_F(UtilidadesCombos, TaxTypesLeaveOutNingunoAndSelectTheFirst)
{
    fuentesListas().tiposImpuesto = [] {
        Recordset rs;
        rs.abrir({"Nombre", "descripcion", "Vr"});
        rs.agregarFila({"Impuesto1", "Excento", 0});
        rs.agregarFila({"Impuesto2", "Ninguno", 0});
        rs.agregarFila({"Impuesto3", "IVA 19%", 19});
        return std::optional<Recordset>(rs);
    };
    combo.addItem("viejo");
    Utilidades::CargarComboImpuestos(combo);
    EXPECT_EQ(elementos(combo), QStringList({"Excento", "IVA 19%"}));
    EXPECT_EQ(combo.currentText(), "Excento");

    // An empty optional still clears the combo: the two taxes loaded above must not stay on offer.
    fuentesListas().tiposImpuesto = [] { return std::optional<Recordset>(); }; // the store failed
    Utilidades::CargarComboImpuestos(combo);
    EXPECT_EQ(combo.count(), 0);
}

TEST_F(UtilidadesCombos, ListsOfTheStoresAndCatalogue)
{
    struct Caso {
        const char* nombre;
        QStringList respuesta;
        void (*cargar)(QComboBox&);
        QStringList esperado;
        QString mostrado;
    };
    // Lambdas without captures convert to the plain function pointer of Caso::cargar, so one table
    // can drive the four loaders.
    auto inv = [](QComboBox& c) { Utilidades::CargarComboCategoriasInv(c); };
    auto neg = [](QComboBox& c) { Utilidades::CargarComboNegocios(c); };
    auto cat = [](QComboBox& c) { Utilidades::CargarComboCategorias(c); };
    auto sel = [](QComboBox& c) { Utilidades::CargarComboCategoriasSel(c); };
    // The loaders differ in how they take blanks. The inventory list keeps a blank after
    // "NINGUNO", but an answer with no elements gives no entries at all, not even "NINGUNO". The
    // businesses drop a blank among other names. The "sel" list keeps a leading blank when names
    // follow it, yet gives nothing when the blank is the whole answer.
    const Caso casos[] = {
        {"inventarios", {"Bodega", "Bar"}, inv, {"NINGUNO", "Bodega", "Bar"}, "Seleccione Uno"},
        {"sin inventarios", {""}, inv, {"NINGUNO", ""}, "Seleccione Uno"},
        {"inventarios vacío", {}, inv, {}, "no hay tipo"},
        {"negocios", {"", "Cocina", "Bar"}, neg, {"Cocina", "Bar"}, ""},
        {"sin negocios", {""}, neg, {}, ""},
        {"categorías", {"Bebidas", "Postres"}, cat, {"Bebidas", "Postres"}, ""},
        {"sin categorías", {""}, cat, {}, ""},
        {"categorías sel", {"Bebidas"}, sel, {"Bebidas"}, "Seleccione Uno"},
        {"primera vacía sel", {"", "Postres"}, sel, {"", "Postres"}, "Seleccione Uno"},
        {"sin categorías sel", {""}, sel, {}, "Seleccione Uno"},
    };
    for (const Caso& caso : casos) {
        const QStringList respuesta = caso.respuesta;
        // The three sources get the same answer, so the case need not say which one its loader
        // reads. Each lambda holds its own copy of the list, because it stays installed after this
        // pass of the loop.
        fuentesListas().categoriasInventario = [respuesta] { return respuesta; };
        fuentesListas().negocios = [respuesta] { return respuesta; };
        fuentesListas().categorias = [respuesta](const QString&) { return respuesta; };
        QComboBox c;
        c.addItem("viejo");
        caso.cargar(c);
        EXPECT_EQ(elementos(c), caso.esperado) << caso.nombre;
        // These combos are list-only, so an expected "" beside real entries, as in "negocios",
        // means that nothing is selected: with the first entry chosen it would show "Cocina".
        EXPECT_EQ(mostrado(c), caso.mostrado) << caso.nombre;
    }
}

// A control of the program built on a text box.
class CajaDerivada : public QLineEdit
{
    Q_OBJECT

public:
    using QLineEdit::QLineEdit;
};

// The clearing goes down into nested containers, as "notas" inside "marco" shows, but leaves alone
// the text boxes that belong to another control and those of a derived class.
TEST(UtilidadesLimpiarTextos, EmptiesOnlyPlainTextBoxes)
{
    QWidget formulario;
    auto* nombre = new QLineEdit("Ana", &formulario);
    auto* marco = new QWidget(&formulario);
    auto* notas = new QPlainTextEdit("nota", marco);
    auto* combo = new QComboBox(&formulario);
    // An editable combo and a spin box each hold a line edit of their own as a child. A search
    // that took any line edit it found would wipe "Bar" and the 5.
    combo->setEditable(true);
    combo->setEditText("Bar");
    auto* numero = new QSpinBox(&formulario);
    numero->setValue(5);
    auto* propio = new QWidget(&formulario); // one of the program's own input controls
    // This property on the parent is what marks the box inside as part of a larger control, so
    // "clave" stays.
    propio->setProperty("controlEntrada", true);
    auto* dentro = new QLineEdit("clave", propio);
    auto* derivada = new CajaDerivada("123", &formulario);

    Utilidades::LimpiarTextos(formulario);
    EXPECT_EQ(nombre->text(), "");
    EXPECT_EQ(notas->toPlainText(), "");
    EXPECT_EQ(combo->currentText(), "Bar");
    EXPECT_EQ(numero->value(), 5);
    EXPECT_EQ(dentro->text(), "clave");
    EXPECT_EQ(derivada->text(), "123");
}

// The 20 x 20 picture grows 10 times across and 2.5 times down. Scaled in proportion it would be
// 50 x 50 at most, and the point (150, 40) would fall outside it.
TEST(UtilidadesAjustarImagen, StretchesThePictureToTheBoxIgnoringProportions)
{
    QLabel caja;
    caja.resize(200, 50);
    QPixmap pequena(20, 20);
    pequena.fill(Qt::red);
    caja.setPixmap(pequena);
    Utilidades::AjustarImagen(caja);
    EXPECT_EQ(caja.pixmap().size(), QSize(200, 50));
    EXPECT_EQ(caja.pixmap().toImage().pixelColor(150, 40), QColor(Qt::red));
}

class UtilidadesPortapapeles : public ::testing::Test
{
protected:
    MessageRecorder mensajes;
    FlexGrid grid;
};

// A tab follows each cell, the last of a row included, and each row ends in a carriage return and
// line feed. "1.500" leaves as 1500, without its thousands mark.
TEST_F(UtilidadesPortapapeles, CopiesEveryCellInTheTextFormOfTheSpreadsheets)
{
    grid.setCols(2);
    grid.setRows(2);
    grid.setTextMatrix(0, 0, "A");
    grid.setTextMatrix(0, 1, "B");
    grid.setTextMatrix(1, 0, "1.500");
    grid.setTextMatrix(1, 1, "x");
    Utilidades::CopiarGridPortapapeles(grid);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("A\tB\t\r\n1500\tx\t\r\n"));
    ASSERT_EQ(mensajes.mensajes.size(), 1);
    EXPECT_EQ(mensajes.mensajes[0].tipo, "exito");
    EXPECT_EQ(mensajes.mensajes[0].texto, "Las filas del Flexgrid se copiaron al portapapeles ");
}

// The point is taken as a thousands mark and the comma as the decimal one: "$ 1.234,5" becomes
// 1234,5, "2,50" loses its last zero and "0012" its leading ones. The line break inside a cell
// turns into a single blank, as it would otherwise split the row in two when pasted.
TEST_F(UtilidadesPortapapeles, NumbersTakeTheirPlainFormAndLineBreaksBecomeBlanks)
{
    grid.setCols(4);
    grid.setRows(1);
    grid.setTextMatrix(0, 0, "Valor\r\nTotal");
    grid.setTextMatrix(0, 1, "0012");
    grid.setTextMatrix(0, 2, "2,50");
    grid.setTextMatrix(0, 3, "$ 1.234,5");
    Utilidades::CopiarGridPortapapeles(grid);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("Valor Total\t12\t2,5\t1234,5\t\r\n"));
}

TEST_F(UtilidadesPortapapeles, AGridWithoutRowsOnlyWarns)
{
    // A known text goes in first, to show that the copy leaves the clipboard as it was instead of
    // emptying it.
    QGuiApplication::clipboard()->setText("antes");
    grid.setRows(0);
    Utilidades::CopiarGridPortapapeles(grid);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "antes");
    ASSERT_EQ(mensajes.mensajes.size(), 1);
    EXPECT_EQ(mensajes.mensajes[0].tipo, "advertencia");
    EXPECT_EQ(mensajes.mensajes[0].texto, " No hay datos en el FlexGrid para copiar");
}

// The format is applied to an empty chart and itself adds the bar series and both axes; the data
// arrives afterwards.
TEST(UtilidadesFormatoGrafico, GivesTheBarLookAndLabelsValuesAddedLater)
{
    QChart grafico;
    Utilidades::FormatoGrafico(grafico);
    EXPECT_FALSE(grafico.legend()->isVisible());
    ASSERT_EQ(grafico.series().size(), 1);
    auto* barras = qobject_cast<QBarSeries*>(grafico.series().first());
    ASSERT_NE(barras, nullptr);
    EXPECT_TRUE(barras->isLabelsVisible());
    ASSERT_EQ(grafico.axes().size(), 2);
    for (QAbstractAxis* eje : grafico.axes()) {
        EXPECT_EQ(eje->linePen().color(), QColor(192, 192, 192));
        EXPECT_EQ(eje->gridLinePen().color(), QColor(192, 192, 192));
    }
    auto* valores = qobject_cast<QValueAxis*>(grafico.axes(Qt::Vertical).first());
    ASSERT_NE(valores, nullptr);
    EXPECT_EQ(valores->labelsFont().family(), "Microsoft Sans Serif");

    auto* datos = new QBarSet("Ventas");
    *datos << 1500000 << 20;
    // The set joins after the format was given, so its label font shows that later sets are
    // dressed too. The series takes ownership of the set, which is why nothing deletes it here.
    barras->append(datos);
    EXPECT_EQ(datos->labelFont().family(), "Microsoft Sans Serif");
    EXPECT_EQ(datos->labelFont().pointSize(), 8);
    // The chart's locale groups thousands with points, whatever the locale of the machine.
    EXPECT_EQ(grafico.locale().toString(1500000.0, 'f', 0), "1.500.000");
}

} // namespace

#include "UtilidadesFormulariosTest.moc"
