#include "app/FuentesPrograma.h"
#include "app/InformesHistorico.h"
#include "cash_counts/InformeCierreDiario.h"
#include "history/EnlacesHistorico.h"
#include "reports/RelacionFacturasDia.h"
#include "app/PantallasMenu.h"
#include "screens/users/TablaOpciones.h"
#include "support/DiaVentasPrueba.h"
#include "support/FabricaImpresorasFalsa.h"
#include "support/ListaImpresorasFalsa.h"
#include "support/MessageRecorder.h"
#include "support/SelectorArchivoFalso.h"
#include "support/TextoImpreso.h"
#include "printing/FuentesFactura.h"
#include "ui/grid/FlexGridReport.h"
#include "ui/grid/FuentesListas.h"
#include "ui/touch/dlgInputBox.h"

#include <QCoreApplication>
#include <QToolButton>

#include <memory>

namespace
{

// Every screen the option dispatcher builds, over a day of sales: each report grid it shows whose
// print button is shown prints a document when the button is pressed, the window's own or the grid
// as it is shown; a window whose own document has nothing to print says so.
class ImpresionRejillas : public DiaVentasPrueba
{
protected:
    void SetUp() override
    {
        DiaVentasPrueba::SetUp();
        sembrarDia();
        PantallasMenu::registrar();
        FuentesPrograma::instalar();
        InformesHistorico::vincular();
        dlgInputBox::vincularRespuesta([](const QString&, const QString&) { return QString(); });
    }
    void TearDown() override
    {
        dlgInputBox::vincularRespuesta({});
        fuentesListas() = FuentesListas();
        FuentesFactura::vincularHistoria({});
        FuentesFactura::vincularLibro({});
        FlexGridReport::vincularImpresora({});
        InformeCierreDiario::vincular({});
        EnlacesHistorico::vincularRelacion({});
        vincularRelacionFacturasDia({});
        DiaVentasPrueba::TearDown();
    }

    MessageRecorder mensajes;
    SelectorArchivoFalso archivos;
    ListaImpresorasFalsa lista{{"Caja"}};
    FabricaImpresorasFalsa fabrica{14400, 10800};
};

TEST_P(ImpresionRejillas, EveryShownPrintButtonOfAReportGridPrintsWhatItsWindowShows)
{
    QStringList vistas, mudos;
    QSet<QString> hechas;
    for (const TablaOpciones::Fila& fila : TablaOpciones::filas()) {
        if (fila.accion != TablaOpciones::Accion::Pantalla || !fila.fabrica || hechas.contains(fila.pantalla))
            continue;
        hechas.insert(fila.pantalla);
        std::unique_ptr<QWidget> pantalla(fila.fabrica());
        if (!pantalla)
            continue;
        pantalla->resize(1024, 768);
        pantalla->show();
        QCoreApplication::processEvents();
        const QList<FlexGridReport*> rejillas = pantalla->findChildren<FlexGridReport*>();
        for (int i = 0; i < rejillas.size(); ++i) {
            auto* boton = rejillas[i]->findChild<QToolButton*>(QStringLiteral("cmdPrint"));
            if (!boton || !boton->isVisibleTo(pantalla.get()))
                continue;
            const QString nombre = fila.pantalla + QLatin1Char('/') +
                                   (rejillas[i]->objectName().isEmpty() ? QString::number(i) : rejillas[i]->objectName());
            vistas << nombre;
            const qsizetype antes = fabrica.impresos().size();
            const qsizetype avisos = mensajes.mensajes.size();
            boton->click();
            QCoreApplication::processEvents();
            if (fabrica.impresos().size() == antes && mensajes.mensajes.size() == avisos)
                mudos << nombre;
        }
        pantalla->close();
        pantalla.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    EXPECT_GT(vistas.size(), 20) << vistas.join(", ").toStdString();
    EXPECT_TRUE(mudos.isEmpty()) << "botones de imprimir que no imprimen: " << mudos.join(", ").toStdString();
}

// A grid whose window prints nothing of its own prints its rows under its title, as its export
// would name it; without a printer the user is told, and nothing is lost.
TEST_P(ImpresionRejillas, AGridPrintsItsRowsUnderItsTitleOrSaysWhyNot)
{
    FlexGridReport rejilla;
    Recordset rs;
    rs.abrir({"Producto", "Valor"});
    rs.agregarFila({"Limonada", "7.000"});
    rs.agregarFila({"Bandeja Paisa", "27.000"});
    rejilla.CargarTabla(rs);
    QObject::connect(&rejilla, &FlexGridReport::AntesExportar, [](QString& titulo) { titulo = "Ventas del día"; });
    rejilla.imprimirBoton();
    ASSERT_EQ(fabrica.impresos().size(), 1);
    const QString texto = textoImpreso(*fabrica.impresos().first().impresora).join('\n');
    for (const char* esperado : {"Ventas del día", "Producto", "Limonada", "7.000", "Bandeja Paisa", "27.000"})
        EXPECT_TRUE(texto.contains(QString::fromUtf8(esperado))) << esperado << "\n" << texto.toStdString();
    EXPECT_TRUE(mensajes.mensajes.isEmpty());

    fabrica.fallan << "Caja";
    rejilla.imprimirBoton();
    EXPECT_EQ(fabrica.impresos().size(), 1);
    ASSERT_EQ(mensajes.mensajes.size(), 1);
    EXPECT_EQ(mensajes.mensajes[0].tipo, "advertencia");
    EXPECT_EQ(rejilla.TextMatrix(2, "Producto"), "Bandeja Paisa");
}

INSTANCIAR_POR_MOTOR(ImpresionRejillas);

} // namespace
