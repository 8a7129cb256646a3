/*
 * Checks product returns from the model up to the dialog on a seeded test database, once for each
 * engine the suite is run on. The fixture seeds one product and two invoices that sold it, so the
 * tests can compare a return with what those invoices sold and were paid. The model needs a chosen
 * product first; after that it proposes an amount, checks an entry and records it. Earlier returns
 * are read back from the database, so the order of the recorded returns inside a test decides the
 * amounts and refusals that follow.
 */
#include "screens/statistics/dlgDevoluciones.h"
#include "statistics/DevolucionModelo.h"

#include "app/PantallasMenu.h"
#include "foundation/base/NumeroTexto.h"
#include "screens/users/TablaOpciones.h"
#include "statistics/PruebaEstadisticas.h"
#include "support/Capturas.h"
#include "support/FallaInsercion.h"
#include "support/MessageRecorder.h"
#include "ui/grid/AnchoTextoCelda.h"
#include "ui/grid/FlexGrid.h"
#include "ui/grid/TextSearch.h"
#include "ui/touch/TextValidador.h"

#include <QLineEdit>
#include <QTest>

#include <memory>

namespace
{

using Campo = DevolucionModelo::Campo;

// A product of 4.500 on the station of 15 March 2016; invoice 1.234 of the open day sold 4 of it for
// 20.000 (5.000 each, as the bill priced them), invoice 77 of a closed day one for 4.500 and something
// else.
class Devoluciones : public PruebaEstadisticas
{
protected:
    // The base set-up runs first, because the inserts below go through the connection it prepares.
    void SetUp() override
    {
        PruebaEstadisticas::SetUp();
        conn().comando("INSERT INTO PUAB (Codigo, Nombre) VALUES ('1399', 'Jugos')");
        conn().comando("INSERT INTO PRODUCTOS (CodigoAB, NombreProducto, Categoria, PrecioUnidad) "
                       "VALUES ('13990001', 'LIMONADA', 'Bebidas', 4500)");
        conn().comando(
            "INSERT INTO INSUMOS (codigo, nombre, medida) VALUES ('13990001', 'LIMONADA', 'Unidad')");
        // A sale is stored with a negative quantity: -4 here is what the refusal messages later
        // call 4 sold. The 20.000 paid makes 5.000 a unit against a list price of 4.500, so a test
        // can tell which of the two prices an amount came from.
        conn().comando("INSERT INTO Comandas (CodigoAB, NombreProducto, Cantidad, Valor, BImp, ImpVr, Concepto, Estado, "
                       "idFactura) VALUES ('13990001', 'LIMONADA', -4, 20000, 20000, 0, 'Ventas', 'Cancelado', 1234)");
        // The second line, of product 101, puts 9.000 more on invoice 77. A limit worked out from
        // the whole invoice instead of the product's own line would then be too high, and the
        // 2.251 case for half a unit would pass.
        for (const auto& [codigo, valor] : {std::pair{"13990001", 4500}, {"101", 9000}})
            conn().comando("INSERT INTO CONGEN (CodigoAB, Cantidad, Valor, BImp, ImpVr, Concepto, Estado, IdFactura, Fecha) "
                           "VALUES (?, -1, ?, ?, 0, 'Ventas', 'Cancelado', '77', '2016/03/14')",
                           {codigo, valor, QString::number(valor)});
    }
    // The defaults form an entry that can be recorded: three units at the list price, 3 x 4.500 =
    // 13.500, on invoice 1234. Numbers are written as the boxes show them, with a dot for
    // thousands, in the invoice number too. The product carries the two trailing spaces that
    // elegirProducto puts in its proposal.
    static DevolucionModelo::Entrada entrada(const QString& cantidad = "3", const QString& valor = "13.500",
                                             const QString& factura = "1.234")
    {
        return {"LIMONADA  ", cantidad, valor, factura};
    }
    // Table and condition are joined into the SQL as they stand, so a caller passes a complete
    // condition with its own quotes. The default one is true for any row and counts the whole
    // table.
    int filas(const QString& tabla, const QString& condicion = "1 = 1")
    {
        return conn().Query("SELECT COUNT(*) FROM " + tabla + " WHERE " + condicion).Fields(0).toInt();
    }
    // Collects the messages shown to the user so that tests can compare their texts, and supplies
    // the answers to text prompts.
    MessageRecorder mensajes;
};

TEST_P(Devoluciones, ChoosingAProductProposesItsPriceAndTheAmountFollowsTheQuantity)
{
    DevolucionModelo m;
    const DevolucionModelo::Propuesta p = m.elegirProducto("13990001", "LIMONADA");
    EXPECT_EQ(p.producto, "LIMONADA  ");
    EXPECT_EQ(p.cantidad, "1");
    EXPECT_EQ(p.valor, "4.500");
    EXPECT_EQ(p.factura, "0");
    EXPECT_EQ(m.valorPara("3"), "13.500");
    EXPECT_EQ(m.valorPara("0,5"), "2.250");
    EXPECT_EQ(m.valorPara("x"), "0");
}

// Each case gives an entry, the exact message and the box to return to; an empty message with
// Campo::Ninguno means accepted. Several entries break more than one rule, so they also fix which
// check speaks first.
TEST_P(Devoluciones, AceptarChecksInOrderAndNamesTheBox)
{
    DevolucionModelo m;
    m.elegirProducto("13990001", "LIMONADA");
    // The placeholders are the amount paid for the units coming back, their quantity and the
    // invoice number without its thousands dot.
    const QString pagado = "El cliente pagó %1 por %2 de este producto en la factura N° %3: la devolución no puede "
                           "ser mayor";
    // The first entry also names invoice 1, which does not exist, yet the blank product is what
    // gets reported. Likewise, returning 5 units for 22.500 exceeds both the 4 sold and the 20.000
    // paid, and the quantity is reported. For 3 units of invoice 1234 the limit is 3 x 5.000 =
    // 15.000, so 15.000 passes and 15.001 does not.
    const struct {
        DevolucionModelo::Entrada e;
        QString mensaje;
        Campo campo;
    } casos[] = {
        {{"  ", "3", "13.500", "1"}, "El nombre del producto no puede ser nulo", Campo::Producto},
        // A name typed over the choice names no product.
        {{"NARANJADA", "1", "4.500", "1234"}, "Elija el producto en la lista de la búsqueda", Campo::Producto},
        {entrada("0"), "La cantidad no puede ser cero", Campo::Cantidad},
        {entrada("tres"), "La cantidad no puede ser cero", Campo::Cantidad},
        {entrada("-1", "0"), "La cantidad no puede ser negativa", Campo::Cantidad},
        {entrada("3", "13.500", "F-1"), "Debe escribir un numero de factura valido", Campo::Factura},
        {entrada("3", ""), "Escriba un valor", Campo::Valor},
        {entrada("3", "-5.000"), "El valor no puede ser negativo", Campo::Valor},
        // Anything up to what the customer paid for those units goes back, nothing given back too.
        {entrada("3", "15.000"), "", Campo::Ninguno},
        {entrada("3", "13.000"), "", Campo::Ninguno},
        {entrada("3", "0"), "", Campo::Ninguno},
        {entrada("0,5", "2.250", "77"), "", Campo::Ninguno},
        {entrada("3", "15.001"), pagado.arg("15.000", "3", "1234"), Campo::Valor},
        {entrada("0,5", "2.251", "77"), pagado.arg("2.250", "0,5", "77"), Campo::Valor},
        // The invoice must have sold what comes back.
        {entrada("3", "13.500", "999"), "La factura N° 999 no existe", Campo::Factura},
        {entrada("0,5", "2.250", "0"), "La factura N° 0 no existe", Campo::Factura},
        {entrada("5", "22.500"), "La factura N° 1234 vendió 4 de este producto y ya se devolvieron 0: no se puede "
                                 "devolver 5",
         Campo::Cantidad},
        {entrada("2", "9.000", "77"), "La factura N° 77 vendió 1 de este producto y ya se devolvieron 0: no se "
                                      "puede devolver 2",
         Campo::Cantidad},
    };
    // revisar writes nothing, so the cases do not affect one another and the messages can go on
    // saying that 0 units were returned. The streamed quantity and amount tell which entry failed.
    for (const auto& c : casos) {
        const DevolucionModelo::Rechazo r = m.revisar(c.e);
        EXPECT_EQ(r.mensaje, c.mensaje) << c.e.cantidad.toStdString() << " " << c.e.valor.toStdString();
        EXPECT_EQ(r.campo, c.campo) << c.e.cantidad.toStdString();
    }
}

// Shares of what was paid, unit by unit, add up to it: three returns of one of three units sold for
// 10.000 give back 3.333, 3.334 and 3.333, never a peso more in all.
TEST_P(Devoluciones, ReturnsOfEveryUnitGiveBackWhatWasPaid)
{
    // Valor says 13.500, but base and tax add up to 9.259,26 + 740,74 = 10.000, and that is the
    // sum the returns must give back. A limit taken from Valor would allow 4.500 a unit.
    conn().comando("INSERT INTO Comandas (CodigoAB, NombreProducto, Cantidad, Valor, BImp, ImpVr, Concepto, Estado, "
                   "idFactura) VALUES ('13990001', 'LIMONADA', -3, 13500, 9259.26, 740.74, 'Ventas', 'Cancelado', 55)");
    DevolucionModelo m;
    m.elegirProducto("13990001", "LIMONADA");
    QStringList dados;
    for (int vez = 0; vez < 3; ++vez) {
        // The amount depends on the returns already recorded for the invoice, so it has to be
        // asked for again on each turn. The expected values fit rounding the running total: 3.333,
        // then 6.667 - 3.333 = 3.334, then 10.000 - 6.667 = 3.333.
        const QString valor = m.valorPara("1", "55");
        dados << valor;
        // One peso above the proposal must be refused on each turn, before the return is recorded.
        // This shows that the proposal is also the limit, with no slack left by the rounding.
        EXPECT_EQ(m.revisar(entrada("1", NumeroTexto::escribir(NumeroTexto::leer(valor) + 1, 0, true), "55")).campo,
                  Campo::Valor)
            << "a peso more for unit " << vez;
        // A fatal check, because a return that was not written would make the amounts of the later
        // turns meaningless.
        ASSERT_GT(m.registrar(entrada("1", valor, "55")), 0);
    }
    EXPECT_EQ(dados, QStringList({"3.333", "3.334", "3.333"}));
    EXPECT_EQ(conn().Query("SELECT SUM(Valor) FROM Correcciones WHERE idFactura = 55").Fields(0).toDouble(), 10000);
}

// registrar gives back the voucher number, or 0 when the entry is refused, with the reason in the
// optional Rechazo. The numbers 1, 2 and 3 expected along the test show that neither a refusal nor
// a failed write uses one up.
TEST_P(Devoluciones, AReturnWritesTheMovementItsOutboxRowAndTheNumberedVoucherTogether)
{
    DevolucionModelo m;
    m.elegirProducto("13990001", "LIMONADA");
    EXPECT_EQ(m.registrar(entrada()), 1);

    Recordset mov =
        conn().Query("SELECT Codigo, Nombre, Concepto, Cantidad, Detalle, Control, COSTO FROM MOVINVHOY");
    // A fatal check, since the fields below can only be read from a row that exists.
    ASSERT_FALSE(mov.Eof());
    EXPECT_EQ(mov.texto("Codigo"), "13990001");
    EXPECT_EQ(mov.texto("Nombre"), "LIMONADA");
    EXPECT_EQ(mov.texto("Concepto"), "Devolucion");
    EXPECT_DOUBLE_EQ(mov.numero("Cantidad"), 3);
    EXPECT_EQ(mov.texto("Detalle"), "Devolucion Factura No 1234");
    EXPECT_EQ(mov.texto("Control"), "1234");
    EXPECT_DOUBLE_EQ(mov.numero("COSTO"), 13500);
    EXPECT_EQ(filas("COMUNICACIONES", "Tabla = 8"), 1);
    Recordset log = conn().Query("SELECT NombreProducto, IdProducto, Cantidad, Valor, Estado, idFactura, idMesa "
                                 "FROM Correcciones WHERE Concepto = 'Bono Devolucion'");
    ASSERT_FALSE(log.Eof());
    // The voucher keeps the name as the entry wrote it, with its trailing spaces, while the
    // movement above has the plain product name.
    EXPECT_EQ(log.texto("NombreProducto"), "LIMONADA  ");
    EXPECT_EQ(log.numero("IdProducto"), 13990001);
    EXPECT_EQ(log.numero("Valor"), 13500);
    EXPECT_EQ(log.texto("Estado"), "Devoluciones");
    EXPECT_EQ(log.numero("idFactura"), 1234);
    EXPECT_EQ(log.texto("idMesa"), "1");

    // The series goes on across stations, and each station's check counts the other's returns.
    auto otra = bd().otraConexion();
    // The model works through this global connection, so swapping it makes the same code act as a
    // second station. It has to be put back before the test ends, because otra owns the other
    // connection and closes over it no longer than this scope.
    clsConnAdmin* propia = ConexionBD;
    ConexionBD = otra.get();
    DevolucionModelo::Rechazo r;
    // Three of the four units are already back, so two more would make five and are refused; one
    // more makes four and takes voucher number 2. The copies of the model keep the product chosen
    // on the original.
    EXPECT_EQ(DevolucionModelo(m).registrar(entrada("2", "10.000"), &r), 0);
    EXPECT_EQ(r.campo, Campo::Cantidad) << r.mensaje.toStdString();
    EXPECT_EQ(DevolucionModelo(m).registrar(entrada("1", "5.000")), 2);
    ConexionBD = propia;
    // A failed return writes nothing and gives its number back.
    provocarFallaInsercion(conn(), "Correcciones", "NEW.Concepto = 'Bono Devolucion'");
    // The trigger makes the insert into Correcciones fail. The three counts below must stay at 2,
    // which proves that the movement and the outbox row are undone along with the voucher.
    EXPECT_ANY_THROW(m.registrar(entrada("1", "4.500", "77")));
    EXPECT_EQ(filas("MOVINVHOY"), 2);
    EXPECT_EQ(filas("COMUNICACIONES", "Tabla = 8"), 2);
    EXPECT_EQ(filas("Correcciones", "Concepto = 'Bono Devolucion'"), 2);
    // SQLite drops a trigger by its name alone, while the other engine's statement must also name
    // the table.
    conn().comando("DROP TRIGGER falla" +
                   QString(conn().motor() == MotorBD::SQLite ? "" : " ON Correcciones"));
    // The same entry now succeeds and takes number 3, the one the failed attempt would have used.
    EXPECT_EQ(m.registrar(entrada("1", "4.500", "77")), 3);
    // The four sold on 1.234 are back: not one more, and nothing written for the refusal.
    r = {};
    // An amount of 0 is acceptable in itself, so only the quantity can cause this refusal. The
    // Rechazo was emptied first because it still held Campo::Cantidad from the refusal on the
    // other station, which would have satisfied the check by itself.
    EXPECT_EQ(m.registrar(entrada("1", "0"), &r), 0);
    EXPECT_EQ(r.campo, Campo::Cantidad);
    EXPECT_EQ(filas("MOVINVHOY"), 3);
}

// Opens the dialog through the menu's factory and follows the amount box through proposals, a
// user's own amount, a refusal and a successful record. The expected amounts depend on the order
// of the edits.
TEST_P(Devoluciones, TheAmountFollowsQuantityAndInvoiceAndTheDialogStaysOpenAfterARecord)
{
    // The factory can be looked up by name only after the screens have been registered.
    PantallasMenu::registrar();
    const TablaOpciones::Fabrica fabrica = TablaOpciones::fabrica("dlgDevoluciones");
    ASSERT_TRUE(fabrica);
    std::unique_ptr<QWidget> w(fabrica());
    auto* d = qobject_cast<dlgDevoluciones*>(w.get());
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->windowTitle(), "Devoluciones");
    d->show();
    d->productoElegido({"13990001", "LIMONADA", "Bebidas", "", "Unidad", ""});
    auto* cantidad = d->findChild<TextValidador*>("txtCantidad");
    auto* valor = d->findChild<TextValidador*>("txtValor");
    auto* factura = d->findChild<TextValidador*>("txtIdFactura");
    EXPECT_EQ(valor->Text(), "4.500");
    // Typed on the keypad: no Enter comes.
    cantidad->setText("3");
    // With no valid invoice typed yet, the list price applies: 3 x 4.500. Once invoice 1234 is
    // given, the same three units become 3 x 5.000 = 15.000.
    EXPECT_EQ(valor->Text(), "13.500");
    factura->setText("1234");
    EXPECT_EQ(valor->Text(), "15.000") << "what the invoice's customer paid";
    cantidad->setText("2");
    EXPECT_EQ(valor->Text(), "10.000");
    // An amount of the user's own stays when the invoice changes; leaving it above what was paid warns.
    valor->setText("10.001");
    factura->setText("77");
    factura->setText("1234");
    EXPECT_EQ(valor->Text(), "10.001");
    // The slot is called directly, so the warning does not depend on where the window system puts
    // the focus. For two units the limit is 10.000, one peso below the amount typed.
    d->txtValor_LostFocus();
    EXPECT_EQ(mensajes.textos(), QStringList({"El cliente pagó 10.000 por 2 de este producto en la factura N° 1234: "
                                              "la devolución no puede ser mayor"}));
    // The recorder accumulates, so it is emptied before each step whose messages are compared.
    mensajes.mensajes.clear();
    d->cmdAceptar_Click();
    EXPECT_EQ(filas("MOVINVHOY"), 0);

    valor->setText("9.000");
    // Pictures are taken on one engine only, as the dialog looks the same whichever database is
    // behind it.
    Capturas capturas(GetParam() == "sqlite");
    capturas.guardar(d, "devoluciones");
    mensajes.mensajes.clear();
    d->cmdAceptar_Click();
    EXPECT_EQ(mensajes.textos(), QStringList({"Registro correctamente almacenado"}));
    EXPECT_EQ(conn().Query("SELECT COSTO FROM MOVINVHOY WHERE Concepto = 'Devolucion'").numero("COSTO"), 9000);
    // The dialog is still where the finger is, empty: a second touch on "Aceptar" records nothing.
    EXPECT_TRUE(d->isVisible());
    EXPECT_EQ(valor->Text(), "");
    mensajes.mensajes.clear();
    d->cmdAceptar_Click();
    EXPECT_EQ(mensajes.textos(), QStringList({"El nombre del producto no puede ser nulo"}));
    EXPECT_EQ(filas("MOVINVHOY"), 1);
}

// What the finger types in the product box lists the products it matches; every column of each
// row, the unit included, lies inside the window, where it can be read and touched.
TEST_P(Devoluciones, TheProductListFitsTheWindow)
{
    conn().comando("INSERT INTO PRODUCTOS (CodigoAB, NombreProducto, Categoria, PrecioUnidad) "
                   "VALUES ('13990002', 'LIMONADA DE COCO CON HIERBABUENA', 'Bebidas', 7500)");
    conn().comando("INSERT INTO INSUMOS (codigo, nombre, medida) "
                   "VALUES ('13990002', 'LIMONADA DE COCO CON HIERBABUENA', 'Unidad')");
    // Built directly and not through the factory, since only the layout matters here. The longer
    // product name seeded above is what puts the column widths to the test.
    dlgDevoluciones d;
    d.show();
    // Positions and sizes are meaningful only once the window has been shown and laid out.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
    auto* busqueda = d.findChild<TextSearch*>("txtNombreProducto");
    // The answer must be ready before the click: touching the box asks for a text, and the
    // recorder replies with this one.
    mensajes.textosPedidos = {"LIMONADA"};
    QTest::mouseClick(busqueda->findChild<QLineEdit*>(), Qt::LeftButton);
    ASSERT_EQ(busqueda->Text(), "LIMONADA");
    busqueda->Buscar(); // the magnifier, without waiting for the typing pause
    auto* lista = busqueda->findChild<FlexGrid*>("Tabla1");
    ASSERT_TRUE(lista->isVisibleTo(&d));
    // One row for each of the two products whose name contains LIMONADA.
    ASSERT_EQ(lista->Rows(), 2);
    // The list's corner is translated to the dialog's coordinates, because its own position is
    // relative to its parent.
    const QRect enVentana(lista->mapTo(&d, QPoint()), lista->size());
    EXPECT_TRUE(d.rect().contains(enVentana)) << enVentana.right() << " > " << d.width();
    int ancho = 0;
    // Column 0 is left out of both the cell check and the sum. Each remaining column must be wide
    // enough for its longest text, compared in pixels because ColWidth is in twips, and together
    // they must fit in the list without scrolling sideways.
    for (int c = 1; c < lista->Cols(); ++c) {
        for (int f = 0; f < lista->Rows(); ++f)
            EXPECT_GE(FlexGrid::twipsAPixeles(lista->ColWidth(c)), AnchoTextoCelda::necesario(*lista, f, c))
                << lista->TextMatrix(f, c).toStdString();
        ancho += FlexGrid::twipsAPixeles(lista->ColWidth(c));
    }
    EXPECT_LE(ancho, lista->width());
}

// Value-parameterized tests run only when they are instantiated; this gives the suite its engine
// names, of which "sqlite" is the one compared above.
INSTANCIAR_POR_MOTOR(Devoluciones);

} // namespace
