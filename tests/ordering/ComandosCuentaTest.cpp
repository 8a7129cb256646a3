/*
 * Runs the account commands against the test's own order store, with dialogs, messages and
 * printers replaced by recorders the test can question. The usual path is to load or fill the
 * order model, preset the answers the fakes will give, call a command, then compare the returned
 * value with the stored rows, the messages, the dialogs opened and two counters of restarts and
 * reloads. Model, fakes and settings are shared within a test, so later steps build on what
 * earlier ones left and recorders are cleared between them. A second fixture repeats the setup on
 * a disk that can fail a flush.
 */
#include "orders/PruebaPedidos.h"

#include "catalogue/CatalogoVenta.h"
#include "catalogue/DAO_Productos.h"
#include "foundation/db/MensajesBD.h"
#include "ordering/ComandosCuenta.h"
#include "ordering/DialogosPedidoFalsos.h"
#include "ordering/PedidoModelo.h"
#include "orders/DAO_Comandas.h"
#include "purchases/DAO_ComanCyG.h"
#include "support/DiscoVigilado.h"
#include "support/FabricaImpresorasFalsa.h"
#include "support/FallaInsercion.h"
#include "support/ImpresionQt.h"
#include "support/ListaImpresorasFalsa.h"
#include "support/TextoImpreso.h"

#include <QRegularExpression>
#include <QSignalSpy>
#include <cmath>
#include <limits>

namespace
{

// The sales screen's account commands on the real order store and a printer recorder.
class ComandosCuentaTest : public PruebaPedidos
{
protected:
    // The base SetUp must run first because the inserts need its connection. SOPA gets a second
    // price (6000 against 5000) while JUGO's is 0, and employee 77 exists so that a sale can be
    // given to someone other than the user.
    void SetUp() override
    {
        PruebaPedidos::SetUp();
        conn().comando(
            "INSERT INTO PRODUCTOS (CodigoAB, NombreProducto, Negocio, PrecioUnidad, Precio2) VALUES "
            "('101', 'SOPA', 'COCINA', 5000, 6000), ('102', 'JUGO', 'BAR', 3000, 0)");
        conn().comando("INSERT INTO PW (idTercero, nombre, nick) VALUES (77, 'LUIS MESERO', 'LUIS')");
        conn().comando("INSERT INTO TERCEROS (nombre, IdDocumento, Telefono1, Mail) VALUES "
                       "('Ana Gomez', '52100', '3001234', 'ana@correo.co')");
        // The store assigns the id, so it is read back instead of being assumed.
        ana = cuenta("SELECT idTercero FROM TERCEROS WHERE nombre = 'Ana Gomez'");
        UsuarioActual.setNick("ANA");
        NumeroPersonasComanda = true;
        ImprimirComanda = "Pantalla";
        NombreFacturaNoCerrada = "Pre Factura";
        comandos.alReiniciar = [this] { ++reinicios; };
        // Reloads the table as a host would, so a test can see what the model holds after a
        // command asks for a fresh read, and not merely that it asked.
        comandos.alRecargar = [this] {
            ++recargas;
            pedido.CargarCuentaMesa();
        };
    }
    // The commands read these settings without being handed them, so a test that turns one on must
    // not leave it on for the next. The base TearDown comes last.
    void TearDown() override
    {
        NumeroPersonasComanda = false;
        AsignarVentasAEmpleado = false;
        PropinaAntesImprimir = false;
        Propina = false;
        CantidadListasPrecio = 0;
        PruebaPedidos::TearDown();
    }
    // Adds the product as one unsaved line and then sets the quantity at the index just returned,
    // which makes the model work out the value: JUGO with 3 gives 9000. Nothing reaches the store
    // until a command saves it.
    void agregar(const QString& codigo, double cantidad = 1)
    {
        const int i = pedido.agregarLinea(LineaPedido::deProducto(DAO_Productos().getProducto(codigo)));
        pedido.CambiarCantidadProducto(cantidad, i);
    }
    void cargar(const QString& mesa)
    {
        pedido.setMesa(mesa);
        pedido.CargarCuentaMesa();
    }
    // Takes column names separated by single spaces, so "NombreProducto ImprM" becomes
    // "NombreProducto, ImprM"; an expression containing spaces cannot be passed. Values are
    // trimmed and joined by a space, one string per row in order of id. The filter on Concepto
    // keeps out other rows of the table, such as the one a printed bill leaves.
    QStringList filas(const QString& mesa, const QString& columnas)
    {
        QStringList r;
        for (Recordset rs =
                 conn().Query("SELECT " + QString(columnas).replace(QLatin1Char(' '), QStringLiteral(", ")) +
                                  " FROM Comandas WHERE idMesa = ? AND "
                                  "Concepto IN ('Ventas', 'Remision') ORDER BY IdComanda",
                              {mesa});
             !rs.Eof(); rs.MoveNext()) {
            QStringList c;
            for (int i = 0; i < rs.FieldCount(); ++i)
                c << rs.Fields(i).toString().trimmed();
            r << c.join(" ");
        }
        return r;
    }
    // Keeps just the number prompts, so warnings and yes/no questions recorded in the same list do
    // not count as questions about persons.
    QStringList preguntas() const
    {
        QStringList r;
        for (const auto& m : mensajes.mensajes)
            if (m.tipo == "numero")
                r << m.texto;
        return r;
    }

    PedidoModelo pedido;
    DialogosPedidoFalsos dialogos;
    // Built from the two members above, which therefore have to be declared before it.
    ComandosCuenta comandos{pedido, dialogos};
    int ana = 0;
    int reinicios = 0;
    int recargas = 0;
};

// A stored line keeps the waiter it was saved with, PEDRO, whichever employee is passed, while its
// nick becomes the current user's. A new line takes the employee's name and nick, or the user's
// when the employee is 0.
TEST_P(ComandosCuentaTest, LinesBecomeStoreLinesWithTheirWaiterRule)
{
    const int guardada = linea("5", "SOPA", 1, 5000, 0, "Pendiente", "101");
    conn().comando("UPDATE Comandas SET Mesero = 'PEDRO' WHERE IdComanda = ?", {guardada});
    cargar("5");
    agregar("102", 3);
    // Longer than a note may be: the converted line must come out with exactly kLargoNota
    // characters.
    pedido.ComprometerNota(1, QString(300, 'x'));

    const struct {
        qint64 empleado;
        QString nueva;
    } casos[] = {{0, "ANA CAJERA ANA"}, {77, "LUIS MESERO LUIS"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.empleado);
        const auto lineas = pedido.ConvertirPedido(c.empleado);
        ASSERT_TRUE(lineas.has_value());
        ASSERT_EQ(lineas->size(), 2);
        const clsComandas& vieja = lineas->at(0);
        const clsComandas& nueva = lineas->at(1);
        EXPECT_EQ(vieja.id(), guardada);
        EXPECT_EQ(vieja.Mesero() + " " + vieja.nick(), "PEDRO ANA");
        EXPECT_EQ(nueva.id(), 0);
        EXPECT_EQ(nueva.Mesero() + " " + nueva.nick(), c.nueva);
        // Store lines carry sold units as a negative quantity but a positive value: 3 JUGO at 3000
        // become -3 and 9000.
        EXPECT_EQ(nueva.cantidad(), -3);
        EXPECT_EQ(nueva.valor(), 9000);
        EXPECT_EQ(nueva.ImpX(), "0"); // no tax name
        EXPECT_EQ(nueva.Detalle().size(), DAO_Comandas::kLargoNota);
        EXPECT_EQ(nueva.idComandServer(), pedido.lineas()[1].fila);
        // Five fields checked in one string: table "5", state "Pendiente", concept "Ventas", then
        // the marks "X" and "Y".
        EXPECT_EQ(nueva.idmesa() + nueva.estado() + nueva.Concepto() + nueva.desp() + nueva.despCoc(),
                  "5PendienteVentasXY");
    }

    // A line that does not convert: the error, and nothing to hand over.
    LineaPedido rota = pedido.lineas()[1];
    // A copy of the good JUGO line spoiled in one field, so the refusal can come from nothing but
    // the tax. The two sound lines ahead of it must not be handed over either.
    rota.impuestoValor = std::numeric_limits<double>::quiet_NaN();
    pedido.agregarLinea(rota);
    mensajes.mensajes.clear();
    EXPECT_FALSE(pedido.ConvertirPedido(0).has_value());
    ASSERT_EQ(mensajes.mensajes.size(), 1);
    EXPECT_EQ(mensajes.mensajes[0].texto,
              QString::fromUtf8("La línea \"%1\" tiene un impuesto que no es un número; corríjala antes de grabar")
                  .arg(rota.nombre));
}

// Table 5 is free and gets the typed 4. Table 6 already has an open line, so nobody is asked and
// its 3 stays. Table 7 is free too, but the setting is off, so there is no question and no number.
TEST_P(ComandosCuentaTest, SavingATableAsksThePersonsOnlyForAFreeTable)
{
    const int ocupada = linea("6", "SOPA", 1, 5000, 0, "Pendiente", "101");
    conn().comando("UPDATE Comandas SET Detalle2 = '3' WHERE IdComanda = ?", {ocupada});
    const struct {
        QString mesa;
        bool preguntar;
        QStringList preguntas;
        QString personas; // Detalle2 of the first line
    } casos[] = {
        {"5", true, {"Numero de personas"}, "4"},
        {"6", true, {}, "3"},
        {"7", false, {}, ""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.mesa.toStdString());
        mensajes.mensajes.clear();
        // Set for all three tables: if a question came where none is expected, it would find an
        // answer and show up in preguntas() and in Detalle2.
        mensajes.numeros = {4};
        NumeroPersonasComanda = c.preguntar;
        cargar(c.mesa);
        agregar("102");
        EXPECT_TRUE(comandos.GrabarPedido());
        EXPECT_EQ(preguntas(), c.preguntas);
        EXPECT_EQ(filas(c.mesa, "Detalle2").value(0), c.personas);
        // The new line is looked for at the end because table 6 lists its stored SOPA first.
        EXPECT_EQ(filas(c.mesa, "NombreProducto ImprM").last(), "JUGO X");
    }
    EXPECT_EQ(reinicios, 3);
    EXPECT_TRUE(dialogos.abiertos.isEmpty());
}

// The store refuses a delivery's payment note after its lines were written: the delivery is not
// stored at all, the user is told, and saved again it is stored once, with its note.
TEST_P(ComandosCuentaTest, ADeliveryWhosePaymentNoteFailsIsNotStoredHalfWay)
{
    // Searches by concept and not by table: a delivery is stored under a number of its own, and a
    // half-written one must be found whatever its id is.
    const auto entregas = [this] {
        QStringList r;
        for (Recordset rs = conn().Query("SELECT NombreProducto, Detalle1 FROM Comandas WHERE Concepto = 'Ventas' "
                                         "ORDER BY IdComanda");
             !rs.Eof(); rs.MoveNext())
            r << rs.texto("NombreProducto") + " " + rs.texto("Detalle1").trimmed();
        return r;
    };
    dialogos.medio = "Tarjeta";
    pedido.setMesa("DOMICILIO");
    agregar("101");
    // The note is written by an UPDATE after the lines are inserted, so this fault strikes when
    // the SOPA row already exists. The row can be gone afterwards only if both steps are undone
    // together.
    provocarFalla(conn(), "UPDATE", "Comandas", "NEW.Detalle1 = 'Pago en Tarjeta'");
    mensajes.mensajes.clear();
    EXPECT_FALSE(comandos.GrabarPedido());
    quitarFalla(conn(), "Comandas");
    EXPECT_EQ(entregas(), QStringList());
    ASSERT_EQ(mensajes.mensajes.size(), 1);
    EXPECT_TRUE(mensajes.mensajes[0].texto.startsWith("No se grabó la cuenta.")) << mensajes.mensajes[0].texto.toStdString();

    // Saved again from the same model with no reload, which shows that the failed attempt left the
    // line on screen.
    EXPECT_TRUE(comandos.GrabarPedido());
    EXPECT_EQ(entregas(), QStringList{"SOPA Pago en Tarjeta"});
}

// Two deliveries take 2001 and 2002 in turn. With "Tarjeta" chosen the note reads "Pago en
// Tarjeta"; with no method chosen the delivery is still saved, without a note.
TEST_P(ComandosCuentaTest, ADeliveryIsNumberedAndARemissionAsksNothing)
{
    AsignarVentasAEmpleado = true;
    dialogos.idEmpleado = 77;
    DAO_Comandas dao;
    for (const QString& medio : {QString("Tarjeta"), QString()}) {
        dialogos.medio = medio;
        pedido.Reiniciar();
        pedido.setMesa("DOMICILIO");
        agregar("101");
        EXPECT_TRUE(comandos.GrabarPedido());
    }
    EXPECT_EQ(filas("2001", "NombreProducto Mesero"), QStringList{"SOPA LUIS MESERO"});
    EXPECT_EQ(dao.getDetalleDomicilio("2001").trimmed(), "Pago en Tarjeta");
    EXPECT_EQ(filas("2002", "NombreProducto"), QStringList{"SOPA"});
    EXPECT_EQ(dao.getDetalleDomicilio("2002").trimmed(), "");
    // The payment method is asked before the employee, for both deliveries. The number of persons
    // is not asked, although its setting is on.
    EXPECT_EQ(dialogos.abiertos,
              QStringList({"medio", "empleado MESERO, CAJERO", "medio", "empleado MESERO, CAJERO"}));
    EXPECT_TRUE(preguntas().isEmpty());

    dialogos.abiertos.clear();
    pedido.Reiniciar();
    pedido.setMesa("MOSTRADOR");
    agregar("102", 2);
    // The employee setting is still on here, yet a remission opens no dialog.
    EXPECT_TRUE(comandos.GrabarRemision());
    EXPECT_TRUE(dialogos.abiertos.isEmpty());
    EXPECT_TRUE(preguntas().isEmpty());
    EXPECT_EQ(cuenta("SELECT COUNT(*) FROM Comandas WHERE Concepto = 'Remision' AND NombreProducto = 'JUGO'"),
              1);
    EXPECT_EQ(reinicios, 3);
}

// Two refusals with different endings. An account settled elsewhere is read again, because the
// screen is out of date; a line that cannot be converted stays on screen with the others, without
// a reload, so it can be corrected.
TEST_P(ComandosCuentaTest, AnAccountChangedElsewhereOrALineThatDoesNotConvertSavesNothing)
{
    linea("5", "SOPA", 1, 5000, 0, "Pendiente", "101");
    cargar("5");
    agregar("102");
    mensajes.mensajes.clear();
    // Does what a settlement at another station would do between loading and saving: the line
    // stops being pending and gets an invoice.
    conn().comando("UPDATE Comandas SET Estado = 'Cancelado', idFactura = 9 WHERE idMesa = '5'");
    EXPECT_FALSE(comandos.GrabarPedido());
    EXPECT_EQ(filas("5", "NombreProducto Estado"), QStringList{"SOPA Cancelado"});
    EXPECT_EQ(recargas, 1);
    EXPECT_EQ(pedido.cantidadLineas(), 0); // read again: nothing is open there now
    EXPECT_EQ(mensajes.mensajes.size(), 1);

    const int sopa = linea("6", "SOPA", 1, 5000, 0, "Pendiente", "101");
    cargar("6");
    LineaPedido rota = LineaPedido::deProducto(DAO_Productos().getProducto("102"));
    rota.valor = std::numeric_limits<double>::infinity();
    pedido.agregarLinea(rota);
    // Both commands are run on the same broken order, since each has to refuse it before writing.
    // The unchanged id below shows the stored line was neither replaced nor duplicated.
    for (auto grabar : {&ComandosCuenta::GrabarPedido, &ComandosCuenta::GrabarRemision})
        EXPECT_FALSE((comandos.*grabar)());
    EXPECT_EQ(filas("6", "IdComanda"), QStringList{QString::number(sopa)});
    EXPECT_EQ(pedido.cantidadLineas(), 2);
    EXPECT_EQ(reinicios, 0);
    EXPECT_EQ(recargas, 1);
}

TEST_P(ComandosCuentaTest, TheBillFollowsTipQuestionAndPriceLevelAndLeavesTheStoreAsItWas)
{
    ListaImpresorasFalsa lista{{"Caja"}};
    FabricaImpresorasFalsa fabrica;
    Propina = true;
    Servicio = 10;
    linea("5", "SOPA", 2, 10000, 0, "Pendiente", "101");
    cargar("5");
    // A bill that was printed leaves one "Impresion Cuenta" row, so this count tells completed
    // prints from failed or refused ones.
    auto impresiones = [this] {
        return cuenta(
            "SELECT COUNT(*) FROM Comandas WHERE idMesa = '5' AND NombreProducto = 'Impresion Cuenta'");
    };
    // Text of the latest printed document, or an empty list when none was printed. The checks for
    // a missing tip also pass on an empty list, so impresiones() is checked beside them.
    auto ultimo = [&fabrica] {
        const auto impresos = fabrica.impresos();
        return impresos.isEmpty() ? QStringList() : textoImpreso(*impresos.last().impresora);
    };

    // Asked about the tip and answered "Cerrar": no tip on the bill.
    PropinaAntesImprimir = true;
    mensajes.mensajes.clear();
    mensajes.respuestas = {false};
    comandos.ImprimirPreCuenta();
    ASSERT_EQ(mensajes.textos(), QStringList{"¿Desea incluir la propina en la cuenta?"});
    EXPECT_TRUE(ultimo().filter("PROPINA").isEmpty()) << ultimo().join("\n").toStdString();
    EXPECT_EQ(impresiones(), 1);
    PropinaAntesImprimir = false;
    comandos.ImprimirPreCuenta();
    EXPECT_FALSE(ultimo().filter("PROPINA SUGERIDA").isEmpty());

    // At level 2 the bill shows that level's prices; the stored line keeps its own.
    CantidadListasPrecio = 2;
    // Two SOPA at the second price of 6000 make 12.000 on paper, against the 10000 stored.
    dialogos.lista = 2;
    comandos.ImprimirPreCuenta();
    EXPECT_FALSE(ultimo().filter(QRegularExpression("SOPA +12.000")).isEmpty())
        << ultimo().join("\n").toStdString();
    EXPECT_EQ(filas("5", "Valor"), QStringList{"10000"});
    EXPECT_EQ(impresiones(), 3);
    EXPECT_EQ(pedido.lineas()[0].valor, 12000); // the screen keeps the level's prices
    // Printing at another level must leave no transaction open, or later work on this connection
    // would fall inside it.
    EXPECT_EQ(conn().nivelTransaccion(), 0);

    // A printer failing half-way: nothing stays open or changed, and the print is not counted.
    fabrica.fallan << "Caja";
    mensajes.mensajes.clear();
    comandos.ImprimirPreCuenta();
    EXPECT_EQ(conn().nivelTransaccion(), 0);
    EXPECT_EQ(filas("5", "Valor"), QStringList{"10000"});
    EXPECT_EQ(impresiones(), 3);
    ASSERT_EQ(mensajes.mensajes.size(), 1);
    EXPECT_TRUE(mensajes.mensajes[0].texto.startsWith("No se pudo imprimir la cuenta"));

    // Lines not saved yet would be missing from a bill read from the store.
    fabrica.fallan.clear();
    // Forgets earlier attempts, so an empty list below means the refusal came before any printer
    // was tried.
    fabrica.intentos.clear();
    mensajes.mensajes.clear();
    agregar("102");
    comandos.ImprimirPreCuenta();
    EXPECT_TRUE(fabrica.intentos.isEmpty());
    EXPECT_EQ(mensajes.textos(),
              QStringList{"La cuenta tiene productos sin grabar: grábela antes de imprimir la cuenta."});
    EXPECT_EQ(impresiones(), 3);
}

// Four SOPA make 20.000. The choice holds a percent, then an amount: 1000 becomes 5 %, and 20000
// becomes 100 %. The steps share one model, so the 10 expected after the closed dialog and after
// the refused 25000 is what the second step left.
TEST_P(ComandosCuentaTest, TheDiscountIsAPercentOrAnAmountNoLargerThanTheAccount)
{
    pedido.setMesa("5");
    agregar("101", 4); // 20.000
    using D = DialogosPedido::Descuento;
    const struct {
        std::optional<D> eleccion;
        bool aplicado;
        double porcentaje;
        bool aviso;
    } pasos[] = {
        {D{0, 1000}, true, 5, false},     {D{10, 0}, true, 10, false},
        {std::nullopt, false, 10, false}, // closed without a choice
        {D{0, 25000}, false, 10, true},   {D{0, 20000}, true, 100, false},
        {D{0, 0}, true, 0, false}, // "Aceptar" on an empty amount clears it
    };
    for (const auto& p : pasos) {
        mensajes.mensajes.clear();
        dialogos.eleccionDescuento = p.eleccion;
        EXPECT_EQ(comandos.AplicarDescuento(), p.aplicado);
        EXPECT_DOUBLE_EQ(pedido.porcentajeDescuento(), p.porcentaje);
        EXPECT_EQ(mensajes.mensajes.size(), p.aviso ? 1 : 0);
    }
    EXPECT_DOUBLE_EQ(pedido.totales().valorCuenta, 20000);

    // With a total of 0 an amount cannot be turned into a percent, so it is refused with a message
    // of its own.
    pedido.Reiniciar(); // an account worth nothing cannot take an amount
    pedido.setMesa("5");
    mensajes.mensajes.clear();
    dialogos.eleccionDescuento = D{0, 1000};
    EXPECT_FALSE(comandos.AplicarDescuento());
    EXPECT_EQ(mensajes.textos(), QStringList{"La cuenta no tiene valor para aplicarle un descuento."});
}

// The discount's rows of the totals as the screen shows them.
QStringList filasTotales(const PedidoModelo& p)
{
    // Label and amount become text with two decimals, so comparing two lists checks the rows,
    // their order and their amounts at once.
    QStringList r;
    for (const TotalesCuenta::Fila& f : p.totales().filas)
        r << f.etiqueta + " " + QString::number(f.monto, 'f', 2);
    return r;
}

// A discount given on an open account is stored with it: the table opened again, another model on
// the store and a bill read without the screen all show it, lines saved later keep it, and the
// settlement ends it: the next account at the table starts without it.
TEST_P(ComandosCuentaTest, AGivenDiscountStaysWithTheAccountUntilItIsSettled)
{
    linea("5", "SOPA", 4, 20000, 0, "Pendiente", "101");
    linea("6", "JUGO", 1, 3000, 0, "Pendiente", "102");
    cargar("5");
    // 5000 of 20000 is kept as 25 %. Later steps rely on the percent being what lasts, not the
    // amount.
    dialogos.eleccionDescuento = DialogosPedido::Descuento{0, 5000};
    ASSERT_TRUE(comandos.AplicarDescuento());
    const QStringList dadas = filasTotales(pedido);
    EXPECT_EQ(pedido.totales().valorDescuento, 5000);
    EXPECT_EQ(pedido.totales().valorCuenta, 15000);

    cargar("6");
    EXPECT_EQ(pedido.porcentajeDescuento(), 0) << "another table takes none";
    cargar("5");
    EXPECT_DOUBLE_EQ(pedido.porcentajeDescuento(), 25);
    EXPECT_EQ(filasTotales(pedido), dadas);
    // A model that never saw the discount being given: equal rows can only come from the store.
    PedidoModelo otro;
    otro.setMesa("5");
    otro.CargarCuentaMesa();
    EXPECT_EQ(filasTotales(otro), dadas);
    qint64 numero = 0;
    QString mesa = "5";
    // The discount passed is 0, so the 5000 found in the result was read from the stored account.
    const DatosCuenta leida = DAO_Comandas().getCuenta(numero, mesa, 0);
    EXPECT_EQ(leida.Descuento, 5000);
    EXPECT_EQ(leida.Total, 15000);

    // The account grows to 23000; 25 % of it is 5750, which leaves 17250 to pay.
    agregar("102"); // 3.000 more, saved: the percent stands on the larger account
    ASSERT_TRUE(comandos.GrabarPedido());
    cargar("5");
    EXPECT_DOUBLE_EQ(pedido.porcentajeDescuento(), 25);
    EXPECT_EQ(pedido.totales().valorDescuento, 5750);
    EXPECT_EQ(pedido.totales().valorCuenta, 17250);

    numero = 0;
    DatosCuenta cobro = DAO_Comandas().getCuenta(numero, mesa, pedido.totales().valorDescuento);
    PagoCuenta efectivo;
    efectivo.Etiqueta = "Efectivo";
    efectivo.Valor = cobro.Total;
    cobro.Pagos = {efectivo};
    const qint64 factura = DAO_Comandas().CancelarCuenta(cobro);
    ASSERT_GT(factura, 0);
    EXPECT_EQ(DAO_ComanCyG().getDescuentoFactura(static_cast<int>(factura)), 5750);
    // Discounts are tied to an order line's id and not to the table, hence the join. None may
    // remain, or the table's next account could inherit one.
    EXPECT_EQ(
        cuenta("SELECT COUNT(*) FROM DescuentosCuenta D INNER JOIN Comandas C ON C.IdComanda = D.IdComanda "
               "WHERE C.idMesa = '5'"),
        0);
    linea("5", "JUGO", 1, 3000, 0, "Pendiente", "102");
    cargar("5");
    EXPECT_EQ(pedido.porcentajeDescuento(), 0);
    EXPECT_EQ(pedido.totales().valorCuenta, 3000);

    // Given before the account had a saved line, it is stored with the lines' save.
    pedido.Reiniciar();
    pedido.setMesa("8");
    agregar("101", 2);
    dialogos.eleccionDescuento = DialogosPedido::Descuento{10, 0};
    ASSERT_TRUE(comandos.AplicarDescuento());
    ASSERT_TRUE(comandos.GrabarPedido());
    cargar("8");
    EXPECT_DOUBLE_EQ(pedido.porcentajeDescuento(), 10);
    EXPECT_EQ(pedido.totales().valorCuenta, 9000);
}

// Customer and referrer are stored on the account's lines, in Tercero and Usuario. The dialog
// gives no phone or address at first, so the label shows the phone and mail on record; when an
// address is given, the label shows that.
TEST_P(ComandosCuentaTest, CustomerReferrerAndDeliveryReachTheAccount)
{
    linea("5", "SOPA", 1, 5000, 0, "Pendiente", "101");
    cargar("5");
    QSignalSpy totales(&pedido, &PedidoModelo::totalesCambiados);
    dialogos.tercero = {ana, "Ana Gomez", "", ""};
    comandos.AsignarCliente();
    comandos.AsignarRecomendador();
    EXPECT_EQ(filas("5", "Tercero Usuario"), QStringList{QString("%1 %1").arg(ana)});
    EXPECT_EQ(pedido.rotuloCliente(), QStringList({"Ana Gomez", "3001234", "ana@correo.co"}));
    EXPECT_EQ(pedido.rotuloRecomendador(), QStringList({"Ana Gomez", "52100"}));
    EXPECT_GE(totales.count(), 2);

    // Closed without a party: nothing changes.
    dialogos.tercero = {};
    comandos.AsignarCliente();
    comandos.AsignarRecomendador();
    EXPECT_EQ(pedido.cliente().idTercero, ana);
    EXPECT_EQ(filas("5", "Tercero Usuario"), QStringList{QString("%1 %1").arg(ana)});

    // Without an account there is nothing to give a referrer.
    pedido.Reiniciar();
    dialogos.abiertos.clear();
    comandos.AsignarRecomendador();
    EXPECT_TRUE(dialogos.abiertos.isEmpty());

    // The dialog still answers with no party, so the new delivery is abandoned and the model keeps
    // its empty table.
    EXPECT_FALSE(comandos.NuevoDomicilio());
    EXPECT_EQ(pedido.mesa(), "");
    dialogos.tercero = {ana, "Ana Gomez", "3001234", "Calle 5 # 10-20"};
    EXPECT_TRUE(comandos.NuevoDomicilio());
    EXPECT_EQ(pedido.mesa(), "DOMICILIO");
    EXPECT_EQ(pedido.cliente().idTercero, ana);
    EXPECT_EQ(pedido.rotuloCliente(), QStringList({"Ana Gomez", "3001234", "Calle 5 # 10-20"}));

    linea("2007", "SOPA", 1, 5000, 0, "Pendiente", "101");
    linea("2008", "SOPA", 1, 5000, 0, "Pendiente", "101");
    // Takes the short delivery number: 7 stands for account 2007. Account 2008 is there to show
    // that no other delivery gets marked.
    ComandosCuenta::DespacharDomicilio(7);
    EXPECT_EQ(filas("2007", "desp"), QStringList{"S"});
    EXPECT_NE(filas("2008", "desp"), QStringList{"S"});
}

// Works on the model alone, without a database. The second call goes on from the values the first
// one left, so it also shows the way back from level 2 to the base price.
TEST(PedidoModeloNiveles, ALevelPriceAboveZeroRepricesAndAnUnknownOneTakesTheBase)
{
    PedidoModelo pedido;
    auto agregar = [&pedido](double base, double nivel2, bool conNiveles) {
        LineaPedido l;
        l.cantidad = 2;
        // 999 and 99 match no product of the prices below, so a line left alone can be told from
        // one that was priced again.
        l.precioBase = base;
        l.impuestoBase = base / 10;
        l.valor = 999;
        l.impuestoValor = 99;
        l.precios[1] = nivel2;
        l.impuestos[1] = nivel2 / 10;
        l.conNiveles = conNiveles;
        pedido.agregarLinea(l);
    };
    agregar(5000, 6000, true);  // level price: taken
    agregar(5000, 0, true);     // level price 0: the line stays
    agregar(5000, 6000, false); // unknown level prices: the base price
    agregar(0, 6000, false);
    // For a quantity of 2, level 2 gives 2 x 6000 = 12000, leaves 999 where the level price is 0,
    // and falls back to 2 x 5000 = 10000 where levels are unknown. Level 0 prices all four lines
    // from the base.
    const struct {
        int lista;
        QList<double> valores;
    } casos[] = {{2, {12000, 999, 10000, 0}}, {0, {10000, 10000, 10000, 0}}};
    for (const auto& c : casos) {
        pedido.CambiarListaPrecio(c.lista);
        QList<double> valores;
        for (const LineaPedido& l : pedido.lineas())
            valores << l.valor;
        EXPECT_EQ(valores, c.valores) << c.lista;
        EXPECT_EQ(pedido.listaPrecio(), c.lista);
    }
    // The base tax of 500 times 2: the tax follows the price back to the base.
    EXPECT_DOUBLE_EQ(pedido.lineas()[0].impuestoValor, 1000);
}

INSTANCIAR_POR_MOTOR(ComandosCuentaTest);

// The account commands of a station on an SQLite file whose disk can fail the log's flushes.
class ComandosCuentaDiscoTest : public ComandosCuentaTest
{
protected:
    // The fault is switched off first, so the base cleanup runs on a disk that works.
    void TearDown() override
    {
        disco.fallarAsiento = false;
        ComandosCuentaTest::TearDown();
    }

    DiscoVigilado disco; // before the connection, opened in SetUp
};

// A save the database holds is reported made when the disk then fails its flush once, and the
// screen starts over as after any save; the next save is refused with the disk's message, writes
// nothing and keeps its lines on screen, though the disk takes every flush after the failed one;
// once the station starts again the same lines are saved.
TEST_P(ComandosCuentaDiscoTest, ASaveTheDiskFailsToTakeIsToldMadeAndNothingMoreIsSavedUntilARestart)
{
    // Without the question about persons, the recorded messages are those about the save and
    // nothing else.
    NumeroPersonasComanda = false;
    cargar("5");
    agregar("101");
    disco.fallarUnaVez();
    EXPECT_TRUE(comandos.GrabarPedido());
    EXPECT_EQ(filas("5", "NombreProducto Estado"), QStringList{"SOPA Pendiente"});
    EXPECT_EQ(mensajes.textos(), QStringList{MensajesBD::hechoSinDisco("La cuenta quedó grabada")});
    EXPECT_EQ(reinicios, 1);

    mensajes.mensajes.clear();
    cargar("6");
    agregar("102");
    // The disk works again by now, so this refusal comes from what the connection remembers about
    // the failed flush.
    EXPECT_FALSE(comandos.GrabarPedido());
    EXPECT_EQ(mensajes.textos(), QStringList{"No se grabó la cuenta.\n" + MensajesBD::sinDisco()});
    EXPECT_TRUE(filas("6", "NombreProducto").isEmpty());
    EXPECT_EQ(pedido.cantidadLineas(), 1);
    EXPECT_EQ(recargas, 0);

    mensajes.mensajes.clear();
    EXPECT_FALSE(comandos.GrabarPedido());
    EXPECT_EQ(mensajes.textos(), QStringList{"No se grabó la cuenta.\n" + MensajesBD::sinDisco()});
    EXPECT_TRUE(filas("6", "NombreProducto").isEmpty());

    // Opening the database again clears that memory. The order is not loaded again, so the JUGO
    // saved next is the line that was refused twice.
    bd().reabrir();
    mensajes.mensajes.clear();
    EXPECT_TRUE(comandos.GrabarPedido());
    EXPECT_EQ(filas("6", "NombreProducto"), QStringList{"JUGO"});
    EXPECT_TRUE(mensajes.textos().isEmpty()) << mensajes.textos().join("|").toStdString();
    EXPECT_FALSE(conn().discoFallido());
}

// Runs on SQLite alone, because the simulated disk sits under an SQLite file.
INSTANTIATE_TEST_SUITE_P(Motores, ComandosCuentaDiscoTest, ::testing::Values(std::string("sqlite")),
                         [](const ::testing::TestParamInfo<std::string>& info) { return info.param; });

} // namespace
