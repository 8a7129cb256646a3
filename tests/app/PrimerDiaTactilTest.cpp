#include "app/DialogosPagoPrograma.h"
#include "app/PantallasMenu.h"
#include "foundation/base/Procesos.h"
#include "foundation/base/Reloj.h"
#include "foundation/base/Utilidades.h"
#include "support/Capturas.h"
#include "foundation/db/Recordset.h"
#include "catalogue/DAO_Productos.h"
#include "parties/DAO_Terceros.h"
#include "purchases/DAO_ComanCyG.h"
#include "catalogue/CatalogoVenta.h"
#include "catalogue/EditorProducto.h"
#include "ordering/DAO_Zonas.h"
#include "ordering/ListasMapa.h"
#include "foundation/base/NumeroTexto.h"
#include "inventory/DAO_Inventar.h"
#include "inventory/panel/EditorInsumo.h"
#include "screens/catalogue/dlgProducto.h"
#include "screens/parties/dlgProveedor.h"
#include "screens/ordering/FrmPedido.h"
#include "screens/cash/FrmCaja.h"
#include "screens/inventory/FrmIInv.h"
#include "screens/purchases/FrmCyG.h"
#include "cash_counts/panel/ConteoEfectivo.h"
#include "app/CierreCaja.h"
#include "users/DAO_Program.h"
#include <QTableWidget>
#include "screens/ordering/GridPedido.h"
#include "screens/ordering/GridTotales.h"
#include "ui/grid/modTabla.h"
#include "screens/ordering/MapaMesas.h"
#include "screens/ordering/ctlPosPago.h"
#include "ui/touch/dglNumberBox.h"
#include "ui/grid/TextSearch.h"
#include "screens/users/Frmmesero.h"
#include "settings/DAO_XX0100.h"
#include "settings/VariablesGlobales.h"
#include "support/BaseDatosPrueba.h"
#include "support/Capturas.h"
#include "support/DedoTactil.h"
#include "ui/grid/FlexGrid.h"
#include "ui/grid/FlexGridReport.h"
#include "ui/shell/FinPrograma.h"
#include "ui/shell/MDIForm1.h"
#include "ui/touch/BotonTactil.h"
#include "ui/touch/DialogosTactiles.h"
#include "ui/touch/GuardaTrasEleccion.h"
#include "ui/touch/MatrizBotones.h"
#include "ui/touch/dglMsgBox.h"
#include "ui/touch/xcKeypad.h"
#include "ui/touch/TextValidador.h"
#include "settings/MedioPago.h"
#include "users/clsUsuario.h"
#include "foundation/base/ModuleMsg.h"

#include <QCalendarWidget>
#include <QDateEdit>
#include <QDialog>
#include <QPushButton>
#include <QElapsedTimer>
#include <QFormLayout>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTabWidget>
#include <QTableView>

#include <algorithm>
#include <functional>
#include <memory>

// A new owner's set-up and first day on a database as `--init-db` leaves it, from the start screen
// on, by fingers alone: buttons, rows and cells are touched, numbers are tapped on the program's
// keypads and texts on its keyboard, and every message is answered by touching its button. Nothing
// sets a widget's value, sends a key or writes to the database. Each stage then reads what the
// program stored. A box that no touch lets a finger fill fails the stage, naming its screen and box.
namespace
{

// Outside programs the station would start at a login: none is started here.
class SinProgramas : public Procesos
{
public:
    bool enEjecucion(const QString&) override { return false; }
    bool terminar(const QString&) override { return false; }
    bool iniciar(const QString&) override { return true; }
};

// Answers every message box that opens by touching a button: the next answer queued, else
// "Aceptar" (or "Sí" when that is the only way forward). Keeps what each said.
// A window on top that nothing touches for `kSinRespuestaMs` fails the stage, named, and is closed:
// the stage then fails where it stands instead of waiting for ever on a window nobody answers.
class Contestador : public QObject
{
public:
    static constexpr int kSinRespuestaMs = 30000; // longer than any wait of the finger

    Contestador()
    {
        qApp->installEventFilter(this);
        m_quieto.start();
        m_reloj.setInterval(20);
        QObject::connect(&m_reloj, &QTimer::timeout, [this] {
            mirar();
            vigilar();
        });
        m_reloj.start();
    }
    ~Contestador() override { qApp->removeEventFilter(this); }

    QStringList dichos;
    QStringList respuestas; // captions to touch, in order, before the default

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::MouseButtonPress)
            m_quieto.restart();
        return QObject::eventFilter(o, e);
    }

private:
    void vigilar()
    {
        QWidget* arriba = QApplication::activePopupWidget();
        if (!arriba)
            arriba = QApplication::activeModalWidget();
        if (arriba != m_arriba) {
            m_arriba = arriba;
            m_quieto.restart();
            return;
        }
        if (!arriba || !arriba->isVisible() || m_quieto.elapsed() < kSinRespuestaMs)
            return;
        QString texto;
        for (QLabel* l : arriba->findChildren<QLabel*>())
            if (l->isVisible() && !l->text().isEmpty())
                texto += QLatin1Char(' ') + l->text();
        ADD_FAILURE() << "nadie contesta la ventana «" << arriba->windowTitle().toStdString() << "» ("
                      << arriba->metaObject()->className() << " " << arriba->objectName().toStdString()
                      << ")" << texto.left(200).toStdString();
        m_quieto.restart();
        if (auto* d = qobject_cast<QDialog*>(arriba))
            d->reject();
        else
            arriba->close();
    }

    void mirar()
    {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible() || modal == m_ultimo)
            return;
        QString texto;
        if (auto* caja = qobject_cast<QMessageBox*>(modal))
            texto = caja->text();
        else if (qobject_cast<dglMsgBox*>(modal))
            texto = modal->findChild<QLabel*>(QStringLiteral("lblText"))->text();
        else
            return;
        QStringList opciones = {QStringLiteral("Aceptar"), QStringLiteral("Sí"), QStringLiteral("Si")};
        if (!respuestas.isEmpty())
            opciones.prepend(respuestas.takeFirst());
        for (const QString& caption : opciones)
            if (QAbstractButton* b = DedoTactil::boton(modal, caption)) {
                m_ultimo = modal;
                dichos << texto;
                DedoTactil::tocar(b);
                return;
            }
    }

    QTimer m_reloj;
    QPointer<QWidget> m_ultimo;
    QPointer<QWidget> m_arriba;
    QElapsedTimer m_quieto; // since the last touch, or since the window on top changed
};

// The window a box belongs to, by its title, and the box by the label beside it (or its name).
QString pantallaDe(const QWidget* w)
{
    for (const QWidget* p = w; p; p = p->parentWidget())
        if (!p->windowTitle().isEmpty() && !qobject_cast<const MDIForm1*>(p))
            return p->windowTitle();
    return w->window()->objectName();
}

QString rotuloDe(const QWidget* caja)
{
    for (const QWidget* p = caja; p; p = p->parentWidget()) {
        const QWidget* padre = p->parentWidget();
        if (auto* f = padre ? qobject_cast<QFormLayout*>(padre->layout()) : nullptr)
            if (QWidget* rotulo = f->labelForField(const_cast<QWidget*>(p)))
                if (auto* l = qobject_cast<QLabel*>(rotulo))
                    return l->text();
    }
    return caja->objectName();
}

class PrimerDiaTactil : public PruebaPorMotor
{
protected:
    // The same schema and seed rows `--init-db` writes.
    bool usaEsquemaCompleto() const override { return true; }
    void SetUp() override
    {
        RestablecerVariablesGlobales();
        PruebaPorMotor::SetUp();
        Reloj::fijar(QDateTime(QDate(2026, 3, 14), QTime(9, 0)));
        ModuleMsg::vincular(&dialogos);
        Procesos::vincular(&programas);
        FinPrograma::vincular([this] { ++finPrograma; });
        PantallasMenu::registrar();
        // The dialogs the order and payment screens open, as the program binds them at its start.
        DialogosPagoPantalla::vincular([](QWidget* dueno) { return std::make_unique<DialogosPagoPrograma>(dueno); });
        DialogosPedidoPantalla::vincular([](QWidget* dueno) { return std::make_unique<DialogosPedidoPrograma>(dueno); });
        // Every touch is measured, and the amount to pay looked at after it.
        DedoTactil::tropiezos().clear();
        DedoTactil::trasCadaToque() = [this] { mirarMonto(); };
    }
    void TearDown() override
    {
        DedoTactil::trasCadaToque() = {};
        EXPECT_TRUE(DedoTactil::tropiezos().isEmpty())
            << "blancos que un dedo no toca con seguridad:\n" << DedoTactil::tropiezos().join('\n').toStdString();
        EXPECT_TRUE(montoOculto.isEmpty()) << "el valor a pagar no se ve entero:\n" << montoOculto.join('\n').toStdString();
        cerrar();
        DialogosPagoPantalla::vincular({});
        DialogosPedidoPantalla::vincular({});
        FinPrograma::vincular({});
        Procesos::vincular(nullptr);
        ModuleMsg::vincular(nullptr);
        UsuarioActual = clsUsuario();
        ListaZonas.clear();
        ListaProductosVenta.clear();
        Reloj::fijar(QDateTime());
        RestablecerVariablesGlobales();
        PruebaPorMotor::TearDown();
    }

    // On every order screen shown, the amount to pay (the account's last total: with its tip or its
    // delivery charge when it has one) is in sight and whole: the row of the totals list that holds
    // it shows the model's label and amount, inside what the list shows, as tall and as wide as its
    // text.
    void mirarMonto()
    {
        if (!ventana)
            return;
        // As the screen is drawn after the touch: its layouts settled, nothing else run.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        for (FrmPedido* pantalla : ventana->findChildren<FrmPedido*>()) {
            if (!pantalla->isVisible())
                continue;
            const QList<TotalesCuenta::Fila>& filas = pantalla->pedido().totales().filas;
            if (filas.isEmpty())
                continue;
            const int f = static_cast<int>(filas.size()) - 1;
            const QString esperado[] = {filas[f].etiqueta, Utilidades::FormatoMoneda(filas[f].monto)};
            auto* totales = pantalla->findChild<GridTotales*>();
            const FlexGrid* g = totales->msgTotalesCuenta();
            QWidget* puerto = g->vista()->viewport();
            QFont letra = g->vista()->font();
            letra.setBold(true);
            const QFontMetrics fm(letra);
            for (int c = 0; c < 2; ++c) {
                const QRect enRejilla = g->rectCelda(f, c);
                const QRect celda(puerto->mapFrom(g, enRejilla.topLeft()), enRejilla.size());
                const QString texto = g->Rows() > f ? g->TextMatrix(f, c) : QString();
                const bool entera = totales->isVisible() && g->isVisible() && !celda.isEmpty() &&
                                    QRegion(celda).subtracted(puerto->visibleRegion()).isEmpty();
                if (entera && texto == esperado[c] && celda.height() >= fm.height() &&
                    fm.horizontalAdvance(texto) + 4 <= celda.width())
                    continue;
                const QString linea = QStringLiteral("tras tocar %1: «%2» (debe decir «%3») en %4x%5 (se ve %6x%7)")
                                          .arg(DedoTactil::ultimoBlanco(), texto, esperado[c])
                                          .arg(celda.width())
                                          .arg(celda.height())
                                          .arg(puerto->visibleRegion().boundingRect().width())
                                          .arg(puerto->visibleRegion().boundingRect().height());
                if (!montoOculto.contains(linea))
                    montoOculto << linea;
            }
        }
    }

    // The program's start: its settings read, the main window shown with the start screen inside.
    void arrancar()
    {
        cerrar();
        // A program started again has not ended: what the last run's end left is forgotten.
        FinPrograma::vincular([this] { ++finPrograma; });
        DAO_XX0100().VariablesEntorno();
        // What the program reads once its start screen shows: the second settings group (the
        // payment methods among them), the map's zones and the selling catalogue.
        DAO_XX0100().VariablesEntorno2();
        ListaZonas = DAO_Zonas().getZonas();
        DAO_Productos().CargarListaProductosVenta();
        ventana = new MDIForm1;
        ventana->resize(1024, 768);
        ventana->show();
        inicio = Frmmesero::mostrarEn(*ventana);
        QCoreApplication::processEvents();
    }
    void cerrar()
    {
        if (!ventana)
            return;
        // Closing the main window ends the program's connection: keep the test's one open.
        clsConnAdmin* conexion = ConexionBD;
        ConexionBD = nullptr;
        ventana->close();
        ConexionBD = conexion;
        delete ventana;
        ventana = nullptr;
        inicio = nullptr;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        UsuarioActual = clsUsuario();
    }

    // A key tapped on the start screen's keypad.
    void entrar(const QString& clave)
    {
        auto* teclado = inicio->findChild<xcKeypad*>(QStringLiteral("kpdClave"));
        ASSERT_TRUE(teclado && teclado->isVisible());
        DedoTactil::marcarEnPanel(teclado, clave);
        QTest::qWait(20);
    }

    // Touches the menu's buttons along `camino`, and returns the screen it opened.
    QWidget* abrir(const QStringList& camino, const QString& pantalla)
    {
        for (int i = 0; i < camino.size(); ++i) {
            auto* matriz = inicio->findChild<MatrizBotones*>(i == 0 ? "frmBotones" : "frmSubMenu");
            BotonTactil* boton = nullptr;
            QStringList vistos;
            for (int j = 0; j < matriz->NumeroElementos() && !boton; ++j) {
                vistos << matriz->Caption(j);
                if (matriz->Caption(j) == camino[i])
                    for (BotonTactil* b : matriz->findChildren<BotonTactil*>(QStringLiteral("BtnMenu2(%1)").arg(j)))
                        if (b->isVisible())
                            boton = b;
            }
            if (!boton) {
                ADD_FAILURE() << "el menú no tiene «" << camino[i].toStdString() << "»: " << vistos.join(" | ").toStdString();
                return nullptr;
            }
            DedoTactil::tocar(boton);
            QTest::qWait(20);
        }
        QWidget* w = inicio->pantallaAbierta(pantalla);
        EXPECT_NE(w, nullptr) << pantalla.toStdString();
        if (w) {
            EXPECT_TRUE(QTest::qWaitForWindowExposed(w));
        }
        return w;
    }

    // The owner's first login with the seeded key: the password panel opens and takes a password of
    // the owner's own twice on its keypad; the program ends, and starts again for the new key.
    void duenoEntra()
    {
        arrancar();
        entrar("0011234");
        ASSERT_TRUE(contestador.dichos.join('|').contains("Su clave es insegura debe cambiarla"))
            << contestador.dichos.join('|').toStdString();
        QWidget* cambio = QApplication::activeModalWidget();
        ASSERT_NE(cambio, nullptr);
        ASSERT_EQ(cambio->objectName(), "FrmClave");
        auto* tecladoClave = cambio->findChild<xcKeypad*>(QStringLiteral("kpdClave"));
        DedoTactil::marcarEnPanel(tecladoClave, "2468", true);
        DedoTactil::marcarEnPanel(tecladoClave, "2468", true);
        QTest::qWait(20);
        ASSERT_EQ(finPrograma, 1) << contestador.dichos.join('|').toStdString();
        arrancar();
        entrar(kClaveDueno);
        ASSERT_EQ(UsuarioActual.IdEmpleado(), 1) << contestador.dichos.join('|').toStdString();
    }

    // Touches the buttons of a button matrix captioned along `camino`, one level after another.
    static void pulsarEnMatriz(MatrizBotones* matriz, const QStringList& camino)
    {
        for (const QString& caption : camino) {
            BotonTactil* boton = nullptr;
            QStringList vistos;
            for (int j = 0; j < matriz->NumeroElementos() && !boton; ++j) {
                vistos << matriz->Caption(j);
                if (matriz->Caption(j) == caption)
                    for (BotonTactil* b : matriz->findChildren<BotonTactil*>())
                        if (b->isVisible() && (b->objectName() == QStringLiteral("BtnMenu2(%1)").arg(j) ||
                                               b->objectName() == QStringLiteral("BtnMenu(%1)").arg(j)))
                            boton = b;
            }
            ASSERT_NE(boton, nullptr) << "no hay «" << caption.toStdString() << "»: " << vistos.join(" | ").toStdString();
            DedoTactil::tocar(boton);
            QTest::qWait(20);
        }
    }

    // The packages the owner buys the ingredient in.
    struct Empaque {
        const char* empaque;
        const char* cantidad;
    };
    static constexpr Empaque presentaciones[] = {{"Bulto", "50000"}, {"Libra", "500"}};

    // "Harina de Trigo", bought in packages, registered on the ingredient editor by touch.
    void registrarInsumo()
    {
        QWidget* insumos = abrir({"Productos", "Crear, Modificar o Eliminar un Insumo"}, "DialogAdInvt");
        ASSERT_NE(insumos, nullptr);
        llenar(insumos, "txtNombreProducto", "Harina de Trigo");
        pulsar(insumos, "BtnVerificar");
        {
            bool elegida = false;
            DedoTactil::AlAbrirse<QDialog> categoria([&](QDialog* picker) {
                auto* matriz = picker->findChild<MatrizBotones*>("MatrizBotones1");
                ASSERT_NE(matriz, nullptr) << picker->objectName().toStdString();
                pulsarEnMatriz(matriz, {"ALIMENTOS", "ABARROTES", "GRANOS Y CEREALES"});
                elegida = true;
            });
            pulsar(insumos, "Imagen");
            ASSERT_TRUE(categoria.hecho());
            ASSERT_TRUE(elegida);
        }
        auto* listas = insumos->findChild<QComboBox*>("cboListaInventario");
        // The first entry, "NINGUNO", keeps it off every count sheet: the first list is chosen.
        ASSERT_GT(listas->count(), 1) << "un insumo nuevo no tiene lista de inventario que elegir";
        const QString lista = listas->itemText(1);
        elegir(insumos, "cboListaInventario", lista);
        elegir(insumos, "cboUnidadMedidida", "Gramos");
        elegir(insumos, "cboTipo", "Materia Prima");
        llenar(insumos, "txtStockMin", "5000");
        llenar(insumos, "txtStockMax", "50000");
        llenar(insumos, "txtCostoEstimado", "3,5");
        ASSERT_TRUE(DedoTactil::pestana(insumos->findChild<QTabWidget*>("sstSeleccion"), "Presentacion"));
        auto* empaques = insumos->findChild<QTableView*>("msghTablaPresentacion");
        for (int f = 0; f < 2; ++f) {
            llenarCelda(empaques, f, 1, presentaciones[f].empaque);
            llenarCelda(empaques, f, 2, presentaciones[f].cantidad);
        }
        pulsar(insumos, "btnGrabar");
        ASSERT_TRUE(contestador.dichos.contains("Registro de insumo Correcto")) << contestador.dichos.join('|').toStdString();
        pulsar(insumos, "btnSalir");
    }

    // A product of the catalogue as the owner makes it on the product form.
    struct Producto {
        const char* nombre;
        QStringList clasificacion; // the picker's buttons, level after level
        const char* precio;
        const char* categoria;
        const char* area;
        bool preparo;     // with a recipe of the ingredient
        bool combo;       // with the ingredient as a side dish
    };

    // Touches the deepest widget under `punto` of `w`, as a finger there would.
    static void tocarEn(QWidget* w, QPoint punto)
    {
        QWidget* blanco = w->childAt(punto);
        if (!blanco)
            blanco = w;
        DedoTactil::toque(blanco, blanco->mapFrom(w, punto));
    }

    // Touches a cell of a table of rows and fills it as its keypad or keyboard opens.
    void llenarCelda(QTableWidget* tabla, int fila, int columna, const QString& valor)
    {
        ASSERT_TRUE(DedoTactil::alaVista(tabla, tabla->model()->index(fila, columna)))
            << "pantalla «" << pantallaDe(tabla).toStdString() << "»: ningún toque trae la celda de "
            << tabla->objectName().toStdString() << " a la vista";
        QString falta;
        const bool lleno = DedoTactil::llenarEn(tabla->viewport(), tabla->visualItemRect(tabla->item(fila, columna)).center(),
                                                valor, &falta);
        EXPECT_TRUE(lleno) << "pantalla «" << pantallaDe(tabla).toStdString() << "», celda "
                           << tabla->objectName().toStdString() << ": ningún toque abre su teclado";
        EXPECT_TRUE(falta.isEmpty()) << falta.toStdString();
    }
    // Brings a cell of a grid of the program into view by touching its scroll arrows.
    static void traerCelda(FlexGrid* rejilla, int fila, int columna)
    {
        EXPECT_TRUE(DedoTactil::alaVista(rejilla->vista(), rejilla->vista()->model()->index(fila, columna)))
            << "pantalla «" << pantallaDe(rejilla).toStdString() << "»: ningún toque trae la fila " << fila
            << " de " << rejilla->objectName().toStdString() << " a la vista";
    }
    // Touches the cell of a grid of the program at its centre, scrolled into view by touch first.
    static void tocarCelda(FlexGrid* rejilla, int fila, int columna)
    {
        traerCelda(rejilla, fila, columna);
        tocarEn(rejilla, rejilla->rectCelda(fila, columna).center());
        QTest::qWait(20);
    }
    // Fills the cell of a grid of the program whose touch opens a keypad or the keyboard.
    void llenarCelda(FlexGrid* rejilla, int fila, int columna, const QString& valor)
    {
        traerCelda(rejilla, fila, columna);
        QWidget* puerto = rejilla->vista()->viewport();
        QString falta;
        const bool lleno = DedoTactil::llenarEn(
            puerto, puerto->mapFrom(rejilla, rejilla->rectCelda(fila, columna).center()), valor, &falta);
        EXPECT_TRUE(lleno) << "pantalla «" << pantallaDe(rejilla).toStdString() << "», celda «"
                           << rejilla->TextMatrix(0, columna).toStdString() << "» de "
                           << rejilla->objectName().toStdString() << ": ningún toque abre su teclado";
        EXPECT_TRUE(falta.isEmpty()) << falta.toStdString();
    }

    // The card payment the owner takes from now on, named on a free slot of the payment methods, tips
    // of 10 % turned on and the delivery charge: all on the configuration panel, applied.
    static constexpr const char* kTarjeta = "Datáfono";
    static constexpr int kDomicilio = 3000;
    void abrirTarjetaYPropina()
    {
        QWidget* panel = abrir({"Configuracion", "Configuracion General"}, "DialogConfiguracion");
        ASSERT_NE(panel, nullptr);
        auto* pestanas = panel->findChild<QTabWidget*>("SSTab1");
        ASSERT_TRUE(DedoTactil::pestana(pestanas, "Medios de Pago Facturacion"));
        auto* medios = panel->findChild<FlexGrid*>("FlexMediosDP");
        int libre = -1;
        for (int f = 1; f < medios->Rows() && libre < 0; ++f)
            if (medios->TextMatrix(f, 1) == "Ninguno")
                libre = f;
        ASSERT_GT(libre, 0) << "un negocio nuevo no tiene medio de pago libre";
        llenarCelda(medios, libre, 1, QString::fromUtf8(kTarjeta));
        EXPECT_EQ(medios->TextMatrix(libre, 1), QString::fromUtf8(kTarjeta));
        tocarCelda(medios, libre, 6);
        EXPECT_EQ(medios->TextMatrix(libre, 6), "Activo");
        ASSERT_TRUE(DedoTactil::pestana(pestanas, "Facturacion"));
        auto* propina = panel->findChild<QAbstractButton*>("chkPropina");
        ASSERT_NE(propina, nullptr);
        DedoTactil::tocar(propina);
        EXPECT_TRUE(propina->isChecked());
        llenar(panel, "TxtServicio", QStringLiteral("10"));
        EXPECT_EQ(pestanas->tabText(pestanas->currentIndex()), "Facturacion");
        ASSERT_TRUE(DedoTactil::pestana(pestanas, "Domicilios"));
        llenar(panel, "TextDomicilio", QString::number(kDomicilio));
        pulsar(panel, "ButtonAplicar");
        EXPECT_EQ(inicio->pantallaAbierta("DialogConfiguracion"), nullptr) << contestador.dichos.join('|').toStdString();
    }

    // The set-up the day's sales stand on: the ingredient, the dish and the drink, a row of four
    // tables, the card, tips and the delivery charge; the program started again on the owner's key
    // reads them all. The order screen is left open.
    FrmPedido* abrirVentas()
    {
        [this] { ASSERT_NO_FATAL_FAILURE(duenoEntra()); }();
        [this] { ASSERT_NO_FATAL_FAILURE(registrarInsumo()); }();
        for (const Producto& p : carta())
            [&] { ASSERT_NO_FATAL_FAILURE(crearProducto(p)) << p.nombre; }();
        if (QWidget* mapa = abrir({"Configuracion", "Mapa de Mesas"}, "DialogConfigMesas")) {
            llenar(mapa, "TextFilas", QStringLiteral("1"));
            llenar(mapa, "TextColumnas", QStringLiteral("4"));
            llenar(mapa, "TextMesaInicial", QStringLiteral("1"));
            pulsar(mapa, "BtnCuadricula");
            pulsar(mapa, "CommandGrabar");
        }
        [this] { ASSERT_NO_FATAL_FAILURE(abrirTarjetaYPropina()); }();
        if (HasFatalFailure())
            return nullptr;
        arrancar();
        entrar(kClaveDueno);
        return qobject_cast<FrmPedido*>(abrir({"Vender"}, "FrmPedido"));
    }
    static QList<Producto> carta()
    {
        return {{"Arepa de Trigo", {"PREPARACIONES", "PLATOS", "PLATOS FUERTES"}, "18000", "Platos", "Cocina", true, false},
                {"Limonada", {"BEBIDAS", "BEBIDAS SIN ALCOHOL", "JUGOS"}, "6500", "Bebidas", "Bar", false, false}};
    }

    // Touches a product of the order screen by its category's button and its own.
    void tomar(FrmPedido* pedido, const QString& categoria, const QString& producto)
    {
        tocarBoton(pedido->findChild<QWidget*>("mzCategorias"), categoria);
        tocarBoton(pedido->findChild<QWidget*>("mzProductos"), producto);
    }
    // A table opened by touch, a dish and a drink taken and sent for two guests (the keypad).
    void pedirEnMesa(FrmPedido* pedido, int mesa, bool conPlato = true)
    {
        QAbstractButton* boton = pedido->mapa()->controles().mesas.value(mesa - 1);
        ASSERT_NE(boton, nullptr) << "mesa " << mesa;
        DedoTactil::tocar(boton);
        QTest::qWait(20);
        if (conPlato)
            tomar(pedido, "Platos", "AREPA DE TRIGO");
        tomar(pedido, "Bebidas", "LIMONADA");
        DedoTactil::AlAbrirse<dglNumberBox> personas([](dglNumberBox* d) { DedoTactil::marcarEnTeclado(d, "2"); });
        tocarBoton(pedido->OptionMenuSuperior(), "Grabar");
    }
    // On the payment panel: each payment's method touched and its amount tapped on the panel's keypad.
    struct Pago {
        const char* medio;
        const char* monto;
    };
    void pagarCon(FrmPedido* pedido, std::initializer_list<Pago> pagos)
    {
        ASSERT_EQ(pedido->vistaActual(), pedido->pago());
        auto* teclado = pedido->pago()->findChild<xcKeypad*>("xcKeypadPago");
        for (const Pago& p : pagos) {
            pulsarEnMatriz(pedido->pago()->findChild<MatrizBotones*>("mzMediosPago"), {QString::fromUtf8(p.medio)});
            DedoTactil::marcarEnPanel(teclado, QString::fromLatin1(p.monto), true);
            QTest::qWait(20);
        }
    }
    // What an invoice of a table took, by the receipt's name and the method: "Valor recibido
    // ventas Efectivo 6950".
    QStringList recibido(const QString& mesa)
    {
        QStringList r;
        for (Recordset c = conn().Query("SELECT NombreProducto, Detalle, SUM(Valor) AS v FROM Comandas WHERE "
                                        "idMesa = ? AND Concepto = 'Caja Recibido' GROUP BY NombreProducto, "
                                        "Detalle ORDER BY NombreProducto, Detalle",
                                        {mesa});
             !c.Eof(); c.MoveNext())
            r << QStringLiteral("%1 %2 %3").arg(c.texto("NombreProducto"), c.texto("Detalle")).arg(-c.Fields("v").toDouble());
        return r;
    }

    // Touches the scroll bar's arrow until `caja` shows whole in the area's window.
    static void alaVista(QScrollArea* area, QWidget* caja)
    {
        QWidget* w = DedoTactil::blancoDe(caja); // a search box is as tall as its list: its line counts
        QScrollBar* barra = area->verticalScrollBar();
        for (int i = 0; i < 40; ++i) {
            const QRect visto(w->mapTo(area->viewport(), QPoint(0, 0)), w->size());
            if (area->viewport()->rect().contains(visto) || !barra->isVisible())
                return;
            if (!DedoTactil::tocarFlecha(barra, visto.bottom() > area->viewport()->height()))
                break;
        }
        const QRect visto(w->mapTo(area->viewport(), QPoint(0, 0)), w->size());
        ADD_FAILURE() << "ningún toque de la barra muestra " << caja->objectName().toStdString() << " en "
                      << visto.y() << "+" << visto.height() << " de " << area->viewport()->height() << " (barra "
                      << barra->value() << "/" << barra->maximum() << ")";
    }

    // Writes `texto` in a search box on the keyboard, touches its magnifier and then the result row
    // holding `fila`.
    void buscarYElegir(QWidget* dentro, const char* nombre, const QString& texto, const QString& fila)
    {
        auto* busqueda = dentro->findChild<TextSearch*>(QString::fromLatin1(nombre));
        ASSERT_NE(busqueda, nullptr) << nombre;
        llenar(busqueda, texto);
        DedoTactil::tocar(busqueda->findChild<QLabel*>(QStringLiteral("Imagen")));
        auto* resultados = busqueda->findChild<FlexGrid*>(QStringLiteral("Tabla1"));
        ASSERT_TRUE(QTest::qWaitFor([&] { return resultados->isVisible() && resultados->Rows() > 0; }, DedoTactil::kEsperaMs))
            << "«" << nombre << "» no encuentra «" << texto.toStdString() << "»";
        for (int f = 0; f < resultados->Rows(); ++f)
            for (int c = 0; c < resultados->Cols(); ++c)
                if (resultados->TextMatrix(f, c).contains(fila, Qt::CaseInsensitive)) {
                    tocarEn(resultados, resultados->rectCelda(f, c).center());
                    QTest::qWait(20);
                    return;
                }
        ADD_FAILURE() << "«" << nombre << "» no muestra «" << fila.toStdString() << "»";
    }

    // A new product of the catalogue, made on the product form by touch.
    void crearProducto(const Producto& p)
    {
        QWidget* catalogo = abrir({"Productos", "Crear, Modificar o Eliminar un Producto"}, "dlgProductos");
        ASSERT_NE(catalogo, nullptr);
        DedoTactil::AlAbrirse<dlgProducto> forma([&](dlgProducto* d) { llenarProducto(d, p); });
        pulsar(catalogo, "cmdNuevoProducto");
        EXPECT_TRUE(forma.hecho()) << p.nombre;
        pulsar(catalogo, "cmdCerrar");
    }
    void llenarProducto(dlgProducto* d, const Producto& p)
    {
        QTest::qWait(50); // the form fills itself once shown
        {
            DedoTactil::AlAbrirse<QDialog> picker([&](QDialog* c) {
                auto* matriz = c->findChild<MatrizBotones*>("MatrizBotones1");
                ASSERT_NE(matriz, nullptr) << c->objectName().toStdString();
                pulsarEnMatriz(matriz, p.clasificacion);
            });
            pulsar(d, "cmdClasificacion");
            ASSERT_TRUE(picker.hecho());
        }
        llenar(d, "txtNombre", QString::fromUtf8(p.nombre));
        DedoTactil::tocar(DedoTactil::boton(d, "Lo vendo"));
        if (p.preparo)
            DedoTactil::tocar(DedoTactil::boton(d, "Lo preparo"));
        auto* area = d->findChild<QScrollArea*>("frmContenedor");
        for (const char* caja : {"txtPrecio", "cboCategoria", "cboArea"}) {
            alaVista(area, d->findChild<QWidget*>(caja));
            const QString valor = QString::fromUtf8(caja == std::string("txtPrecio") ? p.precio
                                                   : caja == std::string("cboCategoria") ? p.categoria : p.area);
            llenar(d, caja, valor);
        }
        if (p.combo) {
            QAbstractButton* combo = DedoTactil::boton(d, "Combo");
            alaVista(area, combo);
            DedoTactil::tocar(combo);
            alaVista(area, d->findChild<QWidget*>("cmdAddAdicional"));
            pulsar(d, "cmdAddAdicional");
            alaVista(area, d->findChild<QWidget*>("txtAdicional"));
            buscarYElegir(d, "txtAdicional", "Harina", "HARINA DE TRIGO");
            llenar(d, "cmbGrupo", QStringLiteral("Extras"));
            llenar(d, "txtCantidadAdicional", QStringLiteral("50"));
            pulsar(d, "cmdGuardarAdicional");
        }
        if (p.preparo) {
            alaVista(area, d->findChild<QWidget*>("txtInusmoRz"));
            buscarYElegir(d, "txtInusmoRz", "Harina", "HARINA DE TRIGO");
            llenar(d, "txtCantidadRz", QStringLiteral("200"));
            pulsar(d, "cmdAceptarRz");
        }
        pulsar(d, "cmdGrabar");
    }

    // The button of `dentro` captioned `caption` (shown), touched; a missing one fails the stage.
    void tocarBoton(QWidget* dentro, const QString& caption)
    {
        QAbstractButton* b = DedoTactil::boton(dentro, caption);
        QStringList vistos;
        for (QAbstractButton* o : dentro->findChildren<QAbstractButton*>())
            if (o->isVisible())
                vistos << o->text();
        ASSERT_NE(b, nullptr) << "no hay «" << caption.toStdString() << "» en " << dentro->objectName().toStdString()
                              << ": " << vistos.join(" | ").toStdString();
        DedoTactil::tocar(b);
        QTest::qWait(20);
    }

    // Fills the box named `nombre` of `dentro` by touch; a box no finger can fill fails the stage.
    void llenar(QWidget* dentro, const char* nombre, const QString& valor)
    {
        auto* caja = dentro->findChild<QWidget*>(QString::fromLatin1(nombre));
        ASSERT_NE(caja, nullptr) << nombre;
        llenar(caja, valor);
    }
    void llenar(QWidget* caja, const QString& valor)
    {
        QString falta;
        const bool lleno = DedoTactil::llenar(caja, valor, &falta);
        EXPECT_TRUE(lleno) << "pantalla «" << pantallaDe(caja).toStdString() << "», caja «"
                           << rotuloDe(caja).toStdString() << "»: ningún toque abre su teclado";
        EXPECT_TRUE(falta.isEmpty()) << "pantalla «" << pantallaDe(caja).toStdString() << "», caja «"
                                     << rotuloDe(caja).toStdString() << "»: sin tecla para «"
                                     << falta.toStdString() << "»";
    }
    // Fills the box named `nombre` of `dentro` with a number: its touch must open the keypad, which
    // `mirar` sees before the number is marked on it.
    void marcar(QWidget* dentro, const char* nombre, const QString& numero, const std::function<void(dglNumberBox*)>& mirar = {})
    {
        auto* caja = dentro->findChild<QWidget*>(QString::fromLatin1(nombre));
        ASSERT_NE(caja, nullptr) << nombre;
        DedoTactil::AlAbrirse<dglNumberBox> teclado(
            [&](dglNumberBox* d) {
                if (mirar)
                    mirar(d);
                DedoTactil::marcarEnTeclado(d, numero);
            });
        DedoTactil::tocar(DedoTactil::blancoDe(caja));
        QTest::qWaitFor([&teclado] { return teclado.hecho(); }, DedoTactil::kEsperaMs);
        EXPECT_TRUE(teclado.hecho()) << "pantalla «" << pantallaDe(caja).toStdString() << "», caja «"
                                     << rotuloDe(caja).toStdString() << "»: su toque no abre el teclado numérico";
    }
    // Touches a cell of a grid and fills it as its box opens.
    void llenarCelda(QTableView* rejilla, int fila, int columna, const QString& valor)
    {
        const QModelIndex i = rejilla->model()->index(fila, columna);
        ASSERT_TRUE(i.isValid()) << rejilla->objectName().toStdString() << " sin fila " << fila;
        ASSERT_TRUE(DedoTactil::alaVista(rejilla, i))
            << "pantalla «" << pantallaDe(rejilla).toStdString() << "»: ningún toque trae la fila " << fila
            << " de " << rejilla->objectName().toStdString() << " a la vista";
        QString falta;
        const bool lleno = DedoTactil::llenarEn(rejilla->viewport(), rejilla->visualRect(i).center(), valor, &falta);
        EXPECT_TRUE(lleno) << "pantalla «" << pantallaDe(rejilla).toStdString() << "», celda «"
                           << rejilla->model()->headerData(columna, Qt::Horizontal).toString().toStdString()
                           << "» de " << rejilla->objectName().toStdString() << ": ningún toque abre su teclado";
        EXPECT_TRUE(falta.isEmpty()) << falta.toStdString();
    }
    void elegir(QWidget* dentro, const char* nombre, const QString& fila)
    {
        auto* lista = dentro->findChild<QComboBox*>(QString::fromLatin1(nombre));
        ASSERT_NE(lista, nullptr) << nombre;
        EXPECT_TRUE(DedoTactil::elegir(lista, fila))
            << "pantalla «" << pantallaDe(lista).toStdString() << "», lista «" << rotuloDe(lista).toStdString()
            << "»: no se elige «" << fila.toStdString() << "»";
    }
    // Touches the command button of `dentro` with that name (a program button holds its touch target).
    static void pulsar(QWidget* dentro, const char* nombre)
    {
        auto* w = dentro->findChild<QWidget*>(QString::fromLatin1(nombre));
        ASSERT_NE(w, nullptr) << nombre;
        if (auto* interno = w->findChild<BotonTactil*>())
            w = interno;
        DedoTactil::tocar(w);
        QTest::qWait(20);
    }
    QString variable(const QString& nombre) { return DAO_XX0100().getVariable(nombre); }

    // The owner's own key, chosen at the first login with the seeded one.
    static constexpr const char* kClaveDueno = "0012468";

    DialogosTactiles dialogos;
    GuardaTrasEleccion guarda; // as the program's start installs it
    SinProgramas programas;
    Contestador contestador;
    QStringList montoOculto; // each step after which the amount to pay was not seen whole
    int finPrograma = 0;
    MDIForm1* ventana = nullptr;
    Frmmesero* inicio = nullptr;
};

// The first login with the seeded key asks for a password of one's own, on the password panel's
// keypad; the program then ends and the owner comes back with the new key, names the business on
// the configuration panel and registers a waiter and a cashier.
TEST_P(PrimerDiaTactil, TheOwnerChoosesAPasswordNamesTheBusinessAndRegistersTheStaff)
{
    ASSERT_NO_FATAL_FAILURE(duenoEntra());
    EXPECT_EQ(finPrograma, 1);

    // The business, on the configuration panel's first tab.
    QWidget* panel = abrir({"Configuracion", "Configuracion General"}, "DialogConfiguracion");
    ASSERT_NE(panel, nullptr);
    const struct {
        const char* caja;
        const char* variable;
        const char* valor;
    } negocio[] = {{"TextNombreEstablecimiento", "Nombre Establecimiento", "Asadero Doña Pía"},
                   {"TextNumeroIdentificacion", "Numero Identificacion", "900123456"},
                   {"TextDireccion", "Direccion", "Calle 5 # 3-20"},
                   {"TextTelefono1", "Telefono 1", "3001234567"},
                   {"TextNombreRepresentanteLegal", "Nombre Representante Legal", "Begoña"},
                   {"TextApellido1", "Apellido 1 Representante Legal", "Gómez"}};
    for (const auto& c : negocio)
        llenar(panel, c.caja, QString::fromUtf8(c.valor));
    pulsar(panel, "ButtonAplicar");
    for (const auto& c : negocio)
        EXPECT_EQ(variable(QString::fromLatin1(c.variable)), QString::fromUtf8(c.valor))
            << c.variable << ": " << contestador.dichos.join('|').toStdString();

    // A waiter and a cashier, each a new record of "Usuarios": the first written on the form it
    // opens with and added by "Agregar nuevo", the second saved by "Grabar" on the form left empty.
    const auto administrador = [this] {
        Recordset r = conn().Query("SELECT nombre, nick, Documento, acceso FROM PW WHERE IdEmpleado = 1");
        return QStringList{r.texto("nombre"), r.texto("nick"), r.texto("Documento"), r.texto("acceso")};
    };
    const QStringList antes = administrador();
    QWidget* usuarios = abrir({"Configuracion", "Usuarios"}, "FrmAcceso");
    ASSERT_NE(usuarios, nullptr);
    const struct {
        const char* cedula;
        const char* nombre;
        const char* telefono;
        const char* perfil;
        const char* nick;
        const char* codigo;
    } personal[] = {{"1020304050", "Iñaki Peña", "3105550101", "MESERO", "Iñaki", "201"},
                    {"52987654", "Lucía Ñúñez", "3115550202", "CAJERO", "Lucía", "202"}};
    for (const auto& p : personal) {
        SCOPED_TRACE(p.nombre);
        llenar(usuarios, "TextCedula", p.cedula);
        llenar(usuarios, "TextNombre", QString::fromUtf8(p.nombre));
        llenar(usuarios, "TextTelefono", p.telefono);
        elegir(usuarios, "cmbAcceso", p.perfil);
        llenar(usuarios, "TextNick", QString::fromUtf8(p.nick));
        // The labour list offers the labours already stored (the owner's alone): a new one is written.
        llenar(usuarios, "ComboLabor", p.perfil);
        // The code the start screen's keypad types, on a keypad here too.
        marcar(usuarios, "TextCodigo", p.codigo);
        pulsar(usuarios, &p == personal ? "btnAdicionar" : "btnModificar");
    }
    pulsar(usuarios, "ButtonCerrar");
    EXPECT_TRUE(contestador.dichos.contains(QStringLiteral("¿Desea grabar los cambios del nuevo usuario IÑAKI PEÑA?")))
        << contestador.dichos.join('|').toStdString();
    EXPECT_EQ(administrador(), antes);
    for (const auto& p : personal) {
        Recordset r = conn().Query("SELECT nombre, nick, Documento, acceso, labor, Telefono FROM PW WHERE IdEmpleado = ?",
                                   {QString::fromLatin1(p.codigo).toInt()});
        ASSERT_FALSE(r.Eof()) << p.nombre << ": " << contestador.dichos.join('|').toStdString();
        EXPECT_EQ(r.texto("nombre"), QString::fromUtf8(p.nombre).toUpper());
        EXPECT_EQ(r.texto("Documento"), QString::fromLatin1(p.cedula));
        EXPECT_EQ(r.texto("acceso"), QString::fromLatin1(p.perfil));
        EXPECT_EQ(r.texto("labor"), QString::fromLatin1(p.perfil));
        EXPECT_EQ(r.texto("Telefono").trimmed(), QString::fromLatin1(p.telefono));
        EXPECT_EQ(r.texto("nick"), QString::fromUtf8(p.nick));
    }
}

// An ingredient bought in packages: named, given its category, unit, type, stock levels and cost,
// and two packages written in the packages grid's cells.
TEST_P(PrimerDiaTactil, TheOwnerRegistersAnIngredientWithItsPackages)
{
    ASSERT_NO_FATAL_FAILURE(duenoEntra());
    ASSERT_NO_FATAL_FAILURE(registrarInsumo());

    // Read back as the ingredient editor loads it.
    Recordset r = conn().Query("SELECT codigo FROM INSUMOS WHERE UPPER(nombre) = 'HARINA DE TRIGO' AND codigo = Padre");
    ASSERT_FALSE(r.Eof()) << contestador.dichos.join('|').toStdString();
    EditorInsumo editor;
    const EditorInsumo::Carga c = editor.cargar(r.texto("codigo"));
    ASSERT_TRUE(c.existe);
    EXPECT_EQ(c.unidad, "Gramos");
    EXPECT_EQ(c.tipo, "Materia Prima");
    EXPECT_EQ(c.lista, 1);
    EXPECT_TRUE(c.categoria.contains("GRANOS Y CEREALES")) << c.categoria.toStdString();
    EXPECT_DOUBLE_EQ(c.registro.Stock, 5000);
    EXPECT_DOUBLE_EQ(c.registro.StockMx, 50000);
    EXPECT_DOUBLE_EQ(c.registro.CostoEstimado, 3.5);
    ASSERT_EQ(c.presentaciones.size(), 2);
    for (int f = 0; f < 2; ++f) {
        EXPECT_EQ(c.presentaciones[f].empaque.toUpper(), QString::fromLatin1(presentaciones[f].empaque).toUpper());
        EXPECT_EQ(c.presentaciones[f].cantidad, QString::fromLatin1(presentaciones[f].cantidad));
    }

    // Loaded again on the editor by its search: its packages listed, a touch on a package's code or
    // unit opens no box (the program keeps them).
    QWidget* insumos = abrir({"Productos", "Crear, Modificar o Eliminar un Insumo"}, "DialogAdInvt");
    ASSERT_NE(insumos, nullptr);
    buscarYElegir(insumos, "txtNombreProducto", "Harina", "HARINA DE TRIGO");
    ASSERT_TRUE(DedoTactil::pestana(insumos->findChild<QTabWidget*>("sstSeleccion"), "Presentacion"));
    auto* empaques = insumos->findChild<QTableWidget*>("msghTablaPresentacion");
    ASSERT_GE(empaques->rowCount(), 2);
    for (int f = 0; f < 2; ++f) {
        SCOPED_TRACE(presentaciones[f].empaque);
        EXPECT_EQ(empaques->item(f, 1)->text().toUpper(), QString::fromLatin1(presentaciones[f].empaque).toUpper());
        for (const int fija : {0, 3}) {
            const QString antes = empaques->item(f, fija)->text();
            EXPECT_FALSE(DedoTactil::llenarEn(empaques->viewport(), empaques->visualItemRect(empaques->item(f, fija)).center(),
                                              QStringLiteral("9"), nullptr, 400))
                << "la celda «" << empaques->horizontalHeaderItem(fija)->text().toStdString() << "» abre una caja";
            EXPECT_EQ(empaques->item(f, fija)->text(), antes);
        }
    }
    // A package's quantity is changed on its keypad and saved, as a new one is written.
    llenarCelda(empaques, 0, 2, QStringLiteral("25000"));
    EXPECT_EQ(empaques->item(0, 2)->text(), "25000");
    pulsar(insumos, "btnGrabar");
    pulsar(insumos, "btnSalir");
    const EditorInsumo::Carga cambiada = EditorInsumo().cargar(r.texto("codigo"));
    ASSERT_EQ(cambiada.presentaciones.size(), 2) << contestador.dichos.join('|').toStdString();
    EXPECT_EQ(cambiada.presentaciones[0].cantidad, "25000") << contestador.dichos.join('|').toStdString();
    EXPECT_EQ(cambiada.presentaciones[1].cantidad, QString::fromLatin1(presentaciones[1].cantidad));
}

// Two products for sale, each in its classification and in a category and a preparation area the
// owner writes (the lists are empty on a new database): a dish prepared from the ingredient, with a
// recipe and the ingredient as a side dish, and a drink.
TEST_P(PrimerDiaTactil, TheOwnerMakesTwoProductsWithARecipeAndASideDish)
{
    ASSERT_NO_FATAL_FAILURE(duenoEntra());
    ASSERT_NO_FATAL_FAILURE(registrarInsumo());
    const Producto productos[] = {
        {"Arepa de Trigo", {"PREPARACIONES", "PLATOS", "PLATOS FUERTES"}, "18000", "Platos", "Cocina", true, true},
        {"Limonada", {"BEBIDAS", "BEBIDAS SIN ALCOHOL", "JUGOS"}, "6500", "Bebidas", "Bar", false, false}};
    for (const Producto& p : productos)
        ASSERT_NO_FATAL_FAILURE(crearProducto(p)) << p.nombre;

    // Read back as the product form loads them.
    for (const Producto& p : productos) {
        SCOPED_TRACE(p.nombre);
        Recordset r = conn().Query("SELECT codigo FROM INSUMOS WHERE UPPER(nombre) = ?",
                                   {QString::fromUtf8(p.nombre).toUpper()});
        ASSERT_FALSE(r.Eof()) << contestador.dichos.join('|').toStdString();
        EditorProducto e;
        e.codigo = r.texto("codigo");
        const EditorProducto::Campos c = e.cargar();
        EXPECT_TRUE(e.marcas().vendo);
        EXPECT_EQ(e.marcas().preparo, p.preparo);
        EXPECT_EQ(e.marcas().combo, p.combo);
        EXPECT_EQ(NumeroTexto::leer(c.precio), QString::fromLatin1(p.precio).toDouble()) << c.precio.toStdString();
        EXPECT_EQ(c.categoria.toUpper(), QString::fromLatin1(p.categoria).toUpper());
        EXPECT_EQ(c.area.toUpper(), QString::fromLatin1(p.area).toUpper());
        if (p.preparo) {
            ASSERT_EQ(e.receta.filas().size(), 1);
            EXPECT_EQ(e.receta.filas()[0].nombre.toUpper(), "HARINA DE TRIGO");
            EXPECT_DOUBLE_EQ(e.receta.filas()[0].cantidad, 200);
        }
        if (p.combo) {
            QStringList lados;
            for (const PanelAcompanamientos::Fila& f : e.acompanamientos.filas())
                if (!f.nombre.isEmpty())
                    lados << QStringLiteral("%1 %2 %3").arg(f.nombre.toUpper(), f.grupo.toUpper()).arg(f.cantidad);
            EXPECT_EQ(lados, QStringList{"HARINA DE TRIGO EXTRAS 50"});
        }
    }
}

// The dining room's map: the floor named on the keyboard, a grid of two rows of three tables from
// table 1 laid on the keypad, and saved.
TEST_P(PrimerDiaTactil, TheOwnerDrawsTheTableMap)
{
    ASSERT_NO_FATAL_FAILURE(duenoEntra());
    QWidget* mapa = abrir({"Configuracion", "Mapa de Mesas"}, "DialogConfigMesas");
    ASSERT_NE(mapa, nullptr);
    llenar(mapa, "TextNombrePiso", QStringLiteral("Salón Principal"));
    llenar(mapa, "TextFilas", QStringLiteral("2"));
    llenar(mapa, "TextColumnas", QStringLiteral("3"));
    llenar(mapa, "TextMesaInicial", QStringLiteral("1"));
    pulsar(mapa, "BtnCuadricula");
    pulsar(mapa, "CommandGrabar");
    EXPECT_TRUE(contestador.dichos.contains("El mapa se ha guardado correctamente"))
        << contestador.dichos.join('|').toStdString();

    Recordset zonas = conn().Query("SELECT id, nombre FROM ZONAS");
    ASSERT_FALSE(zonas.Eof());
    EXPECT_EQ(zonas.texto("nombre"), QStringLiteral("Salón Principal"));
    QStringList mesas;
    for (Recordset r = conn().Query("SELECT idmesa, Zona FROM MESAS ORDER BY Orden"); !r.Eof(); r.MoveNext()) {
        mesas << r.texto("idmesa");
        EXPECT_EQ(r.texto("Zona"), zonas.texto("id"));
    }
    EXPECT_EQ(mesas, QStringList({"1", "2", "3", "4", "5", "6"}));
}

// The first table's bill: a dish and a drink taken at table 1 and sent, the number of guests on the
// keypad, then paid with a note of 50.000 touched on the payment panel (the only method a new
// database has is cash), the change confirmed.
TEST_P(PrimerDiaTactil, TheFirstTableIsSentAndPaidWithANote)
{
    ASSERT_NO_FATAL_FAILURE(duenoEntra());
    ASSERT_NO_FATAL_FAILURE(registrarInsumo());
    const Producto productos[] = {
        {"Arepa de Trigo", {"PREPARACIONES", "PLATOS", "PLATOS FUERTES"}, "18000", "Platos", "Cocina", true, false},
        {"Limonada", {"BEBIDAS", "BEBIDAS SIN ALCOHOL", "JUGOS"}, "6500", "Bebidas", "Bar", false, false}};
    for (const Producto& p : productos)
        ASSERT_NO_FATAL_FAILURE(crearProducto(p)) << p.nombre;
    {
        QWidget* mapa = abrir({"Configuracion", "Mapa de Mesas"}, "DialogConfigMesas");
        ASSERT_NE(mapa, nullptr);
        llenar(mapa, "TextFilas", QStringLiteral("1"));
        llenar(mapa, "TextColumnas", QStringLiteral("3"));
        llenar(mapa, "TextMesaInicial", QStringLiteral("1"));
        pulsar(mapa, "BtnCuadricula");
        pulsar(mapa, "CommandGrabar");
    }

    auto* pedido = qobject_cast<FrmPedido*>(abrir({"Vender"}, "FrmPedido"));
    ASSERT_NE(pedido, nullptr);
    const auto& mesas = pedido->mapa()->controles().mesas;
    ASSERT_FALSE(mesas.isEmpty());
    const Capturas capturas{GetParam() == "sqlite"};
    DedoTactil::tocar(mesas[0]);
    QTest::qWait(20);
    capturas.guardar(ventana, QStringLiteral("mesa_libre_tras_un_toque"));
    tocarBoton(pedido->findChild<QWidget*>("mzCategorias"), "Platos");
    tocarBoton(pedido->findChild<QWidget*>("mzProductos"), "AREPA DE TRIGO");
    tocarBoton(pedido->findChild<QWidget*>("mzCategorias"), "Bebidas");
    tocarBoton(pedido->findChild<QWidget*>("mzProductos"), "LIMONADA");
    ASSERT_EQ(pedido->pedido().cantidadLineas(), 2);
    {
        DedoTactil::AlAbrirse<dglNumberBox> personas([](dglNumberBox* d) { DedoTactil::marcarEnTeclado(d, "2"); });
        tocarBoton(pedido->OptionMenuSuperior(), "Grabar");
    }
    DedoTactil::tocar(mesas[0]);
    QTest::qWait(20);
    tocarBoton(pedido->OptionMenuSuperior(), "Pagar");
    ASSERT_EQ(pedido->vistaActual(), pedido->pago());
    pulsarEnMatriz(pedido->pago()->findChild<MatrizBotones*>("mzMediosPago"), {"Efectivo"});
    auto* cincuentaMil = pedido->pago()->findChild<QWidget*>(
        QStringLiteral("Image1_%1").arg(ctlPosPago::valoresBilletes().indexOf(50000)));
    ASSERT_NE(cincuentaMil, nullptr);
    DedoTactil::tocar(cincuentaMil);
    QTest::qWait(50);
    EXPECT_TRUE(contestador.dichos.join('|').contains("Y debe dar un Cambio de $ 25.500"))
        << contestador.dichos.join('|').toStdString();

    Recordset f = conn().Query("SELECT COUNT(DISTINCT idFactura) AS n, SUM(Valor) AS total FROM Comandas "
                               "WHERE idMesa = '1' AND Concepto = 'Ventas' AND Estado = 'Cancelado' AND idFactura > 0");
    EXPECT_EQ(f.Fields("n").toInt(), 1) << contestador.dichos.join('|').toStdString();
    EXPECT_DOUBLE_EQ(f.Fields("total").toDouble(), 24500);
    QStringList medios;
    for (Recordset r = conn().Query("SELECT Detalle, SUM(Valor) AS v FROM Comandas WHERE idMesa = '1' AND "
                                    "Concepto = 'Caja Recibido' GROUP BY Detalle ORDER BY Detalle");
         !r.Eof(); r.MoveNext())
        medios << QStringLiteral("%1 %2").arg(r.texto("Detalle")).arg(-r.Fields("v").toDouble()); // money in is negative
    EXPECT_EQ(medios, QStringList({"Efectivo 24500"}));
}

// The configuration panel's stage: a card payment named on a free slot of the payment methods and
// made active, tips of 10 % turned on and the delivery charge set; the next start offers the card on
// the payment panel and charges tips.
TEST_P(PrimerDiaTactil, TheOwnerAddsACardPaymentAndTurnsOnTips)
{
    ASSERT_NO_FATAL_FAILURE(duenoEntra());
    ASSERT_NO_FATAL_FAILURE(abrirTarjetaYPropina());

    EXPECT_EQ(variable("Propina"), "Aplica");
    EXPECT_EQ(variable("Servicio").toDouble(), 10);
    EXPECT_EQ(variable("Valor Domicilio").toDouble(), kDomicilio);
    QStringList activos;
    for (const MedioPago& m : DAO_XX0100().getMediosPago(true))
        activos << m.Descripcion;
    EXPECT_TRUE(activos.contains(QString::fromUtf8(kTarjeta))) << activos.join('|').toStdString();
    arrancar();
    entrar(kClaveDueno);
    EXPECT_TRUE(Propina);
    QStringList ofrecidos;
    for (const MedioPago& m : MediosPago)
        ofrecidos << m.Descripcion;
    EXPECT_EQ(ofrecidos, activos);
}

// Four bills of the day, each by touch: a table paid part by card and part in cash with its 10 %
// tip; a table given a 10 % discount; a delivery for a new customer, charged its delivery fee; a
// counter sale paid with a note.
TEST_P(PrimerDiaTactil, FourBillsSplitDiscountDeliveryAndCounter)
{
    FrmPedido* pedido = abrirVentas();
    ASSERT_NE(pedido, nullptr);

    // Table 2: 24.500 and its tip of 2.450; 20.000 by card, the rest in cash.
    ASSERT_NO_FATAL_FAILURE(pedirEnMesa(pedido, 2));
    DedoTactil::tocar(pedido->mapa()->controles().mesas[1]);
    QTest::qWait(20);
    tocarBoton(pedido->OptionMenuSuperior(), "Pagar");
    ASSERT_NO_FATAL_FAILURE(pagarCon(pedido, {{kTarjeta, "20000"}, {"Efectivo", "6950"}}));
    // The tip is taken from the cash first; the card pays sales alone.
    EXPECT_EQ(recibido("2"), QStringList({"Valor recibido propinas Efectivo 2450",
                                          QStringLiteral("Valor recibido ventas %1 20000").arg(QString::fromUtf8(kTarjeta)),
                                          "Valor recibido ventas Efectivo 4500"}))
        << contestador.dichos.join('|').toStdString();

    // Table 3: a drink of 6.500, 10 % off on the discount window; its tip, 10 % of the 5.850 left,
    // goes down to the 50 pesos under it. The window closes on the percentage; the finger, going on
    // right after to where its "Aceptar" was, touches what lies there now and changes nothing.
    ASSERT_NO_FATAL_FAILURE(pedirEnMesa(pedido, 3, false));
    DedoTactil::tocar(pedido->mapa()->controles().mesas[2]);
    QTest::qWait(20);
    QPoint aceptar;
    {
        DedoTactil::AlAbrirse<QDialog> descuento([&](QDialog* d) {
            QWidget* boton = d->findChild<QWidget*>("BtnGeneral1");
            ASSERT_NE(boton, nullptr);
            aceptar = boton->mapToGlobal(boton->rect().center());
            pulsarEnMatriz(d->findChild<MatrizBotones*>(), {"10%"});
        });
        tocarBoton(pedido->OptionMenuSuperior(), "Descuento");
        ASSERT_TRUE(descuento.hecho());
    }
    {
        const auto cuenta = [&] {
            QStringList lineas{pedido->MesaActual(), QString::number(pedido->ModoPedido())};
            for (const LineaPedido& l : pedido->pedido().lineas())
                lineas << QStringLiteral("%1 x%2").arg(l.nombre).arg(l.cantidad);
            return lineas;
        };
        const auto guardadas = [this] {
            return conn().Query("SELECT COUNT(*) FROM Comandas WHERE Concepto = 'Ventas'").Fields(0).toInt();
        };
        const QStringList antes = cuenta();
        const int filas = guardadas();
        QWidget* debajo = ventana->childAt(ventana->mapFromGlobal(aceptar));
        ASSERT_TRUE(qobject_cast<QAbstractButton*>(debajo))
            << "bajo el «Aceptar» del descuento no queda un botón: " << (debajo ? DedoTactil::nombreDe(debajo).toStdString() : "nada");
        // Right after the percentage, sooner than a person's moment between touches.
        QTest::mouseClick(debajo, Qt::LeftButton, Qt::NoModifier, debajo->mapFromGlobal(aceptar));
        QTest::qWait(20);
        EXPECT_EQ(cuenta(), antes) << "tras tocar " << DedoTactil::nombreDe(debajo).toStdString();
        EXPECT_EQ(guardadas(), filas);
        EXPECT_GT(pedido->pedido().totales().valorDescuento, 0);
    }
    Capturas{GetParam() == "sqlite"}.guardar(ventana, QStringLiteral("cuenta_con_descuento"));
    tocarBoton(pedido->OptionMenuSuperior(), "Pagar");
    ASSERT_NO_FATAL_FAILURE(pagarCon(pedido, {{"Efectivo", "6400"}}));
    EXPECT_EQ(recibido("3"), QStringList({"Valor recibido propinas Efectivo 550", "Valor recibido ventas Efectivo 5850"}))
        << contestador.dichos.join('|').toStdString();

    // A delivery for a new customer: telephone on the keypad, name and address on the keyboard; the
    // dish charged its delivery fee instead of a tip, paid in full in cash.
    {
        DedoTactil::AlAbrirse<QDialog> cliente([this](QDialog* d) {
            ASSERT_EQ(d->windowTitle(), "Registro de Clientes con Domicilios");
            auto* preferencias = d->findChild<QWidget*>("fgrPreferencias");
            ASSERT_NE(preferencias, nullptr);
            for (QLabel* l : d->findChildren<QLabel*>()) {
                if (l->text() != "Preferencias")
                    continue;
                for (QWidget* caja : {d->findChild<QWidget*>("txtDireccion"), d->findChild<QWidget*>("CommandCargarRegistro")})
                    EXPECT_FALSE(l->geometry().intersects(caja->geometry()))
                        << "«Preferencias» queda bajo " << caja->objectName().toStdString();
            }
            llenar(d, "txtTelefono", QStringLiteral("3001112233"));
            // The number marked shows whole in its box, its first digit too.
            auto* telefono = qobject_cast<QLineEdit*>(DedoTactil::blancoDe(d->findChild<QWidget*>("txtTelefono")));
            ASSERT_NE(telefono, nullptr);
            EXPECT_EQ(telefono->text(), "3001112233");
            QStyleOptionFrame marco;
            marco.initFrom(telefono);
            marco.lineWidth = telefono->hasFrame() ? telefono->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &marco, telefono) : 0;
            const QRect letras = telefono->style()->subElementRect(QStyle::SE_LineEditContents, &marco, telefono)
                                     .marginsRemoved(telefono->textMargins());
            constexpr int kMargenLinea = 4; // the line's own two pixels each side
            EXPECT_LE(telefono->fontMetrics().horizontalAdvance(telefono->text()), letras.width() - kMargenLinea)
                << "el teléfono no cabe en su caja de " << telefono->width() << " px";
            llenar(d, "txtNombre", QStringLiteral("Carmen Ruíz"));
            llenar(d, "txtDireccion", QStringLiteral("Cra 7 # 12-40"));
            pulsar(d, "CommandCargarRegistro");
        });
        tocarBoton(pedido->OptionMenuSuperior(), "Domicilios");
        ASSERT_TRUE(cliente.hecho());
    }
    tomar(pedido, "Platos", "AREPA DE TRIGO");
    tocarBoton(pedido->OptionMenuSuperior(), "Pagar");
    ASSERT_NO_FATAL_FAILURE(pagarCon(pedido, {{"Efectivo", "21000"}}));
    Recordset domicilio = conn().Query("SELECT DISTINCT idMesa FROM Comandas WHERE Concepto = 'Caja Recibido' AND "
                                       "NombreProducto = 'Valor recibido domicilio'");
    ASSERT_FALSE(domicilio.Eof()) << contestador.dichos.join('|').toStdString();
    EXPECT_EQ(recibido(domicilio.texto("idMesa")),
              QStringList({"Valor recibido domicilio Efectivo 3000", "Valor recibido ventas Efectivo 18000"}));
    // The customer, as the delivery dialog finds it again by name.
    const DatosTercero cliente = DAO_Terceros().getTerceroNombre(QStringLiteral("CARMEN RUÍZ"));
    ASSERT_GT(cliente.idTercero, 0);
    EXPECT_TRUE(cliente.cliente);
    EXPECT_EQ(cliente.Telefono1.trimmed(), "3001112233");
    EXPECT_EQ(cliente.Direccion.trimmed(), QStringLiteral("CRA 7 # 12-40"));

    // A counter sale: a drink paid with a note of 10.000, the change confirmed.
    tocarBoton(pedido->OptionMenuSuperior(), "Mostrador");
    tomar(pedido, "Bebidas", "LIMONADA");
    tocarBoton(pedido->OptionMenuSuperior(), "Pagar");
    ASSERT_EQ(pedido->vistaActual(), pedido->pago());
    pulsarEnMatriz(pedido->pago()->findChild<MatrizBotones*>("mzMediosPago"), {"Efectivo"});
    DedoTactil::tocar(pedido->pago()->findChild<QWidget*>(
        QStringLiteral("Image1_%1").arg(ctlPosPago::valoresBilletes().indexOf(10000))));
    QTest::qWait(50);
    EXPECT_TRUE(contestador.dichos.join('|').contains("Y debe dar un Cambio de $ 3.500"))
        << contestador.dichos.join('|').toStdString();
    Recordset mostrador = conn().Query("SELECT DISTINCT idMesa FROM Comandas WHERE Concepto = 'Ventas' AND "
                                       "Estado = 'Cancelado' AND NombreProducto = 'LIMONADA' AND idMesa NOT IN ('2', '3')");
    ASSERT_FALSE(mostrador.Eof()) << contestador.dichos.join('|').toStdString();
    EXPECT_EQ(recibido(mostrador.texto("idMesa")), QStringList({"Valor recibido ventas Efectivo 6500"}));
}

// The two bills that take no money, or less, by touch: a reservation for tonight taken on
// "Reservas" (its day touched on the date box's calendar) with a cash deposit of 10.000 for table 4, whose bill of 26.950 then shows the deposit
// on the payment panel and takes only the rest in cash, the reservation kept; and a courtesy, table 1's
// bill given as "CONSUMO ADMINISTRATIVO" on the courtesy window, with no money taken.
TEST_P(PrimerDiaTactil, AReservationsDepositPaysPartOfItsBillAndACourtesyBill)
{
    FrmPedido* pedido = abrirVentas();
    ASSERT_NE(pedido, nullptr);
    tocarBoton(pedido->OptionMenuSuperior(), "Salir");

    QWidget* reservas = abrir({"Caja", "Reservas"}, "FrmReservas");
    ASSERT_NE(reservas, nullptr);
    llenar(reservas, "TextNombreCliente", QStringLiteral("Inés Castaño"));
    llenar(reservas, "TextTelefono", QStringLiteral("3157778899"));
    // Tonight: the day touched on the date box's calendar, opened by its arrow.
    {
        auto* fecha = reservas->findChild<QDateEdit*>("dtpFecha");
        ASSERT_NE(fecha, nullptr);
        const QRect flecha(fecha->width() - EstiloTactil::kLadoMinimo, 0, EstiloTactil::kLadoMinimo, fecha->height());
        DedoTactil::medir(fecha, flecha, QStringLiteral("flecha"));
        DedoTactil::toque(fecha, flecha.center());
        QCalendarWidget* calendario = fecha->calendarWidget();
        ASSERT_TRUE(QTest::qWaitFor([calendario] { return calendario->isVisible(); }, DedoTactil::kEsperaMs)) << "la flecha no abre el calendario";
        auto* dias = calendario->findChild<QTableView*>();
        ASSERT_NE(dias, nullptr);
        const int hoy = FechaSistemaDia.day();
        QModelIndex dia;
        for (int f = 1; f < dias->model()->rowCount() && !dia.isValid(); ++f)
            for (int c = 0; c < dias->model()->columnCount() && !dia.isValid(); ++c)
                if (dias->model()->index(f, c).data().toInt() == hoy)
                    dia = dias->model()->index(f, c);
        ASSERT_TRUE(DedoTactil::alaVista(dias, dia));
        Capturas{GetParam() == "sqlite"}.guardar(calendario, QStringLiteral("reserva_calendario"));
        DedoTactil::toque(dias->viewport(), dias->visualRect(dia).center());
        EXPECT_TRUE(QTest::qWaitFor([calendario] { return !calendario->isVisible(); }, DedoTactil::kEsperaMs));
        EXPECT_EQ(fecha->date(), FechaSistemaDia);
    }
    llenar(reservas, "TextPersonas", QStringLiteral("4"));
    llenar(reservas, "txtAbonoEfectivo", QStringLiteral("10000"));
    llenar(reservas, "TextMesa", QStringLiteral("4"));
    contestador.respuestas = {"No"}; // no ticket printed
    pulsar(reservas, "BtnRegistrar");
    EXPECT_TRUE(contestador.dichos.contains("Desea Imprimir el Tiquete de Reserva")) << contestador.dichos.join('|').toStdString();
    pulsar(reservas, "cmdCerrar");
    const auto reserva = [this] {
        Recordset r = conn().Query("SELECT Abono, Estado, Mesa FROM RESERVAS"); // the day's only one
        return r.Eof() ? QString() : QStringLiteral("%1|%2|%3").arg(r.numero("Abono")).arg(r.texto("Estado"), r.texto("Mesa"));
    };
    ASSERT_EQ(reserva(), "10000|Pendiente|4") << contestador.dichos.join('|').toStdString();

    pedido = qobject_cast<FrmPedido*>(abrir({"Vender"}, "FrmPedido"));
    ASSERT_NE(pedido, nullptr);
    ASSERT_NO_FATAL_FAILURE(pedirEnMesa(pedido, 4));
    DedoTactil::tocar(pedido->mapa()->controles().mesas[3]);
    QTest::qWait(20);
    tocarBoton(pedido->OptionMenuSuperior(), "Pagar");
    ASSERT_NO_FATAL_FAILURE(pagarCon(pedido, {{"Efectivo", "16950"}}));
    EXPECT_EQ(reserva(), "10000|Cumplida|4") << contestador.dichos.join('|').toStdString();
    EXPECT_EQ(recibido("4"), QStringList({"Valor recibido propinas Efectivo 2450", "Valor recibido ventas Abono Reserva 10000",
                                          "Valor recibido ventas Efectivo 14500"}))
        << contestador.dichos.join('|').toStdString();

    // The courtesy: table 1's bill, its concept touched on the courtesy window.
    ASSERT_NO_FATAL_FAILURE(pedirEnMesa(pedido, 1));
    DedoTactil::tocar(pedido->mapa()->controles().mesas[0]);
    QTest::qWait(20);
    tocarBoton(pedido->OptionMenuSuperior(), "Pagar");
    ASSERT_EQ(pedido->vistaActual(), pedido->pago());
    {
        DedoTactil::AlAbrirse<QDialog> conceptos([this](QDialog* d) {
            ASSERT_EQ(d->objectName(), "dlgCortesiaNombres");
            pulsarEnMatriz(d->findChild<MatrizBotones*>(), {"CONSUMO ADMINISTRATIVO"});
        }, 8000);
        pulsarEnMatriz(pedido->pago()->findChild<MatrizBotones*>("mzMediosPago"), {"Cortesia"});
        EXPECT_TRUE(conceptos.hecho());
    }
    QTest::qWait(50);
    QStringList cortesia;
    for (Recordset r = conn().Query("SELECT NombreProducto, Estado, Concepto FROM Comandas WHERE idMesa = '1' AND "
                                    "Estado = 'Cortesia' ORDER BY NombreProducto");
         !r.Eof(); r.MoveNext())
        cortesia << r.texto("NombreProducto") + "|" + r.texto("Concepto");
    EXPECT_EQ(cortesia, QStringList({"AREPA DE TRIGO|CONSUMO ADMINISTRATIVO", "LIMONADA|CONSUMO ADMINISTRATIVO"}))
        << contestador.dichos.join('|').toStdString();
    EXPECT_TRUE(recibido("1").isEmpty()) << recibido("1").join('|').toStdString();
}

// A note written on a line already sent to the kitchen, by touching its cell in the detailed view
// and writing on the keyboard; then the drink moved to another table by touching its line and the
// table. Both tables, loaded again by the order screen, show it.
TEST_P(PrimerDiaTactil, ANoteOnASentLineAndADrinkMovedToAnotherTable)
{
    FrmPedido* pedido = abrirVentas();
    ASSERT_NE(pedido, nullptr);
    ASSERT_NO_FATAL_FAILURE(pedirEnMesa(pedido, 1));
    const auto& mesas = pedido->mapa()->controles().mesas;
    DedoTactil::tocar(mesas[0]);
    QTest::qWait(20);
    ASSERT_EQ(pedido->pedido().cantidadLineas(), 2);
    GridPedido* cuenta = pedido->gridPedido();
    FlexGrid* lineas = cuenta->msgPedido();
    const auto filaDe = [lineas](const QString& producto) {
        for (int f = 1; f < lineas->Rows(); ++f)
            for (int c = 0; c < lineas->Cols(); ++c)
                if (lineas->TextMatrix(f, c).contains(producto))
                    return f;
        return -1;
    };

    DedoTactil::tocar(cuenta->cmdDetallePedido());
    QTest::qWait(20);
    const int plato = filaDe("AREPA DE TRIGO");
    ASSERT_GT(plato, 0);
    llenarCelda(lineas, plato, modTabla::BuscarColumna("Detalle", *lineas), QStringLiteral("Sin sal, bien tostada"));
    DedoTactil::tocar(cuenta->cmdDetallePedido()); // "Volver"
    QTest::qWait(20);

    tocarBoton(pedido->OptionMenuSuperior(), "Trasladar productos");
    const int bebida = filaDe("LIMONADA");
    ASSERT_GT(bebida, 0);
    tocarCelda(lineas, bebida, 1);
    DedoTactil::tocar(mesas[3]);
    QTest::qWait(50);

    const auto cargada = [&](int mesa) {
        DedoTactil::tocar(mesas[mesa - 1]);
        QTest::qWait(20);
        QStringList r;
        for (const LineaPedido& l : pedido->pedido().lineas())
            r << (l.detalle.isEmpty() ? l.nombre : l.nombre + " (" + l.detalle + ")");
        return r;
    };
    EXPECT_EQ(cargada(1), QStringList({"AREPA DE TRIGO (Sin sal, bien tostada)"})) << contestador.dichos.join('|').toStdString();
    EXPECT_EQ(cargada(4), QStringList({"LIMONADA"}));
}

// An expense in cash to a supplier the new business has never had: the supplier's name written on
// the keyboard and registered with its document, the invoice number, and a line of the ingredient
// found by its search, its quantity and total on the keypad; saved, and read back as the purchase
// screen loads a stored invoice.
TEST_P(PrimerDiaTactil, AnExpenseToANewSupplier)
{
    ASSERT_NO_FATAL_FAILURE(duenoEntra());
    ASSERT_NO_FATAL_FAILURE(registrarInsumo());
    QWidget* compras = abrir({"Productos", "Compras y Gastos"}, "DialogCyG");
    ASSERT_NE(compras, nullptr);
    // The window names itself inside: a touch station may show no title bar over it.
    const auto titulos = compras->findChildren<QLabel*>();
    EXPECT_TRUE(std::any_of(titulos.cbegin(), titulos.cend(), [compras](const QLabel* l) {
        return l->isVisible() && l->text() == compras->windowTitle();
    })) << compras->windowTitle().toStdString();
    DedoTactil::tocar(compras->findChild<QAbstractButton*>("OptionEspecie_0"));
    QTest::qWait(20);
    // Written in small letters on the keyboard, the name is stored as typed keys would store it.
    llenar(compras, "txtProveedor", QStringLiteral("Distribuidora La Cosecha"));
    ASSERT_TRUE(compras->findChild<QWidget*>("TxtDocumento")->isVisible())
        << "un proveedor nuevo no pide su documento: " << contestador.dichos.join('|').toStdString();
    // The notice names the key the document's keypad has to take it.
    const QString aviso = compras->findChild<QLabel*>("LabelAviso")->text();
    QStringList teclas;
    marcar(compras, "TxtDocumento", QStringLiteral("900555111"), [&teclas](dglNumberBox* d) {
        for (QPushButton* b : d->findChildren<QPushButton*>())
            teclas << b->text();
    });
    EXPECT_TRUE(std::any_of(teclas.cbegin(), teclas.cend(), [&aviso](const QString& t) {
        return t.size() > 1 && aviso.contains(QStringLiteral("tocando ") + t);
    })) << aviso.toStdString() << " / " << teclas.join(' ').toStdString();
    EXPECT_TRUE(contestador.dichos.contains("El proveedor no esta registrado, ¿Desea Registrarlo?"))
        << contestador.dichos.join('|').toStdString();
    llenar(compras, "TextIdFactura", QStringLiteral("1001"));
    buscarYElegir(compras, "txtInsumo", "Harina", "HARINA DE TRIGO");
    llenar(compras, "TextPivote", QStringLiteral("50000"));
    llenar(compras, "TextPivote", QStringLiteral("175000"));
    pulsar(compras, "CommandGrabarSalir");

    const DatosTercero proveedor = DAO_Terceros().getTerceroDocumento(QStringLiteral("900555111"));
    ASSERT_GT(proveedor.idTercero, 0) << contestador.dichos.join('|').toStdString();
    EXPECT_TRUE(proveedor.proveedor);
    EXPECT_EQ(proveedor.nombre, "DISTRIBUIDORA LA COSECHA");
    const QList<LineaCyG> factura = DAO_ComanCyG().getFacturaProveedor("1001", proveedor.idTercero);
    ASSERT_FALSE(factura.isEmpty());
    EXPECT_EQ(factura[0].NombreProducto.toUpper(), "HARINA DE TRIGO") << contestador.dichos.join('|').toStdString();
    EXPECT_DOUBLE_EQ(factura[0].Cantidad, 50000);
    EXPECT_DOUBLE_EQ(factura[0].Valor, 175000);

    // On "Información proveedores" one touch on the supplier's row, on its narrowest column, opens
    // its form; there "Régimen" opens its list on a touch of its text, and the regime chosen is
    // stored.
    QWidget* informacion = abrir({"Configuracion", "Información proveedores"}, "FrmInfoProveedores");
    ASSERT_NE(informacion, nullptr);
    FlexGrid* filas = informacion->findChild<FlexGridReport*>("FlexGridReport")->TablaConsulta();
    int fila = -1;
    for (int f = 1; f < filas->Rows() && fila < 0; ++f)
        if (filas->TextMatrix(f, modTabla::BuscarColumna("NOMBRE", *filas)) == proveedor.nombre)
            fila = f;
    ASSERT_GT(fila, 0) << "la lista no muestra al proveedor";
    {
        DedoTactil::AlAbrirse<dlgProveedor> forma([&](dlgProveedor* d) {
            EXPECT_EQ(d->idCliente, proveedor.idTercero);
            auto* regimen = d->findChild<QComboBox*>("cboRegimen");
            EXPECT_TRUE(DedoTactil::elegir(regimen, QStringLiteral("Comun"), true)) << "«Régimen» no abre su lista";
            EXPECT_TRUE(d->findChild<QWidget*>("frmImpuestos")->isVisible());
            pulsar(d, "cmdAceptar");
        });
        tocarCelda(filas, fila, modTabla::BuscarColumna("A", *filas));
        EXPECT_TRUE(forma.hecho()) << "un toque en la fila no abre al proveedor";
    }
    EXPECT_EQ(DAO_Terceros().getTercero(proveedor.idTercero).regimen, "Comun") << contestador.dichos.join('|').toStdString();
    pulsar(informacion, "ButtonSalir");
}

// A single expense paid in cash from the drawer: its concept registered first on "Registro y
// Modificacion de Egresos" (a new database has none), named on the keyboard, its class chosen from
// the list and its account touched; then, on "Compras y Gastos" / "Traslados", the concept found by
// its search and touched in the results, its quantity and value on the keypad, which shows the ways
// to pay, cash touched and saved.
TEST_P(PrimerDiaTactil, ASingleExpensePaidInCashFromTheDrawer)
{
    ASSERT_NO_FATAL_FAILURE(duenoEntra());
    QWidget* egresos = abrir({"Configuracion", "Registro y Modificacion de Egresos"}, "DialogEgresos");
    ASSERT_NE(egresos, nullptr);
    llenar(egresos, "txtNombre", QStringLiteral("Aseo"));
    pulsar(egresos, "ButtonAceptar");
    elegir(egresos, "ComboTipoGasto", QStringLiteral("GASTOS"));
    auto* cuentas = egresos->findChild<FlexGrid*>("listaCodigoContable");
    ASSERT_TRUE(cuentas->isVisible());
    int cuenta = -1;
    for (int f = 1; f < cuentas->Rows() && cuenta < 0; ++f)
        if (cuentas->TextMatrix(f, 0).size() >= 6)
            cuenta = f;
    ASSERT_GT(cuenta, 0) << "«GASTOS» no lista una cuenta que elegir";
    tocarCelda(cuentas, cuenta, 0);
    pulsar(egresos, "ButtonGrabar");
    pulsar(egresos, "ButtonSalir");
    Recordset conceptos = DAO_Inventar().getNombresGastos();
    QStringList nombres;
    for (; !conceptos.Eof(); conceptos.MoveNext())
        nombres << conceptos.texto("Nombre").toUpper();
    ASSERT_TRUE(nombres.contains("ASEO")) << contestador.dichos.join('|').toStdString();

    QWidget* compras = abrir({"Productos", "Compras y Gastos"}, "DialogCyG");
    ASSERT_NE(compras, nullptr);
    bool pagado = false;
    {
        DedoTactil::AlAbrirse<FrmCyG> gasto([&](FrmCyG* d) {
            QTest::qWait(50);
            buscarYElegir(d, "txtConcepto", QStringLiteral("Aseo"), QStringLiteral("ASEO"));
            ASSERT_TRUE(d->findChild<QWidget*>("TxtValor")->isVisible()) << "el concepto no se eligió";
            marcar(d, "TxtCantidad", QStringLiteral("1"));
            marcar(d, "TxtValor", QStringLiteral("15000"));
            ASSERT_TRUE(d->findChild<QWidget*>("frmMediosPago")->isVisible()) << "el valor no muestra las formas de pago";
            // Captions, boxes, options and buttons one under another: none lies over another.
            QList<QWidget*> piezas;
            for (QWidget* w : d->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
                if (w->isVisible() && !w->isWindow() && w->objectName() != "frmHistorico")
                    piezas << w;
            for (qsizetype i = 0; i < piezas.size(); ++i)
                for (qsizetype j = i + 1; j < piezas.size(); ++j)
                    EXPECT_FALSE(piezas[i]->geometry().intersects(piezas[j]->geometry()))
                        << piezas[i]->objectName().toStdString() << " sobre " << piezas[j]->objectName().toStdString();
            DedoTactil::tocar(d->findChild<QAbstractButton*>("MatOp1_0"));
            pulsar(d, "CmdGrabarSalir");
            pagado = true;
        }, 8000);
        pulsar(compras, "cmdTraslados");
        EXPECT_TRUE(gasto.hecho()) << "«Traslados» no abre el gasto";
    }
    EXPECT_TRUE(pagado);
    EXPECT_TRUE(contestador.dichos.contains("Registro Completo")) << contestador.dichos.join('|').toStdString();
    Recordset r = conn().Query("SELECT Cantidad, Valor, Especie FROM COMANCYG WHERE UPPER(NombreProducto) = 'ASEO'");
    ASSERT_FALSE(r.Eof()) << contestador.dichos.join('|').toStdString();
    EXPECT_DOUBLE_EQ(r.numero("Cantidad"), 1);
    EXPECT_DOUBLE_EQ(r.numero("Valor"), 15000);
    EXPECT_EQ(r.texto("Especie"), "Efectivo");
    pulsar(compras, "cmdSalir");
}

// Flour sent to another branch from "Trasladar Productos", by touch: the kind, the ingredient found
// by its search, the quantity on the keypad and the detail on the keyboard, then "Aceptar". The
// window stays in front of the start screen once the posting is done and its timers have run, with
// the movement in its list and the entry ready for the next one; a second movement goes the same way.
TEST_P(PrimerDiaTactil, FlourSentAwayStaysInFrontOfTheTransferWindowReadyForTheNext)
{
    ASSERT_NO_FATAL_FAILURE(duenoEntra());
    ASSERT_NO_FATAL_FAILURE(registrarInsumo());
    QWidget* traslados = abrir({"Productos", "Trasladar Productos"}, "FrmMInventarios");
    ASSERT_NE(traslados, nullptr);
    auto* marco = qobject_cast<QMdiSubWindow*>(traslados->parentWidget());
    ASSERT_NE(marco, nullptr);
    const auto enviar = [&](const QString& cantidad, const QString& detalle) {
        tocarBoton(traslados, "Enviado");
        buscarYElegir(traslados, "txtNombreInsumo", "Harina", "HARINA DE TRIGO");
        llenar(traslados, "txtCantidad", cantidad);
        llenar(traslados, "TxtDetalle", detalle);
        pulsar(traslados, "CmdAceptar");
        // Long enough for every timer the touch and the posting started (the search's own wait among
        // them) to have run.
        QTest::qWait(1000);
    };
    enviar(QStringLiteral("1000"), QStringLiteral("Sede norte"));
    EXPECT_EQ(inicio->pantallaAbierta("FrmMInventarios"), traslados) << contestador.dichos.join('|').toStdString();
    EXPECT_TRUE(traslados->isVisible());
    EXPECT_EQ(ventana->areaPantallas()->activeSubWindow(), marco)
        << "al frente: "
        << (ventana->areaPantallas()->activeSubWindow()
                ? ventana->areaPantallas()->activeSubWindow()->widget()->objectName().toStdString()
                : std::string("nada"));
    EXPECT_TRUE(DedoTactil::boton(traslados, "Enviado") != nullptr);
    EXPECT_TRUE(traslados->findChild<TextSearch*>("txtNombreInsumo")->Text().isEmpty());
    auto* lista = traslados->findChild<FlexGrid*>("ListaMov");
    ASSERT_GT(lista->Rows(), 1);
    EXPECT_EQ(lista->TextMatrix(1, 2).toUpper(), "HARINA DE TRIGO");
    EXPECT_EQ(lista->TextMatrix(1, 4), "-1000");

    enviar(QStringLiteral("250"), QStringLiteral("Sede sur"));
    EXPECT_EQ(ventana->areaPantallas()->activeSubWindow(), marco);
    EXPECT_EQ(lista->TextMatrix(1, 4), "-250");
    QStringList diario;
    for (Recordset r = conn().Query("SELECT Concepto, Cantidad, Detalle FROM MOVINVHOY ORDER BY ID"); !r.Eof(); r.MoveNext())
        diario << r.texto("Concepto") + "|" + NumeroTexto::escribirSimple(r.numero("Cantidad")) + "|" + r.texto("Detalle");
    EXPECT_EQ(diario, QStringList({"Inventario Enviado POS|-1000|Sede norte", "Inventario Enviado POS|-250|Sede sur"}))
        << contestador.dichos.join('|').toStdString();
}

// The end of the day by touch: the ingredient counted on the count sheet (its keypad), the drawer's
// notes counted on the cash count, and the final close, which shows the attendance list with its
// message at once; the staff confirmed, the close runs and the program ends. Then read back: the
// count as the count sheet loads it, the cash count stored for the day, the attendance stored and
// the day's sales gone from the open orders.
TEST_P(PrimerDiaTactil, TheStockCountTheCashCountAndTheClose)
{
    FrmPedido* pedido = abrirVentas();
    ASSERT_NE(pedido, nullptr);
    ASSERT_NO_FATAL_FAILURE(pedirEnMesa(pedido, 1));
    DedoTactil::tocar(pedido->mapa()->controles().mesas[0]);
    QTest::qWait(20);
    tocarBoton(pedido->OptionMenuSuperior(), "Pagar");
    ASSERT_NO_FATAL_FAILURE(pagarCon(pedido, {{"Efectivo", "26950"}}));
    tocarBoton(pedido->OptionMenuSuperior(), "Salir");

    // The count sheet of the ingredient's list, the first.
    auto* conteo = qobject_cast<FrmIInv*>(abrir({"Productos", "Registrar Saldo"}, "FrmIInv"));
    ASSERT_NE(conteo, nullptr);
    auto* listas = conteo->findChild<QComboBox*>("cmbCategorias");
    ASSERT_GT(listas->count(), 0);
    const QString lista = listas->itemText(0);
    elegir(conteo, "cmbCategorias", lista);
    pulsar(conteo, "ButtonFiltro");
    auto* hoja = conteo->findChild<QTableWidget*>("mshTablaRegistro");
    int harina = -1;
    for (int f = 0; f < hoja->rowCount() && harina < 0; ++f)
        if (hoja->item(f, HojaConteo::Producto) && hoja->item(f, HojaConteo::Producto)->text().toUpper() == "HARINA DE TRIGO")
            harina = f;
    ASSERT_GE(harina, 0) << "la hoja de conteo no lista el insumo";
    llenarCelda(hoja, harina, HojaConteo::Registro, QStringLiteral("42000"));
    const QPointer<FrmIInv> abierta(conteo);
    pulsar(conteo, "ButtonGrabar");
    if (abierta) // a sheet saved closes itself
        pulsar(conteo, "ButtonCerrar");

    // The cash count: two notes of 50.000 and one of 20.000.
    QWidget* caja = abrir({"Caja", "Movimiento de Caja"}, "FrmCaja");
    ASSERT_NE(caja, nullptr);
    {
        DedoTactil::AlAbrirse<QDialog> contar([this](QDialog* d) {
            ASSERT_EQ(d->objectName(), "FrmEntregaDCaja");
            auto* teclado = d->findChild<xcKeypad*>("kpdCantidad");
            for (const auto& [pesos, cuantos] : {std::pair{50000, "2"}, std::pair{20000, "1"}}) {
                int i = 0;
                while (i < ConteoEfectivo::kDenominaciones && ConteoEfectivo::pesos(i) != pesos)
                    ++i;
                DedoTactil::tocar(d->findChild<QWidget*>(QStringLiteral("Image1(%1)").arg(i)));
                QTest::qWait(20);
                DedoTactil::marcarEnPanel(teclado, QString::fromLatin1(cuantos), true);
                QTest::qWait(20);
            }
            pulsar(d, "cmdRegistrar");
        }, 8000);
        tocarBoton(caja, "Registro Entrega Efectivo");
        ASSERT_TRUE(contar.hecho());
    }
    EXPECT_TRUE(ConteoEfectivo::fechaTieneConteo()) << contestador.dichos.join('|').toStdString();

    // The final close: the attendance list and its message at once, confirmed, then the close.
    CierreCaja::vincular();
    FrmCaja::setPausaDespedida(10);
    tocarBoton(caja, "Cierrre Final");
    QWidget* asistencia = caja->findChild<QWidget*>("Command2");
    ASSERT_TRUE(asistencia && asistencia->isVisible()) << contestador.dichos.join('|').toStdString();
    EXPECT_TRUE(caja->findChild<QLabel*>("Label14")->text().startsWith("Antes de hacer Cierre debe Confirmar asistencia"));
    // Everyone who came is marked present on the list ("Ok"), then the list is confirmed.
    auto* personal = caja->findChild<FlexGrid*>("MSFlexGrid1");
    for (int f = 1; f < personal->Rows(); ++f)
        if (personal->TextMatrix(f, 0) == "No")
            tocarCelda(personal, f, 0);
    const QDate dia = FechaSistemaDia;
    DedoTactil::tocar(asistencia);
    QTest::qWait(20);
    tocarBoton(caja, "Cierrre Final");
    EXPECT_TRUE(QTest::qWaitFor([this] { return finPrograma == 2; }, DedoTactil::kEsperaMs)) << contestador.dichos.join('|').toStdString();
    FrmCaja::setAccionCierre({});
    FrmCaja::setPausaDespedida(6000);

    EXPECT_FALSE(DAO_Program().asistenciaDia(dia).Eof());
    EXPECT_TRUE(conn().Query("SELECT idMesa FROM Comandas WHERE Concepto = 'Ventas'").Eof());
    arrancar();
    entrar(kClaveDueno);
    auto* otraVez = qobject_cast<FrmIInv*>(abrir({"Productos", "Registrar Saldo"}, "FrmIInv"));
    ASSERT_NE(otraVez, nullptr);
    elegir(otraVez, "cmbCategorias", lista);
    pulsar(otraVez, "ButtonFiltro");
    QStringList contados;
    for (int f = 0; f < otraVez->hoja().filas(); ++f)
        if (otraVez->hoja().fila(f)[HojaConteo::Producto].toUpper() == "HARINA DE TRIGO")
            contados << otraVez->hoja().fila(f)[HojaConteo::UltimoRegistro];
    ASSERT_EQ(contados.size(), 1);
    EXPECT_EQ(NumeroTexto::leer(contados[0]), 42000) << contados[0].toStdString();
}

// Money taken in advance and a return, by touch: 40.000 left on a loyalty card on "Abono Pre-Pago"
// (its keypad), a counter sale of 24.500 paid from it through "Cupo Credito", the card's statement
// listing the sale; then "Devoluciones" refuses a return on an invoice that does not exist and one of
// more than the invoice sold, and takes one dish back.
TEST_P(PrimerDiaTactil, APrepaidCardPaysACounterSaleAndAReturnIsCheckedAgainstItsInvoice)
{
    FrmPedido* pedido = abrirVentas();
    ASSERT_NE(pedido, nullptr);
    tocarBoton(pedido->OptionMenuSuperior(), "Salir");
    const Capturas capturas{GetParam() == "sqlite"};

    // The deposit: the window opens on it; the amount shows as pesos are written.
    QWidget* abono = abrir({"Caja", "Abono Pre-Pago"}, "frmRPrePago");
    ASSERT_NE(abono, nullptr);
    auto* pestanas = abono->findChild<QTabWidget*>("SSTab");
    EXPECT_EQ(pestanas->tabText(pestanas->currentIndex()), "Registro Abono");
    llenar(abono, "txtIdPrepago", QStringLiteral("52111222"));
    elegir(abono, "cmbTipoPrepago", QStringLiteral("02 - Tarjeta cliente fiel"));
    elegir(abono, "cmbEspecie", QStringLiteral("Efectivo"));
    llenar(abono, "txtValor", QStringLiteral("40000"));
    EXPECT_EQ(abono->findChild<TextValidador*>("txtValor")->Text(), "40.000");
    capturas.guardar(abono, "tactil_prepago_abono");
    pulsar(abono, "cmdGrabar");
    EXPECT_TRUE(contestador.dichos.contains("Registro Completo")) << contestador.dichos.join('|').toStdString();
    pulsar(abono, "cmdCerrar");

    // The counter sale, paid from the card.
    pedido = qobject_cast<FrmPedido*>(abrir({"Vender"}, "FrmPedido"));
    ASSERT_NE(pedido, nullptr);
    tocarBoton(pedido->OptionMenuSuperior(), "Mostrador");
    tomar(pedido, "Platos", "AREPA DE TRIGO");
    tomar(pedido, "Bebidas", "LIMONADA");
    tocarBoton(pedido->OptionMenuSuperior(), "Pagar");
    ASSERT_EQ(pedido->vistaActual(), pedido->pago());
    {
        DedoTactil::AlAbrirse<QDialog> cupo([&](QDialog* d) {
            ASSERT_EQ(d->objectName(), "frmPrePago");
            EXPECT_EQ(d->findChild<QLabel*>("lblValor")->text(), "$ 24.500");
            elegir(d, "cmbTipoPrepago", QStringLiteral("02 - Tarjeta cliente fiel"));
            llenar(d, "txtIdCliente", QStringLiteral("52111222"));
            // The card's balance shows against the sale before it is accepted.
            EXPECT_EQ(d->findChild<QLabel*>("lblSaldoValor")->text(), "$ 40.000");
            EXPECT_EQ(d->findChild<QLabel*>("lblDiferencia")->text(), "$ 15.500");
            capturas.guardar(d, "tactil_prepago_cupo");
            pulsar(d, "cmdAceptar");
        }, 8000);
        pulsarEnMatriz(pedido->pago()->findChild<MatrizBotones*>("mzMediosPago"), {"Cupo Credito"});
        ASSERT_TRUE(cupo.hecho());
    }
    QTest::qWait(50);
    EXPECT_FALSE(contestador.dichos.join('|').contains("Registro no realizado")) << contestador.dichos.join('|').toStdString();
    Recordset venta = conn().Query("SELECT DISTINCT idFactura FROM Comandas WHERE Concepto = 'Ventas' AND "
                                   "Estado = 'Cancelado' AND NombreProducto = 'AREPA DE TRIGO'");
    ASSERT_FALSE(venta.Eof()) << contestador.dichos.join('|').toStdString();
    const QString factura = venta.texto("idFactura");
    tocarBoton(pedido->OptionMenuSuperior(), "Salir");

    // The card's statement, asked on its tab.
    abono = abrir({"Caja", "Abono Pre-Pago"}, "frmRPrePago");
    ASSERT_NE(abono, nullptr);
    ASSERT_TRUE(DedoTactil::pestana(abono->findChild<QTabWidget*>("SSTab"), "Consultar cuenta"));
    elegir(abono, "cboTipoConsulta", QStringLiteral("02 - Tarjeta cliente fiel"));
    llenar(abono, "txtIdConsulta", QStringLiteral("52111222"));
    pulsar(abono, "cmdConsultar");
    auto* movimientos = abono->findChild<FlexGridReport*>("fgrFacturasConsulta");
    ASSERT_NE(movimientos, nullptr);
    QStringList filas;
    for (int f = 1; f < movimientos->rows(); ++f)
        filas << QStringLiteral("%1|%2|%3").arg(movimientos->TextMatrix(f, "VAL"), movimientos->TextMatrix(f, "DETALLE"),
                                                movimientos->TextMatrix(f, "FECHA"));
    const QString dia = Utilidades::LeerFecha(FechaSistema).toString("dd/MM/yyyy");
    EXPECT_EQ(filas, (QStringList{"$ 40.000|ABONO Efectivo|" + dia, "-$ 24.500|CONSUMO FACTURA N° " + factura + "|" + dia}));
    EXPECT_EQ(abono->findChild<QLabel*>("lblTotal")->text(), "Saldo Total $ 15.500");
    capturas.guardar(abono, "tactil_prepago_estado");
    pulsar(abono, "cmdCerrar");

    // Returns: an invoice that does not exist and more than the invoice sold are refused; one dish
    // of the sale comes back.
    struct Devolucion {
        const char* cantidad;
        const char* valor;
        QString factura;
        QString dicho;
    };
    const QList<Devolucion> devoluciones{
        {"1", "18000", "999", "La factura N° 999 no existe"},
        {"3", "54000", factura, "La factura N° " + factura + " vendió 1"},
        {"1", "18000", factura, "Registro correctamente almacenado"},
    };
    for (const Devolucion& d : devoluciones) {
        SCOPED_TRACE(d.dicho.toStdString());
        QWidget* ventana = abrir({"Caja", "Devoluciones"}, "dlgDevoluciones");
        ASSERT_NE(ventana, nullptr);
        buscarYElegir(ventana, "txtNombreProducto", "Arepa", "AREPA DE TRIGO");
        llenar(ventana, "txtCantidad", QString::fromLatin1(d.cantidad));
        llenar(ventana, "txtValor", QString::fromLatin1(d.valor));
        EXPECT_EQ(ventana->findChild<TextValidador*>("txtValor")->Text(),
                  NumeroTexto::escribir(QString::fromLatin1(d.valor).toDouble(), 0)) << "pesos as they are written";
        llenar(ventana, "txtIdFactura", d.factura);
        contestador.dichos.clear();
        const QPointer<QWidget> abierta(ventana);
        pulsar(ventana, "cmdAceptar");
        EXPECT_TRUE(contestador.dichos.join('|').contains(d.dicho)) << contestador.dichos.join('|').toStdString();
        if (abierta) {
            capturas.guardar(ventana, "tactil_devolucion_rechazada");
            pulsar(ventana, "cmdCerrar");
        }
    }
    EXPECT_EQ(conn().Query("SELECT COUNT(*) FROM Correcciones WHERE Concepto = 'Bono Devolucion'").Fields(0).toInt(), 1);
}

INSTANCIAR_POR_MOTOR(PrimerDiaTactil);

} // namespace
