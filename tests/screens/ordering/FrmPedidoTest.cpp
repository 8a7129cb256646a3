/*
 * Drives the order-taking screen the way a cashier does, by mouse clicks, menu captions and
 * answered dialogs, and checks both what the screen shows and what the tables of the database hold
 * afterwards. Three plain tests first cover rules that need no screen: menu captions by right,
 * table colours by account, and account numbers by button. The rest share a fixture that fills a
 * database, logs in a user and keeps the open screen, and they run once per parameter. Rights,
 * settings, printers and the product list are globals, so a test sets them before the step that
 * reads them, and usually adds its order lines before opening the screen.
 */
#include "orders/PruebaPedidos.h"

#include "catalogue/CatalogoVenta.h"
#include "catalogue/DAO_Productos.h"
#include "foundation/base/Utilidades.h"
#include "foundation/db/DatabaseError.h"
#include "ordering/DialogosPedidoFalsos.h"
#include "ordering/MediosPagoPrueba.h"
#include "ordering/MenuPedido.h"
#include "ordering/SeleccionCuenta.h"
#include "orders/DAO_Comandas.h"
#include "orders/ImpresionComandas.h"
#include "printing/ImpresionEstacion.h"
#include "screens/ordering/DialogDetalleComanda.h"
#include "screens/ordering/FrmPedido.h"
#include "screens/ordering/MapaMesas.h"
#include "screens/ordering/OpcionesAcompanamiento.h"
#include "screens/ordering/PanelCodigos.h"
#include "screens/ordering/PanelTercero.h"
#include "screens/ordering/ctlPosPago.h"
#include "screens/ordering/frmPendientesComanda.h"
#include "screens/users/TablaOpciones.h"
#include "settings/VariablesGlobales.h"
#include "support/DedoTactil.h"
#include "support/DerechosPrueba.h"
#include "support/FabricaImpresorasFalsa.h"
#include "support/FallaInsercion.h"
#include "support/ListaImpresorasFalsa.h"
#include "support/RecorridoMenu.h"
#include "support/TextoImpreso.h"
#include "ui/drawing/Twips.h"
#include "ui/grid/FlexGrid.h"
#include "ui/grid/TextSearch.h"
#include "ui/grid/modTabla.h"
#include "ui/touch/BotonTactil.h"
#include "ui/touch/CltAviso.h"
#include "ui/touch/MatrizBotones.h"
#include "ui/touch/TextValidador.h"
#include "ui/touch/dlgInputBox.h"
#include "ui/touch/xcKeypad.h"
#include "users/ColeccionClave.h"
#include "users/clsAccesoUsuario.h"
#include "users/clsFuncion.h"
#include "users/clsUsuario.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <gtest/gtest.h>
#include <memory>

namespace
{

// Rights the fixture logs in with by default. Together with kEntidades they give the full
// table-view menu of 15 captions, so adding or dropping a name here also moves the counts and
// lists expected in the menu tests.
const QStringList kFunciones = {"Cerrar Cuentas", "Eliminar Comandas Despachadas", "Registrar Descuento",
                                "Trasladar Productos Comandas"};
const QStringList kEntidades = {"Comandas", "Domicilios"};

// Logs in a user holding exactly these rights.
void derechos(const QStringList& funciones, const QStringList& entidades = {})
{
    // The entities are a keyed collection: the name is the key and the value is true. A name left
    // out is simply missing, which is how a test takes a right away.
    ColeccionClave<bool> e;
    for (const QString& nombre : entidades)
        e.Add(true, nombre);
    clsAccesoUsuario acceso;
    acceso.setFunciones(DerechosPrueba::funciones(funciones));
    acceso.setEntidades(e);
    // The global user is replaced by a fresh one before the name and rights go in, so nothing held
    // by the user of an earlier call survives. Tests may call this again with the screen already
    // open to change the rights under it.
    UsuarioActual = clsUsuario();
    UsuarioActual.setNombre("ANA");
    UsuarioActual.setAcceso(acceso);
}

// Shows how view and rights combine. With no rights the table view keeps four captions; the
// counter view puts "Remision" in front of those same four. "Corregir" comes with either
// correction right: the third case holds the one for undispatched orders, the last one holds the
// one for dispatched orders. The order of the list counts too, as the whole lists are compared.
TEST(MenuPedido, CaptionsFollowTheRightsAndTheView)
{
    struct Caso {
        QStringList funciones;
        QStringList entidades;
        int modo;
        QStringList esperado;
    };
    const QList<Caso> casos = {
        {{}, {}, ModoMesas, {"Facturas", "Remisiones", "Reiniciar", "Salir"}},
        {{}, {}, ModoMostrador, {"Remision", "Facturas", "Remisiones", "Reiniciar", "Salir"}},
        {{"Eliminar Comandas No Despachadas"},
         {},
         ModoProductos,
         {"Corregir", "Facturas", "Remisiones", "Reiniciar", "Salir"}},
        {{"Registrar Descuento"},
         {"Domicilios"},
         ModoMesas,
         {"Descuento", "Domicilios", "Facturas", "Remisiones", "Reiniciar", "Salir"}},
        {kFunciones,
         kEntidades,
         ModoMesas,
         {"Pagar", "Corregir", "Descuento", "Grabar", "Imprimir Cuenta", "Mostrador", "A la Mesa",
          "Pendientes", "Domicilios", "Trasladar toda la mesa", "Trasladar productos", "Facturas",
          "Remisiones", "Reiniciar", "Salir"}},
    };
    for (const Caso& c : casos) {
        derechos(c.funciones, c.entidades);
        EXPECT_EQ(MenuPedido::captions(c.modo, UsuarioActual), c.esperado)
            << c.funciones.join(",").toStdString();
    }
    // The user is a global, so it is put back to an empty one for the tests that follow.
    UsuarioActual = clsUsuario();
}

TEST(SeleccionCuenta, TablesArePaintedByTheirExactCaption)
{
    using E = SeleccionCuenta::EstadoMesa;
    // Four open accounts against five buttons. Account 5 paints both buttons captioned "5",
    // account 7 counts as billed because it was printed, and "9" stays free for want of an
    // account. "b" does not paint "B", since the match is case-sensitive.
    clsMesa abierta, facturada, mostrador, chica;
    abierta.setNombre("5");
    facturada.setNombre("7");
    facturada.setImpresa(true);
    mostrador.setNombre("1003"); // no button: paints nothing
    chica.setNombre("b");
    const QStringList captions = {"5", "7", "9", "5", "B"};
    EXPECT_EQ(SeleccionCuenta::estadosMesas(captions, {abierta, facturada, mostrador, chica}),
              (QList<E>{E::Abierta, E::Facturada, E::Libre, E::Abierta, E::Libre}));
    EXPECT_EQ(SeleccionCuenta::color(E::Libre), QColor(0, 255, 0));
    EXPECT_EQ(SeleccionCuenta::color(E::Abierta), QColor(255, 0, 0));
    EXPECT_EQ(SeleccionCuenta::color(E::Facturada), QColor(255, 255, 0));
}

TEST(SeleccionCuenta, CounterAndDeliveryEntriesNameTheirAccount)
{
    // A counter account is 1000 plus the number after "Mostrador ", so 12 gives "1012" and 1 gives
    // "1001". A missing number, a non-numeric one, zero or another prefix gives an empty string,
    // which stands for no account.
    const QList<std::pair<QString, QString>> botones = {{"Mostrador 12", "1012"}, {"Mostrador 1", "1001"},
                                                        {"Mostrador ", ""},       {"Mostrador x", ""},
                                                        {"Mesa 12", ""},          {"Mostrador 0", ""}};
    for (const auto& [caption, cuenta] : botones)
        EXPECT_EQ(SeleccionCuenta::cuentaDeBotonMostrador(caption), cuenta) << caption.toStdString();
    // Deliveries use 2000 as their base, so 3 gives "2003". Blanks around the number are dropped
    // before adding, as " 7 " gives "1007", and text that is not a number gives an empty account.
    EXPECT_EQ(SeleccionCuenta::cuentaDomicilio("3"), "2003");
    EXPECT_EQ(SeleccionCuenta::cuentaMostrador(" 7 "), "1007");
    EXPECT_EQ(SeleccionCuenta::cuentaDomicilio("id"), "");
}

// The order-taking screen on a fixture database with a saved map: zone 0 with tables 1, 2, 3 and
// "B", zone 1 with another table 1.
class FrmPedidoPrueba : public PruebaPedidos
{
protected:
    void SetUp() override
    {
        // The base fixture is set up first, before anything here uses conn().
        PruebaPedidos::SetUp();
        NombreEstablecimiento = "La Terraza";
        conn().comando("INSERT INTO ZONAS (id, nombre) VALUES ('0', 'Salon'), ('1', 'Terraza')");
        const QList<std::pair<QString, int>> mesas = {{"1", 0}, {"2", 0}, {"3", 0}, {"B", 0}, {"1", 1}};
        // This value is bound to posicionY, while posicionX stays at 1000. The five tables
        // therefore stand in one column at 200, 1800, 3400, 5000 and 6600; the step of 1600 is
        // larger than the height of 900, so tables of one zone do not overlap and a click on a
        // centre hits just one.
        double x = 200;
        for (const auto& [id, zona] : mesas) {
            conn().comando("INSERT INTO MESAS (idmesa, Zona, posicionX, posicionY, ancho, Alto) "
                           "VALUES (?, ?, 1000, ?, 1200, 900)",
                           {id, zona, x});
            x += 1600;
        }
        conn().comando("INSERT INTO PRODUCTOS (CodigoAB, NombreProducto, Categoria, PrecioUnidad) VALUES "
                       "('101', 'SOPA', 'PLATOS', 5000), ('102', 'JUGO', 'BEBIDAS', 3000)");
        // Rights are given before any screen is built. Tests that need fewer call derechos again
        // themselves.
        derechos(kFunciones, kEntidades);
    }
    void TearDown() override
    {
        // The screen goes first, while the database and the globals it may use are still there.
        // The input-box answer is unbound next because the handler set by responder captures this
        // fixture, and would otherwise point to a destroyed object.
        pantalla.reset();
        dlgInputBox::vincularRespuesta({});
        UsuarioActual = clsUsuario();
        ListaProductosVenta.clear();
        PruebaPedidos::TearDown();
    }
    FrmPedido& abrir(DialogosPedido* dialogos = nullptr)
    {
        // A second call builds the new screen before the old one is destroyed, because the right
        // side is evaluated first. Pointers taken from the earlier screen are dead after that. The
        // dialogs are passed by address and stay with the test, so they must exist for as long as
        // the test drives the screen.
        pantalla = std::make_unique<FrmPedido>(nullptr, dialogos);
        pantalla->resize(1024, 768);
        pantalla->show();
        // Lets the show and layout events run, so that visibility, sizes and click positions are
        // real when the test goes on.
        QCoreApplication::processEvents();
        return *pantalla;
    }
    // With BRIVANTA_CAPTURAS naming a folder, a picture of the screen is written there.
    void captura(const char* nombre)
    {
        const QString carpeta = qEnvironmentVariable("BRIVANTA_CAPTURAS");
        // File names carry no engine, so a run on several engines would overwrite the same
        // picture. One engine writes it.
        if (carpeta.isEmpty() || GetParam() != "sqlite")
            return;
        QDir().mkpath(carpeta);
        // Runs the event loop for a moment so pending layout and painting are done before the
        // picture is taken.
        QTest::qWait(50);
        EXPECT_TRUE(pantalla->grab().save(QDir(carpeta).filePath(QString::fromLatin1(nombre) + ".png")));
    }
    // Indexes follow the order of the tables in SetUp: 0, 1 and 2 are tables "1", "2" and "3", 3
    // is "B", and 4 is the table "1" of the second zone. The index is thus one less than the table
    // number in the first zone, which is easy to misread in the clicks below.
    QAbstractButton* mesa(int i) { return pantalla->mapa()->controles().mesas.at(i); }
    // Touches the visible button of that caption inside the named control.
    void tocar(const char* control, const QString& caption)
    {
        // The control name must belong to an existing child, as the result of the lookup is used
        // without a check. Hidden buttons are skipped, so a caption that is on another page of the
        // control counts as not found.
        for (QAbstractButton* b : pantalla->findChild<QWidget*>(control)->findChildren<QAbstractButton*>())
            if (b->isVisible() && b->text() == caption) {
                // The loop ends at the first match. The click may rebuild the very buttons the
                // list points to, so none of them is touched afterwards.
                QTest::mouseClick(b, Qt::LeftButton);
                return;
            }
        // This marks the test as failed without leaving it, so the steps after a missing button
        // still run and may report failures of their own.
        ADD_FAILURE() << "no hay botón " << caption.toStdString();
    }
    // Reads the colour from a dynamic property of the button instead of from its pixels. A button
    // without the property yields an invalid colour, which equals none of the three constants, so
    // the comparison fails instead of passing by chance.
    QColor color(int i) { return mesa(i)->property("colorMesa").value<QColor>(); }
    QStringList lineas()
    {
        // Gives one "NAME quantity" text per line in account order, such as "SOPA 1". Comparing
        // the whole list checks names, quantities, order and count at once, and shows when equal
        // products stay on separate lines.
        QStringList r;
        for (const LineaPedido& l : pantalla->pedido().lineas())
            r << l.nombre + " " + QString::number(l.cantidad);
        return r;
    }
    // Answers the input boxes in order; records the questions.
    void responder(QStringList respuestas)
    {
        // The lambda keeps its own copy of the answers and is mutable because it takes one off at
        // each question. Once they run out it returns an empty string. Questions are added to
        // preguntas and not cleared here, so after several calls the list holds the questions of
        // all of them.
        dlgInputBox::vincularRespuesta([this, respuestas](const QString& m, const QString&) mutable {
            preguntas << m;
            return respuestas.isEmpty() ? QString() : respuestas.takeFirst();
        });
    }

    // Owned by the fixture so that it is destroyed in TearDown, ahead of the base fixture. One
    // test also hands it to an MDI area and has to take it back before releasing it.
    std::unique_ptr<FrmPedido> pantalla;
    QStringList preguntas;
};

// The same three values the plain colour test expects: green for free, red for open, yellow for
// billed.
const QColor kVerde(0, 255, 0), kRojo(255, 0, 0), kAmarillo(255, 255, 0);

TEST_P(FrmPedidoPrueba, TheMapShowsFreeOpenAndBilledTables)
{
    // linea stores a pending order line directly in the database and returns its id. Its last
    // argument is the amount for the whole line and not the unit price: later tests pass 4 units
    // with 20000 and see 20.000 to pay. Lines stored before abrir() are there for the first
    // painting of the map.
    linea("1", "SOPA", 1, 5000);
    const int impresa = linea("2", "JUGO", 1, 3000);
    conn().comando("UPDATE Comandas SET ok = 1 WHERE IdComanda = ?", {impresa}); // bill printed once
    linea("b", "SOPA", 1, 5000);
    linea("1004", "SOPA", 1, 5000); // a counter account
    abrir();
    EXPECT_EQ(pantalla->windowTitle(), "Registro de Ventas");
    EXPECT_EQ(pantalla->ModoPedido(), ModoMesas);
    EXPECT_EQ(pantalla->vistaActual()->objectName(), "SSTMapaMesas");
    EXPECT_EQ(color(0), kRojo);
    EXPECT_EQ(color(1), kAmarillo);
    EXPECT_EQ(color(2), kVerde);
    EXPECT_EQ(color(3), kVerde); // "B" is not the account "b"
    EXPECT_EQ(color(4), kRojo);  // the table 1 of the other zone
    // The button also tells occupied from free by its icon: table 1 has one and table 3 has none.
    EXPECT_FALSE(mesa(0)->icon().isNull());
    EXPECT_TRUE(mesa(2)->icon().isNull());

    // The counter grid lists the open counter account; its header does nothing, its row loads it.
    FlexGrid* mostrador = pantalla->msgMostrador();
    ASSERT_TRUE(mostrador->isVisible());
    // Row 0 is the header, so one open account makes two rows. The column shows the number without
    // its base: account 1004 reads "4".
    ASSERT_EQ(mostrador->Rows(), 2);
    EXPECT_EQ(mostrador->TextMatrix(1, 1), "4");
    pantalla->pulsarMostrador(0);
    EXPECT_EQ(pantalla->MesaActual(), "");
    pantalla->pulsarMostrador(1);
    EXPECT_EQ(pantalla->MesaActual(), "1004");
    EXPECT_EQ(lineas(), QStringList{"SOPA 1"});

    // Settled through the store after it was loaded: free at the next refresh, and the reload
    // leaves the grid empty.
    QTest::mouseClick(mesa(0), Qt::LeftButton);
    EXPECT_EQ(lineas(), QStringList{"SOPA 1"});
    conn().comando("UPDATE Comandas SET Estado = 'Pagado' WHERE idMesa = '1'");
    pantalla->Reinicio();
    EXPECT_EQ(color(0), kVerde);
    QTest::mouseClick(mesa(0), Qt::LeftButton);
    EXPECT_TRUE(lineas().isEmpty());
}

TEST_P(FrmPedidoPrueba, MenuResetAndModalReturn)
{
    abrir();
    const QStringList admin = pantalla->captionsMenu();
    // The same 15 captions as the full-rights case of the menu test, now read from the screen
    // itself.
    EXPECT_EQ(admin.size(), 15);
    EXPECT_EQ(admin.first(), "Pagar");
    EXPECT_EQ(admin.last(), "Salir");

    // Another window over the screen and back: neither mode nor account changes.
    linea("3", "SOPA", 2, 10000);
    // The line was stored after the screen was opened, yet the click finds it: the account is read
    // from the database when the table is touched.
    QTest::mouseClick(mesa(2), Qt::LeftButton);
    pantalla->OpcionTopMenu("Trasladar productos");
    EXPECT_EQ(pantalla->aviso()->Caption(), "Elija los productos de la mesa 3 y luego la mesa destino");
    // Hiding and showing again sends the screen the same show event it gets on opening. If that
    // event started a reset, the move mode and table 3 would be lost here.
    pantalla->hide();
    pantalla->show();
    QCoreApplication::processEvents();
    EXPECT_EQ(pantalla->ModoPedido(), ModoTrasladoProductos);
    EXPECT_EQ(pantalla->MesaActual(), "3");

    // A reset forgets customer, referrer and side dishes with the account.
    DatosTercero cliente;
    // Any non-zero id serves: the checks after the reset just need to tell it from 0, the value
    // for nobody.
    cliente.idTercero = 55;
    pantalla->pedido().setCliente(cliente);
    pantalla->pedido().setRecomendador(cliente);
    pantalla->OpcionTopMenu("Reiniciar");
    EXPECT_EQ(pantalla->ModoPedido(), ModoMesas);
    EXPECT_EQ(pantalla->MesaActual(), "");
    EXPECT_EQ(pantalla->pedido().cliente().idTercero, 0);
    EXPECT_EQ(pantalla->pedido().recomendador().idTercero, 0);
    EXPECT_TRUE(pantalla->pedido().acompanamientos().isEmpty());
    EXPECT_FALSE(pantalla->aviso()->isVisible());
    // With no table chosen the move says what to choose first; the hint under the map says what a
    // held touch does and how a line already ordered takes a note.
    pantalla->OpcionTopMenu("Trasladar productos");
    EXPECT_EQ(pantalla->aviso()->Caption(), "Elija la mesa de origen, luego sus productos y la mesa destino");
    pantalla->OpcionTopMenu("Reiniciar");
    EXPECT_TRUE(pantalla->findChild<QLabel*>("Txtoo")->text().startsWith(
        "Dedo sostenido sobre un producto: edita las notas que se ofrecen al pedirlo.\n"
        "Nota a una línea ya pedida: «Ver Detalle» y toque el detalle de esa línea."));

    // "Pagar" and "Grabar" without lines do nothing; "Pendientes" shows the one pending monitor.
    mensajes.mensajes.clear();
    pantalla->OpcionTopMenu("Pagar");
    pantalla->OpcionTopMenu("Grabar");
    pantalla->OpcionTopMenu("Pendientes");
    EXPECT_TRUE(mensajes.textos().isEmpty());
    ASSERT_NE(pantalla->pendientes(), nullptr);
    EXPECT_TRUE(pantalla->pendientes()->isVisible());
    // The pointer is kept to compare after the second "Pendientes". The same address means that
    // the open monitor was shown again and no second one was built.
    frmPendientesComanda* monitor = pantalla->pendientes();
    pantalla->OpcionTopMenu("Pendientes");
    EXPECT_EQ(pantalla->pendientes(), monitor);
}

TEST_P(FrmPedidoPrueba, CounterModesResetToTheCounterAccount)
{
    const QList<std::pair<bool*, ModoPedido>> ajustes = {{&ComandaCodigos, ModoMostrador},
                                                         {&ComandaSoloMostrador, ModoProductos}};
    for (const auto& [ajuste, modo] : ajustes) {
        // Both settings are cleared before one is switched on through its pointer, so each pass
        // opens the screen with exactly one of them. The code setting leads to the counter view,
        // the counter-only setting straight to product entry. Either way a reset goes back to the
        // account "MOSTRADOR", with an empty table label, and not to an empty account.
        ComandaCodigos = ComandaSoloMostrador = false;
        *ajuste = true;
        abrir();
        EXPECT_EQ(pantalla->ModoPedido(), modo);
        pantalla->Reinicio();
        EXPECT_EQ(pantalla->MesaActual(), "MOSTRADOR");
        EXPECT_EQ(pantalla->etiquetaMesa(), "");
    }
    // In counter mode the menu starts with "Remision" and each open counter account has a button.
    ComandaSoloMostrador = false;
    ComandaCodigos = true;
    linea("1012", "SOPA", 1, 5000);
    abrir();
    EXPECT_EQ(pantalla->captionsMenu().first(), "Remision");
    MatrizBotones* cuentas = pantalla->mtzFacturasReversadas();
    ASSERT_TRUE(cuentas->isVisible());
    EXPECT_EQ(cuentas->Caption(0), "Mostrador 12");
    pantalla->pulsarCuentaMostrador(0);
    EXPECT_EQ(pantalla->MesaActual(), "1012");
    EXPECT_EQ(lineas(), QStringList{"SOPA 1"});
    // Loading a counter account keeps the counter view's menu; a change of view would have removed
    // "Remision" from the front.
    EXPECT_EQ(pantalla->captionsMenu().first(), "Remision");
    captura("pedido_mostrador");
}

TEST_P(FrmPedidoPrueba, RightClickMovesTheLoadedAccountAndShowsTheDestination)
{
    linea("1", "SOPA", 1, 5000);
    linea("2", "JUGO", 1, 3000);
    abrir();
    // The right button moves the loaded account to the table pressed, so without one it has no
    // source. The count shows that table 1 still has its line.
    QTest::mouseClick(mesa(2), Qt::RightButton); // nothing loaded: nothing moves
    EXPECT_EQ(cuenta("SELECT COUNT(*) FROM Comandas WHERE idMesa = '1'"), 1);
    QTest::mouseClick(mesa(0), Qt::LeftButton);
    // Table 1 is loaded and table 2 pressed: the soup joins the juice on table 2, table 2 becomes
    // the loaded account, and table 1, left without lines, turns green. The mode never leaves the
    // table view, unlike the menu's way of moving.
    QTest::mouseClick(mesa(1), Qt::RightButton);
    EXPECT_EQ(pantalla->MesaActual(), "2");
    EXPECT_EQ(pantalla->ModoPedido(), ModoMesas);
    EXPECT_EQ(lineas(), (QStringList{"SOPA 1", "JUGO 1"})) << lineas().join("|").toStdString();
    EXPECT_EQ(color(0), kVerde);

    // The move mode sends the whole account to the next table pressed and resets.
    pantalla->OpcionTopMenu("Trasladar toda la mesa");
    EXPECT_EQ(pantalla->ModoPedido(), ModoTrasladoMesa);
    // The account loaded is now table 2 with two lines, so both arrive at table 3. The screen
    // leaves the move mode but keeps the destination as its account.
    QTest::mouseClick(mesa(2), Qt::LeftButton);
    EXPECT_EQ(cuenta("SELECT COUNT(*) FROM Comandas WHERE idMesa = '3'"), 2);
    EXPECT_EQ(pantalla->ModoPedido(), ModoMesas);
    EXPECT_EQ(pantalla->MesaActual(), "3");
}

TEST_P(FrmPedidoPrueba, PickedLinesMoveWithTheirQuantities)
{
    const int uno = linea("1", "SOPA", 1, 5000);
    const int tres = linea("1", "JUGO", 3, 9000);
    const int cinco = linea("1", "AGUA", 5, 5000);
    abrir();
    pantalla->OpcionTopMenu("Trasladar productos");
    // In this mode a table is a destination only once a line has been picked. Until then a touch
    // just changes the source, even to a table with no lines.
    QTest::mouseClick(mesa(1), Qt::LeftButton); // nothing picked: only loads, the mode stays
    EXPECT_EQ(pantalla->MesaActual(), "2");
    EXPECT_EQ(pantalla->ModoPedido(), ModoTrasladoProductos);

    QTest::mouseClick(mesa(0), Qt::LeftButton);
    // Guards the loop below: it picks indexes 0 to 2, which exist only if all three lines were
    // loaded.
    ASSERT_EQ(pantalla->pedido().cantidadLineas(), 3);
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(pantalla->pedido().ElegirParaTraslado(i));
    // Lines of more than one unit ask how many to move, in line order, so "2" answers for the 3
    // juices and "6" for the 5 waters. The single soup moves without a question, which is why two
    // questions are expected and not three.
    responder({"2", "6"});
    QTest::mouseClick(mesa(2), Qt::LeftButton);
    EXPECT_EQ(preguntas, (QStringList{"Cantidad a trasladar", "Cantidad a trasladar"}));
    EXPECT_EQ(valor("SELECT idMesa FROM Comandas WHERE IdComanda = ?", {uno}).toString(), "3");
    // Six is more than the five units there are, so the water stays whole on table 1 and a message
    // names it. The refusal does not stop the other lines from moving.
    EXPECT_EQ(valor("SELECT idMesa FROM Comandas WHERE IdComanda = ?", {cinco}).toString(), "1");
    EXPECT_EQ(cuenta("SELECT COUNT(*) FROM Comandas WHERE idMesa = '3' AND NombreProducto = 'JUGO'"), 1);
    // Two of three units went to a new row on table 3 and the original row keeps the third. The
    // table stores that remaining unit as -1, while the screen shows quantities as positive
    // numbers.
    EXPECT_EQ(valor("SELECT Cantidad FROM Comandas WHERE IdComanda = ?", {tres}).toDouble(), -1);
    EXPECT_EQ(mensajes.textos().filter("AGUA").size(), 1);
    EXPECT_EQ(pantalla->MesaActual(), "3");
}

TEST_P(FrmPedidoPrueba, TableNamesOfVariableTables)
{
    // With this setting an account is opened by touching the zone and typing a name, not by
    // touching a table button.
    ComandaMesaVariable = true;
    abrir();
    // An empty answer, as from a cancelled box, and one of blanks are treated alike: no account is
    // opened and the view stays on the map. A real name goes straight to product entry.
    for (const QString& respuesta : {QString(), QString("  ")}) {
        responder({respuesta});
        pantalla->pulsarZona(0);
        EXPECT_EQ(pantalla->MesaActual(), "") << "sin nombre no se abre cuenta";
        EXPECT_EQ(pantalla->ModoPedido(), ModoMesas);
    }
    responder({"TERRAZA"});
    pantalla->pulsarZona(0);
    EXPECT_EQ(preguntas.last(), "Nombre de la mesa");
    EXPECT_EQ(pantalla->MesaActual(), "TERRAZA");
    EXPECT_EQ(pantalla->ModoPedido(), ModoProductos);
}

TEST_P(FrmPedidoPrueba, DeliveryListMarksDispatchedRows)
{
    linea("2001", "SOPA", 1, 5000);
    abrir();
    // Tab 0 is the map and tab 1 the deliveries; the tests below switch by these indexes.
    pantalla->findChild<QTabWidget*>("SSTMapaMesas")->setCurrentIndex(1);
    captura("pedido_domicilios");
    FlexGrid* g = pantalla->msgListaDomicilios();
    ASSERT_EQ(g->Rows(), 2);
    // Account 2001 is shown as number 1, its number less the delivery base of 2000. Row 0 is the
    // header, so touching it loads nothing.
    EXPECT_EQ(g->TextMatrix(1, 1), "Domicilio 1");
    pantalla->pulsarDomicilio(0);
    EXPECT_EQ(pantalla->MesaActual(), "");
    pantalla->pulsarDomicilio(1);
    EXPECT_EQ(pantalla->MesaActual(), "2001");
    EXPECT_EQ(lineas(), QStringList{"SOPA 1"});
}

// "Proceso (Min)" is a title of two lines: it must read whole whether a delivery is out or not.
TEST_P(FrmPedidoPrueba, TheDeliveryListsTwoLineTitleReadsWholeWithOrWithoutDeliveries)
{
    // The case without deliveries has to come first: the line added in the second pass stays in
    // the database, and the list would no longer be empty.
    for (const bool conDomicilio : {false, true}) {
        SCOPED_TRACE(conDomicilio ? "con domicilio" : "sin domicilios");
        if (conDomicilio)
            linea("2001", "SOPA", 1, 5000);
        abrir();
        pantalla->findChild<QTabWidget*>("SSTMapaMesas")->setCurrentIndex(1);
        FlexGrid* g = pantalla->msgListaDomicilios();
        ASSERT_EQ(g->Rows(), conDomicilio ? 2 : 1);
        // Measures the title in bold at the grid's own font size. The row has to hold two line
        // spacings and the column the longer word. The grid gives its sizes in twips, so they are
        // converted to pixels before comparing.
        QFont titulo = g->font();
        titulo.setPointSizeF(g->FontSize());
        titulo.setBold(true);
        const QFontMetrics medida(titulo);
        EXPECT_GE(Twips::aPixeles(g->RowHeight(0)), 2 * medida.lineSpacing());
        EXPECT_GE(Twips::aPixeles(g->ColWidth(2)), medida.horizontalAdvance(QStringLiteral("Proceso")));
    }
}

// The map and the deliveries are reached by their tabs all day: each is a key's height as a finger
// sees it, chosen or not, on a screen that still fits 1024x768.
TEST_P(FrmPedidoPrueba, TheMapAndDeliveryTabsAreAKeyTallAsDrawn)
{
    abrir();
    auto* pestanas = pantalla->findChild<QTabWidget*>("SSTMapaMesas");
    ASSERT_NE(pestanas, nullptr);
    QTest::qWait(20);
    // Both tabs are measured with either one chosen, because a style may draw the chosen tab
    // larger than the rest.
    for (int elegida : {0, 1}) {
        pestanas->setCurrentIndex(elegida);
        for (int i = 0; i < pestanas->count(); ++i)
            EXPECT_GE(DedoTactil::altoVisto(pestanas, i), EstiloTactil::kLadoMinimo)
                << pestanas->tabText(i).toStdString() << (i == elegida ? " elegida" : " sin elegir");
    }
    EXPECT_LE(pantalla->height(), 768);
    // The minimum size is checked as well as the present one: a minimum above 768 would push the
    // window past the screen as soon as a layout was recalculated.
    EXPECT_LE(pantalla->minimumSizeHint().height(), 768);
}

TEST_P(FrmPedidoPrueba, AnAccountChangedElsewhereIsReadAgainBeforeCharging)
{
    linea("1", "SOPA", 1, 5000);
    abrir();
    QTest::mouseClick(mesa(0), Qt::LeftButton);
    ASSERT_EQ(lineas(), QStringList{"SOPA 1"});
    linea("1", "JUGO", 1, 3000); // another station adds a line
    // The test emits the payment panel's signal itself, so it checks the screen's answer to it
    // without staging a payment. The screen must read the same table again, first finding the
    // added line and then, with everything paid, an empty account and a green table.
    emit pantalla->findChild<ctlPosPago*>()->RecargarCuenta();
    EXPECT_EQ(pantalla->MesaActual(), "1");
    EXPECT_EQ(lineas(), (QStringList{"SOPA 1", "JUGO 1"}));
    conn().comando("UPDATE Comandas SET Estado = 'Pagado' WHERE idMesa = '1'"); // and settles it
    emit pantalla->findChild<ctlPosPago*>()->RecargarCuenta();
    EXPECT_TRUE(lineas().isEmpty());
    EXPECT_EQ(color(0), kVerde);
}

TEST_P(FrmPedidoPrueba, TheAccountColumnIsFixedOrHalfTheWindowInRetail)
{
    // Widths of the account column are in twips, 15 to a pixel here. In retail, mode 4, it is half
    // the window: 1024 / 2 = 512 pixels gives 7680, and 1280 / 2 = 640 gives 9600. In mode 0 it
    // stays at 5000 for both windows.
    struct Caso {
        int modoFuncionamiento;
        int anchoVentana;
        int anchoCuenta;
    };
    for (const Caso& c :
         {Caso{0, 1024, 5000}, Caso{0, 1280, 5000}, Caso{4, 1024, 7680}, Caso{4, 1280, 9600}}) {
        ModoFuncionamiento = c.modoFuncionamiento;
        abrir();
        pantalla->resize(c.anchoVentana, 768);
        // The column follows the resize event, so the events must run before the width is read.
        QCoreApplication::processEvents();
        EXPECT_EQ(pantalla->AnchoCuenta(), c.anchoCuenta) << c.modoFuncionamiento << " " << c.anchoVentana;
        EXPECT_EQ(pantalla->ModoPedido(), c.modoFuncionamiento == 4 ? ModoMostrador : ModoMesas);
    }
}

TEST_P(FrmPedidoPrueba, DiscountCustomerAndDispatchFromTheScreen)
{
    MediosPago = {medioPago("Efectivo")};
    linea("1", "SOPA", 4, 20000);
    conn().comando(
        "INSERT INTO TERCEROS (nombre, Telefono1, Mail) VALUES ('Ana Gomez', '3001234', 'ana@x.co')");
    const int ana = cuenta("SELECT idTercero FROM TERCEROS WHERE nombre = 'Ana Gomez'");
    DialogosPedidoFalsos dialogos;
    abrir(&dialogos);
    QTest::mouseClick(mesa(0), Qt::LeftButton);

    // The customer button gives way to the customer's lines.
    PanelTercero* cliente = pantalla->pctDatosCliente();
    EXPECT_TRUE(cliente->boton()->isVisible());
    // The dialog returns the id and the name but no telephone or mail. The panel still shows both,
    // so they are read from the customer's record by its id and not taken from the dialog.
    dialogos.tercero = {ana, "Ana Gomez", "", ""};
    QTest::mouseClick(cliente->boton(), Qt::LeftButton);
    EXPECT_FALSE(cliente->boton()->isVisible());
    EXPECT_EQ(cliente->lineas(), QStringList({"Ana Gomez", "3001234", "ana@x.co"}));
    EXPECT_FALSE(pantalla->pctDatosRecomendado()->isVisible());

    // A discount given while the panel is shown reaches the panel.
    pantalla->OpcionTopMenu("Pagar");
    ASSERT_EQ(pantalla->vistaActual(), pantalla->pago());
    auto* porPagar = pantalla->pago()->findChild<QLabel*>("LblXPagar");
    EXPECT_EQ(porPagar->text(), "Por pagar 20.000");
    // Ten percent and no fixed amount: 20000 less 2000 leaves the 18.000 expected. The label was
    // looked up before the discount, so this also shows that the open panel is updated in place.
    dialogos.eleccionDescuento = DialogosPedido::Descuento{10, 0};
    pantalla->OpcionTopMenu("Descuento");
    EXPECT_EQ(porPagar->text(), "Por pagar 18.000");
    captura("pedido_descuento_pago");
    pantalla->OpcionTopMenu("Reiniciar");
    EXPECT_TRUE(cliente->boton()->isVisible());

    // "Marcar Salida" dispatches the delivery of the row chosen, and nothing on the header.
    linea("2003", "SOPA", 1, 5000);
    pantalla->findChild<QTabWidget*>("SSTMapaMesas")->setCurrentIndex(1);
    FlexGrid* domicilios = pantalla->msgListaDomicilios();
    // The button works on the grid's current row, so the row is set before each click. On row 0,
    // the header, the delivery must stay undispatched; on row 1 it is marked "S".
    domicilios->setRow(0);
    pantalla->BtnSalidaDomicilio()->click();
    EXPECT_NE(valor("SELECT desp FROM Comandas WHERE idMesa = '2003'").toString(), "S");
    domicilios->setRow(1);
    pantalla->BtnSalidaDomicilio()->click();
    EXPECT_EQ(valor("SELECT desp FROM Comandas WHERE idMesa = '2003'").toString(), "S");
    captura("pedido_domicilio_despachado");
}

// The side dish chosen reaches the cook: "Ver Detalle" lists it under the note, and the kitchen
// ticket prints it under its dish.
TEST_P(FrmPedidoPrueba, ATrayTouchedOffersItsSideDishesAndItsNoteAndBothAreSavedWithTheLine)
{
    ListaImpresorasFalsa impresoras{{"Caja", "Cocina"}};
    FabricaImpresorasFalsa fabrica;
    ImpresionEstacion impresion;
    // Binds a pointer to a local object into a global place. It has to be unbound again before the
    // test ends, or later printing would use a destroyed object.
    ImpresionComandas::vincular(&impresion);
    ImprimirComanda = "Impresora";
    NumeroDeComandas = 1;
    ImpresorasArea = {{"Cocina", "Ninguna", "COCINA", 1, 0}};
    conn().comando("INSERT INTO PRODUCTOS (CodigoAB, NombreProducto, Categoria, PrecioUnidad, Negocio) VALUES "
                   "('103', 'BANDEJA', 'PLATOS', 12000, 'COCINA')");
    // The three ingredients are marked variable, which is what makes the tray offer them as side
    // dishes. The soup has no such rows, so it is added without any question.
    conn().comando("INSERT INTO RZS (IdProducto, IdInsumo, producto, insumo, cantidad, medida, tipo) VALUES "
                   "('103', '601', 'BANDEJA', 'ARROZ', 1, 'GRAMOS', 'VARIABLE 1'), "
                   "('103', '602', 'BANDEJA', 'PAPA', 1, 'GRAMOS', 'VARIABLE 1'), "
                   "('103', '603', 'BANDEJA', 'ENSALADA', 1, 'GRAMOS', 'VARIABLE 2')");
    conn().comando("INSERT INTO INSUMOS (codigo, nombre) VALUES ('601', 'ARROZ'), ('602', 'PAPA'), "
                   "('603', 'ENSALADA')");
    conn().comando("INSERT INTO PREFERENCIASX (Categoria, Preferencia) VALUES ('BANDEJA', 'sin sal'), "
                   "('BANDEJA', 'bien asado')");
    DAO_Productos().CargarListaProductosVenta(); // as the program's start-up does
    abrir();
    QTest::mouseClick(mesa(0), Qt::LeftButton); // a free table: product entry at once
    ASSERT_EQ(pantalla->ModoPedido(), ModoProductos);
    tocar("mzCategorias", "PLATOS");

    // The note dialog waits for its answer: two notes touched, then "Cargar".
    QStringList notas;
    // The dialog blocks the click that opens it, so its answers must be scheduled beforehand. The
    // timer fires in the first event loop that runs, which is the dialog's own. An event loop run
    // between here and the tray would fire it too early, with no dialog to answer.
    QTimer::singleShot(0, [&] {
        auto* d = qobject_cast<DialogDetalleComanda*>(QApplication::activeModalWidget());
        ASSERT_NE(d, nullptr);
        for (QAbstractButton* b : d->CommandDetalle())
            notas << b->text();
        // Index 1 is touched before index 0 on purpose. The buttons stand in alphabetical order,
        // while the saved text follows the order of touching: "sin sal" first, then "bien asado".
        QTest::mouseClick(d->CommandDetalle().at(1), Qt::LeftButton);
        QTest::mouseClick(d->CommandDetalle().at(0), Qt::LeftButton);
        QTest::mouseClick(d->cmdCargar(), Qt::LeftButton);
    });
    tocar("mzProductos", "SOPA"); // no notes and no side dishes: nothing is asked
    EXPECT_FALSE(pantalla->findChild<OpcionesAcompanamiento*>()->isVisible());
    tocar("mzProductos", "BANDEJA");
    EXPECT_EQ(notas, (QStringList{"bien asado", "sin sal"}));
    ASSERT_EQ(lineas(), (QStringList{"SOPA 1", "BANDEJA 1"}));
    EXPECT_EQ(pantalla->pedido().lineas()[1].detalle, "sin sal\r\nbien asado");

    // The side-dish choice lists the tray's side dishes; two salads are loaded with it.
    auto* opciones = pantalla->findChild<OpcionesAcompanamiento*>();
    ASSERT_TRUE(opciones->isVisible());
    FlexGrid* g = opciones->mfgOpciones();
    // This list has no header, so its three rows are the three side dishes sorted by name. Row 1
    // is therefore the salad, code 603, which the ticket and the database are checked for below.
    ASSERT_EQ(g->Rows(), 3);
    EXPECT_EQ(QStringList({g->TextMatrix(0, 1), g->TextMatrix(1, 1), g->TextMatrix(2, 1)}),
              (QStringList{"ARROZ", "ENSALADA", "PAPA"}));
    captura("pedido_acompanamientos");
    opciones->pulsarFila(1);
    opciones->txtCantidadOpciones()->setText("2");
    QTest::mouseClick(opciones->cmdCargar(), Qt::LeftButton);
    EXPECT_FALSE(opciones->isVisible());

    auto* detalle = pantalla->findChild<QAbstractButton*>("cmdDetallePedido");
    ASSERT_NE(detalle, nullptr);
    QTest::mouseClick(detalle, Qt::LeftButton);
    FlexGrid* pedido = pantalla->findChild<FlexGrid*>("msgPedido");
    ASSERT_NE(pedido, nullptr);
    // The column is found by its title, so the check does not depend on its position. Row 2 is the
    // tray, as row 0 is the header and row 1 the soup.
    const int columna = modTabla::BuscarColumna("Detalle", *pedido);
    EXPECT_EQ(pedido->TextMatrix(2, columna), "sin sal\r\nbien asado\r\n+ 2 ENSALADA");
    EXPECT_EQ(pedido->TextMatrix(1, columna), "");
    captura("pedido_detalle_acompanamientos");
    QTest::mouseClick(detalle, Qt::LeftButton);

    pantalla->OpcionTopMenu("Grabar");
    ImpresionComandas::vincular(nullptr);
    ASSERT_EQ(fabrica.impresos().size(), 1);
    QStringList ticket;
    // Lines are trimmed because the ticket's indentation is not under test. The dish is then
    // located by its text and the four lines from there compared, which proves that notes and side
    // dish come directly under it and in that order.
    for (const QString& fila : textoImpreso(*fabrica.impresos().first().impresora))
        ticket << fila.trimmed();
    const qsizetype plato = ticket.indexOf("1 BANDEJA");
    ASSERT_GE(plato, 0) << ticket.join('\n').toStdString();
    EXPECT_EQ(ticket.mid(plato, 4), QStringList({"1 BANDEJA", "-> SIN SAL", "-> BIEN ASADO", "+ 2 ENSALADA"}));
    const int bandeja = cuenta("SELECT IdComanda FROM Comandas WHERE idMesa = '1' AND CodigoAB = '103'");
    ASSERT_GT(bandeja, 0);
    // Notes and side dishes are stored apart: the order line keeps just the two notes, and the
    // salad goes to its own table by ingredient code and quantity. The "+ 2 ENSALADA" seen on
    // screen is put together for display.
    EXPECT_EQ(valor("SELECT Detalle FROM Comandas WHERE IdComanda = ?", {bandeja}).toString(),
              "sin sal\r\nbien asado");
    Recordset lados =
        conn().Query("SELECT CODINSUMO, CANTIDAD FROM Acompanamientos WHERE IDCOMANDA = ?", {bandeja});
    ASSERT_FALSE(lados.Eof());
    EXPECT_EQ(lados.texto("CODINSUMO").trimmed(), "603");
    EXPECT_EQ(lados.numero("CANTIDAD"), 2);
    lados.MoveNext();
    EXPECT_TRUE(lados.Eof());
    EXPECT_EQ(cuenta("SELECT COUNT(*) FROM Acompanamientos"), 1); // none for the soup
}

TEST_P(FrmPedidoPrueba, ASearchPickWithoutCustomerAsksForOneAndAddsTheLineAnyway)
{
    ComandaCodigos = true;
    conn().comando("INSERT INTO TERCEROS (nombre, Telefono1) VALUES ('Ana Gomez', '3001234')");
    const int ana = cuenta("SELECT idTercero FROM TERCEROS WHERE nombre = 'Ana Gomez'");
    DialogosPedidoFalsos dialogos;
    abrir(&dialogos);
    ASSERT_EQ(pantalla->MesaActual(), "MOSTRADOR");
    TextSearch* busqueda = pantalla->findChild<PanelCodigos*>()->txtNombreProducto();
    // Stands in for a choice in the search box by emitting its signal with the code and the name,
    // so no typing or result list is involved.
    auto elegir = [&](const QString& codigo, const QString& nombre) {
        QStringList valores{codigo, nombre};
        emit busqueda->SelectOption(valores);
    };

    elegir("101", "SOPA"); // the question is left unanswered: the line comes all the same
    EXPECT_EQ(dialogos.abiertos, QStringList{"cliente"});
    EXPECT_EQ(lineas(), QStringList{"SOPA 1"});
    dialogos.tercero = {ana, "Ana Gomez", "3001234", ""};
    elegir("102", "JUGO");
    EXPECT_EQ(dialogos.abiertos, (QStringList{"cliente", "cliente"}));
    EXPECT_EQ(pantalla->pedido().cliente().idTercero, ana);
    // The list of opened dialogs stays at two, as the second pick already gave the account a
    // customer. The soup comes as a third line and is not added to the first one.
    elegir("101", "SOPA"); // the account has its customer now
    EXPECT_EQ(dialogos.abiertos.size(), 2);
    EXPECT_EQ(lineas(), (QStringList{"SOPA 1", "JUGO 1", "SOPA 1"}));
    EXPECT_EQ(pantalla->pctDatosCliente()->lineas().first(), "Ana Gomez");
}

// On the deliveries tab "Asignar Cliente" is for a delivery: with a table last touched it starts a
// new delivery (or, without the right to take deliveries, asks for one of the list), and never
// gives the customer to that table; with a delivery chosen it is that delivery's customer.
TEST_P(FrmPedidoPrueba, OnTheDeliveriesTabAsignarClienteIsForADelivery)
{
    conn().comando(
        "INSERT INTO TERCEROS (nombre, Telefono1, Direccion) VALUES ('Ana Gomez', '3001234', 'Calle 5')");
    const int ana = cuenta("SELECT idTercero FROM TERCEROS WHERE nombre = 'Ana Gomez'");
    linea("1", "JUGO", 1, 3000);
    linea("2001", "SOPA", 1, 5000);
    DialogosPedidoFalsos dialogos;
    dialogos.tercero = {ana, "Ana Gomez", "3001234", "Calle 5"};
    abrir(&dialogos);
    QTest::mouseClick(mesa(0), Qt::LeftButton);
    ASSERT_EQ(pantalla->MesaActual(), "1");
    pantalla->findChild<QTabWidget*>("SSTMapaMesas")->setCurrentIndex(1);

    // The rights are cut with the screen already open, so the button has to consult them when
    // touched and not at opening. Without "Domicilios" it asks for a delivery from the list and
    // opens no dialog.
    derechos(kFunciones, {"Comandas"});
    mensajes.mensajes.clear();
    QTest::mouseClick(pantalla->pctDatosCliente()->boton(), Qt::LeftButton);
    EXPECT_TRUE(dialogos.abiertos.isEmpty());
    EXPECT_EQ(mensajes.textos(),
              QStringList{"Elija en la lista el domicilio al que desea asignar el cliente"});
    EXPECT_EQ(pantalla->MesaActual(), "1");

    derechos(kFunciones, kEntidades);
    QTest::mouseClick(pantalla->pctDatosCliente()->boton(), Qt::LeftButton);
    EXPECT_EQ(dialogos.abiertos, QStringList{"domicilio"});
    // The new delivery has no number yet and goes by the provisional account "DOMICILIO". The
    // count that follows proves that table 1, loaded until now, did not receive the customer.
    EXPECT_EQ(pantalla->MesaActual(), "DOMICILIO");
    EXPECT_EQ(
        cuenta("SELECT COUNT(*) FROM Comandas WHERE idMesa = '1' AND Tercero = ?", {QString::number(ana)}),
        0);

    pantalla->findChild<QTabWidget*>("SSTMapaMesas")->setCurrentIndex(1);
    pantalla->pulsarDomicilio(1);
    ASSERT_EQ(pantalla->MesaActual(), "2001");
    // With a stored delivery loaded the plain customer dialog opens instead, and the choice is
    // written to the stored lines at once, without saving the account.
    QTest::mouseClick(pantalla->pctDatosCliente()->boton(), Qt::LeftButton);
    EXPECT_EQ(dialogos.abiertos, (QStringList{"domicilio", "cliente"}));
    EXPECT_EQ(
        cuenta("SELECT COUNT(*) FROM Comandas WHERE idMesa = '2001' AND Tercero = ?", {QString::number(ana)}),
        1);
}

TEST_P(FrmPedidoPrueba, TheDeliveriesTabShowsTheDeliveryCustomer)
{
    conn().comando("INSERT INTO TERCEROS (nombre, Telefono1, Direccion, Mail) VALUES "
                   "('Ana Gomez', '3001234', 'Calle 5 # 10-20', 'ana@x.co')");
    const int ana = cuenta("SELECT idTercero FROM TERCEROS WHERE nombre = 'Ana Gomez'");
    linea("2001", "SOPA", 1, 5000);
    conn().comando("UPDATE Comandas SET Tercero = ? WHERE idMesa = '2001'", {QString::number(ana)});
    linea("1", "JUGO", 1, 3000);
    abrir();
    pantalla->findChild<QTabWidget*>("SSTMapaMesas")->setCurrentIndex(1);
    QGroupBox* datos = pantalla->FrameDatosDomicilio();
    ASSERT_TRUE(datos->isVisible());
    EXPECT_EQ(datos->title(), "Datos Domicilio");
    // No delivery is chosen yet, so the frame is in view with its three values empty, although a
    // delivery with a customer is in the list.
    EXPECT_EQ(pantalla->datosDomicilio(), (QStringList{"", "", ""}));

    // Text left in the box before a delivery is chosen belongs to none. Choosing one must clear
    // it, or the remark would pass to the wrong customer.
    pantalla->TextDetalleDomicilio()->setPlainText("timbre dañado");
    pantalla->pulsarDomicilio(1);
    EXPECT_EQ(pantalla->datosDomicilio(), (QStringList{"Ana Gomez", "Calle 5 # 10-20", "3001234"}));
    EXPECT_EQ(pantalla->TextDetalleDomicilio()->toPlainText(), "");
    captura("pedido_datos_domicilio");

    // Another kind of account shows no delivery data.
    QTest::mouseClick(mesa(0), Qt::LeftButton);
    EXPECT_EQ(pantalla->datosDomicilio(), (QStringList{"", "", ""}));
}

// The amount to pay, tip and all, stays whole in sight under whatever the account column shows
// above it: the kitchen notice of a save and the rows of a discount and of two tax rates, on the
// height the program's window leaves the screen. The notice is the saved table's: a new delivery
// does not show it.
TEST_P(FrmPedidoPrueba, TheAmountToPayStaysWholeInSightUnderTheKitchenNoticeAndADiscount)
{
    // These settings together give the account its greatest number of total rows: tax, a ten
    // percent tip, and a charge of 3000 for a delivery. The two products get different tax codes
    // so that two tax rows appear.
    Regimen = "Comun";
    Propina = true;
    Servicio = 10;
    ValorDomicilio = 3000;
    conn().comando("UPDATE PRODUCTOS SET Negocio = 'COCINA', ImpX = 3 WHERE CodigoAB = '101'");
    conn().comando("UPDATE PRODUCTOS SET Negocio = 'COCINA', ImpX = 1 WHERE CodigoAB = '102'");
    // The sale list is a copy in memory, so it is loaded after the updates; loaded earlier it
    // would lack the kitchen area and the tax codes.
    DAO_Productos().CargarListaProductosVenta();
    ImprimirComanda = "Impresora";
    NumeroPersonasComanda = false;
    ImpresorasArea = {{"Cocina", "Ninguna", "COCINA", 1, 0}};
    ListaImpresorasFalsa impresoras{{"Caja", "Cocina"}};
    FabricaImpresorasFalsa fabrica;
    // Both printers are made to fail, so saving leaves the kitchen notice on the account. That
    // notice takes room above the totals, which is the tight case under test.
    fabrica.fallan = {"Caja", "Cocina"};
    ImpresionEstacion impresion;
    ImpresionComandas::vincular(&impresion);
    DialogosPedidoFalsos dialogos;
    dialogos.eleccionDescuento = DialogosPedido::Descuento{10, 0};
    abrir(&dialogos);
    pantalla->resize(RecorridoMenu::kAnchoPantalla, RecorridoMenu::kAltoPantalla);
    QCoreApplication::processEvents();

    auto* totales = pantalla->findChild<FlexGrid*>("msgTotalesCuenta");
    ASSERT_NE(totales, nullptr);
    // Checks the last row of the totals: its caption, its amount and its place. The amount is the
    // account plus valorPropina, which holds the delivery charge when the account is a delivery.
    // An ASSERT in here leaves just this lambda, and the test goes on with its next step.
    const auto aLaVista = [&](const char* paso, const QString& ultima) {
        QCoreApplication::processEvents();
        SCOPED_TRACE(paso);
        ASSERT_GT(totales->Rows(), 0);
        const int fila = totales->Rows() - 1;
        EXPECT_EQ(totales->TextMatrix(fila, 0), ultima);
        const PedidoModelo& cuenta = pantalla->pedido();
        EXPECT_EQ(totales->TextMatrix(fila, 1),
                  Utilidades::FormatoMoneda(cuenta.totales().valorCuenta + cuenta.totales().valorPropina));
        for (int col = 0; col < 2; ++col) {
            // The cell's rectangle is relative to the grid, so it is also mapped to the screen. It
            // must lie inside both: a cell can fit its grid while the grid itself is pushed below
            // the window's edge. The minimum height, text plus 8 pixels, catches a row that is
            // squeezed.
            const QRect celda = totales->rectCelda(fila, col);
            const QRect enPantalla(totales->mapTo(pantalla.get(), celda.topLeft()), celda.size());
            EXPECT_GE(celda.height(), totales->fontMetrics().height() + 8) << col;
            EXPECT_TRUE(totales->rect().contains(celda) && pantalla->rect().contains(enPantalla))
                << "column " << col << " at " << enPantalla.y() << "+" << enPantalla.height() << " of "
                << pantalla->height();
        }
        EXPECT_TRUE(totales->isVisible());
        captura(paso);
    };

    QTest::mouseClick(mesa(0), Qt::LeftButton);
    tocar("mzCategorias", "PLATOS");
    tocar("mzProductos", "SOPA");
    tocar("mzCategorias", "BEBIDAS");
    tocar("mzProductos", "JUGO");
    aLaVista("total_con_propina", "Valor Cuenta mas Propina");
    pantalla->OpcionTopMenu("Grabar");
    ASSERT_FALSE(pantalla->avisoComanda().isEmpty());
    // Saving the account does not leave it loaded for the next step, so the table is touched
    // again. The notice must still be there, as it belongs to this same table.
    QTest::mouseClick(mesa(0), Qt::LeftButton);
    ASSERT_EQ(pantalla->pedido().cantidadLineas(), 2);
    ASSERT_FALSE(pantalla->avisoComanda().isEmpty());
    aLaVista("total_bajo_el_aviso", "Valor Cuenta mas Propina");
    pantalla->OpcionTopMenu("Descuento");
    ASSERT_GT(pantalla->pedido().totales().valorDescuento, 0);
    ASSERT_EQ(totales->TextMatrix(0, 0), "Descuento 10%");
    aLaVista("total_con_descuento", "Valor Cuenta mas Propina");

    // A new delivery is another account: the notice goes, its charge takes the tip's rows.
    dialogos.tercero = {7, "Ana Gomez", "3001234", "Calle 5"};
    pantalla->OpcionTopMenu("Domicilios");
    ASSERT_EQ(pantalla->ModoPedido(), ModoProductos);
    EXPECT_EQ(pantalla->avisoComanda(), "");
    tocar("mzCategorias", "PLATOS");
    tocar("mzProductos", "SOPA");
    aLaVista("total_domicilio", "Valor Cuenta mas Domicilio");
    ImpresionComandas::vincular(nullptr);
}

// A quick double tap on a table, as a finger gives it to the window: whichever of its two taps
// opens the product panel, the other never acts on the product the panel puts under the finger. A
// double tap that begins on a product adds it twice.
TEST_P(FrmPedidoPrueba, ADoubleTapOnATableAddsNoLine)
{
    DAO_Productos().CargarListaProductosVenta();
    abrir();
    // Events are sent to the native window and not to a widget. Qt then looks for the widget under
    // the point at each tap, as with a real finger; sent to the table's button, the second tap
    // could not land on a product.
    QWindow* ventana = pantalla->windowHandle();
    ASSERT_NE(ventana, nullptr);
    // The centre of table "B" is taken while the map is on view. The same point is used for all
    // three double taps, including those that land on the product panel.
    const QPoint centro = mesa(3)->mapTo(pantalla.get(), mesa(3)->rect().center());
    // Adds up quantities instead of counting lines, so two taps on a product give 2 whether they
    // make two lines or one line of two.
    const auto cantidad = [this] {
        double total = 0;
        for (const LineaPedido& l : pantalla->pedido().lineas())
            total += l.cantidad;
        return total;
    };

    // A free table: the first tap opens the products, the second lands on one.
    QTest::mouseDClick(ventana, Qt::LeftButton, {}, centro);
    ASSERT_EQ(pantalla->MesaActual(), "B");
    ASSERT_EQ(pantalla->ModoPedido(), ModoProductos);
    QWidget* bajoElDedo = pantalla->childAt(centro);
    // Proves that the test means something: if no product lay under this point, the second tap
    // would add nothing in any event.
    ASSERT_TRUE(bajoElDedo && pantalla->findChild<QWidget*>("mzProductos")->isAncestorOf(bajoElDedo))
        << "la mesa no queda bajo un producto";
    EXPECT_EQ(cantidad(), 0);

    // The table loaded already: the first tap opens the products, the second lands on one.
    pantalla->OpcionTopMenu("A la Mesa");
    // "A la Mesa" went back to the map with table "B" still loaded, and touching a loaded table
    // opens product entry. This is the other way the panel can appear under the finger.
    QTest::mouseDClick(ventana, Qt::LeftButton, {}, centro);
    ASSERT_EQ(pantalla->ModoPedido(), ModoProductos);
    EXPECT_EQ(cantidad(), 0);

    // The products are on view now, so both taps belong to the product: 0 + 2 = 2.
    QTest::mouseDClick(ventana, Qt::LeftButton, {}, centro);
    EXPECT_EQ(cantidad(), 2);
}

// The store fails half-way through a save, a table move (from the menu or held on a table), a line
// move (also on a later line of several) or a settlement: the screen tells why, every account and
// the corrections log stay as stored, and the screen goes on working.
TEST_P(FrmPedidoPrueba, AStoreFailureInASaveAMoveOrASettlementIsToldAndChangesNothing)
{
    MediosPago = {medioPago("Efectivo")};
    linea("1", "SOPA", 1, 5000);
    linea("1", "JUGO", 1, 3000);
    DAO_Productos().CargarListaProductosVenta();
    abrir();
    // A picture of the stored orders as text: id, table, state, quantity and concept of each row
    // in id order. Comparing it before and after shows a moved, split, paid or added row alike.
    const auto filas = [this] {
        QStringList r;
        for (Recordset rs = conn().Query("SELECT IdComanda, idMesa, Estado, Cantidad, Concepto FROM Comandas "
                                         "ORDER BY IdComanda");
             !rs.Eof(); rs.MoveNext())
            r << QStringList{rs.texto("IdComanda"), rs.texto("idMesa"), rs.texto("Estado"),
                             QString::number(rs.numero("Cantidad")), rs.texto("Concepto")}
                     .join(' ');
        return r;
    };
    const QStringList guardadas = filas();
    const int correcciones = cuenta("SELECT COUNT(*) FROM Correcciones");
    // Each case names the statement and the row condition that make the store fail, the touches
    // that lead there, and the message expected. In the conditions NEW is the row being written,
    // so a case can fail at a chosen row and let the earlier ones through.
    const struct {
        const char* que;
        const char* evento;
        const char* condicion;
        std::function<void()> accion;
        const char* aviso;
    } casos[] = {
        {"save", "INSERT", "1 = 1",
         [&] {
             QTest::mouseClick(mesa(0), Qt::LeftButton);
             QTest::mouseClick(mesa(0), Qt::LeftButton); // the loaded table again: product entry
             tocar("mzCategorias", "PLATOS");
             tocar("mzProductos", "SOPA");
             // The third line exists on the screen alone until "Grabar". The failed insert must
             // leave just the two stored ones in the database.
             ASSERT_EQ(lineas(), (QStringList{"SOPA 1", "JUGO 1", "SOPA 1"}));
             pantalla->OpcionTopMenu("Grabar");
         },
         "No se grabó la cuenta."},
        {"table move from the menu", "UPDATE", "NEW.idMesa = '3'",
         [&] {
             QTest::mouseClick(mesa(0), Qt::LeftButton);
             pantalla->OpcionTopMenu("Trasladar toda la mesa");
             QTest::mouseClick(mesa(2), Qt::LeftButton);
         },
         "No se pudo trasladar la mesa 1 a la mesa 3."},
        {"table move held on a table", "UPDATE", "NEW.idMesa = '3'",
         [&] {
             QTest::mouseClick(mesa(0), Qt::LeftButton);
             QTest::mouseClick(mesa(2), Qt::RightButton);
         },
         "No se pudo trasladar la mesa 1 a la mesa 3."},
        {"line move", "UPDATE", "NEW.idMesa = '3'",
         [&] {
             pantalla->OpcionTopMenu("Trasladar productos");
             QTest::mouseClick(mesa(0), Qt::LeftButton);
             // The line has one unit, so no quantity is asked and the move goes straight to the
             // store.
             ASSERT_TRUE(pantalla->pedido().ElegirParaTraslado(0));
             QTest::mouseClick(mesa(2), Qt::LeftButton);
         },
         "No se pudo completar el traslado de los productos."},
        {"move of two lines failing on the second", "UPDATE", "NEW.idMesa = '3' AND NEW.NombreProducto = 'JUGO'",
         [&] {
             pantalla->OpcionTopMenu("Trasladar productos");
             QTest::mouseClick(mesa(0), Qt::LeftButton);
             ASSERT_EQ(lineas(), (QStringList{"SOPA 1", "JUGO 1"}));
             // The condition lets the soup's update pass and fails on the juice. With both lines
             // picked, the first change has already been made when the second fails, so the
             // unchanged picture proves that the whole move is undone.
             ASSERT_TRUE(pantalla->pedido().ElegirParaTraslado(0));
             ASSERT_TRUE(pantalla->pedido().ElegirParaTraslado(1));
             QTest::mouseClick(mesa(2), Qt::LeftButton);
         },
         "No se pudo completar el traslado de los productos."},
        {"settlement", "INSERT", "NEW.Concepto = 'Caja Recibido'",
         [&] {
             // The condition fails the row that records the money received and not the first write
             // of the payment, so anything written before it has to be taken back as well.
             QTest::mouseClick(mesa(0), Qt::LeftButton);
             pantalla->OpcionTopMenu("Pagar");
             ASSERT_EQ(pantalla->vistaActual(), pantalla->pago());
             QTest::mouseClick(pantalla->pago()->findChild<QAbstractButton*>("cmdPagoTotal"), Qt::LeftButton);
         },
         "Hubo un error en el procedimiento de cancelación de la cuenta"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.que);
        // The failure is set just before the action and removed before the reset, so that a case
        // runs with its own condition alone.
        provocarFalla(conn(), c.evento, "Comandas", c.condicion);
        mensajes.mensajes.clear();
        c.accion();
        const QString dicho = mensajes.textos().join("|");
        // The message must carry both the screen's own sentence and the store's reason, here the
        // text "disco lleno". Either one alone would not tell the cashier what failed and why.
        EXPECT_TRUE(dicho.contains(c.aviso) && dicho.contains("disco lleno")) << dicho.toStdString();
        EXPECT_EQ(filas(), guardadas);
        EXPECT_EQ(cuenta("SELECT COUNT(*) FROM Correcciones"), correcciones);
        // A failed move is over: the screen waits for a new choice, not for another destination.
        EXPECT_NE(pantalla->ModoPedido(), ModoTrasladoMesa);
        EXPECT_NE(pantalla->ModoPedido(), ModoTrasladoProductos);
        EXPECT_FALSE(pantalla->findChild<QWidget*>("CltAviso")->isVisible());
        quitarFalla(conn(), "Comandas");
        // Drops what the failed action left on the screen, such as the unsaved line of the first
        // case, so the next case begins on the map with no account.
        pantalla->OpcionTopMenu("Reiniciar");
    }

    // The table itself touched as the destination moves nothing and ends the move.
    QTest::mouseClick(mesa(0), Qt::LeftButton);
    pantalla->OpcionTopMenu("Trasladar toda la mesa");
    mensajes.mensajes.clear();
    QTest::mouseClick(mesa(0), Qt::LeftButton);
    EXPECT_EQ(pantalla->ModoPedido(), ModoMesas);
    EXPECT_TRUE(mensajes.mensajes.isEmpty()) << mensajes.textos().join("|").toStdString();
    EXPECT_EQ(filas(), guardadas);

    // The screen works on: the same move goes through once the store takes it.
    QTest::mouseClick(mesa(0), Qt::LeftButton);
    pantalla->OpcionTopMenu("Trasladar toda la mesa");
    QTest::mouseClick(mesa(2), Qt::LeftButton);
    EXPECT_EQ(cuenta("SELECT COUNT(*) FROM Comandas WHERE idMesa = '3'"), 2);
    EXPECT_EQ(pantalla->MesaActual(), "3");
}

// An account the store could not read (the server gone as the table was touched, or as a payment
// saved it) leaves the map on view and no account loaded: the table touched again reads its
// account, instead of opening product entry on lines never seen or leaving the payment panel
// asking for an account no longer there.
TEST_P(FrmPedidoPrueba, AnAccountThatCouldNotBeReadIsNotLoadedAndTheMapStaysOnView)
{
    MediosPago = {medioPago("Efectivo")};
    linea("1", "SOPA", 1, 5000);
    linea("2", "JUGO", 2, 6000);
    DAO_Productos().CargarListaProductosVenta();
    abrir();
    // Renaming the table makes any statement on Comandas fail without losing its rows. It has to
    // be named back before the checks, because they read accounts again.
    const auto fueraDeAlcance = [this](bool fuera) {
        conn().comando(fuera ? "ALTER TABLE Comandas RENAME TO ComandasFuera"
                             : "ALTER TABLE ComandasFuera RENAME TO Comandas");
    };
    // The first step runs with the table in place and the second with it gone. This lets the
    // payment case load its account and open the payment panel normally and lose the store just as
    // the payment is pressed.
    const struct {
        const char* que;
        std::function<void()> antes;
        std::function<void()> toque;
    } casos[] = {
        {"table touched", [] {}, [&] { QTest::mouseClick(mesa(1), Qt::LeftButton); }},
        {"payment saved",
         [&] {
             QTest::mouseClick(mesa(1), Qt::LeftButton);
             pantalla->OpcionTopMenu("Pagar");
             ASSERT_EQ(pantalla->vistaActual(), pantalla->pago());
         },
         [&] { QTest::mouseClick(pantalla->pago()->findChild<QAbstractButton*>("cmdPagoTotal"), Qt::LeftButton); }},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.que);
        c.antes();
        fueraDeAlcance(true);
        // The error is expected to come out of the click and reach the caller, so the screen must
        // have put itself in order before it left.
        EXPECT_THROW(c.toque(), DatabaseError);
        fueraDeAlcance(false);
        EXPECT_EQ(pantalla->vistaActual()->objectName(), "SSTMapaMesas");
        EXPECT_TRUE(pantalla->MesaActual().isEmpty());
        EXPECT_TRUE(pantalla->etiquetaMesa().isEmpty());
        EXPECT_TRUE(lineas().isEmpty());

        // A single touch has to read the account and stay on the map. Had the screen kept table 2
        // as loaded, this touch would count as a second one and open product entry without reading
        // the lines.
        QTest::mouseClick(mesa(1), Qt::LeftButton);
        EXPECT_EQ(pantalla->MesaActual(), "2");
        EXPECT_EQ(lineas(), QStringList{"JUGO 2"});
        EXPECT_FALSE(pantalla->etiquetaMesa().isEmpty());
        EXPECT_EQ(pantalla->vistaActual()->objectName(), "SSTMapaMesas");
        pantalla->OpcionTopMenu("Reiniciar");
    }
    // Both lines are still pending, so the payment that failed settled nothing.
    EXPECT_EQ(cuenta("SELECT COUNT(*) FROM Comandas WHERE Estado = 'Pendiente'"), 2);
}

// The cashier types an amount on the payment's own keypad, the screen in its frame of the main window
// as the program shows it: the keys take no focus, so the frame takes it at each touch and hands it
// back. The digits stay as touched and the amount is taken whole.
TEST_P(FrmPedidoPrueba, AnAmountTouchedOnThePaymentKeypadIsTakenWhole)
{
    MediosPago = {medioPago("Efectivo"), medioPago("Tarjeta")};
    linea("1", "SOPA", 8, 40000);
    QMdiArea principal;
    principal.resize(1024, 768);
    // Built here and not by abrir(), because the screen must live inside a frame of the MDI area
    // instead of being a window of its own.
    pantalla = std::make_unique<FrmPedido>(nullptr, nullptr);
    QMdiSubWindow* marco = principal.addSubWindow(pantalla.get());
    principal.show();
    marco->showMaximized();
    principal.activateWindow();
    // Keyboard focus exists only in an active window. Without this wait the focus check on the
    // amount box could fail for reasons outside the screen.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&principal));
    QTest::mouseClick(mesa(0), Qt::LeftButton);
    pantalla->OpcionTopMenu("Pagar");
    ASSERT_EQ(pantalla->vistaActual(), pantalla->pago());
    auto* caja = pantalla->pago()->findChild<QLineEdit*>("TxtPago");
    ASSERT_TRUE(caja->hasFocus());
    auto* teclado = pantalla->pago()->findChild<xcKeypad*>("xcKeypadPago");
    const auto tecla = [teclado](const QString& caption) {
        for (QPushButton* b : teclado->findChildren<QPushButton*>())
            if (b->isVisible() && b->text() == caption)
                return b;
        // The cast gives this return the same type as the one above; a lambda with a deduced
        // return type does not accept a bare nullptr beside a pointer.
        return static_cast<QPushButton*>(nullptr);
    };
    mensajes.mensajes.clear();
    for (const QString& k : {"2", "0", "0", "0", "0"}) {
        ASSERT_NE(tecla(k), nullptr) << k.toStdString();
        QTest::mouseClick(tecla(k), Qt::LeftButton);
    }
    // Checked before "Enter" so a lost or replaced digit shows by itself: if the box selected its
    // text when the focus came back, each key would overwrite the ones before it.
    EXPECT_EQ(caja->text(), "20000");
    QTest::mouseClick(tecla("Enter"), Qt::LeftButton);
    EXPECT_TRUE(mensajes.mensajes.isEmpty()) << mensajes.mensajes.value(0).texto.toStdString();
    auto* lista = pantalla->pago()->findChild<FlexGrid*>("FlexMultipago");
    // This list has no header, so one row means one payment taken, and it holds the full 20.000 of
    // the 40000 due.
    ASSERT_EQ(lista->Rows(), 1);
    EXPECT_EQ(lista->TextMatrix(0, 1), "20.000");
    // Adding the screen to the area gave it a Qt parent that deletes its children. It is taken out
    // first and then released through its own pointer; otherwise it would be deleted twice, once
    // with the local area and once by the fixture.
    principal.removeSubWindow(pantalla.get());
    pantalla.reset();
}

// Parameterised tests need this to run at all. The parameter it supplies is the engine name that
// captura compares with "sqlite".
INSTANCIAR_POR_MOTOR(FrmPedidoPrueba);

} // namespace
