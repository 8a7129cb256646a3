/*
 * Runs the line status screen through the start screen's menu option, once for each of two users,
 * and measures each deletion by the fall in the number of pending lines. The same option gives the
 * administrator the grid and the cashier the browser. Both sessions work on the same seeded lines,
 * so the second check builds on the first: antes - 1, then antes - 2.
 */
#include "screens/orders/FrmCorr.h"
#include "ui/grid/FlexGrid.h"
#include "users/PruebaInicio.h"

#include <QDir>
#include <QPushButton>

// The line status screen as the dispatcher opens it for "Borrar": the administrator deletes a line in
// the grid, the cashier (without the right) deletes one of her own lines in the browser. With
// BRIVANTA_CAPTURAS naming a folder, pictures of both modes are written there.
namespace
{

using CorrDesdeMenu = PruebaInicio;

TEST_P(CorrDesdeMenu, TheAdministratorAndTheCashierDeleteALineEach)
{
    const QString carpeta = qEnvironmentVariable("BRIVANTA_CAPTURAS");
    // Limited to one engine because the runs would otherwise write the same file names.
    const bool capturas = !carpeta.isEmpty() && GetParam() == "sqlite";
    if (capturas)
        QDir().mkpath(carpeta);
    auto guardar = [&](QWidget* w, const char* nombre) {
        if (!capturas)
            return;
        // Gives the pending layout and paint events time to run before the picture is taken.
        QTest::qWait(50);
        EXPECT_TRUE(w->grab().save(QDir(carpeta).filePath(QString::fromLatin1(nombre) + ".png")));
    };
    for (const char* p : {"SOPA DEL DIA", "JUGO DE MORA", "BANDEJA PAISA", "LIMONADA"})
        conn().comando("INSERT INTO Comandas (idMesa, NombreProducto, Cantidad, Valor, Fecha, Hora, Estado, "
                       "Concepto, Mesero, despCoc, desp, Negocio) VALUES ('4', ?, -1, 15000, '2026-03-14', "
                       "'13:20:00', 'Pendiente', 'Ventas', 'ANA PEREZ', 'Y', 'X', 'COCINA')",
                       {QString::fromLatin1(p)});
    // Counted after the inserts, so the checks below hold whatever pending lines the base fixture
    // brings.
    const int antes = filas("SELECT COUNT(*) FROM Comandas WHERE Estado = 'Pendiente'");

    Frmmesero& inicio_ = inicio();
    teclear(kAdministrador);
    ASSERT_TRUE(conectado());
    inicio_.EntrarOpcion("Borrar");
    auto* f = qobject_cast<FrmCorr*>(inicio_.pantallaAbierta("FrmCorr"));
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(mensajes.mensajes.isEmpty()) << mensajes.textos().join("|").toStdString();
    ASSERT_TRUE(f->modoGrilla());
    f->pulsarLinea(2);
    guardar(f, "corr_grilla");
    // Pressing the line only marked it; closing the screen is what deletes it.
    f->close();
    EXPECT_EQ(filas("SELECT COUNT(*) FROM Comandas WHERE Estado = 'Pendiente'"), antes - 1);
    pulsar("frmBotones", "Salir");
    // Objects waiting for deferred deletion are destroyed here, before the second user enters,
    // instead of whenever an event loop next handles them.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    teclear("1012580");
    ASSERT_TRUE(conectado());
    inicio_.EntrarOpcion("Borrar");
    f = qobject_cast<FrmCorr*>(inicio_.pantallaAbierta("FrmCorr"));
    ASSERT_NE(f, nullptr);
    ASSERT_FALSE(f->modoGrilla());
    f->findChild<QPushButton*>("cmdEliminar")->click();
    // The browser asks for a key on each deletion, so the cashier gives the one she entered with
    // again.
    f->findChild<QLineEdit*>("txtClaveAutorizacion")->setText("1012580");
    guardar(f, "corr_navegador");
    f->findChild<QPushButton*>("cmdAceptar")->click();
    EXPECT_EQ(filas("SELECT COUNT(*) FROM Comandas WHERE Estado = 'Pendiente'"), antes - 2);
    EXPECT_TRUE(mensajes.textos().contains("Reversion Realizada"));
}

INSTANCIAR_POR_MOTOR(CorrDesdeMenu);

} // namespace
