/*
 * Drives the employee picker with keys and touches and checks whom it returns. A test adds people,
 * mostrar() sets the job filter and shows the dialog, and the answer is read from idTercero and
 * NombreEmpleado, where an id of 0 means no choice. The same dialog object is often shown several
 * times, so the tests also cover what must start afresh at a new showing: the list, the marker and
 * the previous answer.
 */
#include "users/PruebaUsuarios.h"

#include "screens/users/DialogSeleccionEmpleado.h"
#include "ui/drawing/Twips.h"

#include <QFrame>
#include <QPlainTextEdit>
#include <QTest>
#include <QToolButton>
#include <cmath>
#include <memory>

namespace
{

// The employee picker over the administrator (code 1, MAESTRO) and the people each test adds.
class SeleccionEmpleado : public PruebaUsuarios
{
protected:
    void TearDown() override
    {
        // The dialog is a member and would outlast the base TearDown, so it is destroyed while the
        // environment it was built in still exists.
        dialogo.reset();
        PruebaUsuarios::TearDown();
    }

    // n waiters (codes 101 on, parties 601 on) and then the given others.
    void meseros(int n)
    {
        for (int i = 0; i < n; ++i)
            usuario(601 + i, 101 + i, QString("MESERO %1").arg(i + 1), "1");
    }
    void mostrar(const QString& accesos)
    {
        // An existing dialog is used again, which is how the tests check a second showing; call
        // dialogo.reset() first for a new one. Accesos has to be set each time, because a choice
        // leaves it empty.
        if (!dialogo)
            dialogo = std::make_unique<DialogSeleccionEmpleado>();
        dialogo->Accesos = accesos;
        dialogo->show();
        QApplication::processEvents();
    }
    // Keys are sent to the TextMov box, found by its object name, and not to the dialog itself.
    void tecla(Qt::Key k) { QTest::keyClick(dialogo->findChild<QPlainTextEdit*>("TextMov"), k); }
    QStringList nombres()
    {
        QStringList r;
        for (QToolButton* b : dialogo->botones())
            r << b->text();
        return r;
    }

    std::unique_ptr<DialogSeleccionEmpleado> dialogo;
};

TEST_P(SeleccionEmpleado, ANearSquareGridFillsTheFrame)
{
    const struct {
        int personas, columnas, filas;
    } casos[] = {{5, 3, 2}, {4, 2, 2}, {1, 1, 1}};
    for (const auto& c : casos) {
        // The waiters of the pass before are removed first, because meseros() uses the same codes
        // and parties each time.
        conn().comando("DELETE FROM PW WHERE labor = 'MESERO'");
        meseros(c.personas);
        dialogo.reset();
        mostrar("MESERO");
        ASSERT_EQ(dialogo->botones().size(), c.personas);
        EXPECT_EQ(dialogo->windowTitle(), "Empleados");
        // Sizes are worked out in twips and turned into pixels only for the comparison. Each
        // column gives up 100 twips as a gap: a frame 9000 wide with 3 columns has buttons of
        // (9000 - 300) / 3 = 2900, starting at 0, 3000 and 6000.
        const QSizeF marco(Twips::dePixeles(dialogo->marco()->width()), Twips::dePixeles(dialogo->marco()->height()));
        const double ancho = (marco.width() - 100 * c.columnas) / c.columnas;
        const double alto = (marco.height() - 100 * c.filas) / c.filas;
        for (int k = 0; k < c.personas; ++k) {
            const QRect r = dialogo->botones()[k]->geometry();
            EXPECT_EQ(r.size(), QSize(Twips::aPixeles(ancho), Twips::aPixeles(alto))) << c.personas << " " << k;
            // Buttons fill the grid row by row: k = 4 with 3 columns falls in column 1 of row 1,
            // both counted from 0.
            EXPECT_EQ(r.topLeft(), QPoint(Twips::aPixeles((k % c.columnas) * (ancho + 100)),
                                          Twips::aPixeles((k / c.columnas) * (alto + 100))));
            EXPECT_EQ(r.width() * r.height() > 100 * 100, true); // large touch buttons
        }
        // The red marker covers the first button.
        EXPECT_EQ(dialogo->marcador()->geometry(), dialogo->botones()[0]->geometry());
        EXPECT_EQ(dialogo->marcador()->text(), "MESERO 1");
        EXPECT_TRUE(dialogo->marcador()->font().bold());
        dialogo->close();
    }
}

TEST_P(SeleccionEmpleado, ArrowsMoveTheMarkerAndEnterChooses)
{
    meseros(5);
    // These two have jobs of employees but are a customer and a supplier, so an empty filter must
    // leave them out by their kind. They are deleted before the filtered part, where only the five
    // waiters are wanted.
    usuario(700, 300, "CLIENTE UNO", "1", "CLIENTE", "MESERO");
    usuario(701, 301, "PROVEEDOR UNO", "1", "PROVEEDOR", "CAJERO");
    mostrar("");
    // Everybody but customers and suppliers, by code: the administrator first.
    EXPECT_EQ(nombres(), QStringList({"ADMINISTRADOR", "MESERO 1", "MESERO 2", "MESERO 3", "MESERO 4", "MESERO 5"}));
    dialogo.reset();
    conn().comando("DELETE FROM PW WHERE idTercero IN (700, 701)");
    mostrar("MESERO");
    tecla(Qt::Key_Right);
    tecla(Qt::Key_Right);
    EXPECT_EQ(dialogo->marcador()->text(), "MESERO 3");
    EXPECT_EQ(dialogo->marcador()->geometry(), dialogo->botones()[2]->geometry());
    tecla(Qt::Key_Right); // the row's end: back to its start
    EXPECT_EQ(dialogo->modelo().indiceActual(), 0);
    // The five buttons stand as 0 1 2 over 3 4. Down goes from 0 to 3, Right to 4, and Right again
    // wraps to 3. The Left that follows wraps the other way to 4, which is party 605.
    tecla(Qt::Key_Down);
    tecla(Qt::Key_Right);
    tecla(Qt::Key_Right); // the short second row wraps too
    EXPECT_EQ(dialogo->modelo().indiceActual(), 3);
    tecla(Qt::Key_Left);
    tecla(Qt::Key_Return);
    EXPECT_FALSE(dialogo->isVisible());
    EXPECT_EQ(dialogo->idTercero, 605);
    EXPECT_EQ(dialogo->NombreEmpleado, "MESERO 5");
    EXPECT_TRUE(dialogo->Accesos.isEmpty());
    EXPECT_TRUE(mensajes.textos().isEmpty());

    // A second showing with fewer people starts on the first button again.
    conn().comando("UPDATE PW SET labor = 'CAJERO' WHERE idTercero IN (603, 604)");
    // The filter accepts several jobs separated by commas, and blanks around a job, as in " CAJERO
    // " below, make no difference.
    mostrar("MESERO, CAJERO");
    EXPECT_EQ(nombres(), QStringList({"MESERO 1", "MESERO 2", "MESERO 3", "MESERO 4", "MESERO 5"}));
    dialogo->close();
    mostrar(" CAJERO ");
    EXPECT_EQ(nombres(), QStringList({"MESERO 3", "MESERO 4"}));
    // Enter without moving gives the first of the two, although the choice before was made at
    // index 4, which this shorter list does not have.
    tecla(Qt::Key_Return);
    EXPECT_EQ(dialogo->idTercero, 603);
}

TEST_P(SeleccionEmpleado, ATouchChoosesAndClosingWithoutAChoiceGivesZero)
{
    meseros(3);
    mostrar("MESERO");
    QTest::mouseClick(dialogo->botones()[1], Qt::LeftButton);
    EXPECT_EQ(dialogo->idTercero, 602);
    EXPECT_EQ(dialogo->result(), QDialog::Accepted);

    mostrar("MESERO");
    // The name of the earlier choice must be gone as soon as the dialog is shown again.
    EXPECT_TRUE(dialogo->NombreEmpleado.isEmpty());
    tecla(Qt::Key_Right);
    // The marker lies over the marked button and receives the touch in its place, so it has to
    // choose that same person.
    QTest::mouseClick(dialogo->marcador(), Qt::LeftButton);
    EXPECT_EQ(dialogo->idTercero, 602);

    mostrar("MESERO");
    dialogo->close(); // the window's close box
    EXPECT_EQ(dialogo->idTercero, 0);
    EXPECT_EQ(mensajes.textos(), QStringList({"Seleccione el empleado por favor"}));

    // A person without a name cannot be returned.
    mensajes.mensajes.clear();
    conn().comando("UPDATE PW SET nombre = '' WHERE idTercero = 601");
    mostrar("MESERO");
    // An empty name does not take party 601 out of the list, so the first button is still this
    // person. The choice is turned down with the same message as closing without one.
    QTest::mouseClick(dialogo->botones()[0], Qt::LeftButton);
    EXPECT_EQ(dialogo->idTercero, 0);
    EXPECT_EQ(mensajes.textos(), QStringList({"Seleccione el empleado por favor"}));

    // Nobody of that job: the dialog only closes.
    mensajes.mensajes.clear();
    mostrar("BODEGA");
    // The dialog closes on its own while the event loop runs, so the test waits for it, at most 20
    // seconds. Unlike closing by hand, this gives no message.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !dialogo->isVisible(); }, 20000));
    EXPECT_EQ(dialogo->idTercero, 0);
    EXPECT_TRUE(mensajes.textos().isEmpty());
}

INSTANCIAR_POR_MOTOR(SeleccionEmpleado);

} // namespace
