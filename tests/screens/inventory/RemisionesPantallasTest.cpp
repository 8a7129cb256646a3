/*
 * Drives the goods-document dialog and its list screens as a user would, and compares what the
 * widgets show with what reaches MOVINVHOY and Comandas. The fixture seeds one item, its sale
 * price and one party, and binds the party picker to answer that party without opening a window.
 * Tests add documents with documentoHoy or venta before building the screen, then act through
 * pulsar and celda. Answers to yes/no questions are queued in mensajes before the press that asks
 * them.
 */
#include "inventory/PruebaInventario.h"

#include "inventory/panel/documentos/EnlacesRemision.h"
#include "screens/inventory/documentos/DialogRemision.h"
#include "screens/inventory/documentos/frmCRemision.h"
#include "screens/inventory/documentos/frmHistoricoRemisiones.h"
#include "screens/inventory/documentos/frmRemisiones.h"
#include "support/Capturas.h"
#include "support/DerechosPrueba.h"
#include "support/ImpresionComandasGrabadora.h"
#include "ui/grid/FlexGrid.h"
#include "ui/grid/FlexGridReport.h"
#include "ui/grid/TextSearch.h"
#include "ui/touch/BtnGeneral.h"
#include "users/clsFuncion.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace
{

// The goods-document dialog and the three document lists, offscreen, over the whole schema.
class RemisionesPantallas : public PruebaInventario
{
protected:
    void SetUp() override
    {
        // The base goes first: the inserts below need the database it prepares.
        PruebaInventario::SetUp();
        NombreEstablecimiento = "LA FONDA";
        NumeroIdentificacion = "900100200";
        insumo("10110001", "LOMO", "", 1, 0, "Materia Prima", "KILO", 1200);
        // This price is the one a remission uses: 2 units give 3000 in the test below, where the
        // 1200 passed to insumo would give 2400.
        conn().comando("INSERT INTO PRODUCTOS (CodigoAB, NombreProducto, Categoria, PrecioUnidad) VALUES "
                       "('10110001', 'LOMO', 'INSUMOS', 1500)");
        p = conn()
                .Query("INSERT INTO TERCEROS (IdDocumento, nombre, idCliente, proveedor) VALUES ('900777', "
                       "'SEDE SUR', 'C9', 1) RETURNING idTercero")
                .Fields(0)
                .toInt();
        // The lambda captures the fixture and reads p when called, so it must not outlive the
        // test.
        EnlacesRemision::vincularTercero([this](QWidget*) { return p; });
    }
    // Undoes the state that lives outside the fixture, even after a failed assertion: the picker
    // binding, which holds a pointer to this object, and the rights granted to the current user.
    // Left in place, either would reach the next test.
    void TearDown() override
    {
        EnlacesRemision::vincularTercero({});
        UsuarioActual.acceso().setFunciones({});
        PruebaInventario::TearDown();
    }
    // A missing child is reported by name but null is still returned, since ASSERT cannot be used
    // in a function that returns a value.
    template <typename T> static T* hijo(QWidget& w, const char* nombre)
    {
        T* h = w.findChild<T*>(nombre);
        EXPECT_NE(h, nullptr) << nombre;
        return h;
    }
    // BtnGeneral announces a press with its own Click signal, which is emitted directly; anything
    // else is taken as a QPushButton. The first lookup uses findChild and not hijo, because not
    // finding a BtnGeneral is no failure here.
    static void pulsar(QWidget& w, const char* nombre)
    {
        if (auto* b = w.findChild<BtnGeneral*>(nombre))
            emit b->Click();
        else
            hijo<QPushButton>(w, nombre)->click();
    }
    // Sets the position before emitting, because the handler can learn the cell only from the
    // grid.
    static void celda(FlexGrid& grid, int fila, int col)
    {
        grid.setRow(fila);
        grid.setCol(col);
        emit grid.Click();
    }
    // Posts one LOMO movement of quantity 2 and cost 3000. The party is given by its document
    // number, such as 900777, and not by its idTercero; confirmado 0 makes a receipt that still
    // waits for confirmation.
    void documentoHoy(const QString& concepto, const QString& numero, const QString& tercero,
                      int confirmado = 1)
    {
        conn().comando(
            "INSERT INTO MOVINVHOY (ID, Codigo, Nombre, Concepto, NumeroRR, IdTercero, SyA, Cantidad, "
            "Fecha, Hora, Detalle, Control, Confirmado, Unidad, COSTO) VALUES (?, '10110001', 'LOMO', ?, "
            "?, ?, '0', 2, '2026-03-14', '09:00:00', 'SEDE SUR', 'X', ?, 'KILO', 3000)",
            {DAO_MovInv().TomarIdMovimiento(), concepto, numero, tercero, confirmado});
    }
    // Adds one sale line. The remission number goes in idFactura, so calls with the same number
    // form one document, and here Tercero holds the idTercero as text. Another concepto gives a
    // line that is not a remission.
    void venta(int remision, const QString& nombre, double cantidad, double valor,
               const QString& concepto = "Remision")
    {
        conn().comando(
            "INSERT INTO Comandas (CodigoAB, idMesa, NombreProducto, Cantidad, Valor, Fecha, Estado, "
            "Concepto, idFactura, Tercero, Usuario) VALUES ('10110001', '1001', ?, ?, ?, '2026-03-14', "
            "'Pendiente', ?, ?, ?, '')",
            {nombre, cantidad, valor, concepto, remision, QString::number(p)});
    }

    int p = 0;
    Capturas capturas{GetParam() == "sqlite"};
};

TEST_P(RemisionesPantallas, ARemissionIsTypedInTheGridAndSaved)
{
    // Drops the stored counter so that numbering starts again and the button can be expected to
    // read 001.
    conn().comando("DELETE FROM XX0100 WHERE NOMBRE = 'Numero de Remision'");
    DialogRemision d;
    d.show();
    EXPECT_EQ(hijo<QLabel>(d, "Label2")->text(), "LA FONDA\n900100200");
    auto* grid = hijo<FlexGrid>(d, "TablaRemisiones");
    EXPECT_FALSE(grid->isVisible());

    pulsar(d, "Option1_0");
    EXPECT_EQ(hijo<QPushButton>(d, "Option1_0")->text(), "Remision Nº 001");
    EXPECT_TRUE(hijo<QLabel>(d, "Label2")->text().endsWith("Remision de Insumos y/o Productos "));
    ASSERT_TRUE(grid->isVisible());
    pulsar(d, "BtnCliente");
    EXPECT_EQ(hijo<QLabel>(d, "LabelCliente")->text(), "SEDE SUR\n900777");

    // The click falls in column 3, yet on this empty row it is the name box that opens.
    celda(*grid, 1, 3);
    auto* nombre = hijo<TextSearch>(d, "TextNombre");
    ASSERT_TRUE(nombre->isVisible());
    QStringList valores{"10110001", "LOMO", "False", "KILO"};
    emit nombre->SelectOption(valores);
    auto* cantidad = hijo<QLineEdit>(d, "TextCantidad");
    ASSERT_TRUE(cantidad->isVisible());
    QTest::keyClicks(cantidad, "2");
    // The cost follows the typing: 2 x 1500 is already in the grid before Enter.
    EXPECT_EQ(grid->TextMatrix(1, 4), "3000");
    QTest::keyClick(cantidad, Qt::Key_Return); // on to the cost
    QTest::keyClick(cantidad, Qt::Key_Return); // on to a new row's name
    // Header, the LOMO row and the new one.
    EXPECT_EQ(grid->Rows(), 3);
    EXPECT_TRUE(nombre->isVisible());
    capturas.guardar(&d, "DialogRemision");

    pulsar(d, "BtnRegistrar"); // "No" to the print question
    // The number is stored without padding: 001 on the button is '1' here.
    EXPECT_EQ(
        filas(
            "SELECT COUNT(*) FROM MOVINVHOY WHERE Concepto = 'Remision' AND NumeroRR = '1' AND Cantidad = 2 "
            "AND COSTO = 3000"),
        1);
    EXPECT_EQ(mensajes.textos(), QStringList{"Registro correccto. Desea imprimir la remision"});
    // After a save the dialog is back at its start, with no kind chosen and the grid hidden.
    EXPECT_FALSE(grid->isVisible());
    EXPECT_FALSE(hijo<QPushButton>(d, "Option1_0")->isChecked());
}

TEST_P(RemisionesPantallas, APendingReceiptFromSeveralSendersIsChosenThenConfirmed)
{
    // Two parties now have documents of their own, and both send a receipt numbered 50. The number
    // alone cannot tell them apart, which is what brings up the panel of senders.
    conn().comando("UPDATE TERCEROS SET IdDocumento = '900123' WHERE idTercero = ?", {p});
    conn().comando("INSERT INTO TERCEROS (IdDocumento, nombre) VALUES ('900124', 'OTRO SA')");
    documentoHoy("Recibo", "50", "900123", 0);
    documentoHoy("Recibo", "50", "900124", 0);
    DialogRemision d;
    d.show();
    pulsar(d, "Option1_1");
    auto* numero = hijo<QLineEdit>(d, "TextNRemision");
    ASSERT_TRUE(numero->isVisible());
    numero->setText("50");
    QTest::keyClick(numero, Qt::Key_Return);
    auto* panel = hijo<QWidget>(d, "FrameEnviaTerceros");
    ASSERT_TRUE(panel->isVisible());
    pulsar(d, "BtnAceptar"); // nothing chosen: nothing happens
    EXPECT_TRUE(panel->isVisible());
    auto* combo = hijo<QComboBox>(d, "ComboRecibos");
    // Chosen by text, so the order of the senders does not matter.
    combo->setCurrentIndex(combo->findText("SEDE SUR"));
    pulsar(d, "BtnAceptar");
    EXPECT_FALSE(panel->isVisible());
    auto* grid = hijo<FlexGrid>(d, "TablaRemisiones");
    EXPECT_EQ(grid->TextMatrix(0, 4), "Confirmado");
    EXPECT_EQ(grid->TextMatrix(1, 4), "No Confirmado");
    // A click on the row, here in its first column, marks it as confirmed in column 4.
    celda(*grid, 1, 0);
    EXPECT_EQ(grid->TextMatrix(1, 4), "Confirmado");
    capturas.guardar(&d, "DialogRemisionConfirmacion");
    // Queued before the press, since the question is asked and answered while the press is
    // handled.
    mensajes.respuestas << true;
    pulsar(d, "BtnRegistrar");
    // Just the chosen sender's receipt is confirmed; the other number 50 stays pending, and
    // confirming creates no remission.
    EXPECT_EQ(filas("SELECT COUNT(*) FROM MOVINVHOY WHERE Confirmado = 1"), 1);
    EXPECT_EQ(filas("SELECT COUNT(*) FROM MOVINVHOY WHERE Concepto = 'Remision'"), 0);
}

TEST_P(RemisionesPantallas, TheGoodsDocumentListsShowTodayAndOpenAReceipt)
{
    documentoHoy("Remision", "7", "900777");
    documentoHoy("Recibo", "A-31", "900777");
    frmHistoricoRemisiones historico;
    pulsar(historico, "cmdConsultar");
    auto* consulta = hijo<FlexGridReport>(historico, "fgrConsulta");
    // Header plus the two documents.
    EXPECT_EQ(consulta->rows(), 3);

    frmRemisiones lista;
    auto* grid = hijo<FlexGridReport>(lista, "fgrRemisiones");
    ASSERT_EQ(grid->rows(), 3);
    int fila = 1;
    // The order of the list is not assumed. The bound stops the search at the end, and the
    // assertion after it turns a missing receipt into a failure.
    while (fila < grid->rows() && grid->TextMatrix(fila, QStringLiteral("CONCEPTO")) != "Recibo")
        ++fila;
    ASSERT_LT(fila, grid->rows());
    QList<DocumentoMercancia::Fila> vistas;
    // Selecting a row opens a modal dialog, which holds up the emit below until it closes. The
    // timer is therefore armed first and fires inside the dialog's own event loop, where it copies
    // the rows and closes the dialog.
    QTimer::singleShot(0, [&] {
        auto* d = qobject_cast<DialogRemision*>(QApplication::activeModalWidget());
        ASSERT_NE(d, nullptr);
        vistas = d->modelo().filas();
        d->close();
    });
    grid->setRow(fila);
    emit grid->SelectRow();
    ASSERT_EQ(vistas.size(), 1);
    EXPECT_EQ(vistas[0].nombre, "LOMO");
    EXPECT_DOUBLE_EQ(vistas[0].costo, 3000.0);
}

TEST_P(RemisionesPantallas, TheDaysSalesRemissionsShowTheirTotalAndAreReversed)
{
    // Remission 42 has two lines and 43 has one; 44 is an ordinary sale and must stay out of the
    // list, which then has a header and two rows.
    venta(42, "CONSULTA", 2, 30);
    venta(42, "EXAMEN", 1, 8);
    venta(43, "CONSULTA", 1, 15);
    venta(44, "CONSULTA", 1, 99, "Ventas");
    ImpresionComandasGrabadora impresora;
    {
        // Built before the right is granted, and gone at the end of the block: reversing is hidden
        // while printing stays available.
        frmCRemision sinPermiso;
        sinPermiso.show();
        EXPECT_FALSE(hijo<BtnGeneral>(sinPermiso, "cmdReversar")->isVisible());
        EXPECT_TRUE(hijo<BtnGeneral>(sinPermiso, "cmdImprimir")->isVisible());
    }
    DerechosPrueba::conceder({"Reversar Facturas"});

    frmCRemision f;
    f.show();
    auto* lista = hijo<FlexGrid>(f, "msgListRemisiones");
    ASSERT_EQ(lista->Rows(), 3);
    celda(*lista, 1, 0);
    EXPECT_EQ(hijo<QLabel>(f, "lbl1")->text(), "Detalle de remision N° 42");
    auto* detalle = hijo<FlexGrid>(f, "msgRemision");
    ASSERT_EQ(detalle->Rows(), 5);
    EXPECT_EQ(detalle->TextMatrix(0, 2), "Valor");
    EXPECT_EQ(detalle->TextMatrix(4, 0), "Total");
    // The sum of the line values, 30 + 8. Valor already covers the whole line; multiplying it by
    // the quantity would give 68.
    EXPECT_EQ(detalle->TextMatrix(4, 2), "38");
    capturas.guardar(&f, "frmCRemision");

    pulsar(f, "cmdImprimir");
    EXPECT_EQ(impresora.impresos.size(), 1);

    mensajes.respuestas << true;
    pulsar(f, "cmdReversar");
    EXPECT_EQ(mensajes.textos().first(), "¿Esta seguro que desea reversar la remision número 42?");
    EXPECT_EQ(mensajes.textos().last(), "Reversion completa");
    // Remission 42 has left the list, so 43 moves up to row 1.
    EXPECT_EQ(lista->Rows(), 2);
    EXPECT_EQ(lista->TextMatrix(1, 0), "43");
    EXPECT_EQ(detalle->Rows(), 5); // the detail keeps what it showed
    // Reversing deletes nothing: both lines of 42 stay in Comandas with their Concepto changed
    // from Remision to Ventas.
    EXPECT_EQ(filas("SELECT COUNT(*) FROM Comandas WHERE idFactura = 42 AND Concepto = 'Ventas'"), 2);
}

INSTANCIAR_POR_MOTOR(RemisionesPantallas);

} // namespace
