#include "PruebaInicio.h"

#include "ui/shell/MDIForm1.h"
#include "settings/DAO_XX0100.h"
#include "ui/touch/BotonTactil.h"
#include "ui/touch/DialogosTactiles.h"
#include "users/Dao_Pw.h"
#include "users/InicioSesion.h"
#include "users/MenuUsuario.h"

#include <QCalendarWidget>
#include <QClipboard>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTimer>
#include <QTemporaryDir>
#include <map>

namespace
{

using PantallaInicio = PruebaInicio;

TEST_P(PantallaInicio, LogsInByItselfWhenTheSeventhCharacterArrives)
{
    teclear("101");
    teclear("258");
    // Six characters: nothing happens, the key stays for the next one.
    EXPECT_FALSE(conectado());
    EXPECT_EQ(caja()->text(), "101258");
    EXPECT_TRUE(menu().isEmpty());

    teclear("0");
    EXPECT_EQ(UsuarioActual.nombre(), "ANA PEREZ");
    EXPECT_EQ(control<QLabel>("lblNombreUsuario")->text(), "ANA PEREZ");
    EXPECT_TRUE(control<QLabel>("pctFotoEmpleado")->isVisible());
    EXPECT_FALSE(caja()->isVisible());
    EXPECT_TRUE(caja()->text().isEmpty());
    EXPECT_FALSE(control<QLabel>("imgClave")->isVisible());
    EXPECT_EQ(menu(), QStringList({"Mi Asistencia", "Configuracion", "Salir"}));
    EXPECT_EQ(servicios.ingresos, 1);
    EXPECT_TRUE(mensajes.mensajes.isEmpty()) << mensajes.textos().join("|").toStdString();

    // "Salir" goes back to the key box.
    pulsar("frmBotones", "Salir");
    EXPECT_FALSE(conectado());
    EXPECT_TRUE(caja()->isVisible());
    EXPECT_TRUE(caja()->text().isEmpty());
    EXPECT_TRUE(menu().isEmpty());
    EXPECT_FALSE(control<QLabel>("pctFotoEmpleado")->isVisible());
    EXPECT_TRUE(control<QLabel>("lblNombreUsuario")->text().isEmpty());
}

TEST_P(PantallaInicio, KeysThatMatchNobodyLeaveTheScreenAsItWas)
{
    usuario(503, 103, "CARLA", "12345");
    usuario(504, 104, "DORA", "abc"); // a three-character password makes a key too short to try
    // A whole key that matches nobody is said beside the box, never in a message that would stop
    // the typing; a key too short to be tried says nothing.
    auto aviso = [this] { return control<QLabel>("lblClaveNoValida")->text(); };
    const QString noValida = "clave de acceso no valida";
    for (const char* clave :
         {"104abc", "1019398", "101' OR '1'='1", "' OR ''='", "x' OR 1=1 --", "001' OR 'A'='A"}) {
        caja()->clear();
        mensajes.mensajes.clear();
        teclear(QString::fromUtf8(clave));
        EXPECT_FALSE(conectado()) << clave;
        EXPECT_EQ(caja()->text(), QString::fromUtf8(clave));
        EXPECT_TRUE(caja()->isVisible());
        EXPECT_TRUE(menu().isEmpty());
        EXPECT_TRUE(mensajes.mensajes.isEmpty()) << clave;
        EXPECT_EQ(aviso(), qstrlen(clave) > 6 ? noValida : QString()) << clave;
    }
    EXPECT_TRUE(control<QLabel>("lblClaveNoValida")->isVisible());
    // A key holding a character the database cannot store is simply not found, as on both engines.
    caja()->clear();
    EXPECT_TRUE(aviso().isEmpty());
    mensajes.mensajes.clear();
    caja()->setText(QString("101") + QChar(0) + "2580");
    teclear("7");
    EXPECT_FALSE(conectado());
    EXPECT_TRUE(mensajes.mensajes.isEmpty()) << mensajes.textos().join("|").toStdString();
    EXPECT_EQ(aviso(), noValida);
    // A wrong seven-character key, then an eighth character: a new lookup with the longer key.
    caja()->clear();
    teclear("1031234");
    EXPECT_FALSE(conectado());
    EXPECT_EQ(aviso(), noValida);
    teclear("5");
    EXPECT_EQ(UsuarioActual.nombre(), "CARLA");
    EXPECT_TRUE(aviso().isEmpty());
    // Erasing back under seven characters takes the notice away.
    inicio().CerrarSesion();
    teclear("1019398");
    QTest::keyClick(caja(), Qt::Key_Backspace);
    EXPECT_TRUE(aviso().isEmpty());
}

// Every new user starts with the same password, and every new database with the same administrator
// key: neither opens a session, only the password change, and once its owner chose another only
// that one logs in.
TEST_P(PantallaInicio, TheInitialPasswordOnlyOpensThePasswordChange)
{
    usuario(506, 106, "RAUL", "9397", "CAJERO", "CAJERO");
    usuario(507, 1000, "EVA", "9397", "CAJERO", "CAJERO");
    conn().comando("UPDATE PW SET pw = '1234' WHERE IdEmpleado = 1"); // as a new database seeds it
    auto dialogo = [this] { return inicio().findChild<FrmClave*>(); };
    for (const char* clave : {"1069397", "10009397", "0011234"}) {
        mensajes.mensajes.clear();
        teclear(QString::fromLatin1(clave));
        EXPECT_EQ(mensajes.textos(), QStringList({"Su clave es insegura debe cambiarla"})) << clave;
        EXPECT_EQ(mensajes.mensajes.value(0).tipo, "simple");
        EXPECT_TRUE(menu().isEmpty()) << clave;
        EXPECT_TRUE(caja()->text().isEmpty());
        EXPECT_EQ(servicios.ingresos, 0);
        ASSERT_NE(dialogo(), nullptr) << clave;
        EXPECT_TRUE(dialogo()->isVisible());
        EXPECT_EQ(dialogo()->windowTitle(), "Nueva Contraseña");
        // Closed without a new password: nobody is logged in, the key is refused again next time.
        dialogo()->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(dialogo(), nullptr);
        EXPECT_FALSE(conectado());
        EXPECT_TRUE(caja()->isVisible());
    }

    EXPECT_EQ(clavePropia("1069397", "4826"), "1064826");
    // Before the program ends it says so, and how to come back in.
    EXPECT_EQ(mensajes.textos().last(), "RAUL  su Clave se ha cambiado con exito!  \nEl programa se cerrará: "
                                        "ábralo de nuevo e ingrese con su código y su nueva clave.");
    EXPECT_EQ(finPrograma, 1);

    // The next start: the old key matches nobody, the new one logs in.
    mensajes.mensajes.clear();
    teclear("1069397");
    EXPECT_FALSE(conectado());
    EXPECT_TRUE(mensajes.mensajes.isEmpty());
    EXPECT_EQ(dialogo(), nullptr);
    caja()->clear();
    teclear("1064826");
    EXPECT_EQ(UsuarioActual.nombre(), "RAUL");
    EXPECT_FALSE(menu().isEmpty());
    EXPECT_EQ(servicios.ingresos, 1);

    // The administrator's first login: the same change, then their own key opens the whole menu.
    inicio().CerrarSesion();
    EXPECT_EQ(clavePropia("0011234", "8642"), "0018642");
    EXPECT_EQ(finPrograma, 2);
    teclear("0011234");
    EXPECT_FALSE(conectado());
    caja()->clear();
    teclear("0018642");
    EXPECT_EQ(UsuarioActual.nombre(), "ADMINISTRADOR");
    EXPECT_TRUE(menu().contains("Configuracion"));
}

// On a keyboard the seventh digit logs in by itself, and people type Enter after a key by habit:
// that Enter must not close, unread, the message the login opened. Through the real message box.
TEST_P(PantallaInicio, TheEnterTypedAfterTheKeyLeavesTheLoginsMessageOpen)
{
    usuario(506, 106, "RAUL", "9397", "CAJERO", "CAJERO");
    struct CajaReal : DialogosTactiles {
        QStringList textos;
        QList<bool> abierta; // right after the habitual Enter, then a while later
        bool cerradaPorEnter = false;
        RespuestaMensaje MensajeSimple(const QString& t, const QString& ti, IconoMensaje i,
                                       BotonesMensaje b) override
        {
            textos << t;
            QObject vida;
            auto enter = [] { QTest::keyClick(QApplication::activeModalWidget(), Qt::Key_Return); };
            QTimer::singleShot(0, &vida, [&, enter] {
                enter();
                abierta << (QApplication::activeModalWidget() != nullptr);
            });
            QTimer::singleShot(1300, &vida, [&, enter] {
                abierta << (QApplication::activeModalWidget() != nullptr);
                enter();
                cerradaPorEnter = QApplication::activeModalWidget() == nullptr;
            });
            QTimer::singleShot(5000, &vida, [] {
                if (QWidget* w = QApplication::activeModalWidget())
                    w->close();
            });
            return DialogosTactiles::MensajeSimple(t, ti, i, b);
        }
    } caja;
    ModuleMsg::vincular(&caja);
    teclear("1069397");
    ModuleMsg::vincular(&mensajes);
    EXPECT_EQ(caja.textos, QStringList({"Su clave es insegura debe cambiarla"}));
    EXPECT_EQ(caja.abierta, QList<bool>({true, true}));
    // Later, Enter is the user's own answer again.
    EXPECT_TRUE(caja.cerradaPorEnter);
    FrmClave* cambio = inicio().findChild<FrmClave*>();
    ASSERT_NE(cambio, nullptr);
    EXPECT_TRUE(cambio->isVisible());
    cambio->close();
}

TEST_P(PantallaInicio, KeyBoxTakesNoPasteAndTheKeypadTypes)
{
    QApplication::clipboard()->setText("1012580");
    caja()->setFocus();
    QTest::keyClick(caja(), Qt::Key_V, Qt::ControlModifier);
    QTest::keyClick(caja(), Qt::Key_Insert, Qt::ShiftModifier);
    EXPECT_TRUE(caja()->text().isEmpty());
    EXPECT_FALSE(conectado());

    auto tecla = [this](const char* nombre) {
        QTest::mouseClick(inicio().findChild<QAbstractButton*>(QString::fromLatin1(nombre)), Qt::LeftButton);
    };
    tecla("cmdNum(5)");
    tecla("cmdBack"); // "C" empties the box
    EXPECT_TRUE(caja()->text().isEmpty());
    for (const char* t : {"cmdNum(1)", "cmdNum(0)", "cmdNum(2)", "cmdNum(5)", "cmdNum(5)", "cmdNum(5)"})
        tecla(t);
    EXPECT_FALSE(conectado());
    tecla("cmdNum(5)");
    EXPECT_EQ(UsuarioActual.nombre(), "BETO");
}

// ---- Menu ----

TEST_P(PantallaInicio, MenuEntriesFollowTheProfile)
{
    // A profile without rights: three entries, pictures above the captions.
    teclear("1025555");
    EXPECT_EQ(menu(), QStringList({"Mi Asistencia", "Configuracion", "Salir"}));
    auto posicion = [this](const char* matriz) { return boton(matriz, 0)->posicionImagen(); };
    EXPECT_EQ(posicion("frmBotones"), BotonTactil::Encima);
    pulsar("frmBotones", "Configuracion");
    EXPECT_EQ(subMenu(), QStringList({"Cambio de Contraseña", "Consultar Cuenta Personal"}));
    pulsar("frmBotones", "Salir");

    // The administrator: every entry, pictures beside the captions, each sub-menu letter for letter.
    teclear(kAdministrador);
    EXPECT_EQ(menu(), QStringList({"Vender", "Caja", "Productos", "Inventarios", "Creditos", "Estadisticas",
                                   "Supervisor", "Mi Asistencia", "Configuracion", "Salir"}));
    EXPECT_EQ(posicion("frmBotones"), BotonTactil::Izquierda);
    const struct {
        const char* matriz;
        const char* entrada;
        QStringList captions;
    } casos[] = {
        {"frmBotones",
         "Caja",
         {"Movimiento de Caja", "Traslado de Efectivo", "Devoluciones", "Reservas", "Abono Pre-Pago"}},
        {"frmBotones",
         "Productos",
         {"Lista de Precios", "Lista Productos", "Crear, Modificar o Eliminar un Producto", "Acompañamientos",
          "Recetas", "Bloquear Productos", "Crear, Modificar o Eliminar un Insumo", "Compras y Gastos",
          "Registrar Saldo", "Trasladar Productos"}},
        {"frmBotones", "Inventarios", {"Remisiones", "Registrar Produccion", "Consultar Remisiones"}},
        {"frmBotones",
         "Creditos",
         {"Lista de Creditos", "Ventas a Credito", "Compras a Credito", "Historico Cuentas Cerradas"}},
        {"frmBotones", "Estadisticas", {"Estadistica de Ventas", "Estadistica de Inventarios", "Asistencia"}},
        {"frmBotones", "Supervisor", {"Metas", "Liquidacion de Nomina"}},
        {"frmBotones", "Estadisticas", {"Estadistica de Ventas", "Estadistica de Inventarios", "Asistencia"}},
        {"frmSubMenu",
         "Estadistica de Ventas",
         {"Resumen Ventas", "Tiempos de Servicio", "Rendimiento Mesero", "Ventas", "Movimiento Mensual",
          "Cortesias", "Costo de Venta", "Historico de Facturas", "Relacion de Facturas",
          "Relacion para exportación"}},
        {"frmBotones", "Estadisticas", {"Estadistica de Ventas", "Estadistica de Inventarios", "Asistencia"}},
        {"frmSubMenu",
         "Estadistica de Inventarios",
         {"Inconsistencias de Inventario", "Consultar Saldo", "Moviemiento inventario", "Consultar Costos",
          "Kardex", "Relación Insumo - Proveedor"}},
        {"frmBotones",
         "Configuracion",
         {"Usuarios", "Configuracion General", "Mapa de Mesas", "Registro y Modificacion de Egresos", "Configurar Accesos",
          "Información proveedores", "Información Clientes", "Cambio de Contraseña", "Consultar Cuenta Personal"}},
    };
    for (const auto& c : casos) {
        pulsar(c.matriz, QString::fromUtf8(c.entrada));
        EXPECT_EQ(subMenu(), c.captions) << c.entrada;
    }
    // Ten third-level entries, or eight: pictures beside; six: above.
    pulsar("frmBotones", "Estadisticas");
    pulsar("frmSubMenu", "Estadistica de Ventas");
    EXPECT_EQ(posicion("frmSubMenu"), BotonTactil::Izquierda);
    pulsar("frmBotones", "Estadisticas");
    pulsar("frmSubMenu", "Estadistica de Inventarios");
    EXPECT_EQ(posicion("frmSubMenu"), BotonTactil::Encima);
    pulsar("frmBotones", "Configuracion");
    EXPECT_EQ(posicion("frmSubMenu"), BotonTactil::Izquierda);
    // A top entry without sub-menu hides the one shown.
    EXPECT_TRUE(mensajes.mensajes.isEmpty()) << mensajes.textos().join("|").toStdString();
}

TEST_P(PantallaInicio, MenuRulesThatDependOnModeSalesAndSingleRights)
{
    auto construir = [this](const QStringList& funciones) {
        conn().comando("DELETE FROM \"Acceso-Funcion\" WHERE ACCESO = 'CAJERO'");
        for (const QString& f : funciones)
            otorgar("CAJERO", f);
        UsuarioActual = Dao_Pw().getUsuarioClave("1012580");
        return MenuUsuario::construir();
    };
    // The stylist mode renames the waiter performance entry.
    ModoFuncionamiento = 3;
    MenuUsuario m = construir({"Rendimiento Mesero"});
    EXPECT_EQ(MenuUsuario::captions(m.SubMenus.value("Estadistica de Ventas")),
              QStringList({"Rendimiento Estilista"}));
    ModoFuncionamiento = 0;
    m = construir({"Rendimiento Mesero"});
    EXPECT_EQ(MenuUsuario::captions(m.SubMenus.value("Estadistica de Ventas")),
              QStringList({"Rendimiento Mesero"}));

    // The opening balance without the after-sale right: offered only before the first sale.
    auto saldo = [](const MenuUsuario& menu) {
        return MenuUsuario::captions(menu.SubMenus.value("Productos")).contains("Registrar Saldo");
    };
    servicios.ventas = 0;
    EXPECT_TRUE(saldo(construir({"Modificar Productos", "Registrar Saldo Insumos"})));
    servicios.ventas = 15000;
    EXPECT_FALSE(saldo(construir({"Modificar Productos", "Registrar Saldo Insumos"})));
    EXPECT_TRUE(saldo(construir(
        {"Modificar Productos", "Registrar Saldo Insumos", "Registrar Saldo despues de la primera venta"})));
    // The stock right alone opens no top entry.
    EXPECT_FALSE(
        MenuUsuario::captions(construir({"Registrar Saldo Insumos"}).MenuPrincipal).contains("Productos"));

    // Always-present sub-entries, and entries whose maps stay empty.
    m = construir({"Registrar Cuentas por Pagar"});
    EXPECT_EQ(MenuUsuario::captions(m.MenuPrincipal),
              QStringList({"Creditos", "Mi Asistencia", "Configuracion", "Salir"}));
    EXPECT_EQ(MenuUsuario::captions(m.SubMenus.value("Creditos")), QStringList({"Lista de Creditos"}));
    m = construir({"Cortesias", "Consultar Consumo"});
    EXPECT_EQ(MenuUsuario::captions(m.SubMenus.value("Estadisticas")),
              QStringList({"Estadistica de Ventas", "Estadistica de Inventarios"}));
    EXPECT_TRUE(m.SubMenus.contains("Estadistica de Inventarios"));
    EXPECT_TRUE(m.SubMenus.value("Estadistica de Inventarios").isEmpty());
    m = construir({"Registrar Egresos"});
    EXPECT_EQ(MenuUsuario::captions(m.MenuPrincipal).first(), "Caja");
    EXPECT_TRUE(m.SubMenus.value("Caja").isEmpty());
    EXPECT_EQ(MenuUsuario::captions(m.SubMenus.value("Configuracion")),
              QStringList({"Registro y Modificacion de Egresos", "Cambio de Contraseña", "Consultar Cuenta Personal"}));
    // Cash transfers alone: the transfer entry, not the reservations.
    m = construir({"Consultar Entrega Efectivo"});
    EXPECT_EQ(MenuUsuario::captions(m.SubMenus.value("Caja")), QStringList({"Traslado de Efectivo"}));
}

// ---- Dispatcher ----

TEST_P(PantallaInicio, EveryMenuCaptionHasItsRow)
{
    UsuarioActual = Dao_Pw().getUsuarioClave(kAdministrador);
    QStringList todas;
    for (int modo : {0, 3}) {
        ModoFuncionamiento = modo;
        const MenuUsuario m = MenuUsuario::construir();
        todas << MenuUsuario::captions(m.MenuPrincipal);
        for (const MapaMenu& sub : m.SubMenus)
            todas << MenuUsuario::captions(sub);
    }
    for (const QString& c : todas) {
        const TablaOpciones::Fila* fila = TablaOpciones::buscar(c);
        ASSERT_NE(fila, nullptr) << c.toStdString();
        if (fila->accion == TablaOpciones::Accion::Pantalla) {
            EXPECT_FALSE(fila->pantalla.isEmpty()) << c.toStdString();
        }
    }
    // Two captions of one screen share its single instance.
    for (auto [a, b] : {std::pair{"Usuarios", "Acceso"}, std::pair{"Consultar Saldo", "Consultar Saldos"},
                        std::pair{"Moviemiento inventario", "Consultar Movimientos"}})
        EXPECT_EQ(TablaOpciones::buscar(a)->pantalla, TablaOpciones::buscar(b)->pantalla) << a;
    // Captions are compared exactly.
    EXPECT_EQ(TablaOpciones::buscar("salir"), nullptr);
}

TEST_P(PantallaInicio, DispatcherOpensScreensOnceAndNamesTheMissingOnes)
{
    teclear(kAdministrador);
    Frmmesero& f = inicio();

    f.EntrarOpcion("Cambio de Contraseña");
    QWidget* clave = f.pantallaAbierta("FrmClave");
    ASSERT_NE(clave, nullptr);
    EXPECT_TRUE(clave->isVisible());
    f.EntrarOpcion("Cambio de Contraseña");
    EXPECT_EQ(f.pantallaAbierta("FrmClave"), clave);
    // Both entries of the movement list bring the same window forward.
    f.EntrarOpcion("Consultar Movimientos");
    QWidget* movimientos = f.pantallaAbierta("DialogDtllMovInsumo");
    ASSERT_NE(movimientos, nullptr);
    f.EntrarOpcion("Consultar Movimientos");
    f.EntrarOpcion("Moviemiento inventario");
    EXPECT_EQ(f.pantallaAbierta("DialogDtllMovInsumo"), movimientos);
    int abiertas = 0;
    for (QWidget* w : QApplication::allWidgets())
        abiertas += w->objectName() == "DialogDtllMovInsumo" ? 1 : 0;
    EXPECT_EQ(abiertas, 1);
    mensajes.mensajes.clear();
    f.EntrarOpcion("Reservas");
    EXPECT_NE(f.pantallaAbierta("FrmReservas"), nullptr);
    EXPECT_TRUE(mensajes.mensajes.isEmpty()) << mensajes.textos().join("|").toStdString();

    // An unknown caption: a notice naming it.
    mensajes.mensajes.clear();
    f.EntrarOpcion("Opcion Inventada");
    EXPECT_EQ(mensajes.textos(), QStringList({TablaOpciones::avisoNoDisponible("Opcion Inventada")}));
    EXPECT_EQ(mensajes.mensajes.value(0).titulo, "La Terraza");

    // Selling needs products.
    PantallaSustituta pedido("FrmPedido");
    mensajes.mensajes.clear();
    servicios.productos = 0;
    f.EntrarOpcion("Vender");
    EXPECT_EQ(mensajes.textos(), QStringList({"No hay productos registrados"}));
    EXPECT_EQ(f.pantallaAbierta("FrmPedido"), nullptr);
    servicios.productos = 12;
    f.EntrarOpcion("Vender");
    EXPECT_NE(f.pantallaAbierta("FrmPedido"), nullptr);

    // The opening balance after the first sale needs its own right, checked at every press.
    PantallaSustituta saldo("FrmIInv");
    conn().comando(
        "DELETE FROM \"Acceso-Funcion\" WHERE IDFUNCION IN (SELECT ID FROM FUNCIONES WHERE FUNCION = "
        "'Registrar Saldo despues de la primera venta')");
    UsuarioActual = Dao_Pw().getUsuarioClave(kAdministrador);
    servicios.ventas = 8000;
    mensajes.mensajes.clear();
    f.EntrarOpcion("Registrar Saldo");
    EXPECT_EQ(mensajes.textos(), QStringList({"Funcion no Habilidata"}));
    EXPECT_EQ(saldo.creadas, 0);
    servicios.ventas = 0;
    f.EntrarOpcion("Registrar Saldo");
    EXPECT_EQ(saldo.creadas, 1);
}

TEST_P(PantallaInicio, EveryPressRefreshesTheBusinessDate)
{
    teclear(kAdministrador);
    conn().comando("UPDATE Comandas SET Fecha = '2026-03-10' WHERE NombreProducto = 'Registro de Control'");
    inicio().EntrarOpcion("Tiempos de Servicio");
    EXPECT_EQ(control<QLabel>("lblFechaSistem")->text(), "10/03/2026");
    EXPECT_EQ(FechaSistemaDia, QDate(2026, 3, 10));
}

TEST_P(PantallaInicio, AnEntryWithAnEmptySubMenuSaysSo)
{
    otorgar("CAJERO", "Registrar Egresos");
    teclear("1012580");
    EXPECT_EQ(menu().first(), "Caja");
    pulsar("frmBotones", "Caja");
    EXPECT_TRUE(subMenu().isEmpty());
    EXPECT_EQ(mensajes.textos(), QStringList({"No tiene opciones habilitadas en «Caja»."}));
    // A sub-menu caption the profile was given no map for.
    mensajes.mensajes.clear();
    inicio().EntrarOpcion("Supervisor");
    EXPECT_EQ(mensajes.textos(), QStringList({"No tiene opciones habilitadas en «Supervisor»."}));
}

// Every screen the program builds is reachable: the administrator presses every entry of every
// level in both operating modes, and no press may answer that the option is missing or empty.
TEST_P(PantallaInicio, TheAdministratorsMenuReachesEveryScreen)
{
    // Screens that another screen opens rather than a menu entry.
    const QStringList desdeOtraPantalla = {
        "FrmCorr",                // the order screen's line corrections
        "FrmRCxP",                // "Lista de Creditos" registers an account
        "frmBloquearAdicionales", // "Lista Productos" blocks side dishes
    };
    QStringList sinConstructor;
    std::map<QString, std::unique_ptr<PantallaSustituta>> sustitutas;
    for (const TablaOpciones::Fila& f : TablaOpciones::filas()) {
        if (f.accion != TablaOpciones::Accion::Pantalla || f.caption.isEmpty() || sustitutas.count(f.pantalla))
            continue;
        if (!TablaOpciones::fabrica(f.pantalla))
            sinConstructor << f.pantalla;
        sustitutas[f.pantalla] = std::make_unique<PantallaSustituta>(f.pantalla);
    }
    EXPECT_TRUE(sinConstructor.isEmpty()) << sinConstructor.join(", ").toStdString();

    servicios.productos = 5;
    for (int modo : {0, 3}) {
        ModoFuncionamiento = modo;
        teclear(kAdministrador);
        ASSERT_TRUE(conectado());
        for (const QString& arriba : menu()) {
            if (arriba == "Salir")
                continue;
            pulsar("frmBotones", arriba);
            for (const QString& entrada : subMenu()) {
                pulsar("frmBotones", arriba);
                pulsar("frmSubMenu", entrada);
                const TablaOpciones::Fila* fila = TablaOpciones::buscar(entrada);
                ASSERT_NE(fila, nullptr) << entrada.toStdString();
                if (fila->accion != TablaOpciones::Accion::SubMenu)
                    continue;
                for (const QString& tercera : subMenu()) {
                    pulsar("frmBotones", arriba);
                    pulsar("frmSubMenu", entrada);
                    pulsar("frmSubMenu", tercera);
                }
            }
        }
        for (const QString& texto : mensajes.textos())
            ADD_FAILURE() << texto.toStdString();
        mensajes.mensajes.clear();
        inicio().CerrarSesion();
    }
    ModoFuncionamiento = 0;

    for (const auto& [nombre, sustituta] : sustitutas)
        if (!desdeOtraPantalla.contains(nombre)) {
            EXPECT_GE(sustituta->creadas, 1) << nombre.toStdString();
        }
}

// ---- Login completion and logout ----

// The main window with the start screen inside, as the program shows them.
struct VentanaPrincipal {
    VentanaPrincipal() : ventana(new MDIForm1)
    {
        ventana->resize(1024, 768);
        ventana->show();
        inicio = Frmmesero::mostrarEn(*ventana);
        QCoreApplication::processEvents();
    }
    ~VentanaPrincipal()
    {
        // Closing the main window ends the program's connection: keep the test's one open.
        clsConnAdmin* conexion = ConexionBD;
        ConexionBD = nullptr;
        ventana->close();
        ConexionBD = conexion;
        delete ventana;
    }
    MDIForm1* ventana;
    Frmmesero* inicio = nullptr;
};

TEST_P(PantallaInicio, ScreensOpenInsideTheMainWindow)
{
    PantallaSustituta kardex("DialogKardex");
    VentanaPrincipal principal;
    QMdiArea* area = principal.ventana->areaPantallas();
    QTest::keyClicks(principal.inicio->findChild<TextValidador*>("Txtpw")->TextPrincipal(), kAdministrador);
    ASSERT_TRUE(conectado());

    // A screen: a maximised child window, the same one at the next press.
    principal.inicio->EntrarOpcion("Kardex");
    QWidget* pantallaKardex = principal.inicio->pantallaAbierta("DialogKardex");
    ASSERT_NE(pantallaKardex, nullptr);
    auto* marco = qobject_cast<QMdiSubWindow*>(pantallaKardex->parentWidget());
    ASSERT_NE(marco, nullptr);
    EXPECT_TRUE(marco->isMaximized());
    EXPECT_EQ(area->activeSubWindow(), marco);
    principal.inicio->EntrarOpcion("Kardex");
    EXPECT_EQ(kardex.creadas, 1);
    EXPECT_EQ(area->subWindowList().size(), 2);
    // Closing it takes its frame along.
    pantallaKardex->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(area->subWindowList().size(), 1);
    EXPECT_EQ(principal.inicio->pantallaAbierta("DialogKardex"), nullptr);

    // A dialog: its own window, owned by the main window.
    principal.inicio->EntrarOpcion("Cambio de Contraseña");
    QWidget* clave = principal.inicio->pantallaAbierta("FrmClave");
    ASSERT_NE(clave, nullptr);
    EXPECT_TRUE(clave->isWindow());
    EXPECT_EQ(clave->parentWidget(), principal.ventana);
    EXPECT_EQ(area->subWindowList().size(), 1);
}

// The main window active again (a keyboard, a message or another program closed over it) leaves
// the screen the user works in at the front: the start screen behind takes the focus back only
// when it is the screen in front.
TEST_P(PantallaInicio, TheMainWindowActiveAgainKeepsTheOpenScreenInFront)
{
    PantallaSustituta kardex("DialogKardex");
    VentanaPrincipal principal;
    QMdiArea* area = principal.ventana->areaPantallas();
    QTest::keyClicks(principal.inicio->findChild<TextValidador*>("Txtpw")->TextPrincipal(), kAdministrador);
    ASSERT_TRUE(conectado());
    principal.inicio->EntrarOpcion("Kardex");
    auto* marco = qobject_cast<QMdiSubWindow*>(principal.inicio->pantallaAbierta("DialogKardex")->parentWidget());
    ASSERT_NE(marco, nullptr);
    QApplication::setActiveWindow(principal.ventana);
    ASSERT_EQ(area->currentSubWindow(), marco);

    QEvent activa(QEvent::ActivationChange);
    QCoreApplication::sendEvent(principal.inicio, &activa);
    QCoreApplication::processEvents();
    EXPECT_EQ(area->currentSubWindow(), marco);

    // With no screen over it, the start screen takes the focus as before.
    marco->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::sendEvent(principal.inicio, &activa);
    QCoreApplication::processEvents();
    EXPECT_TRUE(principal.inicio->isAncestorOf(QApplication::focusWidget()));
}

TEST_P(PantallaInicio, WaiterStationGoesStraightToTheOrderScreen)
{
    PantallaSustituta pedido("FrmPedido");
    VentanaPrincipal principal;
    MDIForm1* ventana = principal.ventana;
    Frmmesero* f = principal.inicio;
    TipoEstacion = "MESERO";
    Regimen = "Comun";
    mensajes.mensajes.clear();

    QTest::keyClicks(f->findChild<TextValidador*>("Txtpw")->TextPrincipal(), "1012580");
    EXPECT_EQ(UsuarioActual.nombre(), "ANA PEREZ");
    QWidget* orden = f->pantallaAbierta("FrmPedido");
    ASSERT_NE(orden, nullptr);
    EXPECT_TRUE(orden->isVisible());
    EXPECT_TRUE(orden->isWindow());
    EXPECT_FALSE(ventana->isVisible());
    // Nothing else of a login: no menu, no photo, no clock-in, no regime, no date check.
    EXPECT_FALSE(f->findChild<MatrizBotones*>("frmBotones")->isVisibleTo(f));
    EXPECT_FALSE(f->findChild<QLabel*>("pctFotoEmpleado")->isVisibleTo(f));
    EXPECT_EQ(servicios.ingresos, 0);
    EXPECT_EQ(Regimen, "Comun");
    EXPECT_TRUE(mensajes.mensajes.isEmpty());

    orden->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(ventana->isVisible());
    EXPECT_FALSE(conectado());
    EXPECT_TRUE(f->findChild<TextValidador*>("Txtpw")->isVisibleTo(f));
    EXPECT_TRUE(f->findChild<TextValidador*>("Txtpw")->Text().isEmpty());

    // Without an order screen the waiter is told so and logged out again, the window stays.
    TablaOpciones::reemplazar("FrmPedido", {});
    QTest::keyClicks(f->findChild<TextValidador*>("Txtpw")->TextPrincipal(), "1012580");
    EXPECT_FALSE(conectado());
    EXPECT_TRUE(ventana->isVisible());
    EXPECT_EQ(mensajes.textos(), QStringList({TablaOpciones::avisoNoDisponible("Vender")}));
}

TEST_P(PantallaInicio, RegimeMessagesAndClockInOfEachLogin)
{
    DAO_XX0100().setVariable("Regimen", "Comun");
    usuario(504, 104, "CAJERO", "4444", "CAJERO", "CAJERO");
    conn().comando("INSERT INTO MENSAJE (DESTINO, mensaje, PRIORIDAD) VALUES ('CAJE', 'Cierre a las 10', 0)");
    conn().comando("INSERT INTO MENSAJE (DESTINO, mensaje, PRIORIDAD) VALUES ('ANA ', 'Para otra', 0)");

    teclear("1044444");
    EXPECT_EQ(Regimen, "Simplificado");
    EXPECT_EQ(control<QLabel>("lblMensaje")->text(), "Cierre a las 10 / ");
    EXPECT_TRUE(control<QLabel>("lblMensaje")->isVisible());
    inicio().EntrarOpcion("Salir");
    EXPECT_FALSE(control<QLabel>("lblMensaje")->isVisible());

    conn().comando("DELETE FROM MENSAJE");
    teclear("1025555");
    EXPECT_EQ(Regimen, "Comun");
    EXPECT_FALSE(control<QLabel>("lblMensaje")->isVisible());
    EXPECT_EQ(servicios.ingresos, 2);
}

TEST_P(PantallaInicio, AFailureWhileCompletingTheLoginLogsOutAgain)
{
    servicios.fallaIngreso = true;
    teclear("1012580");
    EXPECT_EQ(mensajes.textos(), QStringList({"database is locked"}));
    EXPECT_FALSE(conectado());
    EXPECT_TRUE(caja()->isVisible());
    EXPECT_TRUE(caja()->text().isEmpty());
    EXPECT_TRUE(menu().isEmpty());
}

// The program's own answers about the day's sales and the catalogue.
TEST_P(PantallaInicio, SalesOfTheDayAndProductCount)
{
    ServiciosInicio propios;
    EXPECT_DOUBLE_EQ(propios.totalVentas(), 0);
    EXPECT_EQ(propios.cantidadProductosRegistrados(), 0);
    for (double valor : {12000.0, 3500.5})
        conn().comando(
            "INSERT INTO Comandas (NombreProducto, Cantidad, Valor, Fecha, Concepto) VALUES ('Cafe', -1, ?, "
            "'2026-03-14', 'Ventas')",
            {valor});
    conn().comando(
        "INSERT INTO Comandas (NombreProducto, Valor, Fecha, Concepto) VALUES ('Valor recibido ventas', "
        "-15500.5, '2026-03-14', 'Caja Recibido')");
    EXPECT_DOUBLE_EQ(propios.totalVentas(), 15500.5);
    for (const char* nombre : {"Cafe", "Te", "*"})
        conn().comando("INSERT INTO PRODUCTOS (CodigoAB, NombreProducto) VALUES (?, ?)",
                       {QString("P") + nombre, QString(nombre)});
    EXPECT_EQ(propios.cantidadProductosRegistrados(), 2);
    // The clock-in with nobody logged in records nothing.
    UsuarioActual = clsUsuario();
    EXPECT_NO_THROW(propios.setIngreso());
    EXPECT_EQ(filas("SELECT COUNT(*) FROM Program"), 0);
}

TEST_P(PantallaInicio, MasterUsersGiveTheExtraCodeOfTheCurrentMinute)
{
    ClaveAdicional = true;
    QStringList preguntas;
    QString respuesta;
    dlgInputBox::vincularRespuesta([&](const QString& mensaje, const QString& titulo) {
        preguntas << mensaje + "|" + titulo;
        return respuesta;
    });
    // 14:35 on 14 March: 1435 + 1403.
    ASSERT_EQ(InicioSesion::codigoAdicional(Reloj::ahora()), "2838");

    const struct {
        const char* codigo;
        const char* mensaje; // empty: logged in
    } casos[] = {
        {"", "La clave debe ser un valor mayor a 4 digitos"}, // Cancel
        {"283", "La clave debe ser un valor mayor a 4 digitos"},
        {"2839", "La clave Incorrecta"},
        {"28380", "La clave Incorrecta"},
        {"2838", ""},
    };
    for (const auto& c : casos) {
        mensajes.mensajes.clear();
        respuesta = QString::fromLatin1(c.codigo);
        teclear(kAdministrador);
        if (*c.mensaje) {
            EXPECT_FALSE(conectado()) << c.codigo;
            EXPECT_EQ(mensajes.textos(), QStringList({QString::fromUtf8(c.mensaje)})) << c.codigo;
            EXPECT_EQ(mensajes.mensajes.value(0).titulo, "Error");
            EXPECT_TRUE(caja()->text().isEmpty());
            EXPECT_TRUE(caja()->isVisible());
        } else {
            EXPECT_EQ(UsuarioActual.nombre(), "ADMINISTRADOR");
            EXPECT_TRUE(mensajes.mensajes.isEmpty());
        }
    }
    EXPECT_EQ(preguntas.first(), " Ingrese el Password |BrivantaPOS");
    // Non-master jobs are never asked; nor is the master when the setting is off.
    const qsizetype asked = preguntas.size();
    inicio().CerrarSesion();
    teclear("1012580");
    EXPECT_TRUE(conectado());
    inicio().CerrarSesion();
    ClaveAdicional = false;
    teclear(kAdministrador);
    EXPECT_TRUE(conectado());
    EXPECT_EQ(preguntas.size(), asked);

    // The code follows the clock: a minute later the old one is wrong.
    Reloj::fijar(QDateTime(QDate(2026, 3, 14), QTime(14, 36)));
    EXPECT_EQ(InicioSesion::codigoAdicional(Reloj::ahora()), "2839");
    EXPECT_EQ(InicioSesion::codigoAdicional(QDateTime(QDate(2026, 12, 31), QTime(23, 59))), "5471");
    EXPECT_EQ(InicioSesion::codigoAdicional(QDateTime(QDate(2026, 1, 1), QTime(0, 0))), "0101");
}

TEST_P(PantallaInicio, WorkingDateWarnings)
{
    const struct {
        QDate negocio;
        bool replica;
        QStringList avisos;
    } casos[] = {
        {QDate(2026, 3, 14), false, {}},
        {QDate(2026, 3, 13), false, {"La fecha de trabajo no coincide con la del PC Ajuste! "}},
        {QDate(2026, 3, 13), true, {}},
        {QDate(2025, 12, 31), true, {"Corrija la fecha y hora"}},
        {QDate(2025, 12, 31),
         false,
         {"La fecha de trabajo no coincide con la del PC Ajuste! ", "Corrija la fecha y hora"}},
    };
    for (const auto& c : casos) {
        FechaSistemaDia = c.negocio;
        ServidorUnoMuchos = c.replica;
        mensajes.mensajes.clear();
        inicio().Fechando();
        EXPECT_EQ(mensajes.textos(), c.avisos) << c.negocio.toString().toStdString() << c.replica;
    }
    // A login checks again.
    FechaSistemaDia = QDate(2026, 3, 13);
    ServidorUnoMuchos = false;
    mensajes.mensajes.clear();
    teclear("1012580");
    EXPECT_EQ(mensajes.textos(), QStringList({"La fecha de trabajo no coincide con la del PC Ajuste! "}));
    // With a replication role the business date opens a calendar, which logging out leaves open.
    auto* calendario = control<QCalendarWidget>("mvwFechaSistema");
    QTest::mouseClick(control<QLabel>("lblFechaSistem"), Qt::LeftButton);
    EXPECT_FALSE(calendario->isVisible());
    ServidorUnoUno = true;
    QTest::mouseClick(control<QLabel>("lblFechaSistem"), Qt::LeftButton);
    EXPECT_TRUE(calendario->isVisible());
    EXPECT_EQ(calendario->selectedDate(), QDate(2026, 3, 13));
    inicio().CerrarSesion();
    EXPECT_TRUE(calendario->isVisible());
}

TEST_P(PantallaInicio, OutsidePrograms)
{
    QTemporaryDir carpeta;
    const QByteArray casaAnterior = qgetenv("BRIVANTA_HOME");
    qputenv("BRIVANTA_HOME", carpeta.path().toUtf8());
    auto crear = [&](const QString& nombre) {
        QFile f(carpeta.filePath(nombre));
        f.open(QIODevice::WriteOnly);
        return f.fileName();
    };
    crear("SincronizadorBrivanta.exe");
    const QString wamp = crear("wampmanager.exe");
    const QString remoto = crear("soporte-remoto");

    const struct {
        const char* estacion;
        QString direccionWamp;
        QStringList corriendo;
        QStringList iniciados;
    } casos[] = {
        {"MAESTRO", wamp, {}, {carpeta.filePath("SincronizadorBrivanta.exe"), wamp}},
        {"MAESTRO", wamp, {"sincronizadorbrivanta", "WAMPMANAGER.EXE"}, {}},
        {"MAESTRO", carpeta.filePath("no-esta.exe"), {}, {carpeta.filePath("SincronizadorBrivanta.exe")}},
        {"SOPORTE", wamp, {}, {}},
        {"TERMINAL", wamp, {}, {}},
    };
    for (const auto& c : casos) {
        TipoEstacion = c.estacion;
        DireccionWamp = c.direccionWamp;
        procesos.corriendo = c.corriendo;
        procesos.iniciados.clear();
        teclear("1012580");
        EXPECT_TRUE(conectado());
        EXPECT_EQ(procesos.iniciados, c.iniciados) << c.estacion;
        inicio().CerrarSesion();
    }
    // A synchroniser of another name.
    TipoEstacion = "MAESTRO";
    NombreSincronizador = "Replica";
    procesos.iniciados.clear();
    DireccionWamp.clear();
    crear("Replica.exe");
    teclear("1012580");
    EXPECT_EQ(procesos.iniciados, QStringList({carpeta.filePath("Replica.exe")}));

    // Every picture a finger touches on the start screen is a finger wide and tall.
    for (const QWidget* w : inicio().findChildren<QWidget*>())
        if (w->isVisibleTo(&inicio()) && w->testAttribute(Qt::WA_SetCursor) &&
            w->cursor().shape() == Qt::PointingHandCursor)
            EXPECT_GE(std::min(w->width(), w->height()), 48) << w->objectName().toStdString();

    // The remote-support picture: missing program warns, an existing one is started.
    procesos.iniciados.clear();
    mensajes.mensajes.clear();
    DireccionTeamViewer = carpeta.filePath("no-esta");
    QTest::mouseClick(control<QLabel>("Img(2)"), Qt::LeftButton);
    EXPECT_EQ(mensajes.textos(), QStringList({"La ubicación del archivo no ha sido configurada"}));
    EXPECT_TRUE(procesos.iniciados.isEmpty());
    DireccionTeamViewer = remoto;
    QTest::mouseClick(control<QLabel>("Img(2)"), Qt::LeftButton);
    EXPECT_EQ(procesos.iniciados, QStringList({remoto}));
    // The support message and the tablet network's address open.
    QTest::mouseClick(control<QLabel>("Img(1)"), Qt::LeftButton);
    EXPECT_NE(inicio().pantallaAbierta("dlgSoporte"), nullptr);
    mensajes.mensajes.clear();
    QTest::mouseClick(control<QLabel>("Img(0)"), Qt::LeftButton);
    EXPECT_TRUE(mensajes.textos().isEmpty());
    EXPECT_NE(inicio().pantallaAbierta("dlgRedTablet"), nullptr);

    if (casaAnterior.isNull())
        qunsetenv("BRIVANTA_HOME");
    else
        qputenv("BRIVANTA_HOME", casaAnterior);
}

INSTANCIAR_POR_MOTOR(PantallaInicio);

} // namespace
