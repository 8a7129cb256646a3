#include "app/FuentesPrograma.h"
#include "app/InformesHistorico.h"
#include "cash_counts/InformeCierreDiario.h"
#include "history/EnlacesHistorico.h"
#include "reports/RelacionFacturasDia.h"
#include "app/PantallasMenu.h"
#include "catalogue/DAO_listaPrecios.h"
#include "parties/DAO_Terceros.h"
#include "parties/cuentas/DAO_Reservas.h"
#include "orders/DAO_Comandas.h"
#include "orders/DAO_Correcciones.h"
#include "users/clsUsuario.h"
#include "screens/users/TablaOpciones.h"
#include "support/DiaVentasPrueba.h"
#include "support/FabricaImpresorasFalsa.h"
#include "support/ListaImpresorasFalsa.h"
#include "support/MessageRecorder.h"
#include "support/SelectorArchivoFalso.h"
#include "support/TextoImpreso.h"
#include "printing/FuentesFactura.h"
#include "printing/PrinterQt.h"
#include "ui/grid/FlexGrid.h"
#include "ui/grid/FlexGridReport.h"
#include "ui/grid/FuentesListas.h"
#include "ui/touch/dlgInputBox.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QToolButton>

#include <functional>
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
        // The program keeps the business date in both forms; screens that default to it read the date.
        FechaSistemaDia = QDate::fromString(FechaSistema, Qt::ISODate);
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
        UsuarioActual = clsUsuario();
        vincularRelacionFacturasDia({});
        DiaVentasPrueba::TearDown();
    }

    // A button a user touches to fill a report: named so, or captioned "Consultar" or "Buscar".
    static bool esConsulta(const QAbstractButton& b)
    {
        const QString texto = QString(b.text()).remove(QLatin1Char('&')).simplified();
        return b.objectName().startsWith(QStringLiteral("cmdConsultar"), Qt::CaseInsensitive) ||
               texto == QStringLiteral("Consultar") || texto == QStringLiteral("Buscar");
    }

    // Every screen the option dispatcher builds, once each, shown at 1024x768: every report grid
    // whose print button shows is handed, under the name "screen/grid", with its button.
    // With `consultar`, the window's consult buttons are touched first, as a user fills a report.
    void porCadaImpresion(bool consultar,
                          const std::function<void(const QString&, FlexGridReport&, QToolButton&)>& hacer)
    {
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
            for (QAbstractButton* b : pantalla->findChildren<QAbstractButton*>())
                if (consultar && esConsulta(*b) && b->isVisibleTo(pantalla.get()) && b->isEnabled())
                    b->click();
            QCoreApplication::processEvents();
            const QList<FlexGridReport*> rejillas = pantalla->findChildren<FlexGridReport*>();
            for (int i = 0; i < rejillas.size(); ++i) {
                auto* boton = rejillas[i]->findChild<QToolButton*>(QStringLiteral("cmdPrint"));
                if (!boton || !boton->isVisibleTo(pantalla.get()))
                    continue;
                hacer(fila.pantalla + QLatin1Char('/') +
                          (rejillas[i]->objectName().isEmpty() ? QString::number(i) : rejillas[i]->objectName()),
                      *rejillas[i], *boton);
            }
            pantalla->close();
            pantalla.reset();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }

    // What the back office keeps beside the day's sales, each written by the program's own store
    // with long values: a customer and a supplier with ten-digit documents and long names, the
    // customer's agreement price for `producto`, a reservation for a large party with a nine-digit
    // deposit, an order line deleted, a line dispatched from the kitchen monitor and table 9's
    // pending account given away as a courtesy.
    void registrarEnLibros(const QString& nombreLargo, const QString& producto)
    {
        DatosTercero cliente;
        cliente.IdDocumento = QStringLiteral("9001234567");
        cliente.nombre = nombreLargo;
        cliente.Direccion = QStringLiteral("Carrera 43A # 1 Sur 100 Oficina 1204");
        cliente.Telefono1 = QStringLiteral("3104567890");
        cliente.Mail = QStringLiteral("contabilidad@inversionesdelvalle.com.co");
        cliente.cliente = true;
        cliente = DAO_Terceros().getTercero(DAO_Terceros().Registrar(cliente));
        DatosTercero proveedor = cliente;
        proveedor.idTercero = 0;
        proveedor.IdDocumento = QStringLiteral("8605432109");
        proveedor.nombre = QStringLiteral("Distribuidora de Carnes Finas del Oriente Antioqueño Ltda.");
        proveedor.cliente = false;
        proveedor.proveedor = true;
        DAO_Terceros().Registrar(proveedor);
        DAO_listaPrecios().guardarConvenio(cliente, {{producto, 123456789}});
        DAO_Reservas().RegistrarReserva(cliente, FechaSistemaDia, QStringLiteral("21:30"), 120,
                                        QStringLiteral("Salón Principal"), QStringLiteral("Aniversario"),
                                        123456789, 0, 0);
        UsuarioActual.setNombre(QStringLiteral("ANA MARIA RESTREPO"));
        DAO_Correcciones().EliminacionComanda(0, QStringLiteral("8"), producto, 1, 123456789,
                                              QStringLiteral("22:05:00"), QStringLiteral("Ana"), QString());
        DAO_Comandas().setDespachadoMesero(
            conn().Query(QStringLiteral("SELECT MIN(idComanda) FROM Comandas WHERE idMesa = '8'")).Fields(0).toLongLong());
        DAO_Comandas().ConvertirCortesia(QStringLiteral("9"), QStringLiteral("Cortesía de la casa por aniversario"), 0);
    }

    MessageRecorder mensajes;
    SelectorArchivoFalso archivos;
    ListaImpresorasFalsa lista{{"Caja"}};
    FabricaImpresorasFalsa fabrica{14400, 10800};
};

TEST_P(ImpresionRejillas, EveryShownPrintButtonOfAReportGridPrintsWhatItsWindowShows)
{
    QStringList vistas, mudos;
    porCadaImpresion(false, [&](const QString& nombre, FlexGridReport&, QToolButton& boton) {
        vistas << nombre;
        const qsizetype antes = fabrica.impresos().size();
        const qsizetype avisos = mensajes.mensajes.size();
        boton.click();
        QCoreApplication::processEvents();
        if (fabrica.impresos().size() == antes && mensajes.mensajes.size() == avisos)
            mudos << nombre;
    });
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

    // A grid with its titles and no row prints nothing, and says why.
    fabrica.fallan.clear();
    mensajes.mensajes.clear();
    FlexGridReport vacia;
    Recordset sinFilas;
    sinFilas.abrir({"Producto", "Valor"});
    vacia.CargarTabla(sinFilas);
    vacia.imprimirBoton();
    EXPECT_EQ(fabrica.impresos().size(), 1);
    ASSERT_EQ(mensajes.mensajes.size(), 1);
    EXPECT_EQ(mensajes.mensajes[0].texto, "No hay datos para imprimir");
    EXPECT_EQ(mensajes.mensajes[0].icono, IconoMensaje::Informacion);
}

// What a PDF says, as a reader copying its text would get it: its words, in any order.
QSet<QString> palabrasPdf(const QString& ruta)
{
    QProcess lector;
    lector.start(QStringLiteral("pdftotext"), {QStringLiteral("-enc"), QStringLiteral("UTF-8"), ruta,
                                              QStringLiteral("-")});
    if (!lector.waitForFinished(30000) || lector.exitCode() != 0)
        return {};
    QSet<QString> r;
    for (const QString& p : QString::fromUtf8(lector.readAllStandardOutput()).split(QRegularExpression("\\s+"),
                                                                                    Qt::SkipEmptyParts))
        r.insert(p);
    return r;
}

// The pieces a text may be printed in: its words, each whole.
QStringList piezas(const QString& texto)
{
    return texto.simplified().split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

// Every grid printout of the menu, on a day with long values (nine-digit pesos, an eight-digit code,
// a long name, full dates), printed to a PDF on a letter page and read back: every title, column
// title and cell the grid shows comes out whole.
TEST_P(ImpresionRejillas, EveryGridPrintoutPrintsEveryCellTitleAndDateWhole)
{
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        GTEST_SKIP() << "pdftotext no está instalado";
    const QString largo = QStringLiteral("Bandeja Paisa Especial con Chicharrón Carnosa y Aguacate Hass");
    producto("10110001", largo, "Platos", "Cocina");
    linea("8", "10110001", largo, -1, 123456789, 103745201, 19711588, "Cocina", "22:15:00", 104, "Efectivo");
    recibido("8", "Valor recibido ventas", 123456789, "Efectivo", "22:30:00", 104);
    registrarEnLibros(QStringLiteral("Inversiones Gastronómicas del Valle de Aburrá S.A.S."), largo);

    QTemporaryDir carpeta;
    QStringList pdfs;
    FlexGridReport::vincularImpresora([&]() -> std::shared_ptr<Printer> {
        pdfs << carpeta.filePath(QStringLiteral("rejilla%1.pdf").arg(pdfs.size()));
        return PrinterQt::pdf(pdfs.last());
    });
    QStringList impresas, faltas;
    porCadaImpresion(true, [&](const QString& nombre, FlexGridReport& rejilla, QToolButton& boton) {
        const qsizetype antes = pdfs.size();
        boton.click();
        QCoreApplication::processEvents();
        if (pdfs.size() == antes)
            return; // the window's own document, or a grid with nothing to print
        impresas << nombre;
        const QSet<QString> palabras = palabrasPdf(pdfs.last());
        QStringList textos{rejilla.NombreArchivo};
        const FlexGrid& g = *rejilla.TablaConsulta();
        for (int f = 0; f < g.Rows(); ++f)
            for (int c = 0; c < g.Cols(); ++c)
                if (g.ColWidth(c) >= 10)
                    textos << g.TextMatrix(f, c);
        for (const QString& texto : textos)
            for (const QString& p : piezas(texto))
                if (!palabras.contains(p))
                    faltas << nombre + ": «" + p + "» de «" + texto.simplified() + "»";
    });
    EXPECT_GT(impresas.size(), 10) << impresas.join(", ").toStdString();
    faltas.removeDuplicates();
    EXPECT_TRUE(faltas.isEmpty()) << faltas.mid(0, 40).join("\n").toStdString();
}

INSTANCIAR_POR_MOTOR(ImpresionRejillas);

} // namespace
