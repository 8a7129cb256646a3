/*
 * Follows a product from being picked to becoming an order line, by three ways in: the button
 * matrix, the search box and the code-entry panel. EntradaProductos decides whether the product
 * may be sold, asks for notes or a customer through replaceable callbacks, and adds to the
 * PedidoModelo it was given, which the tests then read. The matrix sells from the catalogue list
 * in memory, while the search reads the product from the store, so the fixture fills both and some
 * tests change just one. Global settings and the list are shared by the process, so they must be
 * set before the call that reads them.
 */
#include "orders/PruebaPedidos.h"

#include "catalogue/CatalogoVenta.h"
#include "catalogue/DAO_Productos.h"
#include "ordering/EntradaProductos.h"
#include "ordering/PedidoModelo.h"
#include "parties/DAO_Terceros.h"
#include "screens/ordering/PanelCodigos.h"
#include "screens/ordering/PanelProductos.h"
#include "ui/drawing/Twips.h"
#include "ui/grid/TextSearch.h"
#include "ui/touch/MatrizBotones.h"
#include "ui/touch/TextValidador.h"

#include "support/RatonSintetico.h"
#include <QAbstractButton>
#include <QSignalSpy>

namespace
{

// The cases sit on both sides of each step: 4 and 5, 12 and 13, 30 and 31. No categories at all
// still gets the smallest size, one row of 1000.
TEST(TamanoCategorias, HeightAndRowsGrowWithTheCategories)
{
    const struct {
        int n, alto, filas;
    } casos[] = {{31, 4000, 5}, {30, 3000, 4}, {13, 3000, 4}, {12, 2000, 3},
                 {5, 2000, 3},  {4, 1000, 1},  {0, 1000, 1}};
    for (const auto& c : casos) {
        const auto t = EntradaProductos::tamanoCategorias(c.n);
        EXPECT_EQ(t.alto, c.alto) << c.n;
        EXPECT_EQ(t.filas, c.filas) << c.n;
    }
}

// Builds a catalogue record whose unit and sale prices are the same, so either may be read.
RegistroProducto venta(const QString& codigo, const QString& nombre, const QString& categoria, double precio,
                       bool bloqueado = false)
{
    RegistroProducto p;
    p.CodigoAB = codigo;
    p.NombreProducto = nombre;
    p.Categoria = categoria;
    p.PrecioUnidad = precio;
    p.PrecioVenta = precio;
    p.Bloquear = bloqueado;
    return p;
}

// Product entry on a fixture catalogue, on both engines.
class EntradaProductosPrueba : public PruebaPedidos
{
protected:
    void SetUp() override
    {
        PruebaPedidos::SetUp();
        ListaProductosVenta.clear(); // the catalogue is this fixture's alone, whatever ran before
        // The position in this list is the index the tests use. Each entry has its purpose: a
        // category in lower case, a blocked product, a plain one, a name with an apostrophe and
        // one priced at zero.
        for (const auto& p :
             {venta("101", "GASEOSA", "bebidas", 3000), venta("102", "AGUA", "BEBIDAS", 2500, true),
              venta("103", "JUGO", "BEBIDAS", 4000), venta("104", "CAFE D'ORO", "BEBIDAS", 3500),
              venta("201", "SOPA", "PLATOS", 0)}) {
            // The blocked mark is not written, so AGUA is blocked in the memory list alone. Values
            // are bound as parameters, which lets the apostrophe through without escaping.
            conn().comando("INSERT INTO PRODUCTOS (CodigoAB, NombreProducto, Categoria, PrecioUnidad) "
                           "VALUES (?, ?, ?, ?)",
                           {p.CodigoAB, p.NombreProducto, p.Categoria, p.PrecioUnidad});
            ListaProductosVenta.append(p);
        }
        // Read after the inserts, so that the mark takes them into account.
        MarcaProductosVenta = DAO_Productos().getMarcaCatalogo(); // as if loaded from what was written
        // Records who was asked about and answers with whatever nota holds at that moment, so a
        // test can change the answer between touches.
        entrada.pedirNota = [this](const QString& producto, const QString& categoria) {
            notasPedidas << producto + "/" + categoria;
            return nota;
        };
    }
    void TearDown() override
    {
        // The list and mark are put back to empty before the base fixture ends, so that later
        // tests do not inherit this catalogue.
        ListaProductosVenta.clear();
        MarcaProductosVenta = -1;
        PruebaPedidos::TearDown();
    }

    QString nota;
    QStringList notasPedidas;
    PedidoModelo pedido;
    // Works on the fixture's pedido, so it is declared after it and destroyed before it.
    EntradaProductos entrada{pedido};
};

TEST_P(EntradaProductosPrueba, CategoryIgnoresCaseAndBlockedOrSoldOutButtonsAreDisabled)
{
    // This stock row makes no difference to the first load below; it counts once
    // NoComandaInventarioNegativo is on.
    conn().comando("INSERT INTO INSUMOS (codigo, nombre, Inventario, CantKal) VALUES ('103', 'JUGO', 1, 0)");
    // An unknown category yields a list with one blank record, not an empty list, so callers have
    // to look at the first code.
    EXPECT_TRUE(EntradaProductos::ProductosDeCategoria("POSTRES").first().CodigoAB.isEmpty());
    EXPECT_FALSE(entrada.CargarProductosCategoria("POSTRES"));
    EXPECT_TRUE(entrada.botones().isEmpty());

    using Botones = QList<std::pair<QString, bool>>;
    auto botones = [this] {
        Botones r;
        for (const auto& b : entrada.botones())
            r.append({b.caption, b.habilitado});
        return r;
    };
    ASSERT_TRUE(entrada.CargarProductosCategoria("BEBIDAS"));
    EXPECT_EQ(botones(),
              (Botones{{"GASEOSA", true}, {"AGUA BLOQUEADO", false}, {"JUGO", true}, {"CAFE D'ORO", true}}));

    // The state of the buttons is worked out when a category is loaded, so the setting needs a new
    // load to show.
    NoComandaInventarioNegativo = true;
    ASSERT_TRUE(entrada.CargarProductosCategoria("Bebidas"));
    EXPECT_EQ(
        botones(),
        (Botones{
            {"GASEOSA", true}, {"AGUA BLOQUEADO", false}, {"JUGO AGOTADO", false}, {"CAFE D'ORO", true}}));
    // The refusal does not depend on the disabled button: a direct call for the sold out JUGO or
    // the blocked AGUA adds nothing either.
    EXPECT_FALSE(entrada.tocarProducto(2));
    EXPECT_FALSE(entrada.tocarProducto(1));
    EXPECT_EQ(pedido.cantidadLineas(), 0);
}

TEST_P(EntradaProductosPrueba, EveryTouchAddsItsOwnLineAndZeroPriceAddsNothing)
{
    ASSERT_TRUE(entrada.CargarProductosCategoria("BEBIDAS"));
    EXPECT_TRUE(entrada.tocarProducto(0));
    EXPECT_TRUE(entrada.tocarProducto(0));
    EXPECT_TRUE(entrada.tocarProducto(3)); // an apostrophe in the name: its notes are looked up too
    ASSERT_EQ(pedido.cantidadLineas(), 3);
    EXPECT_EQ(pedido.lineas()[0].cantidad, 1);
    EXPECT_EQ(pedido.lineas()[1].cantidad, 1);
    // Two touches of one product stay two lines with row numbers of their own, so a note or
    // quantity can be given to one without the other.
    EXPECT_NE(pedido.lineas()[0].fila, pedido.lineas()[1].fila);
    EXPECT_EQ(pedido.lineas()[2].nombre, "CAFE D'ORO");
    // 3000 + 3000 + 3500.
    EXPECT_EQ(pedido.totales().valorCuenta, 9500);
    EXPECT_TRUE(notasPedidas.isEmpty()); // no notes stored for any of them

    // Created after the accepted touches, so their signals are left out of the count.
    QSignalSpy foco(&entrada, &EntradaProductos::focoBusqueda);
    ASSERT_TRUE(entrada.CargarProductosCategoria("PLATOS"));
    EXPECT_FALSE(entrada.tocarProducto(0));
    EXPECT_EQ(mensajes.textos(), QStringList{"El valor del producto SOPA es cero, revise"});
    EXPECT_EQ(pedido.cantidadLineas(), 3);
    // The refused sale still sends the focus to the search box: one request in all for the load
    // and the touch.
    EXPECT_EQ(foco.count(), 1);
}

TEST_P(EntradaProductosPrueba, NotesOfTheProductOrItsCategoryAreAskedAndKept)
{
    // The first note is filed under a product name and the second under a category. The doubled
    // apostrophe is how SQL writes a single one inside a text.
    conn().comando("INSERT INTO PREFERENCIASX (Categoria, Preferencia) VALUES ('CAFE D''ORO', 'SIN AZUCAR'), "
                   "('PLATOS', 'BIEN CALIENTE')");
    // SOPA is priced at zero in the fixture and would be refused before its note is asked.
    // Changing the memory list is enough, since the matrix sells from it.
    ListaProductosVenta[4].PrecioUnidad = ListaProductosVenta[4].PrecioVenta = 9000;
    nota = "SIN AZUCAR";
    entrada.CargarProductosCategoria("BEBIDAS");
    entrada.tocarProducto(0);
    entrada.tocarProducto(3);
    entrada.CargarProductosCategoria("PLATOS");
    nota.clear(); // the dialog closed without "Cargar"
    entrada.tocarProducto(0);
    // GASEOSA is missing because neither it nor BEBIDAS has a stored note.
    EXPECT_EQ(notasPedidas, (QStringList{"CAFE D'ORO/BEBIDAS", "SOPA/PLATOS"}));
    ASSERT_EQ(pedido.cantidadLineas(), 3);
    EXPECT_EQ(pedido.lineas()[0].detalle, "");
    EXPECT_EQ(pedido.lineas()[1].detalle, "SIN AZUCAR");
    // An empty answer does not cancel the sale: the line is added without a note.
    EXPECT_EQ(pedido.lineas()[2].detalle, "");
}

// The matrix sells at the catalogue's price; the search box reads the product with the account's
// customer, whose agreement price wins. Without a customer the host's question comes first.
TEST_P(EntradaProductosPrueba, SearchBoxAsksTheCustomerAndUsesTheAgreementPrice)
{
    conn().comando("INSERT INTO TERCEROS (idTercero, IdDocumento, nombre) VALUES (70, '800', 'CONVENIO SA')");
    // The agreement is tied to the customer by document number: 800 pays 2600 for product 101
    // instead of 3000.
    conn().comando("INSERT INTO ListaPrecios (Documento, Codigo, Valor) VALUES ('800', '101', 2600)");
    int preguntas = 0;
    // Answers the question by setting the customer, which is why the second search does not ask
    // again.
    entrada.asignarCliente = [this, &preguntas] {
        ++preguntas;
        pedido.setCliente(DAO_Terceros().getTercero(70));
    };
    entrada.CargarProductosCategoria("BEBIDAS");
    entrada.tocarProducto(0);
    // Selling from the matrix does not ask for a customer.
    EXPECT_EQ(preguntas, 0);
    EXPECT_TRUE(entrada.elegirEnBusqueda("101"));
    EXPECT_TRUE(entrada.elegirEnBusqueda("101"));
    EXPECT_EQ(preguntas, 1);
    ASSERT_EQ(pedido.cantidadLineas(), 3);
    EXPECT_EQ(pedido.lineas()[0].valor, 3000);
    EXPECT_EQ(pedido.lineas()[1].valor, 2600);

    // Starting over also drops the customer, so the next search has to ask again.
    pedido.Reiniciar();
    entrada.asignarCliente = [&preguntas] { ++preguntas; }; // the question is left unanswered
    EXPECT_TRUE(entrada.elegirEnBusqueda("103"));
    EXPECT_EQ(preguntas, 2);
    ASSERT_EQ(pedido.cantidadLineas(), 1);
    // Without an answer the product is still sold, at its ordinary price.
    EXPECT_EQ(pedido.lineas()[0].valor, 4000);
    EXPECT_FALSE(entrada.elegirEnBusqueda("999")); // gone from the catalogue
    // A blocked product is refused, naming it, as its button in the matrix is.
    conn().comando("UPDATE PRODUCTOS SET Bloquear = 1 WHERE CodigoAB = '103'");
    // The block was written to the store and not to the memory list, so this refusal shows that
    // the search reads the store.
    EXPECT_FALSE(entrada.elegirEnBusqueda("103"));
    EXPECT_EQ(pedido.cantidadLineas(), 1);
    EXPECT_TRUE(mensajes.textos().join("|").contains("está bloqueado")) << mensajes.textos().join("|").toStdString();
}

// Under the common regime a product whose tax index names no tax row is refused, naming it, rather
// than sold with no tax (or at 0); a tax-free product and the simplified regime keep selling.
TEST_P(EntradaProductosPrueba, AProductWhoseTaxCannotBeFoundIsRefusedNamingIt)
{
    // The tax regime is a global, so it is kept here and put back at the end.
    const QString regimen = Regimen;
    // The price includes the tax: 5400 at 8 percent is 5000 plus 400. A missing index is treated
    // like an unknown one. Under the simplified regime the index is not needed, so the unknown 9
    // sells with no tax.
    const struct {
        QString regimen;
        QVariant impx; // 3: Impoconsumo 8; 4: Ninguno; 9: no such row
        bool vende;
        double impuesto;
    } casos[] = {{"Comun", 3, true, 400},     {"Comun", 4, true, 0},       {"Comun", 9, false, 0},
                 {"Comun", QVariant(), false, 0}, {"Simplificado", 9, true, 0}};
    for (const auto& c : casos) {
        const std::string caso = c.regimen.toStdString() + " " + c.impx.toString().toStdString();
        Regimen = c.regimen;
        // The row is removed and written again on every pass, so the same code can be used with
        // another tax index.
        conn().comando("DELETE FROM PRODUCTOS WHERE CodigoAB = '301'");
        // A missing index is bound as a null of integer type, matching the numbers the other cases
        // send.
        conn().comando("INSERT INTO PRODUCTOS (CodigoAB, NombreProducto, Categoria, PrecioUnidad, ImpX) "
                       "VALUES ('301', 'TAMAL', 'PLATOS', 5400, ?)",
                       {c.impx.isNull() ? QVariant(QMetaType(QMetaType::Int)) : c.impx});
        // Starting over must come before setCliente(), because it clears the customer; with one
        // set, the search goes straight to the sale.
        pedido.Reiniciar();
        mensajes.mensajes.clear();
        pedido.setCliente([] {
            DatosTercero t;
            t.idTercero = 9;
            return t;
        }());
        EXPECT_EQ(entrada.elegirEnBusqueda("301"), c.vende) << caso;
        // Keeps just the messages that name the product, so an unrelated notice does not upset the
        // comparison.
        const QStringList avisos = mensajes.textos().filter("TAMAL");
        if (c.vende) {
            ASSERT_EQ(pedido.cantidadLineas(), 1) << caso;
            EXPECT_EQ(pedido.lineas()[0].valor, 5400) << caso;
            EXPECT_NEAR(pedido.lineas()[0].impuestoValor, c.impuesto, 0.001) << caso;
            EXPECT_TRUE(avisos.isEmpty()) << caso;
        } else {
            EXPECT_EQ(pedido.cantidadLineas(), 0) << caso;
            EXPECT_EQ(avisos, QStringList{"El producto TAMAL no se puede vender: su impuesto no existe en la "
                                          "configuración. Asígnele un impuesto en la ficha del producto."})
                << caso;
        }
    }
    Regimen = regimen;
}

// The box changes the last line added, here JUGO, and must leave the GASEOSA line at 1.
TEST_P(EntradaProductosPrueba, QuantityBox)
{
    entrada.CargarProductosCategoria("BEBIDAS");
    entrada.tocarProducto(0);
    entrada.tocarProducto(2);
    // A refused quantity is told and keeps the box (no focus back to the search).
    const struct {
        QString texto;
        bool tomada;
        double cantidad;
    } casos[] = {{"2,5", true, 2.5}, {"mucho", false, 2.5}, {"0", false, 2.5}, {"-1", false, 2.5}, {" ", true, 2.5}};
    // The cases run on the same order. After "2,5" is taken the refused texts must leave 2.5
    // standing, and so must the blank one, which is accepted as no change and sends the focus back
    // to the search.
    for (const auto& c : casos) {
        mensajes.mensajes.clear();
        QSignalSpy foco(&entrada, &EntradaProductos::focoBusqueda);
        EXPECT_EQ(entrada.cantidadEscrita(c.texto), c.tomada) << c.texto.toStdString();
        EXPECT_EQ(pedido.lineas()[1].cantidad, c.cantidad) << c.texto.toStdString();
        EXPECT_EQ(pedido.lineas()[0].cantidad, 1);
        EXPECT_EQ(mensajes.mensajes.size(), c.tomada ? 0 : 1) << c.texto.toStdString();
        EXPECT_EQ(foco.count(), c.tomada ? 1 : 0);
    }
    // valor is the amount of the whole line, not of one unit: 2.5 * 4000.
    EXPECT_EQ(pedido.lineas()[1].valor, 10000);
}

TEST_P(EntradaProductosPrueba, MatrixEventsOfThePanel)
{
    PanelProductos panel(pedido, entrada);
    panel.resize(640, 600);
    QStringList editados;
    panel.abrirPreferencias = [&editados](const QString& producto, const QString& categoria) {
        editados << producto + "|" + categoria;
    };
    // Showing the categories also loads the first one, so the four BEBIDAS products are already in
    // the matrix.
    panel.MostrarProductos({"BEBIDAS", "PLATOS", "POSTRES"});
    MatrizBotones& productos = *panel.mzProductos();
    ASSERT_EQ(productos.NumeroElementos(), 4);
    EXPECT_EQ(productos.Caption(1), "AGUA BLOQUEADO");
    EXPECT_FALSE(productos.Enabled(1));
    // Three categories fall in the smallest size, 1000 twips, converted here to pixels.
    EXPECT_EQ(panel.mzCategorias()->height(), Twips::aPixeles(1000));

    // A real right click on the disabled button of a blocked product.
    panel.show();
    QWidget* bloqueado = nullptr;
    // Looked for by text among the visible buttons, as the matrix may also hold hidden ones.
    for (auto* b : productos.findChildren<QAbstractButton*>())
        if (b->text() == "AGUA BLOQUEADO" && b->isVisible())
            bloqueado = b;
    ASSERT_NE(bloqueado, nullptr);
    // In Qt a disabled button does not react to the mouse by itself, so a real event is sent to
    // show that the panel still gets it. Emitting the matrix's signal would skip that step.
    RatonSintetico::presionar(bloqueado, bloqueado->rect().center(), Qt::RightButton);
    int i = 0;
    // A right click on a category passes an empty product name with the category, whereas the one
    // on a product passes its full caption, the added BLOQUEADO included.
    emit panel.mzCategorias()->ClickRight(i);
    EXPECT_EQ(editados, (QStringList{"AGUA BLOQUEADO|BEBIDAS", "|BEBIDAS"}));

    i = 2;
    emit productos.Click(i);
    EXPECT_EQ(pedido.cantidadLineas(), 1);
    EXPECT_EQ(pedido.lineas()[0].nombre, "JUGO");

    int tecla = 'C';
    // The number is queued before the key is sent, because the question is asked and answered
    // inside the signal; it becomes the quantity of the line just added.
    mensajes.numeros = {2};
    emit productos.KeyDown(tecla);
    EXPECT_EQ(pedido.lineas()[0].cantidad, 2);

    i = 2;
    emit panel.mzCategorias()->Click(i); // a category without products hides the matrix
    // isVisibleTo() ignores whether the panel itself is on screen and tells whether the matrix was
    // hidden inside it.
    EXPECT_FALSE(productos.isVisibleTo(&panel));
}

// The code-entry boxes: a product with side dishes locks the search until its choice is loaded.
TEST_P(EntradaProductosPrueba, CodeEntryBoxes)
{
    // This row gives JUGO a side dish to choose, which is what opens the options and locks the
    // search.
    conn().comando("INSERT INTO RZS (IdProducto, IdInsumo, producto, insumo, cantidad, medida, tipo) VALUES "
                   "('103', '31', 'JUGO', 'HIELO', 1, 'GRAMOS', 'VARIABLE 1')");
    PanelCodigos codigos(entrada);
    pedido.setCliente([] {
        DatosTercero t;
        t.idTercero = 9; // no question asked: the account has its customer
        return t;
    }());
    codigos.elegir({"103", "JUGO", ""});
    ASSERT_EQ(pedido.cantidadLineas(), 1);
    EXPECT_EQ(codigos.txtCantidad()->Text(), "1");
    EXPECT_TRUE(pedido.opcionesAbiertas());
    EXPECT_FALSE(codigos.txtNombreProducto()->isEnabled());
    // The choice is loaded through the order model, not through the panel: the boxes unlock
    // because the panel follows the model's state.
    pedido.CargarAcompanamientos({1});
    EXPECT_TRUE(codigos.txtNombreProducto()->isEnabled());
    ASSERT_EQ(pedido.acompanamientos().size(), 1);
    // A side dish is tied to its product by the row number of the line.
    EXPECT_EQ(pedido.acompanamientos()[0].fila(), pedido.lineas()[0].fila);

    codigos.txtCantidad()->setText("2,5");
    codigos.confirmarCantidad();
    EXPECT_EQ(pedido.lineas()[0].cantidad, 2.5);
    // An accepted quantity empties both boxes, ready for the next product.
    EXPECT_EQ(codigos.txtCantidad()->Text(), "");
    EXPECT_EQ(codigos.txtNombreProducto()->Text(), "");
}

// On the order screen a quantity whose value passes the ceiling of every amount is refused as
// the payment box refuses such an amount: the account keeps the one unit it had.
TEST_P(EntradaProductosPrueba, AQuantityThatTakesTheBillPastTheCeilingIsRefused)
{
    // At 12000 a unit, 1.000.000 units come to 12,000,000,000, above the ceiling of
    // 10,000,000,000, while 833.333 come to 9,999,996,000. One unit more than that would pass it.
    conn().comando("INSERT INTO PRODUCTOS (CodigoAB, NombreProducto, Categoria, PrecioUnidad) "
                   "VALUES ('301', 'BANDEJA', 'PLATOS', 12000)");
    PanelCodigos codigos(entrada);
    DatosTercero cliente;
    cliente.idTercero = 9;
    pedido.setCliente(cliente);
    codigos.elegir({"301", "BANDEJA", ""});
    ASSERT_EQ(pedido.cantidadLineas(), 1);
    // Clears what choosing the product may have said, so the comparison sees just the refusal.
    mensajes.mensajes.clear();
    codigos.txtCantidad()->setText("1.000.000");
    codigos.confirmarCantidad();
    EXPECT_EQ(mensajes.textos(), QStringList{QString::fromUtf8("El valor supera el máximo permitido (10.000.000.000)")});
    EXPECT_EQ(codigos.txtCantidad()->Text(), "1.000.000"); // kept for mending
    ASSERT_EQ(pedido.cantidadLineas(), 1);
    EXPECT_EQ(pedido.lineas()[0].cantidad, 1);
    EXPECT_EQ(pedido.totales().valorCuenta, 12000);
    // Converts the order after the refusal, to check that what would be stored is also unchanged.
    const auto guardar = pedido.ConvertirPedido(0);
    ASSERT_TRUE(guardar.has_value());
    ASSERT_EQ(guardar->size(), 1);
    // A sale is handed over with its quantity negative and its amount positive: one unit sold is
    // -1.
    EXPECT_EQ(guardar->at(0).cantidad(), -1);
    EXPECT_EQ(guardar->at(0).valor(), 12000);

    // Just below the ceiling the quantity is taken.
    codigos.txtCantidad()->setText("833.333");
    codigos.confirmarCantidad();
    EXPECT_EQ(pedido.lineas()[0].cantidad, 833333);
}

INSTANCIAR_POR_MOTOR(EntradaProductosPrueba);

} // namespace
