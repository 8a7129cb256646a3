/*
 * Feeds one table of typed texts to several panels and editors, and checks for each text that it
 * either becomes the exact number expected or is refused with the expected message and nothing is
 * stored. The table holds the text, the value and the refusal; each test loops over it with a
 * fresh model and then inspects the model's rows, the recorded messages or the database. Where a
 * screen departs from the table, as with a cost or a transfer of 0, the exception is spelled out
 * in that test. Recipe weights and credit limits have short tables of their own. The last test
 * moves the shared ceiling, which the other tests rely on being at its initial value.
 */
#include "../inventory/PruebaInventario.h"

#include "cash_counts/panel/ConteoEfectivo.h"
#include "catalogue/EditorProducto.h"
#include "catalogue/EditorRecetas.h"
#include "catalogue/RegistroProducto.h"
#include "foundation/base/NumeroTexto.h"
#include "inventory/panel/documentos/DocumentoMercancia.h"
#include "ordering/LineaPedido.h"
#include "ordering/MediosPagoPrueba.h"
#include "ordering/PagoPanelModelo.h"
#include "ordering/PedidoModelo.h"
#include "parties/panel/RegistroClienteModelo.h"
#include "purchases/GastoUnico.h"
#include "purchases/TrasladoEfectivo.h"

#include <cmath>
#include <limits>

// One rule for every amount and quantity a person types: the payment panel, an order line's
// quantity, a product's price and a cash count read the same texts the same way, and refuse the
// same texts with the same Spanish message, writing nothing.
namespace
{

// NaN marks a refusal because no accepted text can yield it, while 0 or -1 could be mistaken for a
// number. It never equals itself, so ask rechazado() instead of comparing with ==.
constexpr double kRechazado = std::numeric_limits<double>::quiet_NaN();

// The %1 is filled with the refused text exactly as typed, so the expected message for "abc"
// quotes "abc".
const QString kNoEsValor = QString::fromUtf8("\"%1\" no es un valor válido. Escríbalo con cifras, por ejemplo 12.000,50");
const QString kNegativo = QStringLiteral("El valor no puede ser negativo");
const QString kCero = QStringLiteral("Escriba un valor mayor que cero");
const QString kTope = QString::fromUtf8("El valor supera el máximo permitido");

struct Caso {
    QString texto;
    double valor;    // kRechazado when refused
    QString mensaje; // the refusal, or its beginning for the ceiling
};

// Must stay below the message constants: objects in one source file are initialised in order of
// definition, and these rows copy those strings. The fractions used (12000.5, 0.5, 2.5) are exact
// in binary, so the tests can compare with EXPECT_EQ and no tolerance; a value such as 0.1 would
// need more care. Note the pair "1.500" and "2.5": a point before three digits groups thousands, a
// point before one digit is a decimal.
const Caso kCasos[] = {
    {"12.000,50", 12000.5, {}},
    {"0,5", 0.5, {}},
    {"1.500", 1500, {}},
    {"2.5", 2.5, {}},
    {" 7 ", 7, {}},
    {"9.999.999.999", 9999999999, {}},
    {"abc", kRechazado, kNoEsValor.arg("abc")},
    {"doce mil", kRechazado, kNoEsValor.arg("doce mil")},
    {"nan", kRechazado, kNoEsValor.arg("nan")},
    {"inf", kRechazado, kNoEsValor.arg("inf")},
    {"1e309", kRechazado, kNoEsValor.arg("1e309")},
    {"12,000,50", kRechazado, kNoEsValor.arg("12,000,50")},
    {"-5000", kRechazado, kNegativo},
    {"-5", kRechazado, kNegativo},
    {"0", kRechazado, kCero},
    {"1000000000000000", kRechazado, kTope},
};

bool rechazado(const Caso& c)
{
    return std::isnan(c.valor);
}

class ValoresTecleados : public PruebaInventario
{
protected:
    // The base fixture is prepared first and the globals are set on top of it. The tests that call
    // elegirMedio(0) need MediosPago to hold at least one entry.
    void SetUp() override
    {
        PruebaInventario::SetUp();
        LongitudPrefijoInventario = 4;
        Regimen = "Comun";
        MediosPago = {medioPago("Efectivo"), medioPago("Tarjeta")};
        // A business billing with decimals: its amounts take the fractions of the table.
        FacturacionDecimales = true;
    }
    // FacturacionDecimales is a global that outlives the fixture, so it is put back before the
    // base teardown; otherwise the next test would start with decimals on.
    void TearDown() override
    {
        FacturacionDecimales = false;
        PruebaInventario::TearDown();
    }
    // Compares a refusal with the one the table expects. The ceiling's message is matched by its
    // beginning because more text may follow it; the others must match whole. Callers that get a
    // box name in front, such as "Precio: ", strip it first.
    void esperarMensaje(const QString& obtenido, const Caso& c)
    {
        if (c.mensaje == kTope)
            EXPECT_TRUE(obtenido.startsWith(kTope)) << obtenido.toStdString();
        else
            EXPECT_EQ(obtenido, c.mensaje);
    }
    // GoogleTest builds a new fixture for each test but not for each case of a loop, so the loops
    // clear this list themselves before counting messages.
    MessageRecorder mensajes;
};

TEST_P(ValoresTecleados, ThePaymentPanelTakesExactlyTheTypedAmountOrRefusesIt)
{
    for (const Caso& c : kCasos) {
        SCOPED_TRACE(c.texto.toStdString());
        PagoPanelModelo m;
        // 2e10 lies above the largest accepted amount of the table, 9999999999.
        m.cargar(2e10, 0);
        m.elegirMedio(0);
        // The panel hands the refusal back as its return value instead of showing it, so the
        // recorder plays no part here. An empty string means the amount was added.
        const QString rechazo = m.agregarTecleado(c.texto);
        if (rechazado(c)) {
            esperarMensaje(rechazo, c);
            EXPECT_TRUE(m.filas().isEmpty());
            EXPECT_EQ(m.totalPagado(), 0.0);
        } else {
            EXPECT_EQ(rechazo, QString());
            ASSERT_EQ(m.filas().size(), 1);
            EXPECT_EQ(m.filas()[0].monto, c.valor);
        }
    }
}

TEST_P(ValoresTecleados, AnOrderLineTakesExactlyTheTypedQuantityOrRefusesIt)
{
    RegistroProducto p;
    p.CodigoAB = "101";
    p.NombreProducto = "GASEOSA";
    // With a price of 1, the line's amount is no larger than its quantity, so 9999999999 units
    // multiply to 9999999999 and not beyond.
    p.PrecioUnidad = p.PrecioVenta = 1;
    for (const Caso& c : kCasos) {
        SCOPED_TRACE(c.texto.toStdString());
        mensajes.mensajes.clear();
        PedidoModelo pedido;
        pedido.agregarLinea(LineaPedido::deProducto(p));
        const bool tomada = pedido.CambiarCantidadTecleada(c.texto, 0);
        EXPECT_EQ(tomada, !rechazado(c));
        if (rechazado(c)) {
            ASSERT_EQ(mensajes.mensajes.size(), 1);
            esperarMensaje(mensajes.mensajes[0].texto, c);
            // A new line starts with quantity 1, a value absent from the table's accepted ones, so
            // a refused text that changed the line would be noticed.
            EXPECT_EQ(pedido.lineas()[0].cantidad, 1);
        } else {
            EXPECT_TRUE(mensajes.mensajes.isEmpty());
            EXPECT_EQ(pedido.lineas()[0].cantidad, c.valor);
            // Taking the quantity is not enough: the order must still convert with it.
            EXPECT_TRUE(pedido.ConvertirPedido(0).has_value());
        }
    }
    // A quantity handed over as a number passes the same ceiling, with the same message.
    PedidoModelo pedido;
    pedido.agregarLinea(LineaPedido::deProducto(p));
    mensajes.mensajes.clear();
    // The two refusals are told apart by position: infinity is recorded first, with its own text,
    // and 1e15 second, with the ceiling's.
    EXPECT_FALSE(pedido.CambiarCantidadProducto(std::numeric_limits<double>::infinity(), 0));
    EXPECT_FALSE(pedido.CambiarCantidadProducto(1e15, 0));
    ASSERT_EQ(mensajes.mensajes.size(), 2);
    EXPECT_EQ(mensajes.mensajes[0].texto, "Cantidad no valida");
    esperarMensaje(mensajes.mensajes[1].texto, {"1000000000000000", kRechazado, kTope});
    EXPECT_EQ(pedido.lineas()[0].cantidad, 1);
}

TEST_P(ValoresTecleados, TheProductEditorSavesExactlyTheTypedPriceOrWritesNothing)
{
    int n = 0;
    for (const Caso& c : kCasos) {
        SCOPED_TRACE(c.texto.toStdString());
        // The name is different in each case, PLATO 1, PLATO 2 and so on, so the count by name
        // below cannot pick up a row saved by an earlier case.
        const QString nombre = QStringLiteral("PLATO %1").arg(++n);
        EditorProducto e;
        e.codigo = "1011";
        e.setVendo(true);
        EditorProducto::Campos campos;
        campos.nombre = nombre;
        campos.precio = c.texto;
        campos.categoria = "PLATOS";
        const EditorProducto::Resultado r = e.guardar(campos, QString());
        const int insumos = filas("SELECT COUNT(*) FROM INSUMOS WHERE nombre = ?", {nombre});
        if (rechazado(c)) {
            EXPECT_FALSE(r.hecho);
            EXPECT_TRUE(r.mensaje.startsWith("Precio: ")) << r.mensaje.toStdString();
            // "Precio: " is 8 characters long; what remains after it must be the shared message.
            esperarMensaje(r.mensaje.mid(8), c);
            EXPECT_EQ(insumos, 0);
        } else {
            ASSERT_TRUE(r.hecho) << r.mensaje.toStdString();
            EXPECT_EQ(r.mensaje, "Registro Correcto");
            // The code is read from the editor after saving, so the query follows whatever code
            // the editor holds by then.
            EXPECT_EQ(numero("SELECT PrecioUnidad FROM PRODUCTOS WHERE CodigoAB = ?", {e.codigo}), c.valor);
        }
    }
    // The optional prices and the stock limits may stay empty, but not hold a word.
    EditorProducto e;
    e.codigo = "1011";
    e.setVendo(true);
    e.setCuento(true);
    EditorProducto::Campos campos;
    campos.nombre = "POSTRE";
    // The price is valid, so the refusal can come only from the word in the stock box, and it must
    // stop the whole save.
    campos.precio = "5.000";
    campos.lista = 1;
    campos.stockMin = "diez";
    const EditorProducto::Resultado r = e.guardar(campos, QString());
    EXPECT_FALSE(r.hecho);
    EXPECT_EQ(r.mensaje, "Stock Minimo: " + kNoEsValor.arg("diez"));
    EXPECT_EQ(filas("SELECT COUNT(*) FROM INSUMOS WHERE nombre = 'POSTRE'"), 0);
}

TEST_P(ValoresTecleados, ACashCountTakesExactlyTheTypedQuantityOrRefusesIt)
{
    for (const Caso& c : kCasos) {
        SCOPED_TRACE(c.texto.toStdString());
        mensajes.mensajes.clear();
        ConteoEfectivo conteo;
        conteo.seleccionar(5); // the 1.000 bill
        const ConteoEfectivo::Cantidad r = conteo.registrarCantidad(c.texto);
        // Counting none of a bill is a count.
        if (c.texto == "0") {
            EXPECT_EQ(r, ConteoEfectivo::Cantidad::Agregada);
            continue;
        }
        // Two kinds of text are refused here. "abc" fails the common rule, while "2.5" passes it
        // but differs from its truncated value, 2. The NaN test goes first, so the comparison sees
        // real numbers only.
        if (rechazado(c) || c.valor != std::trunc(c.valor)) {
            // Bills and coins are counted whole, decimals or not.
            EXPECT_EQ(r, ConteoEfectivo::Cantidad::Rechazada);
            ASSERT_EQ(mensajes.mensajes.size(), 1);
            // Same text with a different expected message: a fraction is a valid value elsewhere,
            // so the table has no refusal for it.
            const Caso entero{c.texto, kRechazado, QString::fromUtf8("Escriba un número entero, sin decimales")};
            esperarMensaje(mensajes.mensajes[0].texto, rechazado(c) ? c : entero);
            EXPECT_TRUE(conteo.lineas().isEmpty());
        } else if (c.valor * 1000 > NumeroTexto::topeValores()) {
            // Ten thousand million bills pass the amount's ceiling.
            EXPECT_EQ(r, ConteoEfectivo::Cantidad::Rechazada);
            EXPECT_TRUE(conteo.lineas().isEmpty());
        } else {
            EXPECT_EQ(r, ConteoEfectivo::Cantidad::Agregada);
            ASSERT_EQ(conteo.lineas().size(), 1);
            EXPECT_EQ(conteo.lineas()[0].cantidad, c.valor);
            // For "1.500" the line holds 1500 bills worth 1500000.
            EXPECT_EQ(conteo.lineas()[0].valor, c.valor * 1000);
        }
    }
}

TEST_P(ValoresTecleados, AnExpenseAndACashTransferTakeExactlyTheTypedAmountOrWriteNothing)
{
    int n = 0;
    for (const Caso& c : kCasos) {
        SCOPED_TRACE(c.texto.toStdString());
        // Expenses and transfers land in the same table, COMANCYG, so the detail text identifies
        // the row: GASTO 1 and TRASLADO 1 share the number but not the word.
        const QString detalle = QStringLiteral("GASTO %1").arg(++n);
        mensajes.mensajes.clear();
        GastoUnico gasto;
        GastoUnico::Entrada e{"ASEO", "513525001", "1", c.texto, detalle, "Efectivo"};
        const bool grabado = gasto.Grabar(e);
        const int gastos = filas("SELECT COUNT(*) FROM COMANCYG WHERE Detalle = ?", {detalle});
        if (rechazado(c)) {
            EXPECT_FALSE(grabado);
            EXPECT_EQ(gasto.falta(), GastoUnico::Falta::Valor);
            ASSERT_EQ(mensajes.mensajes.size(), 1);
            EXPECT_TRUE(mensajes.mensajes[0].texto.startsWith("Valor: ")) << mensajes.mensajes[0].texto.toStdString();
            // "Valor: " takes 7 characters; the transfer further down shows its message without a
            // box name, so nothing is stripped there.
            esperarMensaje(mensajes.mensajes[0].texto.mid(7), c);
            EXPECT_EQ(gastos, 0);
        } else {
            ASSERT_TRUE(grabado);
            EXPECT_EQ(numero("SELECT Valor FROM COMANCYG WHERE Detalle = ?", {detalle}), c.valor);
        }

        // Cleared again within the same case, or the first message checked for the transfer would
        // be the expense's.
        mensajes.mensajes.clear();
        const QString motivo = QStringLiteral("TRASLADO %1").arg(n);
        const TrasladoEfectivo::Resultado r = TrasladoEfectivo().Registrar(c.texto, true, false, motivo);
        const int traslados = filas("SELECT COUNT(*) FROM COMANCYG WHERE Detalle = ?", {motivo});
        if (rechazado(c) && c.texto != "0") { // a transfer of 0 records a shift opened without cash
            EXPECT_EQ(r, TrasladoEfectivo::Resultado::FaltaValor);
            ASSERT_FALSE(mensajes.mensajes.isEmpty());
            esperarMensaje(mensajes.mensajes[0].texto, c);
            EXPECT_EQ(traslados, 0);
        } else {
            EXPECT_EQ(traslados, 1);
        }
    }
}

TEST_P(ValoresTecleados, AGoodsDocumentLineTakesExactlyTheTypedQuantityAndCostOrKeepsTheRow)
{
    for (const Caso& c : kCasos) {
        SCOPED_TRACE(c.texto.toStdString());
        DocumentoMercancia d;
        d.elegirOpcion(DocumentoMercancia::Tipo::Remision);
        // Gives row 0 a known quantity. 3 is not in the table, so finding it later proves the
        // refused text left the row alone.
        ASSERT_TRUE(d.terminarCantidad(0, "3"));
        mensajes.mensajes.clear();
        // What is typed before Enter shows only when the rule takes it.
        d.escribirCantidad(0, c.texto);
        EXPECT_EQ(d.filas()[0].cantidad, rechazado(c) ? 3 : c.valor);
        // Back to 3, since an accepted text has already been stored by the typing step and would
        // hide whether terminarCantidad stores it too.
        d.escribirCantidad(0, "3");
        EXPECT_EQ(d.terminarCantidad(0, c.texto), !rechazado(c));
        EXPECT_EQ(d.filas()[0].cantidad, rechazado(c) ? 3 : c.valor);

        // A line may cost nothing.
        d.escribirCosto(0, "700");
        const bool costoRechazado = rechazado(c) && c.texto != "0";
        EXPECT_EQ(d.terminarCosto(0, c.texto), !costoRechazado);
        // Three outcomes: a refused text keeps the 700, "0" gives 0, and the rest give the table's
        // value. The 0 is written out because the table holds NaN for that text.
        EXPECT_EQ(d.filas()[0].costo, costoRechazado ? 700 : (rechazado(c) ? 0 : c.valor));
        if (rechazado(c)) {
            // Typing records no message; finishing does. "abc" is refused as quantity and as cost,
            // making two, while "0" is refused as quantity alone, making one.
            ASSERT_EQ(mensajes.mensajes.size(), costoRechazado ? 2 : 1);
            for (const auto& m : mensajes.mensajes)
                esperarMensaje(m.texto, c);
        } else {
            EXPECT_TRUE(mensajes.mensajes.isEmpty());
        }
    }
}

// A recipe line in kilos typed with a point stores what was typed: "0.250" of meat is a quarter of a
// kilo, never 250, and every sale of the dish consumes and costs that.
TEST_P(ValoresTecleados, ARecipeLineStoresTheWeightTyped)
{
    conn().comando("INSERT INTO INSUMOS (codigo, nombre, medida) VALUES ('601', 'HAMBURGUESA', 'Unidad'), "
                   "('602', 'CARNE', 'Kilos')");
    // "0.250" and "1.500" have the same shape, yet the first is 0.25 and the second 1500, because
    // a group of thousands does not start with a lone 0. Only the first pair names its type; it
    // fixes the element type for the braces after it.
    for (const auto& [tecleado, valor] : {std::pair{"0.250", 0.25}, {"0,250", 0.25}, {"1.500", 1500.0}}) {
        SCOPED_TRACE(tecleado);
        // The recipe is emptied for each weight, so the query by product and ingredient finds the
        // row just saved.
        conn().comando("DELETE FROM RZS");
        EditorRecetas e;
        ASSERT_TRUE(e.elegirItem("601"));
        ASSERT_TRUE(e.elegirInsumo(e.filaEntrada(), "602"));
        ASSERT_TRUE(e.confirmarCantidad(e.filaEntrada(), QString::fromLatin1(tecleado)));
        ASSERT_TRUE(e.guardar());
        EXPECT_EQ(numero("SELECT cantidad FROM RZS WHERE IdProducto = '601' AND IdInsumo = '602'"), valor);
    }
}

// A customer's credit limit is pesos: "500,000" or "1,500,000" is refused, naming the box, instead
// of saving a limit of 500 or 0; "500.000" is half a million.
TEST_P(ValoresTecleados, ACreditLimitStoresThePesosTypedOrRefusesTheSave)
{
    CupoCrediticioClientes = true;
    const struct {
        const char* cupo;
        bool decimales;
        double valor; // -1: refused
    } casos[] = {{"500,000", true, -1}, {"500,000", false, -1}, {"1,500,000", false, -1},
                 {"abc", false, -1},    {"-5", false, -1},      {"500.000", false, 500000},
                 {"", false, 0}};
    int n = 0;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.cupo);
        // "500,000" runs with decimals on and off, since the refusal must not depend on that
        // setting. TearDown switches it off afterwards.
        FacturacionDecimales = c.decimales;
        mensajes.mensajes.clear();
        const QString documento = QStringLiteral("5210%1").arg(++n);
        RegistroClienteModelo m;
        m.cargar(0);
        RegistroClienteModelo::Cajas cajas;
        cajas.nombre = "ANA MARIA PEREZ";
        cajas.documento = documento;
        cajas.cupo = QString::fromLatin1(c.cupo);
        // Starts at Ninguno so that finding Cupo later shows guardar set it to point at the
        // refused box.
        RegistroClienteModelo::Foco foco = RegistroClienteModelo::Foco::Ninguno;
        const bool guardado = m.guardar(cajas, &foco);
        if (c.valor < 0) {
            EXPECT_FALSE(guardado);
            EXPECT_EQ(foco, RegistroClienteModelo::Foco::Cupo);
            EXPECT_FALSE(mensajes.mensajes.isEmpty());
            EXPECT_EQ(filas("SELECT COUNT(*) FROM TERCEROS WHERE IdDocumento = ?", {documento}), 0);
        } else {
            ASSERT_TRUE(guardado) << mensajes.textos().join("|").toStdString();
            EXPECT_EQ(numero("SELECT Cupo FROM TERCEROS WHERE IdDocumento = ?", {documento}), c.valor);
        }
    }
    CupoCrediticioClientes = false;
}

TEST_P(ValoresTecleados, TheCeilingCanBeRaisedButNeverLowered)
{
    PagoPanelModelo m;
    m.cargar(1e16, 0);
    m.elegirMedio(0);
    // The panel's figure, 1e16, is above the 1e15 typed, so what changes between this call and the
    // same one below is the ceiling.
    EXPECT_NE(m.agregarTecleado("1000000000000000"), QString());
    NumeroTexto::fijarTopeValores(1e16);
    EXPECT_EQ(m.agregarTecleado("1000000000000000"), QString());
    // Asking for less than the initial ceiling also drops the earlier raise: it goes from 1e16 to
    // the initial value, not to 5. An infinite request leaves it there too. Ending this way
    // matters, because the ceiling is shared and the table expects 1e15 to be refused.
    NumeroTexto::fijarTopeValores(5);
    EXPECT_EQ(NumeroTexto::topeValores(), NumeroTexto::kTopeValoresInicial);
    NumeroTexto::fijarTopeValores(std::numeric_limits<double>::infinity());
    EXPECT_EQ(NumeroTexto::topeValores(), NumeroTexto::kTopeValoresInicial);
}

// TEST_P bodies run only once instantiated, so a new test added to this fixture is picked up here
// without further registration.
INSTANCIAR_POR_MOTOR(ValoresTecleados);

} // namespace
