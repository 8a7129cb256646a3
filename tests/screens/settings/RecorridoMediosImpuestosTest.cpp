#include "catalogue/EditorProducto.h"
#include "foundation/db/RstADO.h"
#include "screens/settings/DialogConfiguracion.h"
#include "screens/settings/PestanasConfiguracion.h"
#include "settings/panel/TemaImpuestos.h"
#include "support/Capturas.h"
#include "support/DedoTactil.h"
#include "support/SelectorArchivoFalso.h"
#include "support/TecladoNumerico.h"
#include "support/TecladoTexto.h"
#include "ui/grid/FlexGrid.h"
#include "ui/touch/BtnGeneral.h"
#include "ui/touch/DialogosTactiles.h"
#include "ui/touch/EstiloTactil.h"
#include "users/PruebaInicio.h"

#include <QDir>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>

// The administrator names a spare payment method, gives it a picture and a discount, changes one
// product's tax, applies, and finds all three on reopening: by pointer and keys, as a person does.
// With BRIVANTA_CAPTURAS naming a folder, pictures of the four tabs are written there.
namespace
{

class RecorridoMediosImpuestos : public PruebaInicio
{
protected:
    DialogConfiguracion* abrirPanel()
    {
        pulsar("frmBotones", "Configuracion");
        pulsar("frmSubMenu", "Configuracion General");
        auto* panel = qobject_cast<DialogConfiguracion*>(inicio().pantallaAbierta("DialogConfiguracion"));
        if (panel) {
            panel->resize(1024, 700);
            // The panel goes back to its first tab when it is activated: let that happen first.
            EXPECT_TRUE(QTest::qWaitForWindowActive(panel));
            QTest::qWait(20);
        }
        return panel;
    }
    static QTabWidget* pestanas(QWidget* panel) { return panel->findChild<QTabWidget*>("SSTab1"); }
    static void irA(QWidget* panel, const QString& titulo)
    {
        QTabWidget* t = pestanas(panel);
        for (int i = 0; i < t->count(); ++i)
            if (t->tabText(i) == titulo)
                t->setCurrentIndex(i);
        QTest::qWait(20);
    }
    static void pulsarCelda(FlexGrid* g, int fila, int col)
    {
        g->vista()->scrollTo(g->vista()->model()->index(fila, col));
        const QPoint centro = g->vista()->viewport()->mapFrom(g, g->rectCelda(fila, col).center());
        QTest::mouseClick(g->vista()->viewport(), Qt::LeftButton, {}, centro);
    }
    static int filaDe(FlexGrid* g, int col, const QString& texto)
    {
        for (int f = 1; f < g->Rows(); ++f)
            if (g->TextMatrix(f, col) == texto)
                return f;
        return -1;
    }
    void capturar(QWidget* panel, const QString& nombre) { capturas.guardar(panel, nombre); }
    Capturas capturas{GetParam() == "sqlite"};
};

TEST_P(RecorridoMediosImpuestos, SpareMethodAndProductTaxSurviveApplyAndReopen)
{
    conn().comando("INSERT INTO PRODUCTOS (CodigoAB, NombreProducto, Categoria, PrecioUnidad, ImpX, Actualiza) "
                   "VALUES ('101', 'LIMONADA', 'BEBIDAS', 5000, 1, '')");
    QTemporaryDir dir;
    const QString ruta = dir.filePath("nequi.png");
    QImage dibujo(40, 30, QImage::Format_RGB32);
    dibujo.fill(QColor(200, 0, 120));
    ASSERT_TRUE(dibujo.save(ruta));
    SelectorArchivoFalso selector;
    selector.respuesta = ruta;

    inicio();
    teclear(kAdministrador);
    ASSERT_TRUE(conectado());
    DialogConfiguracion* panel = abrirPanel();
    ASSERT_NE(panel, nullptr);

    irA(panel, "Inventarios");
    capturar(panel, "recorrido_inventarios");
    irA(panel, "Cortesias");
    capturar(panel, "recorrido_cortesias");

    // The spare slot "5": a name, a discount of 5 and a picture.
    irA(panel, "Medios de Pago Facturacion");
    auto* medios = panel->findChild<FlexGrid*>("FlexMediosDP");
    const int fila = filaDe(medios, 0, "5");
    ASSERT_GT(fila, 0);
    auto* editor = panel->findChild<QLineEdit*>("TxtMp");
    pulsarCelda(medios, fila, 1);
    ASSERT_TRUE(editor->isVisible());
    editor->selectAll();
    teclearTexto(editor, "Nequi");
    QTest::keyClick(editor, Qt::Key_Return);
    pulsarCelda(medios, fila, 3);
    ASSERT_TRUE(editor->isVisible());
    editor->selectAll();
    QTest::keyClicks(editor, "5");
    QTest::keyClick(editor, Qt::Key_Return);
    pulsarCelda(medios, fila, 4);
    EXPECT_EQ(selector.titulos.value(0), "Imagen");
    EXPECT_EQ(medios->TextMatrix(fila, 1), "Nequi");
    EXPECT_EQ(medios->TextMatrix(fila, 3), "5");
    capturar(panel, "recorrido_medios_pago");

    // LIMONADA steps from IVA 19 to IVA 5.
    irA(panel, "Impuestos");
    QTest::mouseClick(panel->findChild<QPushButton*>("Frame3"), Qt::LeftButton);
    auto* productos = panel->findChild<FlexGrid*>("msgListaProductoImpuesto");
    int filaProducto = -1;
    for (int f = 1; f < productos->Rows() && filaProducto < 0; ++f)
        for (int c = 0; c < productos->Cols(); ++c)
            if (productos->TextMatrix(f, c) == "LIMONADA")
                filaProducto = f;
    ASSERT_GT(filaProducto, 0);
    pulsarCelda(productos, filaProducto, 1);
    capturar(panel, "recorrido_impuestos");

    QTest::mouseClick(panel->findChild<BtnGeneral*>("ButtonAplicar")->findChild<BotonTactil*>(), Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The touch on the discount cell offered its keypad, left as it was: the keys typed the number.
    EXPECT_EQ(mensajes.textos(), QStringList({"% Descuento"}));
    EXPECT_EQ(mensajes.preguntasTexto, QStringList({"Nombre"}));
    EXPECT_EQ(inicio().pantallaAbierta("DialogConfiguracion"), nullptr);
    EXPECT_EQ(conn().Query("SELECT ImpX FROM PRODUCTOS WHERE CodigoAB = '101'").texto("ImpX"), "2");

    panel = abrirPanel();
    ASSERT_NE(panel, nullptr);
    irA(panel, "Medios de Pago Facturacion");
    medios = panel->findChild<FlexGrid*>("FlexMediosDP");
    EXPECT_EQ(medios->TextMatrix(fila, 1), "Nequi");
    EXPECT_EQ(medios->TextMatrix(fila, 3), "5");
    const QImage guardada = RstADO::CargarImagenCampo(
        conn().Query("SELECT Imagen FROM XX0100 WHERE VR = '5' AND NOMBRE LIKE 'Medios%'").Fields("Imagen"));
    ASSERT_FALSE(guardada.isNull());
    EXPECT_EQ(guardada.pixelColor(5, 5), QColor(200, 0, 120));
    capturar(panel, "recorrido_medios_pago_reabierto");
}

// A keypad or the keyboard opened over the panel and left by its "Cancelar" leaves the panel on the
// tab being worked, each tab in turn, with the program's own windows and a finger's taps.
TEST_P(RecorridoMediosImpuestos, ThePanelStaysOnItsTabAfterAKeypadOrTheKeyboard)
{
    inicio();
    teclear(kAdministrador);
    ASSERT_TRUE(conectado());
    DialogConfiguracion* panel = abrirPanel();
    ASSERT_NE(panel, nullptr);
    DialogosTactiles dialogos;
    ModuleMsg::vincular(&dialogos);
    QTabWidget* t = pestanas(panel);
    int vistas = 0;
    for (int i = 1; i < t->count(); ++i) {
        if (!t->isTabEnabled(i) || !t->isTabVisible(i))
            continue;
        t->setCurrentIndex(i);
        QCoreApplication::processEvents();
        QLineEdit* caja = nullptr;
        for (QLineEdit* c : t->currentWidget()->findChildren<QLineEdit*>())
            if (!caja && c->isVisible() && c->isEnabled() && !c->isReadOnly() && c->width() > 4)
                caja = c;
        if (!caja)
            continue;
        SCOPED_TRACE(t->tabText(i).toStdString());
        DedoTactil::AlAbrirse<QDialog> dedo([](QDialog* d) { DedoTactil::tocar(DedoTactil::boton(d, "Cancelar")); });
        DedoTactil::tocar(caja);
        ASSERT_TRUE(dedo.hecho()) << caja->objectName().toStdString();
        QTest::qWait(20);
        EXPECT_EQ(t->currentIndex(), i);
        ++vistas;
    }
    ModuleMsg::vincular(&mensajes);
    EXPECT_GT(vistas, 2);
    panel->close();
}

// A tax's rate, opened by a touch on its "%", is given on the keypad, decimals and all: "8", "19" and
// "2,5" are kept as per cent, shown so when the panel opens again and read so by the prices' taxes;
// a rate over 100 is refused and the rate kept.
TEST_P(RecorridoMediosImpuestos, ATaxRateIsGivenOnTheKeypadAsAPerCent)
{
    inicio();
    teclear(kAdministrador);
    ASSERT_TRUE(conectado());
    DialogConfiguracion* panel = abrirPanel();
    ASSERT_NE(panel, nullptr);
    irA(panel, "Impuestos");
    TecladoNumerico teclado;
    const struct {
        const char* teclas;
        double tasa;
    } casos[] = {{"8", 8}, {"19", 19}, {"2,5", 2.5}};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(casos[i].teclas);
        DedoTactil::tocar(panel->findChild<QLabel*>(PestanasConfiguracion::nombreEtiquetaTasa(i)));
        auto* tasa = panel->findChild<QLineEdit*>(TemaImpuestos::controlTasa(i));
        ASSERT_TRUE(tasa->isEnabled());
        EXPECT_GE(tasa->width(), EstiloTactil::kLadoMinimo);
        teclado.teclas = "150";
        DedoTactil::tocar(tasa);
        EXPECT_EQ(teclado.rechazos, i + 1);
        teclado.teclas = casos[i].teclas;
        DedoTactil::tocar(tasa);
        EXPECT_EQ(teclado.mensajes.last().texto, QString::fromUtf8("Impuesto Nº %1 (%)").arg(i + 1));
        EXPECT_EQ(tasa->text(), casos[i].teclas);
    }
    QTest::mouseClick(panel->findChild<BtnGeneral*>("ButtonAplicar")->findChild<BotonTactil*>(), Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(inicio().pantallaAbierta("DialogConfiguracion"), nullptr);
    EXPECT_EQ(EditorProducto::tasasImpuestos(), QList<double>({8, 19, 2.5}));

    panel = abrirPanel();
    ASSERT_NE(panel, nullptr);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(panel->findChild<QLineEdit*>(TemaImpuestos::controlTasa(i))->text(), casos[i].teclas);
    panel->close();
}

INSTANCIAR_POR_MOTOR(RecorridoMediosImpuestos);

} // namespace
