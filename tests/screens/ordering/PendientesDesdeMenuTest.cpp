/*
 * Walks the way a user takes to two screens, from the key typed on the start screen to the open
 * window, so it covers the wiring between screens rather than their rules. Pending lines are
 * stored before the login, and each screen is then reached by clicks and looked up by its name.
 * Every step needs the one before it, hence the ASSERT checks on the pointers.
 */
#include "screens/ordering/FrmPedido.h"
#include "screens/ordering/frmPendientesComanda.h"
#include "support/Capturas.h"
#include "ui/grid/FlexGrid.h"
#include "ui/touch/MatrizBotones.h"
#include "users/PruebaInicio.h"

#include <QAbstractButton>

// The kitchen pending monitor and the tablets' address as a new user reaches them: the
// administrator's key, "Vender", "Pendientes"; the start screen's first picture. With
// BRIVANTA_CAPTURAS naming a folder, pictures of both are written there.
namespace
{

class PendientesDesdeMenu : public PruebaInicio
{
protected:
    // The flag given to Capturas is true only in the run whose parameter is "sqlite".
    void captura(QWidget* w, const char* nombre)
    {
        Capturas(GetParam() == "sqlite").guardar(w, QString::fromLatin1(nombre));
    }
    // A pending line of the administrator ordered `minutos` before 14:35 (minute 875).
    void pendiente(const QString& mesa, const QString& producto, int unidades, const char* desp,
                   const char* despCoc, int minutos)
    {
        // Units are stored as a negative Cantidad, 2 becoming -2, and IdProducto takes the minute
        // of the order: 12 minutes before 875 is 863.
        conn().comando(
            "INSERT INTO Comandas (CodigoAB, idMesa, NombreProducto, Cantidad, Valor, Fecha, Hora, "
            "Estado, Concepto, desp, despCoc, IdProducto, nick, Mesero) VALUES ('101', ?, ?, ?, 9000, ?, "
            "'14:00:00', 'Pendiente', 'Ventas', ?, ?, ?, 'ADMIN', 'ADMINISTRADOR')",
            {mesa, producto, -unidades, FechaSistema, desp, despCoc, 875 - minutos});
    }
};

// Four lines wait 12, 18, 31 and 4 minutes, so the grid must have five rows with the header, and
// the 31-minute line on top.
TEST_P(PendientesDesdeMenu, VenderThenPendientesShowsTheMonitor)
{
    pendiente("4", "BANDEJA PAISA", 2, "X", "Y", 12);
    pendiente("4", "LIMONADA DE COCO", 2, "X", "S", 18);
    pendiente("7", "AJIACO SANTAFEREÑO", 1, "S", "Y", 31);
    pendiente("2005", "CHURRASCO", 1, "X", "Y", 4);
    conn().comando("INSERT INTO PRODUCTOS (CodigoAB, NombreProducto, Categoria, PrecioUnidad) "
                   "VALUES ('101', 'BANDEJA PAISA', 'PLATOS', 9000)");
    servicios.productos = 1;
    inicio();
    teclear(kAdministrador);
    ASSERT_TRUE(conectado());
    pulsar("frmBotones", "Vender");
    auto* p = qobject_cast<FrmPedido*>(inicio().pantallaAbierta("FrmPedido"));
    ASSERT_NE(p, nullptr) << mensajes.textos().join('|').toStdString();
    // Changing a window flag hides a widget in Qt, so show() has to come after it.
    p->setWindowFlag(Qt::Window);
    p->resize(1024, 768);
    p->show();
    // Lets the pending show and layout events run, as the search below accepts only visible
    // buttons.
    QCoreApplication::processEvents();

    QAbstractButton* boton = nullptr;
    // The text alone is not enough: a hidden button with the same caption would match too, and a
    // click on it would prove nothing.
    for (QAbstractButton* b : p->OptionMenuSuperior()->findChildren<QAbstractButton*>())
        if (b->isVisible() && b->text() == "Pendientes")
            boton = b;
    ASSERT_NE(boton, nullptr);
    QTest::mouseClick(boton, Qt::LeftButton);
    frmPendientesComanda* monitor = p->pendientes();
    ASSERT_NE(monitor, nullptr);
    EXPECT_TRUE(monitor->isVisible());
    monitor->alActivarse(); // what the window manager's activation does
    ASSERT_EQ(monitor->grid()->Rows(), 5);
    EXPECT_EQ(monitor->grid()->TextMatrix(1, 2), "AJIACO SANTAFEREÑO");
    EXPECT_TRUE(mensajes.mensajes.isEmpty()) << mensajes.textos().join('|').toStdString();
    // The whole window fits a 1024 x 768 screen.
    EXPECT_LE(monitor->width(), 1024);
    EXPECT_LE(monitor->height(), 768);
    captura(monitor, "pendientes_monitor");
}

// Uses the machine's real network, so the address itself cannot be foreseen.
TEST_P(PendientesDesdeMenu, TheFirstPictureShowsTheTabletsAddress)
{
    inicio();
    QTest::mouseClick(control<QLabel>("Img(0)"), Qt::LeftButton);
    QWidget* dialogo = inicio().pantallaAbierta("dlgRedTablet");
    ASSERT_NE(dialogo, nullptr);
    EXPECT_TRUE(dialogo->isVisible());
    EXPECT_EQ(dialogo->windowTitle(), "Red Tablet");
    // Either result is right: an address with the port on a connected machine, the fixed text on
    // one without a network.
    EXPECT_TRUE(dialogo->findChild<QLabel*>("lblIp")->text().endsWith(":8080") ||
                dialogo->findChild<QLabel*>("lblIp")->text() == "Sin conexión de red");
    captura(dialogo, "red_tablet");
}

INSTANCIAR_POR_MOTOR(PendientesDesdeMenu);

} // namespace
