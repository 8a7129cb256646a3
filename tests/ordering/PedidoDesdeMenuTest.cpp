/*
 * Drives the order screen with mouse clicks and typed keys, from login to product entry and exit.
 * SetUp() stores a small map, two products and one pending sale, then loads the product list as
 * start-up would. The first case follows one table from the map through its loaded account to a
 * new line, and the second checks that leaving on a waiter station ends the session. Both run once
 * per database engine.
 */
#include "catalogue/CatalogoVenta.h"
#include "catalogue/DAO_Productos.h"
#include "ordering/FrmPedido.h"
#include "ordering/MapaMesas.h"
#include "ordering/MenuPedido.h"
#include "settings/VariablesGlobales.h"
#include "ui/touch/BotonTactil.h"
#include "ui/touch/MatrizBotones.h"
#include "users/PruebaInicio.h"

#include <QAbstractButton>
#include <QDir>

// Selling as a new user does it: the administrator key, "Vender", a table of the saved map, a
// product; and on a waiter station "Salir" ends the session. With BRIVANTA_CAPTURAS naming a
// folder, pictures of the screen are written there.
namespace
{

class PedidoDesdeMenu : public PruebaInicio
{
protected:
    void SetUp() override
    {
        PruebaInicio::SetUp();
        conn().comando("INSERT INTO ZONAS (id, nombre) VALUES ('0', 'Salon')");
        // posicionX is the distance from the top, so the tables run down in columns of three: for
        // i = 4, table 5 lies at top 2900 and left 3800.
        for (int i = 0; i < 6; ++i)
            conn().comando("INSERT INTO MESAS (idmesa, Zona, posicionX, posicionY, ancho, Alto) "
                           "VALUES (?, 0, ?, ?, 1800, 1400)",
                           {QString::number(i + 1), 600 + (i % 3) * 2300, 800 + (i / 3) * 3000});
        conn().comando("INSERT INTO PRODUCTOS (CodigoAB, NombreProducto, Categoria, PrecioUnidad) "
                       "VALUES ('101', 'SOPA', 'PLATOS', 5000), ('102', 'JUGO', 'BEBIDAS', 3000)");
        // A pending sale on table 2, two soups at 5000, stored with a negative quantity. It is
        // what paints that table red and gives it one line when loaded.
        conn().comando(
            "INSERT INTO Comandas (CodigoAB, idMesa, NombreProducto, Cantidad, Valor, Fecha, Hora, "
            "Estado, Concepto) VALUES ('101', '2', 'SOPA', -2, 10000, ?, '12:00:00', 'Pendiente', "
            "'Ventas')",
            {FechaSistema});
        servicios.productos = 2;
        // Runs after the inserts, so that both products are there to be loaded.
        DAO_Productos().CargarListaProductosVenta(); // as the program's start-up does
    }
    void TearDown() override
    {
        // The list is global and would otherwise carry this case's products into the next one.
        ListaProductosVenta.clear();
        PruebaInicio::TearDown();
    }
    void captura(QWidget* w, const char* nombre)
    {
        const QString carpeta = qEnvironmentVariable("BRIVANTA_CAPTURAS");
        // Limited to one engine, so that runs on the others do not overwrite the same pictures.
        if (carpeta.isEmpty() || GetParam() != "sqlite")
            return;
        QDir().mkpath(carpeta);
        QTest::qWait(50);
        EXPECT_TRUE(w->grab().save(QDir(carpeta).filePath(QString::fromLatin1(nombre) + ".png")));
    }
    // Finds the first shown button with that exact text, or null, which callers must check before
    // clicking. Hidden buttons are passed over because they cannot be what the user presses.
    static QAbstractButton* botonVisible(QWidget* padre, const QString& texto)
    {
        for (QAbstractButton* b : padre->findChildren<QAbstractButton*>())
            if (b->isVisible() && b->text() == texto)
                return b;
        return nullptr;
    }
};

TEST_P(PedidoDesdeMenu, VenderOpensTheMapAndATableTakesProducts)
{
    inicio();
    teclear("0011234");
    ASSERT_TRUE(conectado());
    pulsar("frmBotones", "Vender");
    auto* p = qobject_cast<FrmPedido*>(inicio().pantallaAbierta("FrmPedido"));
    ASSERT_NE(p, nullptr);
    // Becoming a top-level window lets the screen take the size given below instead of its
    // parent's layout. Changing the flag hides a widget in Qt, so show() must follow.
    p->setWindowFlag(Qt::Window);
    p->resize(1024, 768);
    p->show();
    QCoreApplication::processEvents();
    EXPECT_TRUE(mensajes.mensajes.isEmpty()) << mensajes.textos().join("|").toStdString();
    EXPECT_EQ(p->ModoPedido(), ModoMesas);
    const auto& mesas = p->mapa()->controles().mesas;
    ASSERT_GE(mesas.size(), 2);
    // Red for table 2, which has the pending sale, and green for table 1, which has none.
    EXPECT_EQ(mesas[1]->property("colorMesa").value<QColor>(), QColor(255, 0, 0));
    EXPECT_EQ(mesas[0]->property("colorMesa").value<QColor>(), QColor(0, 255, 0));
    // More than eleven commands: the pictures go beside the captions, every button fits.
    EXPECT_GT(p->captionsMenu().size(), MenuPedido::kMaximoImagenArriba);
    // Each button's bottom edge is converted to the screen's coordinates before it is compared
    // with the height, since the buttons sit inside nested widgets.
    for (QAbstractButton* b : p->OptionMenuSuperior()->findChildren<QAbstractButton*>())
        if (b->isVisible())
            EXPECT_LE(b->mapTo(p, QPoint(0, b->height())).y(), p->height()) << b->text().toStdString();
    captura(p, "pedido_mapa");

    // The first press loads the account, so the single line is the sale stored by SetUp().
    QTest::mouseClick(mesas[1], Qt::LeftButton);
    EXPECT_EQ(p->MesaActual(), "2");
    ASSERT_EQ(p->pedido().cantidadLineas(), 1);
    captura(p, "pedido_mesa_cargada");

    // The loaded table pressed again opens product entry, keeping its lines.
    QTest::mouseClick(mesas[1], Qt::LeftButton);
    EXPECT_EQ(p->ModoPedido(), ModoProductos);
    EXPECT_EQ(p->vistaActual()->objectName(), "pctProductos");
    QWidget* categorias = p->findChild<MatrizBotones*>("mzCategorias");
    ASSERT_NE(botonVisible(categorias, "PLATOS"), nullptr);
    QTest::mouseClick(botonVisible(categorias, "PLATOS"), Qt::LeftButton);
    QAbstractButton* sopa = botonVisible(p->findChild<MatrizBotones*>("mzProductos"), "SOPA");
    ASSERT_NE(sopa, nullptr);
    QTest::mouseClick(sopa, Qt::LeftButton);
    // The touched product is added as a second line; it is not merged with the soup already on the
    // account.
    ASSERT_EQ(p->pedido().cantidadLineas(), 2);
    EXPECT_EQ(p->pedido().lineas()[1].nombre, "SOPA");
    captura(p, "pedido_productos");

    p->OpcionTopMenu("A la Mesa");
    EXPECT_EQ(p->vistaActual()->objectName(), "SSTMapaMesas");
    p->OpcionTopMenu("Salir");
    // Runs the deletions requested with deleteLater() now, without waiting for an event loop. p
    // must not be used after this.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(conectado()); // elsewhere than a waiter station the user stays logged in
}

TEST_P(PedidoDesdeMenu, SalirOnAWaiterStationLogsOut)
{
    // Set before the start screen is created and the key typed, because here the order screen
    // opens straight after login, without pressing "Vender".
    TipoEstacion = "MESERO";
    inicio();
    teclear("1019397");
    auto* p = qobject_cast<FrmPedido*>(inicio().pantallaAbierta("FrmPedido"));
    ASSERT_NE(p, nullptr);
    p->OpcionTopMenu("Salir");
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(conectado());
    // The key box must be empty again, ready for the next user.
    EXPECT_TRUE(control<TextValidador>("Txtpw")->Text().isEmpty());
}

INSTANCIAR_POR_MOTOR(PedidoDesdeMenu);

} // namespace
