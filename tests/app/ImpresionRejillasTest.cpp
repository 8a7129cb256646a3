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
#include "catalogue/DAO_Productos.h"
#include "foundation/base/Dinero.h"
#include "foundation/base/Reloj.h"
#include "ordering/PendientesComanda.h"
#include "purchases/FacturaCompra.h"
#include "purchases/GastoUnico.h"
#include "purchases/GrabacionFactura.h"
#include "settings/DAO_XX0100.h"
#include "settings/VariablesGlobales.h"
#include "users/Dao_Pw.h"
#include "users/clsUsuario.h"
#include "screens/users/TablaOpciones.h"
#include "support/CuentaDeVenta.h"
#include "support/ProductoDeVenta.h"
#include "support/PruebaEstacion.h"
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
#include <utility>

namespace
{

// Every screen the option dispatcher builds, over a day of sales: each report grid it shows whose
// print button is shown prints a document when the button is pressed, the window's own or the grid
// as it is shown; a window whose own document has nothing to print says so. The day is made as the
// staff make it, through the program's own models and stores: the products typed in the product
// form, orders taken and settled from the order and payment models, a purchase and an expense, a
// line dispatched from the kitchen monitor, with long values (a nine-digit price, eight-digit codes,
// long names, a date whose month and year print in full).
class ImpresionRejillas : public PruebaEstacion
{
protected:
    ImpresionRejillas() : PruebaEstacion(QStringLiteral("2026-12-15")) {}

    void SetUp() override
    {
        // The new database's control row, and so the business date, is the clock's day.
        Reloj::fijar(QDateTime(QDate(2026, 12, 15), QTime(21, 0)));
        PruebaEstacion::SetUp();
        DAO_XX0100 ajustes;
        ajustes.setVariable(QStringLiteral("Regimen"), QStringLiteral("Comun"));
        ajustes.setVariable(QStringLiteral("Nombre Establecimiento"),
                            QStringLiteral("Restaurante Gastronómico La Montaña Antioqueña"));
        ajustes.VariablesEntorno();
        ajustes.VariablesEntorno2();
        UsuarioActual = Dao_Pw().getUsuarioClave(QStringLiteral("0011234"));
        ASSERT_FALSE(UsuarioActual.nombre().isEmpty()) << "la clave del administrador no entra";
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
        ListaProductosVenta.clear();
        Reloj::fijar(QDateTime());
        PruebaEstacion::TearDown();
    }

    // The position of the tax of that rate in the product form's list.
    static int impuestoDeTasa(double tasa)
    {
        const QList<double> tasas = EditorProducto::tasasImpuestos();
        for (int i = 0; i < tasas.size(); ++i)
            if (Dinero::iguales(tasas[i], tasa))
                return i;
        ADD_FAILURE() << "no hay impuesto del " << tasa;
        return 0;
    }

    // A day of sales with long values, made through the program's models and stores: the long dish
    // (a nine-digit price, its eight-digit code) and a drink sold on table 8 in cash, the dish's line
    // dispatched from the kitchen monitor first; two drinks on table 5 by card; table 9's order left
    // pending; an expense paid from the drawer. The long dish's name and code.
    std::pair<QString, QString> hacerDia()
    {
        const QString largo = QStringLiteral("Bandeja Paisa Especial con Chicharrón Carnosa y Aguacate Hass");
        const QString bandeja = productoDeVenta(largo, QStringLiteral("123456789"), QStringLiteral("PLATOS"),
                                                QStringLiteral("COCINA"), impuestoDeTasa(19));
        const QString limonada = productoDeVenta(QStringLiteral("Limonada de Coco Natural Sin Azúcar"),
                                                 QStringLiteral("8100"), QStringLiteral("BEBIDAS"),
                                                 QStringLiteral("BAR"), impuestoDeTasa(8));
        EXPECT_EQ(bandeja.size(), 8) << bandeja.toStdString();
        DAO_Productos().CargarListaProductosVenta();

        mensajes.respuestas = {true, true, true, true};
        EXPECT_TRUE(CuentaDeVenta::pedir(QStringLiteral("8"), {bandeja, limonada})) << mensajes.textos().join("|").toStdString();
        // The dish's line taken to the table, touched on the kitchen monitor.
        DespacharComandasSinValidacion = true;
        bool despachada = false;
        for (const PendientesComanda::Fila& fila : PendientesComanda::cargar(22 * 60).filas)
            if (!despachada && fila.mesa == QLatin1String("8"))
                despachada = PendientesComanda::tocar(fila, UsuarioActual.nick());
        EXPECT_TRUE(despachada) << "el monitor de cocina no lista la mesa 8";
        EXPECT_GT(CuentaDeVenta::cobrar(QStringLiteral("8"), QStringLiteral("Efectivo")), 0)
            << mensajes.textos().join("|").toStdString();
        EXPECT_TRUE(CuentaDeVenta::pedir(QStringLiteral("5"), {limonada, limonada}));
        EXPECT_GT(CuentaDeVenta::cobrar(QStringLiteral("5"), QStringLiteral("Tarjeta")), 0)
            << mensajes.textos().join("|").toStdString();
        EXPECT_TRUE(CuentaDeVenta::pedir(QStringLiteral("9"), {limonada}));

        GastoUnico gasto;
        GastoUnico::Entrada gas{QStringLiteral("Servicio de Gas Natural Domiciliario Empresas Públicas"),
                                QStringLiteral("513525001"), QStringLiteral("1"), QStringLiteral("1234567"),
                                QStringLiteral("Recibo de gas del mes de noviembre"), QStringLiteral("Efectivo")};
        EXPECT_TRUE(gasto.Grabar(gas)) << mensajes.textos().join("|").toStdString();
        return {largo, bandeja};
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
    // supplier's invoice for a nine-digit amount paid in cash, the customer's agreement price for
    // `producto`, a reservation for a large party with a nine-digit deposit, an order line deleted
    // and table 9's pending account given away as a courtesy.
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
        FacturaCompra compra;
        compra.numero = QStringLiteral("FE-20261215");
        compra.proveedor = DAO_Terceros().getTercero(DAO_Terceros().Registrar(proveedor));
        compra.especie = QStringLiteral("Efectivo");
        compra.lineas = {{QStringLiteral("Lomo de Res Madurado Importado Corte Especial"), QString(),
                          QStringLiteral("103.745.201,00"), QStringLiteral("123.456.789,00"), QStringLiteral("1"),
                          QStringLiteral("IVA 19"), QStringLiteral("KILO"), QStringLiteral("620501001")}};
        mensajes.respuestas = {false}; // no receipt
        EXPECT_EQ(GrabacionFactura().GrabarFactura(compra), GrabacionFactura::Resultado::Grabado)
            << mensajes.textos().join("|").toStdString();
        DAO_listaPrecios().guardarConvenio(cliente, {{producto, 123456789}});
        DAO_Reservas().RegistrarReserva(cliente, FechaSistemaDia, QStringLiteral("21:30"), 120,
                                        QStringLiteral("Salón Principal"), QStringLiteral("Aniversario"),
                                        123456789, 0, 0);
        const clsUsuario administrador = UsuarioActual;
        UsuarioActual.setNombre(QStringLiteral("ANA MARIA RESTREPO"));
        DAO_Correcciones().EliminacionComanda(0, QStringLiteral("8"), producto, 1, 123456789,
                                              QStringLiteral("22:05:00"), QStringLiteral("Ana"), QString());
        UsuarioActual = administrador;
        DAO_Comandas().ConvertirCortesia(QStringLiteral("9"), QStringLiteral("Cortesía de la casa por aniversario"), 0);
    }

    // The whole day: its sales and what the back office keeps beside them; the long dish's code.
    QString hacerDiaCompleto()
    {
        const auto [largo, codigo] = hacerDia();
        registrarEnLibros(QStringLiteral("Inversiones Gastronómicas del Valle de Aburrá S.A.S."), largo);
        EXPECT_TRUE(mensajes.textos().filter(QStringLiteral("Error")).isEmpty()) << mensajes.textos().join("|").toStdString();
        return codigo;
    }

    MessageRecorder mensajes;
    SelectorArchivoFalso archivos;
    ListaImpresorasFalsa lista{{"Caja"}};
    FabricaImpresorasFalsa fabrica{14400, 10800};
};

TEST_P(ImpresionRejillas, EveryShownPrintButtonOfAReportGridPrintsWhatItsWindowShows)
{
    hacerDiaCompleto();
    // What a button may say instead of printing: that there is nothing to print, or nothing consulted
    // yet to print. Any other message (a failure, a question) with no document is a button that did
    // not print.
    static const QRegularExpression nada(
        QStringLiteral("\\bno hay\\b[^.]*\\b(para|que) imprimir\\b|\\bconsulte primero\\b[^.]*\\bimprimir\\b"),
        QRegularExpression::CaseInsensitiveOption);
    QStringList vistas, mudos;
    porCadaImpresion(false, [&](const QString& nombre, FlexGridReport&, QToolButton& boton) {
        vistas << nombre;
        const qsizetype antes = fabrica.impresos().size();
        const qsizetype avisos = mensajes.mensajes.size();
        boton.click();
        QCoreApplication::processEvents();
        if (fabrica.impresos().size() > antes)
            return;
        QStringList dichos;
        bool nadaQueImprimir = false;
        for (qsizetype i = avisos; i < mensajes.mensajes.size(); ++i) {
            dichos << mensajes.mensajes[i].texto;
            nadaQueImprimir = nadaQueImprimir || nada.match(mensajes.mensajes[i].texto).hasMatch();
        }
        if (!nadaQueImprimir)
            mudos << nombre + (dichos.isEmpty() ? QString() : " («" + dichos.join(" | ") + "»)");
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
    const QString codigoLargo = hacerDiaCompleto();

    QTemporaryDir carpeta;
    QStringList pdfs;
    FlexGridReport::vincularImpresora([&]() -> std::shared_ptr<Printer> {
        pdfs << carpeta.filePath(QStringLiteral("rejilla%1.pdf").arg(pdfs.size()));
        return PrinterQt::pdf(pdfs.last());
    });
    QStringList impresas, faltas;
    QSet<QString> todas; // every word of every printout
    porCadaImpresion(true, [&](const QString& nombre, FlexGridReport& rejilla, QToolButton& boton) {
        const qsizetype antes = pdfs.size();
        boton.click();
        QCoreApplication::processEvents();
        if (pdfs.size() == antes)
            return; // the window's own document, or a grid with nothing to print
        impresas << nombre;
        const QSet<QString> palabras = palabrasPdf(pdfs.last());
        todas.unite(palabras);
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
    // The day's long values reached the printouts: the nine-digit sale, the eight-digit code and
    // the full date.
    const QString impreso = QStringList(todas.values()).join(u' ');
    for (const QString& valor : {QStringLiteral("123.456.789"), codigoLargo, QStringLiteral("15/12/2026")})
        EXPECT_TRUE(impreso.contains(valor)) << valor.toStdString() << " no se imprimió en ninguna rejilla";
}

INSTANCIAR_POR_MOTOR(ImpresionRejillas);

} // namespace
