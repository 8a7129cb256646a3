#include "purchases/PruebaCompras.h"

#include "parties/DAO_Terceros.h"
#include "purchases/DAO_ComanCyG.h"
#include "purchases/ImpresionEgresos.h"
#include "purchases/RecibosCompra.h"
#include "purchases/TablaFacturaModelo.h"
#include "screens/purchases/DialogCyG.h"
#include "support/DedoTactil.h"
#include "support/DerechosPrueba.h"
#include "ui/grid/FlexGrid.h"
#include "ui/grid/TextSearch.h"
#include "ui/touch/BtnGeneral.h"
#include "ui/touch/EstiloTactil.h"
#include "ui/touch/TextValidador.h"
#include "users/clsAccesoUsuario.h"

#include <QApplication>
#include <QComboBox>
#include <QFontMetrics>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTableView>
#include <QTest>
#include <QToolButton>
#include <memory>

namespace
{

// The purchase screen for a cashier who may register suppliers and modify purchases.
class CompraPantalla : public PruebaCompras
{
protected:
    void SetUp() override
    {
        PruebaCompras::SetUp();
        Regimen = "Comun";
        DerechosPrueba::conceder({"Registrar Proveedores", "Modificar Compras y Gastos"});
        ImpresionEgresos::vincular(&impresion);
        abrir();
    }
    void TearDown() override
    {
        ventana.reset();
        ImpresionEgresos::vincular(nullptr);
        PruebaCompras::TearDown();
    }
    void abrir()
    {
        ventana = std::make_unique<DialogCyG>();
        ventana->show();
    }
    template <typename T> T* hijo(const char* nombre) { return ventana->findChild<T*>(nombre); }
    bool visible(const char* nombre) { return hijo<QWidget>(nombre)->isVisibleTo(ventana.get()); }
    void enter(const char* nombre, const QString& texto)
    {
        TextValidador* t = hijo<TextValidador>(nombre);
        t->setText(texto);
        QTest::keyClick(t->TextPrincipal(), Qt::Key_Return);
    }
    int proveedor(const char* nombre, const char* documento)
    {
        DatosTercero t;
        t.nombre = nombre;
        t.IdDocumento = documento;
        t.proveedor = true;
        return DAO_Terceros().Registrar(t);
    }
    void elegirProveedor(int id)
    {
        QTest::mouseClick(hijo<QRadioButton>("OptionEspecie_2"), Qt::LeftButton);
        QStringList v{QString::number(id), "", "", "PROVEEDOR"};
        emit hijo<TextSearch>("txtProveedor")->SelectOption(v);
    }
    QString celda(int fila, const char* titulo)
    {
        FlexGrid* g = hijo<FlexGrid>("TablaFactura");
        for (int c = 0; c < g->Cols(); ++c)
            if (g->TextMatrix(0, c) == titulo)
                return g->TextMatrix(fila, c);
        return "?";
    }

    MessageRecorder mensajes;
    RecibosCompra impresion;
    std::unique_ptr<DialogCyG> ventana;
};

TEST_P(CompraPantalla, AnUnknownNameIsRegisteredAsSupplierFromItsDocument)
{
    QTest::mouseClick(hijo<QRadioButton>("OptionEspecie_0"), Qt::LeftButton);
    EXPECT_TRUE(visible("FrameProveedor"));
    TextSearch* busqueda = hijo<TextSearch>("txtProveedor");
    busqueda->setText("Frutas Doña Inés");
    int tecla = 13;
    emit busqueda->KeyPress(tecla);
    EXPECT_TRUE(visible("TxtDocumento"));
    EXPECT_TRUE(visible("LabelAviso"));

    enter("TxtDocumento", "12a");
    EXPECT_EQ(mensajes.textos(), QStringList{"El numero de documento no es valido"});
    // Typed key by key, a second "-" reaches the check instead of vanishing into "12-345".
    auto* documento = hijo<TextValidador>("TxtDocumento");
    documento->setText(QString());
    mensajes.mensajes.clear();
    QTest::keyClicks(documento->TextPrincipal(), "12-34-5");
    QTest::keyClick(documento->TextPrincipal(), Qt::Key_Return);
    EXPECT_EQ(documento->Text(), "12-34-5");
    EXPECT_EQ(mensajes.textos(), QStringList{"El numero de documento no es valido"});
    EXPECT_EQ(conn().Query("SELECT COUNT(*) FROM TERCEROS WHERE IdDocumento LIKE '12%'").Fields(0).toInt(), 0);
    mensajes.respuestas = {true};
    enter("TxtDocumento", "900777-1");
    EXPECT_EQ(mensajes.textos().last(), "El proveedor no esta registrado, ¿Desea Registrarlo?");
    EXPECT_EQ(mensajes.mensajes.last().botones, BotonesMensaje::SiNo);
    Recordset t = conn().Query("SELECT nombre, proveedor FROM TERCEROS WHERE IdDocumento = '900777-1'");
    ASSERT_EQ(t.RecordCount(), 1);
    EXPECT_EQ(t.texto("nombre"), "FRUTAS DOÑA INÉS");
    EXPECT_EQ(t.Fields("proveedor").toInt(), 1);
    EXPECT_EQ(hijo<QLabel>("LblTercero")->text(), "Frutas Doña Inés\r\n900777-1");
    EXPECT_FALSE(visible("FrameProveedor"));
    EXPECT_TRUE(visible("FrameNumeroFactura"));
}

// A finger has no Enter key: the document given on the keypad and the invoice number on the touch
// keyboard go on as typed ones do when Enter confirms them.
TEST_P(CompraPantalla, TheDocumentOnTheKeypadAndTheInvoiceNumberOnTheKeyboardGoOn)
{
    QTest::mouseClick(hijo<QRadioButton>("OptionEspecie_2"), Qt::LeftButton);
    TextSearch* busqueda = hijo<TextSearch>("txtProveedor");
    busqueda->setText("CARNES");
    int tecla = 13;
    emit busqueda->KeyPress(tecla);
    ASSERT_TRUE(visible("TxtDocumento"));
    mensajes.numeros = {900123456};
    mensajes.respuestas = {true};
    QTest::mouseClick(hijo<TextValidador>("TxtDocumento")->TextPrincipal(), Qt::LeftButton);
    ASSERT_FALSE(mensajes.mensajes.isEmpty());
    EXPECT_EQ(mensajes.mensajes.first().tipo, "numero"); // asked on the keypad
    EXPECT_EQ(mensajes.mensajes.first().texto, "<Documento>");
    EXPECT_EQ(conn().Query("SELECT COUNT(*) FROM TERCEROS WHERE IdDocumento = '900123456'").Fields(0).toInt(), 1);
    ASSERT_TRUE(visible("FrameNumeroFactura"));
    EXPECT_FALSE(visible("FrameRegistro"));
    mensajes.textosPedidos = {"123"};
    QTest::mouseClick(hijo<TextValidador>("TextIdFactura")->TextPrincipal(), Qt::LeftButton);
    EXPECT_EQ(hijo<TextValidador>("TextIdFactura")->Text(), "123");
    EXPECT_TRUE(visible("FrameRegistro"));
    EXPECT_TRUE(visible("txtInsumo"));
}

TEST_P(CompraPantalla, AStoredInvoiceLoadsWithItsLinesAndWithholdings)
{
    const int acme = proveedor("ACME", "900-1");
    DAO_ComanCyG dao;
    const DatosTercero t = DAO_Terceros().getTercero(acme);
    dao.RegistrarCyG(t, "1", "TOMATE", 200, 238, 4, "Crédito", "ACME", "F-1", "IVA 19", "KILO", "620501001");
    dao.RegistrarCyG(t, "2", "BOLSA", 100, 150, 1, "Crédito", "ACME", "F-1", "Impuesto Viejo", "",
                     "620501001");
    dao.RegistrarCyG(t, "0", "Retencion Fuente", 35, -35, 1, "Crédito", "ACME", "F-1", "0", "", "236540003");
    dao.RegistrarCyG(t, "0", "Retencion ICA", 20, -20, 1, "Crédito", "ACME", "F-1", "0", "", "236540003");

    elegirProveedor(acme);
    enter("TextIdFactura", "F-1");
    EXPECT_TRUE(visible("FrameRegistro"));
    EXPECT_EQ(celda(1, "Nombre Insumo"), "TOMATE");
    EXPECT_EQ(celda(1, "ImpX"), "True");
    EXPECT_EQ(celda(2, "Nombre Insumo"), "BOLSA"); // its tax has no settings row
    EXPECT_EQ(celda(2, "Vr Imp"), "$ 50,00");
    EXPECT_EQ(celda(2, "ImpX"), "False");
    EXPECT_EQ(celda(3, "Nombre Insumo"), "");
    EXPECT_EQ(hijo<TextValidador>("txtReteFuente")->Text(), "35");
    EXPECT_EQ(hijo<TextValidador>("txtReteICA")->Text(), "20");
    EXPECT_TRUE(visible("txtInsumo")); // on the empty entry row
}

TEST_P(CompraPantalla, SavingAsksForTheReceiptAndPrintsItOnYes)
{
    const int acme = proveedor("ACME", "900-1");
    ImprimirNotificacionesCompras = true;
    elegirProveedor(acme);
    enter("TextIdFactura", "F-9");
    FlexGrid* g = hijo<FlexGrid>("TablaFactura");
    QStringList v{"0", "GAS", "513525001", "Unidad"};
    emit hijo<TextSearch>("txtInsumo")->SelectOption(v);
    enter("TextPivote", "2");
    QComboBox* lista = hijo<QComboBox>("ComboImpuesto");
    ASSERT_TRUE(lista->isVisibleTo(ventana.get()));
    lista->setCurrentText("IVA 5");
    emit lista->lineEdit()->returnPressed();
    enter("TextPivote", "8000");
    EXPECT_EQ(g->Rows(), 3);
    EXPECT_EQ(hijo<QLabel>("LabelTotal")->text(), "8.400");

    mensajes.respuestas = {true};
    emit hijo<BtnGeneral>("CommandGrabarSalir")->Click();
    EXPECT_EQ(filas("COMANCYG", "IdFactura = 'F-9'"), 1);
    EXPECT_EQ(filas("CXPG", "IdFactura = 'F-9' AND Estado = 'Pendiente'"), 1);
    EXPECT_EQ(impresion.recibos, QStringList{QString("F-9/%1").arg(acme)});
    EXPECT_FALSE(ventana->isVisible());
}

TEST_P(CompraPantalla, ARefusedSaveKeepsTheScreenOpen)
{
    const int acme = proveedor("ACME", "900-1");
    elegirProveedor(acme);
    enter("TextIdFactura", "F-9");
    QStringList v{"0", "GAS", "513525001", "Unidad"};
    emit hijo<TextSearch>("txtInsumo")->SelectOption(v); // named, but no quantity yet
    emit hijo<BtnGeneral>("CommandGrabarSalir")->Click();
    ASSERT_EQ(mensajes.mensajes.size(), 1);
    EXPECT_TRUE(mensajes.textos()[0].contains("GAS"));
    EXPECT_TRUE(ventana->isVisible());
    EXPECT_EQ(filas("COMANCYG", "IdFactura = 'F-9'"), 0);
}

TEST_P(CompraPantalla, WithoutTheRightAStoredNumberIsRefused)
{
    const int acme = proveedor("ACME", "900-1");
    DAO_ComanCyG().RegistrarCyG(DAO_Terceros().getTercero(acme), "1", "TOMATE", 200, 238, 4, "Efectivo",
                                "ACME", "F-1", "IVA 19", "KILO", "620501001");
    UsuarioActual.setAcceso(clsAccesoUsuario());
    elegirProveedor(acme);
    enter("TextIdFactura", "F-1");
    ASSERT_EQ(mensajes.mensajes.size(), 1);
    EXPECT_TRUE(mensajes.textos()[0].contains("F-1"));
    EXPECT_FALSE(visible("FrameRegistro"));
    EXPECT_TRUE(hijo<TextValidador>("TextIdFactura")->isEnabled());
    enter("TextIdFactura", "F-2"); // a new number goes on
    EXPECT_TRUE(visible("FrameRegistro"));
}

TEST_P(CompraPantalla, TheSimplifiedRegimeWithholdsNothing)
{
    Regimen = "Simplificado";
    abrir();
    elegirProveedor(proveedor("ACME", "900-1"));
    enter("TextIdFactura", "F-1");
    for (const char* rete : {"txtReteFuente", "txtReteICA"}) {
        EXPECT_FALSE(visible(rete)) << rete;
        EXPECT_EQ(hijo<TextValidador>(rete)->Text(), "0") << rete;
    }
    EXPECT_FALSE(visible("TablaImpuestos"));
    EXPECT_EQ(hijo<QLabel>("LabelTotal")->text(), "0");
}

// At 1024x768 and with a finger: the payment media are touch-sized and every column the entry grid
// shows carries its title whole, under either regime.
TEST_P(CompraPantalla, AQuantityTypedWithItsThousandsPointSurvivesTabAndATouchOnTheTotal)
{
    elegirProveedor(proveedor("ACME", "900-1"));
    enter("TextIdFactura", "F-9");
    QStringList insumo{"1001", "CARNE RES", "620501001", "GRAMOS"};
    emit hijo<TextSearch>("txtInsumo")->SelectOption(insumo);
    TextValidador* editor = hijo<TextValidador>("TextPivote");
    ASSERT_TRUE(editor->isVisible());
    QApplication::setActiveWindow(ventana.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(ventana.get()));
    editor->TextPrincipal()->setFocus();
    ASSERT_TRUE(editor->TextPrincipal()->hasFocus());
    QTest::keyClicks(editor->TextPrincipal(), "50.000");
    EXPECT_EQ(editor->Text(), "50.000");
    QTest::keyClick(editor->TextPrincipal(), Qt::Key_Tab);
    EXPECT_EQ(editor->Text(), "50.000");
    EXPECT_EQ(celda(1, "Cantidad"), "50000");

    // The total is touched and its amount given on the keypad.
    FlexGrid* g = hijo<FlexGrid>("TablaFactura");
    const QPoint total = g->vista()->viewport()->mapFrom(g, g->rectCelda(1, TablaFacturaModelo::Total).center());
    mensajes.numeros = {1500000};
    QTest::mouseClick(g->vista()->viewport(), Qt::LeftButton, {}, total);
    EXPECT_EQ(celda(1, "Cantidad"), "50000");
    EXPECT_EQ(celda(1, "Nombre Insumo"), "CARNE RES");
    EXPECT_FALSE(celda(1, "Total").isEmpty());
    EXPECT_EQ(celda(1, "Vr Unitario"), "30");
}

TEST_P(CompraPantalla, TheEntryGridShowsEveryTitleWholeAndTheMediaFitAFinger)
{
    for (const char* regimen : {"Comun", "Simplificado"}) {
        Regimen = regimen;
        abrir();
        DedoTactil::tropiezos().clear();
        for (const char* medio : {"OptionEspecie_0", "OptionEspecie_1", "OptionEspecie_2"}) {
            EXPECT_GE(hijo<QRadioButton>(medio)->height(), EstiloTactil::kLadoMinimo) << medio;
            DedoTactil::medirMarca(hijo<QRadioButton>(medio));
        }
        EXPECT_TRUE(DedoTactil::tropiezos().isEmpty()) << DedoTactil::tropiezos().join('\n').toStdString();
        elegirProveedor(proveedor(regimen, regimen));
        enter("TextIdFactura", "F-1");
        FlexGrid* g = hijo<FlexGrid>("TablaFactura");
        const QFontMetrics fm(g->font());
        for (int c = 0; c < g->Cols(); ++c) {
            const int ancho = g->ColWidth(c) / FlexGrid::kTwipsPorPixel;
            if (ancho > 0)
                EXPECT_LE(fm.horizontalAdvance(g->TextMatrix(0, c)) + 4, ancho)
                    << regimen << ": " << g->TextMatrix(0, c).toStdString();
        }
    }
}

// The tax the list shows on a line is the line's tax, whatever is touched next; the base the
// program wrote is taken back as it stands; a purchase with lines not saved is not left without a
// question, and its receipt is not printed before it is saved.
TEST_P(CompraPantalla, TheTaxShownIsStoredTheBaseShownIsTakenBackAndUnsavedLinesAskBeforeLeaving)
{
    const int acme = proveedor("ACME", "900-1");
    elegirProveedor(acme);
    enter("TextIdFactura", "F-7");
    QStringList insumo{"1001", "CARNE", "620501001", "GRAMOS"};
    emit hijo<TextSearch>("txtInsumo")->SelectOption(insumo);
    enter("TextPivote", "2");
    QComboBox* lista = hijo<QComboBox>("ComboImpuesto");
    ASSERT_TRUE(lista->isVisibleTo(ventana.get()));
    ASSERT_EQ(lista->currentText(), "IVA 19");

    // Nothing saved yet: the receipt says why it prints nothing.
    QTest::mouseClick(hijo<QToolButton>("ButtonImprimir"), Qt::LeftButton);
    EXPECT_EQ(mensajes.textos(),
              QStringList{"No hay nada que imprimir: grabe la factura antes de imprimir su recibo."});
    EXPECT_TRUE(impresion.recibos.isEmpty());

    // The base is touched and given on the keypad while the list shows "IVA 19".
    FlexGrid* g = hijo<FlexGrid>("TablaFactura");
    const QPoint base = g->vista()->viewport()->mapFrom(g, g->rectCelda(1, TablaFacturaModelo::Base).center());
    mensajes.numeros = {600000};
    QTest::mouseClick(g->vista()->viewport(), Qt::LeftButton, {}, base);
    EXPECT_EQ(celda(1, "Impuesto"), "IVA 19");
    EXPECT_EQ(celda(1, "Total"), "$ 714.000,00");

    // "IVA 19" chosen again opens the base as the program wrote it; leaving it refuses nothing.
    const QPoint impuestoCelda =
        g->vista()->viewport()->mapFrom(g, g->rectCelda(1, TablaFacturaModelo::Impuesto).center());
    QTest::mouseClick(g->vista()->viewport(), Qt::LeftButton, {}, impuestoCelda);
    emit lista->activated(lista->findText("IVA 19"));
    TextValidador* editor = hijo<TextValidador>("TextPivote");
    ASSERT_TRUE(editor->isVisible());
    const QString escrita = editor->Text();
    EXPECT_TRUE(escrita.contains("600.000,00")) << escrita.toStdString();
    QApplication::setActiveWindow(ventana.get());
    editor->TextPrincipal()->setFocus();
    mensajes.mensajes.clear();
    QTest::keyClick(editor->TextPrincipal(), Qt::Key_Tab);
    EXPECT_TRUE(mensajes.mensajes.isEmpty()) << mensajes.textos().join(" | ").toStdString();
    EXPECT_EQ(editor->Text(), escrita);

    // Escape with the line not saved asks; "No" keeps the purchase.
    mensajes.respuestas = {false};
    QTest::keyClick(ventana.get(), Qt::Key_Escape);
    EXPECT_EQ(mensajes.textos().last(), "La factura tiene líneas sin grabar. ¿Desea salir sin grabarlas?");
    EXPECT_TRUE(ventana->isVisible());
    EXPECT_EQ(celda(1, "Nombre Insumo"), "CARNE");

    // Saved, it closes without a question and stores the tax it showed.
    mensajes.mensajes.clear();
    emit hijo<BtnGeneral>("CommandGrabarSalir")->Click();
    EXPECT_FALSE(ventana->isVisible());
    EXPECT_FALSE(mensajes.textos().join('|').contains("sin grabar"));
    Recordset rs = conn().Query("SELECT ImpX, ImpVr, Valor FROM COMANCYG WHERE IdFactura = 'F-7'");
    ASSERT_EQ(rs.RecordCount(), 1);
    EXPECT_EQ(rs.texto("ImpX"), "IVA 19");
    EXPECT_DOUBLE_EQ(rs.numero("ImpVr"), 114000);
    EXPECT_DOUBLE_EQ(rs.numero("Valor"), 714000);

    // Saved, the receipt prints.
    abrir();
    elegirProveedor(acme);
    enter("TextIdFactura", "F-7");
    QTest::mouseClick(hijo<QToolButton>("ButtonImprimir"), Qt::LeftButton);
    EXPECT_EQ(impresion.recibos, QStringList{QString("F-7/%1").arg(acme)});
}

// Touched with a finger: the tax list over its cell shows every tax whole, and each cell touched asks
// its own question: a touch on "Vr Imp" of the empty line asks "Vr Imp", the name cell touched next
// asks the name, never "Vr Imp" again.
TEST_P(CompraPantalla, EachTouchedCellAsksItsOwnQuestionAndTheTaxListShowsItsTaxesWhole)
{
    elegirProveedor(proveedor("ACME", "900-1"));
    enter("TextIdFactura", "F-3");
    QApplication::setActiveWindow(ventana.get());
    FlexGrid* g = hijo<FlexGrid>("TablaFactura");
    const auto tocarCelda = [&](int col) {
        QTest::mouseClick(g->vista()->viewport(), Qt::LeftButton, {},
                          g->vista()->viewport()->mapFrom(g, g->rectCelda(1, col).center()));
        QCoreApplication::processEvents();
    };
    const auto preguntas = [&] {
        QStringList r;
        for (const MessageRecorder::Mensaje& m : mensajes.mensajes)
            if (m.tipo == "numero")
                r << m.texto;
        r << mensajes.preguntasTexto;
        mensajes.mensajes.clear();
        mensajes.preguntasTexto.clear();
        return r;
    };
    tocarCelda(TablaFacturaModelo::VrImp);
    EXPECT_EQ(preguntas(), QStringList{"Vr Imp"});
    tocarCelda(TablaFacturaModelo::Nombre);
    TextSearch* nombre = hijo<TextSearch>("txtInsumo");
    ASSERT_TRUE(nombre->isVisible());
    EXPECT_EQ(preguntas(), QStringList{});
    QWidget* linea = nombre->findChild<QLineEdit*>();
    QTest::mouseClick(linea, Qt::LeftButton, {}, linea->rect().center());
    EXPECT_EQ(preguntas(), QStringList{"Nombre del Insumo"});

    // Every tax the list offers reads whole in the box laid over the cell.
    QStringList insumo{"1001", "CARNE", "620501001", "GRAMOS"};
    emit nombre->SelectOption(insumo);
    enter("TextPivote", "2");
    QComboBox* lista = hijo<QComboBox>("ComboImpuesto");
    ASSERT_TRUE(lista->isVisibleTo(ventana.get()));
    ASSERT_GT(lista->count(), 1);
    const QFontMetrics fm(lista->lineEdit()->font());
    for (int i = 0; i < lista->count(); ++i)
        EXPECT_LE(fm.horizontalAdvance(lista->itemText(i)) + 4, lista->lineEdit()->contentsRect().width())
            << lista->itemText(i).toStdString();
}

// A line priced on the keypad by touch alone (its quantity, "IVA 19" chosen, its base): afterwards
// each touch asks the question of the cell under the finger, and a touch on the titles or below the
// lines asks nothing; the base is never asked again unless its own cell is touched.
TEST_P(CompraPantalla, AfterTheBaseIsGivenATouchGoesToTheCellUnderTheFinger)
{
    elegirProveedor(proveedor("ACME", "900-1"));
    enter("TextIdFactura", "F-4");
    QApplication::setActiveWindow(ventana.get());
    FlexGrid* g = hijo<FlexGrid>("TablaFactura");
    // Touches the deepest widget under a point of the grid, as a finger there would.
    const auto tocarEn = [&](QPoint punto) {
        QWidget* blanco = g->childAt(punto);
        if (!blanco)
            blanco = g;
        QTest::mouseClick(blanco, Qt::LeftButton, {}, blanco->mapFrom(g, punto));
        QCoreApplication::processEvents();
    };
    const auto tocarCelda = [&](int fila, int col) { tocarEn(g->rectCelda(fila, col).center()); };
    const auto preguntas = [&] {
        QStringList r;
        for (const MessageRecorder::Mensaje& m : mensajes.mensajes)
            r << (m.tipo == "numero" ? m.texto : m.tipo + ": " + m.texto);
        mensajes.mensajes.clear();
        return r;
    };
    QStringList insumo{"1001", "CARNE", "620501001", "GRAMOS"};
    emit hijo<TextSearch>("txtInsumo")->SelectOption(insumo);
    TextValidador* editor = hijo<TextValidador>("TextPivote");
    mensajes.numeros = {2};
    QTest::mouseClick(editor->TextPrincipal(), Qt::LeftButton);
    QComboBox* lista = hijo<QComboBox>("ComboImpuesto");
    ASSERT_TRUE(lista->isVisibleTo(ventana.get()));
    emit lista->activated(lista->findText("IVA 19"));
    ASSERT_TRUE(editor->isVisible());
    ASSERT_EQ(preguntas(), QStringList{"Cantidad"});

    // Off the cells, while the base waits to be given and after: the titles, the room below the
    // lines. Nothing is asked, the base least of all.
    const auto tocarFuera = [&] {
        const QRect ultima = g->rectCelda(g->Rows() - 1, TablaFacturaModelo::Base);
        ASSERT_LT(ultima.bottom() + 20, g->height());
        for (const QPoint punto : {g->rectCelda(0, TablaFacturaModelo::Base).center(),
                                   g->rectCelda(0, TablaFacturaModelo::Cantidad).center(),
                                   QPoint(ultima.center().x(), (ultima.bottom() + g->height()) / 2)})
            tocarEn(punto);
        EXPECT_EQ(preguntas(), QStringList{});
    };
    tocarFuera();
    ASSERT_TRUE(editor->isVisible());
    mensajes.numeros = {600000};
    QTest::mouseClick(editor->TextPrincipal(), Qt::LeftButton);
    ASSERT_EQ(preguntas(), QStringList{"Base Impuesto"});
    ASSERT_EQ(celda(1, "Total"), "$ 714.000,00");
    tocarFuera();

    // Each cell touched asks its own question, answered by closing the keypad with what it offered.
    const struct {
        int fila;
        int col;
        QStringList pregunta;
    } toques[] = {{2, TablaFacturaModelo::Cantidad, {"Cantidad"}},
                  {2, TablaFacturaModelo::Nombre, {}},
                  {1, TablaFacturaModelo::Cantidad, {"Cantidad"}},
                  {1, TablaFacturaModelo::Total, {"Total"}},
                  {1, TablaFacturaModelo::Nombre, {}},
                  {1, TablaFacturaModelo::VrImp, {"Vr Imp"}},
                  {1, TablaFacturaModelo::Base, {"Base Impuesto"}},
                  {1, TablaFacturaModelo::Cantidad, {"Cantidad"}}};
    for (const auto& t : toques) {
        tocarCelda(t.fila, t.col);
        EXPECT_EQ(preguntas(), t.pregunta) << "celda " << t.fila << "," << t.col;
    }
    EXPECT_EQ(celda(1, "Total"), "$ 714.000,00");
    EXPECT_EQ(celda(1, "Impuesto"), "IVA 19");
}

// A party found by its name that is a supplier already goes on without the question; one that is
// not is asked once, and not again on the next purchase.
TEST_P(CompraPantalla, APartyMadeSupplierOnceIsNotAskedAgain)
{
    DatosTercero cliente;
    cliente.nombre = "Granja La Esperanza";
    cliente.IdDocumento = "800-5";
    cliente.cliente = true;
    DAO_Terceros().Registrar(cliente);
    const QString pregunta = "El proveedor existe como un tercero, ¿Desea convertirlo en proveedor?";
    for (int vez = 0; vez < 2; ++vez) {
        SCOPED_TRACE(vez);
        abrir();
        mensajes.mensajes.clear();
        mensajes.respuestas = {true};
        QTest::mouseClick(hijo<QRadioButton>("OptionEspecie_0"), Qt::LeftButton);
        TextSearch* busqueda = hijo<TextSearch>("txtProveedor");
        busqueda->setText("Granja La Esperanza");
        int tecla = 13;
        emit busqueda->KeyPress(tecla);
        EXPECT_EQ(mensajes.textos().count(pregunta), vez == 0 ? 1 : 0);
        EXPECT_TRUE(visible("FrameNumeroFactura"));
    }
    EXPECT_EQ(conn().Query("SELECT proveedor FROM TERCEROS WHERE IdDocumento = '800-5'").Fields(0).toInt(), 1);
}

// The supplier's name is given on the touch keyboard, as a finger gives it. A part of a kept
// supplier's name lists it to be touched, with no offer to register it again; a name that matches
// nothing asks for the document but leaves the name box open with what was given.
TEST_P(CompraPantalla, APartOfANameListsTheSupplierAndANameNotFoundLeavesTheBoxOpen)
{
    proveedor("CARNES ANDINAS", "900-1");
    proveedor("LACTEOS DEL VALLE", "800-2");
    proveedor("CARNES FRIAS", "800-3");
    proveedor("CARNES DEL SUR", "800-4");
    const int antes = conn().Query("SELECT COUNT(*) FROM TERCEROS").Fields(0).toInt();
    abrir(); // the screen lists the suppliers kept when it opens
    QTest::mouseClick(hijo<QRadioButton>("OptionEspecie_2"), Qt::LeftButton);
    TextSearch* busqueda = hijo<TextSearch>("txtProveedor");
    auto* nombre = busqueda->findChild<QLineEdit*>();
    auto* lista = busqueda->findChild<FlexGrid*>("Tabla1");

    // Nothing matches "FRUTAS": the document is asked, the name stays usable with its text.
    mensajes.textosPedidos = {"FRUTAS"};
    QTest::mouseClick(nombre, Qt::LeftButton);
    EXPECT_TRUE(visible("TxtDocumento"));
    EXPECT_TRUE(hijo<QLabel>("LabelAviso")->text().startsWith("El proveedor no esta registrado"));
    EXPECT_TRUE(nombre->isEnabled());
    EXPECT_EQ(busqueda->Text(), "FRUTAS");

    // Corrected on the keyboard to a part of a kept name: the list offers it, nothing is registered.
    mensajes.textosPedidos = {"CARNES"};
    QTest::mouseClick(nombre, Qt::LeftButton);
    EXPECT_EQ(busqueda->Text(), "CARNES");
    EXPECT_FALSE(mensajes.textos().contains("El proveedor no esta registrado, ¿Desea Registrarlo?"));
    ASSERT_TRUE(lista->isVisibleTo(ventana.get()));
    ASSERT_EQ(lista->Rows(), 3);
    // Every supplier listed can be touched: the list is not cut by the frame it drops from.
    const QRect marco(hijo<QFrame>("FrameProveedor")->mapTo(ventana.get(), QPoint()),
                      hijo<QFrame>("FrameProveedor")->size());
    EXPECT_TRUE(marco.contains(QRect(lista->mapTo(ventana.get(), QPoint()), lista->size())));
    auto* aviso = hijo<QLabel>("LabelAviso");
    EXPECT_GE(aviso->y(), lista->mapTo(aviso->parentWidget(), QPoint(0, lista->height())).y());
    EXPECT_TRUE(marco.contains(QRect(aviso->mapTo(ventana.get(), QPoint()), aviso->size())));
    EXPECT_TRUE(hijo<QLabel>("LabelAviso")->text().startsWith("Toque el proveedor en la lista"));

    QTableView* v = lista->vista();
    QTest::mouseClick(v->viewport(), Qt::LeftButton, Qt::NoModifier,
                      v->viewport()->mapFrom(lista, lista->rectCelda(0, 1).center()));
    EXPECT_EQ(hijo<QLabel>("LblTercero")->text(), "CARNES ANDINAS\r\n900-1");
    EXPECT_TRUE(visible("FrameNumeroFactura"));
    EXPECT_EQ(conn().Query("SELECT COUNT(*) FROM TERCEROS").Fields(0).toInt(), antes);

    // Back to the supplier step: the document step that was left behind is not shown again.
    QTest::mouseClick(hijo<QRadioButton>("OptionEspecie_0"), Qt::LeftButton);
    EXPECT_FALSE(visible("TxtDocumento"));
    EXPECT_FALSE(visible("LabelAviso"));
}

INSTANCIAR_POR_MOTOR(CompraPantalla);

} // namespace
