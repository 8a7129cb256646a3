/*
 * Works the table map designer the way a user does, with buttons, text boxes and synthetic mouse
 * and key events, and compares the buttons on the surface with the model behind them. Zones and
 * tables are stored before abrir(), which builds the dialog from them, and edits reach the store
 * when CommandGrabar is pressed. Model positions are in twips and mouse moves in pixels, at 15
 * twips to the pixel, so expected values are converted between the two.
 */
#include "ordering/PruebaMapa.h"

#include "screens/ordering/DialogConfigMesas.h"
#include "support/RatonSintetico.h"
#include "support/SelectorArchivoFalso.h"
#include "ui/drawing/Twips.h"
#include "ui/touch/dlgInputBox.h"

#include <QAbstractButton>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <memory>

namespace
{

using Manija = MapaMesasModelo::Manija;

class DisenadorMapa : public PruebaMapa
{
protected:
    void TearDown() override
    {
        // The dialog is destroyed before the base fixture takes its resources away.
        d.reset();
        PruebaMapa::TearDown();
    }
    DialogConfigMesas& abrir()
    {
        d = std::make_unique<DialogConfigMesas>();
        d->show();
        return *d;
    }
    void pulsar(const char* nombre) { d->findChild<QPushButton*>(nombre)->click(); }
    void escribir(const char* caja, const QString& texto) { d->findChild<QLineEdit*>(caja)->setText(texto); }
    // Walks the table buttons until the index has none. Hidden buttons are skipped, not taken as
    // the end, because tables of other zones and removed tables keep their place in the numbering.
    QStringList mesasVisibles()
    {
        QStringList r;
        for (int i = 0; d->botonMesa(i); ++i)
            if (d->botonMesa(i)->isVisible())
                r << d->botonMesa(i)->text();
        return r;
    }
    QPoint centro(QWidget* w) { return w->rect().center(); }

    SelectorArchivoFalso archivos;
    std::unique_ptr<DialogConfigMesas> d;
};

TEST_P(DisenadorMapa, EmptyStoreOpensWithOneZoneAndAddsTablesAtTheTopLeft)
{
    abrir();
    EXPECT_EQ(d->botonZona(0)->text(), "Zona 1");
    EXPECT_TRUE(mesasVisibles().isEmpty());
    pulsar("BtnAdMesa");
    EXPECT_EQ(mesasVisibles(), QStringList({"00"}));
    // Index 1, not 0: even with an empty store the first index is held by a button that is not
    // shown. The new table is 1500 twips a side, which is 100 pixels.
    EXPECT_EQ(d->botonMesa(1)->geometry(), Twips::rect(0, 0, 1500, 1500));
}

TEST_P(DisenadorMapa, ZonesAreAddedRenamedShownAndDeleted)
{
    zona("0", "Zona 1");
    zona("1", "Bar");
    mesa("1", 0, 0, 0, 1500, 1500);
    mesa("B", 1, 0, 0, 1500, 1500);
    abrir();
    EXPECT_EQ(mesasVisibles(), QStringList({"1"}));
    // A new zone is named first, never asked for a picture; cancelling the name adds nothing.
    QStringList propuestos;
    // Starts out empty, so the first press of cmdAgregarZona acts as a cancelled name. The lambda
    // reads it by reference, and the later assignment changes the answer without binding again.
    QString respuesta;
    dlgInputBox::vincularRespuesta([&](const QString& mensaje, const QString&) {
        propuestos << mensaje;
        return respuesta;
    });
    pulsar("cmdAgregarZona");
    EXPECT_EQ(d->modelo().zonas().size(), 2);
    EXPECT_EQ(d->botonZona(2), nullptr);
    respuesta = "Zona 3";
    pulsar("cmdAgregarZona");
    dlgInputBox::vincularRespuesta({});
    EXPECT_EQ(propuestos, QStringList({"Nombre de la nueva zona", "Nombre de la nueva zona"}));
    // No file filter was recorded, so the picture chooser was not opened for either attempt.
    EXPECT_TRUE(archivos.filtros.isEmpty());
    EXPECT_EQ(d->botonZona(2)->text(), "Zona 3");
    // The ids in use are 0 and 1, so the new zone takes 2.
    EXPECT_EQ(d->modelo().zonas()[2].id, "2");
    // The new zone becomes the one on view, and it has no tables yet.
    EXPECT_TRUE(mesasVisibles().isEmpty());
    // Renaming follows the text as it changes; no Enter is needed for the zone button to show it.
    escribir("TextNombrePiso", "Patio");
    EXPECT_EQ(d->botonZona(2)->text(), "Patio");

    d->botonZona(1)->click();
    EXPECT_EQ(mesasVisibles(), QStringList({"B"}));
    EXPECT_EQ(d->findChild<QLineEdit*>("TextNombrePiso")->text(), "Bar");
    // Deletes the zone on view, "Bar", together with its table B. "Patio" moves from position 2 to
    // 1, the spare button is hidden, and the view goes back to the first zone.
    pulsar("cmdEliminarZona");
    EXPECT_EQ(d->botonZona(1)->text(), "Patio");
    EXPECT_FALSE(d->botonZona(2)->isVisible());
    EXPECT_EQ(mesasVisibles(), QStringList({"1"}));
}

TEST_P(DisenadorMapa, GridBoxesReplaceTheZoneTables)
{
    mesa("viejo", 0, 0, 0, 1500, 1500);
    zona("0", "Salon");
    abrir();
    pulsar("BtnCuadricula"); // the boxes still say 0
    ASSERT_EQ(mensajes.mensajes.size(), 1);
    EXPECT_EQ(mensajes.mensajes[0].texto, "Hay una insconsistencia en los datos suministrados");
    // The refused grid leaves the zone's table in place: the boxes are checked before anything is
    // removed.
    EXPECT_EQ(mesasVisibles(), QStringList({"viejo"}));

    escribir("TextFilas", "2");
    escribir("TextColumnas", "3");
    escribir("TextMesaInicial", "10");
    pulsar("BtnCuadricula");
    // Two rows of three make six tables, named upwards from the initial number: 10 to 15.
    EXPECT_EQ(mesasVisibles(), QStringList({"10", "11", "12", "13", "14", "15"}));
    // The 1 skips the hidden button of the replaced table "viejo". Item 4 of a three-column grid
    // is at row 4 / 3 = 1 and column 4 % 3 = 1, so it starts exactly one cell in on both axes and
    // its offsets equal its size.
    EXPECT_EQ(d->botonMesa(1 + 4)->geometry(), Twips::rect(3000, 3750, 3000, 3750));
}

TEST_P(DisenadorMapa, MouseMovesResizesAndRenamesTheSelectedTable)
{
    zona("0", "Salon");
    mesa("1", 0, 1500, 1500, 1500, 1500); // top, left 1500: 100 pixels in
    abrir();
    QAbstractButton* b = d->botonMesa(0);

    // Bottom-right handle: 20 pixels right and 14 down are 300 and 210 twips.
    RatonSintetico::presionar(b, {10, 10});
    // Pressing and releasing without a move selects the table, which is what brings up its
    // handles.
    RatonSintetico::soltar(b, {10, 10});
    QWidget* h = d->manija(Manija::Derecha);
    ASSERT_TRUE(h->isVisible());
    RatonSintetico::presionar(h, centro(h));
    RatonSintetico::mover(h, centro(h) + QPoint(20, 14));
    RatonSintetico::soltar(h, centro(h) + QPoint(20, 14));
    // The opposite corner stays at 1500, 1500 while the size grows to 1500 + 300 and 1500 + 210.
    EXPECT_EQ(d->modelo().rectMesa(0), QRectF(1500, 1500, 1800, 1710));
    EXPECT_EQ(d->findChild<QLineEdit*>("TxtAncho")->text(), "1800");

    // Dragged 30 pixels left and up, then past the corner: it stops at 0, 0.
    RatonSintetico::presionar(b, {10, 10});
    RatonSintetico::mover(b, {-20, -20});
    // From the grab point 10 to -20 is 30 pixels, or 450 twips, and 1500 - 450 = 1050.
    EXPECT_EQ(d->modelo().rectMesa(0).topLeft(), QPointF(1050, 1050));
    // Still the same drag, with no new press: the limit is applied while moving, not just on
    // release.
    RatonSintetico::mover(b, {-500, -500});
    RatonSintetico::soltar(b, {-500, -500});
    EXPECT_EQ(d->modelo().rectMesa(0).topLeft(), QPointF(0, 0));
    EXPECT_EQ(b->pos(), QPoint(0, 0));

    // A handle released outside the surface changes nothing.
    QWidget* izq = d->manija(Manija::Izquierda);
    const QRectF antes = d->modelo().rectMesa(0);
    RatonSintetico::presionar(izq, centro(izq));
    // The table now sits at 0, 0, so 200 pixels up and left of its handle falls beyond the
    // surface.
    RatonSintetico::soltar(izq, centro(izq) - QPoint(200, 200));
    EXPECT_EQ(d->modelo().rectMesa(0), antes);

    // Typing on the table starts its new name.
    QKeyEvent tecla(QEvent::KeyPress, Qt::Key_7, Qt::NoModifier, "7");
    // The key goes to the table button, not to the name box, and replaces the old name: the result
    // is "7", not "17".
    QApplication::sendEvent(b, &tecla);
    EXPECT_EQ(d->findChild<QLineEdit*>("TextNombreMesa")->text(), "7");
    EXPECT_EQ(b->text(), "7");
}

TEST_P(DisenadorMapa, SavingReplacesTheStoredMapAndCloses)
{
    abrir();
    pulsar("BtnAdMesa");
    RatonSintetico::presionar(d->botonMesa(1), {5, 5});
    RatonSintetico::soltar(d->botonMesa(1), {5, 5});
    // The apostrophe checks that the name reaches the store whole and does not end the SQL text
    // early.
    escribir("TextNombreMesa", "Ventana d'Or");
    escribir("TxtX", "2400");
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    // Enter in the box applies the typed position before the map is saved.
    QApplication::sendEvent(d->findChild<QLineEdit*>("TxtX"), &enter);
    pulsar("CommandGrabar");
    EXPECT_EQ(d->result(), QDialog::Accepted);
    EXPECT_EQ(zonasGuardadas(), QStringList({"0:Zona 1"}));
    EXPECT_EQ(mesasGuardadas(), QStringList({"Ventana d'Or@0"}));
    // What is typed in TxtX is stored as posicionY, so the two names must not be taken for the
    // same axis.
    EXPECT_DOUBLE_EQ(DAO_Mesas().getMesas()[0].posicionY, 2400);
}

INSTANCIAR_POR_MOTOR(DisenadorMapa);

} // namespace
