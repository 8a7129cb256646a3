/*
 * Drives PedidoModelo as an order held in memory: lines go in as LineaPedido, then quantities,
 * price levels, notes and side dishes change them, and lines, totals, messages and signals are
 * checked after each step. The fixture pairs a fresh model with a MessageRecorder, which both
 * supplies the answers of the number box and keeps the messages raised. Calls address a line by
 * its index, while side dishes hang on its fila key, which stays the same when indexes shift.
 * Settings are globals, so they are restored around each test.
 */
#include "ordering/PedidoModelo.h"
#include "catalogue/RegistroProducto.h"
#include "orders/DAO_Comandas.h"
#include "settings/VariablesGlobales.h"
#include "support/DerechosPrueba.h"
#include "support/MessageRecorder.h"
#include "users/clsAccesoUsuario.h"
#include "users/clsUsuario.h"

#include <QSet>
#include <QSignalSpy>
#include <gtest/gtest.h>

#include <functional>

namespace
{

// Builds a product without any database. Both prices get the same amount, and the side dishes are
// numbered from 900 in list order, which is why the second one, "PAPA", is expected later as code
// 901.
RegistroProducto producto(const QString& codigo, double precio, double impuesto,
                          const QStringList& acompanamientos = {})
{
    RegistroProducto p;
    p.CodigoAB = codigo;
    p.NombreProducto = "PRODUCTO " + codigo;
    p.PrecioUnidad = precio;
    p.PrecioVenta = precio;
    p.ImpVr = impuesto;
    p.NombreImpuesto = "IVA";
    for (int i = 0; i < acompanamientos.size(); ++i) {
        LineaReceta r;
        r.insumo = acompanamientos[i];
        r.IdInsumo = 900 + i;
        p.InsumosAcompanamiento.append(r);
    }
    return p;
}

class PedidoModeloPrueba : public ::testing::Test
{
protected:
    void SetUp() override { RestablecerVariablesGlobales(); }
    void TearDown() override
    {
        // The current user is a global that outlives the fixture, so a default one is put back for
        // the next test.
        UsuarioActual = clsUsuario();
        RestablecerVariablesGlobales();
    }

    // Adds an unsaved line of one unit and returns its index. With the defaults it is worth 5000
    // with 800 of tax, the figures that the quantity tests multiply.
    int agregar(const QString& codigo, double precio = 5000, double impuesto = 800)
    {
        return modelo.agregarLinea(LineaPedido::deProducto(producto(codigo, precio, impuesto)));
    }
    // Adds a line that counts as already stored, because its idComanda is not 0. The value is set
    // by hand to match the quantity, as deProducto prices a single unit.
    int guardada(const QString& codigo, double cantidad)
    {
        LineaPedido l = LineaPedido::deProducto(producto(codigo, 5000, 800));
        l.idComanda = 40;
        l.cantidad = cantidad;
        l.valor = 5000 * cantidad;
        return modelo.agregarLinea(l);
    }
    QStringList mensajes() const { return recorder.textos(); }

    // Declared before modelo, so it is constructed first and destroyed last and is there for the
    // model's whole life.
    MessageRecorder recorder;
    PedidoModelo modelo;
};

TEST_F(PedidoModeloPrueba, QuantityChangeRepricesTheLineAndTheTotals)
{
    agregar("101");
    // The spy starts after the line is in, so the single signal counted below belongs to the
    // quantity change alone.
    QSignalSpy totales(&modelo, &PedidoModelo::totalesCambiados);
    ASSERT_TRUE(modelo.CambiarCantidadProducto(3, 0));
    const LineaPedido& l = modelo.lineas()[0];
    // Value and tax are both recomputed from the unit amounts: 3 x 5000 = 15000 and 3 x 800 =
    // 2400.
    EXPECT_EQ(l.cantidad, 3);
    EXPECT_EQ(l.valor, 15000);
    EXPECT_EQ(l.impuestoValor, 2400);
    EXPECT_EQ(totales.count(), 1);
    EXPECT_EQ(modelo.totales().valorCuenta, 15000);

    modelo.CambiarCantidadProducto(2.5, 0); // fractions are quantities too (weighed goods)
    EXPECT_EQ(modelo.lineas()[0].valor, 12500);
}

TEST_F(PedidoModeloPrueba, NumberBoxRefusesZeroAndNegativeQuantities)
{
    agregar("101");
    for (double n : {0.0, -1.0}) {
        // The size and index checks below count from an empty list, so each round starts by
        // clearing it.
        recorder.mensajes.clear();
        // The recorder hands this number to the box that pedirCantidad opens, as if it had been
        // typed.
        recorder.numeros = {n};
        EXPECT_FALSE(modelo.pedirCantidad(0, "Cantidad")) << n;
        ASSERT_EQ(recorder.mensajes.size(), 2) << n; // the number box, then the refusal
        EXPECT_EQ(recorder.mensajes[1].texto, "Cantidad no valida");
        EXPECT_EQ(recorder.mensajes[1].icono, IconoMensaje::Critico);
        EXPECT_EQ(modelo.lineas()[0].cantidad, 1) << n;
    }
}

// Whichever way a line is added or changed, no line's quantity or value, and not the account's
// value, passes the ceiling of every amount; a refusal tells it and changes nothing.
TEST_F(PedidoModeloPrueba, NoChangeTakesALineOrTheAccountPastTheCeiling)
{
    // The text carries an accented letter, hence the explicit UTF-8 conversion before it is
    // compared with the message.
    const QString kTope = QString::fromUtf8("El valor supera el máximo permitido (10.000.000.000)");
    agregar("101", 12000, 0);
    RegistroProducto conNivel = producto("102", 12000, 0);
    conNivel.Precios[0] = 30000; // at level 1 the second line passes the ceiling by itself
    modelo.agregarLinea(LineaPedido::deProducto(conNivel));
    ASSERT_TRUE(modelo.CambiarCantidadProducto(400000, 1)); // 4.800.000.000
    const struct {
        const char* como;
        std::function<bool()> cambio;
    } casos[] = {
        {"the number box", [&] { recorder.numeros = {1000000}; return modelo.pedirCantidad(0, "Cantidad"); }},
        {"a quantity handed over", [&] { return modelo.CambiarCantidadProducto(1000000, 0); }},
        {"a quantity above the ceiling itself", [&] { return modelo.CambiarCantidadProducto(2e10, 0); }},
        {"the account's sum", [&] { return modelo.CambiarCantidadProducto(500000, 0); }}, // 6.000.000.000 more
        {"a line added", [&] {
             LineaPedido l = LineaPedido::deProducto(producto("103", 6e9, 0));
             return modelo.agregarLinea(l) >= 0;
         }},
        {"a price level", [&] { return modelo.CambiarListaPrecio(1); }},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.como);
        recorder.mensajes.clear();
        EXPECT_FALSE(c.cambio());
        ASSERT_FALSE(recorder.mensajes.isEmpty());
        // The last message is taken, not the first, because the number box case records the box
        // itself before the refusal.
        EXPECT_EQ(recorder.mensajes.last().texto, kTope);
        ASSERT_EQ(modelo.cantidadLineas(), 2);
        EXPECT_EQ(modelo.lineas()[0].cantidad, 1);
        EXPECT_EQ(modelo.lineas()[1].valor, 4.8e9);
        EXPECT_EQ(modelo.totales().valorCuenta, 4.8e9 + 12000);
        EXPECT_EQ(modelo.listaPrecio(), 0);
    }
    // Up to the ceiling itself everything is taken.
    EXPECT_TRUE(modelo.CambiarCantidadProducto(433333, 0));
    EXPECT_GE(modelo.agregarLinea(LineaPedido::deProducto(producto("104", 4000, 0))), 0);
}

// A stored line is corrected with "Corregir" (an audited deletion), never on the grid.
TEST_F(PedidoModeloPrueba, StoredLineIsNeitherRemovedNorLowered)
{
    guardada("101", 2);
    agregar("102");
    EXPECT_FALSE(modelo.EliminarLinea(0));
    EXPECT_FALSE(modelo.CambiarCantidadProducto(1, 0));
    // One message for the removal and one for the lowering.
    ASSERT_EQ(mensajes().size(), 2);
    EXPECT_TRUE(mensajes()[0].contains("Corregir"));
    EXPECT_EQ(modelo.cantidadLineas(), 2);
    EXPECT_EQ(modelo.lineas()[0].cantidad, 2);

    EXPECT_TRUE(modelo.CambiarCantidadProducto(4, 0)); // raising it adds units, which the save records
    EXPECT_TRUE(modelo.EliminarLinea(1));              // an unsaved line goes freely
    EXPECT_EQ(modelo.cantidadLineas(), 1);
}

// The fila key must be unique among the lines and never handed out again, because side dishes find
// their line through it.
TEST_F(PedidoModeloPrueba, KeysNeverRepeatAndRemovedLinesTakeTheirSideDishes)
{
    const RegistroProducto conOpciones = producto("101", 5000, 800, {"ARROZ", "PAPA", "YUCA"});
    for (int i = 0; i < 3; ++i)
        modelo.agregarLinea(LineaPedido::deProducto(conOpciones));
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(modelo.AbrirAcompanamientos(i, conOpciones));
        // One count per option, in the order of the options: one ARROZ for each line.
        modelo.CargarAcompanamientos({1, 0, 0});
    }
    const int segunda = modelo.lineas()[1].fila;
    // The third line moves from index 1 + 1 to index 1 here, so only the key can still tell whose
    // side dishes are whose.
    ASSERT_TRUE(modelo.EliminarLinea(1));
    agregar("102");

    QList<int> filas;
    for (const LineaPedido& l : modelo.lineas())
        filas << l.fila;
    // A set drops duplicates, so a size of 3 proves the three keys distinct.
    EXPECT_EQ(QSet<int>(filas.begin(), filas.end()).size(), 3);
    EXPECT_FALSE(filas.contains(segunda));
    EXPECT_EQ(modelo.acompanamientos().size(), 2);
    for (const clsAcompanamientos& a : modelo.acompanamientos())
        EXPECT_NE(a.fila(), segunda);
}

TEST_F(PedidoModeloPrueba, SideDishesGoToTheLineThatOpenedTheChoice)
{
    const RegistroProducto p = producto("101", 5000, 800, {"ARROZ", "PAPA", "YUCA"});
    const int i = modelo.agregarLinea(LineaPedido::deProducto(p));
    // The line has three units while two PAPA are chosen below: the side dish keeps the chosen
    // count and is not multiplied by the line's quantity.
    modelo.CambiarCantidadProducto(3, i);
    ASSERT_TRUE(modelo.AbrirAcompanamientos(i, p));
    ASSERT_EQ(modelo.opciones().size(), 3);
    EXPECT_EQ(modelo.opciones()[1].nombre, "PAPA");
    EXPECT_EQ(modelo.opciones()[1].cantidad, 0);

    agregar("102"); // another line before the choice is loaded
    // The result counts the side dishes recorded, not their units: two PAPA make one entry.
    EXPECT_EQ(modelo.CargarAcompanamientos({0, 2, 0}), 1);
    ASSERT_EQ(modelo.acompanamientos().size(), 1);
    const clsAcompanamientos& a = modelo.acompanamientos()[0];
    EXPECT_EQ(a.fila(), modelo.lineas()[i].fila);
    EXPECT_EQ(a.cantidad(), 2);
    EXPECT_EQ(a.CodigoAcompanamiento(), 901);
    EXPECT_EQ(a.CodigoProducto(), 101);
    EXPECT_FALSE(modelo.opcionesAbiertas());

    ASSERT_TRUE(modelo.AbrirAcompanamientos(i, p));
    EXPECT_EQ(modelo.CargarAcompanamientos({0, 0, 0}), 0); // nothing chosen: only closes
    EXPECT_FALSE(modelo.opcionesAbiertas());

    ASSERT_TRUE(modelo.AbrirAcompanamientos(i, p));
    modelo.EliminarLinea(i); // the line is gone: its open choice with it
    EXPECT_FALSE(modelo.opcionesAbiertas());
    EXPECT_EQ(modelo.CargarAcompanamientos({1, 1, 1}), 0);
    EXPECT_TRUE(modelo.acompanamientos().isEmpty());

    // After the removal, index 0 holds the line of product 102, so both refusals come from the
    // product handed over: one has no side dishes, the other a single one with a blank name.
    EXPECT_FALSE(modelo.AbrirAcompanamientos(0, producto("103", 1, 0))); // no side dishes
    EXPECT_FALSE(modelo.AbrirAcompanamientos(0, producto("103", 1, 0, {""})));
}

TEST_F(PedidoModeloPrueba, EveryResetDropsTheAccountAndItsSideDishes)
{
    const RegistroProducto p = producto("101", 5000, 800, {"ARROZ"});
    modelo.setMesa("12");
    DatosTercero cliente;
    cliente.idTercero = 5;
    modelo.setCliente(cliente);
    modelo.setRecomendador(cliente);
    modelo.setPersonas(4);
    const int i = modelo.agregarLinea(LineaPedido::deProducto(p));
    modelo.setPorcentajeDescuento(10);
    modelo.AbrirAcompanamientos(i, p);
    modelo.CargarAcompanamientos({1});
    const int ultimaFila = modelo.lineas()[i].fila;

    modelo.Reiniciar();
    EXPECT_TRUE(modelo.lineas().isEmpty());
    EXPECT_TRUE(modelo.acompanamientos().isEmpty());
    EXPECT_TRUE(modelo.mesa().isEmpty());
    EXPECT_EQ(modelo.cliente().idTercero, 0);
    EXPECT_EQ(modelo.recomendador().idTercero, 0);
    EXPECT_EQ(modelo.personas(), 0);
    EXPECT_EQ(modelo.porcentajeDescuento(), 0);
    EXPECT_EQ(modelo.totales().valorCuenta, 0);
    // Even a blank line gets a key, and it must be above the last one used before the reset.
    const int nueva = modelo.agregarLinea(LineaPedido());
    EXPECT_GT(modelo.lineas()[nueva].fila, ultimaFila); // keys outlive the reset
}

TEST_F(PedidoModeloPrueba, PickingLinesForAMove)
{
    agregar("101");
    agregar("102");
    modelo.agregarLinea([] {
        LineaPedido l;
        l.codigo = "103";
        l.cantidad = 0.4; // rounds to 0: nothing to move
        return l;
    }());
    modelo.setModo(ModoTrasladoProductos);

    EXPECT_FALSE(modelo.ElegirParaTraslado(0)); // without the right nothing is picked

    DerechosPrueba::conceder({"Trasladar Productos Comandas"});

    // The change comes before the picking, so the picked entry carries 2 units.
    modelo.CambiarCantidadProducto(2, 1);
    EXPECT_TRUE(modelo.ElegirParaTraslado(1));
    EXPECT_TRUE(modelo.ElegirParaTraslado(0));
    EXPECT_FALSE(modelo.ElegirParaTraslado(1)); // picked once only
    EXPECT_FALSE(modelo.ElegirParaTraslado(2));
    ASSERT_EQ(modelo.LineasTraslado().size(), 2);
    EXPECT_EQ(modelo.LineasTraslado()[0].NombreProducto, "PRODUCTO 102");
    EXPECT_EQ(modelo.LineasTraslado()[0].Cantidad, 2);
    EXPECT_TRUE(modelo.estaElegida(0));
    EXPECT_FALSE(modelo.estaElegida(2));
    EXPECT_EQ(modelo.textoTraslado(), "Trasladando \r\n2\t102\r\n1\t101");

    modelo.Vaciar();
    EXPECT_TRUE(modelo.LineasTraslado().isEmpty());
    EXPECT_TRUE(modelo.textoTraslado().isEmpty());
}

TEST_F(PedidoModeloPrueba, LetterCommandsOfTheMatrices)
{
    QSignalSpy foco(&modelo, &PedidoModelo::focoSolicitado);
    QSignalSpy reinicio(&modelo, &PedidoModelo::reinicioSolicitado);

    modelo.TeclaPedido('C'); // no line: nothing to change and nothing asked
    EXPECT_TRUE(recorder.mensajes.isEmpty());

    agregar("101");
    agregar("102");
    recorder.numeros = {4};
    // Lower case works like upper case, and the change goes to the last line, 102, as the title of
    // the box shows.
    modelo.TeclaPedido('c');
    ASSERT_EQ(recorder.mensajes.size(), 1);
    EXPECT_EQ(recorder.mensajes[0].titulo, "Cambio cantidad 102");
    EXPECT_EQ(modelo.lineas()[1].cantidad, 4);

    // S, L and P ask for the focus, with the letter passed on in upper case; X and 5 do nothing,
    // so five keys give three signals.
    for (int tecla : {'S', 'l', 'P', 'X', '5'})
        modelo.TeclaPedido(tecla);
    ASSERT_EQ(foco.count(), 3);
    EXPECT_EQ(foco[0][0].value<char>(), 'S');
    EXPECT_EQ(foco[1][0].value<char>(), 'L');
    EXPECT_EQ(foco[2][0].value<char>(), 'P');
    EXPECT_EQ(reinicio.count(), 0);
    modelo.TeclaPedido('R');
    EXPECT_EQ(reinicio.count(), 1);
    EXPECT_EQ(modelo.cantidadLineas(), 2); // the host resets, not the key
}

TEST_F(PedidoModeloPrueba, NoteIsCutToWhatTheStoreKeepsAndSetsTheRowHeight)
{
    agregar("101");
    modelo.setModo(ModoProductos); // nothing goes to the store for an unsaved line anyway
    modelo.ComprometerNota(0, QString(DAO_Comandas::kLargoNota + 50, 'x'));
    EXPECT_EQ(modelo.lineas()[0].detalle.size(), DAO_Comandas::kLargoNota);

    // Up to two lines of text fit the base height of 800, and each further line adds 300: four
    // lines give 800 + 2 x 300 = 1400.
    const struct {
        QString nota;
        int alto;
    } altos[] = {
        {"", 800}, {"SIN SAL", 800}, {"A\r\nB", 800}, {"A\r\nB\r\nC", 1100}, {"A\r\nB\r\nC\r\nD", 1400}};
    for (const auto& a : altos)
        EXPECT_EQ(PedidoModelo::altoFilaNota(a.nota), a.alto) << a.nota.toStdString();
}

} // namespace
