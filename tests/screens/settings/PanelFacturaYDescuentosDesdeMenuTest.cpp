/*
 * Drives the invoice, kitchen printer and discount tabs of the settings dialog with simulated
 * clicks and keys, once per database engine. The fixture clears the stored settings the tests
 * depend on and adds two products, then each test logs in, opens the dialog, edits and checks the
 * widgets. Tests that save apply the dialog, which destroys it, and then read the result from a
 * reopened dialog, the settings table or a global. Widgets are found by object name, so renaming
 * one makes findChild return null here.
 */
#include "screens/settings/DialogConfiguracion.h"
#include "screens/settings/VistaEstructuraFactura.h"
#include "support/ListaImpresorasFalsa.h"
#include "ui/grid/FlexGrid.h"
#include "ui/touch/BtnGeneral.h"
#include "users/PruebaInicio.h"

#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableView>

// The invoice layout, the kitchen printers, the happy hour and an agreement as the administrator
// sets them: "Configuracion" → "Configuracion General", clicks on the controls, Apply, reopen.
// With BRIVANTA_CAPTURAS naming a folder, a picture of each sub-tab is written there.
namespace
{

// Shared set-up and helpers for the panel tests. Tabs have to be brought to the front before their
// controls are clicked or tested with isVisible, since a widget on a hidden page is not visible.
class PanelFacturaYDescuentos : public PruebaInicio
{
protected:
    void SetUp() override
    {
        PruebaInicio::SetUp();
        conn().comando("DELETE FROM PRODUCTOS");
        // Removing these rows makes each test start from the defaults: the kitchen printer test
        // expects the first printer before any choice, and the description test expects a count of
        // 0.
        conn().comando("DELETE FROM XX0100 WHERE NOMBRE LIKE 'IMPRIME %' OR NOMBRE LIKE 'DtoC%' "
                       "OR NOMBRE LIKE 'HFC %' OR NOMBRE LIKE 'Hora Feliz%'");
        int codigo = 1;
        // Gives product 1 the category BEBIDAS and the area BAR, and product 2 the category SOPAS
        // and the area COCINA. The tests later look up COCINA in the printer grid and BEBIDAS in
        // the happy hour categories, so both texts must stay in step with them.
        for (const auto& [categoria, area] : {std::pair{"BEBIDAS", "BAR"}, std::pair{"SOPAS", "COCINA"}})
            conn().comando("INSERT INTO PRODUCTOS (CodigoAB, NombreProducto, Categoria, Negocio, ImpX) "
                           "VALUES (?, 'P', ?, ?, 1)",
                           {QString::number(codigo++), QString::fromLatin1(categoria), QString::fromLatin1(area)});
        const QString carpeta = qEnvironmentVariable("BRIVANTA_CAPTURAS");
        // On other engines, or without the variable, m_capturas stays empty and capturar does
        // nothing.
        if (!carpeta.isEmpty() && GetParam() == "sqlite") {
            m_capturas = carpeta;
            QDir().mkpath(carpeta);
        }
    }
    // Returns null when the screen did not open or is of another type, so callers assert on the
    // result before using it. The fixed size keeps the cell positions and pictures the same from
    // run to run.
    DialogConfiguracion* abrirPanel()
    {
        pulsar("frmBotones", "Configuracion");
        pulsar("frmSubMenu", "Configuracion General");
        auto* panel = qobject_cast<DialogConfiguracion*>(inicio().pantallaAbierta("DialogConfiguracion"));
        if (panel) {
            panel->resize(1024, 768);
            // The activation that brings every tab control back to its first tab happens now, not
            // half-way through the test's clicks.
            QTest::qWait(50);
        }
        return panel;
    }
    // Clicks the touch button inside ButtonAplicar and then flushes deferred deletions. When the
    // dialog accepts, the panel and every child pointer taken from it are dead afterwards; when it
    // refuses, they remain valid.
    void aplicar(DialogConfiguracion* panel)
    {
        QTest::mouseClick(panel->findChild<BtnGeneral*>("ButtonAplicar")->findChild<BotonTactil*>(), Qt::LeftButton);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    static void pulsarCelda(FlexGrid* grid, int fila, int col)
    {
        QWidget* vista = grid->vista()->viewport();
        // rectCelda is taken in the grid's coordinates, while mouseClick wants a position inside
        // the widget it clicks, so the centre of the cell is mapped to the viewport.
        QTest::mouseClick(vista, Qt::LeftButton, {}, vista->mapFrom(grid, grid->rectCelda(fila, col).center()));
    }
    static void elegir(QComboBox* combo, const QString& texto)
    {
        const int i = combo->findText(texto);
        ASSERT_GE(i, 0) << texto.toStdString();
        combo->setCurrentIndex(i);
        // setCurrentIndex does not emit activated, which Qt keeps for a choice made by the user,
        // so it is emitted by hand. A failed ASSERT above leaves only this helper; the calling
        // test goes on.
        emit combo->activated(i);
    }
    void capturar(QWidget* panel, const QString& nombre)
    {
        if (m_capturas.isEmpty())
            return;
        // Leaves the event loop 50 ms to lay out and paint the page before it is grabbed.
        QTest::qWait(50);
        EXPECT_TRUE(panel->grab().save(QDir(m_capturas).filePath(nombre + ".png")));
    }
    // Finds the first row whose cell matches the text exactly, starting at 1 to pass over the
    // heading row. A result of -1 means no match and must not be used as a row.
    int fila(FlexGrid* grid, int col, const QString& texto)
    {
        for (int f = 1; f < grid->Rows(); ++f)
            if (grid->TextMatrix(f, col) == texto)
                return f;
        return -1;
    }

    // The order matters: the test expects Caja, the first name, against the kitchen before
    // anything is chosen. As a member it exists before SetUp and lasts through the whole test.
    ListaImpresorasFalsa impresoras{{"Caja", "Barra"}};
    QString m_capturas;
};

TEST_P(PanelFacturaYDescuentos, TheAdministratorSetsTheInvoiceLayoutAndAKitchenPrinter)
{
    inicio();
    teclear(kAdministrador);
    ASSERT_TRUE(conectado());
    DialogConfiguracion* panel = abrirPanel();
    ASSERT_NE(panel, nullptr);
    auto* pestanas = panel->findChild<QTabWidget*>("SSTab1");
    pestanas->setCurrentIndex(3);
    auto* estructura = panel->findChild<QTabWidget*>("SSTabEstructuraFactura");
    // Every sub-tab is shown so that it can be pictured; the two clicks happen only while the page
    // holding their control is in front.
    for (int i = 0; i < estructura->count(); ++i) {
        estructura->setCurrentIndex(i);
        if (i == 1) {
            pulsarCelda(panel->findChild<FlexGrid*>("TablaPresentacionProdcutos2"), 2, 1);
            EXPECT_TRUE(panel->findChild<VistaEstructuraFactura*>()->marcada(true));
            // The two marks exclude each other: clicking row 2, column 1 sets the one for true and
            // leaves the one for false unset.
            EXPECT_FALSE(panel->findChild<VistaEstructuraFactura*>()->marcada(false));
        }
        if (i == 3)
            QTest::mouseClick(panel->findChild<QRadioButton*>("OptionImpresionMediaCarta"), Qt::LeftButton);
        capturar(panel, QString("estructura_%1").arg(i + 1));
    }
    EXPECT_FALSE(panel->findChild<QRadioButton*>("OptionImpresionFiscal")->isChecked());

    pestanas->setCurrentIndex(6);
    panel->findChild<QTabWidget*>("SSTab2")->setCurrentIndex(1);
    auto* rejilla = panel->findChild<FlexGrid*>("TablaAsignacionImpresoras");
    const int cocina = fila(rejilla, 0, "COCINA");
    ASSERT_GT(cocina, 0);
    EXPECT_EQ(rejilla->TextMatrix(cocina, 1), "Caja");
    auto* selector = panel->findChild<QComboBox*>("cboImpres");
    // Only the printer column opens the selector. A click on the area name in column 0 leaves it
    // hidden, a click on column 1 shows it, and a choice writes the cell and hides it again.
    pulsarCelda(rejilla, cocina, 0);
    EXPECT_FALSE(selector->isVisible());
    pulsarCelda(rejilla, cocina, 1);
    ASSERT_TRUE(selector->isVisible());
    elegir(selector, "Barra");
    EXPECT_FALSE(selector->isVisible());
    EXPECT_EQ(rejilla->TextMatrix(cocina, 1), "Barra");
    capturar(panel, "impresoras_comandas");
    panel->findChild<QTabWidget*>("SSTab2")->setCurrentIndex(0);
    capturar(panel, "impresoras_facturacion");
    aplicar(panel);
    EXPECT_EQ(inicio().pantallaAbierta("DialogConfiguracion"), nullptr);

    panel = abrirPanel();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->findChild<VistaEstructuraFactura*>()->marcada(true));
    EXPECT_TRUE(panel->findChild<QRadioButton*>("OptionImpresionMediaCarta")->isChecked());
    // The grid is fetched again because the earlier pointer belonged to the dialog that Apply
    // destroyed.
    rejilla = panel->findChild<FlexGrid*>("TablaAsignacionImpresoras");
    EXPECT_EQ(rejilla->TextMatrix(fila(rejilla, 0, "COCINA"), 1), "Barra");
    EXPECT_EQ(panel->findChild<QComboBox*>("cboMarcaImpresora")->currentText(), "Bixolon");
}

TEST_P(PanelFacturaYDescuentos, TheAdministratorSetsAFridayHappyHourAndAnAgreement)
{
    inicio();
    teclear(kAdministrador);
    ASSERT_TRUE(conectado());
    DialogConfiguracion* panel = abrirPanel();
    ASSERT_NE(panel, nullptr);
    panel->findChild<QTabWidget*>("SSTab1")->setCurrentIndex(7);
    auto* descuentos = panel->findChild<QTabWidget*>("sstabDescuentos");
    capturar(panel, "descuentos_1");
    descuentos->setCurrentIndex(1);
    auto* interruptor = panel->findChild<QPushButton*>("chkHoraFeliz");
    // The button names what a click will do, not the present state, so "Deshabilitar" means the
    // happy hour is on.
    EXPECT_EQ(interruptor->text(), "Habilitar Hora Feliz");
    QTest::mouseClick(interruptor, Qt::LeftButton);
    EXPECT_EQ(interruptor->text(), "Deshabilitar Hora Feliz");

    auto* dias = panel->findChild<FlexGrid*>("msgHoraFelizDiaSemana");
    EXPECT_EQ(dias->TextMatrix(6, 0), "Viernes");
    auto* hora = panel->findChild<QComboBox*>("cboHoraFeliz");
    // Columns 1 and 2 of a day are filled from the same combo, which the clicked cell brings up,
    // so each click must come before its choice. Column 3 uses a line edit instead. Friday ends up
    // holding 17, 19 and 20.
    pulsarCelda(dias, 6, 1);
    ASSERT_TRUE(hora->isVisible());
    elegir(hora, "17");
    pulsarCelda(dias, 6, 2);
    elegir(hora, "19");
    pulsarCelda(dias, 6, 3);
    auto* editor = panel->findChild<QLineEdit*>("txtHoraFelizTabla");
    ASSERT_TRUE(editor->isVisible());
    QTest::keyClicks(editor, "20");
    QTest::keyClick(editor, Qt::Key_Return);
    EXPECT_FALSE(editor->isVisible());
    EXPECT_EQ(dias->TextMatrix(6, 3), "20");
    panel->findChild<QTabWidget*>("stbDescuentos")->setCurrentIndex(1);
    auto* categorias = panel->findChild<FlexGrid*>("msgHoraFelizCategorias");
    // The click goes to the category name in column 0, but the mark appears in column 1.
    pulsarCelda(categorias, fila(categorias, 0, "BEBIDAS"), 0);
    EXPECT_EQ(categorias->TextMatrix(fila(categorias, 0, "BEBIDAS"), 1), "X");
    capturar(panel, "descuentos_2");

    // An agreement is written at once, without Apply.
    descuentos->setCurrentIndex(2);
    auto* convenio = panel->findChild<FlexGrid*>("msgDtoConvenioDia");
    pulsarCelda(convenio, 2, 1);
    elegir(panel->findChild<QComboBox*>("cboDtoConvenio"), "12");
    pulsarCelda(convenio, 2, 3);
    auto* dto = panel->findChild<TextValidador*>("txtDtoConvenio");
    ASSERT_TRUE(dto->isVisible());
    QTest::keyClicks(dto->TextPrincipal(), "10");
    // No Return is sent here: the text typed in this editor reaches the cell with each key, so
    // "10" is already there.
    EXPECT_EQ(convenio->TextMatrix(2, 3), "10");
    // Answers the name prompt that the button opens, which would otherwise wait for a user. The
    // answer is static and not tied to this test, so it is removed right after the click. The name
    // typed in lower case is listed in capitals.
    dlgInputBox::vincularRespuesta([](const QString&, const QString&) { return QStringLiteral("empleados"); });
    QTest::mouseClick(panel->findChild<QPushButton*>("cmdDtoConvenioSumar"), Qt::LeftButton);
    dlgInputBox::vincularRespuesta({});
    auto* lista = panel->findChild<QListWidget*>("msgDtoConvenioNombres");
    ASSERT_EQ(lista->count(), 1);
    EXPECT_EQ(lista->item(0)->text(), "EMPLEADOS");
    capturar(panel, "descuentos_3");
    aplicar(panel);
    EXPECT_EQ(inicio().pantallaAbierta("DialogConfiguracion"), nullptr);

    panel = abrirPanel();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->findChild<QPushButton*>("chkHoraFeliz")->text(), "Deshabilitar Hora Feliz");
    dias = panel->findChild<FlexGrid*>("msgHoraFelizDiaSemana");
    EXPECT_EQ(dias->TextMatrix(6, 1), "17");
    EXPECT_EQ(dias->TextMatrix(6, 2), "19");
    EXPECT_EQ(dias->TextMatrix(6, 3), "20");
    categorias = panel->findChild<FlexGrid*>("msgHoraFelizCategorias");
    EXPECT_EQ(categorias->TextMatrix(fila(categorias, 0, "BEBIDAS"), 1), "X");
    lista = panel->findChild<QListWidget*>("msgDtoConvenioNombres");
    ASSERT_EQ(lista->count(), 1);
    lista->setCurrentRow(0);
    // Clicks the middle of the item as a user would, to bring the agreement's hours and discount
    // back into the grid.
    QTest::mouseClick(lista->viewport(), Qt::LeftButton, {}, lista->visualItemRect(lista->item(0)).center());
    convenio = panel->findChild<FlexGrid*>("msgDtoConvenioDia");
    EXPECT_EQ(convenio->TextMatrix(2, 1), "12");
    EXPECT_EQ(convenio->TextMatrix(2, 3), "10");
    // Row 3 was never edited, so its 0 shows that the 10 stayed in row 2.
    EXPECT_EQ(convenio->TextMatrix(3, 3), "0");
}

TEST_P(PanelFacturaYDescuentos, HourBoxesTakeDigitsOnlyAndWarnWhenTheEndComesFirst)
{
    inicio();
    teclear(kAdministrador);
    ASSERT_TRUE(conectado());
    DialogConfiguracion* panel = abrirPanel();
    ASSERT_NE(panel, nullptr);
    panel->findChild<QTabWidget*>("SSTab1")->setCurrentIndex(7);
    panel->findChild<QTabWidget*>("sstabDescuentos")->setCurrentIndex(1);
    auto* desde = panel->findChild<QLineEdit*>("TxtDesde");
    auto* hasta = panel->findChild<QLineEdit*>("TxtHasta");
    auto* ayuda = panel->findChild<QLabel*>("LblAy");
    // Drops earlier messages so that the counts below cover only what the two boxes report.
    mensajes.mensajes.clear();
    desde->setFocus();
    EXPECT_TRUE(ayuda->isVisible());
    EXPECT_FALSE(panel->findChild<QPushButton*>("chkHoraFeliz")->isVisible());
    desde->selectAll();
    QTest::keyClicks(desde, "1a");
    // The letter empties the whole box, including the 1 typed before it, and gives one message.
    EXPECT_EQ(desde->text(), "");
    EXPECT_EQ(mensajes.textos(), QStringList({"Por favor ingrese solamente numeros "}));
    QTest::keyClicks(desde, "18");
    hasta->selectAll();
    // keyClicks sends the keys straight to the box without moving the focus, so the start box has
    // not been left yet and 18 against 02 raises nothing until setFocus.
    QTest::keyClicks(hasta, "02");
    hasta->setFocus(); // leaving the start box checks the range
    EXPECT_FALSE(ayuda->isHidden());
    EXPECT_EQ(mensajes.textos().size(), 2);
    EXPECT_EQ(mensajes.textos().value(1), "La Hora feliz debe iniciar a una hora \r\nmenor de la que termina Revise!");
    // The warning does not undo the entry: the model keeps 02 even though it is earlier than 18.
    EXPECT_EQ(panel->modelo().descuentos().texto("TxtHasta"), "02");
}

// With no happy-hour rows the description shows one blank and a count of 0; the count follows
// every key, not the one before it.
TEST_P(PanelFacturaYDescuentos, TheHappyHourDescriptionCountFollowsEachKey)
{
    inicio();
    teclear(kAdministrador);
    ASSERT_TRUE(conectado());
    DialogConfiguracion* panel = abrirPanel();
    ASSERT_NE(panel, nullptr);
    panel->findChild<QTabWidget*>("SSTab1")->setCurrentIndex(7);
    panel->findChild<QTabWidget*>("sstabDescuentos")->setCurrentIndex(1);
    auto* detalle = panel->findChild<QPlainTextEdit*>("TxtDetalleHoraFeliz");
    auto* contador = panel->findChild<QLabel*>("LblCon");
    EXPECT_EQ(detalle->toPlainText(), " ");
    EXPECT_EQ(contador->text(), "Caracteres 0");
    detalle->setFocus();
    // Puts the letters after the initial blank. The count leaves that blank out: after "Ron" it
    // says 3, while the model holds the four characters of " Ron".
    detalle->moveCursor(QTextCursor::End);
    const QString texto = "Ron";
    for (int i = 0; i < texto.size(); ++i) {
        QTest::keyClick(detalle, texto.at(i).toLatin1());
        EXPECT_EQ(contador->text(), QString("Caracteres %1").arg(i + 1));
    }
    EXPECT_EQ(panel->modelo().descuentos().texto("TxtDetalleHoraFeliz"), " Ron");
}

TEST_P(PanelFacturaYDescuentos, TheHappyHourDiscountTakesColombianDecimalsOrRefusesApply)
{
    inicio();
    teclear(kAdministrador);
    ASSERT_TRUE(conectado());
    // Reads the stored text straight from the table. The marker text tells a missing row apart
    // from a row with an empty value.
    auto guardado = [this] {
        Recordset rs = conn().Query("SELECT DESCRIPCION FROM XX0100 WHERE NOMBRE = 'Hora Feliz Descuento'");
        return rs.Eof() ? QStringLiteral("<sin fila>") : rs.Fields(0).toString();
    };
    // A comma or a point is taken as the decimal sign, and the box keeps what was typed, but the
    // stored form has a comma: 11.5 is saved as 11,5 and loaded as the number 11.5. A percentage
    // of -1 marks an entry that must be refused, and its last field is then not used.
    const struct {
        const char* tecleado;
        const char* caja;
        double porcentaje;
        const char* guardado; // in the form earlier databases hold
    } casos[] = {{"0,5", "0,5", 0.5, "0,5"}, {"11.5", "11.5", 11.5, "11,5"}, {"0,5,5", "0,5,5", -1, ""}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.tecleado);
        DialogConfiguracion* panel = abrirPanel();
        ASSERT_NE(panel, nullptr);
        panel->findChild<QTabWidget*>("SSTab1")->setCurrentIndex(7);
        panel->findChild<QTabWidget*>("sstabDescuentos")->setCurrentIndex(1);
        auto* caja = panel->findChild<QLineEdit*>("TxtHFDcto");
        caja->setFocus();
        caja->selectAll();
        QTest::keyClicks(caja, QString::fromLatin1(c.tecleado));
        EXPECT_EQ(caja->text(), c.caja);
        mensajes.mensajes.clear();
        // Taken before Apply so that a refusal can be compared with it. The refused case follows
        // the one that stored 11,5, so that text must still be there afterwards.
        const QString antes = guardado();
        aplicar(panel);
        if (c.porcentaje < 0) {
            // Not a percentage: told once, as the box is left, the panel stays open and nothing is stored.
            EXPECT_EQ(mensajes.textos(),
                      QStringList({QString::fromUtf8("Descuento a Aplicar: \"0,5,5\" no es un valor válido. "
                                                     "Escríbalo con cifras, por ejemplo 12.000,50")}));
            EXPECT_EQ(inicio().pantallaAbierta("DialogConfiguracion"), panel);
            EXPECT_EQ(guardado(), antes);
            // A refused dialog stays open, so it is closed by hand and its deletion flushed;
            // another case after it would then open a new one.
            panel->close();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            continue;
        }
        EXPECT_EQ(guardado(), c.guardado);
        // Apply also refreshes the global used while the program runs, as a number and not as the
        // stored text.
        EXPECT_DOUBLE_EQ(HoraFelizDescuento, c.porcentaje);
    }
}

// googletest runs a TEST_P only once its suite is instantiated, so a new fixture needs a line like
// this one.
INSTANCIAR_POR_MOTOR(PanelFacturaYDescuentos);

} // namespace
