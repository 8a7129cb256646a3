/*
 * Tests the line status screen in its two modes: a grid where accounts and lines are marked and
 * then deleted on closing, and a browser that shows one line at a time and deletes it when a key
 * is given. The mode depends on the rights of the user in UsuarioActual, so the fixture sets that
 * user before it builds the screen. Outcomes are read from Comandas, from the log in Correcciones,
 * from the queue in COMUNICACIONES, and from the recorded printing and messages.
 */
#include "ordering/RelevoTablet.h"
#include "screens/orders/FrmCorr.h"
#include "support/FallaInsercion.h"
#include "support/ImpresionComandasGrabadora.h"
#include "ui/grid/FlexGrid.h"
#include "users/Dao_Pw.h"
#include "users/PruebaUsuarios.h"

#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <memory>

namespace
{

// The line status screen on the whole schema: a supervisor granted "Eliminar Comandas
// Despachadas" (key 1011234) and the waiters LUIS (2011234) and ANA (2025678), who are not.
class PantallaCorr : public PruebaUsuarios
{
protected:
    void SetUp() override
    {
        PruebaUsuarios::SetUp();
        // The key a user types is the number followed by the four digits: 101 and "1234" give
        // 1011234.
        usuario(101, 101, "SUPERVISOR", "1234", "ADMINISTRADOR", "ADMINISTRADOR");
        usuario(201, 201, "LUIS", "1234");
        usuario(202, 202, "ANA", "5678");
        otorgar("ADMINISTRADOR", "Eliminar Comandas Despachadas");
    }
    void TearDown() override
    {
        // As a member, the screen would otherwise live until the fixture's destructor, after the
        // base has already been taken down.
        f.reset();
        PruebaUsuarios::TearDown();
    }
    // Inserts a pending line of LUIS and returns its id. The defaults "Y" and "X" make a line that
    // is not dispatched and can be deleted; an "S" in either of the two makes the screen refuse
    // the deletion.
    int linea(const QString& mesa, const QString& producto, const QString& despCoc = "Y", const QString& desp = "X")
    {
        return conn()
            .Query("INSERT INTO Comandas (idMesa, NombreProducto, Cantidad, Valor, Fecha, Hora, Estado, Concepto, "
                   "Mesero, despCoc, desp, Negocio) VALUES (?, ?, -2, 12000, ?, '13:00:00', 'Pendiente', 'Ventas', "
                   "'LUIS', ?, ?, 'COCINA') RETURNING IdComanda",
                   {mesa, producto, FechaSistema, despCoc, desp})
            .Fields(0)
            .toInt();
    }
    // Logs the user in by key and opens the screen, in that order, because the mode is taken from
    // the current user. Messages shown while opening are dropped, so a test sees just those its
    // own actions cause.
    FrmCorr& abrir(const QString& clave)
    {
        UsuarioActual = Dao_Pw().getUsuarioClave(clave);
        f = std::make_unique<FrmCorr>();
        f->show();
        mensajes.mensajes.clear();
        return *f;
    }
    // Row 0 holds the titles, so the search starts at 1. The result is -1 when the account is not
    // listed.
    int filaCuenta(const QString& cuenta)
    {
        for (int r = 1; r < f->pedidos()->Rows(); ++r)
            if (f->pedidos()->TextMatrix(r, 0) == cuenta)
                return r;
        return -1;
    }
    int existen() { return filas("SELECT COUNT(*) FROM Comandas WHERE Estado = 'Pendiente'"); }
    int registros() { return filas("SELECT COUNT(*) FROM Correcciones"); }
    QString texto(const char* nombre) { return f->findChild<QLabel*>(nombre)->text(); }
    QPushButton* boton(const char* nombre) { return f->findChild<QPushButton*>(nombre); }

    ImpresionComandasGrabadora impresion;
    std::unique_ptr<FrmCorr> f;
};

TEST_P(PantallaCorr, GridMarksAccountsAndLinesAndDeletesThemOnClosing)
{
    ValeAnulacionComandas = true;
    for (int k = 0; k < 3; ++k)
        linea("12", "SOPA");
    linea("5", "JUGO");
    linea("5", "ARROZ");
    abrir("1011234");
    ASSERT_TRUE(f->modoGrilla());
    // The title row plus five lines: account 5 takes rows 1 and 2, account 12 takes rows 3 to 5.
    ASSERT_EQ(f->pendientes()->Rows(), 6);
    EXPECT_EQ(f->pendientes()->TextMatrix(1, 0), "5"); // sorted by account
    EXPECT_EQ(f->pendientes()->TextMatrix(1, 1), "-2");
    // Every header and the hour of a line read whole.
    const QFontMetrics fm(f->pendientes()->font());
    for (int c = 0; c < f->pendientes()->Cols(); ++c) {
        // Column widths are kept in twips, while the font measures in pixels.
        const int ancho = f->pendientes()->ColWidth(c) / FlexGrid::kTwipsPorPixel;
        // Columns of 2 pixels or less count as hidden, and column 2 is exempt from the check. The
        // others need 4 pixels beyond the text.
        for (const QString& texto : {f->pendientes()->TextMatrix(0, c), f->pendientes()->TextMatrix(1, c)})
            if (ancho > 2 && c != 2)
                EXPECT_LE(fm.horizontalAdvance(texto) + 4, ancho) << texto.toStdString();
    }

    f->pulsarCuenta(filaCuenta("12"));
    EXPECT_TRUE(f->marcada(3) && f->marcada(4) && f->marcada(5));
    f->pulsarCuenta(filaCuenta("12")); // again: every line of it unmarked
    EXPECT_FALSE(f->marcada(3) || f->marcada(4) || f->marcada(5));
    // From here the marks add up to four lines: account 12 marks rows 3, 4 and 5, row 4 is taken
    // out and put back, and row 1 is added. Row 2 stays unmarked and is the one line left at the
    // end.
    f->pulsarCuenta(filaCuenta("12"));
    f->pulsarLinea(4);
    EXPECT_FALSE(f->marcada(4));
    f->pulsarLinea(4);
    f->pulsarLinea(1);
    EXPECT_TRUE(f->findChild<QLabel*>("Label17")->isVisible());

    f->close();
    // One voucher for each account, not for each line: the three lines of account 12 share theirs.
    // The order follows the grid.
    EXPECT_EQ(impresion.impresos,
              QStringList({"EliminaComandaFactura 5||0|0", "EliminaComandaFactura 12||0|0"}));
    EXPECT_EQ(existen(), 1);
    EXPECT_EQ(registros(), 4);
    EXPECT_EQ(filas("SELECT COUNT(*) FROM Correcciones WHERE idcomanda IS NOT NULL"), 0); // a supervisor's
    // One deletion is queued for each deleted line, for the same four.
    EXPECT_EQ(filas("SELECT COUNT(*) FROM COMUNICACIONES WHERE Tabla = 6 AND Funcion = 'E'"), 4);
}

// The store refuses a later marked line, in its deletion (with or without cancellation vouchers) or
// in its mark for the voucher: every line stays pending and unmarked with its account, nothing is
// logged, queued or printed, the user is told why, the screen closes, and the tablet relay finds
// nothing to finish later.
TEST_P(PantallaCorr, AMarkedLineTheStoreRefusesToDeleteStaysAndIsTold)
{
    // Each case names the event the store refuses and the row it refuses it for. A deletion is
    // tested against OLD and an update against NEW. The last case fails earlier than the deletion,
    // when the line is marked 'E' for its voucher.
    const struct {
        const char* que;
        bool vales;
        const char* evento;
        const char* condicion;
    } casos[] = {
        {"deletion", false, "DELETE", "OLD.NombreProducto = 'ARROZ'"},
        {"deletion with vouchers", true, "DELETE", "OLD.NombreProducto = 'ARROZ'"},
        {"mark for the voucher", true, "UPDATE", "NEW.NombreProducto = 'ARROZ' AND NEW.ImprM = 'E'"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.que);
        // The lines of the previous case are still there, since their deletion was refused.
        conn().comando("DELETE FROM Comandas WHERE idMesa = '5'");
        ValeAnulacionComandas = c.vales;
        impresion.impresos.clear();
        // ARROZ, the line that will be refused, goes in second, so the check covers undoing what
        // was already done for JUGO.
        linea("5", "JUGO");
        linea("5", "ARROZ");
        abrir("1011234");
        // Installed once the lines exist and the screen is open, so that the closing is what meets
        // it.
        provocarFalla(conn(), c.evento, "Comandas", c.condicion);
        f->pulsarCuenta(filaCuenta("5"));
        f->close();
        // Removed before the checks; it would also refuse the DELETE that starts the next case.
        quitarFalla(conn(), "Comandas");
        EXPECT_FALSE(f->isVisible());
        EXPECT_EQ(filas("SELECT COUNT(*) FROM Comandas WHERE idMesa = '5' AND Estado = 'Pendiente' AND "
                        "COALESCE(ImprM, '') <> 'E'"),
                  2);
        EXPECT_EQ(registros(), 0);
        EXPECT_EQ(filas("SELECT COUNT(*) FROM COMUNICACIONES WHERE Funcion = 'E'"), 0);
        EXPECT_TRUE(impresion.impresos.isEmpty()) << impresion.impresos.join("|").toStdString();
        const QString dicho = mensajes.textos().join("|");
        // The message must carry the store's own reason as well as the screen's sentence.
        EXPECT_TRUE(dicho.contains("No se pudo completar la eliminación de las líneas marcadas.") &&
                    dicho.contains("disco lleno"))
            << dicho.toStdString();
        // Nothing is left for the tablet relay of a main station to finish later.
        RelevoTablet().ciclo();
        EXPECT_EQ(filas("SELECT COUNT(*) FROM Comandas WHERE idMesa = '5' AND Estado = 'Pendiente'"), 2);
        EXPECT_TRUE(impresion.impresos.isEmpty()) << impresion.impresos.join("|").toStdString();
    }
}

TEST_P(PantallaCorr, BrowserShowsDispatchStateAndRefusesDispatchedLines)
{
    // The "S" stands in despCoc while desp keeps "X", so the line reads as dispatched by the
    // kitchen and yet pending at the table.
    linea("7", "SOPA", "S", "X");
    abrir("2011234");
    ASSERT_FALSE(f->modoGrilla());
    EXPECT_EQ(texto("lblDespachado"), "DESPACHADO");
    EXPECT_EQ(texto("Label13"), "Despacho Cocina 0 Minutos Despues");
    EXPECT_EQ(texto("Label14"), "Pendiente en La Mesa");
    // The stored quantity is -2; the browser shows it without the sign, whereas the grid shows
    // "-2".
    EXPECT_EQ(texto("dato1"), "2");
    EXPECT_FALSE(boton("cmdEliminar")->isEnabled());
    EXPECT_FALSE(boton("Command1")->isEnabled()); // a single line: nowhere to move
}

TEST_P(PantallaCorr, OnlyTheLinesOwnWaitersKeyDeletesIt)
{
    const int id = linea("7", "SOPA");
    // Gives the browser a second line to move to. Its "S" also makes it undeletable, which the
    // last check relies on.
    linea("8", "JUGO", "Y", "S");
    const QString nadie = QStringLiteral("La clave no corresponde a ningún usuario.");
    // The keys are, in order, that of a real user who did not take the line, one with a quote in
    // it, one that nobody has, and the owner's. The quote has to be read as plain data and get the
    // same answer as an unknown key.
    const struct {
        const char* clave;
        bool borra;
        QString mensaje;
    } casos[] = {{"2025678", false, "Solo la clave del mesero que tomó la línea la elimina."},
                 {"201'234", false, nadie},
                 {"2019999", false, nadie},
                 {"2011234", true, "Reversion Realizada"}};
    // ANA stays logged in for all four cases. What decides is the key typed for the deletion, so
    // the line goes with LUIS's key although he never logged in.
    abrir("2025678");
    for (const auto& c : casos) {
        // Each round must start on the same line; the two moves at the end of the loop bring the
        // browser back to it.
        ASSERT_EQ(f->navegador().actual()->id, id);
        EXPECT_EQ(texto("lblDespachado"), "NO DESPACHADO");
        boton("cmdEliminar")->click();
        EXPECT_TRUE(f->findChild<QLineEdit*>("txtClaveAutorizacion")->isVisible());
        if (c.borra) {
            // Typed on the screen's own keypad after its C, and sent with its Enter: a touch screen
            // has no keyboard.
            QTest::mouseClick(boton("cmdBack"), Qt::LeftButton);
            for (const QChar d : QString::fromLatin1(c.clave))
                QTest::mouseClick(boton(QStringLiteral("cmdNum(%1)").arg(d).toLatin1().constData()), Qt::LeftButton);
            QTest::mouseClick(boton("cmdSign"), Qt::LeftButton);
        } else {
            f->findChild<QLineEdit*>("txtClaveAutorizacion")->setText(c.clave);
            boton("cmdAceptar")->click();
        }
        EXPECT_EQ(filas("SELECT COUNT(*) FROM Comandas WHERE IdComanda = ?", {id}), c.borra ? 0 : 1) << c.clave;
        // Compared as a whole list, so an extra message fails the test as much as a wrong one.
        EXPECT_EQ(mensajes.textos(), QStringList({c.mensaje})) << c.clave;
        mensajes.mensajes.clear();
        if (c.borra)
            break;
        boton("Command3")->click(); // the next line, then wrapping back
        EXPECT_EQ(texto("dato2"), "8");
        boton("Command3")->click();
    }
    EXPECT_EQ(registros(), 1);
    // Deleted with the waiter's own key, the log row names the line it copies.
    EXPECT_EQ(filas("SELECT COUNT(*) FROM Correcciones WHERE idcomanda = ?", {id}), 1);
    // After the deletion the browser stands on the remaining line, of table 8, which is dispatched
    // and so cannot be deleted.
    EXPECT_EQ(texto("dato2"), "8");
    EXPECT_FALSE(boton("cmdEliminar")->isEnabled());
}

TEST_P(PantallaCorr, DeletingTheLastLineSaysEachTimeTheListIsCountedThatNoneIsLeft)
{
    const int id = linea("7", "SOPA");
    abrir("2011234");
    boton("cmdEliminar")->click();
    f->findChild<QLineEdit*>("txtClaveAutorizacion")->setText("2011234");
    boton("cmdAceptar")->click();
    EXPECT_EQ(filas("SELECT COUNT(*) FROM Comandas WHERE IdComanda = ?", {id}), 0);
    // The success message falls between two counts of the list, which is empty at both. The order
    // of the three texts is part of the check.
    EXPECT_EQ(mensajes.textos(), QStringList({"No hay registros pendientes", "Reversion Realizada",
                                              "No hay registros pendientes"}));
    // With no line left there is nowhere to move and nothing to delete, so all five buttons go
    // off.
    for (const char* nombre : {"Command1", "Command2", "Command3", "Command4", "cmdEliminar"})
        EXPECT_FALSE(boton(nombre)->isEnabled()) << nombre;
}

INSTANCIAR_POR_MOTOR(PantallaCorr);

} // namespace
